// The clean-up level inside the real lobby, from a first launch: the privacy notice accepted, the
// first island tapped, both parts sorted, the toy shop's unlock in the stored list, and the end
// popup's Next (on to the toy shop), Home and Replay going through the lobby's scene flow.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "support/Map.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/store/Json.h"
#include "engine/store/Preferences.h"
#include "engine/store/SecurePreferences.h"
#include "engine/ui/Group.h"
#include "games/clean_up/level/MenuManager.h"
#include "shell/catalogue/GameHandler.h"
#include "shell/catalogue/GameManager.h"
#include "shell/catalogue/SavedGames.h"
#include "shell/lobby/ComingSoonScene.h"
#include "shell/lobby/LobbyScene.h"
#include "shell/map/MapGameSelectionUI.h"
#include "shell/map/ViewMap.h"
#include "shell/views/GameOverCleanUp.h"
#include "shell/views/PrivacyPolicy.h"
#include "shell/views/UIPopUPMenu.h"
#include "shell/views/ViewLoading.h"
#include "shell/views/ViewPopups.h"
#include "support/Lobby.h"

namespace cleanup_test {
namespace {

using Games::GameName;
using Games::Lobby::ViewMap;

using testing_support::Shown;

using testing_support::SceneOf;

// The unlock flag of a game in the list stored in the preferences.
bool StoredUnlock(GameName g) {
  const std::string text = engine::Preferences::GetString(Games::Lobby::GameHandler::savedGameNamePreference, "");
  const auto list = engine::Json::FromJson<Games::Lobby::SavedGames>(text);
  EXPECT_TRUE(list.has_value()) << text;
  if (!list) return false;
  for (const auto& e : list->savedGameList)
    if (e.gameName == g) return e.isUnlock;
  return false;
}

struct CleanUpFromTheLobby : ::testing::Test {
  Harness h;

  void SetUp() override {
    engine::Log::SetEcho(false);
    engine::Random::Seed(5);
    Games::Lobby::RegisterLobbyScene();
    RegisterScene();
    Games::Lobby::RegisterComingSoonScenes();
    // A first launch: nothing stored.
    ASSERT_EQ(engine::Preferences::GetString(Games::Lobby::GameHandler::savedGameNamePreference, ""), "");
    ASSERT_NE(h.LoadScene(Games::Lobby::kLobbySceneName, engine::LoadMode::Single), nullptr);
    h.Seconds(1.5);
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Log::SetEcho(true);
  }

  ViewMap& map() { return *ViewMap::instance; }

  void AcceptPrivacy() {
    ASSERT_NE(PrivacyPolicy::ins.get(), nullptr);
    ASSERT_TRUE(PrivacyPolicy::ins->isVisible);
    testing_support::Tap(h, "AcceptButton");
    h.Seconds(0.5);
    EXPECT_FALSE(PrivacyPolicy::ins->isVisible);
    EXPECT_TRUE(engine::SecurePreferences::GetBool("IsrivacyPolicyClicked", false));
  }

  // Taps the first island and waits until the level's canvas has faded in behind the blink.
  void TapTheFirstIsland() {
    auto* island = map().currentGame->Get<Games::Lobby::MapGameSelectionUI>();
    ASSERT_NE(island, nullptr);
    ASSERT_EQ(island->gameName, GameName::CleanUp);
    testing_support::Tap(h, testing_support::ScreenPointOf(island->node()->Find("GameImage")));
    EXPECT_EQ(Games::GameManager::instance->currentGameName, GameName::CleanUp);
    h.Seconds(2.2);
    ASSERT_NE(SceneOf(GameName::CleanUp), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), SceneOf(GameName::CleanUp));
    EXPECT_FLOAT_EQ(Controller()->canvas->alpha, 0);
    h.Seconds(1.6);
    EXPECT_FLOAT_EQ(Controller()->canvas->alpha, 1);
    EXPECT_FALSE(Shown(Games::Lobby::ViewLoading::instance.get()));
  }

