/*
 * Handles one island: reads whether its game is open, starts the game on a tap, or opens the
 * levels sub-menu behind a screen fade. The unlock state is read once at start and again when
 * SetUI is called, and both taps rely on that stored flag. The chosen game is kept in the shared
 * GameManager.
 */
#include "shell/map/MapGameSelectionUI.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/ui/Group.h"
#include "shell/catalogue/GameHandler.h"
#include "shell/catalogue/GameManager.h"
#include "shell/map/ViewMap.h"
#include "shell/sound/SoundController.h"
#include "shell/views/UIPopUPMenu.h"
#include "shell/views/ViewMainMenu.h"
#include "shell/views/ViewSubMenu.h"

namespace Games::Lobby {

namespace {

void ShowUnlockError() {
  // With no map or no popup a locked tap simply has no effect.
  if (auto* map = ViewMap::instance.get())
    if (auto* popup = map->unlockErrorPopupMenu.get()) popup->Show(true);
}

void ButtonSound() {
  if (auto* menu = ViewMainMenu::instance.get()) menu->ButtonSound();
}

// Shortest text of a number ("1", "0.25").
std::string NumberText(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

void MapGameSelectionUI::OnStart() { SetUI(); }

// A missing handler counts as locked. The locked branch changes only the flag, so it doesn't
// restore the locked look on an island already painted open.
void MapGameSelectionUI::SetUI() {
  auto* handler = GameHandler::instance.get();
  if (handler && handler->IsGameUnlocked(gameName)) {
    isUnlocked = true;
    if (auto* picture = gameImage.get()) picture->color = engine::Color(1, 1, 1, 1);
    if (auto* lock = lockImage.get()) lock->SetEnabled(false);
  } else {
    isUnlocked = false;
  }
}

void MapGameSelectionUI::SelectGame() {
  if (!isUnlocked) {
    ShowUnlockError();
    return;
  }
  auto* state = Games::GameManager::instance.get();
  // A tap on the game already chosen is dropped, so a quick second tap doesn't start it twice.
  if (state && state->currentGameName == gameName) return;
  // Set before GameClicked, so whatever runs from that call already finds the new game.
  if (state) state->currentGameName = gameName;
  if (auto* sub = ViewSubMenu::instance.get()) sub->Hide();
  if (auto* map = ViewMap::instance.get()) map->GameClicked(gameName);
  if (auto* sound = SoundController::instance.get()) sound->StopMainMusic();
  engine::Log::Write("scrollViewOffset" + NumberText(scrollViewOffset));
  ButtonSound();
  if (auto* sub = ViewSubMenu::instance.get()) engine::Destroy(sub->obj);
}

void MapGameSelectionUI::OpenSubMenu() {
  if (!isUnlocked) {
    ShowUnlockError();
    return;
  }
  ButtonSound();
  auto* state = Games::GameManager::instance.get();
  if (!state) return;
  const std::string level = Games::ToString(gameName);
  // The callback holds a copy of the name and not this island, and looks up each view afresh, so
  // it doesn't depend on the island still existing when it runs.
  state->ScreenFadeIn([level] {
    if (auto* map = ViewMap::instance.get()) map->Hide();
    if (auto* sub = ViewSubMenu::instance.get()) sub->Show();
    if (auto* content = SubMenuLost::instance.get()) {
      for (auto& ref : content->levelSelect) {
        LevelSelect* entry = ref.get();
        // Entries of other levels are left as they are; those that match are made visible and open
        // to touches.
        if (!entry || entry->levelname != level) continue;
        if (auto* group = entry->node()->Get<engine::ui::Group>()) {
          group->alpha = 1;
          group->interactable = true;
          group->catchesTouches = true;
        }
      }
    }
    if (auto* s = Games::GameManager::instance.get()) s->ScreenFadeOutSubMenu({});
  });
}

}  // namespace Games::Lobby
