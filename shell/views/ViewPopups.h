#pragma once
// The container of the two exit questions: leave the game for the lobby, or leave the app. The
// back-key handler opens them; their buttons call the operations here.
#include "engine/core/Object.h"
#include "shell/views/UIPopUPMenu.h"
#include "shell/views/UIView.h"

namespace Games::Lobby {

class ViewPopups : public UIView {
  ENGINE_COMPONENT(ViewPopups)
  ENGINE_OPS(ViewPopups, UIView, {"YesButtonExitToHomePopUpMenu", &ViewPopups::YesButtonExitToHomePopUpMenu},
             {"NoButtonExitToHomePopUpMenu", &ViewPopups::NoButtonExitToHomePopUpMenu},
             {"YesButtonExitGamePopUpMenu", &ViewPopups::YesButtonExitGamePopUpMenu},
             {"NoButtonExitGamePopUpMenu", &ViewPopups::NoButtonExitGamePopUpMenu})

 public:
  inline static engine::Ref<ViewPopups> instance;

  engine::Ref<UIPopUPMenu> ExitToHomePopUpMenu;
  engine::Ref<UIPopUPMenu> ExitGamePopupMenu;

  // The view shown, then the popup animated.
  void ShowCustom(UIPopUPMenu* menu);
  // The popup hidden at once, then the view.
  void HideCustom(UIPopUPMenu* menu);

  void YesButtonExitToHomePopUpMenu();
  void NoButtonExitToHomePopUpMenu();
  void YesButtonExitGamePopUpMenu();
  void NoButtonExitGamePopUpMenu();

 protected:
  void OnCreate() override;
};

}  // namespace Games::Lobby
