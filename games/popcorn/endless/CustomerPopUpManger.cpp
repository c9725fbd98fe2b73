#include <string>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/Tweens.h"
#include "games/popcorn/endless/PopcornMiniGame.h"
#include "games/popcorn/common/StationOps.h"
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

Games::Lobby::SoundController* Sounds() { return Games::Lobby::SoundController::instance.get(); }

}  // namespace

// ---- scene contract and start of play

void CustomerPopUpManger::OnStart() { HideStations(); }

void CustomerPopUpManger::HideStations() { Games::Popcorn::HideStations(this); }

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
  if (lives > 0) {
    lives -= 1;
    if (auto* l = livesCount.get()) l->text = std::to_string(lives);
    if (lives >= 0 && lives < static_cast<int>(heartList.size()))
      if (auto* heart = heartList[lives].get()) heart->SetEnabled(false);
  }
  if (lives == 0) {
    lives = -1;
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
  // The customers leave, run here: they bring no one new while the game is over.
  if (auto* left = LeftCharacterAnim::Instance.get(); left && !left->leaving()) StartRoutine(left->PopupCloseAnimaion());
  if (auto* right = RightCharacterAnim::Instance.get(); right && !right->leaving())
    StartRoutine(right->PopupCloseAnimaion());
}

void CustomerPopUpManger::DestroycharacterPrefab() {
  if (auto* box = CustomerServePopcorn::Instance.get()) {
    box->ResetdustbinCandy();
    return;
  }
  // No box was made yet: the dustbin goes and the stations start over all the same.
  MoveDustbin(false);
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
  lives = 3;
  if (auto* l = livesCount.get()) l->text = "3";
  for (auto& heart : heartList)
    if (auto* h = heart.get()) h->SetEnabled(true);
  // A box left at a customer by the last wrong serve is no longer seen.
  if (Node* box = customerPopcornBox.get())
    if (auto* g = box->Get<engine::ui::Group>()) g->alpha = 0;
}

void CustomerPopUpManger::ResetData() {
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
  for (Node* n : {largePopcornBox.get(), mediumPopcornBox.get(), smallPopcornBox.get()})
    if (n) {
      n->SetLocalEulerAngles({0, 0, 0});
      n->SetActive(false);
    }
  SetImage(chatMasala.get(), false);
  SetImage(cheeseMasala.get(), false);
  if (Node* serve = customerPopcornBox.get())
    while (serve->childCount() > 0) serve->GetChild(0)->SetParent(dragbleParent.get());
  for (auto* img : {cheeseMasala.get(), chatMasala.get()})
    if (img) img->node()->SetParent(dragbleParent.get());
  auto* t = Anchors();
  if (Node* set = popcornItemsObject.get(); set && t) Kit::PlaceWorld(set, PosOf(t->popcornItemsBasePos.get()));
  for (auto* img : {chatMasala.get(), cheeseMasala.get()})
    if (img) Kit::PlaceWorld(img->node(), PosOf(masalaTargetPos.get()));
  CreatePopcornBox();
}

void CustomerPopUpManger::ReStart() { Replay(); }

void CustomerPopUpManger::HomeButton() { GoHome(); }

// ---- the dustbin

bool CustomerPopUpManger::DustbinShown() const {
  const auto* bin = leftDustBin.get();
  return bin && bin->enabled();
}

void CustomerPopUpManger::MoveDustbin(bool shown) {
  auto* bin = leftDustBin.get();
  auto* t = Anchors();
  if (!bin || !t) return;
  const Vec3 to = PosOf(shown ? t->dustbinTargetPos.get() : t->dustbinBasePos.get());
  engine::Tween::Move(bin->node(), {to.x, to.y, bin->node()->position().z}, scoopAnim);
  bin->SetEnabled(shown);
}

// ---- the hint hand

void CustomerPopUpManger::DragHint(Vec3 from, Vec3 to, float seconds, float turn) {
  Games::Popcorn::HandHint(this, from, to, seconds, turn);
}

void CustomerPopUpManger::StopHint() { Games::Popcorn::StopHandHint(this); }

// ---- the stations

Node* CustomerPopUpManger::MakeStation(Node* templ, const Node* at) { return Games::Popcorn::MakeStation(this, templ, at); }

void CustomerPopUpManger::SwitchRowDrags(bool on) { Games::Popcorn::SwitchRowDrags<BoxDrag>(this, on); }

void CustomerPopUpManger::CreatePopcornBox() { Games::Popcorn::CreatePopcornBox<BoxDrag>(this); }

void CustomerPopUpManger::CreateScoopPhaseOne() {
  auto* t = Anchors();
  scoopPhaseOne = MakeStation(scoopPhaseOneObject.get(), t ? t->scoopPhaseTwoBasePos.get() : nullptr);
}

void CustomerPopUpManger::CreateScoopPhaseTwo() {
  auto* t = Anchors();
  scoopPhaseTwo = MakeStation(scoopPhaseTwoObject.get(),
                              t && t->scoopPhaseOneTarget.get() ? t->scoopPhaseOneTarget->node() : nullptr);
}

