/*
 * Connects a component's enabled state, coroutines and delayed calls to the engine's shared lists.
 * A routine runs its first segment at once from StartRoutine, after it has joined I.routines.
 * Delayed calls wait in I.invokes until RunInvokes finds them due and passes their name to CallOp.
 * Cancelling only sets a flag on the entry, which RunInvokes then skips.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineImpl.h"
#include "engine/core/Log.h"

namespace engine {

Component::~Component() {
  if (Engine* e = Engine::Current()) {
    auto& I = e->impl();
    I.Unregister(this);
    I.StopRoutinesOf(this);
  }
}

bool Component::isActiveAndEnabled() const { return enableHooked_ && enabled_ && node_ && node_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  auto& I = Engine::Get().impl();
  if (!node_ || !created_) return;
  if (enabled) {
    if (node_->activeInHierarchy() && !enableHooked_) {
      // Set before the hook, so isActiveAndEnabled is already true inside OnEnable.
      enableHooked_ = true;
      I.Register(this);
      OnEnable();
      I.QueueStart(this);
    }
  } else {
    I.Deactivate(this);
  }
}

bool Component::CallOp(std::string_view) { return false; }

RoutineHandle Component::StartRoutine(Routine routine) { return StartRoutine(std::string(), std::move(routine)); }

// Only the node's active state counts here: a disabled component on an active node can still start
// routines.
RoutineHandle Component::StartRoutine(std::string name, Routine routine) {
  if (!routine.valid()) return {};
  if (!node_ || !node_->activeInHierarchy()) {
    Log::Write("Routine couldn't be started because the object '" + (node_ ? node_->name : std::string()) +
               "' is inactive");
    return {};  // the Routine's destructor frees the coroutine
  }
  auto& I = Engine::Get().impl();
  auto s = std::make_shared<RoutineState>();
  s->handle = routine.Release();
  s->owner = this;
  s->name = std::move(name);
  s->handle.promise().state = s.get();
  ++routineCount_;
  // Listed before the first segment runs, so code in that segment can already find the routine and
  // stop it by name.
  I.routines.push_back(s);
  I.Resume(s);  // synchronous first segment; rethrows its exception
  return RoutineHandle(s);
}

void Component::StopRoutine(const RoutineHandle& handle) {
  if (!handle.valid() || handle.state()->owner != this) return;
  Engine::Get().impl().StopRoutine(*handle.state());
}

void Component::StopRoutine(std::string_view name) {
  auto& I = Engine::Get().impl();
  // The copy keeps the loop and the states valid even if stopping a routine changes the list.
  auto copy = I.routines;
  for (auto& s : copy)
    if (s->owner == this && !s->finished() && s->name == name) I.StopRoutine(*s);
}

void Component::StopAllRoutines() { Engine::Get().impl().StopRoutinesOf(this); }

// The stored frame holds the call back until a later frame, even with a delay of 0. A rate of 0
// marks a one-time call.
void Component::Invoke(std::string_view op, float delay) {
  auto& I = Engine::Get().impl();
  I.invokes.push_back({Ref<Component>(this), std::string(op), I.time + std::max(0.0f, delay), 0.0f, I.frame});
}

void Component::InvokeRepeating(std::string_view op, float delay, float repeatRate) {
  auto& I = Engine::Get().impl();
  if (repeatRate <= 0) {
    Log::Write("InvokeRepeating: the repeat rate must be above 0");
    return;
  }
  I.invokes.push_back({Ref<Component>(this), std::string(op), I.time + std::max(0.0f, delay), repeatRate, I.frame});
}

void Component::CancelInvoke() {
  for (auto& v : Engine::Get().impl().invokes)
    if (v.target.get() == this) v.cancelled = true;
}

void Component::CancelInvoke(std::string_view op) {
  for (auto& v : Engine::Get().impl().invokes)
    if (v.target.get() == this && v.op == op) v.cancelled = true;
}

bool Component::IsInvoking() const {
  for (auto& v : Engine::Get().impl().invokes)
    if (!v.cancelled && v.target.get() == this) return true;
  return false;
}

bool Component::IsInvoking(std::string_view op) const {
  for (auto& v : Engine::Get().impl().invokes)
    if (!v.cancelled && v.target.get() == this && v.op == op) return true;
  return false;
}

void Engine::Impl::RunInvokes() {
  // Entries added during the pass lie beyond n and wait for the next one.
  const size_t n = invokes.size();
  for (size_t i = 0; i < n; ++i) {
    // Copy out: a call may add invocations and move the vector.
    if (invokes[i].cancelled || invokes[i].frame >= frame) continue;
    Component* c = invokes[i].target.get();
    if (!c) {
      invokes[i].cancelled = true;
      continue;
    }
    if (time + 1e-9 < invokes[i].due) continue;
    const std::string op = invokes[i].op;
    // Counts on from the due time, not from now, so lateness does not add up: due at 1.0 with a
    // rate of 0.5 and run at 1.02, the next is due at 1.5. This comes before the call, which may
    // cancel the entry or move the vector.
    if (invokes[i].rate > 0)
      invokes[i].due += invokes[i].rate;
    else
      invokes[i].cancelled = true;
    if (!c->CallOp(op)) Log::Write("Trying to invoke operation " + op + " that couldn't be called");
  }
}

}  // namespace engine
