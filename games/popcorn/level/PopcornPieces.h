#pragma once
// The draggable pieces of the popcorn level's phases 0 to 6: the three boxes of the row, the four
// scoops and the topping set (the stations' pieces of games/popcorn/common, bound to this level's
// controller, which takes only the ordered pieces and shows every step with the hand).
#include "engine/core/Object.h"
#include "games/popcorn/common/PopcornPieces.h"
#include "games/popcorn/level/CustomerPopUpManger.h"

namespace Games::PopcornRecipe {

class PopcornItemsParent;

class BoxDrag : public Games::Popcorn::BoxDragOf<BoxDrag, CustomerPopUpManger> {
  ENGINE_COMPONENT(BoxDrag)
};

class ScoopePhaseOneDrag : public Games::Popcorn::ScoopOneOf<ScoopePhaseOneDrag, CustomerPopUpManger> {
  ENGINE_COMPONENT(ScoopePhaseOneDrag)
};

class ScoopPhaseTwoDrag : public Games::Popcorn::ScoopTwoOf<ScoopPhaseTwoDrag, CustomerPopUpManger> {
  ENGINE_COMPONENT(ScoopPhaseTwoDrag)
};

class ScoopePhaseFourDrag : public Games::Popcorn::ScoopFourOf<ScoopePhaseFourDrag, CustomerPopUpManger> {
  ENGINE_COMPONENT(ScoopePhaseFourDrag)
};

class ScoopePhaseFiveDrag : public Games::Popcorn::ScoopFiveOf<ScoopePhaseFiveDrag, CustomerPopUpManger> {
  ENGINE_COMPONENT(ScoopePhaseFiveDrag)
};

class PopcornItemsDrag
    : public Games::Popcorn::ItemsDragOf<PopcornItemsDrag, CustomerPopUpManger, PopcornItemsParent> {
  ENGINE_COMPONENT(PopcornItemsDrag)
  ENGINE_OPS(PopcornItemsDrag, Kit::DragPiece<PopcornItemsDrag>,
             {"DelayChatMasalOpen", &PopcornItemsDrag::DelayChatMasalOpen},
             {"DelayCheeseMasalaOPen", &PopcornItemsDrag::DelayCheeseMasalaOPen})
};

class PopcornItemsParent : public Games::Popcorn::ItemsParentOf<PopcornItemsParent, PopcornItemsDrag> {
  ENGINE_COMPONENT(PopcornItemsParent)
};

}  // namespace Games::PopcornRecipe
