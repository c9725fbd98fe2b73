// A picture of the menu core with a small stand-in pause menu, paused over a game scene, drawn
// headless at 1920 x 1080 into menus_shots/ in the working folder.
#include <filesystem>

#include "MenuFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Resources.h"
#include "shell/views/Builders.h"
#include "support/Touch.h"

namespace menus_test {
namespace {

TEST(MenuScreenshot, ThePauseMenuOverAFrozenGame) {
  const std::filesystem::path dir = std::filesystem::current_path() / "menus_shots";
  std::filesystem::create_directories(dir);
  testing_support::Harness h;
  engine::DisplayOptions opt;
  opt.headless = true;
  opt.width = 1920;
  opt.height = 1080;
  engine::Display display(opt);
  ASSERT_TRUE(display.ok());

  engine::Node* camNode = engine::Node::Create("Main Camera");
  camNode->tag = "MainCamera";
  camNode->Add<engine::Camera>();
  Games::Lobby::ViewFrame game = Games::Lobby::MakeViewFrame(nullptr, "GameCanvas", 0);
  auto* bg = game.content->Add<engine::ui::Image>(engine::Resources::LoadSprite("art/shapes/bg_popcorn"));
  bg->preserveAspect = false;
  engine::Node* parent = engine::Node::Create("Popups", game.content);
  parent->Add<engine::ui::RectLayout>()->Stretch();
  // The pause popup: a stretched panel with the lobby's popup frame and three buttons.
  Games::Lobby::PopupFrame frame = Games::Lobby::MakePopupFrame(parent, "PausePopup", "Paused", {900, 700});
  frame.tint->color.a = 1;
  frame.root->Add<engine::anim::Animator>(OpenCloseController());
  frame.root->Add<MenuPanel>();
  Games::Lobby::MakeRoundButton(frame.panel, "HomeButton", false, "home", {-260, -200}, 180);
  Games::Lobby::MakeRoundButton(frame.panel, "ReplayButton", true, "replay", {-40, -200}, 180);
  Games::Lobby::MakePillButton(frame.panel, "ResumeButton", "green", "play", "Play", {230, -200}, {330, 0});
  Games::Lobby::MakePicture(frame.body, "Sleepy", "art/emoji/popcorn", {0, 60}, {220, 220});
  frame.root->SetActive(false);
  auto* menus = game.root->Add<StandInMenus>();
  menus->popups = parent;
  menus->pausePopUp = frame.root;
  h.Frame();

  menus->PauseGame();
  h.Seconds(0.6, 0.2);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  ASSERT_TRUE(testing_support::Screenshot((dir / "pause_menu_1920x1080.png").string()));
  EXPECT_FLOAT_EQ(frame.root->localScale().x, 1.0f);
  engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace menus_test
