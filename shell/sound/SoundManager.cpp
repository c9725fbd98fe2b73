/*
 * Plays sounds on instances drawn from the pools. Play and PlayCustom draw an instance, set its
 * pitch, start it and leave ReturnToPool to give it back after the clip's length; a request
 * refused by the single-instance check is undone with Undraw. GetSound instead hands an instance
 * to the caller, who controls it from then on. Requests for a whole pool go to the one PoolOf
 * picks and are ignored when it is missing, while the mute flags live in Preferences.
 */
#include "shell/sound/SoundManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/store/Preferences.h"

namespace Games::Lobby {
namespace {
constexpr std::string_view kMasterMutedKey = "IsMasterMuted";
constexpr std::string_view kMusicMutedKey = "IsMusicMuted";
}  // namespace

std::string_view ToString(SoundManager::PoolType pool) {
  switch (pool) {
    case SoundManager::PoolType::UI: return "UI";
    case SoundManager::PoolType::Music: return "Music";
    case SoundManager::PoolType::Game: return "Game";
  }
  // Reached only by a value outside the enum; log lines then simply show no pool name.
  return {};
}

void SoundManager::OnCreate() { instance = this; }

// Stores the stored flag again; nothing applies it to the audio.
void SoundManager::OnStart() { MuteMaster(IsMasterMuted()); }

SoundPool* SoundManager::PoolOf(PoolType pool) const {
  const auto index = static_cast<size_t>(pool);
  // The enum value is the index, so `pools` must be filled in enum order. A negative value becomes
  // a huge size_t, fails the bounds check too and gives null.
  return index < pools.size() ? pools[index].get() : nullptr;
}

void SoundManager::Play(PoolType pool, SoundType soundType, bool onlyAllowOneInstance, float pitch) {
  SoundPool* p = PoolOf(pool);
  if (!p || !p->CanPlay()) return;
  Sound* sound = nullptr;
  int removedAt = -1;
  if (!p->Draw(soundType, sound, removedAt)) {
    engine::Log::Write(std::string(ToString(soundType)) + " sound not found in pool: " + std::string(ToString(pool)));
    return;
  }
  // The instance is already drawn at this point, so a refusal must put it back where it was taken
  // from; otherwise each refused request would cost the free list one instance.
  if (onlyAllowOneInstance && isInstancePlaying(soundType)) {
    p->Undraw(sound, removedAt);
    return;
  }
  // Set on each play, because the instance keeps the pitch of its last use.
  sound->ChancePitch(pitch);
  // Silent when the drawn instance is the authored one still sounding; it comes back all the same.
  sound->Play(0);
  StartRoutine(ReturnToPool(sound, pool));
}

void SoundManager::PlayCustom(std::shared_ptr<engine::AudioClip> clip, PoolType pool, SoundType soundType,
                              bool onlyAllowOneInstance, float pitch, bool isLoop) {
  SoundPool* p = PoolOf(pool);
  if (!p || !p->CanPlay()) return;
  Sound* sound = nullptr;
  int removedAt = -1;
  if (!p->Draw(soundType, sound, removedAt)) {
    engine::Log::Write(std::string(ToString(soundType)) + " sound not found in pool: " + std::string(ToString(pool)));
    return;
  }
  engine::AudioSource* source = sound->node()->Get<engine::AudioSource>();
  if (!source) return;
  if (onlyAllowOneInstance) {
    if (isInstancePlaying(soundType)) {
      p->Undraw(sound, removedAt);
      return;
    }
    source->clip = std::move(clip);
    sound->ChancePitch(pitch);
    sound->Play(0);
  } else {
    // The clip must be in place before ReturnToPool starts, since that reads its length to know
    // how long to wait.
    source->clip = std::move(clip);
    sound->ChancePitch(pitch);
    if (isLoop)
      sound->Play(true, 0);
    else
      sound->Play(0);
    sound->SetAsLoop(isLoop);
  }
  // A looped instance comes back too, and stands in the free list while it still loops.
  StartRoutine(ReturnToPool(sound, pool));
}

Sound* SoundManager::GetSound(PoolType pool, SoundType soundType) {
  SoundPool* p = PoolOf(pool);
  Sound* sound = nullptr;
  // Null stands for a missing pool or no instance of the type, so callers must check the result.
  if (!p || !p->GetSound(soundType, sound)) return nullptr;
  return sound;
}

bool SoundManager::isInstancePlaying(SoundType soundType, std::optional<PoolType> pool) {
  if (pool) {
    SoundPool* p = PoolOf(*pool);
    return p && p->isInstancePlaying(soundType);
  }
  for (const auto& r : pools)
    if (SoundPool* p = r.get(); p && p->isInstancePlaying(soundType)) return true;
  return false;
}

engine::Routine SoundManager::ReturnToPool(engine::Ref<Sound> sound, PoolType pool) {
  Sound* s = sound.get();
  engine::AudioSource* source = s ? s->sound.get() : nullptr;
  // The wait is not scaled by pitch: a 3 s clip at pitch 1.5 is over after 2 s but comes back
  // after 3 s.
  if (source && source->clip) co_await engine::Wait(source->clip->length());
  // Pool and instance are looked up again, as either may be destroyed during the wait; `s` and
  // `source` must not be used past it.
  if (SoundPool* p = PoolOf(pool)) p->ReturnSound(sound.get());
}

void SoundManager::StopAndPlay_Sound(engine::AudioSource* source) {
  if (!source) return;
  if (source->isPlaying()) source->Stop();
  // With soundOn at another value the stop above still takes effect, so the source falls silent.
  if (soundOn == 1) source->Play();
}

// With nothing stored the default 0 applies, so the sound starts out unmuted.
bool SoundManager::IsMasterMuted() { return engine::Preferences::GetInt(kMasterMutedKey, 0) == 1; }

void SoundManager::MuteMaster(bool isMute) { engine::Preferences::SetInt(kMasterMutedKey, isMute ? 1 : 0); }

bool SoundManager::IsMusicMuted() { return engine::Preferences::GetInt(kMusicMutedKey, 0) == 1; }

void SoundManager::MuteMusicChanged(bool isMute) {
  // Subscribers run before the flag is stored, so they should use the argument: IsMusicMuted still
  // reads the earlier value at this moment.
  if (OnMusicMuteChanged.HasSubscribers()) OnMusicMuteChanged.Raise(isMute);
  engine::Preferences::SetInt(kMusicMutedKey, isMute ? 1 : 0);
}

engine::Routine SoundManager::PlaySequence(PoolType pool, SoundType soundType, float delay, int count,
                                           float pitchChange) {
  for (int i = 1; i <= count; ++i) {
    // Counting from 1 shifts even the first play: with pitchChange 0.1 and count 3 the pitches are
    // 1.1, 1.2 and 1.3. Plays overlap when delay is shorter than the clip.
    Play(pool, soundType, false, 1 + pitchChange * static_cast<float>(i));
    co_await engine::Wait(delay);
  }
}

engine::Routine SoundManager::PlayWithChangedPitch(PoolType pool, SoundType soundType, float /*delay*/,
                                                   int count, float pitchChange) {
  // Plays once, with `count` as the step: count 3 and pitchChange 0.1 give pitch 1.3, the last
  // pitch of the matching PlaySequence.
  Play(pool, soundType, false, 1 + pitchChange * static_cast<float>(count));
  co_await engine::NextFrame();
}

void SoundManager::ChangeVolume(PoolType pool, SoundType soundType, float volume) {
  SoundPool* p = PoolOf(pool);
  if (!p) return;
  // Walks both of the pool's lists; an instance found in both just gets the same volume twice.
  for (const auto* list : {&p->pool, &p->soundLibrary})
    for (const auto& r : *list)
      if (Sound* s = r.get(); s && s->soundType == soundType)
        if (auto* source = s->sound.get()) source->volume = volume;
}

void SoundManager::StopAllInPool(PoolType pool) {
  if (SoundPool* p = PoolOf(pool)) p->StopAndReturnAll();
}

void SoundManager::ChangePitch(float pitch, PoolType poolType) {
  if (SoundPool* p = PoolOf(poolType)) p->ChangePoolPitch(pitch);
}

void SoundManager::MutePool(PoolType pool) {
  if (SoundPool* p = PoolOf(pool)) p->MutePool();
}

void SoundManager::UnMutePool(PoolType pool) {
  if (SoundPool* p = PoolOf(pool)) p->UnMutePool();
}

void SoundManager::PauseSound(const std::vector<SoundType>& soundTypes, PoolType poolType) {
  pausedSounds = {};
  SoundPool* p = PoolOf(poolType);
  std::vector<Sound*> sounds;
  if (!p || !p->GetSounds(soundTypes, sounds)) return;
  for (Sound* s : sounds) {
    const std::string& name = s->node()->name;
    engine::Log::Write(name);
    if (s->IsPlaying()) {
      engine::Log::Write(name + " is playing");
      s->sound->Pause();
      // Only instances that were really playing are noted, so UnPauseSounds does not start ones
      // that were silent.
      pausedSounds.emplace_back(s);
    }
  }
}

void SoundManager::UnPauseSounds() {
  engine::Log::Write("Unpause sounds: " + std::to_string(pausedSounds.size()) + " sounds paused");
  // Play(0) resumes a paused source at its position and leaves one that is already playing alone.
  for (const auto& r : pausedSounds)
    if (Sound* s = r.get()) s->Play(0);
}

}  // namespace Games::Lobby
