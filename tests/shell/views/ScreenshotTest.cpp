// Pictures of the title menu, the loading view, the levels sub-menu, every popup, the intro and
// the level-complete popup, drawn headless at 1920 x 1080 (16:9) and 1440 x 1080 (4:3) into
// the test picture folder, with a few pixels checked.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ViewsFixture.h"
#include "engine/render/Display.h"
#include "engine/render/Resources.h"
#include "engine/render/Screen.h"
#include "engine/store/Preferences.h"
#include "engine/store/SecurePreferences.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "shell/views/EndlessGameOver.h"
#include "shell/views/GameOverCleanUp.h"
#include "shell/views/Intro.h"
#include "shell/views/PrivacyPolicy.h"
#include "shell/views/RateUsPopup.h"
#include "shell/views/UIErrorPopupMiniGame.h"
#include "shell/views/ViewLoading.h"
#include "shell/views/ViewMainMenu.h"
#include "shell/views/ViewPopups.h"
#include "shell/views/ViewSubMenu.h"
#include "support/Lobby.h"
#include "support/Touch.h"

namespace {
using namespace Games::Lobby;
using testing_support::Harness;
using namespace views_test;

// An endless mode's dialog for the picture: a run of 45 points.
class ShotGameOver : public Games::GameOver::EndlessGameOver {
  ENGINE_COMPONENT(ShotGameOver)
 public:
  ShotGameOver() : EndlessGameOver(Games::GameName::FastFoodMakerFun) {}

 protected:
  void RegisterInstance() override {}
  int CurrentScore() const override { return 45; }
  void ApplyRevive() override {}
};

// Every frame is drawn while the display is open, so the pictures are taken with long frames.
constexpr double kStep = 0.2;

struct ShotSize {
  int width, height;
};

class ViewScreenshots : public ::testing::TestWithParam<ShotSize> {
 protected:
  // The picture's name in the test picture folder.
  std::string Path(const std::string& name) const {
    return "views_" + name + "_" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + ".png";
  }
};

engine::Color32 PixelAt(engine::Display& d, const engine::Node* node) {
  auto shot = d.ReadScreen();
  engine::Vec2 p = testing_support::ScreenPointOf(node);
  return shot->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
}

TEST_P(ViewScreenshots, TitleMenuPopupsAndDialogs) {
  Harness h;
  engine::DisplayOptions opt;
  opt.headless = true;
  opt.width = GetParam().width;
  opt.height = GetParam().height;
  engine::Display display(opt);
  ASSERT_TRUE(display.ok());
  testing_support::AcceptPrivacy();  // opened by hand below

  engine::Node* lobby = engine::Node::Create("Lobby");
  engine::Node* camNode = engine::Node::Create("Main Camera", lobby);
  camNode->tag = "MainCamera";
  camNode->Add<engine::Camera>()->backgroundColor = engine::Color::Rgb(0x2F6FB0);
  ViewMainMenu* menu = BuildViewMainMenu(lobby);
  ViewLoading* loading = BuildViewLoading(lobby);
  ViewSubMenu* sub = BuildViewSubMenu(lobby);
  UIView* layer = BuildLobbyPopupLayer(lobby);
  PrivacyPolicy* privacy = BuildPrivacyPolicy(Content(layer));
  RateUsPopup* rate = BuildRateUsPopup(Content(layer));
  UIErrorPopupMiniGame* locked = BuildUIErrorPopupMiniGame(Content(layer));
  locked->gameName->text = "Cotton Candy";
  ViewPopups* exits = BuildViewPopups(lobby);
  h.Frame();
  loading->Hide();
  sub->Hide();

  // The title menu after its fly-in.
  menu->Show();
  h.Seconds(1.5, kStep);
  ASSERT_TRUE(testing_support::Screenshot(Path("title_menu")));
  engine::Color32 sky = display.ReadScreen()->GetPixel(GetParam().width / 2, 8);
  EXPECT_GT(sky.b, 200) << "the title menu's sky covers the top edge";

  auto popupShot = [&](UIPopUPMenu* popup, const std::string& name) {
    popup->Show(true);
    h.Seconds(0.8, kStep);  // the buttons' tint settles after the show
    ASSERT_TRUE(testing_support::Screenshot(Path(name)));
    engine::Color32 centre = PixelAt(display, popup->node()->Find("Body"));
    EXPECT_GT(centre.r, 200) << name << ": the cream inside of the frame";
    popup->Hide(false);
    h.Frame();
  };
  popupShot(privacy, "popup_privacy");
  popupShot(rate, "popup_rate_us");
  popupShot(locked, "popup_locked_endless");
  exits->ShowCustom(exits->ExitToHomePopUpMenu.get());
  h.Seconds(0.8, kStep);  // the buttons' tint settles after the show
  ASSERT_TRUE(testing_support::Screenshot(Path("popup_exit_to_home")));
  exits->ExitToHomePopUpMenu->Hide(false);
  popupShot(exits->ExitGamePopupMenu.get(), "popup_exit_game");

  // The levels sub-menu with one game uncovered, as the map does.
  menu->Hide();
  sub->Show();
  for (auto& e : SubMenuLost::instance->levelSelect)
    if (e->levelname == "FastFoodMaker") {
      auto* g = e->node()->Get<engine::ui::Group>();
      g->alpha = 1;
      g->interactable = g->catchesTouches = true;
    }
  h.Seconds(0.2, kStep);
  ASSERT_TRUE(testing_support::Screenshot(Path("sub_menu")));
  sub->BackScreen();

  loading->Show();
  h.Seconds(0.3, kStep);
  ASSERT_TRUE(testing_support::Screenshot(Path("loading")));
  loading->Hide();

  // A level scene: its background, the intro over it, later the level-complete popup.
  engine::Node* game = engine::Node::Create("Game");
  ViewFrame gameView = MakeViewFrame(game, "GameCanvas", 0);
  auto* bg = gameView.content->Add<engine::ui::Image>(engine::Resources::LoadSprite("art/shapes/bg_fast_food"));
  bg->preserveAspect = false;
  Intro* intro = BuildIntro(gameView.content);
  GameOverCleanUp* done = BuildGameOverCleanUp(game);
  h.Seconds(3, kStep);
  ASSERT_TRUE(testing_support::Screenshot(Path("intro")));
  intro->IntroCompleteButtonClicked();
  h.Seconds(1, kStep);
  EXPECT_FALSE(intro->node()->activeSelf());
  done->Show();
  h.Seconds(2.6, kStep);
  ASSERT_TRUE(testing_support::Screenshot(Path("level_complete")));
  done->Hide();

  // An endless scene's game-over dialog after a run of 45 points, best 60.
  engine::Preferences::SetInt("BestScoreFastFoodMiniGame", 60);
  auto* over = BuildEndlessGameOver<ShotGameOver>(game);
  h.Frame();
  over->Show();
  h.Seconds(0.8, kStep);
  ASSERT_TRUE(testing_support::Screenshot(Path("endless_game_over")));
  EXPECT_EQ(over->currentText->text, "45");
  EXPECT_EQ(over->bestText->text, "60");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ViewScreenshots, ::testing::Values(ShotSize{1920, 1080}, ShotSize{1440, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
