// The station kit: a drag piece dropped on its target runs the station step once and in order; a
// piece let go elsewhere (or where it may not go) goes home; the tutorial hand follows one hint at
// a time; the bob; the particle presets.
#include <string>
#include <vector>

#include "KitFixture.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "shell/kit/DragPiece.h"
#include "shell/kit/ParticlePresets.h"
#include "shell/kit/SceneMakers.h"
#include "shell/kit/TutorialHand.h"
#include "support/Touch.h"

using namespace engine;
using kit_test::KitTest;

namespace {

// Builds small canvases, feeds them simulated touches and stepped frames, and checks where nodes
// end up and which callbacks ran. StationKit holds a draggable piece with a tilted target; Hand
// holds a picture moved by tweens. In both, the objects are made in SetUp after the base fixture
// has seeded the random numbers and cleared the log. Px turns canvas-style coordinates, centred
// with y up, into screen pixels with y down on a 1920x1080 screen: Px(-400, 0) is {560, 540} and
// Px(0, 300) is {960, 240}.
Vec2 Px(float x, float y) { return {960 + x, 540 - y}; }

struct TestPiece : Games::Kit::PicturePiece<TestPiece, 2> {
  ENGINE_COMPONENT(TestPiece)
 public:
  // The fixture must fill target and calls before the first drag; the callbacks below write
  // through calls without a null check.
  const ui::RectLayout* target = nullptr;
  bool allowed = true;
  std::vector<std::string>* calls = nullptr;

  void OnDrag(const ui::DragGesture& g) {
    // Makes a callback that appends its own name when run, so the order of the names in calls is
    // the order in which the step ran its parts. It keeps the bare pointer, which is fine for
    // string literals.
    auto note = [this](const char* what) { return [this, what] { calls->push_back(what); }; };
    Games::Kit::DropOnStation(this, g,
                              {.target = target,
                               .allowed = allowed,
                               .sound = note("sound"),
                               .stopHint = note("stop hint"),
                               .nextLayer = note("next layer"),
                               .nextHint = note("next hint")});
  }
};

struct StationKit : KitTest {
  // Belongs to the fixture and starts empty for each test; the piece only points to it.
  std::vector<std::string> calls;
  Node* canvas = nullptr;
  Node* pieceNode = nullptr;
  TestPiece* piece = nullptr;

