#pragma once
// The fries steps both modes run alike, on their own classes (whose fields are named alike): the
// fryer's first frame and its button, the raw fries into the oil and their frying, the scoop onto
// the box and the box filling up. `Manager` is a mode's fries station, `Controller` its scene
// controller (particles and sounds), `Anchors` its anchor holder.
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Image.h"
#include "shell/kit/DragPiece.h"

namespace Games::FastFood {

// The station's first frame: no fries, no big box, the button off, both bottles held.
template <class Manager>
void FriesStationStart(Manager* f) {
  if (auto* img = f->largeFriesChips.get()) img->SetEnabled(false);
  if (auto* img = f->largeFriesBox.get()) img->SetEnabled(false);
  if (auto* b = f->friesBtn.get()) b->interactable = false;
  Kit::SetDragOf(f->friesredSouce.get(), false);
  Kit::SetDragOf(f->friesgreenSouce.get(), false);
}

// The fryer's button: the oil stops, the fries leave the fryer, the scoop is put up.
template <class Manager, class Controller>
void TapFryer(Manager* f, Controller* m) {
  if (m)
    if (auto* p = m->friesOilPaticle.get()) p->node()->SetActive(false);
  if (auto* img = f->largeFriesChips.get()) img->SetEnabled(false);
  f->StopTutorial();
  f->CreateFriesScoopBox();
  if (auto* b = f->friesBtn.get()) b->interactable = false;
  f->FrechFriesCurrentPhase += 1;
}

// The raw fries' drag start: their drag picture shows and they are drawn above the counter.
template <class Fries>
void FriesPickedUp(Fries* p) {
  p->ObjFirstPos = p->node()->position().xy();
  if (auto* img = p->friesImg.get()) {
    img->sprite = p->fries;
    Kit::SetAlpha(img, 1);
  }
  Kit::OverrideSorting(p->node(), true, 3);
}

// The raw fries frying: brown at once, golden 1 s later, the button usable 1 s after that.
template <class Manager>
engine::Routine FriesBoil(const engine::Ref<Manager>& instance, engine::Ref<engine::ui::Image> friesImg) {
  Manager* manager = instance.get();
  if (!manager) co_return;
  if (auto* chips = manager->largeFriesChips.get()) {
    chips->SetEnabled(true);
    chips->catchesTouches = false;
    chips->sprite = manager->brownFries;
  }
  if (auto* img = friesImg.get()) img->SetEnabled(false);
  co_await engine::Wait(1.0);
  manager = instance.get();
  if (!manager) co_return;
  if (auto* chips = manager->largeFriesChips.get()) chips->sprite = manager->friesOil;
  co_await engine::Wait(1.0);
  manager = instance.get();
  if (manager)
    if (auto* b = manager->friesBtn.get()) b->interactable = true;
}

// A drag step of the raw fries: into the fryer once the box is on its spot.
template <class Fries, class Manager, class Controller, class Anchors>
void FriesIntoFryer(Fries* p, const engine::ui::DragGesture& g, Manager* manager, Controller* m, Anchors* a) {
  const Kit::StationDrop inOil{.target = a->frechFriesPos.get(),
                               .allowed = manager->FrechFriesCurrentPhase == 1,
                               .withRotation = false,
                               .sound = [m] { m->DoneSound(); },
                               .particles = m->doneParticle.get(),
                               .stopHint = [manager] { manager->StopTutorial(); },
                               .nextLayer =
                                   [p, m] {
                                     if (auto* oil = m->friesOilPaticle.get()) {
                                       oil->node()->SetActive(true);
                                       oil->Play();
                                     }
                                     p->StartRoutine(FriesBoil(Manager::Instance, p->friesImg));
                                   },
                               .nextHint = [p] { p->StartRoutine(p->DelayTutorial()); }};
  Kit::DropOnStation(p, g, inOil);
}

// A drag step of the scoop: onto the box, which fills 0.5 s later; the start shelf goes.
template <class Scoop, class Manager, class Controller, class Anchors>
void ScoopOnBox(Scoop* p, const engine::ui::DragGesture& g, Manager* manager, Controller* m, Anchors* a) {
  const Kit::StationDrop onBox{.target = a->friesScoopTargetPos.get(),
                               .sound = [m] { m->RandomHappySound(); },
                               .stopHint = [manager] { manager->StopTutorial(); },
                               .nextLayer = [p] { p->StartRoutine(p->DelayOpenBox()); },
                               .nextHint = [manager] { manager->FriesSouceTutorial(); }};
  if (!Kit::DropOnStation(p, g, onBox)) return;
  engine::Destroy(manager->friesObj);
}

// The scoop's half second over the box: full fries, the sparkle, both bottles free, the scoop gone.
template <class Manager, class Controller>
engine::Routine FillBox(const engine::Ref<Manager>& instance, const engine::Ref<Controller>& controller,
                        engine::Ref<engine::Node> scoop) {
  co_await engine::Wait(0.5);
  Manager* manager = instance.get();
  Controller* m = controller.get();
  if (!manager || !m) co_return;
  if (auto* box = manager->largeFriesBox.get()) {
    box->sprite = manager->friesWithBowl;
    m->SuccessSound();
    Kit::PlayAt(m->doneParticle.get(), box->node()->position());
  }
  Kit::SetDragOf(manager->friesredSouce.get(), true);
  Kit::SetDragOf(manager->friesgreenSouce.get(), true);
  if (engine::Node* n = scoop.get()) n->SetActive(false);
}

}  // namespace Games::FastFood
