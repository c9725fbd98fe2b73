#pragma once
// What the drag stations share: the level's two singletons, the hint arrow, putting a piece on its
// target or back home, and the common shapes of a piece's three drag handlers. Internal to the
// station sources.
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/RectLayout.h"
#include "games/fastfood/level/DragPiece.h"
#include "games/fastfood/level/LevelData.h"

namespace Games::FastFoodMaker {

class FastFoodMainManager;

FastFoodMainManager* Main();
FrenchFriesTargetManager* Anchors();

// The dish the current customer ordered (None without a customer).
MainItemType CurrentDish();

// The drag hint from one world point to another (nothing without the main manager).
void Hint(engine::Vec3 from, engine::Vec3 to);

// Puts the piece on the target's place (and turns it as the target, when asked), keeping its depth.
void Snap(engine::Node* piece, const engine::ui::RectLayout* target, bool withRotation);
// Puts the piece back where it was picked up, keeping its depth.
void GoHome(engine::Node* piece, engine::Vec2 home);
// Moves a node to a world point, keeping its depth (nothing when absent).
void PlaceWorld(engine::Node* n, engine::Vec3 p);

// The dish back at rest: fully shown, unscaled, on its base place.
void DishToRest();

// A layer of the dish: a copy of the template as the last child of the layer parent.
engine::Node* MakeLayer(engine::Node* templ);

// A fresh top-bread shelf in the shelf parent, kept as the fries manager's shelf object. False when
// a part of the level is missing and nothing was made.
bool MakeTopShelf();

// The piece takes its Draggable and routes its three events to its own handlers.
template <class Piece>
engine::ui::Draggable* Take(Piece* p) {
  return TakeDrag(
      p, [p](const engine::ui::DragGesture& g) { p->OnDragStart(g); },
      [p](const engine::ui::DragGesture& g) { p->OnDrag(g); },
      [p](const engine::ui::DragGesture& g) { p->OnDragEnd(g); });
}

// The drop test of a drag step: when the piece is not where it may be put down it is marked to go
// home when let go, and false is returned.
template <class Piece>
bool Accepted(Piece* p, bool ok) {
  if (!ok) p->wrongPos = true;
  return ok;
}

template <class Piece>
bool DroppedOn(Piece* p, const engine::ui::DragGesture& g, const engine::ui::RectLayout* target) {
  return Accepted(p, TouchOver(g, target));
}

// Drag start and end of a plain piece: remember home; go back there when put down elsewhere.
template <class Piece>
void PlainDragStart(Piece* p) {
  p->ObjFirstPos = p->node()->position().xy();
}

template <class Piece>
void PlainDragEnd(Piece* p) {
  if (p->wrongPos) GoHome(p->node(), p->ObjFirstPos);
}

// Drag start and end of a sauce bottle: as a plain piece, drawn above the play area while carried.
template <class Piece>
void BottleDragStart(Piece* p) {
  p->ObjFirstPos = p->node()->position().xy();
  OverrideSorting(p->node(), true, 5);
}

template <class Piece>
void BottleDragEnd(Piece* p) {
  if (!p->wrongPos) return;
  GoHome(p->node(), p->ObjFirstPos);
  OverrideSorting(p->node(), false);
}

// Drag start and end of the shelf pieces that show their drag picture while carried.
template <class Piece>
void PictureDragStart(Piece* p) {
  if (auto* img = p->boxImg.get()) {
    img->sprite = p->box;
    SetAlpha(img, 1);
  }
  p->ObjFirstPos = p->node()->position().xy();
  OverrideSorting(p->node(), true, 2);
}

template <class Piece>
void PictureDragEnd(Piece* p) {
  if (!p->wrongPos) return;
  GoHome(p->node(), p->ObjFirstPos);
  OverrideSorting(p->node(), false);
  SetAlpha(p->boxImg.get(), 0);
}

// The bottle of the two whose index is the ordered sauce (the red one is asked first).
template <class Bottle>
Bottle* OrderedBottle(Bottle* red, Bottle* green, int sauce) {
  if (red && red->index == sauce) return red;
  if (green && green->index == sauce) return green;
  return nullptr;
}

}  // namespace Games::FastFoodMaker
