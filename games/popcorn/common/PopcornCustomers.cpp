#include "games/popcorn/common/PopcornCustomers.h"

#include "engine/ui/Tweens.h"
#include "shell/kit/DragPiece.h"

namespace Games::Popcorn {

using engine::Node;

void Customer::DelayFourTutorial() {
  Node* part = characterParent.get();
  if (!part) return;
  Sequence.Kill();
  Sequence = engine::Sequence::Create();
  Sequence.Append(engine::Tween::LocalMoveY(part, 3, 0.3f).SetEase(engine::Ease::Linear))
      .Append(engine::Tween::LocalMoveY(part, -3, 0.3f).SetEase(engine::Ease::Linear))
      .SetLoops(-1, engine::LoopType::Restart);
}

void Customer::ShowOrder(std::shared_ptr<engine::Sprite> box, std::shared_ptr<engine::Sprite> topping, bool cheese) {
  if (auto* img = popcornItemImg.get(); img && topping) img->sprite = std::move(topping);
  if (auto* img = popcornBoxImg.get(); img && box) img->sprite = std::move(box);
  if (auto* img = cheeseImg.get(); img && cheese) img->SetEnabled(true);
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
  if (auto* figure = c->characterImg.get(); figure && look < static_cast<int>(looks.size())) {
    figure->skeletonData = looks[look];
    figure->Clear();
    figure->Initialize(true);
  }
  if (auto* rig = c->Rig()) rig->IdelAnim();
  return made;
}

}  // namespace Games::Popcorn
