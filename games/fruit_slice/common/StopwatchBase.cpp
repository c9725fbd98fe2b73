#include "games/fruit_slice/common/StopwatchBase.h"

#include <string>

#include "engine/core/Time.h"

namespace Games::FruitSlice {

void StopwatchBase::OnCreate() { loadedAt_ = engine::Time::time(); }

void StopwatchBase::OnStart() {
  if (Timer) Timer->SetActive(true);
  StopTimer() = false;
  FinishTime() = 0;
}

void StopwatchBase::OnUpdate() {
  if (StopTimer()) return;
  if (countdown) {
    startingTime -= engine::Time::deltaTime();
    const int whole = static_cast<int>(startingTime);
    if (timerText) timerText->text = std::to_string(whole < 0 ? 0 : whole);
    if (whole < 1) {
      TimeUp();
      StopTimer() = true;
    }
  } else {
    FinishTime() = static_cast<int>(engine::Time::time() - loadedAt_);
    if (timerText) timerText->text = std::to_string(FinishTime());
  }
}

}  // namespace Games::FruitSlice
