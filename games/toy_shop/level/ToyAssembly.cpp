/*
 * Drives the drag-and-snap behaviour of the assembly pieces. A drag start swaps the piece's
 * picture for an enlarged hover copy, each drag move tests the outline through DropOn, and the
 * drag end puts an unsnapped piece back. A successful snap schedules DelayOpenView, which passes
 * one step to the play view's ItemCollected. Loose parts look up one outline by name, while wheels
 * try two fixed outlines.
 */
#include "games/toy_shop/level/ToyAssembly.h"

#include "engine/core/Log.h"
#include "games/toy_shop/level/ToyShopLevel.h"
#include "shell/sound/SoundController.h"

using engine::Node;
using engine::ui::DragGesture;

template <class Self>
void AssemblyPart<Self>::OnStart() {
  Games::Kit::DragPiece<Self>::OnStart();
  childObject = this->node()->childCount() > 0 ? this->node()->GetChild(0) : nullptr;
  siblingIndex = this->node()->GetSiblingIndex();
  currentImage = this->node()->template Get<engine::ui::Image>();
  if (Node* child = childObject.get()) HoverImage = child->Get<engine::ui::Image>();
  _DragStart = true;
}

// The hover child takes over the part's sprite before the part's own image is switched off, so
// just one of them is drawn. Restore reverses this swap, the 1.4 scale and the sorting.
template <class Self>
void AssemblyPart<Self>::OnDragStart(const DragGesture&) {
  if (_DragStart) this->ObjFirstPos = this->node()->position().xy();
  if (auto* hover = HoverImage.get()) {
    hover->SetEnabled(true);
    if (auto* look = currentImage.get()) hover->sprite = look->sprite;
    Games::Kit::OverrideSorting(hover->node(), true, 35);
  }
  if (auto* look = currentImage.get()) look->SetEnabled(false);
  Games::Kit::OverrideSorting(this->node(), true, 35);
  this->node()->SetLocalScale({1.4f, 1.4f, 1});
}

template <class Self>
bool AssemblyPart<Self>::DropOn(const DragGesture& g, engine::ui::RectLayout* outline) {
  Games::Kit::StationDrop step;
  step.target = outline;
  step.sound = [] {
    if (auto* sound = Games::Lobby::SoundController::instance.get()) sound->SuccessSound();
  };
  if (!Games::Kit::DropOnStation(self(), g, step)) return false;
  // Must be set before Restore, which would otherwise send the part home instead of leaving it for
  // Snap to place.
  snapped_ = true;
  Restore();
  Games::Kit::Snap(this->node(), outline, true);
  if (auto* rect = this->node()->template Get<engine::ui::RectLayout>()) rect->SetSizeDelta(outline->size());
  outline->node()->SetActive(false);
  this->node()->SetSiblingIndex(siblingIndex);
  // The call goes by name, so each class used as Self has to register "DelayOpenView" in its
  // ENGINE_OPS.
  this->Invoke("DelayOpenView", 0.5f);
  return true;
}

template <class Self>
void AssemblyPart<Self>::Restore() {
  this->node()->SetLocalScale({1, 1, 1});
  if (auto* hover = HoverImage.get()) {
    hover->SetEnabled(false);
    Games::Kit::OverrideSorting(hover->node(), false);
  }
  if (auto* look = currentImage.get()) look->SetEnabled(true);
  if (!snapped_) Games::Kit::GoHome(this->node(), this->ObjFirstPos);
  Games::Kit::OverrideSorting(this->node(), false);
}

template <class Self>
void AssemblyPart<Self>::OnDragEnd(const DragGesture&) {
  this->node()->SetSiblingIndex(siblingIndex);
  if (this->wrongPos) Restore();
}

namespace {

void CountStep() {
  if (auto* view = Games::ToyCollect::ViewGamePlay::instance.get()) view->ItemCollected();
}

}  // namespace

// ---- a loose part: its own outline

void PanelToyPartsDrag::OnCreate() {
  AssemblyPart::OnCreate();
  Ins = this;
}

void PanelToyPartsDrag::OnStart() {
  AssemblyPart::OnStart();
  engine::Log::Write("index:" + std::to_string(siblingIndex));
  name = node()->name;
}

// The outline is looked up at each drag start because FindElement returns null until the play view
// has opened an assembly panel.
void PanelToyPartsDrag::OnDragStart(const DragGesture& g) {
  auto* view = Games::ToyCollect::ViewGamePlay::instance.get();
  target = view ? view->FindElement(name) : nullptr;
  AssemblyPart::OnDragStart(g);
}

void PanelToyPartsDrag::OnDrag(const DragGesture& g) {
  _DragStart = false;
  DropOn(g, target.get());
}

void PanelToyPartsDrag::DelayOpenView() { CountStep(); }

// ---- a truck wheel: either wheel outline

void TruckToy::OnCreate() {
  AssemblyPart::OnCreate();
  instance = this;
}

void TruckToy::OnDrag(const DragGesture& g) {
  _DragStart = false;
  auto* view = Games::ToyCollect::ViewGamePlay::instance.get();
  if (!view) return;
  // One snap per wheel: where the two outlines overlap the first one takes it, and a taken
  // (hidden) outline takes no other wheel.
  for (auto* outline : {view->truckTaregetOne.get(), view->truckTaregetTwo.get()})
    if (outline && outline->node()->activeInHierarchy() && DropOn(g, outline)) return;
}

// Restores whatever wrongPos says. After a snap this resets only the look, scale and sorting,
// since snapped_ keeps the wheel in place.
void TruckToy::OnDragEnd(const DragGesture& g) {
  AssemblyPart::OnDragEnd(g);
  Restore();
}

void TruckToy::DelayOpenView() { CountStep(); }

// The template's members are defined in this source file, so other units link against these two
// instantiations. A further Self type needs its own line here.
template class AssemblyPart<PanelToyPartsDrag>;
template class AssemblyPart<TruckToy>;
