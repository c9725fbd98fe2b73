#pragma once
// A stand-alone audio source that swells in after its scene is shown: silent on creation, then a
// 1 s rise to targetVolume after a 1 s delay.
#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Games::Lobby {

class SoundEntrance : public engine::Component {
  ENGINE_COMPONENT(SoundEntrance)

 public:
  engine::Ref<engine::AudioSource> audioSource;
  float targetVolume = 1;

 protected:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace Games::Lobby
