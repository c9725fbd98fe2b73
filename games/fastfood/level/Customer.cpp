/*
 * Runs one customer's visit and the handing over of the finished dish. The customer bobs while
 * walking in, then shows the bubble of its dish, has the order set up and gets the ingredient
 * shelf built. Dropping the dish on the customer raises the level's modeCount, resets the station
 * of that dish and starts the leaving steps, which end in either the next customer or the level
 * end. The steps are coroutines spaced by waits, and they reach the managers through static
 * Instance references.
 */
#include "games/fastfood/level/Customer.h"

#include "engine/core/Log.h"
#include "engine/ui/Tweens.h"
#include "games/fastfood/level/BurgerStations.h"
#include "games/fastfood/level/FastFoodMainManager.h"
#include "games/fastfood/level/FriesStation.h"
#include "games/fastfood/level/HotDogStation.h"
#include "games/fastfood/level/StationCommon.h"
#include "shell/views/GameOverCleanUp.h"
#include "shell/views/ViewMainMenu.h"
#include "shell/services/AdManager.h"
#include "shell/sound/SoundController.h"

namespace Games::FastFoodMaker {

using engine::Node;

// ---- the customer

void CustomerAnim::OnStart() {
  StartRoutine(PopupAnimaion());
  DelayFourTutorial();
}

// The bob loops without end, 0.3 seconds to y 3 and 0.3 seconds to y -3, so its handle is kept in
// Sequence for PopupAnimaion to kill on arrival. PopupCloseAnim calls this again for the walk out.
void CustomerAnim::DelayFourTutorial() {
  Node* part = characterParent.get();
  if (!part) return;
  Sequence = engine::Sequence::Create();
  Sequence.Append(engine::Tween::LocalMoveY(part, 3, 0.3f).SetEase(engine::Ease::Linear))
      .Append(engine::Tween::LocalMoveY(part, -3, 0.3f).SetEase(engine::Ease::Linear))
      .SetLoops(-1, engine::LoopType::Restart);
}

engine::ui::Image* CustomerAnim::BubbleOf(MainItemType dish) const {
  switch (dish) {
    case MainItemType::FrechFries: return frechFriespopUpImg.get();
    case MainItemType::HotDog: return hotDogPopUpImg.get();
    case MainItemType::Sandwich: return sandwichPopupImg.get();
    case MainItemType::Burger: return burgerPopupImg.get();
    case MainItemType::None: break;
  }
  return nullptr;
}

void CustomerAnim::FadeBubble(float alpha) {
  engine::ui::Image* bubble = BubbleOf(type);
  if (!bubble) return;
  engine::ui::TweenAlpha(bubble, alpha, popupAnim);
  // Only direct children are faded; a picture nested deeper keeps its own alpha.
  for (const auto& child : bubble->node()->children())
    if (auto* img = child->Get<engine::ui::Image>()) engine::ui::TweenAlpha(img, alpha, popupAnim);
}

engine::Routine CustomerAnim::PopupAnimaion() {
  auto* main = FastFoodMainManager::Instance.get();
  // This wait lasts as long as the walk-in tween of CreateCustomer, so the bubble opens on
  // arrival. By then CreateCustomer has also set type, which FadeBubble and the switch below read.
  co_await engine::Wait(main ? main->customerSwipAnim : 0);
  if (auto* s = Games::Lobby::SoundController::instance.get()) s->ThinkingCloueSound();
  Sequence.Kill();
  FadeBubble(1);
  main = FastFoodMainManager::Instance.get();
  // CreateFriesBox begins with a one-second wait, so the switch below has set up the order before
  // the shelf and the first hint appear.
  if (main) StartRoutine(main->CreateFriesBox());
  switch (type) {
    case MainItemType::FrechFries: {
      auto* fries = FrechFriesManager::Instance.get();
      auto* lists = CustomerListManager::Instance.get();
      if (fries && lists) {
        // With an empty sauce list the index is 0 and the test 0 < 0 fails, so the bubble keeps
        // its picture. With three sauces the index is 0, 1 or 2.
        fries->friesRandomSouce = RandomIndex(static_cast<int>(lists->frechFriesSouce.size()));
        if (auto* img = frechFriesSouce.get(); img && fries->friesRandomSouce < static_cast<int>(lists->frechFriesSouce.size()))
          img->sprite = lists->frechFriesSouce[fries->friesRandomSouce];
      }
      break;
    }
    case MainItemType::HotDog:
      if (auto* m = HotDogManager::Instance.get()) m->SetHotDogItems();
      break;
    case MainItemType::Sandwich:
      if (auto* m = SandwichManager::Instance.get()) m->SetSandwichItems();
      break;
    case MainItemType::Burger:
      if (auto* m = BurgerManager::Instance.get()) m->SetBurgerItems();
      break;
    case MainItemType::None: break;
  }
}

// If Delayanim were 0.5, the bubble would start to fade at 0.5 seconds, the walk back would start
// at 1 and the choice of what follows would come at 2. The last wait is a fixed second and does
// not follow customerSwipAnim.
engine::Routine CustomerAnim::PopupCloseAnim() {
  auto* main = FastFoodMainManager::Instance.get();
  const float d = main ? main->Delayanim : 0;
  co_await engine::Wait(d);
  FadeBubble(0);
  DelayFourTutorial();
  co_await engine::Wait(d);
  main = FastFoodMainManager::Instance.get();
  auto* anchors = FrenchFriesTargetManager::Instance.get();
  if (main && anchors) {
    if (Node* who = main->customer.get())
      engine::Tween::Move(who, anchors->customerBasePos->position(), main->customerSwipAnim);
  }
  co_await engine::Wait(1.0);
  // The burger is the last dish CreateCustomer hands out, so it ends the level. Other types call
  // RegenerateCharacter by its name in ENGINE_OPS, so the two strings must stay equal.
  if (type == MainItemType::Burger)
    StartRoutine(GameOver());
  else
    Invoke("RegenerateCharacter", delayCustomerCall);
}

void CustomerAnim::RegenerateCharacter() {
  engine::Destroy(node());
  auto* anchors = FrenchFriesTargetManager::Instance.get();
  Node* base = anchors ? anchors->customerBasePos.get() : nullptr;
  if (base && base->childCount() > 0)
    if (auto* main = FastFoodMainManager::Instance.get()) main->CreateCustomer();
}

engine::Routine CustomerAnim::GameOver() {
  auto* main = FastFoodMainManager::Instance.get();
  co_await engine::Wait(main ? main->Delayanim : 0);
  // The unlock step of the chain (JuiceMaker and FastFoodMakerFun the first time).
  main = FastFoodMainManager::Instance.get();
  if (main) main->UnlockAfterLevel();
  if (main)
    if (auto* p = main->gameOver.get()) p->Play();
  Games::Lobby::GameSceneController::PlayEndSound();
  co_await DelayGameOver();
}

engine::Routine CustomerAnim::DelayGameOver() {
  if (auto* ads = Games::Lobby::AdManager::instance.get()) ads->HideBanner();
  co_await engine::Wait(Games::Lobby::GameSceneController::kLevelCompleteDelay);
  if (auto* popup = GameOverCleanUp::instance.get()) popup->Show();
  if (auto* menu = Games::Lobby::ViewMainMenu::instance.get()) menu->GameOverPopupSound();
}

// ---- the dish

void CustomerServe::OnStart() {
  DragPiece::OnStart();
  // The dish starts with its drag off and stays put until other code switches it on.
  SetDrag(quickDrag.get(), false);
}

void CustomerServe::OnDrag(const engine::ui::DragGesture& g) {
  auto* anchors = FrenchFriesTargetManager::Instance.get();
  auto* main = FastFoodMainManager::Instance.get();
  if (!anchors || !main) return;
  // The tray goes into the customer's hands (below the face), wherever on the customer it is let go.
  engine::Node* hands = anchors->cusomerTargetPos->node()->Find("CustomerHands");
  // The dish is put at the hands before DropOnStation handles the gesture, and snap is then false.
  // Snapping to the target is asked for only when the customer has no CustomerHands node.
  if (hands && TouchOver(g, anchors->cusomerTargetPos.get())) PlaceWorld(node(), WorldPos(hands));
  const StationDrop toCustomer{.target = anchors->cusomerTargetPos.get(),
                               .snap = hands == nullptr,
                               .withRotation = false,
                               .sound =
                                   [main] {
                                     if (auto* customerAnim = CustomerAnim::Instance.get())
                                       if (auto* rig = customerAnim->sideCharacter.get()) rig->HappyAnim();
                                     main->DoneSound();
                                   },
                               .particles = main->doneParticle.get()};
  if (!DropOnStation(this, g, toCustomer)) return;
  engine::Tween::Scale(node(), {0.6f, 0.6f, 0.6f}, main->Delayanim).OnComplete([this] {
    StartRoutine(DelayDishAnim());
  });
  if (auto* fries = FrechFriesManager::Instance.get()) fries->StopTutorial();
  // Reached only when DropOnStation accepts the drop. Serving the fries takes modeCount from 0 to
  // 1, so the next CreateCustomer picks the hot dog.
  main->modeCount += 1;
}

engine::Routine CustomerServe::DelayDishAnim() {
  auto* main = FastFoodMainManager::Instance.get();
  co_await engine::Wait(main ? main->Delayanim : 0);
  if (auto* group = node()->Get<engine::ui::Group>()) group->alpha = 0;
  co_await engine::Wait(1.0);
  auto* customerAnim = CustomerAnim::Instance.get();
  if (!customerAnim) co_return;
  // The station is chosen by the customer's type, because modeCount has already moved on to the
  // next dish.
  switch (customerAnim->type) {
    case MainItemType::HotDog:
      if (auto* m = HotDogManager::Instance.get()) m->ResetHotDog();
      break;
    case MainItemType::FrechFries:
      if (auto* m = FrechFriesManager::Instance.get()) m->ResetFries();
      break;
    case MainItemType::Sandwich:
      if (auto* m = SandwichManager::Instance.get()) m->ResetSandwich();
      break;
    case MainItemType::Burger:
      if (auto* m = BurgerManager::Instance.get()) m->ResetData();
      break;
    case MainItemType::None: break;
  }
  co_await customerAnim->PopupCloseAnim();
}

}  // namespace Games::FastFoodMaker
