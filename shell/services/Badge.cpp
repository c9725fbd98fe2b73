/*
 * Derives both badge names and the starting album from one table whose row index is the badge's
 * integer value. A new badge therefore needs its row at the position of its enum value, and the
 * array size raised to match.
 */
#include "shell/services/Badge.h"

#include <array>
#include <utility>

namespace Games::Lobby {

namespace {
// (value name, display name), in the order of the values.
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kBadges = {{
    {"CarWashing", "Car Washing"},
    {"HideAndSeek", "Hide and Seek"},
    {"BagPacking", "Bag Packing"},
    {"ReturnCarPacking", "Return Car Packing"},
    {"BalloonPopping", "Balloon Popping"},
    {"Shopping", "Shopping"},
    {"TentView", "Tent View"},
    {"CarDriving", "Car Driving"},
    {"Sleeping", "Sleeping"},
    {"Dinner", "Dinner"},
    {"BoatRacing", "Boat Racing"},
    {"Dressup", "Dress Up"},
    {"SkeetShooter", "Skeet Shooter"},
    {"TeaMaking", "Tea Making"},
    {"Fishing", "Fishing"},
    {"CarReturnPacking", "Car Return Packing"},
}};
}  // namespace

// A negative value turns into a huge size_t and fails the range check, so -1 gives "-1" and 16
// gives "16".
std::string ToString(BadgeName name) {
  const auto i = static_cast<size_t>(name);
  if (i < kBadges.size()) return std::string(kBadges[i].first);
  return std::to_string(static_cast<int>(name));
}

BadgeList DefaultBadgeList() {
  BadgeList list;
  // The index is cast straight to the badge: row 11 becomes Dressup, shown as "Dress Up".
  for (size_t i = 0; i < kBadges.size(); ++i)
    list.badges.push_back({static_cast<BadgeName>(i), std::string(kBadges[i].second), false});
  return list;
}

}  // namespace Games::Lobby
