// The pieces of the clean-up level under the finger: right and wrong drops, the bursts of the
// bins and their size on the screen, pieces of the same kind on each other, and a pause while a
// piece is held.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "LevelPlay.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/Screen.h"

namespace cleanup_test {
namespace {

struct CleanUpItems : ::testing::Test {
  Harness h;
  void SetUp() override {
    engine::Log::SetEcho(false);
    engine::Random::Seed(11);
    LoadLevel(h);
    FinishIntro(h);
    CloseTutorial(h);
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Log::SetEcho(true);
  }
  static ClassificationDragController* ItemOf(const std::string& name) {
    Node* n = LiveItem(name);
    return n ? n->Get<ClassificationDragController>() : nullptr;
  }
  static int Left() { return Parts()->gameOverCounter; }
};

const content::Waste& WasteNamed(const std::string& name) {
  for (const content::Waste& w : content::WasteItems())
    if (w.name == name) return w;
  throw std::runtime_error("no waste " + name);
}

// A wrong drop: the wrong bin, or the empty floor between the bins.
TEST_F(CleanUpItems, AWrongDropGlidesBackToItsOwnStartWithItsShadow) {
  struct Case {
    std::string item;
    std::string bin;  // empty: the floor
  };
  for (const Case& c : {Case{"AppleCore", "BlueDustbin"}, Case{"SodaCan", "RedDustbin"}, Case{"Newspaper", ""}}) {
    Node* item = LiveItem(c.item);
    ASSERT_NE(item, nullptr);
    Node* home = item->parent();
    const engine::Vec3 start = item->localPosition();
    const int before = Left();
    const engine::Vec2 to =
        c.bin.empty() ? ScreenOf(LivePlace("RedDustbin")) + engine::Vec2{0, 250} : ScreenOf(LivePlace(c.bin));
    DragItemTo(h, c.item, to);
    EXPECT_EQ(Left(), before) << c.item;
    EXPECT_EQ(item->parent(), home) << c.item;
    EXPECT_TRUE(item->Get<ClassificationDragController>()->returningToStartPosition);
    EXPECT_FALSE(item->children().front()->activeSelf()) << "no shadow while away";
    Wait(h, 1.5);
    EXPECT_EQ(item->localPosition(), (engine::Vec3{start.x, start.y, ClassificationDragController::kReturnZ}))
        << c.item;
    EXPECT_TRUE(item->children().front()->activeSelf()) << c.item;
    EXPECT_FALSE(item->Get<ClassificationDragController>()->returningToStartPosition);
  }
}

// Each bin's own burst plays for a right drop; the piece shrinks into the bin and is gone 0.6 s later.
TEST_F(CleanUpItems, ARightDropPlaysItsBinsBurstAndThrowsThePieceAway) {
  for (const std::string name : {"BananaPeel", "CrumpledPaper", "PlasticBottle"}) {
    const content::Waste& w = WasteNamed(name);
    const int before = Left();
    ClassificationDragController* item = ItemOf(name);
    ASSERT_NE(item, nullptr);
    DragItemToPlace(h, name, BinOf(w));
    EXPECT_EQ(Left(), before - 1) << name;
    EXPECT_TRUE(item->placed());
    EXPECT_FALSE(item->enabled());
    for (int bin = 0; bin < 3; ++bin)
      EXPECT_EQ(Controller()->DustbinParticle(bin)->isPlaying(), bin == item->index) << name << " bin " << bin;
    Wait(h, 0.3);
    EXPECT_LT(LiveItem(name)->localScale().x, 0.9f);
    Wait(h, 0.4);
    EXPECT_EQ(LiveItem(name), nullptr) << name;
    Wait(h, 0.8);  // the burst is over before the next drop
  }
}

// Two pieces for the same bin: the one dropped on the other is not thrown away, nothing is counted.
TEST_F(CleanUpItems, APieceDroppedOnAnotherOfItsKindIsNoMatch) {
  Node* apple = LiveItem("AppleCore");
  Node* banana = LiveItem("BananaPeel");
  ASSERT_EQ(apple->tag, banana->tag);
  Node* home = apple->parent();
  const int before = Left();
  DragItemTo(h, "AppleCore", ScreenOf(banana));
  EXPECT_EQ(Left(), before);
  EXPECT_FALSE(ItemOf("AppleCore")->placed());
  EXPECT_EQ(apple->parent(), home);
  Wait(h, 1.5);
  EXPECT_NE(LiveItem("AppleCore"), nullptr);
  EXPECT_NE(LiveItem("BananaPeel"), nullptr);
  // Both still go into their bin, once each.
  DragItemToPlace(h, "AppleCore", "RedDustbin");
  DragItemToPlace(h, "BananaPeel", "RedDustbin");
  EXPECT_EQ(Left(), before - 2);
}

// The app is paused while a piece is held over its bin: it goes back under its own parent to its
// start place, and the finger lifted afterwards drops nothing.
TEST_F(CleanUpItems, APauseWhileHeldSendsThePieceHomeAndTheLaterLiftDropsNothing) {
  engine::Ref<Node> item(LiveItem("SodaCan"));
  Node* home = item->parent();
  const engine::Vec3 startWorld = item->position();
  const int before = Left();
  const engine::Vec2 bin = ScreenOf(LivePlace("PinkDustbin"));
  testing_support::Drag(h, ScreenOf(item.get()), bin, 0.4, 12, /*release=*/false);
  ASSERT_TRUE(ItemOf("SodaCan")->isHoldingItem);
  ASSERT_TRUE(ItemOf("SodaCan")->rightSpot);
  h.engine().Pause(true);
  h.engine().Pause(false);
  EXPECT_FALSE(ItemOf("SodaCan")->isHoldingItem);
  EXPECT_EQ(item->parent(), home);
  testing_support::TouchUp(h, bin);
  h.Frames(2);
  EXPECT_EQ(Left(), before);
  ASSERT_NE(ItemOf("SodaCan"), nullptr);
  EXPECT_FALSE(ItemOf("SodaCan")->placed());
  Wait(h, 1.5);
  ASSERT_TRUE(item);
  EXPECT_NEAR(item->position().x, startWorld.x, 0.2f);
  EXPECT_NEAR(item->position().y, startWorld.y, 0.2f);
  EXPECT_TRUE(item->children().front()->activeSelf());
}

// Without the glide back, a wrongly dropped piece stays where it was let go and can be taken again.
TEST_F(CleanUpItems, WithoutTheGlideBackAWrongDropStaysAndCanBeTakenAgain) {
  ClassificationDragController* item = ItemOf("Newspaper");
  item->returnToStartPosition = false;
  const engine::Vec2 floor = ScreenOf(LivePlace("BlueDustbin")) + engine::Vec2{150, 400};
  DragItemTo(h, "Newspaper", floor);
  const engine::Vec3 droppedAt = item->node()->position();
  Wait(h, 1.5);
  EXPECT_EQ(item->node()->position(), droppedAt);
  EXPECT_FALSE(item->node()->children().front()->activeSelf());
  const int before = Left();
  DragItemToPlace(h, "Newspaper", "BlueDustbin");
  EXPECT_EQ(Left(), before - 1);
}

// The level's bursts and its confetti fly in the play field's world units, and a world unit here
// is one and a half interface units: each star is drawn no larger than it is meant to be in
// interface units (the confetti no larger than the kit's of the other games) and stays near where
// it was sent off.
struct FieldParticles {
  const char* name;
  float largest;  // the largest star meant, interface units
  float reach;    // how far a star gets in 0.3 s, interface units
};
void PrintTo(const FieldParticles& p, std::ostream* os) { *os << p.name; }
struct CleanUpParticles : CleanUpItems, ::testing::WithParamInterface<FieldParticles> {};

TEST_P(CleanUpParticles, StarsAreDrawnAtTheirInterfaceSize) {
  const FieldParticles& want = GetParam();
  Node* n = testing_support::FindAnyNode(want.name);
  ASSERT_NE(n, nullptr);
  for (Node* up = n; up; up = up->parent()) up->SetActive(true);
  auto* stars = n->Get<engine::ParticleSystem>();
  ASSERT_NE(stars, nullptr);
  stars->Play();
  Wait(h, 0.3);
  ASSERT_GT(stars->particleCount(), 0);
  Node* cameraNode = testing_support::FindAnyNode("CleanUpCamera");
  ASSERT_NE(cameraNode, nullptr);
  const engine::Camera* camera = cameraNode->Get<engine::Camera>();
  const float scale = engine::Screen::scale();
  const float perWorldUnit = camera->PixelsPerUnit();
  const engine::Vec3 from = camera->WorldToScreen(n->position());
  float largest = 0, farthest = 0;
  for (const auto& p : stars->particles()) {
    largest = std::max(largest, p.size * perWorldUnit / scale);
    const engine::Vec3 at = camera->WorldToScreen({p.position.x, p.position.y, 0});
    farthest = std::max(farthest, std::hypot(at.x - from.x, at.y - from.y) / scale);
  }
  EXPECT_LE(largest, want.largest * 1.001f) << "interface units across";
  EXPECT_LE(farthest, want.reach) << "interface units from where the stars were sent off";
}

INSTANTIATE_TEST_SUITE_P(Bursts, CleanUpParticles,
                         ::testing::Values(FieldParticles{"RedDustbinParticle", 84, 400},
                                           FieldParticles{"MatchShadow", 84, 400},
                                           FieldParticles{"GameOverParticle", 44, 1200}));

}  // namespace
}  // namespace cleanup_test
