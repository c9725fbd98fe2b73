#pragma once
// The lobby's sound engine: three pools of ready instances, one-shot playback with a return to the
// free list once the clip has had time to finish, and the stored mute flags.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "shell/sound/Sound.h"
#include "shell/sound/SoundPool.h"
#include "shell/sound/SoundType.h"

namespace Games::Lobby {

class SoundManager : public engine::Component {
  ENGINE_COMPONENT(SoundManager)

 public:
  // The index of the pool in `pools`.
  enum class PoolType : int32_t { UI = 0, Music = 1, Game = 2 };

  using OnMusicMuteChangedHandler = std::function<void(bool isMute)>;
  inline static engine::Event<bool> OnMusicMuteChanged;

  inline static engine::Ref<SoundManager> instance;

  // One pool per PoolType, in value order.
  std::vector<engine::Ref<SoundPool>> pools;
  // The instances the last PauseSound paused.
  std::vector<engine::Ref<Sound>> pausedSounds;
  // StopAndPlay_Sound plays only while this is 1.
  inline static int soundOn = 1;
  // The fruit-cut sound, played outside the pools.
  engine::Ref<engine::AudioSource> FruitSlice_FruitCut;

  // Plays one instance of the type once. With onlyAllowOneInstance the request is dropped while
  // any instance of the type plays in any pool.
  void Play(PoolType pool, SoundType soundType, bool onlyAllowOneInstance, float pitch);
  // As Play, with `clip` put into the drawn instance first.
  void PlayCustom(std::shared_ptr<engine::AudioClip> clip, PoolType pool, SoundType soundType,
                  bool onlyAllowOneInstance, float pitch, bool isLoop);
  // Draws an instance without playing it; nobody gives it back to the free list.
  Sound* GetSound(PoolType pool, SoundType soundType);
  // Any active instance of the type is playing: in that pool, or in any pool without one.
  bool isInstancePlaying(SoundType soundType, std::optional<PoolType> pool = std::nullopt);
  // Waits the length of the instance's clip, then puts it back into the pool's free list (at once
  // when the instance or its clip is missing).
  engine::Routine ReturnToPool(engine::Ref<Sound> sound, PoolType pool);
  // Stops the source when it plays, then plays it from the start while soundOn is 1.
  void StopAndPlay_Sound(engine::AudioSource* source);

  bool IsMasterMuted();
  void MuteMaster(bool isMute);
  bool IsMusicMuted();
  void MuteMusicChanged(bool isMute);

  engine::Routine PlaySequence(PoolType pool, SoundType soundType, float delay, int count, float pitchChange);
  engine::Routine PlayWithChangedPitch(PoolType pool, SoundType soundType, float delay, int count,
                                       float pitchChange);
  void ChangeVolume(PoolType pool, SoundType soundType, float volume);
  void StopAllInPool(PoolType pool);
  void ChangePitch(float pitch, PoolType poolType);
  void MutePool(PoolType pool);
  void UnMutePool(PoolType pool);
  void PauseSound(const std::vector<SoundType>& soundTypes, PoolType poolType);
  void UnPauseSounds();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  SoundPool* PoolOf(PoolType pool) const;
};

std::string_view ToString(SoundManager::PoolType pool);

}  // namespace Games::Lobby
