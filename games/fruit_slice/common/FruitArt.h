#pragma once
// The pictures of the fruit-slice scenes beside the kit's emoji and shapes: pictures of the art
// folder made a given size in world units, and the game's own drawings in assets/art/fruit_slice/
// (the juice of each colour in the jug and in a glass, the splat of a cut fruit), written by
// tools/art/make_fruit_slice.mjs.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "shell/kit/Art.h"

namespace Games::FruitSlice::art {

using Games::Kit::Emoji;
using Games::Kit::Shape;

// A drawing of the game ("jug_juice_orange" = assets/art/fruit_slice/jug_juice_orange.svg).
inline std::shared_ptr<engine::Sprite> Drawn(const std::string& name) {
  return Games::Kit::Asset("art/fruit_slice/" + name);
}

// The same picture made `size` world units large (the same object for the same path and size).
std::shared_ptr<engine::Sprite> WorldPicture(const std::string& path, engine::Vec2 size);

}  // namespace Games::FruitSlice::art
