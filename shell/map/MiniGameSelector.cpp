/*
 * Shows an endless game's tile as open or locked and acts on its tap: an open game is made current
 * and started through the map, a locked one brings up a popup with its name. The tap uses the flag
 * stored by the last SetStatusUI, so that must run again after an unlock.
 */
#include "shell/map/MiniGameSelector.h"

#include "engine/core/Log.h"
#include "shell/catalogue/GameHandler.h"
#include "shell/catalogue/GameManager.h"
#include "shell/map/ViewMap.h"
#include "shell/sound/SoundController.h"
#include "shell/views/UIErrorPopupMiniGame.h"
#include "shell/views/ViewMainMenu.h"
#include "shell/views/ViewSubMenu.h"

namespace Games::Lobby {

void MiniGameSelector::OnStart() { SetStatusUI(); }

void MiniGameSelector::SetStatusUI() {
  auto* handler = GameHandler::instance.get();
  if (handler && handler->IsGameUnlocked(gameName)) {
    isUnlocked = true;
    if (auto* picture = gameImage.get()) picture->color = engine::Color(1, 1, 1, 1);
    if (auto* lock = lockImage.get()) lock->SetEnabled(false);
  } else {
    // Both looks are painted in full, so this can be called repeatedly and in either direction.
    // The grey is 53 / 255, about 0.21 in each channel.
    if (auto* picture = gameImage.get()) picture->color = engine::Color(kLockedGrey, kLockedGrey, kLockedGrey, 1);
    if (auto* lock = lockImage.get()) lock->SetEnabled(true);
    isUnlocked = false;
  }
}

void MiniGameSelector::SelectGame() {
  engine::Log::Write("select nimi");
  if (isUnlocked) {
    if (auto* menu = ViewMainMenu::instance.get()) menu->ButtonSound();
    // The current game is set before the map is told of the click.
    if (auto* state = Games::GameManager::instance.get()) state->currentGameName = gameName;
    if (auto* sub = ViewSubMenu::instance.get()) sub->Hide();
    if (auto* map = ViewMap::instance.get()) map->GameClicked(gameName);
    if (auto* sound = SoundController::instance.get()) sound->StopMainMusic();
    return;
  }
  auto* map = ViewMap::instance.get();
  UIErrorPopupMiniGame* popup = map ? map->uIErrorPopupMiniGame.get() : nullptr;
  if (!popup) return;
  // The popup is shared through the map, so its name is replaced before it is shown; otherwise it
  // could still carry the previous tile's.
  if (auto* text = popup->gameName.get()) text->text = gameText;
  popup->Show(true);
}

// Doesn't look at the unlock state, so a caller has to settle that first.
void MiniGamesManager::SelectGame(Games::GameName gameName) {
  if (auto* state = Games::GameManager::instance.get()) state->currentGameName = gameName;
  if (auto* map = ViewMap::instance.get()) map->GameClicked(gameName);
  if (auto* sound = SoundController::instance.get()) sound->StopMainMusic();
}

}  // namespace Games::Lobby
