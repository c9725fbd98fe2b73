#pragma once
// The lobby's popup for a locked endless game: the base popup, with a text for the game's name.
// It behaves as the base in every operation.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "shell/views/UIPopUPMenu.h"

class UIErrorPopupMiniGame : public UIPopUPMenu {
  ENGINE_COMPONENT(UIErrorPopupMiniGame)

 public:
  engine::Ref<engine::ui::Label> gameName;
};
