#pragma once
// The lobby parts these views call that live in other libraries of the shell, and the badge album,
// which builds on two of them. Each is part of the build or not (see CMakeLists.txt); a call to an
// absent part is skipped like a call to a singleton that is not there.
#if defined(SHELL_VIEWS_WITH_SOUND)
#include "shell/sound/SoundController.h"
#endif
#if defined(SHELL_VIEWS_WITH_SERVICES)
#include "shell/services/AdManager.h"
#endif
#if defined(SHELL_VIEWS_WITH_BADGES)
#include "shell/views/ViewBadge.h"
#endif
#if defined(SHELL_VIEWS_WITH_MAP)
#include "shell/map/ViewMap.h"
#if __has_include("shell/map/ViewMiniGames.h")
#include "shell/map/ViewMiniGames.h"
#define SHELL_VIEWS_WITH_MINIGAMES 1
#endif
#endif

namespace Games::Lobby::views_detail {

inline void ShowInterstitial() {
#if defined(SHELL_VIEWS_WITH_SERVICES)
  if (auto* ads = AdManager::instance.get()) ads->ShowInterstitial();
#endif
}

inline void HideBoxBanner() {
#if defined(SHELL_VIEWS_WITH_SERVICES)
  if (auto* ads = AdManager::instance.get()) ads->HideBoxBanner();
#endif
}

}  // namespace Games::Lobby::views_detail
