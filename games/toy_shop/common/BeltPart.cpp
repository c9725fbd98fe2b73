/*
 * Moves a belt part's root along the path frame by frame and turns drags of its child into a slide
 * back, a bounce or a flight into the cart. CheckNode opens a path segment, OnUpdate interpolates
 * along it. During a drag the two live apart: the child goes under the scene's drag parent, if
 * there is one, while the root travels on, so the root's child count tells OnUpdate whether there
 * is something to throw away. BeltPicture sits on the child and forwards its drag events to the
 * part.
 */
#include "games/toy_shop/common/BeltPart.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "shell/kit/DragPiece.h"
#include "shell/sound/SoundController.h"

namespace Games::ToyShop {

using engine::Node;
using engine::Vec3;
using engine::ui::DragGesture;

namespace {

// The canvas on the hover picture's object lifts it above the belt while the part is carried.
void LiftHover(engine::ui::Image* hover, bool on) {
  if (hover) Games::Kit::OverrideSorting(hover->node(), on, 10);
}

}  // namespace

void BeltPartBase::OnStart() {
  if (!Player) Player = node();
  childObject = node()->childCount() > 0 ? node()->GetChild(0) : nullptr;
  CheckNode();
  Node* child = childObject.get();
  if (!child) return;
  drag_ = child->Get<engine::ui::Draggable>();
}

void BeltPicture::OnStart() {
  // The Ref is copied once here, so `part` must be set before the first frame; an event whose
  // owner is gone is dropped.
  engine::Ref<BeltPartBase> owner = part;
  Games::Kit::TakeDrag(
      this,
      [owner](const DragGesture& g) {
        if (BeltPartBase* p = owner.get()) p->OnDragStart(g);
      },
      [owner](const DragGesture& g) {
        if (BeltPartBase* p = owner.get()) p->OnDrag(g);
      },
      [owner](const DragGesture& g) {
        if (BeltPartBase* p = owner.get()) p->OnDragEnd(g);
      });
}

// Opens the segment towards CurrentNode, with progress 0 at the root's present place. Without a
// path, or with an index outside it, the previous target stays.
void BeltPartBase::CheckNode() {
  Timer = 0;
  const Vec3 here = node()->position();
  startPosition = {here.x, here.y};
  const BeltScene s = Scene();
  if (s.path && CurrentNode >= 0 && CurrentNode < static_cast<int>(s.path->size()))
    if (Node* target = (*s.path)[static_cast<size_t>(CurrentNode)].get()) CurrentPositionHolder = target->position();
}

void BeltPartBase::OnUpdate() {
  if (Halted()) return;
  Node* player = Player ? Player.get() : node();
  if (BeltRuns()) Timer += engine::Time::deltaTime() * MoveSpeed;
  const Vec3 at = player->position();
  const float dx = CurrentPositionHolder.x - at.x, dy = CurrentPositionHolder.y - at.y;
  if (std::sqrt(dx * dx + dy * dy) > 0.1f) {
    // MoveSpeed is a share of the segment per second, not a distance: at 0.32 a segment lasts 1 /
    // 0.32 = 3.125 s whatever its length. Between x -720 and -100, t = 0.5 gives -410. The clamp
    // lands a long frame exactly on the node, so the next frame passes the 0.1 test and moves on.
    const float t = std::clamp(Timer, 0.0f, 1.0f);
    player->SetPosition({startPosition.x + (CurrentPositionHolder.x - startPosition.x) * t,
                         startPosition.y + (CurrentPositionHolder.y - startPosition.y) * t, at.z});
    return;
  }
  const BeltScene s = Scene();
  const int last = s.path ? static_cast<int>(s.path->size()) - 1 : 0;
  if (CurrentNode < last) {
    ++CurrentNode;
    CheckNode();
  } else if (node()->childCount() > 0) {
    // Comes again on each frame while the child is here, so an override must bear repeated calls.
    // A child still being carried leaves the root empty, and it waits here until the child
    // returns.
    AtBeltEnd();
  } else if (inCart_) {
    // Its part is in the cart: nothing is left of it on the belt.
    engine::Destroy(node());
  }
}

void BeltPartBase::RemoveAnimated() {
  if (isReachedLastNode) return;
  isReachedLastNode = true;
  if (isCollected || isDragging) return;
  Node* child = childObject.get();
  if (!child) return;
  if (auto* d = drag_.get()) d->SetEnabled(false);
  const BeltScene s = Scene();
  if (s.dustbin) engine::Tween::Move(child, s.dustbin->position(), 0.6f);
  engine::Tween::Scale(child, 0.4f, 0.6f);
  engine::Ref<BeltPartBase> self(this);
  engine::Tween::Rotate(child, {0, 0, -180}, 0.6f, engine::RotateMode::Beyond360).OnComplete([self] {
    if (BeltPartBase* p = self.get()) p->RemoveObject();
  });
  StartRoutine(DelayDustbinParticle());
}

void BeltPartBase::RemoveObject() {
  if (auto* sound = Games::Lobby::SoundController::instance.get()) sound->DustbinSound();
  engine::Destroy(node());
}

engine::Routine BeltPartBase::DelayDustbinParticle() {
  // Shorter than the 0.6 s flight, so the puff starts just before RemoveObject destroys the node
  // this routine runs on.
  co_await engine::Wait(0.5);
  if (auto* p = Scene().dustbinParticles) p->Play();
}

void BeltPartBase::BasketAnimation(Node* child) {
  if (!child) return;
  const BeltScene s = Scene();
  // Two turns in 1.3 s span both 0.65 s legs; the delayed move and shrink begin as the first leg
  // ends. Without a cart only the spin and the first leg play.
  engine::Tween::Rotate(child, {0, 0, 720}, 1.3f, engine::RotateMode::Beyond360);
  if (s.fallBack) engine::Tween::Move(child, s.fallBack->position(), 0.65f);
  if (!s.cart) return;
  engine::Tween::Scale(child, kInCart, 0.65f).SetDelay(0.65f);
  // The callback holds the two nodes and not this part, whose root may reach the path's end and be
  // destroyed during the flight.
  engine::Ref<Node> part(child);
  engine::Ref<Node> load(s.cartLoad);
  engine::Tween::Move(child, s.cart->node()->position(), 0.65f).SetDelay(0.65f).OnComplete([part, load] {
    if (part && load) part->SetParent(load.get(), true);
  });
}

void BeltPartBase::FlyIntoCart() {
  // From here on OnDragEnd starts no slide back, and OnUpdate may destroy the emptied root at the
  // last node.
  inCart_ = true;
  BasketAnimation(childObject.get());
  if (auto* d = drag_.get()) d->SetEnabled(false);
}

void BeltPartBase::Returned() {
  if (Node* child = childObject.get()) {
    // The slide aimed at the root's place at release, but the root may have moved since: 0.2 s at
    // speed 0.32 on a 620-unit segment is about 40 units. Placing the child afresh closes that
    // gap.
    child->SetPosition(node()->position());
    child->SetParent(node(), true);
  }
  OnReturned();
  node()->SetLocalScale({1, 1, 1});
}

void BeltPartBase::OnDragStart(const DragGesture&) {
  OnDragStarted();
  isDragging = true;
  Node* child = childObject.get();
  node()->SetLocalScale({1.2f, 1.2f, 1});
  if (!child) return;
  engine::Tweens::Kill(child);
  const Vec3 c = child->position(), r = node()->position();
  // The pictures swap only when the child rests exactly on the root; one caught during its slide
  // back keeps its ordinary picture.
  if (c.x == r.x && c.y == r.y) {
    if (auto* hover = HoverImage.get()) {
      hover->SetEnabled(true);
      if (auto* look = currentImage.get()) hover->sprite = look->sprite;
    }
    if (auto* look = currentImage.get()) look->SetEnabled(false);
  }
  const BeltScene s = Scene();
  if (s.tutorial) s.tutorial->SetActive(false);
  if (s.dragParent) child->SetParent(s.dragParent, true);
  LiftHover(HoverImage.get(), true);
}

void BeltPartBase::OnDrag(const DragGesture& g) {
  const BeltScene s = Scene();
  if (s.cart && g.IsOver(s.cart)) {
    if (auto* hover = HoverImage.get()) hover->SetEnabled(false);
    if (auto* look = currentImage.get()) look->SetEnabled(true);
    if (Wanted()) {
      TakeRightPart();
    } else {
      if (auto* sound = Games::Lobby::SoundController::instance.get()) sound->PlayRandomSadSound();
      Bounce(g);
    }
  } else if (s.bounceZone && g.IsOver(s.bounceZone)) {
    Bounce(g);
  }
}

void BeltPartBase::Bounce(const DragGesture& g) {
  OnDragEnd(g);
  if (auto* d = drag_.get()) d->Cancel();
}

void BeltPartBase::OnDragEnd(const DragGesture&) {
  isDragging = false;
  if (auto* hover = HoverImage.get()) hover->SetEnabled(false);
  if (auto* look = currentImage.get()) look->SetEnabled(true);
  if (!isCollected && !inCart_)
    if (Node* child = childObject.get()) {
      engine::Ref<BeltPartBase> self(this);
      engine::Tween::Move(child, node()->position(), 0.2f).OnComplete([self] {
        if (BeltPartBase* p = self.get()) p->Returned();
      });
    }
  LiftHover(HoverImage.get(), false);
}

engine::ui::Draggable* BeltPartBase::childDrag() const { return drag_.get(); }

}  // namespace Games::ToyShop
