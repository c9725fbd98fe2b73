// Headless pictures of the map and the endless-games menu on the shapes of screen the game
// meets (16:9, 19.5:9, 4:3), written to "screenshots/" in the test's working folder.
#include <filesystem>
#include <string>

#include "engine/render/Display.h"
#include "engine/store/SecurePreferences.h"
#include "shell/map/ViewMiniGames.h"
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
  engine::SecurePreferences::SetBool("IsrivacyPolicyClicked", true);
  Launch(ListWith({GameName::CleanUp, GameName::ToyShop, GameName::FruitSlice, GameName::CandyCollect,
                   GameName::PopcornMaker, GameName::CoffeeMaker, GameName::FastFoodMaker, GameName::ToyCollectFun,
                   GameName::fruitSliceeFun, GameName::candyCollectFun}));
  h.Seconds(1.5, 0.1);
  const std::filesystem::path dir = std::filesystem::current_path() / "screenshots";
  std::filesystem::create_directories(dir);
  const std::string tag = shape.name;
  EXPECT_TRUE(display.Screenshot((dir / ("map_" + tag + ".png")).string()));

  // A locked island.
  map().NavigateFromScrollerClicked(GameName::JuiceMaker);
  h.Seconds(1.0, 0.1);
  EXPECT_TRUE(display.Screenshot((dir / ("map_locked_" + tag + ".png")).string()));

  map().MiniGameClicked();
  h.Seconds(1.8, 0.1);
  EXPECT_TRUE(display.Screenshot((dir / ("endless_" + tag + ".png")).string()));
}

INSTANTIATE_TEST_SUITE_P(Shapes, LobbyScreenshotTest,
                         ::testing::Values(Shape{"16x9", 1920, 1080}, Shape{"19_5x9", 2340, 1080},
                                           Shape{"4x3", 1440, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lobby_test
