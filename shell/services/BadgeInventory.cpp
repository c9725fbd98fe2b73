/*
 * Keeps the badge list in memory and in the preferences in step: creation loads or seeds the
 * stored text, and Complete writes the whole list back.
 */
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
  std::string error;
  // Parsed into a separate result, so a failure leaves badgeList untouched.
  auto parsed = engine::Json::FromJson<BadgeList>(text, &error);
  if (parsed) badgeList = std::move(*parsed);
  if (!parsed) {
    // The album needs a list: the authored default stays, and is stored in place of the broken text.
    engine::Log::Write("something wrong in badge fetching: the badge list cannot be read (" + error +
                       "); the list in use is stored again");
  }
  engine::Log::Write(text);
  // Comes after the text is logged, since Save overwrites the stored copy.
  if (!parsed) Save();
}

void BadgeInventory::Save() {
  const std::string json = engine::Json::ToJson(badgeList);
  engine::Log::Write(json);
  engine::Preferences::SetString(BadgeInventoryPreference, json);
}

void BadgeInventory::Complete(const Badge& badge) {
  // No early exit, so duplicates are marked too; without a match the list is still saved
  // unchanged.
  for (Badge& entry : badgeList.badges)
    if (entry.badgeName == badge.badgeName) entry.isCompleted = true;
  Save();
}

// The pointer leads into badgeList and dangles once Load replaces the list; edits made through it
// need a Save to be stored.
Badge* BadgeInventory::GetBadge(BadgeName name) {
  for (Badge& entry : badgeList.badges)
    if (entry.badgeName == name) return &entry;
  return nullptr;
}

}  // namespace Games::Lobby
