#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "support/Touch.h"

namespace {
using namespace uitest;
using testing_support::Harness;

// A 400 x 200 window on a 1200 x 200 strip (a horizontal map scroll), with a scroll bar.
struct Strip {
  Node* canvas;
  ScrollView* view;
  RectLayout* content;
  Scrollbar* bar;
  Button* item;
  int clicks = 0;
  explicit Strip(ScrollMovement movement = ScrollMovement::Elastic) {
    canvas = MakeCanvas();
    Image* window = MakeImage(canvas, "viewport", {0, 0}, {400, 200}, Color(0.9f, 0.9f, 0.9f));
    window->node()->Add<ClipMask>();
    Node* c = Node::Create("content", window->node());
    content = c->Add<RectLayout>();
    content->Place({0, 0.5f}, {0, 0}, {1200, 200}, {0, 0.5f});
    Image* it = MakeImage(c, "item", {-300, 0}, {100, 100});  // 300 units from the strip's left
    item = it->node()->Add<Button>();
    item->onClick.AddListener([this] { ++clicks; });
    Node* barNode = MakeRect(canvas, "bar", {0, -150}, {400, 20});
    barNode->Add<Image>();
    Node* area = Node::Create("area", barNode);
    Layout(area).Stretch();
    Node* handle = Node::Create("handle", area);
    Layout(handle).Stretch();
    handle->Add<Image>();
    bar = barNode->Add<Scrollbar>();
    bar->handleRect = handle->Get<RectLayout>();
    view = window->node()->Add<ScrollView>();
    view->content = content;
    view->vertical = false;
    view->movementType = movement;
    view->horizontalScrollbar = bar;
  }
};

TEST(ScrollView, NormalizedPositionMapsTheContentEdgesToTheViewport) {
  Harness h;
  Strip s;
  h.Frame();
  EXPECT_NEAR(s.view->horizontalNormalizedPosition(), 0, 1e-4f);
  struct Case {
    float normalized, anchoredX;
  } cases[] = {{1, -800}, {0.5f, -400}, {0.25f, -200}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.normalized);
    s.view->SetHorizontalNormalizedPosition(c.normalized);
    EXPECT_NEAR(s.content->anchoredPosition().x, c.anchoredX, 1e-3f);
    EXPECT_NEAR(s.view->horizontalNormalizedPosition(), c.normalized, 1e-4f);
  }
  // Content narrower than the viewport reads 0 at or right of the left edge, 1 when pushed left.
  s.content->SetSizeDelta({300, 200});
  s.content->SetAnchoredPosition({0, 0});
  EXPECT_EQ(s.view->horizontalNormalizedPosition(), 0);
  s.content->SetAnchoredPosition({-10, 0});
  EXPECT_EQ(s.view->horizontalNormalizedPosition(), 1);
}

TEST(ScrollView, ScrollBarFollowsTheViewAndDrivesIt) {
  Harness h;
  Strip s;
  h.Frame();
  EXPECT_NEAR(s.bar->size(), 400.0f / 1200.0f, 1e-3f);
  EXPECT_NEAR(s.bar->value(), 0, 1e-4f);
  s.bar->SetValue(0.75f);  // as a tween of the bar's value does
  EXPECT_NEAR(s.content->anchoredPosition().x, -600, 1e-3f);
  h.Frame();
  EXPECT_NEAR(s.bar->value(), 0.75f, 1e-4f);
  // The handle spans its part of the bar.
  Rect handle = s.bar->handleRect->worldRect();
  EXPECT_NEAR(handle.width, 400.0f / 3, 0.01f);
  EXPECT_NEAR(handle.xMin(), -200 + 0.75f * (400 - 400.0f / 3), 0.01f);
  s.view->SetHorizontalNormalizedPosition(0.5f);
  h.Frame();
  EXPECT_NEAR(s.bar->value(), 0.5f, 1e-4f);
}

