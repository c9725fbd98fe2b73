/*
 * Adapts the shared menu core to this level: the tutorial popup starts hidden, the top banner is
 * shown as a popup closes, and delayed loads are routed by name.
 */
#include "games/clean_up/level/MenuManager.h"

#include "engine/core/Log.h"
#include "shell/catalogue/GameName.h"
#include "shell/services/AdManager.h"

namespace Games::CleanUp {

MenuManager::MenuManager() : MenuManagerBase(Games::GameName::CleanUp) {
  switches.backKey = BackKeyUse::ClosePopup;
  switches.hideDelay = kHideDelay;
}

void MenuManager::OnStart() {
  if (auto* t = tutorial.get()) t->SetActive(false);
  MenuManagerBase::OnStart();
}

void MenuManager::PopupClosing(engine::Node*) {
  if (auto* ads = Games::Lobby::AdManager::instance.get()) ads->ShowTopBanner();
}

// The name is taken by value because the routine still reads it after the wait, when the caller's
// string may be gone.
engine::Routine MenuManager::LoadSceneWithDelay(std::string levelName) {
  co_await engine::Wait(kLoadDelay);
  if (levelName == "Lobby") {
    HomeButton();
  } else if (levelName == Games::ToString(ownGame)) {
    ReloadScene();
  } else {
    engine::Log::Write("Scene not loaded from the clean-up menu: " + levelName);
  }
}

}  // namespace Games::CleanUp
