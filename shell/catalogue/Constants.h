#pragma once
// Preference key names shared by the sound pools and the privacy and rate-us popups.
#include "engine/core/Component.h"

namespace Games::Lobby {

class Constants : public engine::Component {
  ENGINE_COMPONENT(Constants)
 public:
  static constexpr const char* isMusicMuted = "IsMusicMuted";
  static constexpr const char* isMasterMuted = "IsMasterMuted";
  static constexpr const char* isRateUsClicked = "IsRateUsClicked";
  static constexpr const char* isPrivacyPolicyClicked = "IsrivacyPolicyClicked";
};

}  // namespace Games::Lobby
