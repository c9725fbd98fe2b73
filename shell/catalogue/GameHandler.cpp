#include "shell/catalogue/GameHandler.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/Preferences.h"

namespace Games::Lobby {

void GameHandler::OnCreate() {
  instance = this;
  if (engine::Preferences::HasKey(savedGameNamePreference)) {
    Load();
  } else {
    Save();
  }
}

void GameHandler::OnStart() { RefreshMap(); }

bool GameHandler::IsGameUnlocked(Games::GameName gameName) {
  bool unlocked = false;
  for (const SavedGame& entry : savedGames.savedGameList) {
    if (entry.gameName != gameName) continue;
    engine::Log::Write("gameName" + Games::ToString(gameName));
    unlocked = unlocked || entry.isUnlock;
  }
  return unlocked;
}

void GameHandler::UnlockGame(Games::GameName gameName) {
  for (SavedGame& entry : savedGames.savedGameList) {
    if (entry.gameName != gameName) continue;
    entry.isUnlock = true;
    Save();
    RefreshMap();
  }
}

void GameHandler::UnlockGames(std::initializer_list<Games::GameName> gameNames) {
  bool found = false;
  for (Games::GameName gameName : gameNames)
    for (SavedGame& entry : savedGames.savedGameList) {
      if (entry.gameName != gameName) continue;
      entry.isUnlock = true;
      found = true;
    }
  if (!found) return;
  Save();
  RefreshMap();
}

void GameHandler::Load() {
  const std::string stored = engine::Preferences::GetString(savedGameNamePreference);
  std::string error;
  auto parsed = engine::Json::FromJson<SavedGames>(stored, &error);
  // A list that reads but leaves the first game of the chain locked or absent (say "{}") would
  // lock every island for good: it is as corrupt as text that does not read.
  if (parsed && std::none_of(parsed->savedGameList.begin(), parsed->savedGameList.end(),
                             [](const SavedGame& e) { return e.gameName == Games::GameName::CleanUp && e.isUnlock; })) {
    parsed.reset();
    error = "the first game of the chain is locked or absent";
  }
  if (parsed) savedGames = std::move(*parsed);
  if (!parsed) {
    // Keep the list in memory, the game must never run without one, and store it in place of the
    // broken text.
    engine::Log::Write("something wrong in badge fetching: the unlock list cannot be read (" + error +
                       "); the list in use is stored again");
  }
  engine::Log::Write(stored);
  if (!parsed) Save();
}

void GameHandler::Save() {
  engine::Preferences::SetString(savedGameNamePreference, engine::Json::ToJson(savedGames));
}

void GameHandler::RefreshMap() {
  if (auto* map = viewMap.get()) {
    if (onRefreshTiles) onRefreshTiles(*map);
  }
}

}  // namespace Games::Lobby
