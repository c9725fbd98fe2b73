/*
 * Mutes the node's audio source on creation, so nothing is heard before the delayed rise that
 * OnStart sets up. Neither method starts the source itself.
 */
#include "shell/sound/SoundEntrance.h"

#include "engine/core/Node.h"
#include "engine/tween/Tween.h"

namespace Games::Lobby {

void SoundEntrance::OnCreate() {
  audioSource = node()->Get<engine::AudioSource>();
  if (auto* source = audioSource.get()) source->volume = 0;
}

void SoundEntrance::OnStart() {
  auto* source = audioSource.get();
  if (!source) return;
  engine::Tween::To(
      audioSource, [source] { return source->volume; }, [source](float v) { source->volume = v; }, targetVolume, 1.0f)
      .SetDelay(1.0f);
}

}  // namespace Games::Lobby
