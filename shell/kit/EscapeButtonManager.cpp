#include "shell/kit/EscapeButtonManager.h"

#include "engine/core/Input.h"
#include "shell/catalogue/GameManager.h"

#if defined(SHELL_KIT_WITH_VIEWS) && __has_include("shell/views/ViewLoading.h")
#include "shell/views/ViewLoading.h"
#define SHELL_KIT_HAS_LOADING 1
#endif
#if defined(SHELL_KIT_WITH_VIEWS) && __has_include("shell/views/RateUsPopup.h")
#include "shell/views/RateUsPopup.h"
#define SHELL_KIT_HAS_RATE_US 1
#endif
#if defined(SHELL_KIT_WITH_VIEWS) && __has_include("shell/views/ViewPopups.h")
#include "shell/views/ViewPopups.h"
#define SHELL_KIT_HAS_POPUPS 1
#endif

namespace Games::Lobby {

void EscapeButtonManager::OnCreate() { instance = this; }

void EscapeButtonManager::OnUpdate() {
  if (!engine::Input::backPressed()) return;
  auto* manager = Games::GameManager::instance.get();
  if (!manager) return;

#ifdef SHELL_KIT_HAS_LOADING
  if (auto* loading = ViewLoading::instance.get(); loading && loading->isLoading) return;
#endif
#ifdef SHELL_KIT_HAS_RATE_US
  if (auto* rateUs = RateUsPopup::ins.get(); rateUs && rateUs->isVisible) {
    rateUs->Hide(false);
    return;
  }
#endif
#ifdef SHELL_KIT_HAS_POPUPS
  auto* popups = ViewPopups::instance.get();
  if (!popups) return;
  auto* exitToHome = popups->ExitToHomePopUpMenu.get();
  auto* exitGame = popups->ExitGamePopupMenu.get();
  if ((exitToHome && exitToHome->isVisible) || (exitGame && exitGame->isVisible)) return;
  if (manager->currentGameName == Games::GameName::None) {
    if (exitGame) exitGame->Show(true);
  } else {
    if (exitToHome) exitToHome->Show(true);
  }
#endif
}

}  // namespace Games::Lobby
