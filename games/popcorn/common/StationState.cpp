/*
 * Moves the popcorn pieces between the station parent `dragbleParent` and the served box
 * `customerPopcornBox`. Scoops and topping sets are cloned fresh, while the three filled boxes and
 * the two toppings are single nodes that are shown, put under the served box and later taken back.
 * For one order FillServeBox therefore has to run before LayTopping, and ReturnFilledBox before
 * CreateCustomerBox destroys the served box.
 */
#include "games/popcorn/common/StationState.h"

#include "engine/ui/RectLayout.h"
#include "games/popcorn/common/PopcornPieces.h"
#include "games/popcorn/common/PopcornStage.h"
#include "shell/kit/TutorialHand.h"
#include "shell/sound/SoundController.h"

namespace Games::Popcorn {

using engine::Node;

void StationState::DragHint(engine::Vec3 from, engine::Vec3 to, float seconds, float turn) {
  engine::ui::Image* hand = tutorial.get();
  if (!hand) return;
  // The turn adds up over calls: two calls with 30 leave the hand 60 degrees further round, and 0
  // keeps its angle.
  if (turn != 0) {
    Node* n = hand->node();
    const engine::Vec3 e = n->localEulerAngles();
    n->SetLocalEulerAngles({e.x, e.y, e.z + turn});
  }
  Kit::DragHint({hand, TutorialSequence, 0.5f, seconds}, from, to);
}

void StationState::StopHint() { Kit::StopHint({tutorial.get(), TutorialSequence}); }

void StationState::DoneSound() {
  if (auto* s = Sounds()) {
    s->SuccessSound();
    s->PlayRandomHappySound();
  }
}

void StationState::SuccessSound() {
  if (auto* s = Sounds()) s->SuccessSound();
}

void StationState::RandomHappySound() {
  if (auto* s = Sounds()) s->PlayRandomHappySound();
}

void StationState::CloudSound() {
  if (auto* s = Sounds()) s->ThinkingCloueSound();
}

void StationState::HideStations() {
  auto hide = [](Node* n) {
    if (n) n->SetActive(false);
  };
  if (auto* hand = tutorial.get()) hand->SetEnabled(false);
  if (auto* g = tapTutorial.get()) g->alpha = 0;
  hide(cheeseTutorial.get());
  // PressMachine ignores a button that is not interactable, so the machine stays locked until
  // DleayPopcornBtnOn.
  if (auto* b = popcornBtn.get()) b->interactable = false;
  for (Node* n : {largePopcornBox.get(), mediumPopcornBox.get(), smallPopcornBox.get()}) hide(n);
  // Only the image is switched off here; the topping's node stays active, unlike the filled boxes.
  for (auto* img : {chatMasala.get(), cheeseMasala.get()})
    if (img) img->SetEnabled(false);
  hide(ScoopOneAnimation.get());
  for (auto* a : {cheeseAnim.get(), masalaBottleAnim.get()})
    if (a) hide(a->node());
}

Node* StationState::FilledBox(int code) const {
  switch (code) {
    case 0: return largePopcornBox.get();
    case 1: return mediumPopcornBox.get();
    case 2: return smallPopcornBox.get();
    default: return nullptr;
  }
}

void StationState::FillServeBox(Node* filled, const Node* at) {
  if (!filled) return;
  filled->SetActive(true);
  if (auto* p = popcornBoxParticle.get()) p->Play();
  filled->SetLocalEulerAngles({0, 0, 0});
  if (at) Kit::PlaceWorld(filled, Kit::WorldPos(at));
  filled->SetLocalScale({1, 1, 1});
  if (Node* serve = customerPopcornBox.get()) filled->SetParent(serve);
}

void StationState::ReturnFilledBox() {
  for (Node* n : {largePopcornBox.get(), mediumPopcornBox.get(), smallPopcornBox.get()})
    if (n) n->SetActive(false);
  for (auto* img : {chatMasala.get(), cheeseMasala.get()})
    if (img) img->SetEnabled(false);
  if (Node* serve = customerPopcornBox.get()) {
    // Only pieces under the served box change parent; one that was never served stays where it is.
    for (Node* n : {largePopcornBox.get(), mediumPopcornBox.get(), smallPopcornBox.get()})
      if (n && n->parent() == serve) n->SetParent(dragbleParent.get());
    for (auto* img : {chatMasala.get(), cheeseMasala.get()})
      if (img && img->node()->parent() == serve) img->node()->SetParent(dragbleParent.get());
  }
  for (auto* img : {chatMasala.get(), cheeseMasala.get()})
    if (img) Kit::PlaceWorld(img->node(), Kit::WorldPos(masalaTargetPos.get()));
}

// Finds the box size by looking for the filled box that is both active and a child of the served
// box. With the medium box served, code 0 is skipped and code 1 gives the place. If none matches,
// the topping is still moved under the served box but gets no new place or scale.
void StationState::LayTopping(engine::ui::Image* topping) {
  Node* serve = customerPopcornBox.get();
  if (!topping || !serve) return;
  Node* n = topping->node();
  n->SetParent(serve);
  for (int code = 0; code < 3; ++code) {
    Node* filled = FilledBox(code);
    if (!filled || !filled->activeSelf() || filled->parent() != serve) continue;
    const auto* rect = filled->Get<engine::ui::RectLayout>();
    const ToppingPlace place = ToppingOnBox(code, rect ? rect->sizeDelta() : kFilledSize);
    // The place is in the filled box's own coordinates, so it has to go through that box's
    // transform.
    Kit::PlaceWorld(n, filled->TransformPoint({place.at.x, place.at.y, 0}));
    n->SetLocalScale({place.scale, place.scale, 1});
    return;
  }
}

void StationState::DleayPopcornBtnOn(bool tapHint) {
  FadeAndDestroy(scoopPhaseTwo.get());
  if (auto* b = popcornBtn.get()) b->interactable = true;
  if (tapHint)
    if (auto* g = tapTutorial.get()) g->alpha = 1;
}

Node* StationState::MakeStation(Node* templ, const Node* at) {
  if (!templ) return nullptr;
  Node* made = Node::Clone(*templ, dragbleParent.get());
  if (at) Kit::PlaceWorld(made, Kit::WorldPos(at));
  made->SetLocalScale({1, 1, 1});
  return made;
}

void StationState::CreateCheeseTutorial() {
  Node* templ = cheeseTutorial.get();
  if (!templ) return;
  Node* made = Node::Clone(*templ, dragbleParent.get(), true);
  made->SetLocalScale({1, 1, 1});
  cheeseTutorialHand = made;
}

// With a null piece or target nothing moves and `arrived` is never called. The target's position
// is read once, at the start.
void StationState::SlideIn(Node* piece, const Node* to, std::function<void()> arrived) {
  if (!piece || !to) return;
  const engine::Vec3 p = Kit::WorldPos(to);
  // The piece keeps its own z, so the slide does not change its depth.
  engine::Tween::Move(piece, {p.x, p.y, piece->position().z}, scoopAnim).OnComplete(std::move(arrived));
}

}  // namespace Games::Popcorn
