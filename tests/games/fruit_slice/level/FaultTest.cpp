// Faults of the level's rules that are mended: each case here shows the sound behaviour.
//  - a won level is never shown as lost: the glasses to go stay at 0 after the fifth glass;
//  - one fruit fills at most the glass it completes (its other pieces add nothing after it);
//  - the level ends once, with one popup, also when the clock runs out in the 3 s after the
//    fifth glass;
//  - pieces still flying after a bomb change nothing; a bomb cut after the fifth glass only falls
//    apart;
//  - leaving from a popup that froze the game puts the time scale back to 1;
//  - the slice records keep only the newest cuts; a piece thrown off the side of the screen goes;
//  - the drop effect at the jug's mouth stays upright (no turn about x that would lay it flat);
//  - the clock shows the full time first and runs out at 0;
//  - the time-up popup says "Almost!" only to a child who filled a glass.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/core/Log.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "shell/views/GameOverCleanUp.h"
#include "shell/views/UIPopUPMenu.h"
#include "support/LayoutMoment.h"

namespace fruitslice_test {
namespace {

using Games::GameName;

struct Faults : ::testing::Test {
  Harness h;
  Games::Lobby::GameHandler* store = nullptr;
  unsigned long long nextFruit = 1000;

  void SetUp() override {
    engine::Log::SetEcho(false);
    engine::Random::Seed(9);
    store = MakeUnlockStore();
    LoadLevel(h);
    StartPlay(h);
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Log::SetEcho(true);
  }
  // `count` pieces of one fruit arrive at the jug in this frame.
  void PiecesArrive(int count, unsigned long long fruit) {
    for (int i = 0; i < count; ++i) Slicer()->JuiceCaneUpdate(fruit);
  }
  // Whole glasses, one fruit of 20 pieces each, with the jug drained between them.
  void Glasses(int n) {
    for (int i = 0; i < n; ++i) {
      PiecesArrive(20, ++nextFruit);
      Wait(h, 1.2);
    }
  }
  bool LevelComplete() { return GameOverCleanUp::instance && GameOverCleanUp::instance->gameOverPopup->isVisible; }
};

TEST_F(Faults, GlassesToGoStayAtZeroAfterTheFifthSoTheWinStands) {
  Glasses(5);
  ASSERT_EQ(SpriteSlicer2DDemoManager::score, 0);
  // Pieces still flying fill the jug twice more before the end.
  Glasses(2);
  EXPECT_EQ(SpriteSlicer2DDemoManager::score, 0);
  EXPECT_EQ(SpriteSlicer2DDemoManager::animCounter, 5);
  Wait(h, 3 + 2.7);
  EXPECT_TRUE(LevelComplete());
  EXPECT_FALSE(Shown(FruitSliceTimeUpDialog::instance.get()));
  EXPECT_TRUE(store->IsGameUnlocked(GameName::fruitSliceeFun));
}

TEST_F(Faults, TheClockShowsTheFullTimeFirstAndRunsOutAtZero) {
  const std::string& reading = StopwatchScript::instance->timerText->text;
  EXPECT_EQ(reading, "60") << "the first reading";
  Wait(h, 1.0);
  EXPECT_EQ(reading, "59");
  h.Seconds(StopwatchScript::instance->startingTime - 0.1);
  EXPECT_EQ(reading, "1");
  EXPECT_FALSE(Shown(FruitSliceTimeUpDialog::instance.get()));
  h.Seconds(0.2);
  EXPECT_EQ(reading, "0");
  EXPECT_TRUE(Shown(FruitSliceTimeUpDialog::instance.get()));
}

TEST_F(Faults, TheTimeUpPopupSaysAlmostOnlyAfterAGlass) {
  struct Case {
    int glasses;
    std::string words;
  };
  const Case cases[] = {{0, "Good try! Let's slice again!"}, {1, "Almost! Let's try again!"},
                        {4, "Almost! Let's try again!"}};
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.glasses) + " glasses");
    if (!first) {
      engine::SceneManager::UnloadAsync(SceneName());
      h.Frames(2);
      ASSERT_NE(LoadLevel(h), nullptr);
      StartPlay(h);
    }
    first = false;
    Glasses(c.glasses);
    StopwatchScript::instance->startingTime = 0.5f;
    Wait(h, 1.5);
    ASSERT_TRUE(Shown(FruitSliceTimeUpDialog::instance.get()));
    EXPECT_EQ(FruitSliceTimeUpDialog::instance->message->text, c.words);
    testing_support::ExpectGoodLayout("FruitSlice with the time-up popup after " + std::to_string(c.glasses) +
                                      " glasses");
  }
}

TEST_F(Faults, OneFruitFillsAtMostTheGlassItCompletes) {
  PiecesArrive(19, ++nextFruit);
  // A big fruit: its 30 wedges land together; the first completes the glass.
  PiecesArrive(30, ++nextFruit);
  EXPECT_EQ(SpriteSlicer2DDemoManager::animCounter, 1);
  EXPECT_EQ(SpriteSlicer2DDemoManager::score, 4);
  Wait(h, 1.2);
  EXPECT_FLOAT_EQ(Slicer()->juiceImage->fillAmount, 0);
  // The next fruit fills the jug as usual.
  PiecesArrive(20, ++nextFruit);
  EXPECT_EQ(SpriteSlicer2DDemoManager::animCounter, 2);
}

