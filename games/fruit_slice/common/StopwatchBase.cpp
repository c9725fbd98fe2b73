/*
 * Drives a mode's clock through the derived class's StopTimer and FinishTime references: OnStart
 * resets both, then OnUpdate counts down or up until the stop flag is set.
 */
#include "games/fruit_slice/common/StopwatchBase.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"

namespace Games::FruitSlice {

void StopwatchBase::OnCreate() { loadedAt_ = engine::Time::time(); }

void StopwatchBase::OnStart() {
  if (Timer) Timer->SetActive(true);
  StopTimer() = false;
  FinishTime() = 0;
  if (countdown) ShowTimeLeft();
}

void StopwatchBase::ShowTimeLeft() {
  // Rounded up: the full time first, 1 during the last second, 0 once it has run out.
  const int whole = static_cast<int>(std::ceil(startingTime));
  if (timerText) timerText->text = std::to_string(whole < 0 ? 0 : whole);
}

void StopwatchBase::OnUpdate() {
  if (StopTimer()) return;
  if (countdown) {
    startingTime -= engine::Time::deltaTime();
    ShowTimeLeft();
    if (startingTime <= 0) {
      // The flag is set after TimeUp, so a TimeUp that clears it cannot keep a spent countdown
      // running.
      TimeUp();
      StopTimer() = true;
    }
  } else {
    // The cast drops the fraction: 2.9 seconds after loading counts as 2.
    FinishTime() = static_cast<int>(engine::Time::time() - loadedAt_);
    if (timerText) timerText->text = std::to_string(FinishTime());
  }
}

}  // namespace Games::FruitSlice
