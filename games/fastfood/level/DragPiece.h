#pragma once
// Small helpers of the drag stations.
//
// A draggable piece is an interface object with a Draggable; the piece's component takes it on its
// first frame and routes its three events to its own handlers with TakeDrag. While the finger is
// held the object follows it, keeping the offset at which it was picked up, before the piece's own
// drag handler runs; switching the Draggable off ends the drag silently.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/render/Particles.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"

namespace Games::FastFoodMaker {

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

// A picture that stays where it stood on its first frame while its parent moves: the stock of a
// shelf piece, which stays on the shelf while one is carried away.
class PinnedPicture : public engine::Component {
  ENGINE_COMPONENT(PinnedPicture)
 protected:
  void OnStart() override { home_ = node()->position(); }
  void OnLateUpdate() override { node()->SetPosition(home_); }

 private:
  engine::Vec3 home_;
};

// A random integer in [0, count) (0 when count is 0).
int RandomIndex(int count);

}  // namespace Games::FastFoodMaker
