#pragma once
// Parameter-table animations on top of the tweens, for views and popups:
//
//   ValueAnimParams p;
//   p.x = 0;                 // only x moves; unset axes stay free
//   p.islocal = true;
//   p.time = 0.5f;
//   ValueAnim::MoveTo(content, p);
//   ValueAnim::ValueTo(node, 0, 1, {.time = 0.2f, .oncomplete = [this] { Appeared(); }},
//                      [this](float v) { AnimateShow(v); });
//   ValueAnim::Stop(node);   // every value animation on that object stops where it is
//
// Unless told otherwise an animation is OutExpo over 1 s with no delay. It follows the rules of the
// tweens (see Tween.h): updated in the tween phase, start values read after the delay, exact end
// values, silent end when the target is destroyed. A 0 s animation ends on the next frame with
// its end value, never inside the call. Value animations and tweens are stopped separately:
// Stop leaves tweens alone and Tweens::Kill leaves value animations alone.
#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"

namespace engine {

struct ValueAnimParams {
  float time = 1.0f;  // seconds
  float delay = 0.0f;
  Ease easetype = Ease::OutExpo;
  std::function<void()> oncomplete;
  bool islocal = false;          // MoveTo: local position instead of world position
  bool ignoretimescale = false;  // runs on unscaled time
  // MoveTo destination: `position`, with `x`, `y`, `z` overriding single axes.
  std::optional<Vec3> position;
  std::optional<float> x, y, z;
};

class ValueAnim {
 public:
  static Tween MoveTo(Node* node, const ValueAnimParams& params);
  // Calls onUpdate with the value after every update, the last call with `to` exactly.
  static Tween ValueTo(Ref<Object> target, float from, float to, const ValueAnimParams& params,
                       std::function<void(float)> onUpdate);
  // Stops every value animation bound to this object, without completion. Returns how many.
  static int Stop(const Object* target);
  template <class T>
  static int Stop(const Ref<T>& target) {
    return Stop(target.object());
  }
};

}  // namespace engine
