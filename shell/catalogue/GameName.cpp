/*
 * Turns a game mode into its text through one switch, giving each enumerator its own spelling
 * letter for letter, including the lower-case first letter of names such as fruitSliceeFun.
 */
#include "shell/catalogue/GameName.h"

namespace Games {

std::string ToString(GameName value) {
  switch (value) {
    case GameName::CleanUp: return "CleanUp";
    case GameName::ToyShop: return "ToyShop";
    case GameName::FruitSlice: return "FruitSlice";
    case GameName::CandyCollect: return "CandyCollect";
    case GameName::PopcornMaker: return "PopcornMaker";
    case GameName::CoffeeMaker: return "CoffeeMaker";
    case GameName::FastFoodMaker: return "FastFoodMaker";
    case GameName::JuiceMaker: return "JuiceMaker";
    case GameName::CottonCandy: return "CottonCandy";
    case GameName::None: return "None";
    case GameName::ToyCollectFun: return "ToyCollectFun";
    case GameName::candyCollectFun: return "candyCollectFun";
    case GameName::fruitSliceeFun: return "fruitSliceeFun";
    case GameName::cottonCandyFun: return "cottonCandyFun";
    case GameName::popcornMakerFun: return "popcornMakerFun";
    case GameName::CoffeeMakerFun: return "CoffeeMakerFun";
    case GameName::FastFoodMakerFun: return "FastFoodMakerFun";
    case GameName::JuiceMakerFun: return "JuiceMakerFun";
    case GameName::MiniGame: return "MiniGame";
  }
  // Reached only by a number without a case, such as one cast from an integer: 42 gives "42" and
  // -11 gives "-11". With no default above, a compiler can warn when a new enumerator lacks its
  // case.
  return std::to_string(static_cast<std::int32_t>(value));
}

}  // namespace Games