TEST(ScrollView, DraggingMovesTheContentWithTheFinger) {
  Harness h;
  Strip s;
  h.Frame();
  // Press on the item (a button) and drag: the view scrolls and the button does not click.
  testing_support::Drag(h, Px(100, 0), Px(-100, 0), 0.3, 60);
  EXPECT_NEAR(s.content->anchoredPosition().x, -200, 0.5f);
  EXPECT_EQ(s.clicks, 0);
  // Resting before the release leaves no speed: the content stays where the finger left it.
  h.Seconds(1);
  EXPECT_NEAR(s.content->anchoredPosition().x, -200, 0.5f);
  EXPECT_NEAR(s.bar->value(), 0.25f, 1e-3f);
  // A tap on the item (now at canvas x -100) still clicks; outside the window it is clipped.
  testing_support::Tap(h, Px(-100, 0));
  EXPECT_EQ(s.clicks, 1);
  s.view->SetHorizontalNormalizedPosition(0.5f);  // the item moves to x -300, out of the window
  testing_support::Tap(h, Px(-300, 0));
  EXPECT_EQ(s.clicks, 1);
}

TEST(ScrollView, EdgesAreClampedOrElastic) {
  {
    Harness h;
    Strip s(ScrollMovement::Clamped);
    h.Frame();
    testing_support::Drag(h, Px(0, 0), Px(150, 0), 0.3, 1, false);
    EXPECT_NEAR(s.content->anchoredPosition().x, 0, 1e-3f);
    testing_support::TouchUp(h, Px(150, 0));
  }
  {
    Harness h;
    Strip s(ScrollMovement::Elastic);
    h.Frame();
    testing_support::Drag(h, Px(0, 0), Px(150, 0), 0.3, 1, false);
    float pulled = s.content->anchoredPosition().x;
    EXPECT_GT(pulled, 10);    // pulled past the edge...
    EXPECT_LT(pulled, 150);   // ...but less than the finger moved
    testing_support::TouchUp(h, Px(150, 0));
    h.Seconds(1.5);
    EXPECT_NEAR(s.content->anchoredPosition().x, 0, 0.5f);  // and springs back
  }
}

TEST(ScrollView, AFlickCarriesOnAndSlowsDown) {
  Harness h;
  Strip s;
  h.Frame();
  testing_support::Swipe(h, Px(100, 0), Px(-50, 0), 0.1);
  float atRelease = s.content->anchoredPosition().x;
  EXPECT_LT(s.view->velocity().x, -100);
  h.Frames(10);
  float later = s.content->anchoredPosition().x;
  EXPECT_LT(later, atRelease - 50);  // still moving left after the finger left
  h.Seconds(6);
  float end = s.content->anchoredPosition().x;
  EXPECT_EQ(s.view->velocity().x, 0);
  EXPECT_GE(end, -800 - 0.5f);  // stopped inside the strip
  EXPECT_LE(end, 0.5f);
}

TEST(Slider, ValueFollowsThePointerAndClamps) {
  Harness h;
  Node* canvas = MakeCanvas();
  Node* sn = MakeRect(canvas, "slider", {0, 0}, {400, 40});
  sn->Add<Image>();
  Node* fillArea = Node::Create("fillArea", sn);
  Layout(fillArea).Stretch();
  Node* fill = Node::Create("fill", fillArea);
  Layout(fill).Stretch();
  fill->Add<Image>();
  auto* slider = sn->Add<Slider>();
  slider->fillRect = fill->Get<RectLayout>();
  slider->minValue = 10;
  slider->maxValue = 20;
  float heard = 0;
  int calls = 0;
  slider->onValueChanged.AddListener([&](float v) {
    heard = v;
    ++calls;
  });
  h.Frame();
  testing_support::Drag(h, Px(-100, 0), Px(100, 0), 0.2, 1, false);
  EXPECT_NEAR(slider->value(), 17.5f, 0.01f);
  EXPECT_NEAR(heard, 17.5f, 0.01f);
  EXPECT_NEAR(Layout(fill).worldRect().width, 300, 0.05f);
  testing_support::TouchMove(h, Px(900, 0));  // past the end
  testing_support::TouchUp(h, Px(900, 0));
  EXPECT_EQ(slider->value(), 20);
  int before = calls;
  slider->SetValue(20);  // no change, no call
  EXPECT_EQ(calls, before);
  slider->wholeNumbers = true;
  slider->SetValue(12.4f);
  EXPECT_EQ(slider->value(), 12);
  slider->SetValueWithoutNotify(-5);
  EXPECT_EQ(slider->value(), 10);
  EXPECT_EQ(calls, before + 1);
}

}  // namespace
