#pragma once
// The data of an animator: parameters (triggers and bools), layers of states that each play a clip,
// and transitions between states. Built in code or read from a JSON document; immutable once an
// animator uses it (animators share it through a shared_ptr).
//
//   auto c = std::make_shared<anim::AnimatorController>();
//   c->AddBool("IsOpen").AddTrigger("Close");
//   auto& base = c->AddLayer("Base");
//   base.AddState("Closed", closedClip);             // the first state is the default state
//   base.AddState("Open", openClip);
//   base.AddTransition("Closed", "Open").WhenBool("IsOpen", true);
//   base.AddTransition("Open", "Closed").WhenTrigger("Close");
//   base.AddTransition(anim::kAnyState, "Closed").WhenBool("IsOpen", false);
//   base.AddTransition("Intro", "Idle").AtExitTime(1.0f);   // when Intro has played once
//
// JSON document (every member but "layers" may be left out):
//   { "parameters": [ {"name": "IsOpen", "type": "bool", "default": false},
//                     {"name": "Close", "type": "trigger"} ],
//     "clips": { "Open": { "length": 0.5, "loop": false,
//                          "curves": [ {"path": "Panel", "property": "scale",
//                                       "keys": [ {"t": 0, "v": [0, 0, 1]},
//                                                 {"t": 0.5, "v": [1, 1, 1], "interp": "smooth"} ]},
//                                      {"path": "Panel/Icon", "property": "sprite",
//                                       "keys": [ {"t": 0, "v": "star_off"}, {"t": 0.4, "v": "star"} ]},
//                                      {"path": "", "property": "active", "keys": [ {"t": 0, "v": true} ]} ],
//                          "events": [ {"t": 0.5, "function": "Opened"} ] } },
//     "layers": [ { "name": "Base", "default": "Closed",
//                   "states": [ {"name": "Closed", "clip": "Close"}, {"name": "Open", "clip": "Open", "speed": 1} ],
//                   "transitions": [ {"from": "Closed", "to": "Open", "bool": "IsOpen", "value": true},
//                                    {"from": "*", "to": "Closed", "trigger": "Close"},
//                                    {"from": "Open", "to": "Idle", "exitTime": 1.0} ] } ] }
// A key's "v" is a number, an array of numbers, a boolean or a text; "interp" is "linear" (the
// default), "step" or "smooth" and shapes the way to the next key. A transition may list several
// conditions as "conditions": [ {"trigger": "T"}, {"bool": "B", "value": false} ] instead.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine::anim {

// The "from" of a transition that may leave any state of its layer.
inline constexpr std::string_view kAnyState = "*";

enum class ParameterType { Trigger, Bool };

struct Parameter {
  std::string name;
  ParameterType type = ParameterType::Bool;
  bool defaultValue = false;
};

struct Condition {
  std::string parameter;
  ParameterType type = ParameterType::Trigger;
  bool value = true;  // for bools: the value the parameter must have
};

struct Transition {
  std::string from;  // a state name or kAnyState
  std::string to;
  std::vector<Condition> conditions;  // all must hold
  bool hasExitTime = false;
  float exitTime = 1;  // normalized time of `from` (1 = played through once)
  float offset = 0;    // normalized time at which `to` begins

  Transition& WhenTrigger(std::string trigger);
  Transition& WhenBool(std::string parameter, bool value);
  Transition& AtExitTime(float normalizedTime);
  Transition& StartAt(float normalizedOffset);
};

struct State {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // may be empty: a state that animates nothing
  float speed = 1;
};

struct Layer {
  std::string name;
  std::string defaultState;  // empty: the first state
  std::vector<State> states;
  std::vector<Transition> transitions;

  State& AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1);
  // The reference is valid until the next AddTransition.
  Transition& AddTransition(std::string_view from, std::string to);
  int FindState(std::string_view name) const;
  int DefaultStateIndex() const;
};

class AnimatorController {
 public:
  AnimatorController& AddBool(std::string name, bool defaultValue = false);
  AnimatorController& AddTrigger(std::string name);
  // The reference is valid until the next AddLayer.
  Layer& AddLayer(std::string name);
  Layer& layer(int index) { return layers_.at(index); }

  const std::vector<Parameter>& parameters() const { return parameters_; }
  const std::vector<Layer>& layers() const { return layers_; }
  int FindParameter(std::string_view name) const;

  // Reads a JSON document (see the top of this file). Null on malformed text or unknown names;
  // `error` then tells why.
  static std::shared_ptr<AnimatorController> FromJson(std::string_view text, std::string* error = nullptr);
  static std::shared_ptr<AnimatorController> LoadFile(const std::string& path, std::string* error = nullptr);

 private:
  std::vector<Parameter> parameters_;
  std::vector<Layer> layers_;
};

}  // namespace engine::anim
