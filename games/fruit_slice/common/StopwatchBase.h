#pragma once
// The per-frame step of the fruit-slice countdowns: with `countdown` set the seconds left run down,
// shown in whole seconds rounded up (the full time first), and when none is left TimeUp is called;
// without it the whole seconds since the scene was loaded are counted. Each mode's StopwatchScript
// derives from it with its own statics and TimeUp.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace Games::FruitSlice {

class StopwatchBase : public engine::Component {
 public:
  StopwatchBase() = default;
  StopwatchBase(const StopwatchBase&) = default;

  // ---- settings of the scene
  engine::Ref<engine::Node> Timer;  // the countdown's display, shown when it first runs
  engine::Ref<engine::ui::Label> timerText;
  float startingTime = 60;  // seconds left
  bool countdown = true;

  virtual void TimeUp() = 0;

 protected:
  // The mode's statics.
  virtual bool& StopTimer() = 0;
  virtual int& FinishTime() = 0;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void ShowTimeLeft();

  double loadedAt_ = 0;
};

}  // namespace Games::FruitSlice
