#pragma once
// The drag pieces of the station games, and the helpers their handlers share.
//
// A draggable piece is an interface object with a Draggable; the piece's component takes it on its
// first frame and routes its three events to its own handlers. While the finger is held the object
// follows it, keeping the offset at which it was picked up, before the piece's own drag handler
// runs; switching the Draggable off ends the drag silently.
//
//   class FriesBox : public Games::Kit::DragPiece<FriesBox> {
//     ENGINE_COMPONENT(FriesBox)
//    public:
//     void OnDrag(const engine::ui::DragGesture& g);  // OnDragStart and OnDragEnd: the plain ones
//   };
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"

namespace Games::Kit {

using DragHandler = std::function<void(const engine::ui::DragGesture&)>;

// The Draggable on the piece's object (null when it has none), with the handlers attached.
engine::ui::Draggable* TakeDrag(engine::Component* piece, DragHandler start, DragHandler step, DragHandler end);

// Switches a drag component on or off (nothing when absent). A piece whose drag is off takes no
// touches either: its pictures let them through to what lies below (the dish under a layer, a
// piece put down on it).
void SetDrag(engine::ui::Draggable* drag, bool on);
// Switches the drag component on the piece's object on or off (also before the piece has taken it).
void SetDragOf(const engine::Component* piece, bool on);

// Whether the touch of this drag step lies inside the rectangle.
bool TouchOver(const engine::ui::DragGesture& g, const engine::ui::RectLayout* rect);

// The world position of an anchor (origin when absent).
engine::Vec3 WorldPos(const engine::Node* node);
inline engine::Vec3 WorldPos(const engine::Component* c) { return WorldPos(c ? c->node() : nullptr); }

// The piece's canvas draws above the play area with `order` (on), or in its parent's order (off).
void OverrideSorting(engine::Node* piece, bool on, int order = 0);

// The alpha of an image's colour (nothing when absent).
void SetAlpha(engine::ui::Image* image, float alpha);

// Moves a particle system to a world position and plays it (nothing when absent).
void PlayAt(engine::ParticleSystem* particles, engine::Vec3 world);

// Puts the piece on the target's place (and turns it as the target, when asked), keeping its depth.
void Snap(engine::Node* piece, const engine::ui::RectLayout* target, bool withRotation);
// Puts the piece back where it was picked up, keeping its depth.
void GoHome(engine::Node* piece, engine::Vec2 home);
// Moves a node to a world point, keeping its depth (nothing when absent).
void PlaceWorld(engine::Node* n, engine::Vec3 p);

// A random integer in [0, count) (0 when count is 0).
int RandomIndex(int count);

// The base of every drag piece: its static instance (the last one created), its Draggable, where
// it was picked up and whether it is to go home when let go. `Self` declares the three handlers
// it changes; the others are the plain ones below.
template <class Self>
class DragPiece : public engine::Component {
 public:
  inline static engine::Ref<Self> Instance;
  engine::Ref<engine::ui::Draggable> quickDrag;
  bool wrongPos = false;
  engine::Vec2 ObjFirstPos;
  // The piece's picture on its shelf, when it has one: it goes once the piece is used, so that the
  // shelf shows nothing that can no longer be taken.
  engine::Ref<engine::ui::Image> stock;

  // Plain handlers: remember home; go back there when put down elsewhere.
  void OnDragStart(const engine::ui::DragGesture&) { ObjFirstPos = node()->position().xy(); }
  void OnDrag(const engine::ui::DragGesture&) {}
  void OnDragEnd(const engine::ui::DragGesture&) {
    if (wrongPos) GoHome(node(), ObjFirstPos);
  }

 protected:
  void OnCreate() override { Instance = self(); }
  // Takes the Draggable. A piece with a first frame of its own calls this first.
  void OnStart() override { quickDrag = TakeDrag(); }

  engine::ui::Draggable* TakeDrag() {
    Self* p = self();
    return Games::Kit::TakeDrag(
        p, [p](const engine::ui::DragGesture& g) { p->OnDragStart(g); },
        [p](const engine::ui::DragGesture& g) { p->OnDrag(g); }, [p](const engine::ui::DragGesture& g) { p->OnDragEnd(g); });
  }

