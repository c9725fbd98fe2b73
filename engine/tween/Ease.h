#pragma once
// Easing curves: maps of normalised time [0, 1] to progress. Every standard curve gives exactly 0 at
// 0 and exactly 1 at 1 (Back and Elastic leave [0, 1] in between).
#include <functional>
#include <initializer_list>
#include <vector>

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// Progress of `ease` at normalised time t (clamped to [0, 1]).
float EaseValue(Ease ease, float t);

// A custom easing curve through keyframes, with cubic Hermite segments between them. Before the
// first key and after the last the curve holds the end values.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving the key
};

class EaseCurve {
 public:
  EaseCurve() = default;
  EaseCurve(std::initializer_list<Keyframe> keys);
  explicit EaseCurve(std::vector<Keyframe> keys);
  // Straight segments through the points (time, value): tangents are the segment slopes.
  static EaseCurve Linear(std::initializer_list<std::pair<float, float>> points);

  float Evaluate(float t) const;
  const std::vector<Keyframe>& keys() const { return keys_; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
