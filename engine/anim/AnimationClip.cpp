/*
 * Builds keyframed curves and reads values back from them. Keys and events are placed by binary
 * search on time, so they may be added in any order and still end up sorted. The samplers search
 * the same way and depend on that order, so code that edits the public key vector directly must
 * keep it.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine::anim {

// A key whose time is already taken goes after the existing one, which gives a jump: sampling at
// exactly that time reads the newer key. The reference dies with the next insertion.
Keyframe& Curve::Insert(float time) {
  auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  it = keys.insert(it, Keyframe{});
  it->time = time;
  return *it;
}

Curve& Curve::Key(float time, std::initializer_list<float> value, Interpolation interp) {
  return Key(time, value.begin(), static_cast<int>(value.size()), interp);
}

Curve& Curve::Key(float time, const float* value, int count, Interpolation interp) {
  Keyframe& k = Insert(time);
  count = std::clamp(count, 0, 4);
  for (int i = 0; i < count; ++i) k.v[i] = value[i];
  components = std::max(components, count);
  k.interp = interp;
  return *this;
}

Curve& Curve::Flag(float time, bool value) {
  Insert(time).flag = value;
  return *this;
}

Curve& Curve::Text(float time, std::string value) {
  Insert(time).text = std::move(value);
  return *this;
}

const Keyframe& Curve::KeyAt(float time) const {
  static const Keyframe kNone{};
  if (keys.empty()) return kNone;
  auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  if (it == keys.begin()) return keys.front();
  return *(it - 1);
}

// Writes at least one float even when components is 0, and at most four, so out needs room for
// that many.
void Curve::SampleFloats(float time, float* out) const {
  const int n = std::clamp(components, 1, 4);
  if (keys.empty()) {
    for (int i = 0; i < n; ++i) out[i] = 0;
    return;
  }
  auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  if (it == keys.begin() || it == keys.end()) {
    const Keyframe& k = it == keys.begin() ? keys.front() : keys.back();
    for (int i = 0; i < n; ++i) out[i] = k.v[i];
    return;
  }
  const Keyframe& a = *(it - 1);
  const Keyframe& b = *it;
  float u = b.time > a.time ? (time - a.time) / (b.time - a.time) : 1.0f;
  // The earlier key decides how its segment moves. With keys 0 at 1 s and 10 at 3 s, time 1.5
  // gives u = 0.25: Linear yields 2.5, Smooth about 1.56, Step 0.
  switch (a.interp) {
    case Interpolation::Step: u = 0; break;
    case Interpolation::Smooth: u = u * u * (3 - 2 * u); break;
    case Interpolation::Linear: break;
  }
  for (int i = 0; i < n; ++i) out[i] = a.v[i] + (b.v[i] - a.v[i]) * u;
}

float AnimationClip::length() const {
  // Negative means no length was set; a set length of 0 counts.
  if (length_ >= 0) return length_;
  float l = 0;
  for (const auto& c : curves_) l = std::max(l, c.lastTime());
  for (const auto& e : events_) l = std::max(l, e.time);
  return l;
}

Curve& AnimationClip::AddCurve(std::string path, std::string property, PropertyKind kind, int components) {
  Curve c;
  c.path = std::move(path);
  c.property = std::move(property);
  c.kind = kind;
  c.components = kind == PropertyKind::Floats ? std::clamp(components, 0, 4) : 1;
  curves_.push_back(std::move(c));
  return curves_.back();
}

AnimationClip& AnimationClip::AddEvent(float time, std::string function) {
  auto it = std::upper_bound(events_.begin(), events_.end(), time,
                             [](float t, const ClipEvent& e) { return t < e.time; });
  events_.insert(it, ClipEvent{time, std::move(function)});
  return *this;
}

}  // namespace engine::anim
