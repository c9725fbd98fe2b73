/*
 * Moves the blender through its steps by swapping buttons and carrying lids. MixerTopClick puts
 * the lid on the table, CloseBlender returns it and wakes the on button, BlenderRuns swaps on for
 * off, and DelayBtnOff wakes the off button. BlenderStops and OfferCrushLid then lead to
 * TapMixerCrushFruit, which frees the jug. Lid steps disable their button first and finish in the
 * carry's callback, and the hint hand is shared by all of them.
 */
#pragma once
// The steps of the shared juice controller (JuiceController.h). Included only by a mode's
// controller source, after the classes of its stations, where the controller is instantiated.
#include "engine/core/Log.h"
#include "engine/ui/Tweens.h"
#include "games/juice/common/JuiceController.h"
#include "games/juice/common/JuiceMoves.h"
#include "shell/kit/DragPiece.h"
#include "shell/kit/TutorialHand.h"
#include "shell/sound/SoundController.h"

namespace Games::Juice {

namespace Steps {

inline Games::Lobby::SoundController* Sounds() { return Games::Lobby::SoundController::instance.get(); }

// Switches only the button component, so the picture stays visible; Activate below shows or hides
// the whole node.
inline void EnableButton(const engine::Ref<engine::ui::Button>& b, bool on) {
  if (auto* button = b.get()) button->SetEnabled(on);
}

inline void Activate(const engine::Ref<engine::ui::Button>& b, bool on) {
  if (auto* button = b.get()) button->node()->SetActive(on);
}

// A missing button gives the zero vector instead of a null access.
inline engine::Vec3 PosOf(const engine::Ref<engine::ui::Button>& b) {
  return b ? Kit::WorldPos(b->node()) : engine::Vec3{};
}

}  // namespace Steps

// ---- the scene contract

template <class Self, class Parts>
void JuiceController<Self, Parts>::OnDisable() {
  // The machine's sound belongs to the shared sound controller, not to this component, so leaving
  // in the middle of blending has to stop it explicitly.
  GameSceneController::OnDisable();
  if (auto* s = Steps::Sounds()) s->StopJuiceMachineSound();
}

template <class Self, class Parts>
void JuiceController<Self, Parts>::OnSceneLoaded(engine::Scene* scene, engine::LoadMode mode) {
  GameSceneController::SceneLoaded(scene, mode);
}

// The clone is reset to position 0 and scale 1 under the anchor, so the template's own placement
// does not matter. fruitShalfObj then refers to the new shelf; the previous one is not removed
// here.
template <class Self, class Parts>
void JuiceController<Self, Parts>::CreateFruitShalf() {
  auto* a = Targets::instance.get();
  if (!a || !fruitShalf.get()) return;
  engine::Node* made = engine::Node::Clone(*fruitShalf.get(), a->fruitShalfTarget.get());
  made->SetLocalPosition({0, 0, 0});
  made->SetLocalScale({1, 1, 1});
  fruitShalfObj = made;
}

// With three recipes, 0 to 2 are valid, and -1 or 3 gives null. The pointer leads into the table's
// own vector, so do not keep it across a change of that list.
template <class Self, class Parts>
const MainItemsModel* JuiceController<Self, Parts>::RecipeAt(int index) const {
  auto* data = Recipes::instance.get();
  if (!data || index < 0 || index >= static_cast<int>(data->mainItemsModelList.size())) return nullptr;
  return &data->mainItemsModelList[static_cast<size_t>(index)];
}

// ---- the blender's lids and power buttons

template <class Self, class Parts>
void JuiceController<Self, Parts>::MixerTopClick() {
  // Disabled before the carry, so a second tap during the 1 s move cannot start another one.
  Steps::EnableButton(mixerTop, false);
  ButtonSound();
  HappySound();
  StopTutorial();
  engine::Log::Write("fruit: ");
  auto* anchors = Targets::instance.get();
  engine::Node* lid = mixerTop ? mixerTop->node() : nullptr;
  if (!anchors || !lid) return;
  CarryTo(lid, Kit::WorldPos(anchors->mixerTabTableTaarget.get()), [this] {
    auto* a = Targets::instance.get();
    SuccessSound();
    if (a) BurstAt(Kit::WorldPos(a->mixerTabTableTaarget.get()));
    // Two nodes stand for the same lid: the one that was carried disappears and the table's button
    // takes over, ready for CloseBlender.
    Steps::Activate(mixerTop, false);
    Steps::Activate(tableTopBtn, true);
    MixerTopOnTable();
  });
}

// The off button is both hidden and disabled, so when BlenderRuns shows it, it still does not
// answer until DelayBtnOff enables it.
template <class Self, class Parts>
void JuiceController<Self, Parts>::BlenderWaits() {
  Steps::Activate(machineBtnOff, false);
  Steps::EnableButton(machineBtnOff, false);
  Steps::EnableButton(machineBtnOn, false);
  Steps::Activate(mixerTopBtnCrush, false);
}

template <class Self, class Parts>
void JuiceController<Self, Parts>::CloseBlender() {
  Steps::EnableButton(tableTopBtn, false);
  engine::Log::Write("fruit: ");
  auto* anchors = Targets::instance.get();
  engine::Node* lid = tableTopBtn ? tableTopBtn->node() : nullptr;
  if (!anchors || !lid) return;
  CarryTo(lid, Kit::WorldPos(anchors->mixerTapTarget.get()), [this] {
    auto* a = Targets::instance.get();
    SuccessSound();
    if (a) BurstAt(Kit::WorldPos(a->mixerTapTarget.get()));
    // Enabled only on arrival, so the blender cannot be started while the lid is still moving.
    Steps::EnableButton(machineBtnOn, true);
    TapMixerBtnOn();
  });
}

template <class Self, class Parts>
void JuiceController<Self, Parts>::StartBlenderSound() {
  if (auto* s = Steps::Sounds()) {
    s->CoffeeMixerClickSound();
    s->JuiceMachineStartSound();
    // The loop is started only when there is a sound controller; MixerLoop looks it up again after
    // its wait, since it may be gone by then.
    StartRoutine(MixerLoop());
  }
}

template <class Self, class Parts>
void JuiceController<Self, Parts>::BlenderRuns() {
  if (auto* a = juiceAnim.get()) a->Play("Tap");
  StopTutorial();
  Steps::Activate(machineBtnOn, false);
  Steps::Activate(machineBtnOff, true);
  // Neither carton can be dragged while the machine runs. Nothing in these shared steps turns
  // dragging back on.
  Kit::SetDragOf(milkDrag.get(), false);
  Kit::SetDragOf(soyamilk.get(), false);
}

template <class Self, class Parts>
engine::Routine JuiceController<Self, Parts>::MixerLoop() {
  co_await engine::Wait(0.5);
  if (auto* s = Steps::Sounds()) s->JuiceMachineLoopMusic();
}

// MixerAnim is the blending time, 2 s unless the scene sets another. The button needs both its
// component enabled and its interactable flag set before the hint invites a tap.
template <class Self, class Parts>
engine::Routine JuiceController<Self, Parts>::DelayBtnOff() {
  co_await engine::Wait(MixerAnim);
  Steps::EnableButton(machineBtnOff, true);
  if (auto* b = machineBtnOff.get()) b->interactable = true;
  TapMixerBtnOn();
}

template <class Self, class Parts>
void JuiceController<Self, Parts>::StopBlenderSound() {
  if (auto* s = Steps::Sounds()) {
    s->CoffeeMixerClickSound();
    s->JuiceMachineEndMusic();
  }
}

template <class Self, class Parts>
void JuiceController<Self, Parts>::BlenderStops() {
  StopTutorial();
  Steps::Activate(machineBtnOn, true);
  // Visible but not answering: CloseBlender enables it again once the next lid is on the jug.
  Steps::EnableButton(machineBtnOn, false);
  Steps::Activate(machineBtnOff, false);
}

template <class Self, class Parts>
void JuiceController<Self, Parts>::OfferCrushLid() {
  Steps::Activate(tableTopBtn, false);
  Steps::Activate(mixerTopBtnCrush, true);
  MixerCrushClickTutorial();
}

// The jug stays fixed until the lid has landed; only the callback makes it draggable.
// CrushLidLifted runs before the anchors are checked, so a mode's hook is called even if no carry
// follows.
template <class Self, class Parts>
void JuiceController<Self, Parts>::TapMixerCrushFruit() {
  StopTutorial();
  ButtonSound();
  HappySound();
  Steps::EnableButton(mixerTopBtnCrush, false);
  CrushLidLifted();
  auto* anchors = Targets::instance.get();
  engine::Node* lid = mixerTopBtnCrush ? mixerTopBtnCrush->node() : nullptr;
  if (!anchors || !lid) return;
  CarryTo(lid, Kit::WorldPos(anchors->mixerTabTableTaarget.get()), [this] {
    auto* a = Targets::instance.get();
    if (!a) return;
    SuccessSound();
    BurstAt(Kit::WorldPos(a->mixerTabTableTaarget.get()));
    if (auto* jug = Jug::instance.get()) Kit::SetDrag(jug->quickDrag.get(), true);
    CupTutorial();
    // Back, juice and front go under one holder so that they move as one jug; a part the scene
    // does not set is skipped.
    engine::Node* holder = a->cupDragObj.get();
    for (engine::Node* part : {mixerCupBackPart.get(), mixerJuice.get(), mixerCupFrontPart.get()})
      if (part) part->SetParent(holder);
    ShowGlass();
  });
}

// ---- the tutorial hand

template <class Self, class Parts>
void JuiceController<Self, Parts>::StopTutorial() {
  Kit::StopHint({tutorial.get(), TutorialSequence, tutorialFadeAnim});
}

// HintStarted runs after the hand has been started, here and in TapHint, so a mode can react to
// any hint in one place.
template <class Self, class Parts>
void JuiceController<Self, Parts>::DragHint(engine::Vec3 from, engine::Vec3 to) {
  Kit::DragHint({tutorial.get(), TutorialSequence, tutorialFadeAnim}, from, to);
  HintStarted();
}

template <class Self, class Parts>
void JuiceController<Self, Parts>::TapHint(engine::Vec3 at) {
  Kit::TapHint({tutorial.get(), TutorialSequence, tutorialFadeAnim}, at);
  HintStarted();
}

// Without the anchors no new hint starts, and a hint already showing is left as it is.
template <class Self, class Parts>
void JuiceController<Self, Parts>::FruitShalfTutorial() {
  if (auto* a = Targets::instance.get())
    DragHint(Kit::WorldPos(a->fruitTableTarget.get()), Kit::WorldPos(a->bowlTarget.get()));
}

template <class Self, class Parts>
void JuiceController<Self, Parts>::TapMixerClickTutorial() {
  TapHint(Steps::PosOf(mixerTop));
}

// Milk and soya milk are both dragged to the same blender target; only the starting carton
// differs.
template <class Self, class Parts>
void JuiceController<Self, Parts>::MilkTutorialOne() {
  if (auto* a = Targets::instance.get())
    DragHint(Kit::WorldPos(milkDrag.get()), Kit::WorldPos(a->bowlMixerTarert.get()));
}

template <class Self, class Parts>
void JuiceController<Self, Parts>::SoyaMilkTutorial() {
  if (auto* a = Targets::instance.get())
    DragHint(Kit::WorldPos(soyamilk.get()), Kit::WorldPos(a->bowlMixerTarert.get()));
}

template <class Self, class Parts>
void JuiceController<Self, Parts>::MixterTableClikTutorial() {
  TapHint(Steps::PosOf(tableTopBtn));
}

template <class Self, class Parts>
void JuiceController<Self, Parts>::TapMixerBtnOn() {
  TapHint(Steps::PosOf(machineBtnOn));
}

template <class Self, class Parts>
void JuiceController<Self, Parts>::MixerCrushClickTutorial() {
  TapHint(Steps::PosOf(mixerTopBtnCrush));
}

// Starts from the holder that TapMixerCrushFruit puts the jug's parts under, not from the parts
// themselves.
template <class Self, class Parts>
void JuiceController<Self, Parts>::CupTutorial() {
  if (auto* a = Targets::instance.get())
    DragHint(Kit::WorldPos(a->cupDragObj.get()), Kit::WorldPos(a->mixerCupTarget.get()));
}

template <class Self, class Parts>
void JuiceController<Self, Parts>::CutomerServeTutorial() {
  // To the customer, where the glass is served (not back to the jug's pouring spot).
  if (auto* a = Targets::instance.get()) DragHint(Kit::WorldPos(glass.get()), Kit::WorldPos(a->customerServe.get()));
}

// Every step's burst uses the one doneParticle system.
template <class Self, class Parts>
void JuiceController<Self, Parts>::BurstAt(engine::Vec3 at) {
  Kit::PlayAt(doneParticle.get(), at);
}

// ---- sounds and end buttons

template <class Self, class Parts>
void JuiceController<Self, Parts>::ButtonSound() {
  // The base's name is needed in the call: unqualified, the method would call itself without end.
  GameSceneController::ButtonSound();
}

template <class Self, class Parts>
void JuiceController<Self, Parts>::HappySound() {
  Sound::Happy();
}

template <class Self, class Parts>
void JuiceController<Self, Parts>::SuccessSound() {
  Sound::Success();
}

template <class Self, class Parts>
void JuiceController<Self, Parts>::DoneSound() {
  Sound::Done();
}

template <class Self, class Parts>
void JuiceController<Self, Parts>::MilkSound() {
  Sound::Milk();
}

// ReStart and Lobby only pass on to the base, which does the actual scene change.
template <class Self, class Parts>
void JuiceController<Self, Parts>::ReStart() {
  Replay();
}

template <class Self, class Parts>
void JuiceController<Self, Parts>::Lobby() {
  GoHome();
}

}  // namespace Games::Juice
