/*
 * Starts a coroutine on the given component that waits, then runs the task unless it is empty.
 */
#include "shell/kit/Timer.h"

#include "engine/core/Routine.h"

namespace {

engine::Routine WaitThenRun(float delay, Timer::Task task) {
  co_await engine::Wait(delay);
  if (task) task();
}

}  // namespace

void Timer::Schedule(engine::Component* behaviour, float delay, Task task) {
  // Qualified, because the parameter hides the static member.
  Timer::behaviour = behaviour;
  if (!behaviour) return;
  behaviour->StartRoutine(WaitThenRun(delay, std::move(task)));
}
