#pragma once
// Keyframed clips for animators: curves on properties of the animator's node and its children,
// plus events that call an operation by name at a time of the clip.
//
//   auto clip = std::make_shared<anim::AnimationClip>("Pop");
//   clip->AddCurve("Icon", "scale", anim::PropertyKind::Floats, 3)
//       .Key(0, {0, 0, 1}).Key(0.25f, {1.2f, 1.2f, 1}).Key(0.4f, {1, 1, 1});
//   clip->AddCurve("Icon", "color.a").Key(0, {0}).Key(0.2f, {1});
//   clip->AddCurve("Glow", "active", anim::PropertyKind::Flag).Flag(0, false).Flag(0.3f, true);
//   clip->AddEvent(0.4f, "PopFinished");   // Node::SendMessage("PopFinished") on the animator's node
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/anim/Property.h"

namespace engine::anim {

// How the value moves from a key to the next one.
enum class Interpolation { Linear, Step, Smooth };

struct Keyframe {
  float time = 0;
  std::array<float, 4> v{0, 0, 0, 0};  // float curves
  bool flag = false;                   // flag curves
  std::string text;                    // text curves
  Interpolation interp = Interpolation::Linear;
};

struct Curve {
  std::string path;      // child path from the animator's node, '/'-separated; empty: the node itself
  std::string property;  // "position", "rotation.z", "color", "color.a", "active", "sprite", ...
  PropertyKind kind = PropertyKind::Floats;
  int components = 0;          // floats per key; grows to the largest key given
  std::vector<Keyframe> keys;  // kept sorted by time

  // Float key; a key with fewer values than others has 0 for the missing ones.
  Curve& Key(float time, std::initializer_list<float> value, Interpolation interp = Interpolation::Linear);
  Curve& Key(float time, const float* value, int count, Interpolation interp = Interpolation::Linear);
  Curve& Flag(float time, bool value);
  Curve& Text(float time, std::string value);

  // Floats at `time` (before the first key: the first key; after the last: the last).
  void SampleFloats(float time, float* out) const;
  // The key in force at `time` for flags and texts (the last key at or before it, else the first).
  const Keyframe& KeyAt(float time) const;
  float lastTime() const { return keys.empty() ? 0.0f : keys.back().time; }

 private:
  Keyframe& Insert(float time);
};

struct ClipEvent {
  float time = 0;
  std::string function;
};

class AnimationClip {
 public:
  explicit AnimationClip(std::string name = {}, bool loop = false) : name(std::move(name)), loop(loop) {}

  std::string name;
  bool loop = false;

  // The clip's length in seconds: the one set, else the latest key or event time.
  float length() const;
  void SetLength(float seconds) { length_ = seconds; }

  // The reference is valid until the next AddCurve. `components` is a minimum; float keys widen it.
  Curve& AddCurve(std::string path, std::string property, PropertyKind kind = PropertyKind::Floats,
                  int components = 0);
  AnimationClip& AddEvent(float time, std::string function);

  const std::vector<Curve>& curves() const { return curves_; }
  const std::vector<ClipEvent>& events() const { return events_; }

 private:
  std::vector<Curve> curves_;
  std::vector<ClipEvent> events_;  // sorted by time
  float length_ = -1;
};

}  // namespace engine::anim
