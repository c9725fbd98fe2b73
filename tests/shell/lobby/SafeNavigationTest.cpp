// The scene flow from a game paused at time scale 0, one reveal per load whoever starts it, and one
// action per back press around the way home.
#include "LobbyFixture.h"
#include "engine/core/Input.h"
#include "engine/store/SecurePreferences.h"
#include "shell/views/ViewPopups.h"

namespace lobby_test {
namespace {

// A game controller that also starts the reveal itself on its scene-loaded handler.
class SelfRevealingGame : public GameSceneController {
  ENGINE_COMPONENT(SelfRevealingGame)
 public:
  inline static engine::Ref<SelfRevealingGame> instance;
  inline static int reveals = 0;
  SelfRevealingGame() : GameSceneController(GameName::PopcornMaker, Mode::Level) {}

 protected:
  void RegisterInstance() override { instance = engine::Ref<SelfRevealingGame>(this); }
  void SceneLoaded(engine::Scene* scene, engine::LoadMode mode) override {
    if (auto* map = Games::Lobby::ViewMap::instance.get()) StartRoutine(map->HideLoadingPage());
    GameSceneController::SceneLoaded(scene, mode);
  }
  void Reveal() override {
    ++reveals;
    GameSceneController::Reveal();
  }
};

struct SafeNavigationTest : LobbyTest {
  int blinks = 0;
  void SetUp() override {
    LobbyTest::SetUp();
    engine::SecurePreferences::SetBool("IsrivacyPolicyClicked", true);
    Games::Lobby::ViewBlink::SubscribeFadeInStarted([this] { ++blinks; }, this);
  }
  void TearDown() override {
    Games::Lobby::ViewBlink::UnsubscribeFadeInStarted(this);
    engine::Time::SetTimeScale(1);
    LobbyTest::TearDown();
  }
  // Steps at most `frames` frames until `done` holds (frames, not game time: a frozen game's clock
  // stands still); false when it never did.
  bool Within(int frames, const std::function<bool()>& done) {
    for (int i = 0; i < frames && !done(); ++i) h.Frame();
    return done();
  }
  // The game being played freezes itself, as a pause popup does.
  void Freeze() {
    engine::Time::SetTimeScale(0);
    blinks = 0;
    record.reveals.clear();
  }
};

TEST_F(SafeNavigationTest, HomeFromAFrozenGameReachesTheMapAndTimeRunsAgain) {
  Launch();
  PlayFromMap(GameName::FruitSlice);
  Freeze();
  StandInGame::instance->GoHome();
  h.Seconds(0.25);
  EXPECT_EQ(state().currentGameName, GameName::None);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  h.Seconds(0.5);
  EXPECT_EQ(GameScene(GameName::FruitSlice), nullptr);
  EXPECT_TRUE(IsActive(GameName::None) || engine::SceneManager::GetActiveScene()->name() == "Lobby");
  EXPECT_TRUE(Shown(&map()));
  EXPECT_EQ(blinks, 1);
  EXPECT_FALSE(Games::Lobby::ViewBlink::instance->isBlinking()) << "the blink has cleared";
}

TEST_F(SafeNavigationTest, ReplayAndNextFromAFrozenGameRevealTheNewSceneRunning) {
  for (bool next : {false, true}) {
    SCOPED_TRACE(next ? "next" : "replay");
    Launch();
    PlayFromMap(GameName::CleanUp);
    Freeze();
    if (next)
      StandInGame::instance->GoNext();
    else
      StandInGame::instance->Replay();
    const GameName shown = next ? GameName::ToyShop : GameName::CleanUp;
    ASSERT_TRUE(Within(300, [&] { return record.reveals.size() == 1; })) << "revealed";
    EXPECT_EQ(record.revealedBy.back(), shown);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    h.Seconds(1);
    EXPECT_FALSE(loading().isLoading);
    EXPECT_FLOAT_EQ(StandInGame::instance->canvas->alpha, 1.0f);
    EXPECT_EQ(blinks, 1);
  }
}

TEST_F(SafeNavigationTest, AGameThatStartsTheRevealItselfIsRevealedOncePerLoad) {
  engine::SceneManager::Register("PopcornMaker", [](engine::Scene&) {
    engine::Node* root = engine::Node::Create("GameCanvas");
    root->Add<engine::ui::RectLayout>();
    root->Add<engine::ui::Canvas>();
    auto* group = root->Add<engine::ui::Group>();
    root->Add<SelfRevealingGame>()->canvas = engine::Ref<engine::ui::Group>(group);
  });
  SelfRevealingGame::reveals = 0;
  Launch();
  PlayFromMap(GameName::PopcornMaker);
  EXPECT_EQ(blinks, 1);
  EXPECT_EQ(SelfRevealingGame::reveals, 1);
  blinks = 0;
  SelfRevealingGame::reveals = 0;
  SelfRevealingGame::instance->Replay();
  h.Seconds(3);
  EXPECT_EQ(blinks, 1);
  EXPECT_EQ(SelfRevealingGame::reveals, 1) << "the new copy; the old one is gone";
  EXPECT_FALSE(loading().isLoading);
}

// Yes on "Go home?" starts the blink; a press during it does not ask again, and the way home runs
// once.
TEST_F(SafeNavigationTest, ABackPressDuringTheHomeBlinkDoesNotAskAgain) {
  Launch();
  PlayFromMap(GameName::CoffeeMaker);
  auto* popups = Games::Lobby::ViewPopups::instance.get();
  engine::Input::FeedBack();
  h.Seconds(0.3);
  ASSERT_TRUE(popups->ExitToHomePopUpMenu->isVisible);
  blinks = 0;
  popups->YesButtonExitToHomePopUpMenu();
  h.Frames(3);
  engine::Input::FeedBack();
  h.Frame();
  // A second way home started in the same moment is ignored too.
  map().LobbyButton(GameName::CoffeeMaker, false);
  h.Seconds(0.3);
  EXPECT_FALSE(popups->ExitToHomePopUpMenu->isVisible);
  EXPECT_FALSE(popups->ExitGamePopupMenu->isVisible);
  h.Seconds(1);
  EXPECT_EQ(blinks, 1);
  EXPECT_FALSE(engine::Log::Contains("Scene to unload is invalid"));
  EXPECT_EQ(state().currentGameName, GameName::None);
  EXPECT_TRUE(Shown(&map()));
}

}  // namespace
}  // namespace lobby_test
