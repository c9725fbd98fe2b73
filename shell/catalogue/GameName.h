#pragma once
// The game modes. The name of each value is the name of the scene loaded for it and what log
// lines print. Level modes carry 0 to 8, endless modes -2 to -9.
#include <array>
#include <cstdint>
#include <string>

namespace Games {

// A scoped enumeration: a plain one would put `CoffeeMaker` and friends into Games, where the
// games' own namespaces of the same names live.
enum class GameName : std::int32_t {
  CleanUp = 0,
  ToyShop = 8,
  FruitSlice = 7,
  CandyCollect = 6,
  PopcornMaker = 5,
  CoffeeMaker = 4,
  FastFoodMaker = 3,
  JuiceMaker = 2,
  CottonCandy = 1,
  None = -1,
  ToyCollectFun = -2,
  candyCollectFun = -3,
  fruitSliceeFun = -4,
  cottonCandyFun = -5,
  popcornMakerFun = -6,
  CoffeeMakerFun = -7,
  FastFoodMakerFun = -8,
  JuiceMakerFun = -9,
  MiniGame = -10,
};

// Every value, in declaration order (the map counts its islands from this).
inline constexpr std::array<GameName, 19> AllGameNames{
    GameName::CleanUp,        GameName::ToyShop,         GameName::FruitSlice,      GameName::CandyCollect,
    GameName::PopcornMaker,   GameName::CoffeeMaker,     GameName::FastFoodMaker,   GameName::JuiceMaker,
    GameName::CottonCandy,    GameName::None,            GameName::ToyCollectFun,   GameName::candyCollectFun,
    GameName::fruitSliceeFun, GameName::cottonCandyFun,  GameName::popcornMakerFun, GameName::CoffeeMakerFun,
    GameName::FastFoodMakerFun, GameName::JuiceMakerFun, GameName::MiniGame,
};

// The identifier of a value, letter for letter (= its scene name); a number outside the
// enumeration gives its decimal text.
std::string ToString(GameName value);

}  // namespace Games
