#pragma once
// The lobby parts these views call that live in other libraries of the shell, and the badge album.
// A call to a part whose singleton is not there is skipped; the map and the endless-games menu are
// asked through LobbyRequests.
#include "shell/sound/SoundController.h"
#include "shell/services/AdManager.h"
#include "shell/views/ViewBadge.h"
#include "shell/views/LobbyRequests.h"

namespace Games::Lobby::views_detail {

inline void ShowInterstitial() {
  if (auto* ads = AdManager::instance.get()) ads->ShowInterstitial();
}

inline void HideBoxBanner() {
  if (auto* ads = AdManager::instance.get()) ads->HideBoxBanner();
}

}  // namespace Games::Lobby::views_detail
