#pragma once
// One badge slot of the album. The slot's first child carries the slot's background image, whose
// own first child carries an image with the grey-scale material (BadgeMaterial); `badge` is the
// badge's picture, hidden until the badge is completed.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Particles.h"
#include "engine/ui/Image.h"
#include "shell/services/Badge.h"

namespace Games::Lobby {

// The material of a slot's grey-scale image: named float properties for the album's art to read
// ("_GrayScale": 0 while the badge is open, 1 once it is completed).
class BadgeMaterial : public engine::Component {
  ENGINE_COMPONENT(BadgeMaterial)
 public:
  std::map<std::string, float> floats;
  void SetFloat(const std::string& name, float value) { floats[name] = value; }
  // 0 when the property was never set.
  float GetFloat(const std::string& name) const {
    auto it = floats.find(name);
    return it == floats.end() ? 0.0f : it->second;
  }
};

class BadgeUI : public engine::Component {
  ENGINE_COMPONENT(BadgeUI)
 public:
  // ---- scene settings
  BadgeName badgeName = BadgeName::CarWashing;
  engine::Ref<engine::ui::Image> badge;  // disabled until the badge is completed
  int pageNumber = 0;                    // the album page that holds the slot
  engine::Ref<engine::ParticleSystem> particle;  // template of the celebration particles
  engine::Ref<engine::Node> particleTarget;      // where the celebration particles appear

  // The completed look: activated background, grey-scale property 1, the picture shown.
  void SetBadge();
  // Runs the slot's celebration routine.
  void AnimateBadge();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Routine Celebrate();
  engine::ui::Image* Background() const;
  BadgeMaterial* Material() const;
};

}  // namespace Games::Lobby
