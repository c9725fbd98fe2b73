#pragma once
// Clips everything below its node to its rectangle (the screen-aligned bounds of it): parts
// outside are neither drawn nor touchable. Masks nest (the clip is the overlap of all of them).
#include "engine/core/Component.h"

namespace engine::ui {

class ClipMask : public Component {
  ENGINE_COMPONENT(ClipMask)
 public:
  static constexpr uint32_t kKind = component_kind::kClipMask;
  using KindOwner = ClipMask;
  ClipMask() { MarkKind(kKind); }
  ClipMask(const ClipMask&) = default;
};

}  // namespace engine::ui
