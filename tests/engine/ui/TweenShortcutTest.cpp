#include <gtest/gtest.h>

#include "UiFixture.h"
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
  h.Seconds(0.5);
  EXPECT_NEAR(img->color.r, 0.5f, 0.05f);
  EXPECT_NEAR(img->color.b, 0.5f, 0.05f);
  EXPECT_NEAR(hand->color.a, 0.5f, 0.05f);
  EXPECT_EQ(hand->color.r, 1);  // only the alpha moves
  EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
  EXPECT_NEAR(img->fillAmount, 0.5f, 0.05f);
  h.Seconds(0.6);
  EXPECT_TRUE(done);
  EXPECT_EQ(img->fillAmount, 1);
  EXPECT_EQ(group->alpha, 1);
  EXPECT_EQ(img->color, Color(0, 0, 1, 1));
  // A tween of a destroyed image ends silently.
  TweenFillAmount(img, 0, 1);
  h.Frame();
  Destroy(img);
  h.Seconds(1.1);
  SUCCEED();
}

}  // namespace
