/*
 * Shows a game's picture or its lock, either from the stored unlock state at start or on a direct
 * call.
 */
#include "shell/map/GameLockUI.h"

#include "shell/catalogue/GameHandler.h"

namespace Games::Lobby {

void GameLockUI::OnStart() { isUnlocked = CheckIsUnlocked(); }

// Without a handler the game counts as locked. A false result leaves both images as they were.
bool GameLockUI::CheckIsUnlocked() {
  auto* handler = GameHandler::instance.get();
  if (!handler || !handler->IsGameUnlocked(gameName)) return false;
  if (auto* picture = gameImage.get()) picture->color = engine::Color(1, 1, 1, 1);
  if (auto* lock = lockImage.get()) lock->SetEnabled(false);
  return true;
}

void GameLockUI::Lock() {
  isLocked = true;
  if (auto* lock = lockImage.get()) lock->SetEnabled(true);
  // Zero alpha makes the picture fully transparent, not black.
  if (auto* picture = gameImage.get()) picture->color = engine::Color(0, 0, 0, 0);
}

void GameLockUI::Unlock() {
  isLocked = false;
  if (auto* lock = lockImage.get()) lock->SetEnabled(false);
  if (auto* picture = gameImage.get()) picture->color = engine::Color(1, 1, 1, 1);
}

}  // namespace Games::Lobby
