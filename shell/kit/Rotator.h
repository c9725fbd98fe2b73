#pragma once
// Turns its object about the vertical axis by curve(time) x speed degrees each frame; the other
// two angles are kept at 0.
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"

class Rotator : public engine::Component {
  ENGINE_COMPONENT(Rotator)
 public:
  engine::EaseCurve curve;
  float speed = 0;
  // Running time, advanced every frame.
  float time = 0;

 protected:
  void OnUpdate() override;
};
