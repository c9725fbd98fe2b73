/*
 * Builds the controller data an Animator plays, either through chained calls in code or from a
 * JSON document. The reading path goes from LoadFile to FromJson to Read, which takes parameters,
 * clips and then layers, because later parts refer to earlier ones by name. The helpers report
 * problems by throwing; FromJson catches them and returns null with a message, so a half-read
 * controller never reaches the caller. The code-building calls check no names.
 */
#include "engine/anim/AnimatorController.h"

#include <SDL.h>

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/anim/DataFile.h"

namespace engine::anim {

// Conditions add up: calling this or WhenBool again on the same transition means all of them must
// hold.
Transition& Transition::WhenTrigger(std::string trigger) {
  conditions.push_back({std::move(trigger), ParameterType::Trigger, true});
  return *this;
}

Transition& Transition::WhenBool(std::string parameter, bool value) {
  conditions.push_back({std::move(parameter), ParameterType::Bool, value});
  return *this;
}

// The time counts play-throughs of the state being left: 0.5 on a 2 s clip allows the transition
// from 1 s on, and 2 waits for two rounds of a looping clip.
Transition& Transition::AtExitTime(float normalizedTime) {
  hasExitTime = true;
  exitTime = normalizedTime;
  return *this;
}

Transition& Transition::StartAt(float normalizedOffset) {
  offset = normalizedOffset;
  return *this;
}

// The reference is valid until the next AddState, since the vector may move its elements as it
// grows.
State& Layer::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
  states.push_back(State{std::move(name), std::move(clip), speed});
  return states.back();
}

// Neither name is looked up here, so states may be added afterwards. While playing, a transition
// whose target does not exist is passed over.
Transition& Layer::AddTransition(std::string_view from, std::string to) {
  Transition t;
  t.from = std::string(from);
  t.to = std::move(to);
  transitions.push_back(std::move(t));
  return transitions.back();
}

// Returns the first match, so a later state with a duplicate name can't be reached by name.
// Animator stores this index as its current state.
int Layer::FindState(std::string_view n) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == n) return static_cast<int>(i);
  return -1;
}

// Returns -1 only for a layer without states. A default name that matches nothing falls back to
// state 0.
int Layer::DefaultStateIndex() const {
  if (states.empty()) return -1;
  if (defaultState.empty()) return 0;
  int i = FindState(defaultState);
  return i < 0 ? 0 : i;
}

// The order of AddBool and AddTrigger calls fixes each parameter's index, which Animator also uses
// for its values.
AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
  parameters_.push_back({std::move(name), ParameterType::Bool, defaultValue});
  return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
  parameters_.push_back({std::move(name), ParameterType::Trigger, false});
  return *this;
}

Layer& AnimatorController::AddLayer(std::string name) {
  layers_.push_back(Layer{});
  layers_.back().name = std::move(name);
  return layers_.back();
}

int AnimatorController::FindParameter(std::string_view n) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == n) return static_cast<int>(i);
  return -1;
}

// ---------------------------------------------------------------- JSON

