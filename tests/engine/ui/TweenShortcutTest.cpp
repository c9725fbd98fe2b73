/*
 * Starts tweens on interface images, a group and world sprites, steps time with the harness, and
 * compares the animated fields with values worked out by hand. Each test first samples part way,
 * where linear easing makes the expected value a simple fraction, then runs past the end and
 * expects exact targets. Both finish by destroying a target while its tween is still running.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/Views.h"
#include "engine/ui/Group.h"
#include "engine/ui/Tweens.h"

namespace {
using namespace uitest;

TEST(UiTweens, ShortcutsDriveColourAlphaGroupAndFill) {
  testing_support::Harness h;
  Node* canvas = MakeCanvas();
  Image* img = MakeImage(canvas, "img", {0, 0}, {100, 100}, Color(1, 0, 0, 1));
  Image* hand = MakeImage(canvas, "hand", {0, 0}, {100, 100});
  Group* group = canvas->Add<Group>();
  group->alpha = 0;
  img->type = ImageType::Filled;
  img->fillAmount = 0;
  TweenColor(img, Color(0, 0, 1, 1), 1).SetEase(Ease::Linear);
  TweenAlpha(hand, 0, 1).SetEase(Ease::Linear);
  TweenAlpha(group, 1, 1).SetEase(Ease::Linear);
  bool done = false;
  TweenFillAmount(img, 1, 1).SetEase(Ease::Linear).OnComplete([&] { done = true; });
  // Half of each one-second tween: red goes 1 to 0 and blue 0 to 1, so both are near 0.5. The
  // tolerance leaves room for whole-frame steps.
  h.Seconds(0.5);
  EXPECT_NEAR(img->color.r, 0.5f, 0.05f);
  EXPECT_NEAR(img->color.b, 0.5f, 0.05f);
  EXPECT_NEAR(hand->color.a, 0.5f, 0.05f);
  EXPECT_EQ(hand->color.r, 1);  // only the alpha moves
  EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
  EXPECT_NEAR(img->fillAmount, 0.5f, 0.05f);
  // Brings the total to 1.1 s, past the one-second duration, so the end values can be compared
  // exactly.
  h.Seconds(0.6);
  EXPECT_TRUE(done);
  EXPECT_EQ(img->fillAmount, 1);
  EXPECT_EQ(group->alpha, 1);
  EXPECT_EQ(img->color, Color(0, 0, 1, 1));
  // A tween of a destroyed image ends silently: it stops, and the others run on.
  auto orphan = TweenFillAmount(img, 0, 1);
  auto other = TweenAlpha(hand, 1, 1).SetEase(Ease::Linear);
  h.Frame();
  Destroy(img);
  h.Seconds(1.1);
  EXPECT_FALSE(orphan.IsActive());
  EXPECT_EQ(hand->color.a, 1);
  EXPECT_FALSE(other.IsActive());
}

// The candy buttons' pictures are world sprites: they fade and change colour the same way.
TEST(UiTweens, WorldSpritesTweenTheirColourAndAlpha) {
  testing_support::Harness h;
  Node* candy = Node::Create("candy");
  auto* sprite = candy->Add<SpriteView>();
  sprite->color = Color(1, 1, 1, 1);
  auto* button = Node::Create("button")->Add<SpriteView>();
  button->color = Color(1, 0, 0, 1);
  TweenAlpha(sprite, 0.5f, 0.5f).SetEase(Ease::Linear);
  bool done = false;
  TweenColor(button, Color(0, 0, 1, 0), 1).SetEase(Ease::Linear).OnComplete([&] { done = true; });
  // Both alphas meet at 0.75 here: the sprite is halfway from 1 to 0.5, the button a quarter of
  // the way from 1 to 0.
  h.Seconds(0.25);
  EXPECT_NEAR(sprite->color.a, 0.75f, 0.05f);
  EXPECT_EQ(sprite->color.g, 1);  // only the alpha moves
  EXPECT_NEAR(button->color.r, 0.75f, 0.05f);
  EXPECT_NEAR(button->color.a, 0.75f, 0.05f);
  h.Seconds(0.8);
  EXPECT_TRUE(done);
  EXPECT_EQ(sprite->color, Color(1, 1, 1, 0.5f));
  EXPECT_EQ(button->color, Color(0, 0, 1, 0));
  int updates = 0;
  TweenAlpha(sprite, 1, 1).OnUpdate([&] { ++updates; });
  Destroy(candy);
  h.Frame();  // the sprite goes at the end of this frame
  // Counted only after the destroying frame, since the tween may still update during it.
  const int before = updates;
  h.Seconds(1.1);
  EXPECT_EQ(updates, before) << "ran after its sprite went";
}

}  // namespace
