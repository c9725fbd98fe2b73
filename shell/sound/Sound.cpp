/*
 * Drives the audio source of one pooled sound: starting, fading, pitch and stopping. The methods
 * reach the source through the reference taken in OnCreate and do nothing while it is missing.
 * Volume and pitch ramps run as value animations on the node, and their callbacks hold a reference
 * to the component rather than a bare pointer, so a step that arrives after the component is gone
 * is ignored.
 */
#include "shell/sound/Sound.h"

#include "engine/core/Node.h"
#include "engine/tween/ValueAnim.h"

namespace Games::Lobby {

void Sound::OnCreate() {
  sound = node()->Get<engine::AudioSource>();
  if (debugPlay) Play(0);
}

void Sound::Play(float fadeTime) {
  if (IsPlaying()) return;
  // Time 0 skips the ramp, so the source plays at whatever volume it already has.
  if (fadeTime != 0)
    FadeIn(fadeTime, 1);
  else
    PlaySource();
}

void Sound::Play(bool isLoop, float fadeTime) {
  if (auto* source = sound.get()) source->loop = isLoop;
  Play(fadeTime);
}

bool Sound::IsPlaying() {
  auto* source = sound.get();
  return source && source->isPlaying();
}

void Sound::FadeIn(float fadeTime, float fadeToVolume) {
  auto* source = sound.get();
  if (!source) return;
  source->volume = 0;
  // Cancels a running fade-out before it can stop the source.
  engine::ValueAnim::Stop(node());
  engine::ValueAnimParams params;
  params.time = fadeTime;
  params.easetype = engine::Ease::OutExpo;
  engine::Ref<Sound> self(this);
  engine::ValueAnim::ValueTo(node(), 0, fadeToVolume, params, [self](float v) {
    if (auto* me = self.get()) me->UpdateVolume(v);
  });
  // A source caught in mid fade-out is still playing, so it is not restarted: it carries on from
  // its position and only the volume begins again at 0.
  if (!source->isPlaying()) PlaySource();
}

void Sound::FadeOut(float fadeTime) {
  auto* source = sound.get();
  if (!source) return;
  engine::ValueAnim::Stop(node());
  engine::ValueAnimParams params;
  params.time = fadeTime;
  params.easetype = engine::Ease::OutExpo;
  engine::Ref<Sound> self(this);
  params.oncomplete = [self] {
    if (auto* me = self.get()) me->StopPlaying();
  };
  // Starts from the present volume, so a fade-in cut short at 0.4 falls from 0.4 without a jump.
  // The handle is kept for IsFadingOut.
  fadeOut_ = engine::ValueAnim::ValueTo(node(), source->volume, 0, params, [self](float v) {
    if (auto* me = self.get()) me->UpdateVolume(v);
  });
}

bool Sound::IsFadingOut() const { return fadeOut_.IsActive(); }

void Sound::UpdateVolume(float volume) {
  if (auto* source = sound.get()) source->volume = volume;
}

void Sound::StopPlaying() {
  if (auto* source = sound.get()) source->Stop();
}

void Sound::ChancePitch(float pitch) {
  if (auto* source = sound.get()) source->pitch = pitch;
}

void Sound::SetAsLoop(bool isLoop) {
  if (!isLoop) return;
  if (auto* source = sound.get()) source->loop = true;
}

void Sound::PlayTrim(float trim) {
  auto* source = sound.get();
  if (!source || source->isPlaying()) return;
  source->Play();  // playing rewinds to the start, so the position is set after it
  source->SetTime(trim);
}

void Sound::AnimatePitch(float targetPitch, float time) {
  auto* source = sound.get();
  if (!source) return;
  engine::ValueAnimParams params;
  params.time = time;
  engine::Ref<Sound> self(this);
  engine::ValueAnim::ValueTo(node(), source->pitch, targetPitch, params, [self](float v) {
    if (auto* me = self.get()) me->ChancePitch(v);
  });
}

void Sound::PlaySource() {
  auto* source = sound.get();
  if (!source) return;
  // Play gets here after a pause because a paused source does not count as playing. Playing would
  // rewind it, while UnPause keeps its position.
  if (source->isPaused())
    source->UnPause();
  else
    source->Play();
}

}  // namespace Games::Lobby
