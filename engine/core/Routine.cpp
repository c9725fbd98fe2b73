/*
 * Steps coroutine routines and frees them. An awaiter writes what its routine waits for into the
 * promise, RunRoutines tests that record, and Resume runs the routine to its next suspension.
 * FinishRoutine gives up the owner and the frame: StopRoutine calls it for a suspended routine,
 * Resume for one that ended or was stopped while running.
 */
#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineImpl.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    // Emptied so that only one Routine destroys the frame.
    o.h_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

RoutineState::~RoutineState() {
  if (handle) {
    handle.destroy();
    handle = {};
  }
}

// Without an owner no child is started; `child` stays empty and the parent goes on without
// suspending.
Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& r) {
  ChildAwaiter a;
  if (state && state->owner) {
    RoutineHandle h = state->owner->StartRoutine(std::move(r));
    a.child = h.state();
  }
  return a;
}

bool Routine::promise_type::ChildAwaiter::await_ready() const noexcept { return !child || child->finished(); }

void Routine::promise_type::ChildAwaiter::await_suspend(Handle h) noexcept {
  auto& w = h.promise().wait;
  // Clears the previous wait, including a predicate or child it still held.
  w = {};
  w.kind = RoutineWait::Kind::Child;
  w.child = child;
  w.frame = detail::CurrentFrame();
}

void Engine::Impl::FinishRoutine(RoutineState& s) {
  // Clearing the owner keeps a second call from lowering the count twice.
  if (s.owner) {
    --s.owner->routineCount_;
    s.owner = nullptr;
  }
  if (s.handle) {
    s.handle.destroy();
    s.handle = {};
  }
}

void Engine::Impl::StopRoutine(RoutineState& s) {
  if (s.finished()) return;
  s.stopped = true;
  if (!s.running) FinishRoutine(s);
  // A routine stopped while it runs is freed by Resume when it suspends.
}

void Engine::Impl::StopRoutinesOf(Component* c) {
  if (!c || c->routineCount_ <= 0) return;
  // Walks a copy, because destroying a frame runs its locals' destructors, which may change the
  // list.
  auto copy = routines;
  for (auto& s : copy)
    if (s->owner == c && !s->finished()) StopRoutine(*s);
}

void Engine::Impl::Resume(const std::shared_ptr<RoutineState>& sp) {
  RoutineState& s = *sp;
  if (s.finished() || !s.handle) return;
  s.running = true;
  s.handle.resume();
  s.running = false;
  std::exception_ptr error;
  if (s.handle.done()) {
    // Taken out before FinishRoutine destroys the promise that holds it, and rethrown only once
    // the bookkeeping is complete.
    error = s.handle.promise().error;
    s.done = true;
    FinishRoutine(s);
  } else if (s.stopped) {
    FinishRoutine(s);
  }
  if (error) std::rethrow_exception(error);
}

void Engine::Impl::RunRoutines(bool endOfFrame) {
  const size_t n = routines.size();
  for (size_t i = 0; i < n; ++i) {
    // This copy keeps the state alive during Resume, even if the list changes.
    std::shared_ptr<RoutineState> s = routines[i];
    if (s->finished() || s->running || !s->handle) continue;
    const RoutineWait& w = s->handle.promise().wait;
    using K = RoutineWait::Kind;
    bool ready = false;
    if (endOfFrame) {
      // No frame check here: a wait begun in frame 7 ends with frame 7.
      ready = w.kind == K::EndOfFrame;
    } else if (w.frame < frame) {
      switch (w.kind) {
        case K::None:
        case K::NextFrame:
          ready = true;
          break;
        case K::Seconds:
          // The small margin absorbs rounding: a clock at 0.9999999999999999 satisfies a wait
          // until 1.
          ready = time + 1e-9 >= w.until;
          break;
        case K::Realtime:
          ready = unscaledTime + 1e-9 >= w.until;
          break;
        case K::Until:
          ready = !w.predicate || w.predicate();
          break;
        case K::Child:
          ready = !w.child || w.child->finished();
          break;
        case K::EndOfFrame:
          break;
      }
    }
    if (ready) Resume(s);
  }
}

}  // namespace engine
