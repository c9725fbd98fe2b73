/*
 * Replaces the clip of the node's audio source, or does nothing if it has none.
 */
#include "shell/sound/LoadSound.h"

#include "engine/core/Node.h"

namespace Games::Lobby {

void LoadSound::FetchSound(std::shared_ptr<engine::AudioClip> clip) {
  if (auto* source = node()->Get<engine::AudioSource>()) source->clip = std::move(clip);
}

}  // namespace Games::Lobby
