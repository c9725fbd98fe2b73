#pragma once
// The lobby's map: a carousel of the nine level games (one island at a time in the middle), two
// arrows, a scroll bar of all nine games with a highlighter on the current one, the button that
// opens the endless-games menu, and the unlock notice.
//
// The map also owns the scene flow that the games and the views ask for through LobbyRequests
// (answered while the map is enabled and has started): the start of a game, its reveal behind the blink, the replay,
// the next game and the way home. These routines run on the map, whoever asks for them: the map outlives every game
// scene, so a routine keeps running while the scene that asked for it is unloaded. They wait on the real clock and set
// the time scale back to 1 when they leave a game scene, so Home, Replay and Next work from a game paused at time scale
// 0 and never leave the game frozen. Each load is revealed once, whoever starts HideLoadingPage.
#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "shell/catalogue/GameName.h"
#include "shell/views/UIView.h"

class UIPopUPMenu;
class UIErrorPopupMiniGame;

namespace Games::Lobby {

class MapScroller;
class MiniGameSelector;
class NotificationManager;
class GameLockUI;

class ViewMap : public UIView {
  ENGINE_COMPONENT(ViewMap)
  ENGINE_OPS(ViewMap, UIView, {"Show", &ViewMap::Show}, {"Hide", &ViewMap::Hide}, {"Back", &ViewMap::Back},
             {"NextButtonClicked", &ViewMap::NextButtonClicked},
             {"PreviousButtonClicked", &ViewMap::PreviousButtonClicked}, {"SetArrowUI", &ViewMap::SetArrowUI},
             {"SetUI", &ViewMap::SetUI}, {"ActivateMiniGameButton", &ViewMap::ActivateMiniGameButton},
             {"DeActivateMiniGameButton", &ViewMap::DeActivateMiniGameButton},
             {"MiniGameClicked", &ViewMap::MiniGameClicked}, {"HomeButton", &ViewMap::HomeButton},
             {"RemoveMap", &ViewMap::RemoveMap}, {"ShowRateUs", &ViewMap::ShowRateUs})

 public:
  // Set on the lobby's first frame.
  inline static engine::Ref<ViewMap> instance;

  // ---- settings of the lobby scene (and the state named beside them)
  engine::Ref<engine::Node> gameParent;  // parent of the islands
  int currentGameToShow = 0;             // the GameName value of the island shown
  int length = 0;                        // number of islands, computed on the first frame
  engine::Ref<engine::Node> currentGame;  // the island shown
  engine::Ease easeType = engine::Ease::InBack;  // easing of the island that leaves
  engine::Ref<engine::Node> leftSpawnPoint;
  engine::Ref<engine::Node> rightSpawnPoint;
  engine::Ref<engine::Node> centerPoint;
  float speed = 0.5f;  // seconds of an island's slide
  engine::Ref<engine::ui::Label> gameNameText;
  engine::Ref<engine::ui::Button> leftArrow;
  engine::Ref<engine::ui::Button> rightArrow;
  int totalMiniGames = 8;
  engine::Ref<engine::ui::ScrollView> scrollRect;
  std::vector<engine::Ref<MapScroller>> mapScrollerList;  // collected on the first frame
  engine::Ref<engine::Node> scrollRectContainer;
  engine::Ref<engine::Node> highlighter;
  std::vector<engine::Ref<MiniGameSelector>> miniGameSelectorList;
  // Set by a level's end code when it has just unlocked its endless mode; the next Show
  // announces it and clears it.
  bool isMiniGameUnlocked = false;
  engine::Ref<NotificationManager> notification;
  engine::Ref<UIPopUPMenu> notificationManager;
  engine::Ref<engine::Node> miniGameButton;
  std::vector<engine::Ref<GameLockUI>> gameLockList;  // in the order of the unlock chain
  engine::EaseCurve animationCurve;                   // not used
  engine::Ref<UIPopUPMenu> unlockErrorPopupMenu;
  engine::Ref<UIErrorPopupMiniGame> uIErrorPopupMiniGame;

  // ---- the map
  void Show() override;
  void Back() { Show(); }
  engine::Node* SetMap(int num);
  void NavigateFromScrollerClicked(Games::GameName gameName);
  void NextButtonClicked();
  void PreviousButtonClicked();
  int GetNextGame();
  int GetPreviousGame();
  void SetArrowUI();
  void AnimateScroll(float val);
  void Complete(engine::Node* obj);
  void SetUI();
  void ActivateMiniGameButton();
  void DeActivateMiniGameButton();
  void MiniGameClicked();
  void HomeButton();
  void RemoveMap() {}
  void ShowRateUs() {}

  // ---- the scene flow
  void GameClicked(Games::GameName gameName);
  engine::Routine LoadGame(Games::GameName gameName);
  void OnSceneLoaded(engine::Scene* scene, engine::LoadMode mode);
  engine::Routine HideLoadingPage();
  // Replays the game. The replay runs on the map, whoever asks, so it goes on while the scene that
  // asked for it is unloaded. The result follows the replay: a game may start it on its own
  // controller as it would a routine of its own (it then ends with the replay, or earlier with the
  // controller's scene), or leave it unstarted; either way the replay runs once and to its end.
  engine::Routine ReloadScene(Games::GameName gameName);
  void LobbyButton(Games::GameName sceneName, bool isMiniGame);
  engine::Routine Lobby(Games::GameName sceneName, bool isMiniGame);
  void LoadNextGame(Games::GameName sceneName);

  // The reveal routines waiting together for one blink, and whether one of them has run it.
  struct RevealRound {
    int waiting = 0;
    bool revealed = false;
  };

  // The scroll-bar item of a game (null when the list has none for it).
  MapScroller* ScrollerFor(int gameValue) const;

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine ReloadSceneRoutine(Games::GameName gameName);
  // Puts an arrow into its enabled or its resting state.
  static void SetArrowState(engine::ui::Button* arrow, bool canTurn);
  // Scroll bar and highlighter to a game's item (the last step of every turn).
  void ScrollTo(int gameValue, bool logIndex);
  // The scene whose reveal has been started last (a scene is revealed once).
  engine::Ref<engine::Scene> revealedScene_;
  std::shared_ptr<RevealRound> revealRound_ = std::make_shared<RevealRound>();
  // The way home has started and not yet left the game scene.
  bool goingHome_ = false;
};

}  // namespace Games::Lobby
