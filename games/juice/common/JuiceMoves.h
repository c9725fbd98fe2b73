#pragma once
// The moves and sounds both juice scenes' stations make alike: an item tilted over a station to
// pour, turned upright again and carried home; a lid carried to its spot; and the sounds of a step
// (each skipped when the lobby's sound facade is absent).
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace Games::Juice {

// Tilted to pour: the item turns to 50 degrees in 1 s; `poured` runs when it is there.
void Tilt(engine::Node* item, std::function<void()> poured);
// Upright again over `turnSeconds`, then carried to `home` in 1 s; `atHome` runs there.
void UprightAndHome(engine::Node* item, engine::Vec3 home, float turnSeconds, std::function<void()> atHome);
// Carried to `to` in 1 s (a blender lid); `there` runs when it arrives.
void CarryTo(engine::Node* item, engine::Vec3 to, std::function<void()> there);

namespace Sound {
void Happy();    // a praise voice
void Success();  // a step done
void Done();     // a step done and a praise voice
void Milk();     // milk poured
void Unhappy();  // a wrong serve and a sad voice
void Coins();    // the coins of a serve
}  // namespace Sound

}  // namespace Games::Juice
