// Pictures of the endless mode drawn headless, written to the picture folder (toyshop_endless_*.png): the list and
// the belt in play, a part flying into the basket, the last heart lost and the game-over dialog.
#include <gtest/gtest.h>

#include "EndlessPlay.h"
#include "engine/render/Display.h"
#include "support/Pictures.h"

namespace toyshop_test {
namespace {

struct EndlessScreens : Endless {
  engine::Display* display = nullptr;
  std::unique_ptr<engine::Display> owned;
  void SetUp() override {
    owned = std::make_unique<engine::Display>(testing_support::PictureScreen());
    ASSERT_TRUE(owned->ok());
    Endless::SetUp();
    h.engine().RemoveSystem("render.draw");
  }
  void Take(const std::string& name) {
    EXPECT_TRUE(testing_support::Screenshot("toyshop_endless_" + name + ".png")) << name;
  }
};

TEST_F(EndlessScreens, ListBeltBasketAndTheDialog) {
  Wait(h, 7);
  Take("00_list_and_belt");
  PathFollower* p = WaitForPart(Listed);
  ASSERT_NE(p, nullptr);
  DragToBasket(p);
  h.Seconds(0.5);
  Take("01_into_the_basket");
  LetPartsPass();
  Wait(h, 0.3);
  Take("02_out_of_hearts");
  Wait(h, 2.5 + 1.2);
  EXPECT_TRUE(DialogShown());
  Take("03_game_over_dialog");
}

}  // namespace
}  // namespace toyshop_test
