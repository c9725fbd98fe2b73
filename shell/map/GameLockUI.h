#pragma once
// The lock overlay of one game on the map's scroll bar: the game's picture and a lock, painted
// unlocked when the unlock store says so.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "shell/catalogue/GameName.h"

namespace Games::Lobby {

class GameLockUI : public engine::Component {
  ENGINE_COMPONENT(GameLockUI)
  ENGINE_OPS(GameLockUI, engine::Component, {"Lock", &GameLockUI::Lock}, {"Unlock", &GameLockUI::Unlock})

 public:
  engine::Ref<engine::ui::Image> lockImage;
  engine::Ref<engine::ui::Image> gameImage;
  bool isLocked = true;
  Games::GameName gameName = Games::GameName::CleanUp;
  bool isUnlocked = false;

  // Unlocked: the picture in full colour and the lock off; true. Locked: nothing painted; false.
  bool CheckIsUnlocked();
  void Lock();
  void Unlock();

 protected:
  void OnStart() override;
};

}  // namespace Games::Lobby
