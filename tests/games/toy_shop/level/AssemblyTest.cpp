// The assembly panel: it opens 1 s after the order is complete; a part let go off its outline goes
// back to where it first lay; each snap counts one step half a second later; a truck wheel held
// over both wheel outlines snaps once.
#include <gtest/gtest.h>

#include "ToyShopPlay.h"
#include "engine/core/Input.h"

namespace toyshop_test {
namespace {

struct Assembly : ::testing::Test {
  Harness h;
  void SetUp() override {
    engine::Log::SetEcho(false);
    engine::Random::Seed(9);
    ASSERT_NE(LoadLevel(h), nullptr);
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Log::SetEcho(true);
  }
  Node* Loose(const std::string& name) {
    for (Node* n : LooseParts())
      if (n->name == name) return n;
    ADD_FAILURE() << "no loose part " << name;
    return nullptr;
  }
  void ShopFor(int toy) {
    OnlyToy(toy);
    FinishIntroAndWaitForShopping(h);
    ShopTheOrder(h);
  }
};

TEST_F(Assembly, ThePanelOpensOneSecondAfterTheOrderIsComplete) {
  OnlyToy(2);
  FinishIntroAndWaitForShopping(h);
  ShopTheOrder(h, 240, 1);
  PathFollower* last = WaitForPart(h, [](PathFollower* f) { return Needed(f->PartName()); });
  ASSERT_NE(last, nullptr);
  const engine::Vec2 cart = At(Play()->target->node());
  PressAndMove(h, At(last->childObject.get()), cart);
  ASSERT_EQ(Shop()->GetRemainingItemToCollect(), 0);
  Lift(h, cart);
  Wait(h, 0.9);
  EXPECT_FALSE(Play()->parentPanel->node()->activeSelf());
  Wait(h, 0.2);
  EXPECT_TRUE(Play()->parentPanel->node()->activeSelf());
  ASSERT_NE(Play()->currntPanelDragToy.get(), nullptr);
  EXPECT_TRUE(Play()->currntPanelDragToy->activeInHierarchy());
  EXPECT_EQ(Play()->currntPanelDragToy->name, "Outlines3");
}

TEST_F(Assembly, APartLetGoElsewhereGoesBackToWhereItFirstLay) {
  ShopFor(2);
  Wait(h, 1.2);
  Node* body = Loose("Toy3_part1");
  const engine::Vec3 first = body->position();
  testing_support::Drag(h, At(body), {300, 200}, 0.3, 2);
  EXPECT_NEAR(body->position().x, first.x, 0.01);
  EXPECT_NEAR(body->position().y, first.y, 0.01);
  EXPECT_FLOAT_EQ(body->localScale().x, 1);
  // Picked up again and let go elsewhere: back to the first place again.
  testing_support::Drag(h, At(body), {200, 500}, 0.3, 2);
  EXPECT_NEAR(body->position().x, first.x, 0.01);
  EXPECT_EQ(Play()->itemCollected, 0);
  // On its outline it snaps and counts one step half a second later.
  Node* outline = Play()->currntPanelDragToy->Find("Toy3_part1");
  PressAndMove(h, At(body), At(outline));
  Lift(h, At(outline));
  EXPECT_FALSE(outline->activeSelf()) << "the outline is hidden";
  EXPECT_NEAR(body->position().x, outline->position().x, 0.01);
  EXPECT_TRUE(body->Get<PanelToyPartsDrag>()->snapped());
  Wait(h, 0.4);
  EXPECT_EQ(Play()->itemCollected, 0);
  Wait(h, 0.2);
  EXPECT_EQ(Play()->itemCollected, 1);
}

TEST_F(Assembly, AWheelHeldOverBothWheelOutlinesSnapsOnce) {
  ShopFor(ViewGamePlay::kTruckToy);
  Wait(h, 1.2);
  // The two wheel outlines made to overlap.
  Node* one = Play()->truckTaregetOne->node();
  Node* two = Play()->truckTaregetTwo->node();
  const engine::Vec3 twoHome = two->position();
  two->SetPosition(one->position() + engine::Vec3{20, 0, 0});
  Node* wheel = Loose("Wheel1");
  testing_support::Drag(h, At(wheel), At(one), 0.4, 3);
  Wait(h, 0.7);
  EXPECT_EQ(Play()->itemCollected, 1) << "one snap, one step";
  EXPECT_FALSE(one->activeSelf());
  EXPECT_TRUE(two->activeSelf());
  // The other wheel goes to the other outline.
  two->SetPosition(twoHome);
  DragPartToOutline(h, Loose("Wheel2"));
  Wait(h, 0.7);
  EXPECT_EQ(Play()->itemCollected, 2);
  EXPECT_FALSE(two->activeSelf());
}

}  // namespace
}  // namespace toyshop_test
