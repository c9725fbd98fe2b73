#pragma once
// The draggable pieces of the popcorn level's phases 0 to 6: the three boxes of the row, the four
// scoops and the topping set. Each drop is taken while the finger is still down, as soon as the
// touch is over the piece's target; a piece let go anywhere else goes back where it was picked up.
#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Image.h"
#include "shell/kit/DragPiece.h"

namespace Games::PopcornRecipe {

// One of the three empty boxes of the row (phase 0).
class BoxDrag : public Kit::DragPiece<BoxDrag> {
  ENGINE_COMPONENT(BoxDrag)
 public:
  int ObjFirstLayer = 0;
  engine::Ref<engine::ui::Image> largeBox;
  std::shared_ptr<engine::Sprite> LargeImg;     // while carried and on the stand
  std::shared_ptr<engine::Sprite> originalImg;  // in the row
  int Targetwidth = 200;
  int Targetheight = 232;
  int index = 0;
  bool _IsDrag = false;
  bool _IsDragStart = false;
  bool IsDragEnd = false;

  void OnDragStart(const engine::ui::DragGesture& g);
  void OnDrag(const engine::ui::DragGesture& g);
  void OnDragEnd(const engine::ui::DragGesture& g);
  engine::Routine DelayTutorial();

 protected:
  void OnStart() override;

 private:
  // Back to the look of a box standing in the row.
  void RowLook();
};

// The empty scoop of phase 1, dipped into the corn tub.
class ScoopePhaseOneDrag : public Kit::DragPiece<ScoopePhaseOneDrag> {
  ENGINE_COMPONENT(ScoopePhaseOneDrag)
 public:
  int ObjFirstLayer = 0;
  engine::Ref<engine::ui::Image> scoopImg;
  std::shared_ptr<engine::Sprite> ScoopEmptyImg;
  std::shared_ptr<engine::Sprite> scoopCorn;
  bool _IsDragStart = false;

  void OnDragStart(const engine::ui::DragGesture& g);
  void OnDrag(const engine::ui::DragGesture& g);
  void OnDragEnd(const engine::ui::DragGesture& g);
  void DelaySecondTutorial();
};

// The scoop full of corn (phase 2), poured into the machine.
class ScoopPhaseTwoDrag : public Kit::DragPiece<ScoopPhaseTwoDrag> {
  ENGINE_COMPONENT(ScoopPhaseTwoDrag)
 public:
  int ObjFirstLayer = 0;
  bool _IsDragStart = false;
  engine::Ref<engine::ui::Image> corn;

  void OnDragStart(const engine::ui::DragGesture& g);
  void OnDrag(const engine::ui::DragGesture& g);
  void OnDragEnd(const engine::ui::DragGesture& g);
  void DelayThirdTutorial();
  engine::Routine DelayNextLevel();

 protected:
  void OnStart() override;
};

// The empty scoop of phase 4, filled at the machine's outlet.
class ScoopePhaseFourDrag : public Kit::DragPiece<ScoopePhaseFourDrag> {
  ENGINE_COMPONENT(ScoopePhaseFourDrag)
 public:
  int ObjFirstLayer = 0;
  engine::Ref<engine::ui::Image> scoopImg;
  std::shared_ptr<engine::Sprite> scoopCorn;
  std::shared_ptr<engine::Sprite> ScoopEmptyImg;
  bool _IsDragStart = false;

  void OnDragStart(const engine::ui::DragGesture& g);
  void OnDrag(const engine::ui::DragGesture& g);
  void OnDragEnd(const engine::ui::DragGesture& g);
  void DelayFourTutorial();
};

// The scoop full of popcorn (phase 5), poured into the box on the stand.
class ScoopePhaseFiveDrag : public Kit::DragPiece<ScoopePhaseFiveDrag> {
  ENGINE_COMPONENT(ScoopePhaseFiveDrag)
 public:
  int ObjFirstLayer = 0;
  bool _IsDragStart = false;
  engine::Ref<engine::ui::Image> corn;

  void OnDragStart(const engine::ui::DragGesture& g);
  void OnDrag(const engine::ui::DragGesture& g);
  void OnDragEnd(const engine::ui::DragGesture& g);
  void DelayFourTutorial();
  engine::Routine DelayNextLevel();

 protected:
  void OnStart() override;
};

// An item of the topping set (phase 6): code 0 the masala shaker, code 1 the grater and the cheese.
class PopcornItemsDrag : public Kit::DragPiece<PopcornItemsDrag> {
  ENGINE_COMPONENT(PopcornItemsDrag)
  ENGINE_OPS(PopcornItemsDrag, Kit::DragPiece<PopcornItemsDrag>,
             {"DelayChatMasalOpen", &PopcornItemsDrag::DelayChatMasalOpen},
             {"DelayCheeseMasalaOPen", &PopcornItemsDrag::DelayCheeseMasalaOPen})
 public:
  int ObjFirstLayer = 0;
  int index = 0;
  engine::Sequence mySequence;

  void OnDragStart(const engine::ui::DragGesture& g);
  void OnDrag(const engine::ui::DragGesture& g);
  engine::Routine DelayFiveTutorial();
  void DelayChatMasalOpen();
  void DelayCheeseMasalaOPen();
  // The cheese hand shows this item's way to the box.
  void CheeseHint();

 protected:
  void OnStart() override;
};

// The root of the topping set.
class PopcornItemsParent : public engine::Component {
  ENGINE_COMPONENT(PopcornItemsParent)
 public:
  inline static engine::Ref<PopcornItemsParent> Instance;

  engine::Ref<engine::Node> cheeseGrater;
  engine::Ref<engine::Node> cheese;
  engine::Ref<engine::Node> chatBottle;

 protected:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
};

}  // namespace Games::PopcornRecipe