TEST_F(Faults, TheClockRunningOutAfterTheFifthGlassEndsTheLevelOnce) {
  Glasses(5);
  StopwatchScript::instance->startingTime = 1.5f;
  Wait(h, 3.5 + 2.7);
  EXPECT_TRUE(LevelComplete());
  EXPECT_FALSE(Shown(FruitSliceTimeUpDialog::instance.get()));
  int ends = 0;
  for (const std::string& line : engine::Log::Lines()) ends += line.rfind("<color=red>Final Score ", 0) == 0;
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(engine::Log::Count("un lock"), 1);
}

TEST_F(Faults, PiecesFlyingAfterABombChangeNothing) {
  Glasses(4);
  Node* bomb = Node::Clone(*Slicer()->fruitSpawner->bombPrefab, engine::Vec3{0, 0, 0}, Play());
  bomb->SetActive(true);
  SpriteSlicer2D::ShatterSprite(bomb, 100, true, &Slicer()->m_SlicedSpriteInfo, 0, Slicer());
  ASSERT_TRUE(Shown(FruitPopUpDialog::instance.get()));
  // The last fruit's pieces were already on their way.
  Glasses(2);
  Wait(h, 6);
  EXPECT_EQ(SpriteSlicer2DDemoManager::animCounter, 4);
  EXPECT_FALSE(LevelComplete());
  EXPECT_FALSE(Manager()->isGameOver);
  EXPECT_FALSE(store->IsGameUnlocked(GameName::fruitSliceeFun));
  EXPECT_FALSE(Shown(FruitSliceTimeUpDialog::instance.get()));
}

TEST_F(Faults, ABombCutAfterTheFifthGlassOnlyFallsApart) {
  Glasses(5);
  Node* bomb = Node::Clone(*Slicer()->fruitSpawner->bombPrefab, engine::Vec3{-2, 0, 0}, Play());
  bomb->SetActive(true);
  SwipeThrough(h, bomb, {0, 40});
  EXPECT_FALSE(Shown(FruitPopUpDialog::instance.get()));
  EXPECT_EQ(Live("Explosion(Clone)"), nullptr);
  EXPECT_FALSE(Thrown("Bomb").size() > 0 && Thrown("Bomb")[0] == bomb);
  Wait(h, 3 + 2.7);
  EXPECT_TRUE(LevelComplete());
}

TEST_F(Faults, LeavingFromAFrozenPopupPutsTheTimeBack) {
  for (const char* leave : {"PauseHomeButton", "PauseReplayButton"}) {
    TapOn(h, "PauseButton");
    ASSERT_EQ(engine::Time::timeScale(), 0.0f) << leave;
    TapOn(h, leave);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << leave;
    TapOn(h, "ResumeButton");
    Wait(h, 1.5);
  }
}

TEST_F(Faults, SliceRecordsKeepOnlyTheNewestCuts) {
  // The finger rests in one place and fruit after fruit comes under it.
  const engine::Vec3 spot{-3, 1, 0};
  testing_support::TouchDown(h, OnScreen(Play()) + Vec2{-300, -100});
  h.Frame();
  const size_t most = SpriteSlicer2DDemoManager::kMaxSliceRecords;
  int cut = 0;
  for (int i = 0; i < static_cast<int>(most) + 20; ++i) {
    Node* fruit = Node::Clone(*Slicer()->fruitSpawner->fruit[1], spot, Play());
    fruit->SetActive(true);
    const engine::Ref<Node> ref(fruit);
    testing_support::TouchMove(h, OnScreen(fruit));
    h.Frame();
    cut += !ref || ref->destroyPending();
  }
  testing_support::TouchUp(h, OnScreen(Play()));
  h.Frame();
  EXPECT_EQ(cut, static_cast<int>(most) + 20);
  EXPECT_EQ(Slicer()->m_SlicedSpriteInfo.size(), most);
}

TEST_F(Faults, APieceThrownOffTheSideGoes) {
  Node* piece = Node::Create("Piece", Play());
  piece->layer = 8;
  piece->SetPosition({8, 2, 0});
  piece->Add<engine::PolygonCollider>(std::vector<Vec2>{{0, 0}, {0.4f, 0}, {0, 0.4f}});
  auto* body = piece->Add<engine::Body2D>();
  h.Frame();
  body->SetVelocity({30, 0});
  const engine::Ref<Node> ref(piece);
  Wait(h, 3);
  EXPECT_FALSE(ref);
}

TEST_F(Faults, TheDropAtTheJugStaysUpright) {
  Node* drop = Slicer()->dropParticle.get();
  ASSERT_NE(drop, nullptr);
  for (const Node* n : {drop, drop->GetChild(0), drop->GetChild(1)}) {
    const engine::Vec3 up = n->TransformDirection({0, 1, 0});
    EXPECT_NEAR(up.y, 1, 1e-4f) << n->name;
  }
  const auto* ps = drop->Get<engine::ParticleSystem>();
  const engine::Color juice = Slicer()->splashColor[static_cast<size_t>(SpriteSlicer2DDemoManager::startFrom)];
  EXPECT_EQ(ps->startColor.a, juice);
}

}  // namespace
}  // namespace fruitslice_test
