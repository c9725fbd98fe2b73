// Pictures of the level drawn headless: each station in the middle of its step and the
// level-complete popup, written to the test picture folder; each picture also checks the state it
// shows.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "shell/views/GameOverCleanUp.h"
#include "shell/views/UIPopUPMenu.h"

namespace juice_test {
namespace {

// A picture that fails is reported under its name and the run goes on, so one bad picture does not
// cost the later ones.
void Shot(const std::string& name) { EXPECT_TRUE(testing_support::Screenshot("juice_" + name + ".png")) << name; }

TEST(JuiceScreens, EveryStationMidStepAndTheEndPopup) {
  Harness h;
  // Seeded before the level loads, so that its random draws repeat from run to run.
  engine::Random::Seed(5);
  engine::Display display(testing_support::PictureScreen());
  ASSERT_TRUE(display.ok());
  h.engine().RemoveSystem("render.draw");
  MakeUnlockStore();
  LoadLevel(h);
  Wait(h, 2.7);
  Shot("00_intro");
  Press(h, "DoneButton");
  Wait(h, 0.5 + 2 + 0.6 + 0.7);
  Shot("01_order");
  ASSERT_NE(Live("FruitShelf(Clone)"), nullptr);

  // Held as a copy: the later steps keep to the first customer's order.
  const auto recipe = Recipe();
  Carry(h, recipe.fruitName1, "FruitTable");
  // The cut is waited out in two parts, 1.6 s and 2.0 s, with the picture taken between them.
  Wait(h, 1.6);
  Shot("02_cutting");
  Wait(h, 2.0);
  Shot("03_piece_on_board");
  Carry(h, recipe.fruitName1 + "Piece(Clone)", "BowlTarget");
  Wait(h, 1.7);
  // The second fruit is accepted only once the first piece is in the bowl, hence the wait before
  // it.
  if (recipe.fruitCount == 2) CutIntoTheBowl(h, recipe.fruitName2);
  Shot("04_bowl_full");
  Press(h, "MixerTop");
  Wait(h, 1.1);
  Carry(h, "Bowl", "BowlOverBlender");
  // 1.6 s here and 3.6 s after the picture make up the 5.2 s allowed for emptying the bowl.
  Wait(h, 1.6);
  Shot("05_bowl_pouring");
  Wait(h, 3.6);
  Carry(h, "MilkCarton", "CartonOverBlender");
  Wait(h, 1.5);
  Shot("06_milk_pouring");
  Wait(h, 2.7);
  // With two cartons the lid stays locked until the soya has followed the milk.
  if (recipe.milkCount == 2) {
    Carry(h, "SoyaCarton", "CartonOverBlender");
    Wait(h, 4.2);
  }
  Press(h, "TableTop");
  Wait(h, 1.1);
  Press(h, "PowerOn");
  Wait(h, 1.0);
  Shot("07_blending");
  // The off button does nothing before the blending time has passed.
  Wait(h, Main()->MixerAnim);
  Press(h, "PowerOff");
  Wait(h, 0.1);
  Press(h, "MixerTopCrush");
  Wait(h, 1.1);
  Carry(h, "CupDrag", "JugOverGlass");
  Wait(h, 2.0);
  Shot("08_jug_pouring");
  Wait(h, 4.2);
  Shot("09_glass_ready");
  EXPECT_FLOAT_EQ(Main()->glassJuice->fillAmount, 1);
  Serve(h);
  Wait(h, 0.3);
  Shot("10_served");

  // The other two customers, then the popup.
  WaitForNextCustomer(h);
  MakeJuice(h);
  Serve(h);
  WaitForNextCustomer(h);
  MakeJuice(h);
  Serve(h);
  Wait(h, 2.6 + 1 + 0.5);
  Shot("11_level_end");
  Wait(h, 2.6);
  EXPECT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
  Shot("12_level_complete");
}

}  // namespace
}  // namespace juice_test
