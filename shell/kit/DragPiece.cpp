/*
 * Connects a Draggable's events to a piece's handlers and supplies the moves, switches and tests
 * those handlers use. TakeDrag makes the piece follow the touch, and the other functions work on
 * whatever node or component they are given. Those that move a piece write only x and y and keep
 * its z, so its depth survives a drag, a snap and the way home.
 */
#include "shell/kit/DragPiece.h"

#include <memory>

#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"

namespace Games::Kit {

using engine::ui::DragGesture;

engine::ui::Draggable* TakeDrag(engine::Component* piece, DragHandler start, DragHandler step, DragHandler end) {
  engine::Node* node = piece->node();
  auto* drag = node->Get<engine::ui::Draggable>();
  if (!drag) return nullptr;
  // Shared because the start and drag listeners are separate closures: the first writes the
  // offset, the second reads it.
  auto offset = std::make_shared<engine::Vec3>();
  engine::Ref<engine::Node> self(node);
  // Listeners are added, not replaced, so a second TakeDrag on one piece would run its handlers
  // twice per event.
  drag->onDragStart.AddListener([self, offset, start = std::move(start)](const DragGesture& g) {
    if (engine::Node* n = self.get()) *offset = n->position() - g.worldPosition;
    if (start) start(g);
  });
  drag->onDrag.AddListener([self, offset, step = std::move(step)](const DragGesture& g) {
    if (engine::Node* n = self.get()) {
      // A piece at x 100 touched at 90 has offset 10; a touch at 150 then puts it at 160.
      const engine::Vec3 p = g.worldPosition + *offset;
      n->SetPosition({p.x, p.y, n->position().z});
    }
    // Runs after the move, so that a handler that snaps the piece to a target has the last word on
    // its place.
    if (step) step(g);
  });
  drag->onDragEnd.AddListener([end = std::move(end)](const DragGesture& g) {
    if (end) end(g);
  });
  return drag;
}

void SetDrag(engine::ui::Draggable* drag, bool on) {
  if (!drag) return;
  drag->SetEnabled(on);
  for (auto* g : drag->node()->GetAll<engine::ui::Graphic>()) g->catchesTouches = on;
}

void SetDragOf(const engine::Component* piece, bool on) {
  if (piece && piece->node()) SetDrag(piece->node()->Get<engine::ui::Draggable>(), on);
}

bool TouchOver(const DragGesture& g, const engine::ui::RectLayout* rect) {
  return rect && engine::ui::Draggable::IsTouchOver(g.position, rect);
}

engine::Vec3 WorldPos(const engine::Node* node) { return node ? node->position() : engine::Vec3{}; }

void OverrideSorting(engine::Node* piece, bool on, int order) {
  if (!piece) return;
  if (auto* canvas = piece->Get<engine::ui::Canvas>()) {
    canvas->overrideSorting = on;
    // Switching off leaves sortingOrder as it was.
    if (on) canvas->sortingOrder = order;
  }
}

void SetAlpha(engine::ui::Image* image, float alpha) {
  if (image) image->color.a = alpha;
}

void PlayAt(engine::ParticleSystem* particles, engine::Vec3 world) {
  if (!particles) return;
  engine::Node* n = particles->node();
  n->SetPosition({world.x, world.y, n->position().z});
  particles->Stop(true, false);
  particles->Play();
}

void Snap(engine::Node* piece, const engine::ui::RectLayout* target, bool withRotation) {
  if (!target) return;
  const engine::Vec3 p = target->node()->position();
  piece->SetPosition({p.x, p.y, piece->position().z});
  if (withRotation) piece->SetRotation(target->node()->rotation());
}

void GoHome(engine::Node* piece, engine::Vec2 home) { piece->SetPosition({home.x, home.y, piece->position().z}); }

void PlaceWorld(engine::Node* n, engine::Vec3 p) {
  if (n) n->SetPosition({p.x, p.y, n->position().z});
}

// The 0 for an empty list is no valid index, so callers must check for emptiness themselves.
int RandomIndex(int count) { return count > 0 ? engine::Random::Range(0, count) : 0; }

}  // namespace Games::Kit
