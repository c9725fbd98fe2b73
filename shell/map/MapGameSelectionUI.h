#pragma once
// One island of the map (on every island template): its game, its title, its picture and lock.
// A tap on the island starts the game; the island's levels button opens the levels sub-menu.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "shell/catalogue/GameName.h"

namespace Games::Lobby {

class MapGameSelectionUI : public engine::Component {
  ENGINE_COMPONENT(MapGameSelectionUI)
  ENGINE_OPS(MapGameSelectionUI, engine::Component, {"SetUI", &MapGameSelectionUI::SetUI},
             {"SelectGame", &MapGameSelectionUI::SelectGame}, {"OpenSubMenu", &MapGameSelectionUI::OpenSubMenu})

 public:
  Games::GameName gameName = Games::GameName::CleanUp;
  std::string gameText;         // the island's title
  float scrollViewOffset = 1;   // only logged
  engine::Ref<engine::ui::Image> gameImage;
  engine::Ref<engine::ui::Image> lockImage;
  bool isUnlocked = false;

  // Unlocked: full colour, lock off. Locked: the template's locked look stays.
  void SetUI();
  void SelectGame();
  void OpenSubMenu();

 protected:
  void OnStart() override;
};

}  // namespace Games::Lobby
