#pragma once
// Puts a clip into the audio source of its own scene object.
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"

namespace Games::Lobby {

class LoadSound : public engine::Component {
  ENGINE_COMPONENT(LoadSound)

 public:
  void FetchSound(std::shared_ptr<engine::AudioClip> clip);
};

}  // namespace Games::Lobby
