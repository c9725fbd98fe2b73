#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/InterfaceSystem.h"
#include "support/Touch.h"

namespace {
using namespace uitest;
using testing_support::Harness;

// A station piece as the games write them: remembers home at drag start, follows the finger,
// is accepted on the first drag step whose touch lies over the target (snaps there and switches
// its drag off), and goes home on drag end when a step happened off the target.
struct StationPiece : Component {
  ENGINE_COMPONENT(StationPiece)
  Ref<Draggable> drag;
  Ref<RectLayout> target;
  Vec3 home;
  bool wrongPos = false;
  int starts = 0, steps = 0, ends = 0, accepted = 0;
  long long acceptedFrame = -1;

  void OnCreate() override {
    drag = node()->Get<Draggable>();
    drag->onDragStart.AddListener(this, &StationPiece::OnDragStart);
    drag->onDrag.AddListener(this, &StationPiece::OnDrag);
    drag->onDragEnd.AddListener(this, &StationPiece::OnDragEnd);
  }
  void OnDragStart(const DragGesture&) {
    ++starts;
    home = node()->position();
  }
  void OnDrag(const DragGesture& g) {
    ++steps;
    node()->SetPosition(g.worldPosition);
    if (g.IsOver(target.get())) {
      node()->SetPosition(target->node()->position());
      drag->SetEnabled(false);
      ++accepted;
      acceptedFrame = Time::frameCount();
    } else {
      wrongPos = true;
    }
  }
  void OnDragEnd(const DragGesture&) {
    ++ends;
    if (wrongPos) node()->SetPosition(home);
  }
};

struct Station {
  Node* canvas;
  Node* piece;
  Node* target;
  StationPiece* logic;
  Station() {
    canvas = MakeCanvas();
    target = MakeRect(canvas, "target", {400, 0}, {200, 200});  // an invisible drop rectangle
    piece = MakeImage(canvas, "piece", {-400, 0}, {100, 100})->node();
    piece->Add<Draggable>();
    logic = piece->Add<StationPiece>();
    logic->target = target->Get<RectLayout>();
  }
};

TEST(Drag, DropIsTakenOnTheFirstStepOverTheTargetAndEndsSilently) {
  Harness h;
  Station s;
  h.Frame();
  // Move the finger step by step towards the target and watch the first frame inside it.
  testing_support::TouchDown(h, Px(-400, 0));
  long long firstInside = -1;
  for (int i = 1; i <= 30; ++i) {
    Vec2 p = Px(-400 + i * 30.0f, 0);
    bool inside = Layout(s.target).ContainsScreenPoint(p);
    testing_support::TouchMove(h, p);
    if (inside && firstInside < 0) firstInside = Time::frameCount();
    if (firstInside < 0) {
      EXPECT_EQ(s.logic->accepted, 0) << "accepted before reaching the target";
    }
  }
  ASSERT_GT(firstInside, 0);
  EXPECT_EQ(s.logic->accepted, 1);
  EXPECT_EQ(s.logic->acceptedFrame, firstInside);
  // Snapped, no more steps after the accept although the finger kept moving.
  int stepsAtAccept = s.logic->steps;
  h.Frames(3);
  EXPECT_EQ(s.logic->steps, stepsAtAccept);
  EXPECT_NEAR(s.piece->position().x, s.target->position().x, 1e-3f);
  EXPECT_NEAR(s.piece->position().y, s.target->position().y, 1e-3f);
  testing_support::TouchUp(h, Px(500, 0));
  EXPECT_EQ(s.logic->ends, 0);  // switched off: no drag end, so the piece does not go home
  EXPECT_NEAR(s.piece->position().x, 400, 1e-3f);
  EXPECT_EQ(s.logic->starts, 1);
}

TEST(Drag, MissedDropGoesHomeOnRelease) {
  Harness h;
  Station s;
  h.Frame();
  testing_support::Drag(h, Px(-400, 0), Px(0, 300), 0.3);
  EXPECT_EQ(s.logic->accepted, 0);
  EXPECT_EQ(s.logic->ends, 1);
  EXPECT_NEAR(s.piece->position().x, -400, 1e-3f);
  EXPECT_NEAR(s.piece->position().y, 0, 1e-3f);
  // Several wrong tries in a row each return it; then a right one is taken.
  testing_support::Drag(h, Px(-400, 0), Px(0, -300), 0.3);
  EXPECT_NEAR(s.piece->position().x, -400, 1e-3f);
  testing_support::Drag(h, Px(-400, 0), Px(400, 0), 0.3);
  EXPECT_EQ(s.logic->accepted, 1);
  EXPECT_EQ(s.logic->ends, 2);
}

TEST(Drag, FiresEveryFrameWhileHeldEvenWithoutMoving) {
  Harness h;
  Station s;
  h.Frame();
  testing_support::TouchDown(h, Px(-400, 0));
  EXPECT_EQ(s.logic->starts, 1);
  EXPECT_EQ(s.logic->steps, 1);  // the press frame is a step too
  h.Frames(10);
  EXPECT_EQ(s.logic->steps, 11);
  testing_support::TouchUp(h, Px(-400, 0));
  EXPECT_EQ(s.logic->steps, 11);
  EXPECT_EQ(s.logic->ends, 1);
}

// Switching the drag off mid-drag (the component, or the node) and on again.
TEST(Drag, SwitchedOffMidDragEndsSilentlyAndResumesWhenSwitchedOnAgain) {
  struct Case {
    const char* name;
    std::function<void(Station&, bool)> set;
  } cases[] = {
      {"component", [](Station& s, bool on) { s.logic->drag->SetEnabled(on); }},
      {"node", [](Station& s, bool on) { s.piece->SetActive(on); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    Station s;
    h.Frame();
    testing_support::TouchDown(h, Px(-400, 0));
    testing_support::TouchMove(h, Px(-350, 50));
    int steps = s.logic->steps;
    c.set(s, false);
    h.Frames(5);
    EXPECT_EQ(s.logic->steps, steps);
    EXPECT_EQ(s.logic->ends, 0);
    EXPECT_TRUE(s.logic->drag->isDragging());
    c.set(s, true);
    h.Frames(3);
    EXPECT_EQ(s.logic->steps, steps + 3);  // the same drag goes on...
    EXPECT_EQ(s.logic->starts, 1);         // ...without a new start
    testing_support::TouchUp(h, Px(-350, 50));
    EXPECT_EQ(s.logic->ends, 1);
    EXPECT_FALSE(s.logic->drag->isDragging());
  }
}

// A belt part that bounces back: over the bounce zone it runs its own end work and cancels the
// drag; neither the rest of the press nor switching the component off and on brings it back.
TEST(Drag, CancelEndsTheDragForTheRestOfThePress) {
  struct Case {
    const char* name;
    std::function<void(Station&)> afterCancel;
  } cases[] = {
      {"left alone", [](Station&) {}},
      {"switched off and on",
       [](Station& s) {
         s.logic->drag->SetEnabled(false);
         s.logic->drag->SetEnabled(true);
       }},
      {"node hidden and shown",
       [](Station& s) {
         s.piece->SetActive(false);
         s.piece->SetActive(true);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    Station s;
    Node* bounce = MakeRect(s.canvas, "bounce", {0, 300}, {200, 200});
    int bounced = 0;
    s.logic->drag->onDrag.AddListener([&](const DragGesture& g) {
      if (!g.IsOver(bounce->Get<RectLayout>())) return;
      ++bounced;
      s.logic->OnDragEnd(g);  // the part's own end work, as the games call it
      g.drag->Cancel();
    });
    h.Frame();
    testing_support::TouchDown(h, Px(-400, 0));
    testing_support::TouchMove(h, Px(0, 300));
    ASSERT_EQ(bounced, 1);
    EXPECT_FALSE(s.logic->drag->isDragging());
    const int steps = s.logic->steps;
    c.afterCancel(s);
    testing_support::TouchMove(h, Px(20, 300));
    h.Frames(3);
    testing_support::TouchUp(h, Px(20, 300));
    EXPECT_EQ(bounced, 1);
    EXPECT_EQ(s.logic->steps, steps);
    EXPECT_EQ(s.logic->ends, 1) << "only the end the listener ran itself";
    EXPECT_EQ(s.logic->starts, 1);
    // The next press is a new drag.
    testing_support::Drag(h, Px(-400, 0), Px(-300, -100), 0.2);
    EXPECT_EQ(s.logic->starts, 2);
    EXPECT_EQ(s.logic->ends, 2);
  }
}

TEST(Drag, ReleasedWhileOffIsLostAndANewPressStartsANewDrag) {
  Harness h;
  Station s;
  h.Frame();
  testing_support::TouchDown(h, Px(-400, 0));
  s.logic->drag->SetEnabled(false);
  testing_support::TouchUp(h, Px(-300, 0));
  s.logic->drag->SetEnabled(true);
  h.Frames(3);
  EXPECT_EQ(s.logic->ends, 0);
  EXPECT_EQ(s.logic->steps, 1);
  EXPECT_FALSE(s.logic->drag->isDragging());
  testing_support::Tap(h, Px(-400, 0));
  EXPECT_EQ(s.logic->starts, 2);
  EXPECT_EQ(s.logic->ends, 1);
}

TEST(Drag, OffAtPressTimeDoesNotTakeTheTouchEvenIfSwitchedOnLater) {
  Harness h;
  Station s;
  s.logic->drag->SetEnabled(false);
  h.Frame();
  testing_support::TouchDown(h, Px(-400, 0));
  s.logic->drag->SetEnabled(true);
  h.Frames(3);
  testing_support::TouchUp(h, Px(-400, 0));
  EXPECT_EQ(s.logic->starts + s.logic->steps + s.logic->ends, 0);
}

TEST(Drag, TouchOverTestWorksForInactiveAndInvisibleRectangles) {
  Harness h;
  Station s;
  h.Frame();
  RectLayout* target = s.target->Get<RectLayout>();
  EXPECT_TRUE(Draggable::IsTouchOver(Px(400, 0), target));
  EXPECT_TRUE(Draggable::IsTouchOver(Px(499, 99), target));
  EXPECT_FALSE(Draggable::IsTouchOver(Px(501, 0), target));
  s.target->SetActive(false);
  EXPECT_TRUE(Draggable::IsTouchOver(Px(400, 0), target));
  s.canvas->SetActive(false);
  EXPECT_TRUE(Draggable::IsTouchOver(Px(400, 0), target));
  EXPECT_FALSE(Draggable::IsTouchOver(Px(0, 0), target));
  EXPECT_FALSE(Draggable::IsTouchOver(Px(0, 0), nullptr));
}

TEST(Drag, GestureCarriesScreenAndWorldPositions) {
  Harness h;
  Station s;
  h.Frame();
  std::vector<DragGesture> seen;
  s.logic->drag->onDrag.AddListener([&](const DragGesture& g) { seen.push_back(g); });
  testing_support::TouchDown(h, Px(-400, 0));
  testing_support::TouchMove(h, Px(-380, 10));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].position, Px(-380, 10));
  EXPECT_EQ(seen[1].startPosition, Px(-400, 0));
  EXPECT_NEAR(seen[1].deltaPosition.x, 20, 1e-3f);
  EXPECT_NEAR(seen[1].deltaPosition.y, -10, 1e-3f);  // screen y runs down
  EXPECT_NEAR(seen[1].worldPosition.x, -380, 1e-3f);
  EXPECT_NEAR(seen[1].worldPosition.y, 10, 1e-3f);
  EXPECT_NEAR(seen[1].startWorldPosition.x, -400, 1e-3f);
  testing_support::TouchUp(h, Px(-380, 10));
}

}  // namespace
