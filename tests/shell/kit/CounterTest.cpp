// The counter kit: a customer's patience hearts dim one by one and run out once, a served customer
// waits no more, the lives count down to one game over, a dish is checked against its order, and
// the dustbin takes a dish only while open and within reach.
#include <memory>
#include <vector>

#include "KitFixture.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "shell/kit/Counter.h"

using namespace engine;
using kit_test::KitTest;
namespace Kit = Games::Kit;

namespace {

// The customer the patience routine belongs to.
class Waiter : public Component {
  ENGINE_COMPONENT(Waiter)
};

// The fixture and the running routine meet in slot: the routine polls it through a lambda that
// holds this, so a test ends the waiting with slot.Leave() and then watches whether runOuts still
// grows. ranOutAt stays at -1 until the patience runs out.
struct Patience : KitTest {
  Node* customer = nullptr;
  Node* panel = nullptr;
  Kit::CustomerSlot slot;
  int runOuts = 0;
  double ranOutAt = -1;
  double start = 0;

  // The routine is started on a component of the customer, not on the fixture, which ties its life
  // to that node. The panel starts hidden so that a test can tell when the routine shows it, and
  // the hearts are its direct children because Alpha() finds them by index.
  void Build(int hearts, Kit::PatienceTimes times) {
    customer = Node::Create("Customer");
    panel = Node::Create("HealthPanel", customer);
    panel->SetActive(false);
    for (int i = 0; i < hearts; ++i) Node::Create("Heart", panel)->Add<ui::Image>();
    auto* waiter = customer->Add<Waiter>();
    start = Time::time();
    waiter->StartRoutine(Kit::RunPatience(
        panel, times, [this] { return slot.Waiting(); },
        [this] {
          ++runOuts;
          ranOutAt = Time::time() - start;
        }));
  }
  float Alpha(int i) { return panel->GetChild(i)->Get<ui::Image>()->color.a; }
};

// 1/64 is exact in binary, so a wait of 0.25 s is precisely 16 frames and longer waits add up
// without rounding.
constexpr double kDt = 1.0 / 64;

}  // namespace

TEST_F(Patience, HeartsDimOneAfterAnotherAndThePatienceRunsOutOnce) {
  // The times are the wait before the panel shows, the spacing of the hearts and the length of one
  // dimming. The hearts start to dim at 4.5, 8.5 and 12.5 s; a dimming overlaps the next heart's
  // wait, so its 1 s is not added to the spacing.
  Build(3, {0.5f, 4, 1});
  h.Seconds(0.25, kDt);
  EXPECT_FALSE(panel->activeSelf()) << "the panel shows only after the first wait";
  h.Seconds(0.5, kDt);
  EXPECT_TRUE(panel->activeSelf());
  h.Seconds(5, kDt);  // 5.75 s: the first heart has dimmed (4.5 to 5.5 s), the second has not begun
  EXPECT_FLOAT_EQ(Alpha(0), Kit::kDimmedHeart);
  EXPECT_FLOAT_EQ(Alpha(1), 1);
  EXPECT_EQ(runOuts, 0);
  // This runs on to 15.75 s, well past the expected 12.5 s, so a callback that fired again soon
  // after would push the count to 2.
  h.Seconds(10, kDt);
  EXPECT_EQ(runOuts, 1);
  EXPECT_NEAR(ranOutAt, 0.5 + 3 * 4, 2 * kDt) << "right after the last heart's dimming starts";
  EXPECT_TRUE(Kit::PatienceRanOut(panel));
}

TEST_F(Patience, AServedCustomerWaitsNoMore) {
  Build(3, {0.5f, 4, 1});
  h.Seconds(6, kDt);  // one heart dimmed
  EXPECT_TRUE(slot.Leave());
  EXPECT_FALSE(slot.Leave()) << "a customer leaves once";
  // Ends at 26 s. Without the serve the second heart would begin at 8.5 s and the patience would
  // run out at 12.5 s.
  h.Seconds(20, kDt);
  EXPECT_EQ(runOuts, 0);
  EXPECT_FLOAT_EQ(Alpha(1), 1) << "no heart dims after the serve";
  EXPECT_FLOAT_EQ(Alpha(2), 1);
}

TEST_F(Patience, TheRoutineEndsWithItsCustomer) {
  Build(2, {0.5f, 1, 0.5f});
  h.Seconds(1, kDt);
  // At 1 s the first heart is not yet due (1.5 s). A routine that outlived its customer would run
  // out at 0.5 + 2 * 1 = 2.5 s, inside the 5 s that follow.
  Destroy(customer);
  h.Seconds(5, kDt);
  EXPECT_EQ(runOuts, 0);
}

// Replace() works on a slot whose customer has not left, and gives true a single time, so two
// callers cannot both bring a new customer.
TEST(CustomerSlot, IsReplacedOnceWhateverAsksForIt) {
  Kit::CustomerSlot slot;
  EXPECT_TRUE(slot.Waiting());
  EXPECT_TRUE(slot.Replace());
  EXPECT_FALSE(slot.Replace());
  EXPECT_TRUE(slot.Replaced());
}

