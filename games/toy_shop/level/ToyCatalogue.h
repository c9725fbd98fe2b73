#pragma once
// The five toys of the level: the order list of each (a row per part with its quantity) and how
// its parts sit together in the finished toy (the outlines of its assembly panel and the picture
// in the thought cloud). Sizes and places are interface units in the toy's own frame, its centre
// at the origin; the part pictures have the same sizes (assets/Shopping/make_toy_parts.py).
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Games::ToyCollect {

struct OrderRow {
  std::string part;  // a belt part's name
  int quantity = 1;
};

// One piece of the finished toy, in drawing order (back first).
struct ToyPiece {
  std::string name;     // the outline's name (a loose part of the same name fits it)
  std::string picture;  // resource path of its picture
  engine::Vec2 center;
  engine::Vec2 size;
  bool wheel = false;  // a truck wheel: fits either wheel outline
};

struct ToyRecipe {
  std::string title;
  std::vector<OrderRow> order;
  std::vector<ToyPiece> pieces;
};

// Index 0 to 4: teddy bear, robot, rocket, truck (index 3, five steps), train.
const std::vector<ToyRecipe>& Toys();

}  // namespace Games::ToyCollect
