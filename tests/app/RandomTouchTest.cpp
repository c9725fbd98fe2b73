// Every scene the app registers, played by random touches for minutes of game time on top of the
// lobby, as the app starts it. The run fails on a crash, a sanitizer report or an exception, and
// when the back key stops answering: in a game it must bring "Go home?", on the map the question
// whether to stop playing, and the question's No button must close it again.
//
// Each scene is one test, so ctest runs them side by side. The seed of a run is printed first;
// SNACK_RANDOM_TOUCH_SEED replays it, SNACK_RANDOM_TOUCH_SECONDS sets the length of a run.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Scenes.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Platform.h"
#include "shell/catalogue/GameManager.h"
#include "shell/catalogue/GameName.h"
#include "shell/views/ViewLoading.h"
#include "shell/views/ViewPopups.h"
#include "support/Harness.h"
#include "support/RandomTouch.h"
#include "support/Touch.h"

namespace {

using Games::Lobby::ViewPopups;
using testing_support::Harness;
using testing_support::RandomTouch;

constexpr double kCheckEvery = 20;  // seconds of play between two back-key checks

std::vector<std::string> SceneNames() {
  app::RegisterScenes();
  return engine::SceneManager::RegisteredNames();
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name;
  for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

// A seed of its own for every scene, the same on every run.
std::uint32_t SeedOf(const std::string& scene) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : scene) hash = (hash ^ c) * 16777619u;
  return hash;
}

double RunSeconds() {
  const char* text = std::getenv("SNACK_RANDOM_TOUCH_SECONDS");
  return text && *text ? std::atof(text) : 120;
}

bool IsGameMode(const std::string& scene) {
  for (Games::GameName g : Games::AllGameNames)
    if (g != Games::GameName::None && g != Games::GameName::MiniGame && Games::ToString(g) == scene) return true;
  return false;
}

UIPopUPMenu* ShownQuestion() {
  auto* popups = ViewPopups::instance.get();
  if (!popups) return nullptr;
  for (UIPopUPMenu* menu : {popups->ExitToHomePopUpMenu.get(), popups->ExitGamePopupMenu.get()})
    if (menu && menu->isVisible) return menu;
  return nullptr;
}

// Empty when the back key answers with a question that its No button closes; otherwise what went wrong.
std::string BackKeyAnswers(Harness& h, RandomTouch& touch) {
  touch.Settle();
  h.Seconds(2);
  if (!ViewPopups::instance) return "the popups view is gone";
  for (int press = 0; press < 4 && !ShownQuestion(); ++press) {
    engine::Input::FeedBack();
    h.Seconds(1.5);
  }
  UIPopUPMenu* question = ShownQuestion();
  if (!question) return "the back key brings no question";
  engine::Node* no = question->node()->FindDeep("NoButton");
  if (!no) return "the question has no No button";
  testing_support::Tap(h, testing_support::ScreenPointOf(no));
  h.Seconds(1.5);
  if (question->isVisible) return "No does not close the question " + question->node()->name;
  return {};
}

// Starts the scene as `--scene` does: a game mode through the lobby's map, anything else over it.
void Start(const std::string& scene) {
  if (scene == "Lobby") return;
  if (!app::StartThroughLobby(scene)) engine::SceneManager::LoadAsync(scene, engine::LoadMode::Additive);
}

// When play has left the game (for the map or another game), the game is started again from the
// map, so play goes on in it.
void StartAgainWhenLeft(Harness& h, const std::string& scene) {
  if (!IsGameMode(scene) || engine::SceneManager::GetSceneByName(scene)) return;
  auto* state = Games::GameManager::instance.get();
  if (!state) return;
  if (state->currentGameName != Games::GameName::None) {
    engine::Input::FeedBack();
    h.Seconds(1.5);
    auto* popups = ViewPopups::instance.get();
    UIPopUPMenu* goHome = popups ? popups->ExitToHomePopUpMenu.get() : nullptr;
    if (goHome && goHome->isVisible) {
      testing_support::Tap(h, testing_support::ScreenPointOf(goHome->node()->FindDeep("YesButton")));
      h.Seconds(4);
    }
  }
  auto* loading = Games::Lobby::ViewLoading::instance.get();
  if (state->currentGameName == Games::GameName::None && !(loading && loading->isLoading)) Start(scene);
}

class RandomTouchScene : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override { engine::Log::SetEcho(false); }
  void TearDown() override {
    engine::Input::Reset();
    engine::Platform::Reset();
    engine::Log::SetEcho(true);
  }
};

TEST_P(RandomTouchScene, PlaysForMinutesAndTheBackKeyKeepsAnswering) {
  const std::string scene = GetParam();
  const std::uint32_t seed = testing_support::RandomTouchSeed(SeedOf(scene));
  const std::string replay = "random touch on " + scene + ", seed " + std::to_string(seed) +
                             " (replay: SNACK_RANDOM_TOUCH_SEED=" + std::to_string(seed) + ")";
  std::fprintf(stderr, "%s\n", replay.c_str());
  SCOPED_TRACE(replay);

  Harness h;
  app::RegisterScenes();
  app::ConfigureServices(h.dataDir());
  ASSERT_NE(h.LoadScene("Lobby", engine::LoadMode::Single), nullptr);
  h.Frame();
  Start(scene);
  h.Seconds(3);
  if (scene != "Lobby") {
    ASSERT_NE(engine::SceneManager::GetSceneByName(scene), nullptr) << "the scene does not start";
  }

  RandomTouch touch(h, seed);
  const double length = RunSeconds();
  double nextCheck = engine::Time::unscaledTime() + kCheckEvery;
  int gestures = 0;
  while (engine::Time::unscaledTime() < length) {
    touch.Gesture();
    ++gestures;
    if (engine::Platform::quitRequested()) engine::Platform::Reset();  // the app would end here
    if (engine::Time::unscaledTime() >= nextCheck) {
      const std::string stuck = BackKeyAnswers(h, touch);
      ASSERT_EQ(stuck, "") << "after gesture " << gestures << " (" << touch.lastGesture() << ") at "
                           << engine::Time::unscaledTime() << " s";
      StartAgainWhenLeft(h, scene);
      nextCheck = engine::Time::unscaledTime() + kCheckEvery;
    }
  }
  EXPECT_EQ(BackKeyAnswers(h, touch), "") << "at the end";
}

INSTANTIATE_TEST_SUITE_P(EveryScene, RandomTouchScene, ::testing::ValuesIn(SceneNames()), TestName);

}  // namespace
