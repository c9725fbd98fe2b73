/*
 * Keeps which shop items are unlocked, as one static flag list per item group, and moves them to
 * and from the preferences as text. Init() lays the saved indices over the built-in defaults, and
 * SaveUnlocekedItemsToPP() writes a single group back. Loading only ever sets flags, so a default
 * unlock cannot be taken away by what was saved.
 */
#include "games/cotton_candy/level/GameData.h"

#include <charconv>

#include "engine/store/Preferences.h"
#include "games/cotton_candy/common/Shared.h"

namespace Games::CottonCandyShop {

namespace {

using Games::CottonCandyCommon::EvenFlags;

// 12 flags, true at 0, 2, 5, 7, 8 and 10 (the sticks and the flavours).
std::vector<bool> ScreenDefaults() {
  std::vector<bool> v(12, false);
  for (int i : {0, 2, 5, 7, 8, 10}) v[static_cast<size_t>(i)] = true;
  return v;
}

}  // namespace

std::vector<bool> GameData::UnlockedPearls = EvenFlags(16);
std::vector<bool> GameData::UnlockedFruitsCakes = EvenFlags(16);
std::vector<bool> GameData::UnlockedHeartsFlowers = EvenFlags(24);
std::vector<bool> GameData::UnlockedCottonBags = EvenFlags(16);
std::vector<bool> GameData::UnlockedBows = EvenFlags(8);
std::vector<bool> GameData::UnlockedToys = EvenFlags(16);
std::vector<bool> GameData::UnlockedBackgrounds = EvenFlags(16);
std::vector<bool> GameData::UnlockedSticks = ScreenDefaults();
std::vector<bool> GameData::UnlockedFlavors = ScreenDefaults();

// The order is part of the save format: the first list is stored under "Data1" and the ninth under
// "Data9". Moving an entry would load one group's saved unlocks into another.
std::vector<std::vector<bool>*> GameData::Groups() {
  return {&UnlockedPearls, &UnlockedFruitsCakes, &UnlockedHeartsFlowers, &UnlockedCottonBags, &UnlockedBows,
          &UnlockedToys,   &UnlockedBackgrounds, &UnlockedSticks,        &UnlockedFlavors};
}

void GameData::Init() { GetUnlocekedItems(); }

void GameData::GetUnlocekedItems() {
  const auto groups = Groups();
  for (size_t n = 1; n <= groups.size(); ++n)
    SetUnlockedFromString(*groups[n - 1], engine::Preferences::GetString("Data" + std::to_string(n), ""));
}

void GameData::SetUnlockedFromString(std::vector<bool>& unlockedItems, std::string_view data) {
  if (data.empty()) return;
  size_t from = 0;
  while (true) {
    const size_t cut = data.find(';', from);
    const std::string_view piece = data.substr(from, cut == std::string_view::npos ? std::string_view::npos : cut - from);
    long long index = 0;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), index);
    // A piece that is not wholly a number, or is too large for the type, counts as index 0.
    // Indices outside the list are skipped, so "0;3;99" on 16 flags sets 0 and 3.
    if (ec != std::errc() || end != piece.data() + piece.size()) index = 0;
    if (index >= 0 && index < static_cast<long long>(unlockedItems.size())) unlockedItems[static_cast<size_t>(index)] = true;
    if (cut == std::string_view::npos) break;
    from = cut + 1;
  }
}

std::string GameData::ToText(const std::vector<bool>& unlockedItems) {
  std::string text;
  for (size_t i = 0; i < unlockedItems.size(); ++i)
    if (unlockedItems[i]) text += std::to_string(i) + ";";
  // The last separator must go: read back, "0;2;" would end in an empty piece, which the reader
  // takes as index 0.
  if (!text.empty()) text.pop_back();
  return text;
}

// `dataNo` is the group's place in Groups() counted from 1, so the bows are 5.
void GameData::SaveUnlocekedItemsToPP(int dataNo, const std::vector<bool>& unlockedItems) {
  engine::Preferences::SetString("Data" + std::to_string(dataNo), ToText(unlockedItems));
}

}  // namespace Games::CottonCandyShop