  // From the intro to the level-complete popup, by taps and drags.
  void PlayToThePopup() {
    Wait(h, 1.2);
    TapLive(h, "DoneButton");
    Wait(h, 0.7);
    CloseTutorial(h);
    SortAllWaste(h);
    SlideToSecondPart(h);
    FitAllPieces(h);
    Wait(h, 2.5 + 0.8);
    ASSERT_NE(GameOverCleanUp::instance.get(), nullptr);
    ASSERT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
  }
};

TEST_F(CleanUpFromTheLobby, FirstLaunchPlayThenNextToTheToyShopAndHomeToTheMap) {
  AcceptPrivacy();
  TapTheFirstIsland();
  EXPECT_FALSE(StoredUnlock(GameName::ToyShop));
  PlayToThePopup();
  EXPECT_TRUE(StoredUnlock(GameName::ToyShop));
  EXPECT_TRUE(StoredUnlock(GameName::CleanUp));
  EXPECT_FALSE(StoredUnlock(GameName::FruitSlice));
  EXPECT_FALSE(map().isMiniGameUnlocked) << "clean-up has no endless mode to announce";

  // Next: the toy shop, through the map's scene flow; the clean-up scene goes.
  TapLive(h, "NextButton");
  EXPECT_EQ(Games::GameManager::instance->currentGameName, GameName::ToyShop);
  h.Seconds(2.5);
  EXPECT_NE(SceneOf(GameName::ToyShop), nullptr);
  EXPECT_EQ(SceneOf(GameName::CleanUp), nullptr);
  EXPECT_NE(engine::SceneManager::GetSceneByName(Games::Lobby::kLobbySceneName), nullptr);
  h.Seconds(2.0);

  // Home from the toy shop's card: back on the map, which now shows the toy shop's island.
  testing_support::Tap(h, "ComingSoonHome");
  h.Seconds(0.5);
  EXPECT_EQ(Games::GameManager::instance->currentGameName, GameName::None);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), Games::Lobby::kLobbySceneName);
  EXPECT_TRUE(Shown(&map()));
  h.Seconds(1.5);
  EXPECT_EQ(SceneOf(GameName::ToyShop), nullptr);
  EXPECT_EQ(map().currentGameToShow, static_cast<int>(GameName::ToyShop));
}

TEST_F(CleanUpFromTheLobby, HomeFromThePopupShowsTheMapAndUnloadsTheLevel) {
  AcceptPrivacy();
  TapTheFirstIsland();
  PlayToThePopup();
  TapLive(h, "HomeButton");
  h.Seconds(0.5);
  EXPECT_EQ(Games::GameManager::instance->currentGameName, GameName::None);
  EXPECT_TRUE(Shown(&map()));
  h.Seconds(1.5);
  EXPECT_EQ(SceneOf(GameName::CleanUp), nullptr);
}

// Replay: the new copy of the scene plays from its intro again, with another second set.
TEST_F(CleanUpFromTheLobby, ReplayPlaysTheLevelAgainWithAnotherSecondSet) {
  AcceptPrivacy();
  TapTheFirstIsland();
  PlayToThePopup();
  const int firstSet = Parts()->modeRand;
  TapLive(h, "ReplayButton");
  h.Seconds(0.5);
  ASSERT_NE(SceneOf(GameName::CleanUp), nullptr);
  h.Seconds(2.5);
  ASSERT_NE(Parts(), nullptr);
  EXPECT_TRUE(Parts()->firstTime);
  PlayToThePopup();
  EXPECT_NE(Parts()->modeRand, firstSet);
}

// The back key while the tutorial is open closes it, and only that: the lobby does not ask about
// going home on the same press. The next press, with nothing open, is the lobby's.
TEST_F(CleanUpFromTheLobby, BackClosesTheTutorialAndTheLobbyLeavesThatPressAlone) {
  AcceptPrivacy();
  TapTheFirstIsland();
  Wait(h, 1.2);
  TapLive(h, "DoneButton");
  Wait(h, 1.1);
  ASSERT_NE(Live("TutorialPopup"), nullptr);
  auto* exitToHome = Games::Lobby::ViewPopups::instance->ExitToHomePopUpMenu.get();
  ASSERT_NE(exitToHome, nullptr);
  engine::Input::FeedBack();
  h.Frame();
  Wait(h, 1.4);
  EXPECT_EQ(Live("TutorialPopup"), nullptr);
  EXPECT_FALSE(exitToHome->isVisible);
  engine::Input::FeedBack();
  h.Frame();
  Wait(h, 0.5);
  EXPECT_TRUE(exitToHome->isVisible);
}

// A menu's scene load goes home through the lobby's flow: the lobby stays, the level goes.
TEST_F(CleanUpFromTheLobby, AMenuLoadOfTheLobbyGoesHomeThroughTheSceneFlow) {
  AcceptPrivacy();
  TapTheFirstIsland();
  Node* canvas = SceneOf(GameName::CleanUp)->Find("Canvas");
  auto* menu = canvas->Get<MenuManager>();
  const int lobby = engine::SceneManager::GetSceneByName(Games::Lobby::kLobbySceneName)->handle();
  menu->StartRoutine(menu->LoadSceneWithDelay("Lobby"));
  h.Seconds(1.5);
  EXPECT_EQ(Games::GameManager::instance->currentGameName, GameName::None);
  EXPECT_TRUE(Shown(&map()));
  h.Seconds(1.0);
  EXPECT_EQ(SceneOf(GameName::CleanUp), nullptr);
  // The same lobby as before, not a new one loaded in its place.
  ASSERT_NE(engine::SceneManager::GetSceneByName(Games::Lobby::kLobbySceneName), nullptr);
  EXPECT_EQ(engine::SceneManager::GetSceneByName(Games::Lobby::kLobbySceneName)->handle(), lobby);
}

}  // namespace
}  // namespace cleanup_test
