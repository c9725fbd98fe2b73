/*
 * Checks the global game state at creation and its timed screen fades. The fades write the alpha
 * of a tint that they reach through a static hook, so the fixture supplies a plain float and the
 * tests advance the clock frame by frame. Each fade waits for its delay, moves the alpha linearly
 * and then runs its action once, whether or not a tint is there.
 */
#include <gtest/gtest.h>

#include "LobbyFixture.h"

using namespace catalogue_test;
using Games::GameManager;
using Games::GameName;

namespace {

using GameManagerTest = CatalogueTest;

TEST_F(GameManagerTest, CreationRegistersAndStartsInTheLobby) {
  testing_support::Harness h;
  engine::Preferences::SetInt("MusicBrookvale", 1);
  Lobby lobby = LoadLobby(h, [](GameManager& manager, Games::Lobby::GameHandler&) {
    // This authored value must not survive loading: the state reads None again once the lobby has
    // started.
    manager.currentGameName = GameName::CoffeeMaker;
  });
  EXPECT_EQ(GameManager::instance.get(), lobby.manager.get());
  EXPECT_EQ(lobby.manager->currentGameName, GameName::None);
  EXPECT_EQ(engine::Preferences::GetInt("MusicBrookvale"), 1) << "nothing deleted without the debug setting";
}

// The blink's tint, as the blink view would expose it.
struct FadeTest : CatalogueTest {
  testing_support::Harness h;
  float tintAlpha = 0;
  bool tintPresent = true;
  Lobby lobby;
  void SetUp() override {
    CatalogueTest::SetUp();
    // The flag is read at each call, so a test can withdraw the tint in the middle of a fade. The
    // lambda holds the fixture's address and is cleared again in TearDown.
    GameManager::blinkTintAlpha = [this]() -> float* { return tintPresent ? &tintAlpha : nullptr; };
    lobby = LoadLobby(h);
  }
};

struct FadeCase {
  const char* name;
  void (GameManager::*fade)(std::function<void()>);
  float from, to;
  double delay, duration;
};

TEST_F(FadeTest, FadesMoveTheTintLinearlyAfterTheirDelayThenRunTheAction) {
  const FadeCase cases[] = {
      {"ScreenFadeIn", &GameManager::ScreenFadeIn, 0, 1, 0, 0.15},
      {"ScreenFadeOut", &GameManager::ScreenFadeOut, 1, 0, 0.15, 0.15},
      {"ScreenFadeOutSubMenu", &GameManager::ScreenFadeOutSubMenu, 1, 0, 0.25, 0.25},
  };
  // At this step a fade of 0.15 s takes 30 frames, fine enough to sample its middle and its end.
  constexpr double dt = 0.005;
  for (const FadeCase& c : cases) {
    tintAlpha = c.from;
    int actions = 0;
    const double start = engine::Time::time();
    (lobby.manager.get()->*c.fade)([&] { ++actions; });
    auto elapsed = [&] { return engine::Time::time() - start; };
    // The delay: nothing moves.
    while (elapsed() < c.delay - dt / 2) {
      EXPECT_FLOAT_EQ(tintAlpha, c.from) << c.name << " at " << elapsed();
      h.Frame(dt);
    }
    // Linear: halfway through, halfway there.
    while (elapsed() < c.delay + c.duration / 2 - dt / 2) h.Frame(dt);
    // One frame moves the tint by 0.005 / 0.15, about 0.033, so the tolerance allows for being a
    // single frame off.
    EXPECT_NEAR(tintAlpha, (c.from + c.to) / 2, 0.04) << c.name;
    EXPECT_EQ(actions, 0) << c.name;
    while (elapsed() < c.delay + c.duration - 1.5 * dt) h.Frame(dt);
    EXPECT_EQ(actions, 0) << c.name << " not before the end";
    // The loop above stops about one and a half frames early, so two more frames carry the clock
    // just past the end.
    h.Frames(2, dt);
    EXPECT_FLOAT_EQ(tintAlpha, c.to) << c.name;
    EXPECT_EQ(actions, 1) << c.name;
    h.Seconds(0.5);
    EXPECT_EQ(actions, 1) << c.name;
  }
}

TEST_F(FadeTest, PairedFadesDarkenChangeThingsAndClear) {
  std::vector<std::string> steps;
  lobby.manager->ScreenFadeIn([&] {
    steps.push_back("dark " + std::to_string(tintAlpha));
    GameManager::instance->ScreenFadeOut([&] { steps.push_back("clear " + std::to_string(tintAlpha)); });
  });
  h.Seconds(0.2);
  EXPECT_EQ(steps, std::vector<std::string>{"dark 1.000000"});
  // The second fade starts when the first ends at 0.15 s and needs 0.15 s of delay and 0.15 s of
  // movement. It ends near 0.45 s, before the 0.55 s reached here.
  h.Seconds(0.35);
  EXPECT_EQ(steps, (std::vector<std::string>{"dark 1.000000", "clear 0.000000"}));
}

TEST_F(FadeTest, WithoutABlinkTheActionStillRunsWhenTheTimeIsUp) {
  tintPresent = false;
  int actions = 0;
  lobby.manager->ScreenFadeOutSubMenu([&] { ++actions; });
  // This fade ends at 0.25 + 0.25 = 0.5 s, so 0.45 s is still too early and the next 0.1 s passes
  // the end.
  h.Seconds(0.45);
  EXPECT_EQ(actions, 0);
  h.Seconds(0.1);
  EXPECT_EQ(actions, 1);
  // The blink goes away in the middle of a fade.
  tintPresent = true;
  tintAlpha = 0;
  lobby.manager->ScreenFadeIn([&] { ++actions; });
  h.Seconds(0.05);
  tintPresent = false;
  h.Seconds(0.2);
  EXPECT_EQ(actions, 2);
  GameManager::blinkTintAlpha = nullptr;
  lobby.manager->ScreenFadeIn([&] { ++actions; });
  h.Seconds(0.2);
  EXPECT_EQ(actions, 3);
}

TEST_F(FadeTest, AFadeHoldsWhileTheGameIsPaused) {
  tintAlpha = 0;
  int actions = 0;
  lobby.manager->ScreenFadeIn([&] { ++actions; });
  h.Seconds(0.05);
  const float held = tintAlpha;
  engine::Time::SetTimeScale(0);
  // The harness keeps running frames for a second, but scaled time stands still, so neither the
  // tint nor the pending action may advance.
  h.Seconds(1);
  EXPECT_FLOAT_EQ(tintAlpha, held);
  EXPECT_EQ(actions, 0);
  engine::Time::SetTimeScale(1);
  h.Seconds(0.2);
  EXPECT_EQ(actions, 1);
}

}  // namespace
