#pragma once
// The toy's assembly panel: each loose part is dragged onto the outline of its own name, snaps
// into place and, half a second later, counts one assembly step. The two truck wheels fit either
// of the truck's two wheel outlines. A part let go anywhere else goes back to where it lay before
// its first drag.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "shell/kit/DragPiece.h"

// What a loose part and a truck wheel share, on the kit's drag piece.
template <class Self>
class AssemblyPart : public Games::Kit::DragPiece<Self> {
 public:
  bool _DragStart = false;                      // until the first drag move: a drag start records the first position
  engine::Ref<engine::ui::Image> HoverImage;    // the enlarged look while dragged (first child)
  engine::Ref<engine::ui::Image> currentImage;  // the part's own picture
  engine::Ref<engine::Node> childObject;
  int siblingIndex = 0;

  void OnDragStart(const engine::ui::DragGesture& g);
  void OnDragEnd(const engine::ui::DragGesture& g);
  // Has snapped onto an outline (its drag is off for good).
  bool snapped() const { return snapped_; }

 protected:
  void OnStart() override;
  // Snaps onto the outline when this drag step is over it: the kit's station step (place and turn
  // of the outline, the success sound, the drag off), then the outline's size, the outline hidden,
  // the part's own look and order, and the step counted 0.5 s later. False when not over it.
  bool DropOn(const engine::ui::DragGesture& g, engine::ui::RectLayout* outline);
  // Back to the first position, unscaled, with its own look.
  void Restore();

 private:
  Self* self() { return static_cast<Self*>(this); }
  bool snapped_ = false;
};

class PanelToyPartsDrag : public AssemblyPart<PanelToyPartsDrag> {
  ENGINE_COMPONENT(PanelToyPartsDrag)
  ENGINE_OPS(PanelToyPartsDrag, engine::Component, {"DelayOpenView", &PanelToyPartsDrag::DelayOpenView})
 public:
  inline static engine::Ref<PanelToyPartsDrag> Ins;
  std::string name;                            // the part's object name
  engine::Ref<engine::ui::RectLayout> target;  // its outline, found at drag start

  void OnDragStart(const engine::ui::DragGesture& g);
  void OnDrag(const engine::ui::DragGesture& g);
  // One assembly step (0.5 s after a snap).
  void DelayOpenView();

 protected:
  void OnCreate() override;
  void OnStart() override;
};

class TruckToy : public AssemblyPart<TruckToy> {
  ENGINE_COMPONENT(TruckToy)
  ENGINE_OPS(TruckToy, engine::Component, {"DelayOpenView", &TruckToy::DelayOpenView})
 public:
  inline static engine::Ref<TruckToy> instance;

  void OnDrag(const engine::ui::DragGesture& g);
  void OnDragEnd(const engine::ui::DragGesture& g);
  void DelayOpenView();

 protected:
  void OnCreate() override;
};
