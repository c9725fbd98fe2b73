#include "shell/services/BadgeInventory.h"

#include "engine/core/Log.h"
#include "engine/store/Preferences.h"

namespace Games::Lobby {

void BadgeInventory::OnCreate() {
  instance = this;
  if (engine::Preferences::HasKey(BadgeInventoryPreference)) {
    Load();
  } else {
    Save();
  }
}

void BadgeInventory::Load() {
  const std::string text = engine::Preferences::GetString(BadgeInventoryPreference);
  if (auto parsed = engine::Json::FromJson<BadgeList>(text)) {
    badgeList = std::move(*parsed);
  } else {
    // The album needs a list: the authored default stays.
    engine::Log::Write("something wrong in badge fetching");
  }
  engine::Log::Write(text);
}

void BadgeInventory::Save() {
  const std::string json = engine::Json::ToJson(badgeList);
  engine::Log::Write(json);
  engine::Preferences::SetString(BadgeInventoryPreference, json);
}

void BadgeInventory::Complete(const Badge& badge) {
  for (Badge& entry : badgeList.badges)
    if (entry.badgeName == badge.badgeName) entry.isCompleted = true;
  Save();
}

Badge* BadgeInventory::GetBadge(BadgeName name) {
  for (Badge& entry : badgeList.badges)
    if (entry.badgeName == name) return &entry;
  return nullptr;
}

}  // namespace Games::Lobby
