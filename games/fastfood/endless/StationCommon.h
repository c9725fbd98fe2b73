#pragma once
// What the counter's sources share beyond the kit: the singletons, the dish's layers, the bottles,
// the filling drag objects and the hints. Internal to the counter's sources.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "games/fastfood/endless/CounterData.h"
#include "shell/kit/DragPiece.h"

namespace Games::FastFoodMiniGame {

using Kit::Accepted;
using Kit::CarriedDragEnd;
using Kit::CarriedDragStart;
using Kit::DroppedOn;
using Kit::DropOnStation;
using Kit::GoHome;
using Kit::OverrideSorting;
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

class MiniGameMainManager;
class CustomerAnimBase;

MiniGameMainManager* Main();
MiniGameTargetManager* Anchors();
FastFoodCustomerListManager* Lists();

// The tutorial (false without the controller).
bool InTutorial();
// The dish kind of the newest left customer (the tutorial customer in the tutorial).
bool LeftCustomerWants(MainItemType dish);

// The customer of a slot (null when none).
CustomerAnimBase* CustomerOf(bool left);
// The order list of a slot (null without the list holder).
std::vector<StuffItemType>* OrderOf(bool left);

// The drag hint from one world point to another (nothing without the controller).
void Hint(engine::Vec3 from, engine::Vec3 to);
void StopHint();
// A world point above the drop spot on the dish.
engine::Vec3 AboveSpot(float dy);

// A new layer of the dish: a copy of the template as the dish's last child, local scale 1.
engine::Node* MakeLayer(engine::Node* templ);
// The layer made just before `layer` (null when it is the first).
engine::Node* LayerBefore(engine::Node* layer);
// Every layer of the dish goes.
void DestroyDishLayers();

// The two sauce bottles of the hot-dog station may be dragged, or not.
void BottlesDrag(bool on);
// Every filling button's drag object goes.
void DestroyFillingDragObjects();

}  // namespace Games::FastFoodMiniGame
