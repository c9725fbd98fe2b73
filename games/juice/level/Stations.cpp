/*
 * Carries one juice from station to station: a shelf fruit opens its cutting popup, the popup
 * leaves a cut piece, the piece goes into the bowl, bowl and cartons are emptied into the blender,
 * the jug fills the glass and the glass goes to the customer. The fruit, the piece, the bowl and
 * the glass describe their station in a StationDrop and pass it to DropOnStation; its nextLayer
 * starts the routines and tweens that bring on the next item. The steps share the controller, its
 * current recipe and the anchors, all reached through static instances that can be null.
 */
#include "games/juice/level/Stations.h"

#include "engine/core/Log.h"
#include "engine/ui/Group.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Tweens.h"
#include "games/juice/common/JuiceMoves.h"
#include "games/juice/level/CharacterAnim.h"

using engine::Node;
using engine::Vec3;
using engine::ui::DragGesture;
using Games::JuiceMakerRecipe::CharacterAnim;
using Games::Juice::Fill;
using Games::JuiceMakerRecipe::JuiceMakerManager;
using Games::Kit::DropOnStation;
using Games::Kit::PlaceWorld;
using Games::Kit::SetDrag;
using Games::Kit::StationDrop;
using Games::Kit::WorldPos;

namespace {

// A pointer taken before a co_await may be stale after it, so the routines that need the
// controller or the anchors after their wait fetch them then.
JuiceMakerManager* Main() { return JuiceMakerManager::instance.get(); }
JuiceMakerTargetManager* Anchors() { return JuiceMakerTargetManager::instance.get(); }

void SetSize(Node* n, float width, float height) {
  if (auto* r = n ? n->Get<engine::ui::RectLayout>() : nullptr) r->SetSizeDelta({width, height});
}

// Gives a default Vec2 for a null node or one without a RectLayout. SetSize does nothing for the
// same nodes, so measuring and resizing can be chained without a test between them.
engine::Vec2 SizeOf(const Node* n) {
  auto* r = n ? n->Get<engine::ui::RectLayout>() : nullptr;
  return r ? r->sizeDelta() : engine::Vec2{};
}

}  // namespace

// ---- the shelf fruit

engine::Routine FruitShalfPhase::FruitShalfTutorial() {
  co_await engine::Wait(0.5);
  auto* main = Main();
  const auto* recipe = main ? main->Recipe() : nullptr;
  if (recipe && fruitName == recipe->fruitName1) ShowHand();
}

// Nothing happens without a recipe, since the recipe decides which fruits the table takes. On a
// good drop the popup opens first, then the order panel is marked for whichever of the two fruits
// this is.
void FruitShalfPhase::OnDrag(const DragGesture& g) {
  auto* main = Main();
  auto* anchors = Anchors();
  const auto* recipe = main ? main->Recipe() : nullptr;
  if (!recipe || !anchors) return;
  const bool first = fruitName == recipe->fruitName1;
  // The second fruit needs a recipe of at least two fruits and isFruitOne set. With fruitCount 1,
  // fruitName2 is ignored even if it matches. If both names were the same, the fruit would count
  // as the first, because first is tested before.
  const bool second = !first && recipe->fruitCount >= 2 && fruitName == recipe->fruitName2 && isFruitOne;
  const StationDrop onTable{.target = anchors->fruitTableTarget.get(),
                            .allowed = first || second,
                            .hidePicture = false,
                            .stopHint = [main] { main->StopTutorial(); },
                            .nextLayer =
                                [this, first] {
                                  FruitCuttingObjOn();
                                  if (first)
                                    DoneFruitOne();
                                  else
                                    DoneFruitTwo();
                                }};
  // A fruit the recipe does not ask for (yet) stays under the finger over the table.
  if (Games::Kit::TouchOver(g, onTable.target) && !onTable.allowed) return;
  DropOnStation(this, g, onTable);
}

