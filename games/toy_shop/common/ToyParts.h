#pragma once
// The seventeen toy parts of the toy shop and their pictures. A part's picture is loaded by path
// "Shopping/" followed by the part's name, so the same part always shows the same picture object:
// belt items and shopping-list entries are matched by that identity.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace Games::ToyShop {

// The parts; the name of a value is the name of its picture.
enum class Item {
  Toy1_part1 = 0,
  Toy1_part2 = 1,
  Toy1_part4 = 2,
  Toy1_part5 = 3,
  Toy2_part1 = 4,
  Toy2_part2 = 5,
  Toy2_part3 = 6,
  Toy2_part4 = 7,
  Toy2_part5 = 8,
  Toy3_part1 = 9,
  Toy3_part2 = 10,
  Toy4_part2 = 11,
  Toy4_part3 = 12,
  Toy5_part1 = 13,
  Toy5_part2 = 14,
  Toy5_part3 = 15,
  Toy5_part4 = 16,
};
inline constexpr int kItemCount = 17;

std::string_view ItemName(Item item);
// The part of that name (false when the name is none of the seventeen).
bool ItemFromName(std::string_view name, Item* out);

// "Shopping/<name>".
std::string PicturePath(std::string_view partName);
// The picture of a part (the same object on every call).
std::shared_ptr<engine::Sprite> Picture(Item item);
std::shared_ptr<engine::Sprite> Picture(std::string_view partName);

// Shuffles the list in place with the game's one random source: from the last place down, each
// place swaps with a place drawn at or before it.
void Shuffle(std::vector<int>& list);

}  // namespace Games::ToyShop
