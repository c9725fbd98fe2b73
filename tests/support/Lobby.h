#pragma once
// Lobby state for tests: which view is shown, a stored unlock list (made and read back), the privacy
// notice accepted.
// Header only; a test using it links the catalogue (shell_catalogue, or a module above it).
#include <initializer_list>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/store/Json.h"
#include "engine/store/Preferences.h"
#include "engine/store/SecurePreferences.h"
#include "shell/catalogue/Constants.h"
#include "shell/catalogue/GameHandler.h"
#include "shell/catalogue/SavedGames.h"

namespace testing_support {

// A lobby view is shown exactly while its camera is on.
inline bool Shown(const engine::Component* view) {
  auto* cam = view ? view->node()->Get<engine::Camera>() : nullptr;
  return cam && cam->enabled();
}

// The default unlock list with the given games unlocked, as the stored text.
inline std::string ListWith(std::initializer_list<Games::GameName> unlocked) {
  Games::Lobby::SavedGames list = Games::Lobby::DefaultSavedGames();
  for (auto& e : list.savedGameList)
    for (Games::GameName g : unlocked)
      if (e.gameName == g) e.isUnlock = true;
  return engine::Json::ToJson(list);
}

// Whether the unlock list as stored (read again from the preferences) has that game unlocked.
inline bool StoredUnlocked(Games::GameName g) {
  const auto list = engine::Json::FromJson<Games::Lobby::SavedGames>(
      engine::Preferences::GetString(Games::Lobby::GameHandler::savedGameNamePreference, ""));
  if (!list) return false;
  for (const auto& e : list->savedGameList)
    if (e.gameName == g) return e.isUnlock;
  return false;
}

// The player has accepted the privacy notice: the title menu opens without it.
inline void AcceptPrivacy() {
  engine::SecurePreferences::SetBool(Games::Lobby::Constants::isPrivacyPolicyClicked, true);
}

}  // namespace testing_support
