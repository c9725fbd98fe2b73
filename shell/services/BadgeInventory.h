#pragma once
// The stored badge list of the lobby. On creation it loads the list stored under
// "BadgeInventoryPreference" or, on a first launch, stores the authored default list.
//
// Stored text that cannot be read is logged ("something wrong in badge fetching: the badge list
// cannot be read (why); ...", then the text), the authored default list stays in use and is stored
// in place of the unreadable text.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "shell/services/Badge.h"

namespace Games::Lobby {

class BadgeInventory : public engine::Component {
  ENGINE_COMPONENT(BadgeInventory)
 public:
  inline static const std::string BadgeInventoryPreference = "BadgeInventoryPreference";
  inline static engine::Ref<BadgeInventory> instance;

  // The list in use; its authored value is the default list.
  BadgeList badgeList;

  void Load();
  void Save();
  // Marks every entry of that badge's name completed, then stores the list.
  void Complete(const Badge& badge);
  // The first entry with that name, or null.
  Badge* GetBadge(BadgeName name);

 protected:
  void OnCreate() override;
};

}  // namespace Games::Lobby
