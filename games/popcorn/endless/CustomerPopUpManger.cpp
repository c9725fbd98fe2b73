#include <string>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Tweens.h"
#include "games/popcorn/endless/PopcornMiniGame.h"
#include "games/popcorn/common/PopcornCustomers.h"
#include "games/popcorn/common/StationOps.h"
#include "shell/kit/Counter.h"
#include "shell/kit/DragPiece.h"
#include "shell/kit/Timer.h"
#include "shell/kit/TutorialHand.h"
#include "shell/services/AdManager.h"
#include "shell/sound/SoundController.h"

namespace Games::PopcornRecipeMiniGame {

using engine::Node;
using engine::Vec3;

namespace {

Vec3 PosOf(const Node* n) { return Kit::WorldPos(n); }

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

TargetObjects* Anchors() { return TargetObjects::Instance.get(); }

// A customer from `templ` under `base`, walking to `target`, with a random look.
Node* MakeCustomer(CustomerPopUpManger* m, Node* templ, Node* base, Node* target) {
  return Games::Popcorn::MakeCustomer(templ, base, target, m->customerSwipeAnim, m->characters);
}

Games::Lobby::SoundController* Sounds() { return Games::Lobby::SoundController::instance.get(); }

}  // namespace

// ---- scene contract and start of play

void CustomerPopUpManger::OnStart() { HideStations(); }

void CustomerPopUpManger::OnSceneLoaded(engine::Scene* scene, engine::LoadMode mode) {
  GameSceneController::SceneLoaded(scene, mode);
}

void CustomerPopUpManger::AppearCanvas() { Reveal(); }

void CustomerPopUpManger::Reveal() {
  GameSceneController::Reveal();
  // Play starts on the first reveal only: the blink of the way home reaches black while the scene
  // is still there, and must not bring a second tutorial customer.
  if (playStarted_) return;
  playStarted_ = true;
  StartRoutine(DelayStart());
}

engine::Routine CustomerPopUpManger::DelayStart() {
  co_await engine::Wait(0.5);
  engine::Input::SetMultiTouchEnabled(false);
  SetImage(tutorial.get(), false);
  if (auto* g = tapTutorial.get()) g->alpha = 0;
  Show(cheeseTutorial, false);
  CreateTutorialCustomer();
  HideStations();
  if (auto* l = livesCount.get()) l->text = std::to_string(lives);
  MoveDustbin(false);
}

// ---- score, lives and the end

void CustomerPopUpManger::GameStart() {
  CreateFirstCustomer();
  Invoke("CreateSecondCustomer", callSecondChar);
}

void CustomerPopUpManger::AddScore() {
  score += 5;
  if (auto* t = scorText.get()) t->text = std::to_string(score);
}

void CustomerPopUpManger::LivesDrecreseText() {
  if (Kit::LoseLife(lives, livesCount.get(), heartList)) {
    StartRoutine(GameOver());
    engine::Log::Write("game over");
  }
}

engine::Routine CustomerPopUpManger::GameOver() {
  _IsGameOver = true;
  co_await engine::Wait(0.5);
  if (auto* p = gameOver.get()) p->Play();
  if (auto* dialog = GameOverMiniGamePopcorn::instance.get()) dialog->GameOver();
  DestroycharacterPrefab();
  // The customers still waiting leave, run here: they bring no one new while the game is over.
  if (auto* left = LeftCharacterAnim::Instance.get(); left && left->slot.Leave())
    StartRoutine(left->PopupCloseAnimaion());
  if (auto* right = RightCharacterAnim::Instance.get(); right && right->slot.Leave())
    StartRoutine(right->PopupCloseAnimaion());
}

void CustomerPopUpManger::DestroycharacterPrefab() {
  if (auto* box = CustomerServePopcorn::Instance.get()) {
    box->ResetdustbinCandy();
    return;
  }
  // No box was made yet: the stations (and the dustbin with them) start over all the same.
  ResetData();
}

void CustomerPopUpManger::ResetRevive() {
  currentPhase = 0;
  LeftCustomerItems.clear();
  RightCustomerItems.clear();
  servePopcorn.clear();
  DestroyRef(LeftCustomerObject);
  DestroyRef(RightCustomerObject);
  _IsFirstCustomer = false;
  _IsSEcondCustomer = false;
  Kit::RestoreLives(lives, 3, livesCount.get(), heartList);
  // A box left at a customer by the last wrong serve is no longer seen.
  if (Node* box = customerPopcornBox.get())
    if (auto* g = box->Get<engine::ui::Group>()) g->alpha = 0;
}

void CustomerPopUpManger::ResetData() {
  // The stations start over: no box is ready, the dustbin goes.
  MoveDustbin(false);
  DestroyRef(PopcornBoxs);
  DestroyRef(cheeseTutorialHand);
  DestroyRef(scoopPhaseOne);
  DestroyRef(scoopPhaseTwo);
  DestroyRef(scoopPhaseFour);
  DestroyRef(scoopPhaseFive);
  DestroyRef(popcornItems);
  servePopcorn.clear();
  if (auto* a = machineAnim.get()) a->Play("Machin");
  _IsSmallBoxOn = _IsMediumBoxOn = _IsLargeBoxOn = false;
  currentPhase = 0;
  _IsTutorialCustomer = false;
  // A thrown box may have turned its filled box.
  for (Node* n : {largePopcornBox.get(), mediumPopcornBox.get(), smallPopcornBox.get()})
    if (n) n->SetLocalEulerAngles({0, 0, 0});
  auto* t = Anchors();
  if (Node* set = popcornItemsObject.get(); set && t) Kit::PlaceWorld(set, PosOf(t->popcornItemsBasePos.get()));
  ReturnFilledBox();
  CreatePopcornBox();
}

void CustomerPopUpManger::ReStart() { Replay(); }

void CustomerPopUpManger::HomeButton() { GoHome(); }

// ---- the dustbin

bool CustomerPopUpManger::DustbinShown() const { return Kit::DustbinOpen(leftDustBin.get()); }

void CustomerPopUpManger::MoveDustbin(bool shown) {
  auto* t = Anchors();
  if (!leftDustBin.get() || !t) return;
  if (shown)
    Kit::OpenDustbin(leftDustBin.get(), t->dustbinTargetPos.get(), scoopAnim);
  else
    Kit::ShutDustbin(leftDustBin.get(), t->dustbinBasePos.get(), scoopAnim);
}

// ---- the stations

void CustomerPopUpManger::CreatePopcornBox() { Games::Popcorn::CreatePopcornBox<BoxDrag>(this); }

void CustomerPopUpManger::NextPhase() {
  StopHint();
  auto* t = Anchors();
  if (!t) return;
  Games::Popcorn::SetUpPhase<Pieces>(this, {t->scoopPhaseTwoBasePos.get(), t->scoopPhaseTwoTargetPos.get(),
                                           t->popcornItemsBasePos.get(), t->popcornItemsParentTarget.get()});
  // The box can be served: the tutorial's with the hand, any other by a drag to either customer.
  if (currentPhase != 7) return;
  if (_IsTutorialCustomer) {
    if (auto* serve = CustomerServePopcorn::Instance.get()) serve->DelayServeTutorial();
  } else {
    engine::Log::Write("customer");
    if (Node* box = customerPopcornBox.get()) Kit::SetDragOf(box->Get<CustomerServePopcorn>(), true);
    OpenDustbinIfUnwanted();
  }
}

void CustomerPopUpManger::OpenDustbinIfUnwanted() {
  if (_IsTutorialCustomer || _IsGameOver || currentPhase != 7 || DustbinShown()) return;
  // Only a box that can still be taken: not one being served, thrown away or coming back.
  Node* box = customerPopcornBox.get();
  auto* drag = box ? box->Get<engine::ui::Draggable>() : nullptr;
  if (!drag || !drag->enabled()) return;
  auto wants = [this](const SideCustomer* c, const std::vector<std::shared_ptr<engine::Sprite>>& order) {
    return c && c->slot.Waiting() && Kit::DishMatches(order, servePopcorn);
  };
  if (wants(LeftCharacterAnim::Instance.get(), LeftCustomerItems) ||
      wants(RightCharacterAnim::Instance.get(), RightCustomerItems))
    return;
  MoveDustbin(true);
}

void CustomerPopUpManger::PopcornBtnClick() { Games::Popcorn::PressMachine(this, _IsTutorialCustomer); }

void BoxDrag::BoxPlaced() {
  auto* m = CustomerPopUpManger::Instance.get();
  if (!m) return;
  const std::string& name = node()->name;
  if (name == smallBoxName)
    m->_IsSmallBoxOn = true;
  else if (name == mediumBoxName)
    m->_IsMediumBoxOn = true;
  else if (name == largeBoxName)
    m->_IsLargeBoxOn = true;
}

void CustomerPopUpManger::DelayPopcornBoxOpen() {
  DestroyRef(scoopPhaseFive);
  DestroyRef(PopcornBoxs);
  Show(cheeseTutorial, true);
  CreateCheeseTutorial();
  auto* t = Anchors();
  CreateCustomerBox<CustomerServePopcorn>(t ? t->customerPopcornParentPos.get() : nullptr);
  // The tutorial's box is the ordered one; any other the one placed on the stand, whose filled
  // sprite goes into the box's list.
  Node* filled = nullptr;
  std::shared_ptr<engine::Sprite> sprite;
  if (_IsTutorialCustomer) {
    filled = FilledBox(popcornIndex);
  } else if (_IsLargeBoxOn) {
    filled = largePopcornBox.get();
    sprite = largePopcornImg;
  } else if (_IsMediumBoxOn) {
    filled = mediumPopcornBox.get();
    sprite = mediumPopcornImg;
  } else if (_IsSmallBoxOn) {
    filled = smallPopcornBox.get();
    sprite = smallPopcornImg;
  }
  if (!filled) return;
  FillServeBox(filled, t ? t->popcornBoxPos.get() : nullptr);
  if (sprite) servePopcorn.push_back(sprite);
}

// ---- customers

int CustomerPopUpManger::DrawBox(int otherSide) {
  const int count = static_cast<int>(PocornBoxlist.size());
  int code = Kit::RandomIndex(count);
  if (code == otherSide && count > 1) {
    code = code == count - 1 ? code - 1 : code + 1;
    engine::Log::Write("RandomCupGenerate: " + std::to_string(code));
  }
  return code;
}

void CustomerPopUpManger::CreateTutorialCustomer() {
  CreatePopcornBox();
  auto* t = Anchors();
  if (!t) return;
  TutorialObject = MakeCustomer(this, tutorialCustomer.get(), t->customerBasePos.get(), t->customerTargetPos.get());
  popcornIndex = Kit::RandomIndex(static_cast<int>(PocornBoxlist.size()));
  popcornItemsIndex = 1;
  if (auto* c = TutorialCharacterAnim::Instance.get(); c && TutorialObject.get())
    c->ShowOrder(popcornIndex,
                 popcornIndex < static_cast<int>(PocornBoxlist.size()) ? PocornBoxlist[popcornIndex] : nullptr,
                 popcornItemsList.size() > 1 ? popcornItemsList[1] : nullptr, true);
  _IsTutorialCustomer = true;
}

namespace {

// The order of a new side customer: its bubble and its list (box sprite, then topping sprite).
void SetOrder(CustomerPopUpManger* m, CounterCustomer* c, int box, std::vector<std::shared_ptr<engine::Sprite>>& items) {
  // A new customer's list holds its own order only.
  items.clear();
  std::shared_ptr<engine::Sprite> boxPicture;
  if (box >= 0 && box < static_cast<int>(m->PocornBoxlist.size())) {
    boxPicture = m->PocornBoxlist[box];
    items.push_back(boxPicture);
  }
  m->popcornItemsIndex = Kit::RandomIndex(static_cast<int>(m->popcornItemsList.size()));
  const int topping = m->popcornItemsIndex;
  if (c)
    c->ShowOrder(box, boxPicture,
                 topping < static_cast<int>(m->popcornItemsList.size()) ? m->popcornItemsList[topping] : nullptr,
                 topping == 1);
  if (topping == 1) {
    if (auto* img = m->cheeseMasala.get()) items.push_back(img->sprite);
  } else if (auto* img = m->chatMasala.get()) {
    items.push_back(img->sprite);
  }
}

}  // namespace

void CustomerPopUpManger::CreateFirstCustomer() {
  auto* t = Anchors();
  if (!t) return;
  LeftCustomerObject = MakeCustomer(this, leftCustomer.get(), t->customerBasePos.get(), t->customerTargetPos.get());
  popcornIndex = DrawBox(secondPopcornIndex);
  SetOrder(this, LeftCustomerObject.get() ? LeftCharacterAnim::Instance.get() : nullptr, popcornIndex, LeftCustomerItems);
}

void CustomerPopUpManger::CreateSecondCustomer() {
  auto* t = Anchors();
  if (!t) return;
  RightCustomerObject =
      MakeCustomer(this, rightCustomer.get(), t->rightCustomerBasePos.get(), t->rightCustomerTargetPos.get());
  secondPopcornIndex = DrawBox(popcornIndex);
  SetOrder(this, RightCustomerObject.get() ? RightCharacterAnim::Instance.get() : nullptr, secondPopcornIndex,
           RightCustomerItems);
}

// ---- sounds

void CustomerPopUpManger::CoinCollectSound() {
  if (auto* s = Sounds()) s->CoinCollectSound();
}

void CustomerPopUpManger::UnHappySound() {
  if (auto* s = Sounds()) {
    s->WrongSound();
    s->PlayRandomSadSound();
  }
}

void CustomerPopUpManger::ButtonSound() { GameSceneController::ButtonSound(); }

// ---- the dialog

int GameOverMiniGamePopcorn::CurrentScore() const {
  auto* m = CustomerPopUpManger::Instance.get();
  return m ? m->score : 0;
}

void GameOverMiniGamePopcorn::ApplyRevive() {
  auto* m = CustomerPopUpManger::Instance.get();
  if (!m) return;
  m->ResetRevive();
  m->ResetData();
  m->GameStart();
}

}  // namespace Games::PopcornRecipeMiniGame
