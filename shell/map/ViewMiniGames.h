#pragma once
// The endless-games menu: eight tiles, one per endless game, that pop in one after another on
// every show, and a back button to where the menu was opened from (the title menu or the map).
#include <vector>

#include "engine/core/Object.h"
#include "shell/views/UIView.h"

namespace Games::Lobby {

class MiniGameSelector;

class ViewMiniGames : public UIView {
  ENGINE_COMPONENT(ViewMiniGames)
  ENGINE_OPS(ViewMiniGames, UIView, {"Show", &ViewMiniGames::Show}, {"Hide", &ViewMiniGames::Hide},
             {"HighlightAnim", &ViewMiniGames::HighlightAnim}, {"SetArrowUI", &ViewMiniGames::SetArrowUI},
             {"BackButtonClicked", &ViewMiniGames::BackButtonClicked},
             {"OpenMiniGameView", &ViewMiniGames::OpenMiniGameView})

 public:
  inline static engine::Ref<ViewMiniGames> instance;

  // The tiles, in the order in which they pop in.
  std::vector<engine::Ref<MiniGameSelector>> miniGameSelectorList;
  // Where the back button returns to: the title menu (true) or the map.
  bool isFromMainMenu = false;

  // Seconds after the show at which each tile starts to pop in.
  static constexpr float kTileDelays[8] = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.5f, 0.5f};

  void Show() override;
  void ShowAnimated(AnimationDirection direction) override;
  // Paints every tile and puts it at scale 0, ready to pop in.
  void SetArrowUI();
  void HighlightAnim();
  void BackButtonClicked();
  void OpenMiniGameView();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Games::Lobby
