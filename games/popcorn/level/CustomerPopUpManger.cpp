/*
 * Runs the popcorn level from its intro to the last order. StartGame waits briefly, then
 * CreateFirstCustomer puts out a stand box and brings in a customer. MakeCustomer stores the
 * order's codes in popcornIndex and popcornItemsIndex, which the station code shares. NextPhase
 * prepares the station for currentPhase, and DelayPopcornBoxOpen swaps the stand box for one that
 * can be handed over. ResetData must clear the stations between orders, because the second and
 * third customers bring no box of their own.
 */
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

// Clears the reference as well as the node, so a second call on the same field destroys nothing.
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
  // One finger at a time, so two pieces can't be dragged at once.
  engine::Input::SetMultiTouchEnabled(false);
  HideStations();
}

void CustomerPopUpManger::OnSceneLoaded(engine::Scene* scene, engine::LoadMode mode) {
  GameSceneController::SceneLoaded(scene, mode);
}

void CustomerPopUpManger::AppearCanvas() { GameSceneController::Reveal(); }

void CustomerPopUpManger::StartGame() { StartRoutine(DelayStart()); }

engine::Routine CustomerPopUpManger::DelayStart() {
  // The first customer comes half a second after the intro, with or without an ad manager.
  co_await engine::Wait(0.5);
  if (auto* ads = Games::Lobby::AdManager::instance.get()) ads->ShowTopLeftBanner();
  CreateFirstCustomer();
}

// ---- clone makers

void CustomerPopUpManger::CreatePopcornBox() { Games::Popcorn::CreatePopcornBox<BoxDrag>(this); }

// ---- the phases

void CustomerPopUpManger::NextPhase() {
  // Stops the previous step's hint before the new phase sets up its own.
  StopHint();
  Games::Popcorn::SetUpPhase<Pieces>(this, {scoopPhaseTwoBasePos.get(), scoopPhaseTwoTargetPos.get(),
                                           popcornItemsBasePos.get(), popcornItemsParentTarget.get()});
  // The filled box can be handed over; the hand shows the way to the customer.
  if (currentPhase == 7)
    if (Node* box = customerPopcornBox.get())
      if (auto* serve = box->Get<CustomerServePopcorn>()) serve->DelayServeTutorial();
}

void CustomerPopUpManger::PopcornBtnClick() { Games::Popcorn::PressMachine(this, true); }

void CustomerPopUpManger::DelayPopcornBoxOpen() {
  Games::Popcorn::FadeAndDestroy(scoopPhaseFive.get());
  DestroyRef(PopcornBoxs);
  Show(cheeseTutorial, true);
  CreateCheeseTutorial();
  CreateCustomerBox<CustomerServePopcorn>(customerPopcornParentPos.get());
  // Uses the current order's box code: for the second customer popcornIndex is 1, so FilledBox(1)
  // is asked for, the medium one.
  FillServeBox(FilledBox(popcornIndex), popcornBoxPos.get());
}

void CustomerPopUpManger::ResetData() {
  CreatePopcornBox();
  if (auto* a = machineAnim.get()) a->Play("Machin");
  currentPhase = 0;
  IsFirstCustomer = false;
  // Comes before the destroy below, while customerPopcornBox still refers to its node.
  ReturnFilledBox();
  DestroyRef(customerPopcornBox);
}

// ---- customers

Node* CustomerPopUpManger::MakeCustomer(Node* templ, int box, int topping) {
  Node* made = Games::Popcorn::MakeCustomer(templ, customerBasePos.get(), customerTargetPos.get(), customerSwipeAnim,
                                            characters);
  if (!made) return nullptr;
  popcornIndex = box;
  popcornItemsIndex = topping;
  auto* c = made->Get<PopcornCustomer>();
  if (!c) return made;
  // A code past the end of its list gives a null picture: with three box sprites, code 2 is the
  // last that shows one.
  c->ShowOrder(box, box < static_cast<int>(popcornBox.size()) ? popcornBox[box] : nullptr,
               topping < static_cast<int>(popcornItemsList.size()) ? popcornItemsList[topping] : nullptr, topping == 1);
  StartRoutine(c->PopupAnimaion());
  return made;
}

void CustomerPopUpManger::CreateFirstCustomer() {
  CreatePopcornBox();
  // Large box with cheese.
  FirstCustomerObject = MakeCustomer(firstCustomer.get(), 0, 1);
  IsFirstCustomer = true;
}

void CustomerPopUpManger::CreateSecondCustomer() {
  // Medium box with chat masala.
  SecondCustomerObject = MakeCustomer(secondCustomer.get(), 1, 0);
  IsSecondCustomer = true;
}

void CustomerPopUpManger::CreateThirdCustomer() {
  ThirdCustomerObject = MakeCustomer(thirdCustomer.get(), 2, 1);
  // ResetData lowers only the first customer's flag, so the second's is lowered here.
  IsSecondCustomer = false;
  IsThirdCustomer = true;
}

// ---- buttons

void CustomerPopUpManger::ReStart() { Replay(); }

void CustomerPopUpManger::Lobby() { GoHome(); }

void CustomerPopUpManger::NextButton() { GoNext(); }

// ---- sounds

void CustomerPopUpManger::ButtonSound() { GameSceneController::ButtonSound(); }

}  // namespace Games::PopcornRecipe
