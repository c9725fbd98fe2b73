/*
 * Plays random input on a harness, with the generator started from a given seed. Play repeats
 * Gesture, which rolls a kind of input and takes its places from SomePoint, while last_ gathers a
 * description of the latest gesture.
 */
#include "support/RandomTouch.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Draggable.h"
#include "support/Touch.h"

namespace testing_support {

using engine::Input;
using engine::Vec2;

namespace {

// An inactive node ends the descent, so nothing below it becomes a target.
void CollectTargets(engine::Node* node, std::vector<engine::Node*>& out) {
  if (!node->activeInHierarchy()) return;
  if (node->Get<engine::ui::Button>() || node->Get<engine::ui::Draggable>()) out.push_back(node);
  for (const auto& child : node->children()) CollectTargets(child.get(), out);
}

}  // namespace

RandomTouch::RandomTouch(Harness& h, std::uint32_t seed) : h_(h), seed_(seed), random_(seed) {}

Vec2 RandomTouch::AnyPoint() {
  const Vec2 size = engine::Screen::pixelSize();
  return {static_cast<float>(Seconds(0, size.x)), static_cast<float>(Seconds(0, size.y))};
}

Vec2 RandomTouch::TargetPoint() {
  std::vector<engine::Node*> targets;
  for (engine::Node* root : engine::AllRootNodes()) CollectTargets(root, targets);
  if (targets.empty()) return AnyPoint();
  // The empty list has to be handled before this, as the upper bound would be -1.
  engine::Node* target = targets[static_cast<size_t>(Between(0, static_cast<int>(targets.size()) - 1))];
  last_ += " on " + target->name;
  return ScreenPointOf(target);
}

Vec2 RandomTouch::SomePoint() { return Between(0, 1) == 0 ? TargetPoint() : AnyPoint(); }

void RandomTouch::Gesture() {
  // The limits below are cumulative: a roll of 72 is past 70 and under 78, so it presses back.
  const int roll = Between(0, 99);
  last_.clear();
  if (roll < 35) {
    last_ = "tap";
    Tap(h_, SomePoint(), Between(1, 12));
  } else if (roll < 60) {
    last_ = "drag";
    const Vec2 from = SomePoint();
    // TargetPoint appends to last_, so the two points are taken in separate statements around this
    // word: "drag on A to on B", or "drag to on B" when the start is any point.
    last_ += " to";
    const Vec2 to = SomePoint();
    Drag(h_, from, to, Seconds(0.05, 1.2), Between(0, 20));
  } else if (roll < 70) {
    last_ = "rapid taps";
    const Vec2 at = SomePoint();
    const int taps = Between(3, 9);
    for (int i = 0; i < taps; ++i) {
      Tap(h_, at + Vec2{static_cast<float>(Seconds(-20, 20)), static_cast<float>(Seconds(-20, 20))}, 1);
      h_.Frames(Between(0, 2));
    }
  } else if (roll < 78) {
    last_ = "back";
    const int presses = Between(1, 3);
    for (int i = 0; i < presses; ++i) {
      Input::FeedBack();
      h_.Frames(Between(1, 20));
    }
  } else if (roll < 82) {
    last_ = "pause and resume";
    h_.engine().Pause(true);
    h_.Frames(Between(0, 30));
    h_.engine().Pause(false);
    h_.Frame();
  } else {
    last_ = "rest";
    h_.Seconds(Seconds(0.1, 3));
  }
}

void RandomTouch::Play(double seconds) {
  // Unscaled time lets the run end even if the game stops its scaled clock. It is read only
  // between gestures, so the last one may pass the end.
  const double end = engine::Time::unscaledTime() + seconds;
  while (engine::Time::unscaledTime() < end) Gesture();
}

void RandomTouch::Settle() {
  // A finger still down is lifted where it is, so that the press does not carry on after the run.
  if (Input::pointerHeld()) TouchUp(h_, Input::pointerPosition());
  h_.engine().Pause(false);
}

std::uint32_t RandomTouchSeed(std::uint32_t fallback) {
  const char* text = std::getenv("SNACK_RANDOM_TOUCH_SEED");
  // Unset and empty both give the fallback, while text without a leading number is read as 0.
  if (text == nullptr || *text == '\0') return fallback;
  return static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10));
}

}  // namespace testing_support