void FruitShalfPhase::DoneFruitOne() {
  auto* main = Main();
  const auto* recipe = main ? main->Recipe() : nullptr;
  if (recipe && fruitName == recipe->fruitName1) Fill(main->panelFruitDone, 1, main->delayAnim);
}

// Tests the name but not fruitCount; OnDrag has already checked the count before it takes this
// branch.
void FruitShalfPhase::DoneFruitTwo() {
  auto* main = Main();
  const auto* recipe = main ? main->Recipe() : nullptr;
  if (recipe && fruitName == recipe->fruitName2) Fill(main->panelRandomDone, 1, main->delayAnim);
}

// Opens the popup whose kind equals this fruit's juiceMaker. Each recipe fruit needs such a popup,
// which CheckSceneData tests for: DelayPopup starts only on a match, and it is what later leaves
// the piece and hides the fruit.
void FruitShalfPhase::FruitCuttingObjOn() {
  auto* cutting = FruitCuttingParent::instance.get();
  if (cutting)
    if (auto* tint = cutting->tint.get()) tint->SetEnabled(true);
  auto* main = Main();
  FruitCuttingParent* popups = main ? main->parent.get() : nullptr;
  if (!popups) return;
  for (const auto& ref : popups->fruitcuttingObjParent) {
    JuiceMakerPopup* popup = ref.get();
    if (!popup || popup->popupJuiceMaker != juiceMaker) continue;
    popup->node()->SetActive(true);
    if (auto* a = popup->poupAnim.get()) a->Play("Tap", -1, 0);
    if (auto* s = popup->audioClip.get()) s->Play();
    StartRoutine(DelayPopup());
  }
}

// Ends the chopping 3.5 seconds after the popup opened. It looks for popups that are active rather
// than for this fruit's kind, so any popup open at that moment is closed and leaves its piece.
engine::Routine FruitShalfPhase::DelayPopup() {
  co_await engine::Wait(3.5);
  auto* main = Main();
  FruitCuttingParent* popups = main ? main->parent.get() : nullptr;
  if (!popups) co_return;
  for (const auto& ref : popups->fruitcuttingObjParent) {
    JuiceMakerPopup* popup = ref.get();
    if (!popup || !popup->node()->activeSelf()) continue;
    engine::Log::Write("gameObject " + popup->node()->name + "poupAnim " +
                       (popup->poupAnim ? popup->poupAnim->node()->name : std::string()));
    if (auto* tint = popups->tint.get()) tint->SetEnabled(false);
    popup->node()->SetActive(false);
    // The piece is cloned under the anchors' cuttingFruitParent, not under the popup, so hiding
    // the popup just before does not hide the piece.
    popup->CreateCuttingPart();
    if (auto* a = Anchors()) main->BurstAt(WorldPos(a->fruitTableTarget.get()));
    main->DoneSound();
  }
  // The fruit hides itself last, as this routine runs on it. The shelf goes too, and
  // BowlFruitOneAnimm shows it again if the recipe has a second fruit.
  node()->SetActive(false);
  if (Node* shelf = main->fruitShalfObj.get()) shelf->SetActive(false);
}

// ---- the cutting popup and the cut piece

void JuiceMakerPopup::CreateCuttingPart() {
  auto* anchors = Anchors();
  if (!anchors || !fruitPart.get()) return;
  Node* piece = Node::Clone(*fruitPart.get(), anchors->cuttingFruitParent.get());
  piece->SetLocalScale({1, 1, 1});
  piece->SetLocalPosition({0, 0, 0});
}

void FruitCuttingDrag::OnEnable() {
  DragPiece::OnEnable();
  dragStart = true;
  if (auto* main = Main()) main->FruitShalfTutorial();
}

// Keeps the spot for the way home, then shrinks the piece while it is carried: 160 by 140 becomes
// about 89 by 93. The division works on the current size, so without the reset in OnDragEnd a
// second pick-up would shrink it again, to about 49 wide.
void FruitCuttingDrag::OnDragStart(const DragGesture&) {
  ObjFirstPos = node()->position().xy();
  const engine::Vec2 size = SizeOf(node());
  SetSize(node(), size.x / 1.8f, size.y / 1.5f);
}

