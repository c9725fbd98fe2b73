#pragma once
// Tints the fruit-cut particles after the fruit that was cut and plays them.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Particles.h"

class ColorChnager : public engine::Component {
  ENGINE_COMPONENT(ColorChnager)
 public:
  engine::Ref<engine::ParticleSystem> one;
  engine::Ref<engine::ParticleSystem> two;
  engine::Ref<engine::ParticleSystem> three;

  // colorCode: the name of the copied fruit object, e.g. "Apple(Clone)".
  void ParticlePlay(const std::string& colorCode);
};
