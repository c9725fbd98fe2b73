#pragma once
// A shine over a button: once every 2 s (first after 1 s) it sweeps to the mirrored x position in
// 0.5 s and jumps back.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ButtonGlowAnim : public engine::Component {
  ENGINE_COMPONENT(ButtonGlowAnim)
 public:
  // The local position taken on the first frame.
  engine::Vec3 initPos{};

  void Glow();

  ENGINE_OPS(ButtonGlowAnim, engine::Component, {"Glow", &ButtonGlowAnim::Glow})

 protected:
  void OnStart() override;
};
