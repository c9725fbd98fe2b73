/*
 * Plays an AnimatorController's states on a node by moving layer times forward each frame and
 * writing the sampled clip values. Advance drives the work: AdvanceLayer moves a layer's time,
 * FireEvents reports the events passed, a matching transition goes through Enter, and Apply writes
 * the pose once the layers are done. Event handlers may call back into the animator, so each state
 * change bumps generation_, and a running event loop stops when that number moves. Curve targets
 * are resolved on first use and kept in bindings_.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/FrameList.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace engine::anim {
namespace {

FrameList<Animator>& Animators() {
  static FrameList<Animator> list("anim.animators", kAnimatorOrder, [](Animator& a) {
    a.Advance(a.updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  });
  return list;
}

}  // namespace

// The size test comes first, so the index and the second substr stay in range: with layer "Base"
// and state "Open", only a 9-character name is compared piece by piece. An empty state name
// matches nothing, not even an empty query.
bool AnimatorStateInfo::IsName(std::string_view n) const {
  if (name.empty()) return false;
  if (n == name) return true;
  return n.size() == layerName.size() + 1 + name.size() && n.substr(0, layerName.size()) == layerName &&
         n[layerName.size()] == '.' && n.substr(layerName.size() + 1) == name;
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

// The controller is shared, while layer times and parameter values are copied. bindings_ stays
// empty because the source's bindings point at the source's own targets. wasDisabled_ starts
// false, so the copy's first OnEnable keeps the copied state.
Animator::Animator(const Animator& o)
    : Component(o),
      speed(o.speed),
      updateMode(o.updateMode),
      keepStateOnDisable(o.keepStateOnDisable),
      controller_(o.controller_),
      layers_(o.layers_),
      values_(o.values_) {}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // The keys are addresses of curves owned by the previous controller; a new curve could get the
  // same address and pick up a stale target.
  bindings_.clear();
  ResetToDefaults();
}

void Animator::ResetToDefaults() {
  // Needed even without a controller, so that a FireEvents call further up the stack stops using
  // the old state.
  ++generation_;
  layers_.clear();
  values_.clear();
  if (!controller_) return;
  // Pushed in parameter order, because FindParameter's index is used directly on values_. Triggers
  // start cleared whatever their defaultValue says.
  for (const auto& p : controller_->parameters())
    values_.push_back(p.type == ParameterType::Bool ? p.defaultValue : false);
  for (const auto& l : controller_->layers()) {
    LayerState s;
    s.state = l.DefaultStateIndex();
    layers_.push_back(s);
  }
}

void Animator::OnEnable() {
  Animators().Add(this);
  // The first enable never resets, since wasDisabled_ is set only by OnDisable. Both flags are
  // cleared below, so a Play made while off protects the state for one enable only.
  if (wasDisabled_ && !keepStateOnDisable && !playedWhileOff_) ResetToDefaults();
  wasDisabled_ = false;
  playedWhileOff_ = false;
}

void Animator::OnDisable() {
  Animators().Remove(this);
  wasDisabled_ = true;
}

const State* Animator::CurrentState(int layer) const {
  if (!controller_ || layer < 0 || layer >= static_cast<int>(layers_.size())) return nullptr;
  const int s = layers_[layer].state;
  if (s < 0) return nullptr;
  return &controller_->layers()[layer].states[s];
}

// Returns 0 for a missing state or clip, so callers test for a positive length before dividing by
// it.
float Animator::ClipLength(int layer) const {
  const State* s = CurrentState(layer);
  return s && s->clip ? s->clip->length() : 0.0f;
}

void Animator::Enter(int layer, int state, float normalizedTime) {
  ++generation_;
  LayerState& L = layers_[layer];
  // Set before ClipLength is called, which reads the length from the layer's current state.
  L.state = state;
  L.fresh = true;
  L.time = 0;
  const float len = ClipLength(layer);
  // kKeepTime is infinite and therefore starts at 0; negative times are raised to 0. A value of
  // 0.25 on a 2 s clip starts at 0.5 s.
  if (std::isfinite(normalizedTime)) L.time = std::max(0.0f, normalizedTime) * len;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (!controller_) {
    Log::Write("Animator has no controller to play '" + std::string(state) + "'");
    return;
  }
  const auto& ls = controller_->layers();
  int li = -1, si = -1;
  if (layer >= 0) {
    if (layer < static_cast<int>(ls.size())) {
      li = layer;
      si = ls[layer].FindState(state);
    }
  } else {
    for (size_t i = 0; i < ls.size() && si < 0; ++i)
      if ((si = ls[i].FindState(state)) >= 0) li = static_cast<int>(i);
  }
  if (si < 0) {
    Log::Write("Animator state '" + std::string(state) + "' could not be found");
    return;
  }
  // Set before the early return below, so a Play that changes nothing still keeps the state over
  // the next enable.
  if (!isActiveAndEnabled()) playedWhileOff_ = true;
  if (normalizedTime == kKeepTime && layers_[li].state == si) return;
  Enter(li, si, normalizedTime);
}

namespace {
// index is usable as a position in values_ only when this returns true; on a type mismatch it
// still holds the other parameter's index.
bool CheckParameter(const AnimatorController* c, std::string_view name, ParameterType type, int& index) {
  index = c ? c->FindParameter(name) : -1;
  if (index < 0) {
    Log::Write("Parameter '" + std::string(name) + "' does not exist");
    return false;
  }
  if (c->parameters()[index].type != type) {
    Log::Write("Parameter '" + std::string(name) + "' is not a " + (type == ParameterType::Bool ? "bool" : "trigger"));
    return false;
  }
  return true;
}
}  // namespace

void Animator::SetTrigger(std::string_view name) {
  int i;
  if (CheckParameter(controller_.get(), name, ParameterType::Trigger, i)) values_[i] = true;
}

void Animator::ResetTrigger(std::string_view name) {
  int i;
  if (CheckParameter(controller_.get(), name, ParameterType::Trigger, i)) values_[i] = false;
}

void Animator::SetBool(std::string_view name, bool value) {
  int i;
  if (CheckParameter(controller_.get(), name, ParameterType::Bool, i)) values_[i] = value;
}

bool Animator::GetBool(std::string_view name) const {
  int i;
  return CheckParameter(controller_.get(), name, ParameterType::Bool, i) && values_[i];
}

// Unlike GetBool, an unknown name or a wrong type gives false without a log entry.
bool Animator::IsTriggerSet(std::string_view name) const {
  int i = controller_ ? controller_->FindParameter(name) : -1;
  return i >= 0 && controller_->parameters()[i].type == ParameterType::Trigger && values_[i];
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
  AnimatorStateInfo info;
  const State* s = CurrentState(layer);
  if (!s) return info;
  info.name = s->name;
  info.layerName = controller_->layers()[layer].name;
  const float len = ClipLength(layer);
  // A 2 s clip at state speed -0.5 reports 4 s; at speed 0 the plain clip length is reported. The
  // animator's own speed is not included.
  info.length = (s->speed != 0) ? len / std::fabs(s->speed) : len;
  // The stored time already includes the state's speed, so it is divided by the clip length, not
  // by info.length. A state without length reports 1, as if played through.
  info.normalizedTime = len > 0 ? layers_[layer].time / len : 1.0f;
  info.loop = s->clip && s->clip->loop;
  return info;
}

// A transition without conditions always holds, and an unknown parameter never does. The
// controller must be set, which AdvanceLayer ensures through CurrentState.
bool Animator::ConditionsHold(const Transition& t) const {
  for (const auto& c : t.conditions) {
    const int i = controller_->FindParameter(c.parameter);
    if (i < 0) return false;
    const bool v = values_[i];
    if (c.type == ParameterType::Trigger ? !v : v != c.value) return false;
  }
  return true;
}

// Runs for the chosen transition only. values_ is shared by the layers, so a trigger used by layer
// 0 is already cleared when layer 1 is advanced in the same frame.
void Animator::ConsumeTriggers(const Transition& t) {
  for (const auto& c : t.conditions)
    if (c.type == ParameterType::Trigger)
      if (int i = controller_->FindParameter(c.parameter); i >= 0) values_[i] = false;
}

// Covers times after `from` up to and including `to`, so an event on a frame boundary fires once;
// inclusiveStart adds `from` itself. Backward movement fires nothing. Returns false when a handler
// changed the state, and the caller must then drop its pointers and references to it.
bool Animator::FireEvents(int layer, float from, float to, bool inclusiveStart) {
  const State* s = CurrentState(layer);
  if (!s || !s->clip || s->clip->events().empty() || to < from || (to == from && !inclusiveStart)) return true;
  const auto& events = s->clip->events();
  const float len = s->clip->length();
  const unsigned gen = generation_;
  auto fire = [&](const ClipEvent& e) {
    Node* n = node();
    if (!n) return true;
    if (!n->SendMessage(e.function))
      Log::Write("Animation event '" + e.function + "' has no receiver on '" + n->name + "'");
    return generation_ == gen;
  };
  auto inRange = [&](float t) { return (t > from || (inclusiveStart && t == from)) && t <= to; };
  if (s->clip->loop && len > 0) {
    // Times are not wrapped, so each cycle's events are shifted by k * len. With a 1 s clip going
    // from 0.9 to 1.3, cycles 0 and 1 are checked and an event at 0.25 fires as 1.25. The cap on
    // `last` bounds the work of one huge step.
    const long first = static_cast<long>(std::floor(from / len));
    const long last = std::min(static_cast<long>(std::floor(to / len)), first + 1000);
    for (long k = first; k <= last; ++k)
      for (const auto& e : events)
        if (inRange(k * len + e.time) && !fire(e)) return false;
  } else {
    for (const auto& e : events)
      if (inRange(e.time) && !fire(e)) return false;
  }
  return true;
}

bool Animator::AdvanceLayer(int layer, float dt) {
  // Each turn plays one state and takes at most one transition; the limit ends chains of very
  // short states that would otherwise keep passing time on.
  for (int guard = 0; guard < 16; ++guard) {
    const State* s = CurrentState(layer);
    if (!s) return true;
    LayerState& L = layers_[layer];
    const float rate = s->speed;
    const float before = L.time;
    L.time += dt * rate;
    const float len = ClipLength(layer);
    if (L.time < 0 && !(s->clip && s->clip->loop)) L.time = 0;
    const bool fresh = L.fresh;
    // Cleared before the events run, because a handler may call Play, which marks the newly
    // entered state fresh.
    L.fresh = false;
    if (!FireEvents(layer, before, L.time, fresh)) return false;

    const Layer& data = controller_->layers()[layer];
    const Transition* chosen = nullptr;
    // The first pass tries transitions from any state, the second those from the current state;
    // within a pass the earlier one in the list wins.
    for (int pass = 0; pass < 2 && !chosen; ++pass)
      for (const auto& t : data.transitions) {
        const bool any = t.from == kAnyState;
        if (pass == 0 ? !any : (any || t.from != s->name)) continue;
        const int to = data.FindState(t.to);
        // An any-state transition into the current state is skipped, otherwise a bool that stays
        // true would restart it on each advance. A transition naming its own state may restart it.
        if (to < 0 || (any && to == L.state)) continue;
        // Within one frame only exit-time transitions follow one another.
        if (guard > 0 && !t.hasExitTime) continue;
        if (t.hasExitTime && len > 0 && L.time < t.exitTime * len) continue;
        if (!ConditionsHold(t)) continue;
        chosen = &t;
        break;
      }
    if (!chosen) return true;
    // Time past the exit point carries into the next state, in real seconds.
    float carry = 0;
    // With a 0.5 s clip, exitTime 1, rate 2 and time 0.7, the carry is (0.7 - 0.5) / 2 = 0.1 s,
    // which the next state scales by its own speed.
    if (chosen->hasExitTime && len > 0 && rate != 0) carry = std::max(0.0f, (L.time - chosen->exitTime * len) / rate);
    ConsumeTriggers(*chosen);
    Enter(layer, data.FindState(chosen->to), chosen->offset);
    // With time left over, fresh stays true and the next turn's FireEvents includes the start
    // events.
    if (carry <= 0) {
      // The new state's start events are due now.
      layers_[layer].fresh = false;
      if (!FireEvents(layer, layers_[layer].time, layers_[layer].time, true)) return false;
      return true;
    }
    dt = carry;
  }
  return true;
}

void Animator::Advance(float seconds) {
  if (!controller_) return;
  const float dt = seconds * speed;
  // With no time passing, transitions are not examined either, but Apply still writes the pose,
  // for example after a Play.
  if (dt != 0)
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
      if (!AdvanceLayer(l, dt)) return;  // an event changed the state; it writes on the next frame
      if (!node()) return;
    }
  Apply();
}

// An empty path means the animator's own node. The result may be invalid, so callers check valid()
// before writing.
PropertyBinding& Animator::BindingFor(const Curve& c) {
  auto [it, added] = bindings_.try_emplace(&c);
  // Targets that are missing (or went away) are looked for again, so children made later bind.
  if (added || !it->second.valid())
    if (Node* target = c.path.empty() ? node() : node()->Find(c.path))
      it->second = PropertyBinding::Resolve(*target, c.property);
  return it->second;
}

void Animator::Apply() {
  if (!node()) return;
  for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
    const State* s = CurrentState(l);
    if (!s || !s->clip) continue;
    const AnimationClip& clip = *s->clip;
    const float len = clip.length();
    float t = layers_[l].time;
    // Looping times wrap into the clip: 2.3 on a 1 s clip samples 0.3, and -0.25 samples 0.75
    // after len is added. Other clips hold their first or last pose outside their range.
    if (clip.loop && len > 0) {
      t = std::fmod(t, len);
      if (t < 0) t += len;
    } else {
      t = std::clamp(t, 0.0f, len);
    }
    for (const Curve& c : clip.curves()) {
      if (c.keys.empty()) continue;
      PropertyBinding& b = BindingFor(c);
      if (!b.valid()) continue;
      switch (c.kind) {
        case PropertyKind::Floats: {
          float v[4];
          c.SampleFloats(t, v);
          b.SetFloats(v, c.components);
          break;
        }
        case PropertyKind::Flag: b.SetFlag(c.KeyAt(t).flag); break;
        case PropertyKind::Text: b.SetText(c.KeyAt(t).text); break;
      }
    }
  }
}

}  // namespace engine::anim
