/*
 * Runs the level as a loop of customers. CreateCustomer clones the template and draws randomfruit,
 * the index through which Recipe() gives the panel, the third cloud and the juice their contents.
 * That recipe stays in the pool during the visit and is erased by DelayCustomerMove as the
 * customer leaves. CharacterAnim then asks for the next customer and for ResetData, which brings
 * the moved parts home and ends in InitialStationState, the state OnStart also sets. Once GameOver
 * has set _IsGameOver, CharacterAnim brings nobody new.
 */
#include "games/juice/level/JuiceMakerManager.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/Tweens.h"
#include "games/juice/common/JuiceControllerSteps.h"
#include "games/juice/level/CharacterAnim.h"
#include "games/juice/level/Stations.h"
#include "shell/kit/DragPiece.h"
#include "shell/views/ViewMainMenu.h"

// Instantiates the shared controller's members once for this level. It stands after the includes
// because LevelParts names station classes that the manager's header only forward-declares.
template class Games::Juice::JuiceController<Games::JuiceMakerRecipe::JuiceMakerManager,
                                             Games::JuiceMakerRecipe::LevelParts>;

namespace Games::JuiceMakerRecipe {

using engine::Node;
using engine::Vec3;
using Juice::Steps::Activate;
using Juice::Steps::EnableButton;
using Kit::WorldPos;

namespace {

JuiceMakerTargetManager* Anchors() { return JuiceMakerTargetManager::instance.get(); }

}  // namespace

// ---- the scene contract

void JuiceMakerManager::OnStart() {
  engine::Input::SetMultiTouchEnabled(false);
  InitialStationState();
}

// Called by OnStart and as the last step of ResetData, so what is set here wins over the values
// ResetData wrote before it.
void JuiceMakerManager::InitialStationState() {
  EnableButton(mixerTop, false);
  if (auto* g = mixer.get()) g->alpha = 0;
  Activate(tableTopBtn, false);
  EnableButton(tableTopBtn, false);
  BlenderWaits();
  if (Node* g = glass.get())
    if (auto* group = g->Get<engine::ui::Group>()) {
      // Zero alpha only hides the glass; the other two flags keep it from taking touches while
      // unseen. ShowGlass sets the same three fields back, so the two places must stay in step.
      group->alpha = 0;
      group->interactable = false;
      group->catchesTouches = false;
    }
  if (auto* hand = tutorial.get()) hand->SetEnabled(false);
  if (auto* m = juiceMilk.get()) m->fillAmount = 0;
  if (auto* g = glassJuice.get()) g->fillAmount = 0;
  if (Node* j = mixerJuice.get()) j->SetActive(false);
  Kit::SetDragOf(milkDrag.get(), false);
  Kit::SetDragOf(soyamilk.get(), false);
  // Each customer's milk is poured anew before its soya milk.
  isMilkDone = false;
}

void JuiceMakerManager::StartGame() { StartRoutine(DelayStart()); }

engine::Routine JuiceMakerManager::DelayStart() {
  co_await engine::Wait(0.5);
  CreateCustomer();
}

void JuiceMakerManager::AppearCanvas() { GameSceneController::Reveal(); }

// ---- customers

void JuiceMakerManager::CreateCustomer() {
  auto* anchors = Anchors();
  auto* data = JuiceMakerGameManager::instance.get();
  Node* templ = customer.get();
  if (!anchors || !data || !templ) return;
  // The scene is checked to hold a recipe for every customer; should the pool still run dry, the
  // level ends rather than bring a customer with nothing to order.
  if (data->mainItemsModelList.empty()) {
    // This path returns before customerCount is raised, so the level ends through GameOver
    // directly and not through the count. The flag test keeps GameOver from being started twice.
    engine::Log::Write("JuiceMaker: no recipe left for a customer; the level ends");
    if (!_IsGameOver) StartRoutine(GameOver());
    return;
  }
  Node* made = Node::Clone(*templ, anchors->customerBasePos.get());
  customerObj = made;
  made->SetLocalScale({1, 1, 1});
  made->SetLocalPosition({0, 0, 0});
  if (anchors->customerTargetPos)
    engine::Tween::Move(made, anchors->customerTargetPos->node()->position(), static_cast<float>(characterSwipDelay));

  // Instance is set in the component's OnCreate, so this part counts on the clone having been
  // created by now; otherwise the figure picked here would go to the previous customer.
  if (auto* anim = CharacterAnim::Instance.get()) {
    if (!characterList.empty())
      if (auto* figure = anim->characterImg.get()) {
        figure->skeletonData = characterList[static_cast<size_t>(Kit::RandomIndex(static_cast<int>(characterList.size())))];
        figure->Clear();
        figure->Initialize(true);
      }
    if (auto* rig = anim->sideCharacter.get()) rig->IdelAnim();
  }

  // Only the index is kept, and the recipe stays where it is. With five recipes in the pool the
  // draw is among indices 0 to 4; after this customer leaves, the next draw is among the four that
  // remain, so no entry comes twice.
  randomfruit = Kit::RandomIndex(static_cast<int>(data->mainItemsModelList.size()));
  if (const auto* recipe = Recipe()) {
    if (auto* img = panelfruit.get()) img->sprite = recipe->fruit;
    if (auto* img = panelrandomitem.get()) img->sprite = recipe->randomItem;
    if (auto* img = panelmilk.get()) img->sprite = recipe->milk;
    if (auto* img = juiceColor.get()) img->color = recipe->juiceColor;
  }
  // Counted on arrival, not on serving: the count is already 3 while the third customer is
  // waiting.
  customerCount += 1;
}

// The erase comes before the wait, and from then until the next draw randomfruit no longer stands
// for the departing customer's recipe. With totalCustomer at 3, the first two departures find
// counts of 1 and 2 and end here; the third starts GameOver.
engine::Routine JuiceMakerManager::DelayCustomerMove() {
  if (auto* data = JuiceMakerGameManager::instance.get())
    if (randomfruit >= 0 && randomfruit < static_cast<int>(data->mainItemsModelList.size()))
      data->mainItemsModelList.erase(data->mainItemsModelList.begin() + randomfruit);
  co_await engine::Wait(1.0);
  // This routine runs on the departing customer, so after the wait the controller is looked up
  // again, and GameOver is started on the controller itself.
  auto* main = instance.get();
  if (main && main->customerCount == main->totalCustomer) main->StartRoutine(main->GameOver());
}

void JuiceMakerManager::ResetData() {
  auto* anchors = Anchors();
  if (!anchors) return;
  for (Node* mark : {panelFruitDone ? panelFruitDone->node() : nullptr, panelRandomDone ? panelRandomDone->node() : nullptr,
                     panelMilkDone ? panelMilkDone->node() : nullptr})
    if (mark) mark->Get<engine::ui::Image>()->fillAmount = 0;
  if (Node* holder = anchors->bowlFruitItem1.get()) {
    holder->SetActive(true);
    // The parent is set before the world position, so any shift from changing parents is
    // overwritten. The blender's parts below also go back to their own parents.
    holder->SetParent(anchors->fruitBowlTargetParent.get());
    Kit::PlaceWorld(holder, WorldPos(anchors->fruitBowlBasePos.get()));
    holder->SetRotation(engine::Quat::Euler({0, 0, 0}));
  }
  if (auto* b = mixerTop.get()) {
    b->node()->SetActive(true);
    Kit::PlaceWorld(b->node(), WorldPos(anchors->mixerTapTarget.get()));
  }
  if (Node* n = mixerCupFrontPart.get()) n->SetParent(anchors->mixerFrontParent.get());
  if (Node* n = mixerCupBackPart.get()) n->SetParent(anchors->mixerBackParent.get());
  if (Node* n = mixerJuice.get()) n->SetParent(anchors->mixerAnimParent.get());
  if (auto* b = mixerTopBtnCrush.get()) Kit::PlaceWorld(b->node(), WorldPos(anchors->mixerTapTarget.get()));
  if (auto* b = tableTopBtn.get()) Kit::PlaceWorld(b->node(), WorldPos(anchors->mixerTabTableTaarget.get()));
  EnableButton(mixerTopBtnCrush, true);
  // MixerBtnOn faded the milk to zero alpha, so it has to become opaque again for the next pour.
  // InitialStationState sets its fill to 0 below, which keeps it empty meanwhile.
  if (auto* m = juiceMilk.get()) engine::ui::TweenAlpha(m, 1, 0.5f);
  if (Node* j = mixerJuice.get())
    if (auto* img = j->Get<engine::ui::Image>()) engine::ui::TweenFillAmount(img, 1, 0.5f);
  if (Node* g = glass.get()) {
    Kit::PlaceWorld(g, WorldPos(anchors->glassBasePos.get()));
    g->SetLocalScale({1, 1, 1});
    if (auto* group = g->Get<engine::ui::Group>()) {
      group->interactable = false;
      group->catchesTouches = false;
    }
  }
  InitialStationState();
}

engine::Routine JuiceMakerManager::GameOver() {
  // Set before anything else, because RegenerateCharacter and CreateCustomer read it to decide
  // whether play goes on.
  _IsGameOver = true;
  if (auto* p = gameOver.get()) p->Play();
  PlayEndSound();
  // The endless juice game first, then cotton candy; nothing again once the endless game is open.
  UnlockAfterLevel({.logUnlock = true, .endlessFirst = true});
  ShowLevelComplete();
  // Nothing is awaited here; this statement is what makes the function a coroutine that
  // StartRoutine can take.
  co_return;
}

// ---- the blender's lid and power buttons

void JuiceMakerManager::MixerTopOnTable() {
  if (auto* bowl = BowlDrag::instance.get()) Kit::SetDrag(bowl->quickDrag.get(), true);
  BowlTutorial();
}

void JuiceMakerManager::TableTopClick() {
  StopTutorial();
  ButtonSound();
  HappySound();
  CloseBlender();
}

void JuiceMakerManager::MixerBtnOn() {
  if (auto* m = juiceMilk.get()) engine::ui::TweenAlpha(m, 0, 0.5f);
  StartBlenderSound();
  BlenderRuns();
  if (Node* j = mixerJuice.get()) j->SetActive(true);
  // The cut pieces give way to the juice. The index runs forward while childCount is read on each
  // turn, so the loop reaches every piece only as long as Destroy leaves the child list unchanged
  // until later.
  if (auto* anchors = Anchors())
    if (Node* holder = anchors->bowlFruitItem1.get())
      for (int i = 0; i < holder->childCount(); ++i) engine::Destroy(holder->GetChild(i));
  if (const auto* recipe = Recipe())
    if (Node* j = mixerJuice.get())
      if (auto* img = j->Get<engine::ui::Image>()) img->color = recipe->juiceColor;
  StartRoutine(DelayBtnOff());
}

void JuiceMakerManager::MixerBtnOff() {
  if (auto* a = juiceAnim.get()) a->Play("Idel");
  StopBlenderSound();
  BlenderStops();
  OfferCrushLid();
}

void JuiceMakerManager::CrushLidLifted() { engine::Log::Write("fruit: "); }

void JuiceMakerManager::ShowGlass() {
  if (Node* g = glass.get())
    if (auto* group = g->Get<engine::ui::Group>()) {
      group->alpha = 1;
      group->interactable = true;
      group->catchesTouches = true;
    }
}

// ---- the tutorial hand

void JuiceMakerManager::BowlTutorial() {
  if (auto* a = Anchors()) DragHint(WorldPos(a->bowlPos.get()), WorldPos(a->bowlMixerTarert.get()));
}

// ---- the level-complete popup's buttons

void JuiceMakerManager::NextButton() { GoNext(); }

}  // namespace Games::JuiceMakerRecipe
