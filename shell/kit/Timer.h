#pragma once
// Runs an action after a delay, as a routine on a component of the caller: the action is dropped
// when that component's object is deactivated or destroyed first. The delay counts in scaled
// game time. Pending calls do not affect each other.
//
//   Timer::Schedule(this, popupLength, [this] { NextStep(); });
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Timer {
 public:
  using Task = std::function<void()>;

  // The component on which the last Schedule ran its wait.
  inline static engine::Ref<engine::Component> behaviour;

  static void Schedule(engine::Component* behaviour, float delay, Task task);
};
