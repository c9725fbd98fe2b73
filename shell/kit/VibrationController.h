#pragma once
// The haptics switch of the lobby: Impact gives one light vibration while `vibrate` is on.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Games::Lobby {

class VibrationController : public engine::Component {
  ENGINE_COMPONENT(VibrationController)
 public:
  inline static engine::Ref<VibrationController> instance;

  bool vibrate = false;

  void Impact();

 protected:
  // The platform layer opens the haptic device on the first vibration and SDL closes it at exit, so
  // there is nothing to prepare here or to release on destruction.
  void OnCreate() override;
};

}  // namespace Games::Lobby
