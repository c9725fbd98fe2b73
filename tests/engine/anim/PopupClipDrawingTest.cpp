// Animator clips on interface values: the popups and machines of the games fade canvas groups,
// fill images and slide and size rectangles through their clips.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "support/Harness.h"

using namespace engine;
using namespace engine::anim;

namespace {

// Clip paths are looked up from the node that carries the Animator: an empty path is the popup
// itself and "Bar" its child. No call starts the state; the layer's only state plays by itself.
TEST(PopupClips, CurvesDriveGroupAlphaFillAmountAnchoredPositionAndSize) {
  testing_support::Harness h;
  Node* canvas = Node::Create("canvas");
  canvas->Add<ui::Canvas>();
  Node* popup = Node::Create("Popup", canvas);
  ui::Layout(popup);
  auto* group = popup->Add<ui::Group>();
  Node* bar = Node::Create("Bar", popup);
  ui::RectLayout& barRect = ui::Layout(bar);
  barRect.SetSizeDelta({100, 20});
  auto* fill = bar->Add<ui::Image>();
  fill->type = ui::ImageType::Filled;

  auto clip = std::make_shared<AnimationClip>("Open", false);
  clip->SetLength(1);
  clip->AddCurve("", "alpha").Key(0, {0}).Key(1, {1});
  clip->AddCurve("Bar", "fillAmount").Key(0, {0}).Key(1, {1});
  // One curve can carry several floats. With the 2 here each key holds x and y, so at half the
  // clip y stands halfway between -200 and 0, at -100.
  clip->AddCurve("Bar", "anchoredPosition", PropertyKind::Floats, 2).Key(0, {0, -200}).Key(1, {0, 0});
  // The suffix picks a single axis: x goes from 100 to 300, so 200 at 0.5 s, while y stays at the
  // 20 set above.
  clip->AddCurve("Bar", "sizeDelta.x").Key(0, {100}).Key(1, {300});
  auto machine = std::make_shared<AnimatorController>();
  machine->AddLayer("Base").AddState("Open", clip);
  popup->Add<Animator>(machine);

  h.Frame(0.5);
  EXPECT_NEAR(group->alpha, 0.5f, 1e-3f);
  EXPECT_NEAR(fill->fillAmount, 0.5f, 1e-3f);
  EXPECT_NEAR(barRect.anchoredPosition().y, -100, 1e-2f);
  EXPECT_NEAR(barRect.sizeDelta().x, 200, 1e-2f);
  EXPECT_NEAR(barRect.sizeDelta().y, 20, 1e-3f) << "the axis a curve does not name keeps its value";
  // Total time is now 1.5 s, past the 1 s clip, so the exact comparisons check that a one-shot
  // rests on its last keys.
  h.Frame(1);
  EXPECT_EQ(group->alpha, 1);
  EXPECT_EQ(fill->fillAmount, 1);
  EXPECT_NEAR(barRect.anchoredPosition().y, 0, 1e-3f);
  EXPECT_NEAR(barRect.sizeDelta().x, 300, 1e-3f);
}

}  // namespace
