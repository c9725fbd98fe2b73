#include "shell/kit/EscapeButtonManager.h"

#include "engine/core/Input.h"
#include "shell/catalogue/GameManager.h"
#include "shell/kit/BackKey.h"
#include "shell/services/AdNetwork.h"
#include "shell/views/RateUsPopup.h"
#include "shell/views/ViewBlink.h"
#include "shell/views/ViewLoading.h"
#include "shell/views/ViewPopups.h"

namespace Games::Lobby {

void EscapeButtonManager::OnCreate() {
  instance = this;
  BackKey::Reset();
}

void EscapeButtonManager::OnLateUpdate() {
  if (!engine::Input::backPressed() || BackKey::TakenThisFrame()) return;
  auto* manager = Games::GameManager::instance.get();
  if (!manager) return;
  // A scene change is under way behind the blink (the way home, a reveal): the press has no
  // question to answer.
  if (auto* blink = ViewBlink::instance.get(); blink && blink->isBlinking()) return;

  if (auto* loading = ViewLoading::instance.get(); loading && loading->isLoading) return;
  // An ad covers the screen: the key closes it, as its close button does (a rewarded video closed
  // early grants nothing); a question opened under it could not be answered.
  if (auto* ad = AdPanel::instance.get(); ad && ad->isShowing()) {
    ad->Close();
    return;
  }
  if (auto* rateUs = RateUsPopup::ins.get(); rateUs && rateUs->isVisible) {
    rateUs->Hide(false);
    return;
  }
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
}

}  // namespace Games::Lobby
