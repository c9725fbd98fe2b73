#pragma once
// The pictures of the fast-food game (both modes). Most come from the art folder's emoji and
// shapes; the layers of the dishes (breads, sausage, slices, sauces), the fries and their box, the
// patties, the cutting board and the green chutney bottle are the game's own drawings in
// assets/art/fastfood/ (written by tools/art/make_fastfood.mjs), in the look of our shapes.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "shell/kit/Art.h"

namespace Games::FastFood::art {

// Pictures of the art folder ("art/emoji/fries", "art/shapes/grill").
using Kit::Asset;
using Kit::Emoji;
using Kit::Shape;

// One of the game's own drawings, by name (the same object for the same name). Names:
//   bun_bottom, bun_top, toast_bottom, toast_top, hotdog_bun_bottom, hotdog_bun_top,
//   sausage_raw, sausage_grilled, sauce_red, sauce_green, burger_sauce_red, burger_sauce_green,
//   slice_egg, slice_aloo_tikki, slice_cabbage, slice_onion, slice_tomato, slice_cheese,
//   slice_meat, slice_beet, topping_cabbage, topping_cheese,
//   patty_veg_raw, patty_meat_raw, patty_veg_cooked, patty_meat_cooked,
//   fries_raw, fries_box_empty, fries_box_full, fries_in_oil, fries_golden, fries_scoop,
//   bottle_green, cutting_board, beet
inline std::shared_ptr<engine::Sprite> Drawn(const std::string& name) { return Asset("art/fastfood/" + name); }

}  // namespace Games::FastFood::art