 private:
  Self* self() { return static_cast<Self*>(this); }
};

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

// Drag start and end of a piece drawn above the play area (with `order`) while carried.
template <class Piece>
void CarriedDragStart(Piece* p, int order) {
  p->ObjFirstPos = p->node()->position().xy();
  OverrideSorting(p->node(), true, order);
}

template <class Piece>
void CarriedDragEnd(Piece* p) {
  if (!p->wrongPos) return;
  GoHome(p->node(), p->ObjFirstPos);
  OverrideSorting(p->node(), false);
}

// Drag start and end of a shelf piece that shows its drag picture (`boxImg` showing `box`) while
// carried, above the play area with `order`.
template <class Piece>
void PictureDragStart(Piece* p, int order) {
  if (auto* img = p->boxImg.get()) {
    img->sprite = p->box;
    SetAlpha(img, 1);
  }
  CarriedDragStart(p, order);
}

template <class Piece>
void PictureDragEnd(Piece* p) {
  if (!p->wrongPos) return;
  CarriedDragEnd(p);
  SetAlpha(p->boxImg.get(), 0);
}

// A piece drawn above the play area (with `kOrder`) while carried: a sauce bottle.
template <class Self, int kOrder>
class CarriedPiece : public DragPiece<Self> {
 public:
  void OnDragStart(const engine::ui::DragGesture&) { CarriedDragStart(this, kOrder); }
  void OnDragEnd(const engine::ui::DragGesture&) { CarriedDragEnd(this); }
};

// A shelf piece that shows its drag picture (`boxImg` showing `box`) while carried, above the play
// area with `kOrder`; the picture goes when it is let go elsewhere.
template <class Self, int kOrder>
class PicturePiece : public DragPiece<Self> {
 public:
  engine::Ref<engine::ui::Image> boxImg;
  std::shared_ptr<engine::Sprite> box;

  void OnDragStart(const engine::ui::DragGesture&) { PictureDragStart(this, kOrder); }
  void OnDragEnd(const engine::ui::DragGesture&) { PictureDragEnd(this); }
};

// The common station step: the piece dropped on its target is put there, the sound plays, the
// particles burst, the piece can no longer be dragged, its drag picture and its shelf picture go,
// the running hint
// stops, the next layer is made and the next hint starts. Each part is optional.
struct StationDrop {
  const engine::ui::RectLayout* target = nullptr;
  bool allowed = true;         // a further condition of the drop (the ordered sauce, the phase)
  bool snap = true;            // put the piece on the target's place
  bool withRotation = true;    // ... and turn it as the target
  bool hidePicture = true;     // the drag picture (`boxImg`) of a shelf piece goes
  std::function<void()> sound = {};
  engine::ParticleSystem* particles = nullptr;
  std::optional<engine::Vec3> particlesAt = std::nullopt;  // where they burst (default: where the piece stands)
  std::function<void()> stopHint = {};
  std::function<void()> nextLayer = {};
  std::function<void()> nextHint = {};
};

// Runs the step when this drag step drops the piece on the target; false (the piece then goes home
// when let go) otherwise.
template <class Piece>
bool DropOnStation(Piece* p, const engine::ui::DragGesture& g, const StationDrop& step) {
  if (!Accepted(p, TouchOver(g, step.target) && step.allowed)) return false;
  if (step.snap) Snap(p->node(), step.target, step.withRotation);
  if (step.sound) step.sound();
  PlayAt(step.particles, step.particlesAt ? *step.particlesAt : p->node()->position());
  SetDrag(p->quickDrag.get(), false);
  if (auto* onShelf = p->stock.get()) onShelf->SetEnabled(false);
  if constexpr (requires { p->boxImg; })
    if (step.hidePicture) SetAlpha(p->boxImg.get(), 0);
  if (step.stopHint) step.stopHint();
  if (step.nextLayer) step.nextLayer();
  if (step.nextHint) step.nextHint();
  return true;
}

}  // namespace Games::Kit
