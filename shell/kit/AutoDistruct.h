#pragma once
// On a particle effect's object: once the effect (children included) has played out, the object
// is deactivated (OnlyDeactivate) or destroyed. Checked every 0.5 s from when it is enabled.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class AutoDistruct : public engine::Component {
  ENGINE_COMPONENT(AutoDistruct)
 public:
  bool OnlyDeactivate = false;

 protected:
  void OnEnable() override;

 private:
  engine::Routine CheckIfAlive();
};
