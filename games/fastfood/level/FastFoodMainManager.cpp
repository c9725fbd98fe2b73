/*
 * Drives the level from its first customer onwards and gives the stations shared services: cloned
 * layers, sounds and the hint hand. StartGame leads to CreateCustomer, which turns modeCount into
 * a dish; once that customer has arrived it starts CreateFriesBox, which clones the shelf and
 * passes control to the manager of the dish. Parents and positions come from
 * FrenchFriesTargetManager, and nothing is cloned while it is absent. The clones are kept in
 * fields or in the fries manager, so later steps can reach them.
 */
#include "games/fastfood/level/FastFoodMainManager.h"

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/ui/Tweens.h"
#include "games/fastfood/level/BurgerStations.h"
#include "games/fastfood/level/Customer.h"
#include "games/fastfood/level/FriesStation.h"
#include "games/fastfood/level/HotDogStation.h"
#include "games/fastfood/level/LevelData.h"
#include "games/fastfood/level/StationCommon.h"
#include "shell/kit/Timer.h"
#include "shell/kit/TutorialHand.h"
#include "shell/services/AdManager.h"
#include "shell/sound/SoundController.h"

namespace Games::FastFoodMaker {

using engine::Node;
using engine::Vec3;

// Gives the sibling drawn just before this layer: index 2 yields child 1. The first child, a null
// layer and a layer without a parent all yield null.
engine::Node* LayerBefore(engine::Node* layer) {
  if (!layer || !layer->parent()) return nullptr;
  const int i = layer->GetSiblingIndex();
  return i > 0 ? layer->parent()->GetChild(i - 1) : nullptr;
}

// ---- reveal and start of play

void FastFoodMainManager::OnDisable() {
  if (auto* ads = Games::Lobby::AdManager::instance.get()) ads->HideBanner();
  GameSceneController::OnDisable();
}

void FastFoodMainManager::OnStart() {
  // With multi-touch off, a second finger cannot start another drag or tap while one is under way.
  engine::Input::SetMultiTouchEnabled(false);
  if (auto* hand = tutorial.get()) hand->SetEnabled(false);
  if (auto* group = canvasAnimation.get()) group->alpha = 0;
  if (auto* a = greenSouceAnim.get()) a->node()->SetActive(false);
  if (auto* a = redSouceAim.get()) a->node()->SetActive(false);
  if (auto* p = friesOilPaticle.get()) p->node()->SetActive(false);
}

void FastFoodMainManager::StartGame() { StartRoutine(DelayStart()); }

void FastFoodMainManager::OnSceneLoaded(engine::Scene* scene, engine::LoadMode mode) {
  GameSceneController::SceneLoaded(scene, mode);
}

void FastFoodMainManager::AppearCanvas() { GameSceneController::Reveal(); }

// The first customer comes half a second after StartGame; later ones are made by
// CustomerAnim::RegenerateCharacter without this delay.
engine::Routine FastFoodMainManager::DelayStart() {
  co_await engine::Wait(0.5);
  if (auto* ads = Games::Lobby::AdManager::instance.get()) ads->ShowTopLeftBanner();
  CreateCustomer();
}

// ---- customers

void FastFoodMainManager::CreateCustomer() {
  auto* anchors = FrenchFriesTargetManager::Instance.get();
  Node* templ = customerObj.get();
  if (!anchors || !templ) return;
  Node* base = anchors->customerBasePos.get();
  Node* made = Node::Clone(*templ, base);
  customer = made;
  made->SetLocalScale({1, 1, 1});
  made->SetLocalPosition({0, 0, 0});
  auto* anim = made->Get<CustomerAnim>();
  // Without a CustomerAnim the clone stays at the base position, with no dish type and no walk-in.
  if (!anim) return;

  // An empty list keeps the template's own figure. After the skeleton data is swapped, the figure
  // is cleared and initialized again so that it shows the new look, and this comes before the idle
  // animation is started below.
  if (!characters.empty()) {
    const int look = RandomIndex(static_cast<int>(characters.size()));
    if (auto* figure = anim->characterImg.get()) {
      figure->skeletonData = characters[look];
      figure->Clear();
      figure->Initialize(true);
    }
  }
  if (auto* rig = anim->sideCharacter.get()) rig->IdelAnim();

  // modeCount is raised by CustomerServe on each accepted drop, so the dishes come in a fixed
  // order. From 4 upwards the type keeps the template's value.
  switch (modeCount) {
    case 0: anim->type = MainItemType::FrechFries; break;
    case 1: anim->type = MainItemType::HotDog; break;
    case 2: anim->type = MainItemType::Sandwich; break;
    case 3: anim->type = MainItemType::Burger; break;
    default: break;
  }
  // PopupAnimaion waits for the same customerSwipAnim, so changing the duration here alone would
  // open the bubble too early or too late.
  if (auto* target = anchors->cusomerTargetPos.get())
    engine::Tween::Move(made, target->node()->position(), customerSwipAnim);
}

engine::Routine FastFoodMainManager::CreateFriesBox() {
  co_await engine::Wait(1.0);
  auto* anchors = FrenchFriesTargetManager::Instance.get();
  auto* fries = Games::FastFoodMaker::FrechFriesManager::Instance.get();
  auto* customerAnim = CustomerAnim::Instance.get();
  // These are checked after the wait, since the objects may have gone in the meantime. If one is
  // missing, neither the shelf nor the first hint appears.
  if (!anchors || !fries || !customerAnim || !foodShalfBox.get()) co_return;
  Node* shelf = Node::Clone(*foodShalfBox.get(), anchors->frechFriesItemsParent.get());
  shelf->SetLocalScale({1, 1, 1});
  shelf->SetLocalPosition({0, 0, 0});
  // The shelf is made for every dish, not just for fries, yet its reference is held by the fries
  // manager.
  fries->friesObj = shelf;

  auto* hotDog = Games::FastFoodMaker::HotDogManager::Instance.get();
  auto* sandwich = SandwichManager::Instance.get();
  // Each case turns off managers of other dishes and shows the first hint of its own. The sandwich
  // case leaves the fries manager alone, because the hot dog case before it has already disabled
  // it.
  switch (customerAnim->type) {
    case MainItemType::FrechFries:
      fries->SetEnabled(true);
      fries->FriesBoxTutorial();
      break;
    case MainItemType::HotDog:
      fries->SetEnabled(false);
      if (sandwich) sandwich->SetEnabled(false);
      if (hotDog) hotDog->BreaddownTutorial();
      break;
    case MainItemType::Sandwich:
      if (hotDog) hotDog->SetEnabled(false);
      if (sandwich) sandwich->BreaddownTutorial();
      break;
    case MainItemType::Burger:
      fries->SetEnabled(false);
      if (hotDog) hotDog->SetEnabled(false);
      if (sandwich) sandwich->SetEnabled(false);
      if (auto* burger = BurgerManager::Instance.get()) burger->BreaddownTutorial();
      break;
    case MainItemType::None: break;
  }
}

// ---- the hot dog's toppings

void FastFoodMainManager::TapTopping(engine::ui::Button* button, Node* popup, engine::anim::Animator* cutting,
                                     Node* layerTemplate, engine::Ref<Node>& layer) {
  auto* customerAnim = CustomerAnim::Instance.get();
  if (!customerAnim || customerAnim->type != MainItemType::HotDog) return;
  // Nothing here makes the button interactable again, so one tap adds one layer.
  if (button) button->interactable = false;
  if (auto* g = canvasOverLay.get()) g->alpha = 0;
  if (auto* g = canvasAnimation.get()) g->alpha = 1;
  if (auto* hotDog = Games::FastFoodMaker::HotDogManager::Instance.get()) hotDog->StopTutorial();
  if (popup) popup->SetActive(true);
  float delay = 0;
  if (cutting) {
    cutting->node()->SetActive(true);
    // The cutting object is activated first, so that its animator is in a state whose length can
    // be read. Without an animator the delay stays 0 and the layer is added with no cutting shown.
    delay = cutting->GetCurrentStateInfo(0).length;
  }
  // The callback runs later, so it holds engine references and tests them again instead of keeping
  // raw pointers.
  engine::Ref<Node> popupRef(popup);
  engine::Ref<engine::anim::Animator> cuttingRef(cutting);
  engine::Ref<Node> templRef(layerTemplate);
  Timer::Schedule(this, delay, [this, popupRef, cuttingRef, templRef, &layer] {
    if (auto* a = cuttingRef.get()) a->node()->SetActive(false);
    if (auto* p = popupRef.get()) p->SetActive(false);
    if (auto* g = canvasAnimation.get()) g->alpha = 0;
    if (auto* g = canvasOverLay.get()) g->alpha = 1;
    auto* anchors = FrenchFriesTargetManager::Instance.get();
    Node* made = nullptr;
    if (anchors && templRef.get()) {
      made = Node::Clone(*templRef.get(), anchors->dishPos.get());
      made->SetLocalScale({1, 1, 1});
      const Vec3 spot = WorldPos(anchors->hotdogItems.get());
      // The layer sits 10 units above the hotdogItems anchor and keeps its own depth: an anchor at
      // y 200 gives y 210.
      made->SetPosition({spot.x, spot.y + 10, made->position().z});
      layer = made;
    }
    SuccessSound();
    RandomHappySound();
    if (made) PlayAt(doneParticle.get(), made->position());
    if (auto* hotDog = Games::FastFoodMaker::HotDogManager::Instance.get()) hotDog->HotDogBreadUp();
  });
}

void FastFoodMainManager::Tapcabage() {
  auto* cut = FoodCutingManager::Instance.get();
  // Without a FoodCutingManager both the popup and the animator are null, and TapTopping still
  // adds the layer.
  TapTopping(cabageBtn.get(), cut ? cut->cabagePopup.get() : nullptr, cut ? cut->cabageCuting.get() : nullptr,
             cabageStuffObj.get(), cabagestuff);
}

void FastFoodMainManager::TapCheese() {
  auto* cut = FoodCutingManager::Instance.get();
  TapTopping(cheeseBtn.get(), cut ? cut->cheesePopup.get() : nullptr, cut ? cut->cheeseCuting.get() : nullptr,
             cheeseStuffObj.get(), cheesestuff);
}

void FastFoodMainManager::TapCabageBtnTutorial() {
  if (auto* b = cabageBtn.get()) TapHint(b->node()->position());
}

void FastFoodMainManager::TapCheeseBtnTutorial() {
  if (auto* b = cheeseBtn.get()) TapHint(b->node()->position());
}

// ---- layers made for the stations

void FastFoodMainManager::CreateAlooTikkiBurn() {
  auto* anchors = FrenchFriesTargetManager::Instance.get();
  if (!anchors || !alooTikkiBurn.get()) return;
  // The patty becomes a child of hotDogBun, so the place from PattyPlace is set as a local
  // position. The flag is false for this patty and true for the meat one.
  alooTikkiBurnObj = Node::Clone(*alooTikkiBurn.get(), anchors->hotDogBun->node());
  alooTikkiBurnObj->SetLocalPosition(Games::FastFood::PattyPlace(anchors->hotDogBun.get(), false));
}

void FastFoodMainManager::CreateMeatBurn() {
  auto* anchors = FrenchFriesTargetManager::Instance.get();
  if (!anchors || !meatBurn.get()) return;
  meatBurnObj = Node::Clone(*meatBurn.get(), anchors->hotDogBun->node());
  meatBurnObj->SetLocalPosition(Games::FastFood::PattyPlace(anchors->hotDogBun.get(), true));
}

void FastFoodMainManager::CreateItems() {
  auto* anchors = FrenchFriesTargetManager::Instance.get();
  if (!anchors || !sandwichCutItem.get()) return;
  Node* made = Node::Clone(*sandwichCutItem.get(), anchors->dishPos.get());
  // Only the scale is set here; the local position stays as cloned from the template.
  made->SetLocalScale({1, 1, 1});
  if (auto* img = made->Get<engine::ui::Image>()) img->preserveAspect = true;
  sandwichCutItemObj = made;
}

// ---- navigation

void FastFoodMainManager::ReStart() { Replay(); }

void FastFoodMainManager::Lobby() { GoHome(); }

void FastFoodMainManager::NextButton() { GoNext(); }

// ---- sounds

void FastFoodMainManager::ButtonSound() { GameSceneController::ButtonSound(); }

void FastFoodMainManager::RandomHappySound() {
  if (auto* s = Games::Lobby::SoundController::instance.get()) s->PlayRandomHappySound();
}

void FastFoodMainManager::SuccessSound() {
  if (auto* s = Games::Lobby::SoundController::instance.get()) s->SuccessSound();
}

void FastFoodMainManager::DoneSound() {
  if (auto* s = Games::Lobby::SoundController::instance.get()) {
    s->SuccessSound();
    s->PlayRandomHappySound();
  }
}

// ---- the tutorial hand

void FastFoodMainManager::DragHint(Vec3 from, Vec3 to) {
  // The three hint methods give Kit the same hand and the same TutorialSequence, so StopHint acts
  // on the sequence that the last drag or tap hint used.
  Kit::DragHint({tutorial.get(), TutorialSequence, tutorialFadeAnim}, from, to);
}

void FastFoodMainManager::TapHint(Vec3 at) { Kit::TapHint({tutorial.get(), TutorialSequence, tutorialFadeAnim}, at); }

void FastFoodMainManager::StopHint() { Kit::StopHint({tutorial.get(), TutorialSequence, tutorialFadeAnim}); }

}  // namespace Games::FastFoodMaker
