#pragma once
// The device's back key (Escape) in the lobby: closes an ad on screen or the rate-us popup, or asks
// whether to leave the game (in a game scene) or the app (in the lobby). Ignored while a scene
// loads, while a blink hides a scene change, while an exit question is already open, and when a
// game scene's menu has taken the press (BackKey): it decides late in the frame, after every
// game's frame step.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Games::Lobby {

class EscapeButtonManager : public engine::Component {
  ENGINE_COMPONENT(EscapeButtonManager)
 public:
  inline static engine::Ref<EscapeButtonManager> instance;

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;
};

}  // namespace Games::Lobby
