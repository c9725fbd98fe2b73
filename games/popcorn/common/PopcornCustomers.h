#pragma once
// What a popcorn customer is in both modes: a figure with its rig that bobs while it walks, and the
// order bubble with the ordered box, its extra cheese, the topping and a popcorn. Each mode's
// customers derive from `CustomerOf<Ctrl>`, bound to the mode's controller (which holds the
// station state, games/popcorn/common/StationState.h); how a customer leaves, and what its serve
// brings, the mode's classes say.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonImage.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "games/popcorn/common/PopcornStage.h"
#include "shell/kit/Art.h"
#include "shell/kit/CustomerFigure.h"
#include "shell/kit/CustomerRig.h"
#include "shell/kit/SceneMakers.h"

namespace Games::Popcorn {

// Where a customer's parts stand, in interface units about its middle.
struct CustomerLayout {
  engine::Vec2 size;    // the customer, and the parent of its figure
  engine::Vec2 figure;  // the figure
  engine::Vec2 bubble, bubbleSize;
  // in the bubble: the ordered box, its extra cheese, the topping and a popcorn
  engine::Vec2 box, boxSize;
  engine::Vec2 cheeseSize;  // the extra cheese on the large box (it lies on the popcorn of the box ordered)
  engine::Vec2 topping, toppingSize;
  engine::Vec2 popcorn, popcornSize;
};

class Customer : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> popcornBoxImg;
  engine::Ref<engine::ui::Image> popcornItemImg;
  engine::Ref<engine::anim::SkeletonImage> characterImg;
  engine::Ref<engine::ui::Image> cheeseImg;
  engine::Ref<engine::ui::Image> cornImg;
  engine::Ref<engine::ui::Image> popUpImg;
  float popupAnim = 0.5f;
  engine::Ref<engine::Node> characterParent;
  engine::Sequence Sequence;
  CustomerLayout layout;  // where its parts stand (the order's box and cheese are placed by its size)

  // The figure's animation driver.
  virtual CustomerRigBase* Rig() const = 0;

  // Starts the bob: up 3 units and down 3 units, 0.3 s each, again and again.
  void DelayFourTutorial();
  // The order in the bubble: the box of size `boxCode` and the topping's pictures (each left as it
  // is when null) and the extra cheese of a cheese topping. The box stands on the bubble's box
  // place, drawn smaller for the smaller sizes, and the cheese lies on its popcorn.
  void ShowOrder(int boxCode, std::shared_ptr<engine::Sprite> box, std::shared_ptr<engine::Sprite> topping,
                 bool cheese);

 protected:
  Customer() = default;
  Customer(const Customer&) = default;

  // The four order pictures (not the bubble) fade to `alpha` in the popup time.
  void FadeOrder(float alpha);
  // The bubble, then the order pictures, fade to `alpha` in the popup time.
  void FadeBubble(float alpha);
};

template <class Ctrl>
class CustomerOf : public Customer {
 public:
  // The plain arrival: after the walk-in the bob stops and the bubble fades in.
  engine::Routine PopupAnimaion() {
    auto* m = Ctrl::Instance.get();
    co_await engine::Wait(m ? m->customerSwipeAnim : 0);
    if (auto* main = Ctrl::Instance.get()) main->CloudSound();
    Sequence.Kill();
    FadeBubble(1);
  }

 protected:
  CustomerOf() = default;
  CustomerOf(const CustomerOf&) = default;
};

// A customer cloned from `templ` under `base`, walking to where `target` stands in `seconds`, with
// a look drawn from `looks` and its idle loop started. Null without a template or a base.
engine::Node* MakeCustomer(engine::Node* templ, engine::Node* base, const engine::Node* target, float seconds,
                           const std::vector<std::shared_ptr<const engine::anim::SkeletonModel>>& looks);

// A customer template in `templates`: the figure with its `Rig`, and the bubble with its order
// pictures, all transparent until the customer stands at the counter.
template <class Anim, class Rig>
Anim* BuildCustomer(engine::Node* templates, const std::string& name, const CustomerLayout& l) {
  engine::Node* root = Kit::Box(templates, name, {0, 0}, l.size);
  auto* c = root->Add<Anim>();
  c->layout = l;
  engine::Node* body = Kit::Box(root, "CharacterParent", {0, 0}, l.size);
  c->characterParent = body;
  engine::anim::SkeletonImage* figure = Games::MakeCustomerFigure(body, 0, l.figure);
  figure->catchesTouches = false;
  auto* rig = figure->node()->template Add<Rig>();
  rig->character = figure;
  rig->DelayInvok = 8;
  c->characterImg = figure;
  c->sideCharacter = rig;
  c->popupAnim = 0.4f;
  engine::ui::Image* cloud = Kit::Picture(root, "Bubble", Kit::Shape("order_cloud"), l.bubble, l.bubbleSize);
  c->popUpImg = cloud;
  c->popcornBoxImg = Kit::Picture(cloud->node(), "OrderBox", nullptr, l.box, l.boxSize);
  c->cheeseImg = Kit::Picture(cloud->node(), "OrderCheese", Drawn("cheese_topping"),
                              l.box + ToppingOnBox(0, l.boxSize).at, l.cheeseSize);
  c->popcornItemImg = Kit::Picture(cloud->node(), "OrderTopping", nullptr, l.topping, l.toppingSize);
  c->cornImg = Kit::Picture(cloud->node(), "OrderPopcorn", Kit::Emoji("popcorn"), l.popcorn, l.popcornSize);
  for (engine::ui::Image* img :
       {cloud, c->popcornBoxImg.get(), c->cheeseImg.get(), c->popcornItemImg.get(), c->cornImg.get()})
    img->color.a = 0;
  c->cheeseImg->SetEnabled(false);
  return c;
}

}  // namespace Games::Popcorn
