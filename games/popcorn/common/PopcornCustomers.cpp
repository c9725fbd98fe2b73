/*
 * Gives the popcorn customers their shared behaviour: MakeCustomer clones one and sends it walking
 * with a random look, DelayFourTutorial bobs its figure, ShowOrder fills the bubble and the fades
 * show or hide it. The bob lives in the Sequence member, which CustomerOf::PopupAnimaion kills
 * before it fades the bubble in.
 */
#include "games/popcorn/common/PopcornCustomers.h"

#include <algorithm>

#include "engine/ui/RectLayout.h"
#include "engine/ui/Tweens.h"
#include "shell/kit/DragPiece.h"

namespace Games::Popcorn {

using engine::Node;

void Customer::DelayFourTutorial() {
  Node* part = characterParent.get();
  if (!part) return;
  // The loop has no end of its own, so an earlier one must be killed or both would move the same
  // part.
  Sequence.Kill();
  Sequence = engine::Sequence::Create();
  Sequence.Append(engine::Tween::LocalMoveY(part, 3, 0.3f).SetEase(engine::Ease::Linear))
      .Append(engine::Tween::LocalMoveY(part, -3, 0.3f).SetEase(engine::Ease::Linear))
      .SetLoops(-1, engine::LoopType::Restart);
}

void Customer::ShowOrder(int boxCode, std::shared_ptr<engine::Sprite> box, std::shared_ptr<engine::Sprite> topping,
                         bool cheese) {
  if (auto* img = popcornItemImg.get(); img && topping) img->sprite = std::move(topping);
  if (auto* img = popcornBoxImg.get(); img && box) img->sprite = std::move(box);
  // Only ever switches the cheese on; without cheese the image stays as it was, which is off in a
  // new customer from BuildCustomer.
  if (auto* img = cheeseImg.get(); img && cheese) img->SetEnabled(true);
  // The box keeps its bottom on the bubble's box place; the cheese lies on its popcorn.
  const int code = std::clamp(boxCode, 0, 2);
  const float k = kOrderBoxScale[code];
  const engine::Vec2 boxSize = layout.boxSize * k;
  // Lowers the middle by half the lost height: a 100 high box at scale 0.8 is 80 high and sits 10
  // lower, so its bottom stays 50 below layout.box.
  const engine::Vec2 boxAt{layout.box.x, layout.box.y - (layout.boxSize.y - boxSize.y) / 2};
  if (auto* r = popcornBoxImg.get() ? popcornBoxImg->node()->Get<engine::ui::RectLayout>() : nullptr) {
    r->SetAnchoredPosition(boxAt);
    r->SetSizeDelta(boxSize);
  }
  const ToppingPlace onBox = ToppingOnBox(code, boxSize);
  if (auto* r = cheeseImg.get() ? cheeseImg->node()->Get<engine::ui::RectLayout>() : nullptr) {
    r->SetAnchoredPosition(boxAt + onBox.at);
    r->SetSizeDelta(layout.cheeseSize * (onBox.scale * k));
  }
}

void Customer::FadeOrder(float alpha) {
  for (const auto& img : {popcornBoxImg, popcornItemImg, cheeseImg, cornImg})
    if (auto* i = img.get()) engine::ui::TweenAlpha(i, alpha, popupAnim);
}

void Customer::FadeBubble(float alpha) {
  if (auto* i = popUpImg.get()) engine::ui::TweenAlpha(i, alpha, popupAnim);
  FadeOrder(alpha);
}

Node* MakeCustomer(Node* templ, Node* base, const Node* target, float seconds,
                   const std::vector<std::shared_ptr<const engine::anim::SkeletonModel>>& looks) {
  if (!templ || !base) return nullptr;
  Node* made = Node::Clone(*templ, base);
  engine::Tween::Move(made, Kit::WorldPos(target), seconds);
  made->SetLocalPosition({0, 0, 0});
  made->SetLocalScale({1, 1, 1});
  const int look = Kit::RandomIndex(static_cast<int>(looks.size()));
  auto* c = made->Get<Customer>();
  if (!c) return made;
  // The bound test covers an empty list, which has no valid index. A changed skeleton needs the
  // rebuild below before the idle loop starts on it.
  if (auto* figure = c->characterImg.get(); figure && look < static_cast<int>(looks.size())) {
    figure->skeletonData = looks[look];
    figure->Clear();
    figure->Initialize(true);
  }
  if (auto* rig = c->Rig()) rig->IdelAnim();
  return made;
}

}  // namespace Games::Popcorn