void CustomerPopUpManger::CreateScoopPhaseFour() {
  auto* t = Anchors();
  scoopPhaseFour = MakeStation(scoopPhaseFourObject.get(), t ? t->scoopPhaseTwoBasePos.get() : nullptr);
}

void CustomerPopUpManger::CreateScoopPhaseFive() {
  auto* t = Anchors();
  scoopPhaseFive = MakeStation(scoopPhaseFiveObject.get(),
                               t && t->scoopPhaseFouraTrget.get() ? t->scoopPhaseFouraTrget->node() : nullptr);
}

void CustomerPopUpManger::CreatePopcornItems() {
  auto* t = Anchors();
  popcornItems = MakeStation(popcornItemsObject.get(), t ? t->popcornItemsBasePos.get() : nullptr);
}

void CustomerPopUpManger::CreateCustomerBox() {
  // A served or thrown box takes no further part: it goes when the next one is made.
  if (customerPopcornBox.get()) engine::Destroy(customerPopcornBox);
  auto* t = Anchors();
  customerPopcornBox = MakeStation(customerPopcornObject.get(), t ? t->customerPopcornParentPos.get() : nullptr);
  if (Node* box = customerPopcornBox.get()) Kit::SetDragOf(box->Get<CustomerServePopcorn>(), false);
}

void CustomerPopUpManger::CreateCheeseTutorial() { Games::Popcorn::CreateCheeseTutorial(this); }

void CustomerPopUpManger::SlideIn(Node* piece, Node* to, std::function<void()> arrived) {
  Games::Popcorn::SlideIn(piece, to, scoopAnim, std::move(arrived));
}

