#pragma once
// One pooled sound instance: a scene object with an audio source that stands for one sound type.
// Clip, volume, loop flag and routing are the audio source's own settings.
#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "shell/sound/SoundType.h"

namespace Games::Lobby {

class Sound : public engine::Component {
  ENGINE_COMPONENT(Sound)

 public:
  // How many instances of this sound its pool keeps ready, this authored one included.
  int numberToPool = 1;
  // Plays at once on creation.
  bool debugPlay = false;
  SoundType soundType = SoundType::YouWin;
  // The object's own audio source, taken on creation.
  engine::Ref<engine::AudioSource> sound;

  // Nothing while the source plays; otherwise fades in to full volume over fadeTime, or simply
  // plays when fadeTime is 0. A paused source resumes where it was.
  void Play(float fadeTime);
  // Sets the loop flag, then as Play(fadeTime).
  void Play(bool isLoop, float fadeTime);
  bool IsPlaying();
  // Volume to 0, cancels any running fade, then rises to fadeToVolume over fadeTime (OutExpo);
  // the source is played when it is not playing.
  void FadeIn(float fadeTime, float fadeToVolume);
  // Cancels any running fade, then falls from the current volume to 0 over fadeTime (OutExpo)
  // and stops the source at the end. A 0 s fade completes on the next frame.
  void FadeOut(float fadeTime);
  // True while a fade-out started by FadeOut is still running (the source still sounds).
  bool IsFadingOut() const;
  void UpdateVolume(float volume);
  void StopPlaying();
  void ChancePitch(float pitch);
  // Turns looping on when isLoop is true; false leaves the flag as it is.
  void SetAsLoop(bool isLoop);
  // When the source is not playing, plays it from `trim` seconds in.
  void PlayTrim(float trim);
  // Moves the pitch to targetPitch over `time` seconds.
  void AnimatePitch(float targetPitch, float time);

 protected:
  void OnCreate() override;

 private:
  void PlaySource();
  engine::Tween fadeOut_;
};

}  // namespace Games::Lobby