void FruitCuttingDrag::OnDrag(const DragGesture& g) {
  auto* main = Main();
  auto* anchors = Anchors();
  if (!main || !anchors) return;
  const StationDrop inBowl{.target = anchors->bowlTarget.get(),
                           .sound = [main] { main->HappySound(); },
                           .stopHint = [main] { main->StopTutorial(); },
                           .nextLayer =
                               [this, anchors] {
                                 node()->SetParent(anchors->bowlTarget->node());
                                 StartRoutine(BowlFruitOneAnimm());
                               }};
  DropOnStation(this, g, inBowl);
}

// Acts only when wrongPos is set. The size comes from the width and height fields, not from a
// measurement, so they must match the piece's full size.
void FruitCuttingDrag::OnDragEnd(const DragGesture&) {
  if (!wrongPos) return;
  Games::Kit::GoHome(node(), ObjFirstPos);
  SetSize(node(), width, height);
}

// Moves the piece from the bowl into bowlFruitItem1, the holder whose children are counted here
// and poured by BowlDrag::Pour. A piece left under another parent would be neither counted nor
// poured.
engine::Routine FruitCuttingDrag::BowlFruitOneAnimm() {
  co_await engine::Wait(1.0);
  auto* main = Main();
  auto* anchors = Anchors();
  const auto* recipe = main ? main->Recipe() : nullptr;
  if (!main || !anchors || !recipe) co_return;
  Node* holder = anchors->bowlFruitItem1.get();
  if (!holder) co_return;
  node()->SetLocalPosition({0, 0, 0});
  node()->SetParent(holder);
  // DelayPopup hid the shelf, so a two-fruit recipe needs it back for the second fruit. This also
  // runs for the second piece; the holder then has two children and the hint is stopped.
  if (recipe->fruitCount == 2) {
    if (Node* shelf = main->fruitShalfObj.get()) shelf->SetActive(true);
    FruitShalfPhase::FruitShalfTutorialTow();
    if (holder->childCount() == 2) main->StopTutorial();
  }
  // The tween can outlive the piece, so the callback holds a Ref and looks everything up again
  // instead of using the pointers above.
  engine::Ref<FruitCuttingDrag> self(this);
  engine::Tween::Move(node(), holder->position(), 0.5f).OnComplete([self] {
    FruitCuttingDrag* me = self.get();
    auto* m = Main();
    auto* a = Anchors();
    if (!me || !m || !a) return;
    const auto* r = m->Recipe();
    Node* h = a->bowlFruitItem1.get();
    m->SuccessSound();
    if (h) m->BurstAt(h->position());
    me->node()->SetLocalPosition({0, 0, 0});
    const int pieces = h ? h->childCount() : 0;
    // The blender step opens once the holder has as many pieces as the recipe has fruits. With
    // fruitCount 2, the first piece gives a count of 1 and nothing opens; the second gives 2, the
    // mixer is shown and the shelf, no longer needed, is destroyed.
    if (r && ((r->fruitCount == 1 && pieces == 1) || (r->fruitCount == 2 && pieces == 2))) {
      if (auto* g = m->mixer.get()) g->alpha = 1;
      m->TapMixerClickTutorial();
      engine::Destroy(m->fruitShalfObj);
    }
    if (auto* b = m->mixerTop.get()) b->SetEnabled(true);
  });
}

// ---- the bowl

void BowlDrag::OnStart() {
  DragPiece::OnStart();
  SetDrag(quickDrag.get(), false);
}

