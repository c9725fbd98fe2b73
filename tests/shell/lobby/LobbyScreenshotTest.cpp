// Headless pictures of the map, the endless-games menu and the title menu on the shapes of screen
// the game meets (16:9, 19.5:9, 4:3), written to the test picture folder; each picture's view is
// checked to be the one shown.
#include <string>

#include "engine/render/Display.h"
#include "engine/store/SecurePreferences.h"
#include "shell/map/ViewMiniGames.h"
#include "shell/views/ViewMainMenu.h"
#include "LobbyFixture.h"

namespace lobby_test {
namespace {

struct Shape {
  const char* name;
  int width, height;
};

class LobbyScreenshotTest : public LobbyTest, public ::testing::WithParamInterface<Shape> {};

TEST_P(LobbyScreenshotTest, MapAndEndlessMenu) {
  const Shape shape = GetParam();
  engine::DisplayOptions options;
  options.headless = true;
  options.width = shape.width;
  options.height = shape.height;
  engine::Display display(options);
  ASSERT_TRUE(display.ok());
  // A player who has accepted the privacy notice and played up to the fast-food level.
  testing_support::AcceptPrivacy();
  Launch(ListWith({GameName::CleanUp, GameName::ToyShop, GameName::FruitSlice, GameName::CandyCollect,
                   GameName::PopcornMaker, GameName::CoffeeMaker, GameName::FastFoodMaker, GameName::ToyCollectFun,
                   GameName::fruitSliceeFun, GameName::candyCollectFun}));
  h.Seconds(1.5, 0.1);
  const std::string tag = shape.name;
  EXPECT_TRUE(Shown(&map()));
  EXPECT_TRUE(testing_support::Screenshot("map_" + tag + ".png"));

  // A locked island.
  map().NavigateFromScrollerClicked(GameName::JuiceMaker);
  h.Seconds(1.0, 0.1);
  EXPECT_EQ(map().currentGameToShow, static_cast<int>(GameName::JuiceMaker));
  EXPECT_TRUE(testing_support::Screenshot("map_locked_" + tag + ".png"));

  map().MiniGameClicked();
  h.Seconds(1.8, 0.1);
  EXPECT_TRUE(Shown(Games::Lobby::ViewMiniGames::instance.get()));
  EXPECT_FALSE(Shown(&map()));
  EXPECT_TRUE(testing_support::Screenshot("endless_" + tag + ".png"));

  // The title menu with its home-screen figure.
  Games::Lobby::ViewMiniGames::instance->Hide();
  Games::Lobby::ViewMainMenu::instance->Show();
  h.Seconds(2.0, 0.1);
  EXPECT_TRUE(Shown(Games::Lobby::ViewMainMenu::instance.get()));
  EXPECT_TRUE(testing_support::Screenshot("title_menu_" + tag + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, LobbyScreenshotTest,
                         ::testing::Values(Shape{"16x9", 1920, 1080}, Shape{"19_5x9", 2340, 1080},
                                           Shape{"4x3", 1440, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lobby_test
