/*
 * Translates between toy parts, their names and their pictures, and shuffles index lists. Every
 * picture goes through PicturePath, so a part and its name lead to the same resource.
 */
#include "games/toy_shop/common/ToyParts.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/render/Resources.h"

namespace Games::ToyShop {

namespace {
// Indexed by the value of Item, so the order must match the enum exactly.
constexpr std::array<std::string_view, kItemCount> kNames = {
    "Toy1_part1", "Toy1_part2", "Toy1_part4", "Toy1_part5", "Toy2_part1", "Toy2_part2",
    "Toy2_part3", "Toy2_part4", "Toy2_part5", "Toy3_part1", "Toy3_part2", "Toy4_part2",
    "Toy4_part3", "Toy5_part1", "Toy5_part2", "Toy5_part3", "Toy5_part4"};
}  // namespace

std::string_view ItemName(Item item) {
  const int i = static_cast<int>(item);
  // A value outside the table gives an empty name instead of reading past its end.
  return i >= 0 && i < kItemCount ? kNames[static_cast<size_t>(i)] : std::string_view{};
}

// On failure `out` is left untouched; it may be null when only the answer matters.
bool ItemFromName(std::string_view name, Item* out) {
  for (int i = 0; i < kItemCount; ++i)
    if (kNames[static_cast<size_t>(i)] == name) {
      if (out) *out = static_cast<Item>(i);
      return true;
    }
  return false;
}

std::string PicturePath(std::string_view partName) { return "Shopping/" + std::string(partName); }

std::shared_ptr<engine::Sprite> Picture(Item item) { return Picture(ItemName(item)); }

std::shared_ptr<engine::Sprite> Picture(std::string_view partName) {
  return engine::Resources::LoadSprite(PicturePath(partName));
}

void Shuffle(std::vector<int>& list) {
  size_t n = list.size();
  while (n > 1) {
    // Drawn before n drops, so a place may keep its own entry: with n = 3, k is 0, 1 or 2 and
    // swaps with place 2.
    const size_t k = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(n)));
    --n;
    std::swap(list[k], list[n]);
  }
}

}  // namespace Games::ToyShop
