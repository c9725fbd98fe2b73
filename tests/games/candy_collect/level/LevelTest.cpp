// The candy-collect level on its own (no lobby): the start from the tutorial popup, catches and
// misses on the board, the landing and the pool, the end at 100 catches, pause and the back key,
// and the faults mended on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "LevelPlay.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/Preferences.h"
#include "shell/views/GameOverCleanUp.h"
#include "shell/views/UIPopUPMenu.h"

namespace candy_test {
namespace {

using Games::GameName;

struct CandyLevel : ::testing::Test {
  Harness h;
  void SetUp() override { engine::Log::SetEcho(false); }
  void TearDown() override {
    engine::Input::Reset();
    engine::Time::SetTimeScale(1);
    engine::Log::SetEcho(true);
  }
  ObjectPooler& pool() { return *ObjectPooler::Instance; }
  int CandiesInPlay() {
    int n = 0;
    for (const auto& c : pool().poolObjects)
      if (c && c->activeSelf()) ++n;
    return n;
  }
  // The candies riding in a glass.
  std::vector<Node*> CandiesIn(CandyTrigger* glass) {
    std::vector<Node*> out;
    for (const auto& c : pool().poolObjects)
      if (c && c->activeSelf() && c->IsChildOf(glass->node())) out.push_back(c.get());
    return out;
  }
  void PauseAndTap(const std::string& button) {
    TapLevel(h, "PauseButton");
    Wait(h, 0.5);
    TapLevel(h, button);
  }
};

TEST_F(CandyLevel, TheTutorialPopupOpensAfterTheIntroAndClosingItStartsTheBoard) {
  // A pause left behind by an earlier scene does not hold the new one.
  Games::CandyCollect::MenuManager::gamePaused = true;
  LoadLevel(h);
  EXPECT_FALSE(Games::CandyCollect::MenuManager::gamePaused);
  FinishIntro(h);
  EXPECT_NE(Live("TutorialPopup"), nullptr);
  EXPECT_EQ(Board()->_scoreText->text, "100");
  EXPECT_TRUE(Board()->progressbar->activeSelf());
  EXPECT_FALSE(Level()->candyBtnObj->activeSelf());
  EXPECT_FALSE(Level()->scrollOneObj->activeSelf());

  CloseTutorial(h);
  Wait(h, 0.3);
  EXPECT_TRUE(Level()->candyBtnObj->activeSelf());
  EXPECT_TRUE(Level()->scrollOneObj->activeSelf());
  EXPECT_TRUE(Level()->scrollTwoObj->activeSelf());
  EXPECT_TRUE(Level()->scrollingObject->enabled());
  EXPECT_EQ(Live("TutorialPopup"), nullptr);
  // The caption is written in a second after the board starts, and fades at the first release.
  EXPECT_FLOAT_EQ(Board()->textTutorial->fillAmount, 1);
  EXPECT_FLOAT_EQ(Board()->textTutorial->color.a, 1);
  TapColour(h, 0);
  Wait(h, 0.2);
  EXPECT_FLOAT_EQ(Board()->textTutorial->color.a, 0);
}

TEST_F(CandyLevel, OnlyTheGlassOfTheCandysColourCountsItAndTheCountGoesDown) {
  LoadLevel(h);
  StartPlay(h);
  CandyTrigger* right = DropIntoNextGlass(h, 2);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(CandyCollectManager::_score, 2);
  EXPECT_EQ(Board()->_scoreText->text, "98");
  EXPECT_FLOAT_EQ(Board()->progressImage->fillAmount, 0.02f);
  EXPECT_FLOAT_EQ(Board()->slider->value(), 0.02f);
  EXPECT_EQ(CandiesIn(right).size(), 2u);
  EXPECT_FALSE(engine::Log::Contains("Wrong Glass !!!"));

  CandyTrigger* wrong = DropIntoNextGlass(h, 2, true);
  ASSERT_NE(wrong, nullptr);
  EXPECT_EQ(CandyCollectManager::_score, 2);
  EXPECT_EQ(Board()->_scoreText->text, "98");
  EXPECT_TRUE(engine::Log::Contains("Wrong Glass !!!"));
  // The wrong candies stay in the glass all the same.
  EXPECT_EQ(CandiesIn(wrong).size(), 2u);
}

TEST_F(CandyLevel, ALandedCandyRidesWithItsGlassAndIsCountedOncePerGlass) {
  LoadLevel(h);
  StartPlay(h);
  CandyTrigger* glass = DropIntoNextGlass(h, 1);
  ASSERT_NE(glass, nullptr);
  ASSERT_EQ(CandyCollectManager::_score, 1);
  std::vector<Node*> in = CandiesIn(glass);
  ASSERT_EQ(in.size(), 1u);
  Node* candy = in.front();
  EXPECT_EQ(candy->parent()->tag, "Floor");
  const float offset = candy->position().x - glass->node()->position().x;
  Wait(h, 1.0);
  EXPECT_NEAR(candy->position().x - glass->node()->position().x, offset, 0.05f);

  // Lifted out and dropped into the same glass again: it is not counted a second time.
  candy->SetPosition(glass->node()->position() + engine::Vec3{0, 4.5f, 0});
  Wait(h, 1.5);
  EXPECT_TRUE(candy->IsChildOf(glass->node()));
  EXPECT_EQ(CandyCollectManager::_score, 1);
  EXPECT_EQ(Board()->_scoreText->text, "99");
}

TEST_F(CandyLevel, AFullGlassHoldsItsCandiesWithinItsWalls) {
  LoadLevel(h);
  StartPlay(h);
  CandyTrigger* glass = DropIntoNextGlass(h, 7);
  ASSERT_NE(glass, nullptr);
  Wait(h, 1.0);
  const std::vector<Node*> in = CandiesIn(glass);
  ASSERT_GE(in.size(), 5u);
  // The drawn candy's outermost points (picture units, 96 x 60): its wrapper ends' tips and edges
  // and the top and bottom of its round middle.
  const engine::Vec3 outline[] = {{-45, 0, 0},  {45, 0, 0},  {-43, -20, 0}, {-43, 20, 0},
                                  {43, -20, 0}, {43, 20, 0}, {0, -26, 0},   {0, 26, 0}};
  // The glass's walls (glass units from its bottom): the outer edge of its drawn sides, from
  // 0.70 either side of the middle at the floor to 0.91 at the rim.
  auto wall = [](float y) { return 0.70f + 0.21f * std::clamp((y - 0.2f) / 3.08f, 0.0f, 1.0f); };
  for (Node* candy : in)
    for (const engine::Vec3& p : outline) {
      const engine::Vec3 at = glass->node()->InverseTransformPoint(candy->TransformPoint(p));
      if (at.y > 3.3f) continue;  // over the rim: not through a wall
      EXPECT_LE(std::fabs(at.x), wall(at.y)) << candy->name << " at " << at.x << ", " << at.y;
    }
}

TEST_F(CandyLevel, CandiesGoBackToThePoolWhenTheirGlassGoesRoundAndRideAgainWhenReused) {
  LoadLevel(h);
  StartPlay(h);
  const size_t made = pool().poolObjects.size();
  CandyTrigger* glass = DropIntoNextGlass(h, 3);
  ASSERT_NE(glass, nullptr);
  std::vector<Node*> landed = CandiesIn(glass);
  ASSERT_EQ(landed.size(), 3u);
  Node* first = pool().poolObjects.front().get();
  ASSERT_NE(std::find(landed.begin(), landed.end(), first), landed.end());

  // Until the strip of that glass goes round off the right edge.
  Node* strip = glass->node()->parent();
  for (double t = 0; t < 25 && strip->position().x > 0; t += 0.1) Wait(h, 0.1);
  for (double t = 0; t < 25 && strip->position().x < 0; t += 0.1) Wait(h, 0.1);
  ASSERT_LT(strip->position().x, 1);
  for (Node* c : landed) {
    EXPECT_FALSE(c->activeSelf());
    EXPECT_EQ(c->parent(), pool().node());
  }

  // The first candy of the pool is taken again and lands and rides like a new one.
  CandyTrigger* next = DropIntoNextGlass(h, 1);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(Board()->_dropCandy.get(), first);
  EXPECT_TRUE(first->IsChildOf(next->node()));
  EXPECT_EQ(first->parent()->tag, "Floor");
  EXPECT_EQ(pool().poolObjects.size(), made);
}

TEST_F(CandyLevel, OverTwoLapsOfTheConveyorThePoolStaysTheSize) {
  LoadLevel(h);
  StartPlay(h);
  const size_t made = pool().poolObjects.size();
  int dropped = 0;
  // Two laps: every glass of both strips passes the dropper twice.
  for (int i = 0; i < 36; ++i) {
    if (!DropIntoNextGlass(h, 2)) break;
    dropped += 2;
  }
  EXPECT_GT(dropped, static_cast<int>(made) * 2);
  EXPECT_EQ(pool().poolObjects.size(), made);
  EXPECT_LE(CandiesInPlay(), static_cast<int>(made));
}

TEST_F(CandyLevel, AfterTheTutorialClosingAPopupNeverTurnsTheBoardBackOn) {
  MakeUnlockStore();
  LoadLevel(h);
  StartPlay(h);
  SkipTo(1);
  DropIntoNextGlass(h, 1);
  ASSERT_EQ(CandyCollectManager::_score, 100);
  ASSERT_FALSE(Level()->candyBtnObj->activeSelf());
  // During the end wait: a pause and the resume, then the back key on a popup.
  PauseAndTap("ResumeButton");
  EXPECT_FALSE(Level()->candyBtnObj->activeSelf());
  EXPECT_FALSE(Level()->scrollOneObj->Get<Games::CandyCollectBoard::ScrollingObject>()->enabled());
  EXPECT_FALSE(Level()->scrollingObject->enabled());
  Wait(h, 1.3);
  TapLevel(h, "PauseButton");
  Wait(h, 0.5);
  engine::Input::FeedBack();
  h.Frame();
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(Level()->candyBtnObj->activeSelf());
}

TEST_F(CandyLevel, APressOnAButtonBehindThePausePopupDropsNothing) {
  LoadLevel(h);
  StartPlay(h);
  TapLevel(h, "PauseButton");
  Wait(h, 0.5);
  ASSERT_EQ(engine::Time::timeScale(), 0);
  for (int c = 0; c < 6; ++c) TapColour(h, c);
  EXPECT_EQ(CandiesInPlay(), 0);
  TapLevel(h, "ResumeButton");
  TapColour(h, 2);
  EXPECT_EQ(CandiesInPlay(), 1);
}

TEST_F(CandyLevel, TheBackKeyClosesTheNewestPopupAndResumes) {
  LoadLevel(h);
  FinishIntro(h);
  // The tutorial popup: closed as by its button, and the board starts.
  engine::Input::FeedBack();
  h.Frame();
  EXPECT_TRUE(engine::Log::Contains("In close popup menu"));
  EXPECT_TRUE(engine::Log::Contains("Exit"));
  EXPECT_TRUE(Level()->candyBtnObj->activeSelf());
  Wait(h, 1.5);
  // The pause popup: closed, play at time scale 1 again.
  TapLevel(h, "PauseButton");
  Wait(h, 0.5);
  engine::Input::FeedBack();
  h.Frame();
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(Games::CandyCollect::MenuManager::gamePaused);
  Wait(h, 1.5);
  // No popup open: only the two lines.
  engine::Log::Clear();
  engine::Input::FeedBack();
  h.Frame();
  const auto& lines = engine::Log::Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.rfind("interstitial/vieo scene name", 0) == 0; }));
  EXPECT_TRUE(engine::Log::Contains("Exit"));
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(CandyLevel, TheHundredthCatchCompletesTheLevelAndThePopupFollows) {
  Games::Lobby::GameHandler* store = MakeUnlockStore();
  LoadLevel(h);
  StartPlay(h);
  SkipTo(1);
  EXPECT_FALSE(store->IsGameUnlocked(GameName::candyCollectFun));
  DropIntoNextGlass(h, 1);
  EXPECT_EQ(Board()->_scoreText->text, "0");
  EXPECT_TRUE(Level()->isGameOver);
  EXPECT_TRUE(store->IsGameUnlocked(GameName::ToyShop));
  EXPECT_TRUE(store->IsGameUnlocked(GameName::PopcornMaker));
  EXPECT_TRUE(store->IsGameUnlocked(GameName::candyCollectFun));
  EXPECT_FALSE(Level()->pink->enabled());
  EXPECT_FALSE(Level()->red->enabled());
  EXPECT_TRUE(engine::Log::Contains("un lock"));
  // The stopwatch goes on; the glasses stand still.
  const float x = Level()->scrollOneObj->position().x;
  Wait(h, 2.0);
  EXPECT_FLOAT_EQ(Level()->scrollOneObj->position().x, x);
  ASSERT_NE(GameOverCleanUp::instance.get(), nullptr);
  EXPECT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
  EXPECT_FALSE(Level()->isGameOver);
}

