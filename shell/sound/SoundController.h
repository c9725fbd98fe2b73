#pragma once
// The one door through which the lobby and every game make sounds: one operation per game sound,
// each naming a fixed pool, sound type and way of playing.
//
// A sound loop started while a game scene is the active scene belongs to that scene: it stops when
// the scene is unloaded (the way home, a replay, the next game), whatever routine or timer of the
// game was meant to stop it, so no loop outlives its scene.
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "shell/sound/SoundManager.h"
#include "shell/sound/SoundType.h"

namespace Games::Lobby {

class SoundController : public engine::Component {
  ENGINE_COMPONENT(SoundController)

 public:
  inline static engine::Ref<SoundController> instance;

  void GameOverPopupSound();
  void GameOverParticleSound();
  void LevelButtonSound();
  void WinSound();
  void Whoosh();
  void CoinCollectSound();
  void SuccessSound();
  void WrongSound();
  void ThinkingCloueSound();
  void PopupEntrySound();
  void PopupExitSound();
  void DustbinSound();
  void FastFoodCuttingSound();
  void FastFoodCheeseSound();
  void StopFastFoodCheeseMusic();
  void FastFoodEggSound();
  void StopFastFoodEggMusic();
  void CoffeeBeansSound();
  void CoffeeMixerClickSound();
  void CoffeePowderSound();
  void CoffeeMilkSound();
  void CoffeeCupFillSound();
  void StopCoffeeCupFillMusic();
  void CoffeeCreamSound();
  void PopcornCornSound();
  void PopcornMachineCornSound();
  void PopcornCheeseSound();
  void StopPopcornCheeseMusic();
  void PopcornMasalaSound();
  void StopPopcornMasalaMusic();
  void CottonCandySelectShapeSound();
  void CottonCandyPopupSound();
  void CottonCandyJarOpenSound();
  void CottonCandyJarAnimSound();
  void CottonCandyDoneSound();
  void CottonCandyMachineSound();
  void StopCottonCandyMachineMusic();
  void CandyCollectTapSound();
  void CandyCollectGlassSound();
  void FruitSliceBombSound();
  void FruitSliceSpawnSound();
  void StopFruitSliceSpawnSound();
  void FruitSliceBombBlastSound();
  void StopFruitSliceBombBlastSound();
  void FruitSliceFallMixerSound();
  void FruitSliceGlassSound();
  void FruitSliceGlassTableSound();
  void FruitSliceCutSound();
  void JuiceMachineStartSound();
  void JuiceMachineLoopMusic();
  void JuiceMachineEndMusic();
  void StopJuiceMachineSound();
  void PlayMainMusic();
  void StopMainMusic();
  // A praise voice at random from "Sounds/Correct/".
  void PlayRandomHappySound();
  // An oops voice at random from "Sounds/Wrong/".
  void PlayRandomSadSound();
  // Plays the caller's clip on a Custom instance of the UI pool. `volume` has no effect: the clip
  // plays at the volume of the drawn instance.
  void Custom(std::shared_ptr<engine::AudioClip> clip, bool isLoop, float volume);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  using PoolType = SoundManager::PoolType;
  // The ways of playing.
  static void Once(PoolType pool, SoundType type);
  static void OnceOverlapping(PoolType pool, SoundType type);
  static void LoopOn(PoolType pool, SoundType type);
  static void LoopOff(PoolType pool, SoundType type);
  static void MusicIn(PoolType pool, SoundType type);
  static void MusicOut(PoolType pool, SoundType type);

  // Binds a loop just started to the active game scene (not the lobby's own scene).
  static void BindToActiveScene(Sound* sound);
  void SceneUnloaded(engine::Scene* scene);
  struct SceneLoop {
    engine::Ref<Sound> sound;
    const engine::Scene* scene;
  };
  std::vector<SceneLoop> sceneLoops_;
};

}  // namespace Games::Lobby
