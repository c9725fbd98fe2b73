// The base of the game scenes' controllers: a scene on its own, and the unlock chain of the
// levels' end against the unlock store.
#include <algorithm>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/RectLayout.h"
#include "shell/game/GameSceneController.h"
#include "shell/views/GameOverCleanUp.h"
#include "shell/views/Intro.h"
#include "shell/views/ViewBlink.h"
#include "MapFixture.h"

namespace map_test {
namespace {

using Games::Lobby::GameSceneController;

struct Counts {
  int created = 0, sceneLoaded = 0, reveals = 0, intros = 0;
};
Counts counts;

class Controller : public GameSceneController {
  ENGINE_COMPONENT(Controller)
 public:
  inline static engine::Ref<Controller> instance;
  Controller(GameName game, Mode mode) : GameSceneController(game, mode) {}

 protected:
  void RegisterInstance() override {
    instance = engine::Ref<Controller>(this);
    ++counts.created;
  }
  void SceneLoaded(engine::Scene* s, engine::LoadMode m) override {
    ++counts.sceneLoaded;
    GameSceneController::SceneLoaded(s, m);
  }
  void Reveal() override {
    ++counts.reveals;
    GameSceneController::Reveal();
  }
  void IntroCompleted() override { ++counts.intros; }
};

void RegisterGame(GameName game, GameSceneController::Mode mode) {
  engine::SceneManager::Register(Games::ToString(game), [game, mode](engine::Scene&) {
    engine::Node* root = engine::Node::Create("GameCanvas");
    root->Add<engine::ui::RectLayout>();
    root->Add<engine::ui::Canvas>();
    auto* group = root->Add<engine::ui::Group>();
    root->Add<Controller>(game, mode)->canvas = group;
  });
}

struct SoloTest : ::testing::Test {
  testing_support::Harness h;
  void SetUp() override {
    counts = {};
    engine::Log::SetEcho(false);
  }
  void TearDown() override { engine::Log::SetEcho(true); }
};

TEST_F(SoloTest, AGameSceneRunsWithoutTheLobby) {
  RegisterGame(GameName::CoffeeMaker, GameSceneController::Mode::Level);
  ASSERT_NE(h.LoadScene("CoffeeMaker"), nullptr);
  auto& c = *Controller::instance;
  const int scenes = engine::SceneManager::sceneCount();
  EXPECT_EQ(counts.created, 1);
  EXPECT_EQ(counts.sceneLoaded, 1);        // heard, and passed on to no map
  EXPECT_FLOAT_EQ(c.canvas->alpha, 1.0f);  // keeps its authored alpha
  h.Seconds(3);
  EXPECT_EQ(counts.reveals, 0);            // no blink ever reaches black
  // The end buttons and the end of the level need the lobby and do nothing without it.
  c.GoHome();
  c.Replay();
  c.GoNext();
  EXPECT_FALSE(c.UnlockAfterLevel());
  c.ShowLevelComplete();
  GameSceneController::PlayEndSound();
  h.Seconds(3);
  EXPECT_EQ(engine::SceneManager::sceneCount(), scenes);
  // The intro still starts a level's play.
  Games::Lobby::Intro::IntroComplete.Raise();
  EXPECT_EQ(counts.intros, 1);
}

TEST_F(SoloTest, TheRevealFadesTheCanvasInOverHalfASecondWithoutABlink) {
  RegisterGame(GameName::CoffeeMakerFun, GameSceneController::Mode::Endless);
  ASSERT_NE(h.LoadScene("CoffeeMakerFun"), nullptr);
  auto& c = *Controller::instance;
  c.canvas->alpha = 0;
  Games::Lobby::ViewBlink::FadeInEndedEvent.Raise();
  EXPECT_EQ(counts.reveals, 1);
  h.Seconds(0.45);
  EXPECT_LT(c.canvas->alpha, 1.0f);
  h.Seconds(0.1);
  EXPECT_FLOAT_EQ(c.canvas->alpha, 1.0f);
  // An endless mode does not listen to the intro.
  Games::Lobby::Intro::IntroComplete.Raise();
  EXPECT_EQ(counts.intros, 0);
}

TEST_F(SoloTest, TheRevealAlsoShowsAGameThatPausesItselfAsPlayStarts) {
  RegisterGame(GameName::candyCollectFun, GameSceneController::Mode::Endless);
  ASSERT_NE(h.LoadScene("candyCollectFun"), nullptr);
  auto& c = *Controller::instance;
  c.canvas->alpha = 0;
  Games::Lobby::ViewBlink::FadeInEndedEvent.Raise();
  engine::Time::SetTimeScale(0);  // the tutorial popup holds the game
  h.Seconds(0.6);
  EXPECT_FLOAT_EQ(c.canvas->alpha, 1.0f);
  engine::Time::SetTimeScale(1);
}

TEST_F(SoloTest, ADisabledControllerHearsNothing) {
  RegisterGame(GameName::JuiceMaker, GameSceneController::Mode::Level);
  ASSERT_NE(h.LoadScene("JuiceMaker"), nullptr);
  Controller::instance->SetEnabled(false);
  Games::Lobby::ViewBlink::FadeInEndedEvent.Raise();
  Games::Lobby::Intro::IntroComplete.Raise();
  RegisterGame(GameName::PopcornMaker, GameSceneController::Mode::Level);
  engine::Ref<Controller> first = Controller::instance;
  ASSERT_NE(h.LoadScene("PopcornMaker"), nullptr);
  EXPECT_EQ(counts.reveals, 0);
  EXPECT_EQ(counts.intros, 0);
  EXPECT_EQ(counts.sceneLoaded, 2);  // each controller its own load; the disabled one not the second
}

TEST_F(SoloTest, TheLevelCompletePopupOpensTwoAndAHalfSecondsAfterTheEnd) {
  engine::SceneManager::Register("CandyCollect", [](engine::Scene&) {
    engine::Node* root = engine::Node::Create("GameCanvas");
    root->Add<engine::ui::RectLayout>();
    root->Add<engine::ui::Canvas>();
    root->Add<Controller>(GameName::CandyCollect, GameSceneController::Mode::Level);
    Games::Lobby::BuildGameOverCleanUp(nullptr);
  });
  ASSERT_NE(h.LoadScene("CandyCollect"), nullptr);
  h.Frame();
  auto* popup = GameOverCleanUp::instance.get();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->gameOverPopup->isVisible);
  Controller::instance->ShowLevelComplete();
  h.Seconds(2.45);
  EXPECT_FALSE(popup->gameOverPopup->isVisible);
  h.Seconds(0.1);
  EXPECT_TRUE(popup->gameOverPopup->isVisible);
}

// The end of each level against a fresh unlock store, the first finish and a second one.
TEST_F(MapTest, EachLevelUnlocksItsChainRowOnItsFirstFinishOnly) {
  for (const auto& row : Games::Lobby::kUnlockChain) {
    Load();
    counts = {};
    RegisterGame(row.level, GameSceneController::Mode::Level);
    ASSERT_NE(h.LoadScene(Games::ToString(row.level)), nullptr);
    Games::GameManager::instance->currentGameName = row.level;
    auto& c = *Controller::instance;
    const bool hasEndless = row.endless != GameName::None;
    engine::Log::Clear();
    map().isMiniGameUnlocked = false;
    EXPECT_TRUE(c.UnlockAfterLevel()) << Games::ToString(row.level);
    EXPECT_TRUE(handler().IsGameUnlocked(row.next));
    EXPECT_EQ(engine::Log::Contains("un lock"), hasEndless);
    EXPECT_EQ(map().isMiniGameUnlocked, hasEndless);
    if (hasEndless) {
      EXPECT_TRUE(handler().IsGameUnlocked(row.endless));
      EXPECT_TRUE(engine::Log::Contains(Games::ToString(row.level)));  // the notice's picture
    }
    // A second finish: CleanUp unlocks its next game again, candy collect the toy shop, the others
    // nothing.
    const std::string before = engine::Preferences::GetString(GameHandler::savedGameNamePreference);
    map().isMiniGameUnlocked = false;
    EXPECT_EQ(c.UnlockAfterLevel(), !hasEndless || row.everyFinish != GameName::None);
    EXPECT_EQ(engine::Preferences::GetString(GameHandler::savedGameNamePreference), before);
    EXPECT_FALSE(map().isMiniGameUnlocked);
  }
}

// Candy collect opens the toy shop again on every finish; each finish stores all of its unlocks
// in one write, so nothing waits for the end of the level's celebration.
TEST_F(MapTest, CandyCollectUnlocksTheToyShopOnEveryFinishInTheSameWrite) {
  Load();
  RegisterGame(GameName::CandyCollect, GameSceneController::Mode::Level);
  ASSERT_NE(h.LoadScene("CandyCollect"), nullptr);
  int refreshes = 0;
  std::string storedAtRefresh;
  auto hook = GameHandler::onRefreshTiles;
  GameHandler::onRefreshTiles = [&](engine::Component&) {
    ++refreshes;
    storedAtRefresh = engine::Preferences::GetString(GameHandler::savedGameNamePreference);
  };
  EXPECT_TRUE(Controller::instance->UnlockAfterLevel());
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(storedAtRefresh,
            ListWith({GameName::CleanUp, GameName::PopcornMaker, GameName::candyCollectFun, GameName::ToyShop}));
  // A later finish, the toy shop locked again meanwhile: it opens again, alone.
  for (auto& e : handler().savedGames.savedGameList)
    if (e.gameName == GameName::ToyShop) e.isUnlock = false;
  refreshes = 0;
  EXPECT_TRUE(Controller::instance->UnlockAfterLevel());
  EXPECT_EQ(refreshes, 1);
  EXPECT_TRUE(handler().IsGameUnlocked(GameName::ToyShop));
  EXPECT_EQ(engine::Preferences::GetString(GameHandler::savedGameNamePreference), storedAtRefresh);
  GameHandler::onRefreshTiles = hook;
}

TEST_F(MapTest, TheJuiceLevelUnlocksItsEndlessModeFirst) {
  Load();
  RegisterGame(GameName::JuiceMaker, GameSceneController::Mode::Level);
  ASSERT_NE(h.LoadScene("JuiceMaker"), nullptr);
  std::vector<GameName> order;
  auto hook = GameHandler::onRefreshTiles;
  GameHandler::onRefreshTiles = [&](engine::Component&) {
    for (GameName g : {GameName::JuiceMakerFun, GameName::CottonCandy})
      if (handler().IsGameUnlocked(g) && std::find(order.begin(), order.end(), g) == order.end()) order.push_back(g);
  };
  GameSceneController::UnlockOptions juice;
  juice.endlessFirst = true;
  Controller::instance->UnlockAfterLevel(juice);
  GameHandler::onRefreshTiles = hook;
  EXPECT_EQ(order, (std::vector<GameName>{GameName::JuiceMakerFun, GameName::CottonCandy}));
}

}  // namespace
}  // namespace map_test
