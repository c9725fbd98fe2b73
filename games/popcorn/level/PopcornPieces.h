#pragma once
// The draggable pieces of the popcorn level's phases 0 to 6: the three boxes of the row, the four
// scoops and the topping set (the stations' pieces of games/popcorn/common, bound to this level's
// controller, which takes only the ordered pieces and shows every step with the hand).
#include "engine/core/Object.h"
#include "games/popcorn/common/PopcornPieces.h"
#include "games/popcorn/level/CustomerPopUpManger.h"

namespace Games::PopcornRecipe {

class PopcornItemsParent;

// Every step of the level logs its phase.
class BoxDrag : public Games::Popcorn::BoxDragOf<BoxDrag, CustomerPopUpManger> {
  ENGINE_COMPONENT(BoxDrag)
 public:
  static constexpr bool kLogsPhase = true;
};

class ScoopePhaseOneDrag : public Games::Popcorn::ScoopOneOf<ScoopePhaseOneDrag, CustomerPopUpManger> {
  ENGINE_COMPONENT(ScoopePhaseOneDrag)
};

class ScoopPhaseTwoDrag : public Games::Popcorn::ScoopTwoOf<ScoopPhaseTwoDrag, CustomerPopUpManger> {
  ENGINE_COMPONENT(ScoopPhaseTwoDrag)
};

// The popcorn scooped at the outlet sounds as the corn does, with a happy voice.
class ScoopePhaseFourDrag : public Games::Popcorn::ScoopFourOf<ScoopePhaseFourDrag, CustomerPopUpManger> {
  ENGINE_COMPONENT(ScoopePhaseFourDrag)
 public:
  void OutletSound() {
    Games::Popcorn::CornSound();
    if (auto* m = CustomerPopUpManger::Instance.get()) m->RandomHappySound();
  }
};

class ScoopePhaseFiveDrag : public Games::Popcorn::ScoopFiveOf<ScoopePhaseFiveDrag, CustomerPopUpManger> {
  ENGINE_COMPONENT(ScoopePhaseFiveDrag)
};

// The topping logs its phase; the cheese of a masala order can be taken from the start.
class PopcornItemsDrag
    : public Games::Popcorn::ItemsDragOf<PopcornItemsDrag, CustomerPopUpManger, PopcornItemsParent> {
  ENGINE_COMPONENT(PopcornItemsDrag)
  ENGINE_OPS(PopcornItemsDrag, Kit::DragPiece<PopcornItemsDrag>,
             {"DelayChatMasalOpen", &PopcornItemsDrag::DelayChatMasalOpen},
             {"DelayCheeseMasalaOPen", &PopcornItemsDrag::DelayCheeseMasalaOPen})
 public:
  static constexpr bool kLogsPhase = true;
  bool CheeseFreeFromStart() const {
    auto* m = CustomerPopUpManger::Instance.get();
    return m && m->popcornItemsIndex == 0;
  }
};

class PopcornItemsParent : public Games::Popcorn::ItemsParentOf<PopcornItemsParent, PopcornItemsDrag> {
  ENGINE_COMPONENT(PopcornItemsParent)
};

// The level's piece classes, for the stations' builder and the phases.
struct Pieces {
  using Box = BoxDrag;
  using One = ScoopePhaseOneDrag;
  using Two = ScoopPhaseTwoDrag;
  using Four = ScoopePhaseFourDrag;
  using Five = ScoopePhaseFiveDrag;
  using Item = PopcornItemsDrag;
  using ItemsParent = PopcornItemsParent;
};

}  // namespace Games::PopcornRecipe
