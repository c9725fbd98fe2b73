/*
 * Drives buttons through simulated touches and checks who hears the click and how the target
 * graphic is tinted. Each test creates a harness first, builds its nodes, and runs a frame before
 * the first touch. Clicks are observed through listeners on the button's signal, either lambdas
 * that count into test variables or methods bound to a component. The tint tests read the colour
 * back from the graphic after the state has changed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "support/Touch.h"

namespace {
using namespace uitest;
using testing_support::Harness;

// A click counter that lives on the node, so each clone carries its own count. Hit is also
// registered under its name, which lets a listener be bound by string as well as by member
// pointer.
struct Clicks : Component {
  ENGINE_COMPONENT(Clicks)
  int count = 0;
  void Hit() { ++count; }
  ENGINE_OPS(Clicks, Component, {"Hit", &Clicks::Hit})
};

// The listener captures this, so a scene has to stay where it was built: clicks on a copy's button
// would still be counted in the original.
struct ButtonScene {
  Node* canvas;
  Button* button;
  int clicks = 0;
  ButtonScene() {
    canvas = MakeCanvas();
    Image* img = MakeImage(canvas, "Button", {0, 0}, {200, 100});
    MakeImage(img->node(), "Label", {0, 0}, {100, 40});  // a child picture over the button
    button = img->node()->Add<Button>();
    button->onClick.AddListener([this] { ++clicks; });
  }
};

// The button is 200 by 100 around the origin, so it reaches 100 sideways and 50 up and down. x =
// 300 is therefore beside it, while the slide from (-80, 0) to (80, 30) stays inside and still
// counts as one click.
TEST(Button, ClickNeedsPressAndReleaseOverTheSameButton) {
  struct Case {
    const char* name;
    Vec2 down, up;
    int clicks;
  } cases[] = {
      {"on the button", Px(0, 0), Px(0, 0), 1},
      {"on its child picture", Px(10, 5), Px(10, 5), 1},
      {"released beside it", Px(0, 0), Px(300, 0), 0},
      {"pressed beside it", Px(300, 0), Px(0, 0), 0},
      {"slid inside the button", Px(-80, 0), Px(80, 30), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    ButtonScene s;
    h.Frame();
    testing_support::Drag(h, c.down, c.up, 0.1);
    EXPECT_EQ(s.clicks, c.clicks);
  }
}

TEST(Button, NotInteractableButtonOrGroupSwallowsTheTap) {
  Harness h;
  ButtonScene s;
  h.Frame();
  s.button->interactable = false;
  testing_support::Tap(h, "Button");
  EXPECT_EQ(s.clicks, 0);
  s.button->interactable = true;
  // The group sits on the canvas, above the button, and the button's own flag is on again, so only
  // the group can block this tap.
  Group* g = s.canvas->Add<Group>();
  g->interactable = false;
  testing_support::Tap(h, "Button");
  EXPECT_EQ(s.clicks, 0);
  g->interactable = true;
  testing_support::Tap(h, "Button");
  EXPECT_EQ(s.clicks, 1);
  // A disabled button component does not take the tap either.
  s.button->SetEnabled(false);
  testing_support::Tap(h, "Button");
  EXPECT_EQ(s.clicks, 1);
}

TEST(Button, ListenersCanBeRemovedAlsoDuringAClick) {
  Harness h;
  ButtonScene s;
  h.Frame();
  std::vector<int> calls;
  Signal<>::Id second = 0;
  // second is captured by reference and gets its real id only after this call; by the time of the
  // tap the lambda sees that id.
  Signal<>::Id first = s.button->onClick.AddListener([&] {
    calls.push_back(1);
    s.button->onClick.RemoveListener(second);  // removed while the click runs: not called
  });
  second = s.button->onClick.AddListener([&] { calls.push_back(2); });
  testing_support::Tap(h, "Button");
  EXPECT_EQ(calls, std::vector<int>{1});
  EXPECT_TRUE(s.button->onClick.RemoveListener(first));
  EXPECT_FALSE(s.button->onClick.RemoveListener(first));
  testing_support::Tap(h, "Button");
  EXPECT_EQ(calls, std::vector<int>{1});
  // The scene's own listener heard both taps, untouched by the removal of the others.
  EXPECT_EQ(s.clicks, 2);
  s.button->onClick.RemoveAllListeners();
  testing_support::Tap(h, "Button");
  EXPECT_EQ(s.clicks, 2);
}

TEST(Button, ACloneCallsIntoItsOwnCopyAndDropsRunTimeListeners) {
  Harness h;
  Node* canvas = MakeCanvas();
  Node* tpl = Node::CreateTemplate("Tile");
  Layout(tpl).Place({0.5f, 0.5f}, {0, 0}, {100, 100});
  tpl->Add<Image>();
  auto* handler = tpl->Add<Clicks>();
  auto* button = tpl->Add<Button>();
  button->onClick.AddListener(handler, &Clicks::Hit);   // bound: follows the copy
  button->onClick.AddListener(handler, std::string("Hit"));  // by operation name: follows too
  int runtime = 0;
  button->onClick.AddListener([&] { ++runtime; });      // run-time: stays with the original
  Node* a = Node::Clone(*tpl, canvas);
  Layout(a).SetAnchoredPosition({-300, 0});
  Node* b = Node::Clone(*tpl, canvas);
  Layout(b).SetAnchoredPosition({300, 0});
  h.Frame();
  testing_support::Tap(h, Px(300, 0));
  // One tap gives two hits, one from the member pointer binding and one from the binding by name.
  // The copies lie 600 apart and are 100 wide, so the tap reaches only b.
  EXPECT_EQ(b->Get<Clicks>()->count, 2);
  EXPECT_EQ(a->Get<Clicks>()->count, 0);
  EXPECT_EQ(handler->count, 0);
  EXPECT_EQ(runtime, 0);
  EXPECT_EQ(b->Get<Button>()->onClick.listenerCount(), 2);
  // A bound listener whose target is gone is skipped; the button's other listeners still hear.
  Destroy(b->Get<Clicks>());
  h.Frame();
  int after = 0;
  b->Get<Button>()->onClick.AddListener([&] { ++after; });
  testing_support::Tap(h, Px(300, 0));
  EXPECT_EQ(b->Get<Clicks>(), nullptr);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(a->Get<Clicks>()->count, 0);
  EXPECT_EQ(handler->count, 0);
}

TEST(Button, TintShowsPressedAndDisabledStates) {
  Harness h;
  ButtonScene s;
  // Without a fade the tint jumps to its final colour, so it can be compared exactly right after
  // each touch.
  s.button->colors.fadeDuration = 0;
  s.button->colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
  s.button->colors.disabledColor = Color(0.2f, 0.2f, 0.2f, 0.5f);
  h.Frame();
  Graphic* g = s.button->targetGraphic.get();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->tint(), Color::White());
  testing_support::TouchDown(h, Px(0, 0));
  EXPECT_EQ(g->tint(), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(s.button->state(), SelectionState::Pressed);
  testing_support::TouchUp(h, Px(0, 0));
  EXPECT_EQ(g->tint(), Color::White());
  s.button->interactable = false;
  h.Frame();
  EXPECT_EQ(g->tint(), Color(0.2f, 0.2f, 0.2f, 0.5f));
  // The tint multiplies the image's own colour when drawn; the colour itself is untouched.
  EXPECT_EQ(g->color, Color::White());
  // The image's own alpha 1 times the tint's alpha 0.5 gives 0.5.
  EXPECT_FLOAT_EQ(g->DrawColor(1).a, 0.5f);
}

TEST(Button, TintFadesOverItsDurationInRealTime) {
  Harness h;
  ButtonScene s;
  s.button->colors.fadeDuration = 0.1f;
  s.button->colors.disabledColor = Color(0, 0, 0, 1);
  h.Frame();
  Time::SetTimeScale(0);  // real time still runs
  s.button->interactable = false;
  // Red runs from 1 to 0. After two frames it has to lie strictly between, which rules out both a
  // jump and a fade halted by the zero time scale; after eight more it has to have arrived.
  h.Frames(2);
  float early = s.button->targetGraphic->tint().r;
  EXPECT_GT(early, 0.0f);
  EXPECT_LT(early, 1.0f);
  h.Frames(8);
  EXPECT_FLOAT_EQ(s.button->targetGraphic->tint().r, 0.0f);
  Time::SetTimeScale(1);
}

}  // namespace
