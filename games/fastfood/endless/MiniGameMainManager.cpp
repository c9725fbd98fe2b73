/*
 * Runs the counter from its reveal through the tutorial and play to the game over and the revive.
 * The first reveal starts DelayStart, which brings in the tutorial customer; GameStart then
 * switches to play and fills the two customer slots. The stations call back into this class for
 * shelves, filling layers, hints and sounds, and share its dish flags and its references to the
 * objects now on the counter. Timing rests on routines and named calls, so several steps rely on a
 * customer or shelf made earlier.
 */
#include "games/fastfood/endless/MiniGameMainManager.h"

#include <string>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Tweens.h"
#include "games/fastfood/endless/Customers.h"
#include "games/fastfood/endless/GameOverMiniGameFood.h"
#include "games/fastfood/endless/StationCommon.h"
#include "games/fastfood/endless/Stations.h"
#include "shell/kit/Counter.h"
#include "shell/kit/TutorialHand.h"
#include "shell/views/LobbyRequests.h"
#include "shell/sound/SoundController.h"

namespace Games::FastFoodMiniGame {

using engine::Node;
using engine::Vec3;

namespace {

void Show(engine::ui::Label* text, int value) {
  if (text) text->text = std::to_string(value);
}

template <class Component>
void Deactivate(const engine::Ref<Component>& c) {
  if (auto* p = c.get()) p->node()->SetActive(false);
}

}  // namespace

// ---- start-up

void MiniGameMainManager::OnSceneLoaded(engine::Scene* scene, engine::LoadMode mode) {
  // The base is named explicitly: the SceneLoaded override calls this method, so an unqualified
  // call would recurse without end.
  GameSceneController::SceneLoaded(scene, mode);
}

void MiniGameMainManager::AppearCanvas() {
  // Qualified for the same reason, as the Reveal override leads back here. The base reveal runs
  // each time; the start below runs once.
  GameSceneController::Reveal();
  if (started_) return;
  started_ = true;
  StartRoutine(DelayStart());
}

engine::Routine MiniGameMainManager::DelayStart() {
  Show(livesCount.get(), lives);
  co_await engine::Wait(0.5);
  engine::Input::SetMultiTouchEnabled(false);
  // The first hint comes only after CreateFriesBox has waited customerSwipAnim, so hiding the hand
  // just below does not cancel it. With the defaults that is 0.5 + 1.2 = 1.7 s after the reveal.
  CreateTutorialCustomer();
  if (auto* hand = tutorial.get()) hand->SetEnabled(false);
  Kit::ShutDustbin(DustBin.get());
  Deactivate(friesOilPaticle);
  Deactivate(greenSouceAnim);
  Deactivate(redSouceAim);
}

// ---- customers

Node* MiniGameMainManager::MakeCustomer(Node* templ, Node* base) {
  // Clones the template under the base, at the base's origin and full scale, and gives it a random
  // figure. Returns null if either node is missing, and the callers then leave their slot as it
  // was.
  if (!templ || !base) return nullptr;
  Node* made = Node::Clone(*templ, base);
  made->SetActive(true);
  made->SetLocalScale({1, 1, 1});
  made->SetLocalPosition({0, 0, 0});
  auto* c = made->Get<CustomerAnimBase>();
  auto* lists = Lists();
  if (c && lists && !lists->character.empty())
    if (auto* figure = c->characterImg.get()) {
      // The drawn data must be assigned before Clear and Initialize, which set the figure up again
      // with it. An empty character list keeps the template's figure.
      figure->skeletonData = lists->character[RandomIndex(static_cast<int>(lists->character.size()))];
      figure->Clear();
      figure->Initialize(true);
    }
  if (c)
    if (auto* rig = c->sideCharacter.get()) rig->IdelAnim();
  return made;
}

void MiniGameMainManager::CreateTutorialCustomer() {
  isTutorial = true;
  // Started before the customer exists, which works because the routine waits customerSwipAnim
  // before it reads the customer's type, set below.
  StartRoutine(CreateFriesBox());
  auto* a = Anchors();
  if (!a) return;
  Node* made = MakeCustomer(leftCustomerObj.get(), a->leftCustomerBasePos.get());
  if (!made) return;
  leftCustomer = made;
  // Fries, sandwich or burger: the tutorial never asks for a hot dog.
  if (auto* c = LeftCustomerAnim::Instance.get()) c->type = static_cast<MainItemType>(engine::Random::Range(0, 3));
  if (auto* target = a->tutorialCusomerTargetPos.get())
    engine::Tween::Move(made, target->node()->position(), customerSwipAnim);
}

engine::Routine MiniGameMainManager::CreateFriesBox() {
  // Waits as long as the customer's walk-in takes, so the shelf appears as the customer arrives.
  co_await engine::Wait(customerSwipAnim);
  auto* a = Anchors();
  auto* fries = FrechFriesManager::Instance.get();
  if (!a || !fries || !foodShalfBox.get()) co_return;
  Node* shelf = Node::Clone(*foodShalfBox.get(), a->frechFriesItemsParent.get());
  shelf->SetActive(true);
  shelf->SetLocalScale({1, 1, 1});
  shelf->SetLocalPosition({0, 0, 0});
  // Kept in the fries manager whatever the dish is; CreateItems and ResetHotDog destroy it through
  // this reference.
  fries->friesObj = shelf;
  // In play the shelf is all that is needed. The rest picks the first tutorial hint from the dish
  // the customer wants.
  if (!isTutorial) co_return;
  auto* left = LeftCustomerAnim::Instance.get();
  if (!left) co_return;
  switch (left->type) {
    case MainItemType::FrechFries:
      engine::Log::Write("fries: ");
      fries->FriesBoxTutorial();
      break;
    case MainItemType::Sandwich:
      if (auto* s = SandwichManager::Instance.get()) s->BreaddownTutorial();
      break;
    case MainItemType::Burger:
      if (auto* b = MinGameBurgerManager::Instance.get()) b->BreaddownTutorial();
      break;
    case MainItemType::HotDog:
      if (auto* h = HotDogManager::Instance.get()) h->BreaddownTutorial();
      break;
  }
}

// Entered with the counter cleared, as ApplyRevive does. The hand's whole node is switched off, so
// later hints stay invisible even if its image is enabled.
void MiniGameMainManager::GameStart() {
  isTutorial = false;
  if (auto* hand = tutorial.get()) hand->node()->SetActive(false);
  StartRoutine(CreateFriesBox());
  CreateLeftCustomer();
  // Called by name, so the string must match the entry in ENGINE_OPS. By default the second
  // customer sets out 3 s after the first.
  Invoke("CreateRightCustomer", callSecondCustomer);
}

void MiniGameMainManager::CreateLeftCustomer() {
  auto* a = Anchors();
  if (!a) return;
  Node* made = MakeCustomer(leftCustomerObj.get(), a->leftCustomerBasePos.get());
  if (!made) return;
  leftCustomer = made;
  // Keeps the two slots from wanting the same dish. The draw gives 0 to 2, and a clash moves one
  // up: 2 against 2 becomes 3, which no draw gives by itself. secondPopcornIndex starts at 0, so a
  // first draw of 0 becomes 1 even before there is a right customer.
  int k = engine::Random::Range(0, 3);
  if (k == secondPopcornIndex) k = k + 1;
  popcornIndex = k;
  if (auto* c = LeftCustomerAnim::Instance.get()) c->type = static_cast<MainItemType>(k);
  if (auto* target = a->leftCusomerTargetPos.get())
    engine::Tween::Move(made, target->node()->position(), customerSwipAnim);
}

void MiniGameMainManager::CreateRightCustomer() {
  auto* a = Anchors();
  if (!a || !a->rightCusomerBasePos.get()) return;
  Node* made = MakeCustomer(rightCustomerObj.get(), a->rightCusomerBasePos->node());
  if (!made) return;
  rightCustomer = made;
  // The mirror of the left slot's choice: a draw of 1 while the left customer has 1 becomes 2. The
  // result is stored for the next left customer to avoid.
  int k = engine::Random::Range(0, 3);
  if (k == popcornIndex) k = k + 1;
  secondPopcornIndex = k;
  engine::Log::Write("right customer: " + std::to_string(k));
  if (auto* c = RightCustomerAnim::Instance.get()) c->type = static_cast<MainItemType>(k);
  if (auto* target = a->rightCusomerTargetPos.get())
    engine::Tween::Move(made, target->node()->position(), customerSwipAnim);
}

// ---- lives, score, the end and the revive

void MiniGameMainManager::LivesDrecreseText() {
  // LoseLife returns true when the run is over; until then nothing more happens here.
  if (!Kit::LoseLife(lives, livesCount.get(), heartList)) return;
  StartRoutine(GameOver());
  engine::Log::Write("game over");
}

void MiniGameMainManager::AddScore() {
  score += 5;
  Show(scorText.get(), score);
}

engine::Routine MiniGameMainManager::GameOver() {
  // Set before the wait, so code that reads the flag sees the end during the half second before
  // the dialog opens.
  _IsGameOver = true;
  co_await engine::Wait(0.5);
  if (auto* p = gameOver.get()) p->Play();
  if (auto* dialog = GameOverMiniGameFood::instance.get()) dialog->GameOver();
  if (auto* serve = CustomerServe::Instance.get()) serve->ResetGameOver();
  // Both customers leave, those not already leaving after a serve or a time-out, and stay at their
  // bases: nobody replaces them.
  for (Node* who : {leftCustomer.get(), rightCustomer.get()})
    if (auto* c = who ? who->Get<CustomerAnimBase>() : nullptr; c && c->slot.Leave()) StartRoutine(c->PopupCloseAnim());
}

// Clears what the ended run left behind: both order lists, both customers, the lost lives and the
// unfinished dish. It creates nothing; GameStart does that afterwards.
void MiniGameMainManager::ResetRevive() {
  if (auto* lists = Lists()) {
    lists->leftCustomer.clear();
    lists->rightCustomer.clear();
  }
  engine::Destroy(leftCustomer);
  engine::Destroy(rightCustomer);
  Kit::RestoreLives(lives, 3, livesCount.get(), heartList);
  // The fillings of a dish cut short by the end go too, and the emptied dish cannot be dragged.
  DestroyFillingDragObjects();
  if (auto* serve = CustomerServe::Instance.get()) {
    SetDrag(serve->quickDrag.get(), false);
    // Keeps a result reached before the end from counting for the first dish after the revive.
    serve->dishResult = DishResult::Wrong;
  }
}

// ---- services of the stations

void MiniGameMainManager::CreateItems() {
  auto* a = Anchors();
  Node* made = MakeLayer(sandwichCutItem.get());
  if (!a || !made) return;
  if (auto* img = made->Get<engine::ui::Image>()) img->preserveAspect = true;
  // Remembers the latest filling, because the burger sauce is placed relative to it.
  sandwichCutItemObj = made;
  // In the tutorial the shelves and bottles are not touched here.
  if (isTutorial) return;
  auto* fries = FrechFriesManager::Instance.get();
  // Only the first sandwich filling brings up the top-bread shelf; for later ones
  // foodShalfBreadUpObj is already set.
  if (!foodShalfBreadUpObj.get() && isSandwich) {
    engine::Log::Write("bread Up");
    FoodShalfUpBread();
  }
  if (isSandwich) {
    if (fries) engine::Destroy(fries->friesObj);
    return;
  }
  if (isburger) {
    engine::Log::Write("burger Up");
    // A burger takes its sauce before the top bread, so a filling unlocks the bottles here and no
    // bread shelf is made yet.
    BottlesDrag(true);
    if (fries) engine::Destroy(fries->friesObj);
  }
}

// Clones the shelf under the same parent as the first one and records it before starting its
// bread. With neither isSandwich nor isburger set the shelf stays as cloned, and HotDogBreadUp
// does the rest.
void MiniGameMainManager::FoodShalfUpBread() {
  auto* a = Anchors();
  if (!a || !foodshalfBreadUpBox.get()) return;
  Node* shelf = Node::Clone(*foodshalfBreadUpBox.get(), a->frechFriesItemsParent.get());
  shelf->SetActive(true);
  shelf->SetLocalScale({1, 1, 1});
  shelf->SetLocalPosition({0, 0, 0});
  foodShalfBreadUpObj = shelf;
  auto* top = shelf->Get<FastFoodShalfBreadUP>();
  if (!top) return;
  if (isSandwich) StartRoutine(top->SandwichShalfBreadUp());
  if (isburger) StartRoutine(top->BurgerShalfBreadUp());
}

// Undoes whatever serving or binning did to the dish: fade, scale, position and rotation. Without
// a base position the dish stays where it is, but the other three are still restored.
void MiniGameMainManager::ResetDish() {
  Node* d = dish.get();
  auto* a = Anchors();
  if (!d) return;
  if (auto* group = d->Get<engine::ui::Group>()) group->alpha = 1;
  d->SetLocalScale({1, 1, 1});
  if (a && a->dishBasePos.get()) d->SetLocalPosition(a->dishBasePos->localPosition());
  d->SetLocalEulerAngles({0, 0, 0});
}

void MiniGameMainManager::ResetStuffItmes() {
  for (const auto& b : stuffItemsBtn)
    if (auto* item = b.get()) item->ResetData();
}

// Differs from CreateMeatBurn in the template, the flag given to PattyPlace and the reference that
// keeps the clone.
void MiniGameMainManager::CreateAlooTikkiBurn() {
  auto* a = Anchors();
  if (!a || !a->hotDogBun.get() || !alooTikkiBurn.get()) return;
  Node* made = Node::Clone(*alooTikkiBurn.get(), a->hotDogBun->node());
  made->SetLocalPosition(FastFood::PattyPlace(a->hotDogBun.get(), false));
  made->SetActive(true);
  alooTikkiBurnObj = made;
}

void MiniGameMainManager::CreateMeatBurn() {
  auto* a = Anchors();
  if (!a || !a->hotDogBun.get() || !meatBurn.get()) return;
  Node* made = Node::Clone(*meatBurn.get(), a->hotDogBun->node());
  made->SetLocalPosition(FastFood::PattyPlace(a->hotDogBun.get(), true));
  made->SetActive(true);
  meatBurnObj = made;
}

// Points from the piece now on the shelf to the dish's drop spot. A kind without a case, or a
// piece with no instance, gives no hint and leaves a running one alone.
void MiniGameMainManager::FillingHint(StuffItemType kind) {
  auto* a = Anchors();
  if (!a) return;
  engine::Component* piece = nullptr;
  switch (kind) {
    case StuffItemType::Cabage: piece = CabageStuff::Instance.get(); break;
    case StuffItemType::Cheese: piece = CheeseStuff::Instance.get(); break;
    case StuffItemType::Egg: piece = EggStuff::Instance.get(); break;
    case StuffItemType::Onion: piece = OnionStuff::Instance.get(); break;
    case StuffItemType::Tomato: piece = TomatoStuff::Instance.get(); break;
    case StuffItemType::Bit: piece = BitStuff::Instance.get(); break;
    default: break;
  }
  if (piece) DragHint(WorldPos(piece), WorldPos(a->hotdogItems.get()));
}

void MiniGameMainManager::CabageTutorial() { FillingHint(StuffItemType::Cabage); }
void MiniGameMainManager::CheeseTutorial() { FillingHint(StuffItemType::Cheese); }
void MiniGameMainManager::EggTutorial() { FillingHint(StuffItemType::Egg); }
void MiniGameMainManager::OnionTutorial() { FillingHint(StuffItemType::Onion); }
void MiniGameMainManager::TomatoTutorial() { FillingHint(StuffItemType::Tomato); }
void MiniGameMainManager::BitTutorial() { FillingHint(StuffItemType::Bit); }

// ---- sounds

namespace {
// Null when there is no sound controller, which is why every caller tests it.
Games::Lobby::SoundController* Sound() { return Games::Lobby::SoundController::instance.get(); }
}  // namespace

void MiniGameMainManager::CoinCollectSound() {
  if (auto* s = Sound()) s->CoinCollectSound();
}
void MiniGameMainManager::RandomHappySound() {
  if (auto* s = Sound()) s->PlayRandomHappySound();
}
void MiniGameMainManager::SuccessSound() {
  if (auto* s = Sound()) s->SuccessSound();
}
void MiniGameMainManager::DoneSound() {
  if (auto* s = Sound()) {
    s->SuccessSound();
    s->PlayRandomHappySound();
  }
}
void MiniGameMainManager::UnHappySound() {
  if (auto* s = Sound()) {
    s->WrongSound();
    s->PlayRandomSadSound();
  }
}
void MiniGameMainManager::CloudSound() {
  if (auto* s = Sound()) s->ThinkingCloueSound();
}

// ---- buttons (no click sound)

void MiniGameMainManager::ReStart() { Games::Lobby::LobbyRequests::replay.Raise(ownGame); }

void MiniGameMainManager::HomeButton() { Games::Lobby::LobbyRequests::goHome.Raise(ownGame, false); }

// ---- the tutorial hand

void MiniGameMainManager::DragHint(Vec3 from, Vec3 to) {
  Kit::DragHint({tutorial.get(), TutorialSequence, tutorialFadeAnim}, from, to);
  // Comes after the Kit call, so the hand ends up hidden in play whatever that call did to its
  // image.
  if (auto* hand = tutorial.get(); hand && !isTutorial) hand->SetEnabled(false);
}

void MiniGameMainManager::TapHint(Vec3 at) {
  Kit::TapHint({tutorial.get(), TutorialSequence, tutorialFadeAnim}, at);
  if (auto* hand = tutorial.get(); hand && !isTutorial) hand->SetEnabled(false);
}

void MiniGameMainManager::StopHint() { Kit::StopHint({tutorial.get(), TutorialSequence, tutorialFadeAnim}); }

}  // namespace Games::FastFoodMiniGame
