#pragma once
// What the fast-food stations share beyond the kit: the level's two singletons, the hint arrow, the
// dish and its layers. Internal to the station sources.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/RectLayout.h"
#include "games/fastfood/common/SceneParts.h"
#include "games/fastfood/level/LevelData.h"
#include "shell/kit/DragPiece.h"

namespace Games::FastFoodMaker {

// The kit's drag and station helpers, as the stations call them.
using Kit::Accepted;
using Kit::CarriedDragEnd;
using Kit::CarriedDragStart;
using Kit::DroppedOn;
using Kit::DropOnStation;
using Kit::GoHome;
using Kit::OverrideSorting;
using Kit::PictureDragEnd;
using Kit::PictureDragStart;
using Kit::PlaceWorld;
using Kit::PlayAt;
using Kit::RandomIndex;
using Kit::SetAlpha;
using Kit::SetDrag;
using Kit::SetDragOf;
using Kit::Snap;
using Kit::StationDrop;
using Kit::TouchOver;
using Kit::WorldPos;

using Games::FastFood::PinnedPicture;

class FastFoodMainManager;

FastFoodMainManager* Main();
FrenchFriesTargetManager* Anchors();

// The dish the current customer ordered (None without a customer).
MainItemType CurrentDish();

// The drag hint from one world point to another (nothing without the main manager).
void Hint(engine::Vec3 from, engine::Vec3 to);

// The dish back at rest: fully shown, unscaled, on its base place.
void DishToRest();

// A layer of the dish: a copy of the template as the last child of the layer parent.
engine::Node* MakeLayer(engine::Node* templ);

// A fresh top-bread shelf in the shelf parent, kept as the fries manager's shelf object. False when
// a part of the level is missing and nothing was made.
bool MakeTopShelf();

}  // namespace Games::FastFoodMaker
