/*
 * Searches the constexpr tables from the front; a value without a row gives null, nullopt or a
 * fallback.
 */
#include "shell/catalogue/GameCatalogue.h"

namespace Games {

const GameModeRow* FindGameMode(GameName game) {
  for (const GameModeRow& row : kGameModes)
    if (row.game == game) return &row;
  return nullptr;
}

std::optional<UnlockChainEntry> UnlockChainFor(GameName level) {
  for (const UnlockChainEntry& row : kUnlockChain)
    if (row.level == level) return row;
  return std::nullopt;
}

GameName LevelOf(GameName game) {
  const GameModeRow* row = FindGameMode(game);
  return row ? row->level : game;
}

std::string DisplayName(GameName game) {
  const GameModeRow* row = FindGameMode(game);
  // Endless rows have a displayName too, but it is skipped: popcornMakerFun gives its identifier,
  // not "Popcorn".
  return row && row->mode == GameMode::Level ? row->displayName : ToString(game);
}

}  // namespace Games
