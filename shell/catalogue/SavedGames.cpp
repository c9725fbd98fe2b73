/*
 * Builds the first-launch unlock list in one pass, the order inside the braces becoming the order
 * of the entries.
 */
#include "shell/catalogue/SavedGames.h"

namespace Games::Lobby {

SavedGames DefaultSavedGames() {
  using G = Games::GameName;
  SavedGames list;
  for (G game : {G::CleanUp, G::ToyShop, G::FruitSlice, G::CandyCollect, G::PopcornMaker, G::CoffeeMaker,
                 G::FastFoodMaker, G::JuiceMaker, G::CottonCandy, G::ToyCollectFun, G::fruitSliceeFun,
                 G::candyCollectFun, G::popcornMakerFun, G::CoffeeMakerFun, G::FastFoodMakerFun, G::JuiceMakerFun,
                 G::cottonCandyFun}) {
    // The comparison yields true for CleanUp alone; None and MiniGame get no entry.
    list.savedGameList.push_back({game, game == G::CleanUp});
  }
  return list;
}

}  // namespace Games::Lobby