void BowlDrag::OnDrag(const DragGesture& g) {
  auto* main = Main();
  auto* anchors = Anchors();
  if (!main || !anchors) return;
  const StationDrop overBlender{.target = anchors->bowlMixerTarert.get(),
                                .withRotation = false,
                                .sound = [main] { main->HappySound(); },
                                .stopHint = [main] { main->StopTutorial(); },
                                .nextLayer =
                                    [this] {
                                      // Pour runs when Tilt calls back, while BowlFruitOneAnim
                                      // starts at once, so its three seconds count from the drop
                                      // and not from the end of the tilt.
                                      Games::Juice::Tilt(node(), [this] { Pour(); });
                                      StartRoutine(BowlFruitOneAnim());
                                    }};
  DropOnStation(this, g, overBlender);
}

// Moves the holder and not the pieces, which travel along as its children, while each piece
// shrinks a little: a width of 110 becomes 100. An empty holder starts nothing.
void BowlDrag::Pour() {
  auto* anchors = Anchors();
  Node* holder = anchors ? anchors->bowlFruitItem1.get() : nullptr;
  if (!holder) return;
  for (int i = 0; i < holder->childCount(); ++i) {
    FruitSequence = engine::Sequence::Create();
    FruitSequence
        .Append(engine::Tween::Move(holder, WorldPos(anchors->bowlFruitPosPathOne.get()), 1).SetEase(engine::Ease::Linear))
        .Append(engine::Tween::Move(holder, WorldPos(anchors->bowlFruitPosPathTwo.get()), 1).SetEase(engine::Ease::Linear));
    Node* piece = holder->GetChild(i);
    const engine::Vec2 size = SizeOf(piece);
    SetSize(piece, size.x / 1.1f, size.y / 1.1f);
    engine::Tween::Rotate(holder, {0, 0, 0}, 0.5f);
    StartRoutine(DelaySetParent());
  }
}

engine::Routine BowlDrag::DelaySetParent() {
  co_await engine::Wait(1.5);
  auto* anchors = Anchors();
  auto* main = Main();
  if (!anchors || !main) co_return;
  // From here the holder belongs to the blender side, so its former parent no longer carries it
  // when the bowl is sent home.
  if (Node* holder = anchors->bowlFruitItem1.get()) holder->SetParent(anchors->bowlFruitPosPathTwo.get());
  main->SuccessSound();
  main->BurstAt(WorldPos(anchors->mixerParticle.get()));
}

engine::Routine BowlDrag::BowlFruitOneAnim() {
  co_await engine::Wait(3.0);
  auto* anchors = Anchors();
  if (!anchors) co_return;
  // The cartons can be dragged only after the bowl is back at its base, which keeps the milk step
  // from overlapping the pour.
  Games::Juice::UprightAndHome(node(), WorldPos(anchors->bowlMixerBasePos.get()), 1, [] {
    auto* main = Main();
    if (!main) return;
    Games::Kit::SetDragOf(main->milkDrag.get(), true);
    Games::Kit::SetDragOf(main->soyamilk.get(), true);
    main->MilkTutorialOne();
  });
}

// ---- the cartons

void MilkDrag::OnDrag(const DragGesture& g) {
  auto* main = Main();
  auto* anchors = Anchors();
  const auto* recipe = main ? main->Recipe() : nullptr;
  if (!recipe || !anchors) return;
  if (!Games::Kit::TouchOver(g, anchors->milkTargetPos.get())) {
    wrongPos = true;
    return;
  }
  // Milk is always taken. The other carton needs a recipe with milkCount 2 and isMilkDone set, so
  // with milkCount 1 it is refused even after the milk has set the flag below.
  const bool accepted = IsMilk() || (recipe->milkCount == 2 && main->isMilkDone);
  if (!accepted) return;
  Pour();
  // The other carton is locked during this pour, so that two pours cannot run at once.
  Games::Kit::SetDragOf(Other(), false);
  main->StopTutorial();
  if (IsMilk() && recipe->milkCount == 1) main->isMilkDone = true;
  Games::Kit::OverrideSorting(node(), false);
}

