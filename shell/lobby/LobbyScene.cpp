#include "shell/lobby/LobbyScene.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "shell/catalogue/GameHandler.h"
#include "shell/catalogue/GameManager.h"
#include "shell/catalogue/GameName.h"
#include "shell/kit/CustomerFigure.h"
#include "shell/kit/CustomerRig.h"
#include "shell/kit/EscapeButtonManager.h"
#include "shell/kit/VibrationController.h"
#include "shell/map/MapBuilder.h"
#include "shell/map/MiniGameSelector.h"
#include "shell/map/NotificationManager.h"
#include "shell/map/ViewMap.h"
#include "shell/map/ViewMiniGames.h"
#include "shell/services/AdManager.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/services/Badge.h"
#include "shell/services/BadgeInventory.h"
#include "shell/services/RemoteConfigManager.h"
#include "shell/services/SessionManager.h"
#include "shell/sound/LobbySound.h"
#include "shell/sound/SoundController.h"
#include "shell/views/Builders.h"
#include "shell/views/PrivacyPolicy.h"
#include "shell/views/RateUsPopup.h"
#include "shell/views/UIErrorPopupMiniGame.h"
#include "shell/views/UIPopUPMenu.h"
#include "shell/views/UIView.h"
#include "shell/views/ViewBlink.h"
#include "shell/views/ViewController.h"
#include "shell/views/ViewLoading.h"
#include "shell/views/ViewMainMenu.h"
#include "shell/views/ViewPopups.h"
#include "shell/views/ViewSubMenu.h"
#include "shell/views/ViewWelcome.h"

namespace Games::Lobby {

namespace {

// A level game by the name of its value; None for any other text.
Games::GameName LevelByName(const std::string& name) {
  for (Games::GameName g : Games::AllGameNames)
    if (Games::ToString(g) == name) return g;
  return Games::GameName::None;
}

// The play button of a levels sub-menu entry starts that entry's game, as its island does.
void BindLevelEntry(LevelSelect* select, engine::ui::Button* play) {
  const Games::GameName game = LevelByName(select->levelname);
  play->onClick.AddBoundListener([game] {
    if (game == Games::GameName::None) return;
    if (auto* menu = ViewMainMenu::instance.get()) menu->ButtonSound();
    if (auto* state = Games::GameManager::instance.get()) state->currentGameName = game;
    if (auto* map = ViewMap::instance.get()) map->GameClicked(game);
    if (auto* sound = SoundController::instance.get()) sound->StopMainMusic();
  });
}

// The home-screen figure on the title menu's island, beside the Play button and behind the
// buttons, in its Idle and Happy loop.
void PlaceHomeScreenFigure(ViewMainMenu* menu) {
  engine::Node* content = menu->node()->Find("UICanvas/ViewContent");
  if (!content) return;
  engine::Node* spot = engine::Node::Create("HomeScreenFigure", content);
  constexpr engine::Vec2 kSize{240, 380};
  spot->Add<engine::ui::RectLayout>()->Place({0.5f, 0.5f}, {430, -60}, kSize);
  if (engine::Node* palm = content->Find("Palm")) spot->SetSiblingIndex(palm->GetSiblingIndex() + 1);
  engine::anim::SkeletonImage* figure = Games::MakeCustomerFigure(spot, 0, kSize);
  if (!figure) return;
  figure->catchesTouches = false;
  auto* rig = spot->Add<HomeScreenRig>();
  rig->character = engine::Ref<engine::anim::SkeletonImage>(figure);
  rig->DelayInvok = 10;
}

template <class T>
T* AddOn(const char* name) {
  return engine::Node::Create(name)->Add<T>();
}

}  // namespace

void BuildLobby(engine::Scene& /*scene*/) {
  // The global state first: its debug setting may clear the preferences before the unlock store
  // reads them.
  AddOn<Games::GameManager>("GameManager");
  auto* handler = AddOn<GameHandler>("GameHandler");
  AddOn<MiniGamesManager>("MiniGamesManager");
  // The stored badge list, before the album that shows it (its creation step reads the list).
  AddOn<BadgeInventory>("BadgeInventory")->badgeList = DefaultBadgeList();

  // ---- views, back to front
  engine::Node* views = engine::Node::Create("Views");
  ViewMap* map = BuildViewMap(views);
  ViewMiniGames* miniGames = BuildViewMiniGames(views);
  ViewSubMenu* subMenu = BuildViewSubMenu(views, BindLevelEntry);
  ViewMainMenu* mainMenu = BuildViewMainMenu(views);
  PlaceHomeScreenFigure(mainMenu);
  BuildViewBadge(views);
  ViewWelcome* welcome = BuildViewWelcome(views);
  ViewGameOver* gameOver = BuildViewGameOver(views);
  ViewLoading* loading = BuildViewLoading(views);
  UIView* popupLayer = BuildLobbyPopupLayer(views);
  BuildViewPopups(views);
  ViewBlink* blink = BuildViewBlink(views);

  // ---- the lobby's popups, on the always-shown popup layer
  engine::Node* popups = popupLayer->viewContent();
  BuildPrivacyPolicy(popups);
  BuildRateUsPopup(popups);
  NotificationManager* notice = BuildNotificationManager(popups);
  UIPopUPMenu* lockedIsland =
      BuildMessagePopup(popups, "UnlockErrorPopup", "Locked", "lock", "Play the island before this one first!");
  UIErrorPopupMiniGame* lockedGame = BuildUIErrorPopupMiniGame(popups);
  BuildCommonTween(nullptr);

  // ---- the map's references
  map->miniGameSelectorList = miniGames->miniGameSelectorList;
  map->notification = engine::Ref<NotificationManager>(notice);
  map->notificationManager = engine::Ref<UIPopUPMenu>(notice);
  map->unlockErrorPopupMenu = engine::Ref<UIPopUPMenu>(lockedIsland);
  map->uIErrorPopupMiniGame = engine::Ref<UIErrorPopupMiniGame>(lockedGame);
  handler->viewMap = engine::Ref<engine::Component>(map);
  GameHandler::onRefreshTiles = [](engine::Component& c) {
    if (auto* m = dynamic_cast<ViewMap*>(&c)) m->SetUI();
  };

  // ---- the view controller, which starts the lobby on its first frame
  ViewController* controller = BuildViewController(nullptr);
  controller->viewLoading = engine::Ref<UIView>(loading);
  controller->viewWelcome = engine::Ref<UIView>(welcome);
  controller->viewMainMenu = engine::Ref<UIView>(mainMenu);
  controller->viewMap = engine::Ref<UIView>(map);
  controller->viewGameOver = engine::Ref<UIView>(gameOver);
  controller->blinkView = engine::Ref<UIView>(blink);
  controller->viweSubmenu = engine::Ref<UIView>(subMenu);

  // ---- sound, services and the back key
  BuildLobbySound(nullptr);
  AddOn<AdManager>("AdManager");
  AddOn<AnalyticsManager>("AnalyticsManager");
  AddOn<RemoteConfigManager>("RemoteConfigManager");
  AddOn<SessionManager>("SessionManager");
  AddOn<EscapeButtonManager>("EscapeButtonManager");
  AddOn<VibrationController>("VibrationController");
}

void RegisterLobbyScene() { engine::SceneManager::Register(kLobbySceneName, BuildLobby); }

}  // namespace Games::Lobby
