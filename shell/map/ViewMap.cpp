#include "shell/map/ViewMap.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "shell/catalogue/GameHandler.h"
#include "shell/catalogue/GameManager.h"
#include "shell/map/GameLockUI.h"
#include "shell/map/IslandTemplates.h"
#include "shell/map/MapGameSelectionUI.h"
#include "shell/map/MapScroller.h"
#include "shell/map/MiniGameSelector.h"
#include "shell/map/NotificationManager.h"
#include "shell/map/ViewMiniGames.h"
#include "shell/services/AdManager.h"
#include "shell/sound/SoundController.h"
#include "shell/views/LobbyRequests.h"
#include "shell/views/UIErrorPopupMiniGame.h"
#include "shell/views/UIPopUPMenu.h"
#include "shell/views/ViewBlink.h"
#include "shell/views/ViewLoading.h"
#include "shell/views/ViewMainMenu.h"

namespace Games::Lobby {

namespace {

void ShowInterstitial() {
  if (auto* ads = AdManager::instance.get()) ads->ShowInterstitial();
}

constexpr int kGameNameCount = static_cast<int>(Games::AllGameNames.size());
// Stands in for CleanUp (0) in the side test of a turn: larger than every other value.
constexpr int kAfterEveryGame = kGameNameCount + 1;

}  // namespace

// ---------------------------------------------------------------------------------------------
// The map

void ViewMap::OnEnable() {
  UIView::OnEnable();
  // The map answers once it is the map (from its first frame on).
  auto mine = [this] { return instance.get() == this; };
  LobbyRequests::showMap.Subscribe([this, mine] { if (mine()) Show(); }, this);
  LobbyRequests::mapBack.Subscribe([this, mine] { if (mine()) Back(); }, this);
  LobbyRequests::goHome.Subscribe([this, mine](Games::GameName g, bool mini) { if (mine()) LobbyButton(g, mini); }, this);
  LobbyRequests::replay.Subscribe([this, mine](Games::GameName g) { if (mine()) ReloadScene(g); }, this);
  LobbyRequests::nextGame.Subscribe([this, mine](Games::GameName g) { if (mine()) LoadNextGame(g); }, this);
  LobbyRequests::gameSceneLoaded.Subscribe(
      [this, mine](engine::Scene* scene, engine::LoadMode m) { if (mine()) OnSceneLoaded(scene, m); }, this);
  LobbyRequests::endlessUnlocked.Subscribe([this, mine] { if (mine()) isMiniGameUnlocked = true; }, this);
}

void ViewMap::OnDisable() {
  LobbyRequests::showMap.Unsubscribe(static_cast<const void*>(this));
  LobbyRequests::mapBack.Unsubscribe(static_cast<const void*>(this));
  LobbyRequests::goHome.Unsubscribe(static_cast<const void*>(this));
  LobbyRequests::replay.Unsubscribe(static_cast<const void*>(this));
  LobbyRequests::nextGame.Unsubscribe(static_cast<const void*>(this));
  LobbyRequests::gameSceneLoaded.Unsubscribe(static_cast<const void*>(this));
  LobbyRequests::endlessUnlocked.Unsubscribe(static_cast<const void*>(this));
  UIView::OnDisable();
}

void ViewMap::OnStart() {
  length = kGameNameCount - totalMiniGames - 2;
  SetMap(currentGameToShow);
  instance = engine::Ref<ViewMap>(this);
  SetArrowState(leftArrow.get(), false);
  SetArrowUI();
  mapScrollerList.clear();
  if (engine::Node* container = scrollRectContainer.get()) {
    for (const auto& child : container->children())
      if (auto* item = child->Get<MapScroller>()) mapScrollerList.emplace_back(item);
  }
  std::reverse(mapScrollerList.begin(), mapScrollerList.end());
}

engine::Node* ViewMap::SetMap(int num) {
  engine::Node* island = nullptr;
  if (engine::Node* tmpl = LoadIslandTemplate("Map/" + Games::ToString(static_cast<Games::GameName>(num)))) {
    island = engine::Node::Clone(*tmpl, gameParent.get());
    island->SetLocalScale({0.65f, 0.65f, 0});
    island->SetLocalPosition({0, 0, 0});
    if (auto* selection = island->Get<MapGameSelectionUI>())
      if (auto* title = gameNameText.get()) title->text = selection->gameText;
  }
  currentGame = island;
  return island;
}

MapScroller* ViewMap::ScrollerFor(int gameValue) const {
  if (mapScrollerList.empty()) return nullptr;
  const int index = gameValue != 0 ? gameValue - 1 : static_cast<int>(mapScrollerList.size()) - 1;
  if (index < 0 || index >= static_cast<int>(mapScrollerList.size())) return nullptr;
  return mapScrollerList[static_cast<size_t>(index)].get();
}

void ViewMap::ScrollTo(int gameValue, bool logIndex) {
  // A value without an item turns the island only.
  if (gameValue != 0 && gameValue >= static_cast<int>(mapScrollerList.size())) return;
  if (logIndex && gameValue != 0) engine::Log::Write(std::to_string(gameValue - 1));
  MapScroller* item = ScrollerFor(gameValue);
  if (!item) return;
  AnimateScroll(item->scrollOffset);
  if (engine::Node* mark = highlighter.get()) {
    mark->SetParent(item->node(), false);
    // Behind the item's picture, over its disc.
    mark->SetAsFirstSibling();
  }
}

void ViewMap::NavigateFromScrollerClicked(Games::GameName gameName) {
  const int value = static_cast<int>(gameName);
  const int old = currentGameToShow == 0 ? kAfterEveryGame : currentGameToShow;
  if (value == currentGameToShow) return;
  currentGameToShow = value;
  const bool fromRight = value != 0 && old >= value;
  engine::Node* leaveTo = (fromRight ? leftSpawnPoint : rightSpawnPoint).get();
  engine::Node* enterFrom = (fromRight ? rightSpawnPoint : leftSpawnPoint).get();
  if (engine::Node* leaving = currentGame.get()) {
    engine::Ref<engine::Node> gone(leaving);
    engine::Ref<ViewMap> self(this);
    const engine::Vec3 to = leaveTo ? leaveTo->position() : leaving->position();
    engine::Tween::Move(leaving, to, speed).SetEase(easeType).OnComplete([self, gone] {
      if (auto* map = self.get()) map->Complete(gone.get());
    });
  }
  if (engine::Node* island = SetMap(value)) {
    if (enterFrom) island->SetPosition(enterFrom->position());
    if (engine::Node* center = centerPoint.get()) engine::Tween::Move(island, center->position(), speed);
  }
  SetArrowUI();
  ScrollTo(value, false);
}

void ViewMap::NextButtonClicked() {
  const int value = GetNextGame();
  if (engine::Node* leaving = currentGame.get()) {
    engine::Ref<engine::Node> gone(leaving);
    engine::Ref<ViewMap> self(this);
    engine::Node* to = rightSpawnPoint.get();
    engine::Tween::Move(leaving, to ? to->position() : leaving->position(), speed)
        .SetEase(easeType)
        .OnComplete([self, gone] {
          if (auto* map = self.get()) map->Complete(gone.get());
        });
  }
  engine::Log::Write(std::to_string(value));
  if (engine::Node* island = SetMap(value)) {
    if (auto* from = leftSpawnPoint.get()) island->SetPosition(from->position());
    if (engine::Node* center = centerPoint.get()) engine::Tween::Move(island, center->position(), speed);
  }
  SetArrowUI();
  ScrollTo(value, true);
}

void ViewMap::PreviousButtonClicked() {
  const int value = GetPreviousGame();
  if (engine::Node* leaving = currentGame.get()) {
    engine::Ref<engine::Node> gone(leaving);
    engine::Ref<ViewMap> self(this);
    engine::Node* to = leftSpawnPoint.get();
    engine::Tween::Move(leaving, to ? to->position() : leaving->position(), speed)
        .SetEase(easeType)
        .OnComplete([self, gone] {
          if (auto* map = self.get()) map->Complete(gone.get());
        });
  }
  if (engine::Node* island = SetMap(value)) {
    if (auto* from = rightSpawnPoint.get()) island->SetPosition(from->position());
    if (engine::Node* center = centerPoint.get()) engine::Tween::Move(island, center->position(), speed);
  }
  SetArrowUI();
  ScrollTo(value, false);
}

int ViewMap::GetNextGame() {
  int value = currentGameToShow + 1;
  if (value >= length) value = 0;
  currentGameToShow = value;
  return value;
}

int ViewMap::GetPreviousGame() {
  int value = currentGameToShow - 1;
  if (value < 0) value = length - 1;
  currentGameToShow = value;
  return value;
}

void ViewMap::SetArrowState(engine::ui::Button* arrow, bool canTurn) {
  if (!arrow) return;
  arrow->interactable = canTurn;
  if (auto* animator = arrow->node()->Get<engine::anim::Animator>()) animator->SetEnabled(canTurn);
  arrow->transition = canTurn ? engine::ui::Transition::Animation : engine::ui::Transition::ColorTint;
}

void ViewMap::SetArrowUI() {
  // Each arrow rests only at its own end of the chain: the left one at CleanUp (0), the first
  // game, the right one at CottonCandy (1), the last. So an arrow that can still turn the map its
  // way is always enabled, also after the map went straight from one end to the other.
  SetArrowState(leftArrow.get(), currentGameToShow != static_cast<int>(Games::GameName::CleanUp));
  SetArrowState(rightArrow.get(), currentGameToShow != static_cast<int>(Games::GameName::CottonCandy));
}

void ViewMap::AnimateScroll(float val) {
  auto* view = scrollRect.get();
  if (!view) return;
  if (auto* bar = view->horizontalScrollbar.get()) {
    engine::Tween::To(
        engine::Ref<engine::Object>(bar), [bar] { return bar->value(); }, [bar](float v) { bar->SetValue(v); }, val,
        0.75f);
  } else {
    engine::Tween::To(
        engine::Ref<engine::Object>(view), [view] { return view->horizontalNormalizedPosition(); },
        [view](float v) { view->SetHorizontalNormalizedPosition(v); }, val, 0.75f);
  }
}

void ViewMap::Complete(engine::Node* obj) { engine::Destroy(obj); }

void ViewMap::SetUI() {
  auto* handler = GameHandler::instance.get();
  if (!handler) return;
  for (const SavedGame& entry : handler->savedGames.savedGameList) {
    if (!entry.isUnlock) continue;
    for (auto& ref : miniGameSelectorList)
      if (auto* tile = ref.get(); tile && tile->gameName == entry.gameName) tile->SetStatusUI();
  }
}

void ViewMap::ActivateMiniGameButton() {
  if (engine::Node* button = miniGameButton.get())
    engine::Tween::PunchScale(button, {0.05f, 0.05f, 0.05f}, 2, 10, 1).SetLoops(-1);
}

void ViewMap::DeActivateMiniGameButton() {
  if (engine::Node* button = miniGameButton.get()) engine::Tweens::Kill(button);
}

void ViewMap::MiniGameClicked() {
  auto* menu = ViewMiniGames::instance.get();
  if (menu) menu->isFromMainMenu = false;
  HideAnimated(AnimationDirection::left);
  if (menu) menu->ShowAnimated(AnimationDirection::left);
  DeActivateMiniGameButton();
}

void ViewMap::HomeButton() {
  ShowInterstitial();
  auto* state = Games::GameManager::instance.get();
  if (!state) return;
  engine::Ref<ViewMap> self(this);
  state->ScreenFadeIn([self] {
    if (auto* map = self.get()) map->Hide();
    if (auto* menu = ViewMainMenu::instance.get()) menu->Show();
    if (auto* s = Games::GameManager::instance.get()) s->ScreenFadeOut({});
  });
}

void ViewMap::Show() {
  if (auto* sound = SoundController::instance.get()) sound->PlayMainMusic();
  if (isMiniGameUnlocked) {
    isMiniGameUnlocked = false;
    if (auto* notice = notification.get())
      notice->ShowNotification(
          Games::GameManager::instance ? Games::GameManager::instance->currentGameName : Games::GameName::None);
    ActivateMiniGameButton();
  }
  // Paint every lock; turn to the game before the first locked one, the newest unlocked game.
  bool turned = false;
  for (size_t i = 0; i < gameLockList.size(); ++i) {
    GameLockUI* lock = gameLockList[i].get();
    if (!lock) continue;
    if (lock->CheckIsUnlocked() || turned) continue;
    turned = true;
    if (i > 0)
      if (GameLockUI* before = gameLockList[i - 1].get()) NavigateFromScrollerClicked(before->gameName);
  }
  // Every game open: the newest is the last of the chain.
  if (!turned && !gameLockList.empty())
    if (GameLockUI* last = gameLockList.back().get()) NavigateFromScrollerClicked(last->gameName);
  UIView::Show();
}

// ---------------------------------------------------------------------------------------------
// The scene flow

void ViewMap::GameClicked(Games::GameName gameName) {
  ShowInterstitial();
  StartRoutine(LoadGame(gameName));
}

engine::Routine ViewMap::LoadGame(Games::GameName gameName) {
  if (auto* map = instance.get()) map->Hide();
  // The game takes the whole screen: an endless game started from the endless-games menu leaves
  // that menu too (home brings back the map).
  if (auto* menu = ViewMiniGames::instance.get()) menu->Hide();
  if (auto* loading = ViewLoading::instance.get()) loading->Show();
  co_await engine::WaitRealtime(2.0);
  auto load = engine::SceneManager::LoadAsync(Games::ToString(gameName), engine::LoadMode::Additive);
  while (!load->isDone()) co_await engine::NextFrame();
  engine::SceneManager::SetActiveScene(load->scene());
}

void ViewMap::OnSceneLoaded(engine::Scene* scene, engine::LoadMode /*mode*/) {
  // During a replay the old copy of the scene is still there when the new one has loaded, and its
  // controller passes the same notification on: reveal each loaded scene once.
  if (scene) {
    if (revealedScene_.get() == scene) return;
    revealedScene_ = engine::Ref<engine::Scene>(scene);
  }
  StartRoutine(HideLoadingPage());
}

namespace {

// Counts a reveal routine as waiting for as long as it lives (also when its owner ends it early).
struct RevealWaiter {
  std::shared_ptr<ViewMap::RevealRound> round;
  explicit RevealWaiter(std::shared_ptr<ViewMap::RevealRound> r) : round(std::move(r)) {
    if (round->waiting++ == 0) round->revealed = false;
  }
  ~RevealWaiter() { --round->waiting; }
  RevealWaiter(const RevealWaiter&) = delete;
  RevealWaiter& operator=(const RevealWaiter&) = delete;
};

}  // namespace

engine::Routine ViewMap::HideLoadingPage() {
  // One reveal per load, whoever starts it: reveals started while another is waiting for its
  // blink (the map's on the scene-loaded notification, a game's own on its handler, the old copy's
  // during a replay) make one round, and only the first of them to reach the blink runs it.
  RevealWaiter waiter(revealRound_);
  co_await engine::WaitRealtime(1.0);
  if (waiter.round->revealed) co_return;
  waiter.round->revealed = true;
  if (auto* blink = ViewBlink::instance.get()) blink->FadeIn();
  co_await engine::WaitRealtime(0.5);
  if (auto* loading = ViewLoading::instance.get()) loading->Hide();
}

namespace {

// Waits, wherever it is started, until a routine running on another component has ended.
engine::Routine Follow(engine::RoutineHandle routine) {
  while (routine.running()) co_await engine::NextFrame();
}

}  // namespace

engine::Routine ViewMap::ReloadScene(Games::GameName gameName) {
  return Follow(StartRoutine(ReloadSceneRoutine(gameName)));
}

engine::Routine ViewMap::ReloadSceneRoutine(Games::GameName gameName) {
  ShowInterstitial();
  const std::string name = Games::ToString(gameName);
  // The scene is left now: a game paused at time scale 0 does not stay frozen in its new copy.
  engine::Time::SetTimeScale(1);
  engine::SceneManager::UnloadAsync(name);
  if (auto* loading = ViewLoading::instance.get()) loading->Show();
  auto load = engine::SceneManager::LoadAsync(name, engine::LoadMode::Additive);
  while (!load->isDone()) co_await engine::NextFrame();
  engine::SceneManager::SetActiveScene(load->scene());
}

void ViewMap::LobbyButton(Games::GameName sceneName, bool isMiniGame) {
  // One way home at a time: a second press before the first has left the scene would unload it
  // twice.
  if (goingHome_) return;
  goingHome_ = true;
  if (auto* ads = AdManager::instance.get()) {
    ads->HideBanner();
    ads->ShowInterstitial();
  }
  if (auto* blink = ViewBlink::instance.get()) blink->FadeIn();
  StartRoutine(Lobby(sceneName, isMiniGame));
}

engine::Routine ViewMap::Lobby(Games::GameName sceneName, bool isMiniGame) {
  auto* blink = ViewBlink::instance.get();
  // The real clock: the way home also works from a game paused at time scale 0.
  co_await engine::WaitRealtime(blink ? blink->fadeInBlinkTime : 0.2f);
  goingHome_ = false;
  if (auto* state = Games::GameManager::instance.get()) state->currentGameName = Games::GameName::None;
  engine::Scene* lobby = engine::SceneManager::GetSceneByName("Lobby");
  engine::SceneManager::SetActiveScene(lobby ? lobby : node()->scene());
  // The game is left: time runs again in the lobby.
  engine::Time::SetTimeScale(1);
  engine::SceneManager::UnloadAsync(Games::ToString(sceneName));
  if (isMiniGame) {
    if (auto* menu = ViewMiniGames::instance.get()) menu->Show();
  } else if (auto* map = instance.get()) {
    map->Show();
  }
}

void ViewMap::LoadNextGame(Games::GameName sceneName) {
  ShowInterstitial();
  auto* state = Games::GameManager::instance.get();
  if (state) state->levelPlayedCount += 1;
  auto* handler = GameHandler::instance.get();
  if (!handler) return;
  const auto& list = handler->savedGames.savedGameList;
  auto it = std::find_if(list.begin(), list.end(), [&](const SavedGame& e) { return e.gameName == sceneName; });
  if (it == list.end() || it + 1 == list.end()) return;
  const Games::GameName next = (it + 1)->gameName;
  StartRoutine(LoadGame(next));
  engine::Log::Write("load game :" + Games::ToString(next));
  // The finished level is left now: time runs again for the next one.
  engine::Time::SetTimeScale(1);
  engine::SceneManager::UnloadAsync(Games::ToString(sceneName));
  engine::Log::Write("currentGameName game :" +
                     Games::ToString(state ? state->currentGameName : Games::GameName::None));
  if (state) state->currentGameName = next;
}

}  // namespace Games::Lobby
