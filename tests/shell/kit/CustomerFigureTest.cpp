// The customer figure builder: a skeleton figure of a given or random look under the parent.
#include <set>

#include "KitFixture.h"
#include "engine/anim/SkeletonImage.h"
#include "engine/core/Node.h"
#include "engine/ui/RectLayout.h"
#include "shell/kit/CustomerFigure.h"

using namespace engine;
using kit_test::KitTest;

using CustomerFigure = KitTest;

// With 12 looks, index 13 wraps to 13 - 12 = 1, the cat, while 11 is still the last entry.
TEST_F(CustomerFigure, AGivenLookIsThatEntryOfTheIndexAndCountsRound) {
  const auto& looks = Games::CustomerLooks();
  ASSERT_EQ(looks.size(), 12u);
  EXPECT_EQ(looks[0]->name, "customer_bear");
  EXPECT_EQ(looks[11]->name, "customer_fox");
  Node* parent = Node::Create("Slot");
  const struct {
    int look;
    const char* name;
  } cases[] = {{0, "customer_bear"}, {6, "customer_girl"}, {11, "customer_fox"}, {13, "customer_cat"}};
  for (const auto& c : cases) {
    auto* figure = Games::MakeCustomerFigure(parent, c.look, {190, 300});
    ASSERT_TRUE(figure->valid());
    EXPECT_EQ(figure->skeleton()->model().name, c.name);
    EXPECT_EQ(figure->node()->name, "Customer");
    EXPECT_EQ(figure->node()->parent(), parent);
    EXPECT_EQ(figure->node()->Get<ui::RectLayout>()->rect().size(), (Vec2{190, 300}));
    // The figure plays Idle on track 0 as soon as it is built, without a frame having run.
    EXPECT_EQ(figure->tracks()->GetCurrent(0)->name(), "Idle");
  }
}

TEST_F(CustomerFigure, ANegativeLookIsDrawnAtRandomFromAllLooks) {
  Node* parent = Node::Create("Slot");
  std::set<std::string> seen;
  // With even draws, one particular look is missed in 200 tries with a chance of (11/12)^200,
  // about 3 in 100 million, so a set smaller than 12 points to a look that is never drawn.
  for (int i = 0; i < 200; ++i) {
    auto* figure = Games::MakeCustomerFigure(parent, -1);
    seen.insert(figure->skeleton()->model().name);
    Destroy(figure->node());
  }
  EXPECT_EQ(seen.size(), 12u);
}

TEST_F(CustomerFigure, TheFigureTakesAnotherLookAndPlaysOn) {
  auto* figure = Games::MakeCustomerFigure(Node::Create("Slot"), 0);
  h.Seconds(0.5);
  // Changing skeletonData is followed by Clear() and a forced Initialize(), after which the
  // skeleton is the new one and Idle plays again.
  figure->skeletonData = Games::CustomerLook(4);
  figure->Clear();
  figure->Initialize(true);
  EXPECT_EQ(figure->skeleton()->model().name, "customer_dog");
  EXPECT_EQ(figure->tracks()->GetCurrent(0)->name(), "Idle");
  h.Seconds(0.5);
  // The new track has run for about 0.5 s; 0.4 leaves room for frame steps but fails if the figure
  // stands still.
  EXPECT_GT(figure->tracks()->GetCurrent(0)->trackTime(), 0.4f);
}
