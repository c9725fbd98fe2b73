#pragma once
// The levels sub-menu: the container view (ViewSubMenu), its content made from a template
// (SubMenuLost) and the content's entries (LevelSelect). These classes live outside the lobby
// namespace.
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "shell/views/UIView.h"

class LevelSelect;

class ViewSubMenu : public Games::Lobby::UIView {
  ENGINE_COMPONENT(ViewSubMenu)
  ENGINE_OPS(ViewSubMenu, Games::Lobby::UIView, {"BackScreen", &ViewSubMenu::BackScreen},
             {"MiniGameShow", &ViewSubMenu::MiniGameShow})

 public:
  // Set on the lobby's first frame.
  inline static engine::Ref<ViewSubMenu> instance;

  engine::Ref<engine::Node> submenu;    // template of the content
  engine::Ref<engine::Node> transform;  // parent of the content
  engine::Ref<engine::Node> backBtn;
  engine::Ref<engine::Node> obj;        // the content made from the template, or empty

  void Show() override;
  void MiniGameShow();
  void Hide() override;
  void BackScreen();

 protected:
  void OnStart() override;
};

class SubMenuLost : public Games::Lobby::UIView {
  ENGINE_COMPONENT(SubMenuLost)

 public:
  inline static engine::Ref<SubMenuLost> instance;
  std::vector<engine::Ref<LevelSelect>> levelSelect;

 protected:
  // Registers the instance only (no camera or canvases).
  void OnCreate() override;
  // Every entry starts hidden and untouchable; the map uncovers the chosen one.
  void OnEnable() override;
};

class LevelSelect : public engine::Component {
  ENGINE_COMPONENT(LevelSelect)

 public:
  // The last entry created.
  inline static engine::Ref<LevelSelect> instance;
  // Name of the Games::GameName value of this entry.
  std::string levelname;

 protected:
  void OnCreate() override;
};