  void SetUp() override {
    KitTest::SetUp();
    canvas = Node::Create("Canvas");
    canvas->Add<ui::RectLayout>();
    canvas->Add<ui::Canvas>();
    Node* target = Games::Kit::Box(canvas, "Target", {400, 0}, {200, 200});
    // The tilt gives the rotation check something to see: a piece that took only the target's
    // position would stay at 0 degrees, not 30.
    target->SetEulerAngles({0, 0, 30});
    pieceNode = Games::Kit::Piece(canvas, "Piece", nullptr, {-400, 0}, {120, 120});
    ui::Image* held = Games::Kit::Picture(pieceNode, "Held", nullptr, {0, 0}, {130, 130});
    // Made without a sprite and fully transparent, so a test can tell that carrying the piece both
    // sets the sprite and shows the picture.
    held->color.a = 0;
    piece = pieceNode->Add<TestPiece>();
    piece->boxImg = held;
    piece->box = Sprite::Circle(64);
    piece->target = target->Get<ui::RectLayout>();
    piece->calls = &calls;
    h.Frame();
  }
};

TEST_F(StationKit, DroppedOnTheTargetRunsTheStepOnceInOrder) {
  EXPECT_EQ(TestPiece::Instance.get(), piece);
  testing_support::Drag(h, Px(-400, 0), Px(400, 0), 0.4, 10);
  const std::vector<std::string> expected = {"sound", "stop hint", "next layer", "next hint"};
  EXPECT_EQ(calls, expected);
  // World positions are compared because the drop has to match the target itself, not the spot
  // where the finger let go.
  const Vec3 at = pieceNode->position();
  const Vec3 target = piece->target->node()->position();
  EXPECT_NEAR(at.x, target.x, 0.01f);
  EXPECT_NEAR(at.y, target.y, 0.01f);
  EXPECT_NEAR(pieceNode->eulerAngles().z, 30, 0.01f);
  EXPECT_FALSE(piece->quickDrag->enabled());
  EXPECT_FLOAT_EQ(piece->boxImg->color.a, 0);
  h.Frames(3);  // no drag end follows: the piece stays put
  EXPECT_NEAR(pieceNode->position().x, target.x, 0.01f);
  // A second drag on the put-down piece does nothing.
  testing_support::Drag(h, Px(400, 0), Px(-200, 0), 0.3);
  // This drag starts at the target's centre, where the piece now lies, so it would grab the piece
  // if it could still be dragged.
  EXPECT_EQ(calls.size(), expected.size());
}

TEST_F(StationKit, CarriedShowsTheDragPictureAboveThePlayArea) {
  testing_support::TouchDown(h, Px(-400, 0));
  h.Frame();
  // Six moves of 50 right and 50 up carry the piece from (-400, 0) to (-100, 300). The finger
  // stays down, so the checks that follow see the carried state.
  for (int i = 1; i <= 6; ++i) {
    testing_support::TouchMove(h, Px(-400 + 50.0f * i, 50.0f * i));
    h.Frame();
  }
  EXPECT_FLOAT_EQ(piece->boxImg->color.a, 1);
  EXPECT_EQ(piece->boxImg->sprite, piece->box);
  auto* own = pieceNode->Get<ui::Canvas>();
  EXPECT_TRUE(own->overrideSorting);
  EXPECT_EQ(own->sortingOrder, 2);
  // Lets go at the last carried point, far from the target around (400, 0), so the carried look
  // must be undone on a miss as well.
  testing_support::TouchUp(h, Px(-100, 300));
  h.Frame();
  EXPECT_FLOAT_EQ(piece->boxImg->color.a, 0);
  EXPECT_FALSE(own->overrideSorting);
}

struct MissCase {
  const char* name;
  // A point in screen pixels, already converted by Px.
  Vec2 to;
  bool allowed;
};

class StationKitMiss : public StationKit, public ::testing::WithParamInterface<MissCase> {};

TEST_P(StationKitMiss, LetGoElsewhereGoesHomeWithoutTheStep) {
  // Read before the drag, since the piece moves during it.
  const Vec3 home = pieceNode->position();
  // OnDrag reads this afresh on every gesture event, so setting it before the touch is enough.
  piece->allowed = GetParam().allowed;
  testing_support::Drag(h, Px(-400, 0), GetParam().to, 0.4);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(piece->wrongPos);
  EXPECT_NEAR(pieceNode->position().x, home.x, 0.01f);
  EXPECT_NEAR(pieceNode->position().y, home.y, 0.01f);
  EXPECT_FLOAT_EQ(piece->boxImg->color.a, 0);
  EXPECT_TRUE(piece->quickDrag->enabled());
}

// The first case misses the target while dropping is allowed, the second hits it while it is not,
// so each condition is proved on its own. The names become part of the test names and must stay
// unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Cases, StationKitMiss,
                         ::testing::Values(MissCase{"Beside", Px(0, 300), true},
                                           MissCase{"OnTargetNotAllowed", Px(400, 0), false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Hand : KitTest {
  Node* canvas = nullptr;
  ui::Image* hand = nullptr;
  Sequence sequence;
  // Every call builds a new TutorialHand, yet a hint started through one is found and stopped
  // through the next: what they share is the fixture's hand and sequence.
  Games::Kit::TutorialHand Of() { return {hand, sequence, 0.5f}; }
  void SetUp() override {
    KitTest::SetUp();
    canvas = Node::Create("Canvas");
    canvas->Add<ui::RectLayout>();
    canvas->Add<ui::Canvas>();
    hand = Games::Kit::Picture(canvas, "Hand", nullptr, {0, 0}, {100, 100});
    hand->SetEnabled(false);
    h.Frame();
  }
};

TEST_F(Hand, OneHintAtATime) {
  Games::Kit::DragHint(Of(), {-100, 0, 0}, {100, 0, 0});
  EXPECT_TRUE(hand->enabled());
  // Half of the default move: from -100 to 100 in 1 s, the hand passes 0 at 0.5 s.
  h.Seconds(0.5);
  EXPECT_NEAR(hand->node()->position().x, 0, 3);
  // A tap hint replaces the drag hint: the hand stays on its point.
  Games::Kit::TapHint(Of(), {50, 50, 0});
  h.Seconds(0.7);
  EXPECT_NEAR(hand->node()->position().x, 50, 0.01f);
  EXPECT_NEAR(hand->node()->position().y, 50, 0.01f);
  // Kept running: a new hint while one runs leaves the running one alone.
  Games::Kit::DragHint(Of(), {-300, 0, 0}, {300, 0, 0}, Games::Kit::HintStart::KeepRunning);
  // Had the new hint started, the hand would be near 0 by now, half way from -300 to 300; still
  // being at 50 shows that it was left out.
  h.Seconds(0.5);
  EXPECT_NEAR(hand->node()->position().x, 50, 0.01f);
  Games::Kit::StopHint(Of());
  EXPECT_FALSE(hand->enabled());
  EXPECT_FALSE(sequence.IsActive());
  // After a stop a kept-running hint starts.
  Games::Kit::DragHint(Of(), {-300, 0, 0}, {300, 0, 0}, Games::Kit::HintStart::KeepRunning);
  h.Seconds(0.5);
  EXPECT_NEAR(hand->node()->position().x, 0, 6);
}

// A hint's own move time: the hand is half way at half of it and at the target at its end.
TEST_F(Hand, ADragHintTakesItsOwnMoveTime) {
  Games::Kit::TutorialHand slow{hand, sequence, 0.5f, 1.5f};
  Games::Kit::DragHint(slow, {-150, 0, 0}, {150, 0, 0});
  h.Seconds(0.75);
  EXPECT_NEAR(hand->node()->position().x, 0, 4);
  // Stops at 1.49 s, just short of the 1.5 s move, so the hand is read near the end of its first
  // pass.
  h.Seconds(0.74);
  EXPECT_NEAR(hand->node()->position().x, 150, 4);
}

TEST_F(Hand, WithoutAHandNothingRuns) {
  Sequence s;
  Games::Kit::DragHint({nullptr, s, 0.5f}, {0, 0, 0}, {1, 1, 0});
  Games::Kit::TapHint({nullptr, s, 0.5f}, {0, 0, 0});
  EXPECT_FALSE(s.IsActive());
  // Stopping has to cope with a missing hand and an idle sequence too.
  Games::Kit::StopHint({nullptr, s, 0.5f});
}

TEST_F(Hand, BobGoesUpAndBack) {
  Node* n = Node::Create("Bobber");
  n->SetLocalPosition({0, 10, 0});
  // Rises by 20 from the node's own height and returns within 2 s: 10, then 30 at 1 s, then 10
  // again at 2 s.
  Sequence bob = Games::Kit::Bob(n, 20, 2);
  h.Seconds(1);
  EXPECT_NEAR(n->localPosition().y, 30, 0.5f);
  h.Seconds(1);
  EXPECT_NEAR(n->localPosition().y, 10, 0.5f);
  // Still active after a full period, so the bob repeats and has to be killed by its owner.
  EXPECT_TRUE(bob.IsActive());
  bob.Kill();
}

TEST_F(Hand, ParticlePresetsMakeCanvasParticles) {
  auto* confetti = Games::Kit::MakeParticles(canvas, "Confetti", {0, 500}, Games::Kit::kConfetti);
  EXPECT_EQ(confetti->node()->name, "Confetti");
  EXPECT_FALSE(confetti->loop);
  EXPECT_FALSE(confetti->playOnStart);
  EXPECT_EQ(confetti->space, SimulationSpace::World);
  // Asserted rather than expected, because the next line indexes the list.
  ASSERT_EQ(confetti->bursts.size(), 1u);
  EXPECT_FLOAT_EQ(confetti->bursts[0].count.min, 60);
  EXPECT_FLOAT_EQ(confetti->boxSize.x, 2000);
  EXPECT_NE(confetti->node()->Get<ui::ParticleGraphic>(), nullptr);
  h.Frame();
  // Started by hand, as the preset neither loops nor plays on its own; the particles are counted
  // after the next frame.
  confetti->Play();
  h.Frame();
  EXPECT_GT(confetti->particleCount(), 0);
}

}  // namespace
