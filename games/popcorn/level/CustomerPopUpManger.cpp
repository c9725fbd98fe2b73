#include "games/popcorn/level/CustomerPopUpManger.h"

#include <string>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/Tweens.h"
#include "games/popcorn/level/PopcornCustomers.h"
#include "games/popcorn/level/PopcornPieces.h"
#include "games/popcorn/common/StationOps.h"
#include "shell/kit/DragPiece.h"
#include "shell/kit/Timer.h"
#include "shell/kit/TutorialHand.h"
#include "shell/services/AdManager.h"
#include "shell/sound/SoundController.h"

namespace Games::PopcornRecipe {

using engine::Node;
using engine::Vec3;

Vec3 PosOf(const Node* n) { return Kit::WorldPos(n); }

namespace {

void Show(engine::Ref<Node>& n, bool on) {
  if (auto* p = n.get()) p->SetActive(on);
}

void SetImage(engine::ui::Image* img, bool on) {
  if (img) img->SetEnabled(on);
}

void DestroyRef(engine::Ref<Node>& n) {
  if (n.get()) engine::Destroy(n);
  n = nullptr;
}

}  // namespace

// ---- scene contract and start of play

void CustomerPopUpManger::OnDisable() {
  if (auto* ads = Games::Lobby::AdManager::instance.get()) ads->HideBanner();
  GameSceneController::OnDisable();
}

void CustomerPopUpManger::OnStart() {
  engine::Input::SetMultiTouchEnabled(false);
  Games::Popcorn::HideStations(this);
}

void CustomerPopUpManger::OnSceneLoaded(engine::Scene* scene, engine::LoadMode mode) {
  GameSceneController::SceneLoaded(scene, mode);
}

void CustomerPopUpManger::AppearCanvas() { GameSceneController::Reveal(); }

void CustomerPopUpManger::StartGame() { StartRoutine(DelayStart()); }

engine::Routine CustomerPopUpManger::DelayStart() {
  co_await engine::Wait(0.5);
  if (auto* ads = Games::Lobby::AdManager::instance.get()) ads->ShowTopLeftBanner();
  CreateFirstCustomer();
}

// ---- the tutorial hand

void CustomerPopUpManger::DragHint(Vec3 from, Vec3 to, float seconds, float turn) {
  Games::Popcorn::HandHint(this, from, to, seconds, turn);
}

void CustomerPopUpManger::StopHint() { Games::Popcorn::StopHandHint(this); }

// ---- clone makers

Node* CustomerPopUpManger::MakeStation(Node* templ, const Node* at) { return Games::Popcorn::MakeStation(this, templ, at); }

void CustomerPopUpManger::SwitchRowDrags(bool on) { Games::Popcorn::SwitchRowDrags<BoxDrag>(this, on); }

void CustomerPopUpManger::CreatePopcornBox() { Games::Popcorn::CreatePopcornBox<BoxDrag>(this); }

void CustomerPopUpManger::CreateScoopPhaseOne() {
  scoopPhaseOne = MakeStation(scoopPhaseOneObject.get(), scoopPhaseTwoBasePos.get());
}

void CustomerPopUpManger::CreateScoopPhaseTwo() {
  auto* t = TargetObjects::Instance.get();
  scoopPhaseTwo =
      MakeStation(scoopPhaseTwoObject.get(), t && t->scoopPhaseOneTarget.get() ? t->scoopPhaseOneTarget->node() : nullptr);
}

void CustomerPopUpManger::CreateScoopPhaseFour() {
  scoopPhaseFour = MakeStation(scoopPhaseFourObject.get(), scoopPhaseTwoBasePos.get());
}

void CustomerPopUpManger::CreateScoopPhaseFive() {
  auto* t = TargetObjects::Instance.get();
  scoopPhaseFive = MakeStation(scoopPhaseFiveObject.get(),
                               t && t->scoopPhaseFouraTrget.get() ? t->scoopPhaseFouraTrget->node() : nullptr);
}

void CustomerPopUpManger::CreatePopcornItems() {
  popcornItems = MakeStation(popcornItemsObject.get(), popcornItemsBasePos.get());
}

void CustomerPopUpManger::CreateCustomerBox() {
  customerPopcornBox = MakeStation(customerPopcornObject.get(), customerPopcornParentPos.get());
  if (Node* box = customerPopcornBox.get()) Kit::SetDragOf(box->Get<CustomerServePopcorn>(), false);
}

void CustomerPopUpManger::CreateCheeseTutorial() { Games::Popcorn::CreateCheeseTutorial(this); }

// ---- the phases

void CustomerPopUpManger::SlideIn(Node* piece, Node* to, std::function<void()> arrived) {
  Games::Popcorn::SlideIn(piece, to, scoopAnim, std::move(arrived));
}

void CustomerPopUpManger::NextPhase() {
  StopHint();
  switch (currentPhase) {
    case 1: {
      SwitchRowDrags(false);
      CreateScoopPhaseOne();
      engine::Ref<Node> scoop = scoopPhaseOne;
      SlideIn(scoop.get(), scoopPhaseTwoTargetPos.get(), [scoop] {
        if (!scoop.get()) return;
        if (auto* s = scoop->Get<ScoopePhaseOneDrag>(); s && !s->_IsDragStart) s->DelaySecondTutorial();
      });
      break;
    }
    case 2:
      Show(scoopPhaseTwoObject, true);
      DestroyRef(scoopPhaseOne);
      CreateScoopPhaseTwo();
      break;
    case 3: DleayPopcornBtnOn(); break;
    case 4: {
      if (auto* b = popcornBtn.get()) b->interactable = false;
      CreateScoopPhaseFour();
      engine::Ref<Node> scoop = scoopPhaseFour;
      SlideIn(scoop.get(), scoopPhaseTwoTargetPos.get(), [scoop] {
        if (!scoop.get()) return;
        if (auto* s = scoop->Get<ScoopePhaseFourDrag>(); s && !s->_IsDragStart) s->DelayFourTutorial();
      });
      break;
    }
    case 5:
      DestroyRef(scoopPhaseFour);
      CreateScoopPhaseFive();
      break;
    case 6: {
      CreatePopcornItems();
      if (Node* set = popcornItems.get()) SlideIn(set, popcornItemsParentTarget.get(), [] {});
      break;
    }
    case 7:
      DestroyRef(popcornItems);
      if (Node* box = customerPopcornBox.get())
        if (auto* serve = box->Get<CustomerServePopcorn>()) serve->DelayServeTutorial();
      break;
    default: break;
  }
}

void CustomerPopUpManger::DleayPopcornBtnOn() {
  Games::Popcorn::FadeAndDestroy(scoopPhaseTwo.get());
  if (auto* b = popcornBtn.get()) b->interactable = true;
  if (auto* g = tapTutorial.get()) g->alpha = 1;
}

void CustomerPopUpManger::PopcornBtnClick() { Games::Popcorn::PressMachine(this, true); }

void CustomerPopUpManger::DelayPopcornBoxOpen() {
  Games::Popcorn::FadeAndDestroy(scoopPhaseFive.get());
  DestroyRef(PopcornBoxs);
  Show(cheeseTutorial, true);
  CreateCheeseTutorial();
  CreateCustomerBox();
  Node* filled = nullptr;
  switch (popcornIndex) {
    case 0: filled = largePopcornBox.get(); break;
    case 1: filled = mediumPopcornBox.get(); break;
    case 2: filled = smallPopcornBox.get(); break;
    default: return;
  }
  if (!filled) return;
  filled->SetActive(true);
  Kit::PlaceWorld(filled, PosOf(popcornBoxPos.get()));
  if (auto* p = popcornBoxParticle.get()) p->Play();
  filled->SetLocalScale({1, 1, 1});
  if (Node* serve = customerPopcornBox.get()) filled->SetParent(serve);
}

void CustomerPopUpManger::ResetData() {
  CreatePopcornBox();
  if (auto* a = machineAnim.get()) a->Play("Machin");
  currentPhase = 0;
  IsFirstCustomer = false;
  Show(largePopcornBox, false);
  Show(mediumPopcornBox, false);
  Show(smallPopcornBox, false);
  SetImage(chatMasala.get(), false);
  SetImage(cheeseMasala.get(), false);
  // The filled box and the topping picture go back to the stations before the served box goes.
  if (Node* serve = customerPopcornBox.get()) {
    for (Node* n : {largePopcornBox.get(), mediumPopcornBox.get(), smallPopcornBox.get()})
      if (n && n->parent() == serve) n->SetParent(dragbleParent.get());
    for (auto* img : {chatMasala.get(), cheeseMasala.get()})
      if (img && img->node()->parent() == serve) img->node()->SetParent(dragbleParent.get());
  }
  for (auto* img : {chatMasala.get(), cheeseMasala.get()})
    if (img) Kit::PlaceWorld(img->node(), PosOf(masalaTargetPos.get()));
  DestroyRef(customerPopcornBox);
}

// ---- customers

Node* CustomerPopUpManger::MakeCustomer(Node* templ, int box, int topping) {
  Node* base = customerBasePos.get();
  if (!templ || !base) return nullptr;
  Node* made = Node::Clone(*templ, base);
  engine::Tween::Move(made, PosOf(customerTargetPos.get()), customerSwipeAnim);
  made->SetLocalPosition({0, 0, 0});
  made->SetLocalScale({1, 1, 1});
  const int look = Kit::RandomIndex(static_cast<int>(characters.size()));
  popcornIndex = box;
  popcornItemsIndex = topping;
  auto* c = made->Get<PopcornCustomer>();
  if (!c) return made;
  if (auto* figure = c->characterImg.get(); figure && look < static_cast<int>(characters.size())) {
    figure->skeletonData = characters[look];
    figure->Clear();
    figure->Initialize(true);
  }
  if (auto* rig = c->Rig()) rig->IdelAnim();
  if (auto* img = c->popcornItemImg.get(); img && topping < static_cast<int>(popcornItemsList.size()))
    img->sprite = popcornItemsList[topping];
  if (auto* img = c->popcornBoxImg.get(); img && box < static_cast<int>(popcornBox.size())) img->sprite = popcornBox[box];
  if (topping == 1) SetImage(c->cheeseImg.get(), true);
  StartRoutine(c->PopupAnimaion());
  return made;
}

void CustomerPopUpManger::CreateFirstCustomer() {
  CreatePopcornBox();
  FirstCustomerObject = MakeCustomer(firstCustomer.get(), 0, 1);
  IsFirstCustomer = true;
}

void CustomerPopUpManger::CreateSecondCustomer() {
  SecondCustomerObject = MakeCustomer(secondCustomer.get(), 1, 0);
  IsSecondCustomer = true;
}

void CustomerPopUpManger::CreateThirdCustomer() {
  ThirdCustomerObject = MakeCustomer(thirdCustomer.get(), 2, 1);
  IsSecondCustomer = false;
  IsThirdCustomer = true;
}

// ---- buttons

void CustomerPopUpManger::ReStart() { Replay(); }

void CustomerPopUpManger::Lobby() { GoHome(); }

void CustomerPopUpManger::NextButton() { GoNext(); }

// ---- sounds

void CustomerPopUpManger::DoneSound() {
  if (auto* s = Games::Lobby::SoundController::instance.get()) {
    s->SuccessSound();
    s->PlayRandomHappySound();
  }
}

void CustomerPopUpManger::OutletSound() {
  Games::Popcorn::CornSound();
  RandomHappySound();
}

void CustomerPopUpManger::SuccessSound() {
  if (auto* s = Games::Lobby::SoundController::instance.get()) s->SuccessSound();
}

void CustomerPopUpManger::RandomHappySound() {
  if (auto* s = Games::Lobby::SoundController::instance.get()) s->PlayRandomHappySound();
}

void CustomerPopUpManger::CloudSound() {
  if (auto* s = Games::Lobby::SoundController::instance.get()) s->ThinkingCloueSound();
}

void CustomerPopUpManger::ButtonSound() { GameSceneController::ButtonSound(); }

}  // namespace Games::PopcornRecipe