namespace {

using nlohmann::json;

// Derives from std::runtime_error so that FromJson's single handler catches it along with the JSON
// library's own exceptions.
struct ReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Interpolation ReadInterp(const json& k) {
  if (!k.contains("interp")) return Interpolation::Linear;
  const std::string s = k.at("interp").get<std::string>();
  if (s == "linear") return Interpolation::Linear;
  if (s == "step") return Interpolation::Step;
  if (s == "smooth") return Interpolation::Smooth;
  throw ReadError("unknown interpolation '" + s + "'");
}

// The first key of a curve decides its kind and number of components, and the other keys must
// agree. A first value of [0, 0, 1] makes a three-number curve, so a later plain number is
// refused.
std::shared_ptr<AnimationClip> ReadClip(const std::string& name, const json& j) {
  auto clip = std::make_shared<AnimationClip>(name, j.value("loop", false));
  for (const json& cj : j.value("curves", json::array())) {
    const json& keys = cj.at("keys");
    // Must come before keys.front(), which is undefined on an empty array.
    if (!keys.is_array() || keys.empty()) throw ReadError("clip '" + name + "': a curve without keys");
    const json& first = keys.front().at("v");
    PropertyKind kind = PropertyKind::Floats;
    int comps = 1;
    if (first.is_boolean()) kind = PropertyKind::Flag;
    else if (first.is_string()) kind = PropertyKind::Text;
    else if (first.is_array()) comps = static_cast<int>(first.size());
    else if (!first.is_number()) throw ReadError("clip '" + name + "': a key value of unknown kind");
    // Keeps the count within the four-element buffer the numbers are copied into below.
    if (comps < 1 || comps > 4) throw ReadError("clip '" + name + "': 1 to 4 numbers per key");
    Curve& c = clip->AddCurve(cj.value("path", std::string()), cj.at("property").get<std::string>(), kind, comps);
    for (const json& k : keys) {
      const float t = k.at("t").get<float>();
      const json& v = k.at("v");
      switch (kind) {
        case PropertyKind::Flag: c.Flag(t, v.get<bool>()); break;
        case PropertyKind::Text: c.Text(t, v.get<std::string>()); break;
        case PropertyKind::Floats: {
          float f[4] = {0, 0, 0, 0};
          // A plain number and a one-element array both count as one component, so a curve may mix
          // 5 and [5].
          if (v.is_number()) {
            if (comps != 1) throw ReadError("clip '" + name + "': keys of one curve differ in size");
            f[0] = v.get<float>();
          } else {
            if (!v.is_array() || static_cast<int>(v.size()) != comps)
              throw ReadError("clip '" + name + "': keys of one curve differ in size");
            for (int i = 0; i < comps; ++i) f[i] = v[i].get<float>();
          }
          c.Key(t, f, comps, ReadInterp(k));
          break;
        }
      }
    }
  }
  for (const json& e : j.value("events", json::array()))
    clip->AddEvent(e.at("t").get<float>(), e.at("function").get<std::string>());
  if (j.contains("length")) clip->SetLength(j.at("length").get<float>());
  return clip;
}

// Serves both the transition object itself and the entries of its "conditions" list. An object
// with both "trigger" and "bool" adds two conditions; one with neither adds none.
void ReadCondition(const json& j, Transition& t) {
  if (j.contains("trigger")) t.WhenTrigger(j.at("trigger").get<std::string>());
  if (j.contains("bool")) t.WhenBool(j.at("bool").get<std::string>(), j.value("value", true));
}

std::shared_ptr<AnimatorController> Read(const json& doc) {
  auto c = std::make_shared<AnimatorController>();
  for (const json& p : doc.value("parameters", json::array())) {
    const std::string type = p.at("type").get<std::string>();
    const std::string n = p.at("name").get<std::string>();
    if (type == "bool") c->AddBool(n, p.value("default", false));
    else if (type == "trigger") c->AddTrigger(n);
    else throw ReadError("parameter '" + n + "' has unknown type '" + type + "'");
  }
  // States using the same clip share one object. A clip no state uses is released when this map
  // goes away.
  std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> clips;
  if (doc.contains("clips"))
    for (const auto& [n, cj] : doc.at("clips").items()) clips[n] = ReadClip(n, cj);
  for (const json& lj : doc.at("layers")) {
    // The default name is built before the layer is added, so the first unnamed layer becomes
    // "Layer 0".
    Layer& layer = c->AddLayer(lj.value("name", std::string("Layer ") + std::to_string(c->layers().size())));
    for (const json& sj : lj.at("states")) {
      std::shared_ptr<const AnimationClip> clip;
      if (sj.contains("clip")) {
        auto it = clips.find(sj.at("clip").get<std::string>());
        if (it == clips.end()) throw ReadError("state uses unknown clip '" + sj.at("clip").get<std::string>() + "'");
        clip = it->second;
      }
      layer.AddState(sj.at("name").get<std::string>(), clip, sj.value("speed", 1.0f));
    }
    layer.defaultState = lj.value("default", std::string());
    // Stricter than DefaultStateIndex, which would quietly use the first state for a misspelled
    // name.
    if (!layer.defaultState.empty() && layer.FindState(layer.defaultState) < 0)
      throw ReadError("unknown default state '" + layer.defaultState + "'");
    for (const json& tj : lj.value("transitions", json::array())) {
      const std::string from = tj.at("from").get<std::string>();
      const std::string to = tj.at("to").get<std::string>();
      // The any-state mark is accepted only as "from"; as "to" it would have to be the name of a
      // real state.
      if (from != kAnyState && layer.FindState(from) < 0) throw ReadError("transition from unknown state '" + from + "'");
      if (layer.FindState(to) < 0) throw ReadError("transition to unknown state '" + to + "'");
      Transition& t = layer.AddTransition(from, to);
      ReadCondition(tj, t);
      for (const json& cj : tj.value("conditions", json::array())) ReadCondition(cj, t);
      // Without "exitTime" the transition depends on its conditions alone; if it has none either,
      // it is taken on the first advance in which time passes.
      if (tj.contains("exitTime")) t.AtExitTime(tj.at("exitTime").get<float>());
      t.offset = tj.value("offset", 0.0f);
      // Types are checked here because Animator reads the value by the condition's type without
      // comparing it to the parameter's. A bool used as a trigger would be cleared by the
      // transition.
      for (const auto& cond : t.conditions) {
        int p = c->FindParameter(cond.parameter);
        if (p < 0) throw ReadError("transition uses unknown parameter '" + cond.parameter + "'");
        if (c->parameters()[p].type != cond.type)
          throw ReadError("parameter '" + cond.parameter + "' is used as the wrong type");
      }
    }
  }
  return c;
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string_view text, std::string* error) {
  try {
    // Runs before the parse, so refused text never reaches the parser; throwing sends the reason
    // through the handler below.
    if (std::string refused = CheckJsonBounds(text, kAnimationDataBounds); !refused.empty())
      throw std::length_error(refused);
    json doc = json::parse(text);
    auto c = Read(doc);
    if (error) error->clear();
    return c;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return nullptr;
  }
}

std::shared_ptr<AnimatorController> AnimatorController::LoadFile(const std::string& path, std::string* error) {
  size_t size = 0;
  void* data = LoadBoundedFile(path, size, error);
  if (!data) return nullptr;
  std::string text(static_cast<const char*>(data), size);
  // The text has its own copy by now, so SDL's buffer can go before parsing and needs no release
  // on later paths.
  SDL_free(data);
  auto c = FromJson(text, error);
  // The path is added to FromJson's messages only; those from LoadBoundedFile already name it.
  if (!c && error) *error = path + ": " + *error;
  return c;
}

}  // namespace engine::anim
