#pragma once
// What the stations of games/fastfood/common know of the mode they run in. Each mode names its own
// classes in one struct `Mode`:
//   Controller   the scene controller (Instance, the sounds, the particles, the hint hand, delayBurn)
//   Anchors      the anchor holder (Instance, the drop spots of every station)
//   Fries, FriesBox, Friesitem, FriesSouce                  its fries station's classes
//   HotDog, HotDogBreadDown, HotDogBun, HotDogBreadUpDrag, HotDogSouse   its hot-dog station's
//   static engine::Node* MakeLayer(engine::Node* templ)    a new layer of the dish
// and the helpers below reach them through it.
#include "engine/core/Math.h"
#include "shell/kit/DragPiece.h"

namespace Games::FastFood {

template <class Mode>
typename Mode::Controller* ControllerOf() {
  return Mode::Controller::Instance.get();
}

template <class Mode>
typename Mode::Anchors* AnchorsOf() {
  return Mode::Anchors::Instance.get();
}

// The drag hint from one world point to another (nothing without the controller).
template <class Mode>
void Hint(engine::Vec3 from, engine::Vec3 to) {
  if (auto* m = ControllerOf<Mode>()) m->DragHint(from, to);
}

template <class Mode>
void StopHint() {
  if (auto* m = ControllerOf<Mode>()) m->StopHint();
}

// A world point `dy` above the drop spot on the dish.
template <class Mode>
engine::Vec3 AboveSpot(float dy) {
  auto* a = AnchorsOf<Mode>();
  const engine::Vec3 p = Kit::WorldPos(a ? a->hotdogItems.get() : nullptr);
  return {p.x, p.y + dy, p.z};
}

// The hand from the ordered bottle of the two (the red one is asked first) to its spot.
template <class Mode, class Bottle>
void OrderedBottleHint(Bottle* red, Bottle* green, int sauce, const engine::Component* spot) {
  Bottle* bottle = nullptr;
  if (red && red->index == sauce)
    bottle = red;
  else if (green && green->index == sauce)
    bottle = green;
  if (bottle) Hint<Mode>(Kit::WorldPos(bottle), Kit::WorldPos(spot));
}

// The hand from the ordered bottle of a hot dog, sandwich or burger to the sauce spot over the dish.
template <class Mode, class Bottle>
void DishSauceHint(Bottle* red, Bottle* green, int sauce) {
  if (auto* a = AnchorsOf<Mode>()) OrderedBottleHint<Mode>(red, green, sauce, a->hotdogSouce.get());
}

}  // namespace Games::FastFood