void CustomerPopUpManger::NextPhase() {
  StopHint();
  auto* t = Anchors();
  if (!t) return;
  switch (currentPhase) {
    case 1: {
      SwitchRowDrags(false);
      CreateScoopPhaseOne();
      engine::Ref<Node> scoop = scoopPhaseOne;
      SlideIn(scoop.get(), t->scoopPhaseTwoTargetPos.get(), [this, scoop] {
        if (!scoop.get() || !_IsTutorialCustomer) return;
        if (auto* s = ScoopePhaseOneDrag::Instance.get(); s && !s->_IsDragStart) s->DelaySecondTutorial();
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
      SlideIn(scoop.get(), t->scoopPhaseTwoTargetPos.get(), [this, scoop] {
        if (!scoop.get() || !_IsTutorialCustomer) return;
        if (auto* s = ScoopePhaseFourDrag::Instance.get(); s && !s->_IsDragStart) s->DelayFourTutorial();
      });
      break;
    }
    case 5:
      DestroyRef(scoopPhaseFour);
      CreateScoopPhaseFive();
      break;
    case 6:
      CreatePopcornItems();
      if (Node* set = popcornItems.get()) SlideIn(set, t->popcornItemsParentTarget.get(), [] {});
      break;
    case 7:
      DestroyRef(popcornItems);
      if (_IsTutorialCustomer) {
        if (auto* serve = CustomerServePopcorn::Instance.get()) serve->DelayServeTutorial();
      } else {
        engine::Log::Write("customer");
        if (Node* box = customerPopcornBox.get()) Kit::SetDragOf(box->Get<CustomerServePopcorn>(), true);
      }
      break;
    default: break;
  }
}

void CustomerPopUpManger::DleayPopcornBtnOn() {
  Games::Popcorn::FadeAndDestroy(scoopPhaseTwo.get());
  if (auto* b = popcornBtn.get()) b->interactable = true;
  if (_IsTutorialCustomer)
    if (auto* g = tapTutorial.get()) g->alpha = 1;
}

void CustomerPopUpManger::PopcornBtnClick() { Games::Popcorn::PressMachine(this, _IsTutorialCustomer); }

void CustomerPopUpManger::BoxPlaced(BoxDrag& box) {
  const std::string& name = box.node()->name;
  if (name == box.smallBoxName)
    _IsSmallBoxOn = true;
  else if (name == box.mediumBoxName)
    _IsMediumBoxOn = true;
  else if (name == box.largeBoxName)
    _IsLargeBoxOn = true;
}

void CustomerPopUpManger::DelayPopcornBoxOpen() {
  DestroyRef(scoopPhaseFive);
  DestroyRef(PopcornBoxs);
  Show(cheeseTutorial, true);
  CreateCheeseTutorial();
  CreateCustomerBox();
  auto* t = Anchors();
  Node* filled = nullptr;
  std::shared_ptr<engine::Sprite> sprite;
  if (_IsTutorialCustomer) {
    switch (popcornIndex) {
      case 0: filled = largePopcornBox.get(); break;
      case 1: filled = mediumPopcornBox.get(); break;
      case 2: filled = smallPopcornBox.get(); break;
      default: return;
    }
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
  filled->SetActive(true);
  if (auto* p = popcornBoxParticle.get()) p->Play();
  filled->SetLocalEulerAngles({0, 0, 0});
  if (t) Kit::PlaceWorld(filled, PosOf(t->popcornBoxPos.get()));
  filled->SetLocalScale({1, 1, 1});
  if (Node* serve = customerPopcornBox.get()) filled->SetParent(serve);
  if (sprite) servePopcorn.push_back(sprite);
}

// ---- customers

Node* CustomerPopUpManger::MakeCustomer(Node* templ, Node* base, Node* target) {
  if (!templ || !base) return nullptr;
  Node* made = Node::Clone(*templ, base);
  engine::Tween::Move(made, PosOf(target), customerSwipeAnim);
  made->SetLocalPosition({0, 0, 0});
  made->SetLocalScale({1, 1, 1});
  const int look = Kit::RandomIndex(static_cast<int>(characters.size()));
  auto* c = made->Get<CounterCustomer>();
  if (c && look < static_cast<int>(characters.size()))
    if (auto* figure = c->characterImg.get()) {
      figure->skeletonData = characters[look];
      figure->Clear();
      figure->Initialize(true);
    }
  if (c)
    if (auto* rig = c->Rig()) rig->IdelAnim();
  return made;
}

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
  TutorialObject = MakeCustomer(tutorialCustomer.get(), t->customerBasePos.get(), t->customerTargetPos.get());
  popcornIndex = Kit::RandomIndex(static_cast<int>(PocornBoxlist.size()));
  popcornItemsIndex = 1;
  if (auto* c = TutorialCharacterAnim::Instance.get(); c && TutorialObject.get()) {
    if (auto* img = c->popcornItemImg.get(); img && popcornItemsList.size() > 1) img->sprite = popcornItemsList[1];
    if (auto* img = c->popcornBoxImg.get(); img && popcornIndex < static_cast<int>(PocornBoxlist.size()))
      img->sprite = PocornBoxlist[popcornIndex];
    SetImage(c->cheeseImg.get(), true);
  }
  _IsTutorialCustomer = true;
}

namespace {

// The order of a new side customer: its bubble and its list (box sprite, then topping sprite).
void SetOrder(CustomerPopUpManger* m, CounterCustomer* c, int box, std::vector<std::shared_ptr<engine::Sprite>>& items) {
  // A new customer's list holds its own order only.
  items.clear();
  if (box >= 0 && box < static_cast<int>(m->PocornBoxlist.size())) {
    if (c)
      if (auto* img = c->popcornBoxImg.get()) img->sprite = m->PocornBoxlist[box];
    items.push_back(m->PocornBoxlist[box]);
  }
  m->popcornItemsIndex = Kit::RandomIndex(static_cast<int>(m->popcornItemsList.size()));
  const int topping = m->popcornItemsIndex;
  if (c && topping < static_cast<int>(m->popcornItemsList.size()))
    if (auto* img = c->popcornItemImg.get()) img->sprite = m->popcornItemsList[topping];
  if (topping == 1) {
    if (c) SetImage(c->cheeseImg.get(), true);
    if (auto* img = m->cheeseMasala.get()) items.push_back(img->sprite);
  } else if (auto* img = m->chatMasala.get()) {
    items.push_back(img->sprite);
  }
}

}  // namespace

void CustomerPopUpManger::CreateFirstCustomer() {
  auto* t = Anchors();
  if (!t) return;
  LeftCustomerObject = MakeCustomer(leftCustomer.get(), t->customerBasePos.get(), t->customerTargetPos.get());
  popcornIndex = DrawBox(secondPopcornIndex);
  SetOrder(this, LeftCustomerObject.get() ? LeftCharacterAnim::Instance.get() : nullptr, popcornIndex, LeftCustomerItems);
}

void CustomerPopUpManger::CreateSecondCustomer() {
  auto* t = Anchors();
  if (!t) return;
  RightCustomerObject =
      MakeCustomer(rightCustomer.get(), t->rightCustomerBasePos.get(), t->rightCustomerTargetPos.get());
  secondPopcornIndex = DrawBox(popcornIndex);
  SetOrder(this, RightCustomerObject.get() ? RightCharacterAnim::Instance.get() : nullptr, secondPopcornIndex,
           RightCustomerItems);
}

// ---- sounds

void CustomerPopUpManger::CoinCollectSound() {
  if (auto* s = Sounds()) s->CoinCollectSound();
}

void CustomerPopUpManger::RandomHappySound() {
  if (auto* s = Sounds()) s->PlayRandomHappySound();
}

void CustomerPopUpManger::SuccessSound() {
  if (auto* s = Sounds()) s->SuccessSound();
}

void CustomerPopUpManger::DoneSound() {
  if (auto* s = Sounds()) {
    s->SuccessSound();
    s->PlayRandomHappySound();
  }
}

void CustomerPopUpManger::UnHappySound() {
  if (auto* s = Sounds()) {
    s->WrongSound();
    s->PlayRandomSadSound();
  }
}

void CustomerPopUpManger::CloudSound() {
  if (auto* s = Sounds()) s->ThinkingCloueSound();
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
