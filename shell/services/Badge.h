#pragma once
// The badge album's records. The completion state of every badge is stored as compact JSON under
// "BadgeInventoryPreference":
//   {"badges":[{"badgeName":0,"badgeScreenName":"Car Washing","isCompleted":false},...]}
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/Json.h"

namespace Games::Lobby {

// Stored as its integer value.
enum class BadgeName {
  CarWashing = 0,
  HideAndSeek = 1,
  BagPacking = 2,
  ReturnCarPacking = 3,
  BalloonPopping = 4,
  Shopping = 5,
  TentView = 6,
  CarDriving = 7,
  Sleeping = 8,
  Dinner = 9,
  BoatRacing = 10,
  Dressup = 11,
  SkeetShooter = 12,
  TeaMaking = 13,
  Fishing = 14,
  CarReturnPacking = 15,
};

// The value's name ("CarWashing"); its number for a value outside the list.
std::string ToString(BadgeName name);

struct Badge {
  BadgeName badgeName = BadgeName::CarWashing;
  std::string badgeScreenName;  // the display name
  bool isCompleted = false;
};
ENGINE_JSON_RECORD(Badge, badgeName, badgeScreenName, isCompleted)

struct BadgeList {
  std::vector<Badge> badges;
};
ENGINE_JSON_RECORD(BadgeList, badges)

// The album the lobby starts with on a first launch: every badge once, in the order of their
// values, with its display name, none completed.
BadgeList DefaultBadgeList();

}  // namespace Games::Lobby
