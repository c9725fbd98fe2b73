// The clean-up level on its own (no lobby): from the intro's done button through the bins and the
// matching set to the end, the draw of the second set across plays, and the scene's data check.
#include <gtest/gtest.h>

#include <set>

#include "LevelPlay.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Particles.h"
#include "games/clean_up/level/MenuManager.h"
#include "games/clean_up/level/UtilityScripts.h"
#include "shell/catalogue/GameHandler.h"
#include "shell/views/GameOverCleanUp.h"
#include "shell/views/UIPopUPMenu.h"

namespace cleanup_test {
namespace {

struct CleanUpLevel : ::testing::Test {
  Harness h;
  void SetUp() override {
    engine::Log::SetEcho(false);
    engine::Random::Seed(7);
    StopwatchScript::stopTimer = false;
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Log::SetEcho(true);
  }
};

Games::Lobby::GameHandler* MakeUnlockStore() { return Node::Create("GameHandler")->Add<Games::Lobby::GameHandler>(); }

TEST_F(CleanUpLevel, PlaysFromTheIntroThroughBothPartsToTheLevelCompletePopup) {
  Games::Lobby::GameHandler* store = MakeUnlockStore();
  ASSERT_FALSE(store->IsGameUnlocked(Games::GameName::ToyShop));
  LoadLevel(h);
  Wait(h, 2.7);
  engine::Time::SetTimeScale(0.5f);
  TapLive(h, "DoneButton");
  // Set up 0.5 s later: the waste of set 0 to place, the tutorial popup opening, time at full speed.
  Wait(h, 0.8);
  EXPECT_EQ(Live("TutorialPopup"), nullptr);
  Wait(h, 0.4);
  ASSERT_NE(Live("TutorialPopup"), nullptr);
  EXPECT_TRUE(Live("TutorialPopup")->Get<Menu>()->IsOpen());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(Parts()->modeRand, 0);
  EXPECT_EQ(Parts()->gameOverCounter, static_cast<int>(content::WasteItems().size()));
  CloseTutorial(h);
  EXPECT_EQ(Live("TutorialPopup"), nullptr);

  // Every piece into its bin; the next-part button shows only after the last one.
  const auto& waste = content::WasteItems();
  for (size_t i = 0; i < waste.size(); ++i) {
    EXPECT_EQ(Live("NextPartButton"), nullptr) << i;
    DragItemToPlace(h, waste[i].name, BinOf(waste[i]));
    // Counted down; after the last piece the counter holds the second part's pieces.
    const int left = static_cast<int>(waste.size() - i - 1);
    EXPECT_EQ(Parts()->gameOverCounter, left > 0 ? left : 4) << waste[i].name;
    Wait(h, 0.7);
    EXPECT_EQ(LiveItem(waste[i].name), nullptr) << "thrown away: " << waste[i].name;
  }
  ASSERT_NE(Live("NextPartButton"), nullptr);
  ASSERT_GE(Parts()->modeRand, 1);
  ASSERT_LE(Parts()->modeRand, 3);
  // The drawn set waits off screen, its four pieces counted.
  EXPECT_EQ(Parts()->gameOverCounter, 4);
  EXPECT_FALSE(Controller()->isNextView);

  // The slide: 1400 units to the left in 2.5 s.
  TapLive(h, "NextPartButton");
  EXPECT_TRUE(Controller()->isNextView);
  EXPECT_EQ(Live("NextPartButton"), nullptr);
  Wait(h, 1.2);
  const float midway = Parts()->gameDesign->localPosition().x;
  EXPECT_LT(midway, -100);
  EXPECT_GT(midway, -1400);
  Wait(h, 1.4);
  EXPECT_FLOAT_EQ(Parts()->gameDesign->localPosition().x, -1400);

  // Each piece onto its own place: the place takes its colours and closes.
  const auto& pieces = SetInPlay().pieces;
  for (size_t i = 0; i < pieces.size(); ++i) {
    Node* place = LivePlace(pieces[i].name);
    ASSERT_NE(place, nullptr);
    EXPECT_LT(place->Get<engine::ui::Image>()->color.r, 0.5f);
    DragItemToPlace(h, pieces[i].name, pieces[i].name);
    Wait(h, 0.6);
    EXPECT_EQ(place->Get<engine::ui::Image>()->color, engine::Color::White()) << pieces[i].name;
    EXPECT_FALSE(place->Get<engine::RectCollider>()->enabled());
    // The burst of a filled place, never a dustbin's, once the second part is on screen.
    EXPECT_TRUE(Controller()->matchShadow->isPlaying());
    for (int bin = 0; bin < 3; ++bin) EXPECT_FALSE(Controller()->DustbinParticle(bin)->isPlaying()) << bin;
    Node* piece = LiveItem(pieces[i].name);
    ASSERT_NE(piece, nullptr) << "a fitted piece stays";
    EXPECT_EQ(piece->parent(), place);
    EXPECT_NEAR(piece->localScale().x, 1, 1e-4);
  }
  // The end: particles, the stopwatch stopped, the toy shop unlocked, the popup 2.5 s later.
  EXPECT_TRUE(Controller()->gameOver->isPlaying());
  EXPECT_TRUE(StopwatchScript::stopTimer);
  EXPECT_TRUE(store->IsGameUnlocked(Games::GameName::ToyShop));
  ASSERT_NE(GameOverCleanUp::instance.get(), nullptr);
  Wait(h, 1.5);
  EXPECT_FALSE(GameOverCleanUp::instance->gameOverPopup->isVisible);
  Wait(h, 1.2);
  EXPECT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
}

// The end buttons without the lobby: no map, no ads, no sound: nothing happens, nothing breaks.
TEST_F(CleanUpLevel, EndButtonsWithoutTheLobbyDoNothing) {
  LoadLevel(h);
  FinishIntro(h);
  CloseTutorial(h);
  SortAllWaste(h);
  SlideToSecondPart(h);
  FitAllPieces(h);
  Wait(h, 2.5 + 1.7);
  ASSERT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
  for (const char* button : {"ReplayButton", "HomeButton", "NextButton"}) {
    TapLive(h, button);
    Wait(h, 2.5);
  }
  EXPECT_NE(engine::SceneManager::GetSceneByName(SceneName()), nullptr);
  EXPECT_TRUE(engine::Log::Contains("reloading"));
}

// Plays up to the draw of the second set and returns it; the scene is unloaded afterwards.
int PlayFirstPart(Harness& h) {
  LoadLevel(h);
  FinishIntro(h);
  CloseTutorial(h);
  SortAllWaste(h);
  const int drawn = Parts()->modeRand;
  engine::SceneManager::UnloadAsync(SceneName());
  h.Frames(3);
  return drawn;
}

TEST_F(CleanUpLevel, TwoPlaysInARowNeverDrawTheSameSecondSet) {
  for (uint64_t seed : {1u, 2u, 3u}) {
    engine::Random::Seed(seed);
    OpenNextView::lastClassModeRand = 70;
    std::vector<int> drawn;
    for (int play = 0; play < 3; ++play) drawn.push_back(PlayFirstPart(h));
    for (size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_GE(drawn[i], 1);
      EXPECT_LE(drawn[i], 3);
      if (i > 0) {
        EXPECT_NE(drawn[i], drawn[i - 1]) << "seed " << seed << " play " << i;
      }
    }
    EXPECT_EQ(OpenNextView::lastClassModeRand, drawn.back());
  }
}

TEST_F(CleanUpLevel, TheBuiltSceneHasEverySetAndAPlaceForEveryItem) {
  LoadLevel(h);
  EXPECT_TRUE(Parts()->CheckSceneData());
  EXPECT_FALSE(LogHas("CleanUp: "));
}

// Authored sets that are missing or empty are reported once and never stop play.
TEST_F(CleanUpLevel, MissingOrEmptySetsAreLoggedAndSkipped) {
  Node* root = Node::Create("Parts");
  auto* manager = root->Add<ClassificationSceneManager>();
  Node* bins = Node::Create("Bins", root);
  Node* waste = Node::Create("Waste", root);
  Node::Create("Orphan", waste)->Add<ClassificationDragController>();
  manager->targetSets = {bins};
  manager->itemSets = {waste, Node::Create("EmptySet", root)};
  EXPECT_FALSE(manager->CheckSceneData());
  EXPECT_TRUE(engine::Log::Contains("CleanUp: 4 place sets and item sets are needed, found 1 and 2"));
  EXPECT_TRUE(engine::Log::Contains("CleanUp: item Orphan of set 0 has no place"));
  EXPECT_TRUE(engine::Log::Contains("CleanUp: item set 1 has no items"));
  // The second part's set is missing: the level ends instead of waiting for pieces that never come.
  manager->firstTime = false;
  manager->UnlockMiniGame();
  EXPECT_EQ(manager->gameOverCounter, 0);
  EXPECT_TRUE(LogHas("; the part is over"));
  EXPECT_TRUE(StopwatchScript::stopTimer);
}

}  // namespace
}  // namespace cleanup_test
