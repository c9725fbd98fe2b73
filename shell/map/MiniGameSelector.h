#pragma once
// One tile of the endless-games menu: an endless game, its picture and lock. A tap on an unlocked
// tile starts the game; a locked one opens a popup naming the game.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "shell/catalogue/GameName.h"

namespace Games::Lobby {

class MiniGameSelector : public engine::Component {
  ENGINE_COMPONENT(MiniGameSelector)
  ENGINE_OPS(MiniGameSelector, engine::Component, {"SetStatusUI", &MiniGameSelector::SetStatusUI},
             {"SelectGame", &MiniGameSelector::SelectGame})

 public:
  // The dark grey of a locked tile's picture.
  static constexpr float kLockedGrey = 53.0f / 255.0f;

  Games::GameName gameName = Games::GameName::None;
  bool isUnlocked = false;
  engine::Ref<engine::ui::Image> gameImage;
  engine::Ref<engine::ui::Image> lockImage;
  std::string gameText;  // the name shown in the locked-tile popup

  void SetStatusUI();
  void SelectGame();

 protected:
  void OnStart() override;
};

// Starts an endless game by name. Nothing in the lobby calls it.
class MiniGamesManager : public engine::Component {
  ENGINE_COMPONENT(MiniGamesManager)
 public:
  inline static engine::Ref<MiniGamesManager> instance;
  void SelectGame(Games::GameName gameName);

 protected:
  void OnCreate() override { instance = engine::Ref<MiniGamesManager>(this); }
};

}  // namespace Games::Lobby