void MilkDrag::Pour() {
  // Uses the anchors without a test because OnDrag has already found them; another caller would
  // have to check first.
  PourAt(Anchors()->milkTargetPos.get(), [this] { StartRoutine(MilkAnim()); });
}

// Milk raises the blender's juice to 0.4 and the other carton to 1, so the order of the cartons
// shows in the level. GuidedPourDone waits until the carton is back home.
engine::Routine MilkDrag::MilkAnim() {
  co_await engine::Wait(1.0);
  auto* main = Main();
  auto* anchors = Anchors();
  if (!main || !anchors) co_return;
  main->DoneSound();
  if (IsMilk()) {
    Fill(main->juiceMilk, 0.4f, 1);
    main->BurstAt(WorldPos(anchors->mixerParticle.get()));
    engine::Log::Write("in ");
    Fill(main->panelRandomDone, 1, main->delayAnim);
  } else {
    Fill(main->juiceMilk, 1, 1);
    main->BurstAt(WorldPos(anchors->mixerParticle.get()));
    Fill(main->panelMilkDone, 1, main->delayAnim);
  }
  BackHome([this] { GuidedPourDone(); });
}

void MilkDrag::MilkMarked() {
  if (auto* m = Main()) Fill(m->panelMilkDone, 1, m->delayAnim);
}

// ---- the jug

void MixerCupDrag::OnDragStart(const DragGesture&) {
  engine::Log::Write("drag start ");
  Games::Kit::CarriedDragStart(this, 3);
}

void MixerCupDrag::PourIntoGlass() {
  auto* main = Main();
  const auto* recipe = main ? main->Recipe() : nullptr;
  if (!recipe) return;
  main->DoneSound();
  // The colour is set before either routine starts, so the fill never shows an earlier one. The
  // two routines then run side by side.
  ColourThePour(recipe->juiceColor);
  StartRoutine(DelayGlassFill());
  StartRoutine(MixerCupAnim());
}

engine::Routine MixerCupDrag::DelayGlassFill() {
  co_await engine::Wait(0.5);
  if (!Main()) co_return;
  EmptyJug(1);
  FillGlass();
}

// ---- the glass

void GlassDrag::OnDrag(const DragGesture& g) {
  auto* main = Main();
  auto* anchors = Anchors();
  if (!main || !anchors) return;
  // Worked out once, so that the particles and the glass use the same spot. As snap is false,
  // nextLayer places the glass there itself.
  const engine::Vec3 servedAt =
      Games::Juice::ServedGlassSpot(anchors->customerServe.get(), anchors->glassBasePos.get());
  const StationDrop toCustomer{.target = anchors->customerServe.get(),
                               .snap = false,
                               .sound = [main] { main->DoneSound(); },
                               .particles = main->doneParticle.get(),
                               .particlesAt = servedAt,
                               .stopHint = [main] { main->StopTutorial(); },
                               .nextLayer =
                                   [this, main, servedAt] {
                                     PlaceWorld(node(), servedAt);
                                     engine::Ref<GlassDrag> self(this);
                                     engine::Tween::Scale(node(), {0.6f, 0.6f, 0.6f}, main->delayAnim)
                                         .OnComplete([self] {
                                           if (GlassDrag* me = self.get()) me->StartRoutine(me->DelayGlassAnim());
                                         });
                                     if (auto* customer = CharacterAnim::Instance.get()) {
                                       if (auto* rig = customer->sideCharacter.get()) rig->HappyAnim();
                                       customer->MoveCustomer();
                                     }
                                   }};
  DropOnStation(this, g, toCustomer);
}

// Starts when the shrinking ends and waits delayAnim once more, so with a delayAnim of 0.5 the
// glass vanishes about one second after the drop. Only its alpha changes; the node stays active.
engine::Routine GlassDrag::DelayGlassAnim() {
  auto* main = Main();
  co_await engine::Wait(main ? main->delayAnim : 0.0f);
  if (auto* group = node()->Get<engine::ui::Group>()) group->alpha = 0;
}
