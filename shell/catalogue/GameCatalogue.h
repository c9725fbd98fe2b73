#pragma once
// One row per game mode: everything the map, the menus, the unlock chain and the scene flow know
// of a mode. The rows stand in the order of the unlock chain (CleanUp first), each level followed
// by its endless mode; that order is written here and nowhere else. A mode's scene is named
// ToString(game). Adding a game's scene needs no edit here: every mode's row is already present.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/catalogue/GameName.h"

namespace Games {

enum class GameMode { Level, Endless };

struct GameModeRow {
  GameName game;
  GameMode mode;
  GameName level;              // the level of the same game (the row's own game for a level)
  const char* displayName;     // level: islands and cards ("Fast Food"); endless: its menu tile
  const char* islandPicture;   // level: the map's scroll-bar picture; endless: none
  const char* menuEmoji;       // level: the emoji of its menu card; endless: none
  const char* endlessPicture;  // the endless mode's tile picture (a level: its endless mode's)
};

inline constexpr std::array<GameModeRow, 17> kGameModes{{
    {GameName::CleanUp, GameMode::Level, GameName::CleanUp, "Clean Up", "art/emoji/litter_in_bin", "wastebasket",
     nullptr},
    {GameName::ToyShop, GameMode::Level, GameName::ToyShop, "Toy Shop", "art/emoji/teddy_bear", "teddy_bear",
     "Map/Endless/toyCollectInfinite"},
    {GameName::ToyCollectFun, GameMode::Endless, GameName::ToyShop, "Toy Shop", nullptr, nullptr,
     "Map/Endless/toyCollectInfinite"},
    {GameName::FruitSlice, GameMode::Level, GameName::FruitSlice, "Fruit Slice", "art/emoji/watermelon", "watermelon",
     "Map/Endless/fruitSliceInfinite"},
    {GameName::fruitSliceeFun, GameMode::Endless, GameName::FruitSlice, "Fruit Slice", nullptr, nullptr,
     "Map/Endless/fruitSliceInfinite"},
    {GameName::CandyCollect, GameMode::Level, GameName::CandyCollect, "Candy Collect", "art/emoji/candy", "candy",
     "Map/Endless/candyCollectInfinite"},
    {GameName::candyCollectFun, GameMode::Endless, GameName::CandyCollect, "Candy Collect", nullptr, nullptr,
     "Map/Endless/candyCollectInfinite"},
    {GameName::PopcornMaker, GameMode::Level, GameName::PopcornMaker, "Popcorn Maker", "art/emoji/popcorn", "popcorn",
     "Map/Endless/popcornMakerInfinite"},
    {GameName::popcornMakerFun, GameMode::Endless, GameName::PopcornMaker, "Popcorn", nullptr, nullptr,
     "Map/Endless/popcornMakerInfinite"},
    {GameName::CoffeeMaker, GameMode::Level, GameName::CoffeeMaker, "Coffee Maker", "art/emoji/coffee", "coffee",
     "Map/Endless/coffeeMakerInfinite"},
    {GameName::CoffeeMakerFun, GameMode::Endless, GameName::CoffeeMaker, "Coffee", nullptr, nullptr,
     "Map/Endless/coffeeMakerInfinite"},
    {GameName::FastFoodMaker, GameMode::Level, GameName::FastFoodMaker, "Fast Food", "art/emoji/burger", "burger",
     "Map/Endless/fastfoodMakerInfinite"},
    {GameName::FastFoodMakerFun, GameMode::Endless, GameName::FastFoodMaker, "Fast Food", nullptr, nullptr,
     "Map/Endless/fastfoodMakerInfinite"},
    {GameName::JuiceMaker, GameMode::Level, GameName::JuiceMaker, "Juice Maker", "art/emoji/tropical_drink",
     "tropical_drink", "Map/Endless/juiceMakerInfinite"},
    {GameName::JuiceMakerFun, GameMode::Endless, GameName::JuiceMaker, "Juice", nullptr, nullptr,
     "Map/Endless/juiceMakerInfinite"},
    {GameName::CottonCandy, GameMode::Level, GameName::CottonCandy, "Cotton Candy", "art/shapes/cotton_candy_pink",
     "lollipop", "Map/Endless/cottonCandyInfinite"},
    {GameName::cottonCandyFun, GameMode::Endless, GameName::CottonCandy, "Cotton Candy", nullptr, nullptr,
     "Map/Endless/cottonCandyInfinite"},
}};

// What finishing the last level of the chain unlocks (again).
inline constexpr GameName kUnlockedAfterLastLevel = GameName::CoffeeMaker;

// Besides its chain row, a level may unlock one more game on every finish, the first and the later
// ones: candy collect opens the toy shop again.
inline constexpr std::array<std::pair<GameName, GameName>, 1> kEveryFinishUnlocks{{
    {GameName::CandyCollect, GameName::ToyShop},
}};

// One row of the unlock chain: finishing `level` unlocks `next` and the level's own endless mode
// (None for a game without one), and `everyFinish` on every finish (None for most levels).
struct UnlockChainEntry {
  GameName level;
  GameName next;
  GameName endless;
  GameName everyFinish = GameName::None;
};

namespace catalogue_detail {
template <GameMode M>
constexpr std::size_t CountModes() {
  std::size_t n = 0;
  for (const GameModeRow& row : kGameModes) n += row.mode == M ? 1 : 0;
  return n;
}
template <GameMode M>
constexpr auto ModesInChainOrder() {
  std::array<GameName, CountModes<M>()> out{};
  std::size_t i = 0;
  for (const GameModeRow& row : kGameModes)
    if (row.mode == M) out[i++] = row.game;
  return out;
}
constexpr GameName EndlessOf(GameName level) {
  for (const GameModeRow& row : kGameModes)
    if (row.mode == GameMode::Endless && row.level == level) return row.game;
  return GameName::None;
}
constexpr GameName EveryFinishOf(GameName level) {
  for (const auto& [from, unlocked] : kEveryFinishUnlocks)
    if (from == level) return unlocked;
  return GameName::None;
}
}  // namespace catalogue_detail

// The level modes and the endless modes, each in chain order.
inline constexpr auto kLevelChain = catalogue_detail::ModesInChainOrder<GameMode::Level>();
inline constexpr auto kEndlessModes = catalogue_detail::ModesInChainOrder<GameMode::Endless>();

// The chain as the level games' end code runs it, first game first.
inline constexpr auto kUnlockChain = [] {
  std::array<UnlockChainEntry, kLevelChain.size()> out{};
  for (std::size_t i = 0; i < kLevelChain.size(); ++i)
    out[i] = {kLevelChain[i], i + 1 < kLevelChain.size() ? kLevelChain[i + 1] : kUnlockedAfterLastLevel,
              catalogue_detail::EndlessOf(kLevelChain[i]), catalogue_detail::EveryFinishOf(kLevelChain[i])};
  return out;
}();

// The row of a game mode; null for None, MiniGame and numbers outside the enumeration.
const GameModeRow* FindGameMode(GameName game);
// The chain's row of a level mode, or nullopt for any other value.
std::optional<UnlockChainEntry> UnlockChainFor(GameName level);
// The level of a game mode (the value itself for anything that is no mode).
GameName LevelOf(GameName game);
// A level's display name; for other values their identifier.
std::string DisplayName(GameName game);

}  // namespace Games