TEST_F(KitTest, LivesCountDownToOneGameOver) {
  Node* hud = Node::Create("Lives");
  auto* label = hud->Add<ui::Label>();
  std::vector<Ref<ui::Image>> hearts;
  for (int i = 0; i < 3; ++i) hearts.emplace_back(Node::Create("Heart", hud)->Add<ui::Image>());
  int lives = 3;
  struct Step {
    bool over;
    int lives;
    const char* text;
    int heartsShown;
  };
  // The third loss takes the count from 1 to -1, not to 0, while the label reads 0. The fourth
  // call leaves -1 alone and returns false, so the game over is reported once.
  const Step steps[] = {{false, 2, "2", 2}, {false, 1, "1", 1}, {true, -1, "0", 0}, {false, -1, "0", 0}};
  for (const Step& s : steps) {
    // LoseLife() changes lives, the label and the hearts in place, so this call has to come before
    // the checks below.
    EXPECT_EQ(Kit::LoseLife(lives, label, hearts), s.over) << s.text;
    EXPECT_EQ(lives, s.lives);
    EXPECT_EQ(label->text, s.text);
    int shown = 0;
    for (const auto& heart : hearts) shown += heart->enabled() ? 1 : 0;
    EXPECT_EQ(shown, s.heartsShown);
  }
  Kit::RestoreLives(lives, 3, label, hearts);
  EXPECT_EQ(lives, 3);
  EXPECT_EQ(label->text, "3");
  for (const auto& heart : hearts) EXPECT_TRUE(heart->enabled());
  EXPECT_FALSE(Kit::LoseLife(lives, label, hearts)) << "a revived game goes on";
}

TEST(OrderCheck, ADishIsItsOrderInAnyOrderOfItsItems) {
  auto a = Sprite::MissingPicture("a");
  auto b = Sprite::MissingPicture("b");
  auto c = Sprite::MissingPicture("c");
  using Items = std::vector<std::shared_ptr<Sprite>>;
  struct Case {
    Items order, dish;
    bool matches;
    const char* what;
  };
  // Order is free but the lengths must agree. An empty picture matches nothing, not even another
  // empty one, so two identical lists holding a null still fail, while two empty lists match.
  const Case cases[] = {
      {{a, b}, {a, b}, true, "the same items"},
      {{a, b}, {b, a}, true, "made the other way round"},
      {{a, b}, {a}, false, "one item missing"},
      {{a}, {a, c}, false, "one item too many"},
      {{a, b}, {a, c}, false, "one item wrong"},
      {{nullptr, a}, {nullptr, a}, false, "an empty picture is nothing ordered"},
      {{}, {}, true, "nothing for nothing"},
  };
  for (const Case& k : cases) EXPECT_EQ(Kit::DishMatches(k.order, k.dish), k.matches) << k.what;
  enum class Kind { Bun, Patty, Cheese };
  EXPECT_TRUE(Kit::DishMatches(std::vector{Kind::Bun, Kind::Patty}, std::vector{Kind::Patty, Kind::Bun}));
  // PairsAlike() counts equal pairs across both lists, so each Cheese on the left pairs with the
  // single one on the right: 2, not 1.
  EXPECT_EQ(Kit::PairsAlike(std::vector{Kind::Cheese, Kind::Cheese}, std::vector{Kind::Cheese}), 2);
}

TEST_F(KitTest, TheDustbinTakesADishOnlyWhileOpenAndWithinReach) {
  Node* binNode = Node::Create("Dustbin");
  auto* bin = binNode->Add<ui::Image>();
  Node* mouth = Node::Create("Mouth", binNode);
  mouth->SetPosition({100, 0, 0});
  Node* shown = Node::Create("Shown");
  shown->SetPosition({0, 300, 0});
  Kit::ShutDustbin(bin);
  // The point lies exactly on the mouth, so distance cannot be what refuses the dish.
  EXPECT_FALSE(Kit::DustbinCatches(bin, {100, 0, 0}, mouth, 50)) << "shut";
  Kit::OpenDustbin(bin, shown, 0.5f);
  h.Seconds(1);
  EXPECT_TRUE(Kit::DustbinOpen(bin));
  EXPECT_FLOAT_EQ(binNode->position().y, 300) << "it moved where it shows";
  // Read after the bin has moved, since the mouth is its child. Offsets of 30 and 80 then fall on
  // either side of the reach of 50.
  const Vec3 m = mouth->position();
  EXPECT_TRUE(Kit::DustbinCatches(bin, {m.x + 30, m.y, 0}, mouth, 50));
  EXPECT_FALSE(Kit::DustbinCatches(bin, {m.x + 80, m.y, 0}, mouth, 50)) << "out of reach";
  Kit::ShutDustbin(bin, nullptr);
  EXPECT_FALSE(Kit::DustbinOpen(bin));
}
