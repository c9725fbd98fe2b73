#pragma once
// Plays the cotton-candy level the way a child does: taps on the choices, the machine's switch, a
// finger twirling the stick, decorations chosen and dragged, Next, then bites; the harness steps
// time. Each step waits as long as the level's own moves take.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/store/Preferences.h"
#include "games/cotton_candy/level/BlockClicks.h"
#include "games/cotton_candy/level/CottonCandyManager.h"
#include "games/cotton_candy/level/CottonCandyScene.h"
#include "games/cotton_candy/level/CottonStick.h"
#include "games/cotton_candy/level/Decorations.h"
#include "games/cotton_candy/level/EatCotton.h"
#include "games/cotton_candy/level/GameData.h"
#include "games/cotton_candy/level/Gameplay.h"
#include "support/Harness.h"
#include "support/Lobby.h"
#include "support/Pictures.h"
#include "support/Touch.h"

namespace cotton_test {

using namespace Games::CottonCandyShop;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using testing_support::Harness;

// Waits step in frames of 1/30 s: every timing of the level is much longer than a frame.
inline void Wait(Harness& h, double seconds) { h.Seconds(seconds, 1.0 / 30); }

inline const engine::Scene* Level() { return engine::SceneManager::GetSceneByName(SceneName()); }
inline Node* Live(const std::string& name) { return Level() ? testing_support::Live(name, Level()) : nullptr; }
inline void Press(Harness& h, const std::string& name) { testing_support::TapOn(h, name, Level()); }

inline Gameplay* Play() { return Gameplay::Instance.get(); }
inline CottonStick* Stick() { return Play() ? Play()->cottonStick.get() : nullptr; }
inline GamepalyEatCotton* Eat() { return GamepalyEatCotton::instance.get(); }
inline CottonCandyManager* Manager() { return CottonCandyManager::instance.get(); }

// The screen point of a world point (through the main camera).
inline Vec2 ScreenOf(Vec3 world) {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return {};
  const Vec3 s = cam->WorldToScreen(world);
  return {s.x, s.y};
}

inline engine::Scene* LoadLevel(Harness& h) {
  RegisterScene();
  engine::Scene* scene = h.LoadScene(SceneName());
  EXPECT_NE(scene, nullptr);
  return scene;
}

// The intro's done button once it can be taken; the shape screen has arrived 1.6 s later.
inline void FinishIntro(Harness& h) {
  Wait(h, 2.7);
  Press(h, "DoneButton");
  Wait(h, 1.6);
}

// Each choice and the selection move that brings the next screen.
inline void ChooseShape(Harness& h, int shape) {
  Press(h, "Shape" + std::to_string(shape));
  Wait(h, 4.2);
}
inline void ChooseStick(Harness& h, int stick) {
  Press(h, "Stick" + std::to_string(stick));
  Wait(h, 5.2);
}
// The flavour's move (8 s), the machine's arrival and the jar going in (its clip event comes about
// 4.1 s later).
inline void TapOnFlavourAndWaitForTheJar(Harness& h, int flavour) {
  Press(h, "Flavor" + std::to_string(flavour));
  Wait(h, 8.0 + 4.4);
}
inline void ChooseFlavour(Harness& h, int flavour) {
  TapOnFlavourAndWaitForTheJar(h, flavour);
  Wait(h, 0.4);
}

// The machine's switch; the stick is there 1 s later.
inline void SwitchOn(Harness& h) {
  Press(h, "ButtonMachineOn");
  Wait(h, 1.3);
}

// A finger on the stick swinging quickly left and right across the machine for `seconds` (released
// unless `release` is false).
inline void Twirl(Harness& h, double seconds, bool release = true) {
  ASSERT_NE(Stick(), nullptr);
  const Vec2 start = testing_support::At("Stick", Level());
  const float y = start.y;
  const float left = ScreenOf({-1.2f, 0, 0}).x, right = ScreenOf({0.8f, 0, 0}).x;
  testing_support::TouchDown(h, start);
  h.Frame(1.0 / 30);
  const int frames = static_cast<int>(seconds * 30);
  for (int i = 0; i < frames; ++i) {
    const double phase = std::fmod(i / 4.0, 2.0);  // across and back five times a second
    const float x = phase < 1 ? left + (right - left) * static_cast<float>(phase)
                              : right - (right - left) * static_cast<float>(phase - 1);
    testing_support::TouchMove(h, {x, y});
    h.Frame(1.0 / 30);
  }
  if (release) {
    testing_support::TouchUp(h, {left, y});
    h.Frame(1.0 / 30);
  }
}

// Twirls until the candy is done, then waits for the decorating phase.
inline void SpinTheCandy(Harness& h) {
  Twirl(h, 11);
  Wait(h, 6.5);
}

// The level from the intro to decorating.
inline void MakeTheCandy(Harness& h, int shape = 1, int stick = 2, int flavour = 1) {
  FinishIntro(h);
  ChooseShape(h, shape);
  ChooseStick(h, stick);
  ChooseFlavour(h, flavour);
  SwitchOn(h);
  SpinTheCandy(h);
}

// A group button, then item `item` (from 0) of its strip.
inline void Decorate(Harness& h, int group, int item) {
  Press(h, "ButtonDecoration" + std::to_string(group));
  Wait(h, 0.7);
  auto* menu = DecorationsMenuScript::Instance.get();
  ASSERT_NE(menu, nullptr);
  Node* button = menu->DecorationsButtonsHolder->GetChild(item);
  ASSERT_NE(button, nullptr);
  testing_support::Tap(h, testing_support::ScreenPointOf(button), 2);
  Wait(h, 0.7);
}

// Next; the eat screen is open, its mask made and input back 3.3 s later.
inline void PressNext(Harness& h) {
  Press(h, "ButtonNext");
  Wait(h, 3.6);
}

// The tap-to-eat button; bites are taken 1.4 s later.
inline void Unwrap(Harness& h) {
  Press(h, "ButtonTapToEat");
  Wait(h, 1.6);
}

// One bite at a screen point and the end test after it.
inline void BiteAt(Harness& h, Vec2 screen) {
  testing_support::Tap(h, screen, 1);
  Wait(h, 0.4);
}

// The candy's middle on the screen.
inline Vec2 CandyOnScreen() {
  auto* play = Play();
  return play && play->cottonStick && play->cottonStick->candyPos ? ScreenOf(play->cottonStick->candyPos->position())
                                                                  : Vec2{};
}

// The screen point of a mask pixel of candy still left (the one nearest the mask's middle), or
// nothing when none is left.
inline std::optional<Vec2> CandyLeftOnScreen() {
  auto* eat = Eat();
  if (!eat) return std::nullopt;
  const int w = eat->maskWidth(), hgt = eat->maskHeight();
  std::optional<Vec2> best;
  float bestDistance = 1e9f;
  for (int y = 0; y < hgt; ++y)
    for (int x = 0; x < w; ++x)
      if (eat->MaskAt(x, y) > eat->alphaLimit) {
        const float d = std::hypot(static_cast<float>(x - w / 2), static_cast<float>(y - hgt / 2));
        if (d >= bestDistance) continue;
        bestDistance = d;
        best = Vec2{(static_cast<float>(x) + 0.5f) / eat->screenScale,
                    static_cast<float>(engine::Screen::height()) - (static_cast<float>(y) + 0.5f) / eat->screenScale};
      }
  return best;
}

// Bites where candy is left until the level ends (at most `limit` bites); the number taken.
inline int EatItAll(Harness& h, int limit = 40) {
  int bites = 0;
  while (!Manager()->levelCompleted && bites < limit) {
    const auto at = CandyLeftOnScreen();
    if (!at) break;
    BiteAt(h, *at);
    ++bites;
  }
  return bites;
}

// A headless screen at 1280 x 720 on which captures really draw; frames draw only when asked.
class HeadlessScreen {
 public:
  explicit HeadlessScreen(Harness& h) : display_(std::make_unique<engine::Display>(testing_support::PictureScreen())) {
    h.engine().RemoveSystem("render.draw");
  }
  bool ok() const { return display_->ok(); }
  engine::Display& display() { return *display_; }

 private:
  std::unique_ptr<engine::Display> display_;
};

}  // namespace cotton_test