TEST_F(CandyLevel, WithoutTheLobbyTheLevelCompletesWithNoUnlockAndNoCrash) {
  LoadLevel(h);
  StartPlay(h);
  SkipTo(1);
  DropIntoNextGlass(h, 1);
  EXPECT_EQ(Board()->_scoreText->text, "0");
  EXPECT_FALSE(engine::Log::Contains("un lock"));
  Wait(h, 2.0);
  EXPECT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
  // Replay and Home need the lobby: nothing happens, play time runs.
  TapLevel(h, "HomeButton");
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(CandyLevel, TheStopwatchCountsWholeSecondsAndHoldsDuringThePause) {
  LoadLevel(h);
  StartPlay(h);
  Node* shown = Live("Stopwatch");
  ASSERT_NE(shown, nullptr);
  auto* watch = engine::FindObjectOfType<Games::CandyCollect::StopwatchScript>(false);
  ASSERT_NE(watch, nullptr);
  const int before = Games::CandyCollect::StopwatchScript::finishTime;
  Wait(h, 2.0);
  EXPECT_EQ(Games::CandyCollect::StopwatchScript::finishTime, before + 2);
  EXPECT_EQ(watch->timerText->text, std::to_string(before + 2));
  TapLevel(h, "PauseButton");
  const int paused = Games::CandyCollect::StopwatchScript::finishTime;
  Wait(h, 3.0);
  EXPECT_EQ(Games::CandyCollect::StopwatchScript::finishTime, paused);
  EXPECT_EQ(engine::Preferences::GetInt("HasMiniGame", 0), 1);
}

TEST(CandyBoardData, MissingPicturesAreReportedOnceAndAPressDropsNothing) {
  Harness h;
  Node* n = Node::Create("Managers");
  auto* manager = n->Add<CandyCollectManager>();
  h.Frame();
  EXPECT_FALSE(manager->CheckBoard());
  EXPECT_TRUE(engine::Log::Contains("Candy board: 0 candy pictures for 6 colours"));
  EXPECT_TRUE(engine::Log::Contains("Candy board: no dropper"));
  manager->PopupCandy(0);
  manager->PopupCandy(9);
}

}  // namespace
}  // namespace candy_test
