#pragma once
// Animator: plays the states of an AnimatorController on its node and the node's children.
//
// Each layer has one current state. Every frame (after routines, invocations and tweens, before
// the late frame hooks) an enabled animator on an active node advances each layer's state time by
// the frame's time x `speed` x the state's speed, calls the clip events passed on the way, takes
// the first transition whose conditions hold and writes the clip's values at the new time. Later
// layers write over earlier ones. Properties no curve of the current clip names keep their values.
//
// Triggers stay set until a transition uses them or ResetTrigger clears them. Play switches state
// at once, so GetCurrentStateInfo right after it reports the new state (name, length).
// When the animator is disabled or its node deactivated and later enabled again, it starts over
// from the default states with the parameters at their defaults, unless Play was called while it
// was off (that state is kept) or keepStateOnDisable is set.
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Property.h"
#include "engine/core/Component.h"

namespace engine::anim {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
  std::string name;        // state name; empty when the layer has no state
  std::string layerName;
  float length = 0;        // seconds of one play-through: clip length / |state speed|
  float normalizedTime = 0;  // 1 per play-through; goes on counting for looping clips
  bool loop = false;
  // True for the state's name or "LayerName.StateName".
  bool IsName(std::string_view n) const;
};

class Animator : public Component {
  ENGINE_COMPONENT(Animator)

 public:
  // Play: with this normalized time, a state already current keeps playing where it is.
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);
  Animator(const Animator& o);

  // Sets the data; every layer goes to its default state and the parameters to their defaults.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

  // Makes `state` current on `layer` (-1: the first layer that has it) at `normalizedTime`
  // (kKeepTime: from the start, or unchanged when it is already current). An unknown state is
  // logged and changes nothing.
  void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  // True while the trigger is set and not yet used.
  bool IsTriggerSet(std::string_view name) const;

  AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
  int layerCount() const { return static_cast<int>(layers_.size()); }

  // Multiplies the time of every state; 0 holds the animation (no time passes, no events).
  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  bool keepStateOnDisable = false;

  // Advances by `seconds` and writes the pose. The frame loop calls it; tests may too.
  void Advance(float seconds);
  // Forgets the resolved targets; they are found again on the next write (after the children changed).
  void Rebind() { bindings_.clear(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct LayerState {
    int state = -1;
    float time = 0;        // seconds into the state (state speed applied), not wrapped
    bool fresh = true;     // events at the state's start time are still due
  };

  void ResetToDefaults();
  void Enter(int layer, int state, float normalizedTime);
  float ClipLength(int layer) const;
  const State* CurrentState(int layer) const;
  bool ConditionsHold(const Transition& t) const;
  void ConsumeTriggers(const Transition& t);
  // Advances one layer; returns false when an event changed the animator's state under it.
  bool AdvanceLayer(int layer, float dt);
  bool FireEvents(int layer, float from, float to, bool inclusiveStart);
  void Apply();
  PropertyBinding& BindingFor(const Curve& c);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<LayerState> layers_;
  std::vector<bool> values_;  // per parameter: bool value or trigger set
  std::unordered_map<const Curve*, PropertyBinding> bindings_;  // resolved targets, by curve
  unsigned generation_ = 0;   // bumped by every state change, so events can tell
  bool wasDisabled_ = false;
  bool playedWhileOff_ = false;
};

}  // namespace engine::anim
