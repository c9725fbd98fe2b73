/*
 * Maps game events to a fixed pool, sound type and way of playing. One-shots go through
 * SoundManager's Play, which sees to the instance's return; loops and music fetch an instance with
 * GetSound and fade it in or out directly. Loops started while a scene other than the controller's
 * own is active are recorded in sceneLoops_, and the scene-unloaded event stops them. The playing
 * helpers reach the manager through its instance reference and do nothing while it is missing.
 */
#include "shell/sound/SoundController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/ValueAnim.h"

namespace Games::Lobby {
namespace {

// Seconds a music fade takes, in MusicIn and MusicOut alike.
constexpr float kMusicFadeTime = 1.5f;
// The level at which MusicIn's fade ends; LoopOn goes to 1 instead.
constexpr float kMusicVolume = 0.254f;

}  // namespace

void SoundController::OnCreate() { instance = this; }

void SoundController::OnEnable() {
  // The second argument names the owner, which is what OnDisable uses to remove the subscription.
  // Without that, the lambda could still be called with a `this` that is disabled or destroyed.
  engine::SceneManager::sceneUnloaded().Subscribe([this](engine::Scene* scene) { SceneUnloaded(scene); }, this);
}

void SoundController::OnDisable() { engine::SceneManager::sceneUnloaded().Unsubscribe(static_cast<const void*>(this)); }

void SoundController::BindToActiveScene(Sound* sound) {
  auto* self = instance.get();
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  // A loop started in the controller's own scene is not recorded, so no game scene's end stops it.
  if (!self || !sound || !active || active == self->node()->scene()) return;
  // The scene pointer is only compared later, never followed, so it may outlive the scene.
  self->sceneLoops_.push_back({engine::Ref<Sound>(sound), active});
}

void SoundController::SceneUnloaded(engine::Scene* scene) {
  // Rebuilds the list: entries whose sound is gone are dropped, those of other scenes are kept,
  // and those of the unloaded scene are stopped and dropped. With loops bound to A, A and B,
  // unloading A leaves just the B entry.
  std::vector<SceneLoop> kept;
  for (SceneLoop& loop : sceneLoops_) {
    Sound* sound = loop.sound.get();
    if (!sound) continue;
    if (loop.scene != scene) {
      kept.push_back(loop);
      continue;
    }
    // At once: a fade still running (in or out) ends with it.
    engine::ValueAnim::Stop(sound->node());
    // LoopOff leaves the entry in the list, so the loop may have ended long ago, and MusicIn can
    // record the same sound twice. The check skips a sound that is already quiet.
    if (sound->IsPlaying()) sound->StopPlaying();
  }
  sceneLoops_ = std::move(kept);
}

// ---- ways of playing

void SoundController::Once(PoolType pool, SoundType type) {
  if (auto* manager = SoundManager::instance.get()) manager->Play(pool, type, true, 1);
}

void SoundController::OnceOverlapping(PoolType pool, SoundType type) {
  // `false` skips the check for a playing instance, so quick repeats may sound on top of each
  // other.
  if (auto* manager = SoundManager::instance.get()) manager->Play(pool, type, false, 1);
}

void SoundController::LoopOn(PoolType pool, SoundType type) {
  auto* manager = SoundManager::instance.get();
  if (!manager) return;
  Sound* sound = manager->GetSound(pool, type);
  if (sound && !sound->IsPlaying()) {
    // FadeIn rather than Play(0), because a finished LoopOff leaves the volume at 0 and Play(0)
    // would not raise it. The loop flag is not set here, so repeating depends on the source's own
    // setting.
    sound->FadeIn(0, 1);
    BindToActiveScene(sound);
  }
}

void SoundController::LoopOff(PoolType pool, SoundType type) {
  auto* manager = SoundManager::instance.get();
  if (!manager) return;
  // A 0 s fade ends on the next frame, so the source still counts as playing until then.
  if (Sound* sound = manager->GetSound(pool, type))
    sound->FadeOut(0);
  else
    engine::Log::Write("null");
}

void SoundController::MusicIn(PoolType pool, SoundType type) {
  auto* manager = SoundManager::instance.get();
  if (!manager) return;
  Sound* sound = manager->GetSound(pool, type);
  if (!sound) return;
  // A source that is still fading out counts as stopping, not as playing: fading it back in
  // cancels the fade-out, which would otherwise stop it and leave the lobby silent.
  if (!sound->IsPlaying() || sound->IsFadingOut()) {
    sound->FadeIn(kMusicFadeTime, kMusicVolume);
    // The lobby's own music stays with the lobby.
    if (pool != PoolType::Music) BindToActiveScene(sound);
  }
}

void SoundController::MusicOut(PoolType pool, SoundType type) {
  auto* manager = SoundManager::instance.get();
  if (!manager) return;
  // For the 1.5 s of this fade IsFadingOut is true, which lets a MusicIn in that time turn the
  // music round.
  if (Sound* sound = manager->GetSound(pool, type))
    sound->FadeOut(kMusicFadeTime);
  else
    engine::Log::Write("null");
}

// ---- operations

void SoundController::GameOverPopupSound() { OnceOverlapping(PoolType::UI, SoundType::YouWin); }
// The GameOver type sounds here; GameOverPopupSound plays YouWin.
void SoundController::GameOverParticleSound() { Once(PoolType::UI, SoundType::GameOver); }
void SoundController::LevelButtonSound() { OnceOverlapping(PoolType::UI, SoundType::LevelButton); }
void SoundController::WinSound() { OnceOverlapping(PoolType::UI, SoundType::CompleteGameSound); }
void SoundController::Whoosh() { OnceOverlapping(PoolType::UI, SoundType::whoosh); }
void SoundController::CoinCollectSound() { OnceOverlapping(PoolType::UI, SoundType::CoinCollect); }
void SoundController::SuccessSound() { Once(PoolType::UI, SoundType::Success); }
void SoundController::WrongSound() { Once(PoolType::UI, SoundType::Failure); }
void SoundController::ThinkingCloueSound() { Once(PoolType::UI, SoundType::ThikningClooud); }
void SoundController::PopupEntrySound() { Once(PoolType::UI, SoundType::PopupEntry); }
void SoundController::PopupExitSound() { Once(PoolType::UI, SoundType::PopupExit); }
void SoundController::DustbinSound() { Once(PoolType::UI, SoundType::Dustbin); }
void SoundController::FastFoodCuttingSound() { Once(PoolType::UI, SoundType::FastFoodCut); }
// Has to be ended by its Stop partner below, or by the unload of the game scene it was started in.
// The other LoopOn operations with a Stop partner work the same way.
void SoundController::FastFoodCheeseSound() { LoopOn(PoolType::UI, SoundType::FastFoodCheese); }
void SoundController::StopFastFoodCheeseMusic() { LoopOff(PoolType::UI, SoundType::FastFoodCheese); }
void SoundController::FastFoodEggSound() { LoopOn(PoolType::UI, SoundType::FastFoodEgg); }
void SoundController::StopFastFoodEggMusic() { LoopOff(PoolType::UI, SoundType::FastFoodEgg); }
void SoundController::CoffeeBeansSound() { Once(PoolType::UI, SoundType::CoffeeBeans); }
void SoundController::CoffeeMixerClickSound() { Once(PoolType::UI, SoundType::CoffeeBtnClick); }
void SoundController::CoffeePowderSound() { Once(PoolType::UI, SoundType::CoffeePowder); }
void SoundController::CoffeeMilkSound() { Once(PoolType::UI, SoundType::CoffeMilk); }
void SoundController::CoffeeCupFillSound() { LoopOn(PoolType::UI, SoundType::CoffeeCupFill); }
void SoundController::StopCoffeeCupFillMusic() { LoopOff(PoolType::UI, SoundType::CoffeeCupFill); }
void SoundController::CoffeeCreamSound() { Once(PoolType::UI, SoundType::CoffeeCream); }
void SoundController::PopcornCornSound() { Once(PoolType::UI, SoundType::Popcorncorn); }
void SoundController::PopcornMachineCornSound() { Once(PoolType::UI, SoundType::PopcornMachine); }
void SoundController::PopcornCheeseSound() { LoopOn(PoolType::UI, SoundType::PopcornCheese); }
void SoundController::StopPopcornCheeseMusic() { LoopOff(PoolType::UI, SoundType::PopcornCheese); }
void SoundController::PopcornMasalaSound() { LoopOn(PoolType::UI, SoundType::PopcornMasala); }
void SoundController::StopPopcornMasalaMusic() { LoopOff(PoolType::UI, SoundType::PopcornMasala); }
void SoundController::CottonCandySelectShapeSound() { Once(PoolType::UI, SoundType::CottonCandySelectShape); }
void SoundController::CottonCandyPopupSound() { Once(PoolType::UI, SoundType::CottonCandyPopup); }
void SoundController::CottonCandyJarOpenSound() { Once(PoolType::UI, SoundType::CottonCandyJarOpen); }
void SoundController::CottonCandyJarAnimSound() { Once(PoolType::UI, SoundType::CottonCandyJarAnim); }
void SoundController::CottonCandyDoneSound() { Once(PoolType::UI, SoundType::CottonCandyDone); }
// Swells in like music, to 0.254 over 1.5 s, but comes from the UI pool, so MusicIn binds it to
// the active game scene. Its partner below uses LoopOff and ends it without the long fade.
void SoundController::CottonCandyMachineSound() { MusicIn(PoolType::UI, SoundType::CottonCandyMachine); }
void SoundController::StopCottonCandyMachineMusic() { LoopOff(PoolType::UI, SoundType::CottonCandyMachine); }
void SoundController::CandyCollectTapSound() { Once(PoolType::UI, SoundType::CandyCollectTap); }
void SoundController::CandyCollectGlassSound() { Once(PoolType::UI, SoundType::CandyCollectGlass); }
void SoundController::FruitSliceBombSound() { Once(PoolType::UI, SoundType::FruitSliceBomb); }
void SoundController::FruitSliceSpawnSound() { LoopOn(PoolType::UI, SoundType::FruitSpawn); }
void SoundController::StopFruitSliceSpawnSound() { LoopOff(PoolType::UI, SoundType::FruitSpawn); }
void SoundController::FruitSliceBombBlastSound() { LoopOn(PoolType::UI, SoundType::FruitBombBlast); }
void SoundController::StopFruitSliceBombBlastSound() { LoopOff(PoolType::UI, SoundType::FruitBombBlast); }
void SoundController::FruitSliceFallMixerSound() { Once(PoolType::UI, SoundType::FruitFallMixer); }
void SoundController::FruitSliceGlassSound() { Once(PoolType::UI, SoundType::FruitGlass); }

void SoundController::FruitSliceGlassTableSound() {
  Once(PoolType::UI, SoundType::FruitSliceGlassTable);
  engine::Log::Write("Table glass ");
}

// Outside the pools: cuts in quick succession cut each other off.
void SoundController::FruitSliceCutSound() {
  if (auto* manager = SoundManager::instance.get()) manager->StopAndPlay_Sound(manager->FruitSlice_FruitCut.get());
}

void SoundController::JuiceMachineStartSound() { LoopOn(PoolType::UI, SoundType::JuiceMachineStart); }

void SoundController::JuiceMachineLoopMusic() {
  // The stages are separate sound types, so starting one does not end another; the start sound has
  // to be stopped here explicitly.
  LoopOff(PoolType::UI, SoundType::JuiceMachineStart);
  LoopOn(PoolType::UI, SoundType::JuiceMachineLoop);
}

void SoundController::JuiceMachineEndMusic() {
  // Expects JuiceMachineLoopMusic to have come first: only the running loop is ended here, not the
  // start sound.
  LoopOff(PoolType::UI, SoundType::JuiceMachineLoop);
  LoopOn(PoolType::UI, SoundType::JuiceMachineEnd);
}

void SoundController::StopJuiceMachineSound() {
  // The stage reached is not tracked, so all three are told to stop, whichever is sounding.
  LoopOff(PoolType::UI, SoundType::JuiceMachineStart);
  LoopOff(PoolType::UI, SoundType::JuiceMachineLoop);
  LoopOff(PoolType::UI, SoundType::JuiceMachineEnd);
}

// MusicIn leaves the Music pool unbound, so unloading a game scene does not stop this;
// StopMainMusic does.
void SoundController::PlayMainMusic() { MusicIn(PoolType::Music, SoundType::MainSound); }
void SoundController::StopMainMusic() { MusicOut(PoolType::Music, SoundType::MainSound); }

void SoundController::PlayRandomHappySound() {
  // The number drawn is cast straight to the enum, so the enum's values must run from 0 without
  // gaps, and ToString must give the clip's resource name under "Sounds/Correct/".
  const auto voice = static_cast<CorrectAnswerSound>(engine::Random::Range(0, kCorrectAnswerSoundCount));
  auto clip = engine::Audio::LoadClip("Sounds/Correct/" + std::string(ToString(voice)));
  if (clip && instance) instance->Custom(clip, false, 1);
}

void SoundController::PlayRandomSadSound() {
  const auto voice = static_cast<IncorrectAnswerSound>(engine::Random::Range(0, kIncorrectAnswerSoundCount));
  auto clip = engine::Audio::LoadClip("Sounds/Wrong/" + std::string(ToString(voice)));
  // A clip that could not be loaded makes the request silent instead of playing whatever the drawn
  // instance held before.
  if (clip && instance) instance->Custom(clip, false, 1);
}

// Clips played this way share the one Custom type, so the single-instance check is off; with it
// on, one voice would block a different one until it ended.
void SoundController::Custom(std::shared_ptr<engine::AudioClip> clip, bool isLoop, float /*volume*/) {
  if (auto* manager = SoundManager::instance.get())
    manager->PlayCustom(std::move(clip), PoolType::UI, SoundType::Custom, false, 1, isLoop);
}

}  // namespace Games::Lobby
