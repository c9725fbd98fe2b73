#pragma once
// The unlock list: which game modes the player may start, in the order the map's "next game"
// follows. Stored as compact JSON text: {"savedGameList":[{"gameName":0,"isUnlock":true},...]}.
#include <vector>

#include "engine/store/Json.h"
#include "shell/catalogue/GameName.h"

namespace Games::Lobby {

struct SavedGame {
  Games::GameName gameName = Games::GameName::None;
  bool isUnlock = false;
};
ENGINE_JSON_RECORD(SavedGame, gameName, isUnlock)

struct SavedGames {
  std::vector<SavedGame> savedGameList;
};
ENGINE_JSON_RECORD(SavedGames, savedGameList)

// The list the lobby starts with on a first launch: one entry per level mode and per endless mode
// (17). The level modes come first, in the order the levels unlock each other (CleanUp, ToyShop,
// FruitSlice, CandyCollect, PopcornMaker, CoffeeMaker, FastFoodMaker, JuiceMaker, CottonCandy), so
// "next game" from a level leads to the level its finish unlocks; the endless modes follow in the
// same order of their levels. Only CleanUp starts unlocked.
SavedGames DefaultSavedGames();

}  // namespace Games::Lobby
