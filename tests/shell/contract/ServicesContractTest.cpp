// What the game scenes use of the lobby: its singletons, static events, base classes, fields and
// operations, written down the way the games call them, so that this file stops building when one
// of them goes missing or changes its shape. The tests below check the behaviours the games rely on
// that the lobby's own tests leave open: every call skipped without the lobby, the constructor
// defaults, a replay started on the game's own controller, the reveal started by a game itself,
// the title menu's sound wrappers, the unlock picture for the level values only, a derived
// popup and dialog reached through their overrides, the endless game-over dialog, the pause and
// popup menu core, and the safe navigation out of a paused game.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "../lobby/LobbyFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Platform.h"
#include "engine/store/SecurePreferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "shell/catalogue/GameHandler.h"
#include "shell/catalogue/GameManager.h"
#include "shell/catalogue/GameName.h"
#include "shell/kit/CoinMove.h"
#include "shell/kit/CustomerRig.h"
#include "shell/kit/Timer.h"
#include "shell/lobby/LobbyScene.h"
#include "shell/map/NotificationManager.h"
#include "shell/map/ViewMap.h"
#include "shell/menus/MenuCore.h"
#include "shell/services/AdManager.h"
#include "shell/sound/SoundController.h"
#include "shell/sound/SoundManager.h"
#include "shell/sound/SoundType.h"
#include "shell/views/Builders.h"
#include "shell/views/EndlessGameOver.h"
#include "shell/views/GameOverCleanUp.h"
#include "shell/views/GameOverStarAnimationUI.h"
#include "shell/views/GameOverUIView.h"
#include "shell/views/Intro.h"
#include "shell/views/UIPopUPMenu.h"
#include "shell/views/ViewBlink.h"
#include "shell/views/ViewLoading.h"
#include "shell/views/ViewMainMenu.h"
#include "shell/views/ViewSubMenu.h"
#include "support/Harness.h"

namespace contract_test {
namespace {

using Games::GameName;
using Games::GameManager;
using Games::Lobby::AdManager;
using Games::Lobby::GameHandler;
using Games::Lobby::Intro;
using Games::Lobby::NotificationManager;
using Games::Lobby::SoundController;
using Games::Lobby::SoundManager;
using Games::Lobby::SoundType;
using Games::Lobby::ViewBlink;
using Games::Lobby::ViewLoading;
using Games::Lobby::ViewMainMenu;
using Games::Lobby::ViewMap;
using lobby_test::record;
using lobby_test::Shown;
using lobby_test::StandInGame;

// =============================================================================================
// Names and shapes

// The game modes with the values the games use; the name of each value is its scene's name.
constexpr std::pair<GameName, int> kGameValues[] = {
    {GameName::CleanUp, 0},          {GameName::CottonCandy, 1},     {GameName::JuiceMaker, 2},
    {GameName::CoffeeMaker, 4},      {GameName::PopcornMaker, 5},    {GameName::CandyCollect, 6},
    {GameName::FruitSlice, 7},       {GameName::ToyShop, 8},         {GameName::None, -1},
    {GameName::ToyCollectFun, -2},   {GameName::candyCollectFun, -3}, {GameName::fruitSliceeFun, -4},
    {GameName::cottonCandyFun, -5},  {GameName::popcornMakerFun, -6}, {GameName::JuiceMakerFun, -9},
};
// Evaluated by the compiler, so a renumbered game stops the build instead of failing a test. The
// numbers matter because unlocks are stored by value.
constexpr bool ValuesAsTheGamesUseThem() {
  for (const auto& [game, value] : kGameValues)
    if (static_cast<int>(game) != value) return false;
  return true;
}
static_assert(ValuesAsTheGamesUseThem());

// Every singleton is a static weak handle named `instance`.
static_assert(std::is_same_v<decltype(GameManager::instance), engine::Ref<GameManager>>);
static_assert(std::is_same_v<decltype(GameHandler::instance), engine::Ref<GameHandler>>);
static_assert(std::is_same_v<decltype(NotificationManager::instance), engine::Ref<NotificationManager>>);
static_assert(std::is_same_v<decltype(ViewMap::instance), engine::Ref<ViewMap>>);
static_assert(std::is_same_v<decltype(ViewBlink::instance), engine::Ref<ViewBlink>>);
static_assert(std::is_same_v<decltype(ViewLoading::instance), engine::Ref<ViewLoading>>);
static_assert(std::is_same_v<decltype(ViewSubMenu::instance), engine::Ref<ViewSubMenu>>);
static_assert(std::is_same_v<decltype(GameOverCleanUp::instance), engine::Ref<GameOverCleanUp>>);
static_assert(std::is_same_v<decltype(AdManager::instance), engine::Ref<AdManager>>);
static_assert(std::is_same_v<decltype(SoundController::instance), engine::Ref<SoundController>>);
static_assert(std::is_same_v<decltype(ViewMainMenu::instance), engine::Ref<ViewMainMenu>>);

// Global state, unlocks and the unlock picture.
static_assert(std::is_same_v<decltype(GameManager::currentGameName), GameName>);
// Comparing the exact member pointer type catches a changed result, parameter or const qualifier.
// A second overload of the same name would stop the build as well, because its address would
// become ambiguous.
static_assert(std::is_same_v<decltype(&GameHandler::IsGameUnlocked), bool (GameHandler::*)(GameName)>);
static_assert(std::is_same_v<decltype(&GameHandler::UnlockGame), void (GameHandler::*)(GameName)>);
static_assert(std::is_same_v<decltype(&NotificationManager::SetImage), void (NotificationManager::*)(GameName)>);
// Inside decltype a field can be named without an object, so this checks its type alone; its
// starting value is checked at run time further down.
static_assert(std::is_same_v<decltype(ViewMap::isMiniGameUnlocked), bool>);

// Scene flow. Both routines come back to the caller, which may start them on a component of its own.
static_assert(std::is_same_v<decltype(&ViewMap::OnSceneLoaded), void (ViewMap::*)(engine::Scene*, engine::LoadMode)>);
static_assert(std::is_same_v<decltype(&ViewMap::HideLoadingPage), engine::Routine (ViewMap::*)()>);
static_assert(std::is_same_v<decltype(&ViewMap::ReloadScene), engine::Routine (ViewMap::*)(GameName)>);
static_assert(std::is_same_v<decltype(&ViewMap::LobbyButton), void (ViewMap::*)(GameName, bool)>);
static_assert(std::is_same_v<decltype(&ViewMap::LoadNextGame), void (ViewMap::*)(GameName)>);
static_assert(std::is_same_v<decltype(ViewBlink::fadeOutBlinkTime), float>);
static_assert(std::is_same_v<decltype(&ViewBlink::FadeIn), void (ViewBlink::*)()>);
static_assert(std::is_same_v<decltype(ViewBlink::FadeInEndedEvent), engine::Event<>>);
static_assert(std::is_same_v<decltype(Intro::IntroComplete), engine::Event<>>);
// The games wrap their handlers in this named type, so it only has to convert to a plain callback;
// the exact type is left open.
static_assert(std::is_convertible_v<ViewBlink::BlinkDelegate, std::function<void()>>);
static_assert(std::is_convertible_v<Intro::IntroCompleteDelegate, std::function<void()>>);
// The cast selects the Hide that takes no arguments. Other overloads may exist beside it, but
// without this one the line does not compile.
static_assert(std::is_same_v<decltype(static_cast<void (ViewLoading::*)()>(&ViewLoading::Hide)), void (ViewLoading::*)()>);
static_assert(std::is_same_v<decltype(static_cast<void (ViewSubMenu::*)()>(&ViewSubMenu::Hide)), void (ViewSubMenu::*)()>);

// Dialogs: the base popup's fields and the game-over view's fields.
static_assert(std::is_base_of_v<Games::GameOver::UIView, GameOverCleanUp>);
static_assert(std::is_same_v<decltype(UIPopUPMenu::canvasGroup), engine::Ref<engine::ui::Group>>);
static_assert(std::is_same_v<decltype(UIPopUPMenu::tint), engine::Ref<engine::ui::Image>>);
static_assert(std::is_same_v<decltype(UIPopUPMenu::animationTime), float>);
static_assert(std::is_same_v<decltype(UIPopUPMenu::isVisible), bool>);
static_assert(
    std::is_same_v<decltype(UIPopUPMenu::starAnimationUI), engine::Ref<Games::Lobby::GameOverStarAnimationUI>>);
static_assert(std::is_same_v<decltype(UIPopUPMenu::NextBtn), engine::Ref<engine::Node>>);
static_assert(std::is_same_v<decltype(UIPopUPMenu::reviveButton), engine::Ref<engine::ui::Button>>);
static_assert(std::is_same_v<decltype(Games::GameOver::UIView::cam), engine::Ref<engine::Camera>>);
static_assert(
    std::is_same_v<decltype(Games::GameOver::UIView::canvases), std::vector<engine::Ref<engine::ui::Canvas>>>);
static_assert(std::is_same_v<decltype(Games::GameOver::UIView::speed), float>);
// The directions are pinned by number as well as by name, so swapping the two enumerators stops
// the build.
static_assert(static_cast<int>(Games::GameOver::AnimationDirection::left) == 0);
static_assert(static_cast<int>(Games::GameOver::AnimationDirection::right) == 1);

// The endless game-over dialog: one base for the eight endless modes, built in the shape of the
// level-complete popup.
using Games::GameOver::EndlessGameOver;
static_assert(std::is_base_of_v<Games::GameOver::UIView, EndlessGameOver>);
static_assert(std::is_same_v<decltype(EndlessGameOver::gameOverPopup), engine::Ref<UIPopUPMenu>>);
static_assert(std::is_same_v<decltype(EndlessGameOver::currentText), engine::Ref<engine::ui::Label>>);
static_assert(std::is_same_v<decltype(EndlessGameOver::bestText), engine::Ref<engine::ui::Label>>);
static_assert(std::is_same_v<decltype(EndlessGameOver::bestScore), std::string>);
static_assert(std::is_same_v<decltype(EndlessGameOver::currentObject), engine::Ref<engine::Node>>);
static_assert(std::is_same_v<decltype(&EndlessGameOver::Revive), void (EndlessGameOver::*)(engine::Node*)>);
static_assert(std::is_same_v<decltype(&EndlessGameOver::GiveOneMoreChance), void (EndlessGameOver::*)()>);
static_assert(std::is_same_v<decltype(&EndlessGameOver::GameOver), void (EndlessGameOver::*)()>);
static_assert(std::is_same_v<decltype(&EndlessGameOver::SetText), void (EndlessGameOver::*)()>);
static_assert(std::is_same_v<decltype(&EndlessGameOver::HomeButton), void (EndlessGameOver::*)()>);
static_assert(std::is_same_v<decltype(&EndlessGameOver::ReplayButton), void (EndlessGameOver::*)()>);
// The plain function pointer type shows that the key is computed from the game mode alone, without
// a dialog object.
static_assert(std::is_same_v<decltype(&Games::GameOver::BestScoreKey), std::string (*)(GameName)>);

// The pause and popup menu core: panels driven by "IsOpen", the manager with its switches.
using Games::Lobby::MenuManagerBase;
using Games::Lobby::MenuPanel;
// The string view compares the characters; comparing two character pointers would compare
// addresses.
static_assert(std::string_view(MenuPanel::kIsOpenParameter) == "IsOpen");
static_assert(std::is_same_v<decltype(&MenuPanel::IsOpen), bool (MenuPanel::*)() const>);
static_assert(std::is_same_v<decltype(&MenuPanel::SetIsOpen), void (MenuPanel::*)(bool)>);
static_assert(std::is_same_v<decltype(MenuManagerBase::pausePopUp), engine::Ref<engine::Node>>);
static_assert(std::is_same_v<decltype(MenuManagerBase::popups), engine::Ref<engine::Node>>);
static_assert(std::is_same_v<decltype(MenuManagerBase::currentPopUpMenu), engine::Ref<MenuPanel>>);
static_assert(std::is_same_v<decltype(MenuManagerBase::Switches::hideDelay), float>);
static_assert(std::is_same_v<decltype(&MenuManagerBase::ShowPopUpMenu), void (MenuManagerBase::*)(engine::Node*)>);
static_assert(std::is_same_v<decltype(&MenuManagerBase::ClosePopUpMenu), void (MenuManagerBase::*)(engine::Node*)>);
static_assert(std::is_same_v<decltype(&MenuManagerBase::PauseGame), void (MenuManagerBase::*)()>);
static_assert(std::is_same_v<decltype(&MenuManagerBase::UnpauseGame), void (MenuManagerBase::*)()>);
static_assert(std::is_same_v<decltype(&MenuManagerBase::HomeButton), void (MenuManagerBase::*)()>);
static_assert(std::is_same_v<decltype(&MenuManagerBase::ReloadScene), void (MenuManagerBase::*)()>);

// Ads.
static_assert(std::is_same_v<decltype(&AdManager::ShowRewardBasedVideo), void (AdManager::*)()>);
static_assert(std::is_convertible_v<AdManager::ReviveDelegate, std::function<void()>>);

// Gameplay kit.
static_assert(std::is_same_v<decltype(&Timer::Schedule), void (*)(engine::Component*, float, Timer::Task)>);
static_assert(std::is_convertible_v<Timer::Task, std::function<void()>>);
static_assert(std::is_same_v<decltype(CoinMove::DestTrans), engine::Ref<engine::Node>>);
static_assert(std::is_same_v<decltype(CoinMove::MoveDuration), float>);
static_assert(std::is_same_v<decltype(CoinMove::MoveDelay), float>);
static_assert(std::is_same_v<decltype(&CoinMove::CollectCoins), void (CoinMove::*)(bool)>);
static_assert(std::is_same_v<decltype(&CoinMove::ResetCoins), void (CoinMove::*)()>);

// The voice catalogues the random praise and oops voices draw from.
static_assert(static_cast<int>(Games::Lobby::CorrectAnswerSound::Amazing) == 0 &&
              static_cast<int>(Games::Lobby::CorrectAnswerSound::WellDone) == 6);
static_assert(static_cast<int>(Games::Lobby::IncorrectAnswerSound::GirlOopsTryAgain) == 0 &&
              static_cast<int>(Games::Lobby::IncorrectAnswerSound::WrongAns) == 3);

// Every sound the games play through the facade: no arguments, no result.
using SoundOp = void (SoundController::*)();
constexpr SoundOp kGameSounds[] = {
    &SoundController::SuccessSound,
    &SoundController::PlayRandomHappySound,
    &SoundController::PlayRandomSadSound,
    &SoundController::WrongSound,
    &SoundController::ThinkingCloueSound,
    &SoundController::CoinCollectSound,
    &SoundController::DustbinSound,
    &SoundController::PopupEntrySound,
    &SoundController::PopupExitSound,
    &SoundController::CoffeeMixerClickSound,
    &SoundController::CoffeeMilkSound,
    &SoundController::JuiceMachineStartSound,
    &SoundController::JuiceMachineLoopMusic,
    &SoundController::JuiceMachineEndMusic,
    &SoundController::StopJuiceMachineSound,
    &SoundController::PopcornCornSound,
    &SoundController::PopcornMachineCornSound,
    &SoundController::PopcornCheeseSound,
    &SoundController::StopPopcornCheeseMusic,
    &SoundController::PopcornMasalaSound,
    &SoundController::StopPopcornMasalaMusic,
    &SoundController::CottonCandySelectShapeSound,
    &SoundController::CottonCandyPopupSound,
    &SoundController::CottonCandyJarOpenSound,
    &SoundController::CottonCandyJarAnimSound,
    &SoundController::CottonCandyDoneSound,
    &SoundController::CottonCandyMachineSound,
    &SoundController::StopCottonCandyMachineMusic,
    &SoundController::CandyCollectTapSound,
    &SoundController::CandyCollectGlassSound,
    &SoundController::FruitSliceBombSound,
    &SoundController::FruitSliceFallMixerSound,
    &SoundController::FruitSliceGlassSound,
    &SoundController::FruitSliceGlassTableSound,
    &SoundController::FruitSliceSpawnSound,
    &SoundController::StopFruitSliceSpawnSound,
    &SoundController::FruitSliceBombBlastSound,
    &SoundController::StopFruitSliceBombBlastSound,
    &SoundController::FruitSliceCutSound,
};

// The title menu's sound wrappers.
using MenuSoundOp = void (ViewMainMenu::*)();
constexpr MenuSoundOp kMenuSounds[] = {&ViewMainMenu::ButtonSound, &ViewMainMenu::GameOverParticleSound,
                                       &ViewMainMenu::GameOverPopupSound};

// ---------------------------------------------------------------------------------------------
// A game scene's controller as the games write it: it subscribes to the lobby's signals while
// enabled and tests every lobby singleton for presence before it calls it.
class GameCaller : public engine::Component {
  ENGINE_COMPONENT(GameCaller)
 public:
  // Each counter is raised by one lobby signal, so a test can tell which signals arrived and how
  // often.
  int loads = 0, reveals = 0, intros = 0;
  // Set by the ad service's thread; turned into a revive on the next frame.
  std::shared_ptr<std::atomic<bool>> revive = std::make_shared<std::atomic<bool>>(false);

 protected:
  // Each subscription names this component as its owner, and OnDisable removes them by that same
  // pointer. The two lists have to stay in step: a handler left behind would hold the address of a
  // component that may be gone.
  void OnEnable() override {
    engine::SceneManager::sceneLoaded().Subscribe(
        [this](engine::Scene* scene, engine::LoadMode mode) {
          ++loads;
          // The handle is looked up when the event arrives, not when the handler is subscribed,
          // because the lobby may come or go in between.
          if (auto* map = ViewMap::instance.get()) map->OnSceneLoaded(scene, mode);
        },
        this);
    ViewBlink::FadeInEndedEvent.Subscribe(ViewBlink::BlinkDelegate([this] { ++reveals; }), this);
    Intro::IntroComplete.Subscribe(Intro::IntroCompleteDelegate([this] { ++intros; }), this);
    // The handler copies the shared flag and does not capture the component. If the ad service
    // calls from its thread after the component has been destroyed, it still writes to a living
    // atomic.
    auto flag = revive;
    AdManager::ReviveClick.Subscribe(AdManager::ReviveDelegate([flag] { *flag = true; }), this);
  }
  void OnDisable() override {
    // The cast passes the bare address of the component, the same value that was given as the
    // owner when subscribing.
    engine::SceneManager::sceneLoaded().Unsubscribe(static_cast<const void*>(this));
    ViewBlink::FadeInEndedEvent.Unsubscribe(static_cast<const void*>(this));
    Intro::IntroComplete.Unsubscribe(static_cast<const void*>(this));
    AdManager::ReviveClick.Unsubscribe(static_cast<const void*>(this));
  }
};

// Every call the games make into the lobby's singletons, each behind its presence test.
void CallEveryLobbySingleton(engine::Component& caller) {
  const GameName own = GameName::JuiceMaker;
  // Stays None when the global state is absent, so the code below has a defined value either way.
  GameName current = GameName::None;
  if (auto* state = GameManager::instance.get()) current = state->currentGameName;
  if (auto* store = GameHandler::instance.get()) {
    if (auto* notice = NotificationManager::instance.get()) notice->SetImage(current);
    // The unlocks follow the chain row of JuiceMaker, whose endless mode is JuiceMakerFun and
    // whose next level is CottonCandy. They are made once, while the endless mode is still locked,
    // and the map is then told that a mini game was opened.
    if (!store->IsGameUnlocked(GameName::JuiceMakerFun)) {
      store->UnlockGame(GameName::JuiceMakerFun);
      store->UnlockGame(GameName::CottonCandy);
      if (auto* map = ViewMap::instance.get()) map->isMiniGameUnlocked = true;
    }
  }
  // The reveal handler.
  float fade = 0.5f;
  // The blink time is read only when the view exists; otherwise the local default of 0.5 remains.
  if (auto* blink = ViewBlink::instance.get()) fade = blink->fadeOutBlinkTime;
  (void)fade;
  if (auto* sub = ViewSubMenu::instance.get()) sub->Hide();
  if (auto* loading = ViewLoading::instance.get()) loading->Hide();
  // The end buttons and the scene flow.
  if (auto* map = ViewMap::instance.get()) {
    map->OnSceneLoaded(caller.node()->scene(), engine::LoadMode::Additive);
    // The map makes the routine, but it runs on the caller. Without a map neither half of the line
    // is reached, so nothing is left waiting on the game's component.
    caller.StartRoutine(map->HideLoadingPage());
    caller.StartRoutine(map->ReloadScene(own));
    map->LobbyButton(own, false);
    map->LoadNextGame(own);
  }
  if (auto* dialog = GameOverCleanUp::instance.get()) dialog->Show();
  if (auto* ads = AdManager::instance.get()) {
    ads->HideBanner();
    ads->ShowTopBanner();
    ads->ShowTopLeftBanner();
    ads->ShowRewardBasedVideo();
  }
  if (auto* sound = SoundController::instance.get())
    for (SoundOp op : kGameSounds) (sound->*op)();
  if (auto* menu = ViewMainMenu::instance.get())
    for (MenuSoundOp op : kMenuSounds) (menu->*op)();
}

// A popup of a game: every virtual operation of the base overridden, each recording its call and
// passing it on.
class RecordingPopup : public UIPopUPMenu {
  ENGINE_COMPONENT(RecordingPopup)
 public:
  // Each override notes its name before calling the base. When the base forwards to another
  // virtual, the outer call therefore stands first in the list and the inner one after it.
  std::vector<std::string> calls;

  void Show(bool animated) override {
    calls.push_back(animated ? "Show(true)" : "Show(false)");
    UIPopUPMenu::Show(animated);
  }
  void ShowFailed(bool animated) override {
    calls.push_back(animated ? "ShowFailed(true)" : "ShowFailed(false)");
    UIPopUPMenu::ShowFailed(animated);
  }
  void Show(engine::Object* param, bool animated) override {
    calls.push_back("Show(object)");
    // The base passes this on to the Show that takes just the flag, which lands in the override
    // above. A popup that customises that one override is thus reached by this form too.
    UIPopUPMenu::Show(param, animated);
  }
  void Show(engine::Vec3 worlsSpacePosition, bool animated) override {
    calls.push_back("Show(position)");
    UIPopUPMenu::Show(worlsSpacePosition, animated);
  }
  void Hide(bool animated) override {
    calls.push_back(animated ? "Hide(true)" : "Hide(false)");
    UIPopUPMenu::Hide(animated);
  }
  // The two notifications are only recorded and not passed on, so the list shows when the base
  // raises them.
  void PopUpAppeared() override { calls.push_back("PopUpAppeared"); }
  void PopUpDisappeared() override { calls.push_back("PopUpDisappeared"); }

 protected:
  void OnCreate() override {
    // Noted before the base creation runs, so anything the base calls from there would stand after
    // it in the list.
    calls.push_back("create");
    UIPopUPMenu::OnCreate();
  }
};

// A game-over dialog of a game: every virtual operation of the base overridden.
class RecordingDialog : public Games::GameOver::UIView {
  ENGINE_COMPONENT(RecordingDialog)
 public:
  // Works like the popup's list: the override notes itself and then calls the base, so a
  // notification raised by the base comes after the call that caused it.
  std::vector<std::string> calls;

  void Show() override {
    calls.push_back("Show");
    UIView::Show();
  }
  void ShowAnimated(Games::GameOver::AnimationDirection sourceDirection) override {
    calls.push_back("ShowAnimated");
    UIView::ShowAnimated(sourceDirection);
  }
  void HideAnimated(Games::GameOver::AnimationDirection getAwayDirection) override {
    calls.push_back("HideAnimated");
    UIView::HideAnimated(getAwayDirection);
  }
  void Hide() override {
    calls.push_back("Hide");
    UIView::Hide();
  }
  void ViewWillAppear() override { calls.push_back("ViewWillAppear"); }
  void ViewWillDisappear() override { calls.push_back("ViewWillDisappear"); }

 protected:
  void OnCreate() override {
    calls.push_back("create");
    UIView::OnCreate();
  }
};

// =============================================================================================
// Without the lobby

TEST(ContractSoloTest, EveryLobbyCallIsSkippedInAGameSceneThatRunsWithoutTheLobby) {
  engine::Log::SetEcho(false);
  {
    // A lobby that ran earlier in the process leaves no singleton behind.
    testing_support::Harness lobby;
    Games::Lobby::RegisterLobbyScene();
    ASSERT_NE(lobby.LoadScene("Lobby", engine::LoadMode::Single), nullptr);
    lobby.Frame();
    // Without this, the check for absent singletons below could pass simply because the lobby
    // never created them.
    ASSERT_TRUE(ViewMap::instance && SoundController::instance && AdManager::instance);
  }
  // The lobby's harness has ended with the block above, so the handles are read in a process where
  // a lobby has already come and gone.
  testing_support::Harness h;
  const struct {
    const char* name;
    // Each handle is turned into a boolean while the table is filled, before any game object
    // exists, so the game scene cannot influence the result.
    bool present;
  } singletons[] = {
      {"GameManager", static_cast<bool>(GameManager::instance)},
      {"GameHandler", static_cast<bool>(GameHandler::instance)},
      {"NotificationManager", static_cast<bool>(NotificationManager::instance)},
      {"ViewMap", static_cast<bool>(ViewMap::instance)},
      {"ViewBlink", static_cast<bool>(ViewBlink::instance)},
      {"ViewLoading", static_cast<bool>(ViewLoading::instance)},
      {"ViewSubMenu", static_cast<bool>(ViewSubMenu::instance)},
      {"GameOverCleanUp", static_cast<bool>(GameOverCleanUp::instance)},
      {"AdManager", static_cast<bool>(AdManager::instance)},
      {"SoundController", static_cast<bool>(SoundController::instance)},
      {"ViewMainMenu", static_cast<bool>(ViewMainMenu::instance)},
  };
  for (const auto& s : singletons) EXPECT_FALSE(s.present) << s.name;

  auto* caller = engine::Node::Create("GameController")->Add<GameCaller>();
  // One frame lets the new component settle before the baselines for scenes and log are taken.
  h.Frame();
  const int scenes = engine::SceneManager::sceneCount();
  // Cleared right before the calls, so the empty log expected below speaks for the calls and the
  // seconds after them.
  engine::Log::Clear();
  CallEveryLobbySingleton(*caller);
  // A reveal takes about a second and a half, so three seconds are enough for work started by
  // mistake to show itself.
  h.Seconds(3);
  EXPECT_TRUE(engine::Log::Lines().empty());
  EXPECT_EQ(engine::SceneManager::sceneCount(), scenes) << "nothing loaded or unloaded";
  EXPECT_EQ(caller->reveals, 0) << "no blink without the lobby";
  EXPECT_EQ(caller->intros, 0);
  EXPECT_FALSE(*caller->revive);

  // The kit works in the game scene alone.
  auto* left = engine::Node::Create("LeftCustomer")->Add<LeftCustomerRig>();
  auto* right = engine::Node::Create("RightCustomer")->Add<RightCustomerRig>();
  // The two rigs are different types, and the braces need a single element type, so both are cast
  // to their common base.
  for (CustomerRigBase* rig : {static_cast<CustomerRigBase*>(left), static_cast<CustomerRigBase*>(right)}) {
    rig->DelayInvok = 10;
    rig->IdelAnim();
    rig->HappyAnim();
    rig->AngryAnim();
  }
  engine::Node* coins = engine::Node::Create("Coins");
  engine::Node::Create("Coin", coins)->Add<engine::ui::Image>();
  auto* coinMove = coins->Add<CoinMove>();
  coinMove->DestTrans = engine::Ref<engine::Node>(engine::Node::Create("Score"));
  coinMove->ResetCoins();
  coinMove->CollectCoins(true);
  int ran = 0;
  // The half second lies within the one second played next, and the count of one also rules out a
  // repeating timer.
  Timer::Schedule(caller, 0.5f, Timer::Task([&ran] { ++ran; }));
  h.Seconds(1);
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(coins->activeSelf());
  // Switching the node off lets OnDisable drop the subscriptions. The events are static and
  // outlive this scene, so later tests would otherwise inherit the handlers.
  caller->node()->SetActive(false);
  engine::Log::SetEcho(true);
}

// =============================================================================================
// Constructor defaults

TEST(ContractDefaultsTest, FieldsStartWithTheValuesTheGamesCountOn) {
  // The objects are built directly, without a node or a scene. What is read below is therefore the
  // result of construction alone, before any creation hook could change it.
  const UIPopUPMenu popup;
  const Games::GameOver::UIView dialog;
  const ViewBlink blink;
  const CoinMove coinMove;
  const GameManager state;
  const ViewMap map;
  const struct {
    const char* name;
    // One numeric column serves all rows: booleans are written as 1 or 0, and the game name as its
    // value, -1 for None.
    double actual;
    double expected;
  } cases[] = {
      {"UIPopUPMenu::animationTime", popup.animationTime, 0.2},
      {"UIPopUPMenu::isVisible", popup.isVisible ? 1.0 : 0.0, 0},
      {"GameOver::UIView::speed", dialog.speed, 0.5},
      {"ViewBlink::fadeOutBlinkTime", blink.fadeOutBlinkTime, 0.2},
      {"ViewBlink::fadeInBlinkTime", blink.fadeInBlinkTime, 0.2},
      {"CoinMove::MoveDuration", coinMove.MoveDuration, 300},
      {"CoinMove::MoveDelay", coinMove.MoveDelay, 0.01},
      {"GameManager::currentGameName", static_cast<double>(state.currentGameName), -1},
      {"ViewMap::isMiniGameUnlocked", map.isMiniGameUnlocked ? 1.0 : 0.0, 0},
  };
  // A float holding 0.2 is not equal to the double 0.2; they differ by about 3e-9, far inside this
  // tolerance.
  for (const auto& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-6) << c.name;
}

// =============================================================================================
// With the lobby

struct ContractLobbyTest : lobby_test::LobbyTest {
  void SetUp() override {
    LobbyTest::SetUp();
    testing_support::AcceptPrivacy();
  }
};

// A component of a game scene that does nothing itself: the starter of a routine.
class Starter : public engine::Component {
  // It adds no behaviour, so whatever happens to a routine started on it comes from the engine and
  // from the state of its node.
  ENGINE_COMPONENT(Starter)
};

// Where a game's replay button starts the replay routine.
enum class ReplayStarter {
  GameController,     // the scene's controller
  ClosingPopup,       // a popup of the scene, switched off right after the button
  SwitchedOffObject,  // an object of the scene that is already off (nothing can start there)
};

struct ContractReplayTest : ContractLobbyTest, ::testing::WithParamInterface<ReplayStarter> {};

TEST_P(ContractReplayTest, AReplayStartedByTheGameRunsToItsEndWhereverItWasStarted) {
  Launch();
  PlayFromMap(GameName::CleanUp);
  // The first play has been revealed once. The replay has to raise this to two, so the starting
  // count is made certain here.
  ASSERT_EQ(record.reveals.size(), 1u);
  // Kept for comparison only; after the replay this scene is gone and the pointer may not be
  // followed.
  engine::Scene* old = GameScene(GameName::CleanUp);
  int blinks = 0;
  // The handler refers to a local counter, so it has to be removed before the test returns; the
  // fixture's address serves as the key for that.
  ViewBlink::SubscribeFadeInStarted([&] { ++blinks; }, this);
  engine::Log::Clear();

  engine::Component* starter = StandInGame::instance.get();
  if (GetParam() != ReplayStarter::GameController) {
    // The popup sits below the game's controller, so it belongs to the old scene and goes away
    // with it during the replay.
    starter = engine::Node::Create("PopupMenu", StandInGame::instance->node())->Add<Starter>();
    // This object is off before the start, while the closing popup goes off just after it.
    // Together they cover a routine that cannot begin and one whose owner stops, and the replay
    // has to finish in both cases.
    if (GetParam() == ReplayStarter::SwitchedOffObject) starter->node()->SetActive(false);
  }
  // As the games' replay buttons do: the routine comes back and is started on the game's side.
  const engine::RoutineHandle follower = starter->StartRoutine(map().ReloadScene(GameName::CleanUp));
  if (GetParam() == ReplayStarter::ClosingPopup) starter->node()->SetActive(false);
  // No frame has passed yet, so the advert request and the loading view have to come at once. On
  // the switched-off object no routine is running that could bring them later.
  EXPECT_TRUE(engine::Log::Contains("ShowInterstitial"));
  EXPECT_TRUE(loading().isLoading);
  EXPECT_TRUE(Shown(&loading()));

  // Two frames are enough for the old copy to be unloaded and the new one to be loaded and made
  // active.
  h.Frame();
  h.Frame();
  engine::Scene* fresh = GameScene(GameName::CleanUp);
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, old);
  EXPECT_EQ(engine::SceneManager::sceneCount(), 2) << "the old copy is gone, the lobby stays";
  EXPECT_EQ(engine::SceneManager::GetActiveScene(), fresh);
  // One creation for the first play and one for the replay; a third would mean that the scene was
  // loaded twice.
  EXPECT_EQ(record.created, 2);
  EXPECT_FALSE(follower.running()) << "it ends with the replay, or with the scene that started it";
  EXPECT_EQ(state().currentGameName, GameName::CleanUp);

  // The blink comes a second after the load and the loading view is gone by one and a half, so 1.8
  // s covers the whole reveal. Exactly one blink also rules out a second reveal started by the
  // game's side.
  h.Seconds(1.8);
  EXPECT_EQ(blinks, 1);
  ASSERT_EQ(record.reveals.size(), 2u);
  EXPECT_FALSE(Shown(&loading()));
  EXPECT_FLOAT_EQ(StandInGame::instance->canvas->alpha, 1.0f);
  ViewBlink::UnsubscribeFadeInStarted(this);
}

INSTANTIATE_TEST_SUITE_P(Starters, ContractReplayTest,
                         ::testing::Values(ReplayStarter::GameController, ReplayStarter::ClosingPopup,
                                           ReplayStarter::SwitchedOffObject),
                         [](const auto& info) {
                           // The result becomes part of the test's name, for which GoogleTest
                           // accepts letters and digits without spaces.
                           switch (info.param) {
                             case ReplayStarter::GameController: return std::string("OnTheGamesController");
                             case ReplayStarter::ClosingPopup: return std::string("OnAPopupThatCloses");
                             case ReplayStarter::SwitchedOffObject: return std::string("OnAnObjectThatIsOff");
                           }
                           // The three cases above cover the enumeration; this line gives the
                           // lambda a result on the path after the switch.
                           return std::string();
                         });

// The same routine is started on a component of the game or on the map, and both have to keep the
// same timing.
enum class RevealOwner { GameController, Map };

struct ContractRevealTest : ContractLobbyTest, ::testing::WithParamInterface<RevealOwner> {};

TEST_P(ContractRevealTest, TheRevealStartedByTheGameBlinksAfterASecondAndHidesTheLoadingViewAtOneAndAHalf) {
  Launch();
  PlayFromMap(GameName::CleanUp);
  // The game's own reveal handler would hide the loading view at the blink: keep it out.
  StandInGame::instance->SetEnabled(false);
  // The launch has already taken the loading view away, so it is shown again to give the reveal
  // something to hide.
  loading().Show();
  ASSERT_TRUE(loading().isLoading);
  std::vector<double> blinkStarts;
  // The start times are collected rather than counted, so one list shows both how many blinks
  // there were and when each began.
  ViewBlink::SubscribeFadeInStarted([&] { blinkStarts.push_back(engine::Time::time()); }, this);

  // The two branches are pointers to different classes, so one is cast to the common base to give
  // the expression a single type.
  engine::Component* owner =
      GetParam() == RevealOwner::Map ? static_cast<engine::Component*>(&map()) : StandInGame::instance.get();
  const double start = engine::Time::time();
  const engine::RoutineHandle reveal = owner->StartRoutine(map().HideLoadingPage());
  // At 1.45 s the blink has begun but the view is still up, which separates the blink's start at
  // 1.0 s from the hiding at 1.5 s.
  h.Seconds(1.45);
  EXPECT_TRUE(loading().isLoading);
  const double took = Until([&] { return !reveal.running(); }, 1);
  // Measured from the common start, so the 1.45 s already played count. The time spent waiting for
  // the end serves only as the failure message.
  EXPECT_NEAR(engine::Time::time() - start, 1.5, 0.05) << took;
  ASSERT_EQ(blinkStarts.size(), 1u);
  EXPECT_NEAR(blinkStarts[0] - start, 1.0, 0.05);
  EXPECT_FALSE(loading().isLoading);
  EXPECT_FALSE(Shown(&loading()));
  ViewBlink::UnsubscribeFadeInStarted(this);
}

INSTANTIATE_TEST_SUITE_P(Owners, ContractRevealTest,
                         ::testing::Values(RevealOwner::GameController, RevealOwner::Map),
                         [](const auto& info) {
                           return std::string(info.param == RevealOwner::Map ? "OnTheMap" : "OnTheGamesController");
                         });

// One row gives the suffix of the test's name, the wrapper to call and the sound that has to be
// heard.
struct MenuSoundRow {
  const char* name;
  MenuSoundOp op;
  SoundType type;
};

struct ContractMenuSoundTest : ContractLobbyTest, ::testing::WithParamInterface<MenuSoundRow> {};

TEST_P(ContractMenuSoundTest, TheWrapperPlaysItsSoundOnTheInterfacePoolAndNothingWithoutTheFacade) {
  const MenuSoundRow& row = GetParam();
  Launch();
  ViewMainMenu* menu = ViewMainMenu::instance.get();
  SoundManager* sounds = SoundManager::instance.get();
  ASSERT_TRUE(menu && sounds && SoundController::instance);
  // If the lobby were already playing this sound, the later check for playing would prove nothing
  // about the wrapper.
  ASSERT_FALSE(sounds->isInstancePlaying(row.type));

  // The node is remembered first, because the handle no longer leads to it once the controller is
  // destroyed.
  engine::Node* facade = SoundController::instance->node();
  engine::Destroy(SoundController::instance.get());
  // The frame lets the destruction take effect; the assertion after it makes sure that the wrapper
  // really meets an empty handle.
  h.Frame();
  ASSERT_FALSE(SoundController::instance);
  (menu->*row.op)();
  EXPECT_FALSE(sounds->isInstancePlaying(row.type)) << "no facade, no sound";

  // A new controller on the same node registers itself at once, without a frame in between, and
  // the menu finds it through the handle at its next call.
  facade->Add<SoundController>();
  ASSERT_TRUE(SoundController::instance);
  (menu->*row.op)();
  EXPECT_TRUE(sounds->isInstancePlaying(row.type, SoundManager::PoolType::UI));
}

// The sound does not follow from the wrapper's name: GameOverPopupSound, for example, has to play
// YouWin.
INSTANTIATE_TEST_SUITE_P(Wrappers, ContractMenuSoundTest,
                         ::testing::Values(MenuSoundRow{"ButtonSound", &ViewMainMenu::ButtonSound,
                                                        SoundType::LevelButton},
                                           MenuSoundRow{"GameOverParticleSound", &ViewMainMenu::GameOverParticleSound,
                                                        SoundType::GameOver},
                                           MenuSoundRow{"GameOverPopupSound", &ViewMainMenu::GameOverPopupSound,
                                                        SoundType::YouWin}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContractLobbyTest, TheUnlockPictureChangesForTheLevelValuesOneToEightOnly) {
  Launch();
  NotificationManager* notice = NotificationManager::instance.get();
  ASSERT_TRUE(notice && notice->image);
  std::vector<int> values;
  // Walking through all the enumerators tests the levels, the endless modes, None and MiniGame
  // with one rule, and the two numbers added below lie just outside the enumeration.
  for (GameName g : Games::AllGameNames) values.push_back(static_cast<int>(g));
  values.push_back(9);    // past the last level value
  values.push_back(-11);  // past the last endless value
  for (int v : values) {
    // The picture is emptied before each call, so one left by the previous value cannot pass for a
    // new one. For example, 1 (CottonCandy) has to bring a picture, while 0 (CleanUp) and -5
    // (cottonCandyFun) have to leave it empty.
    notice->image->sprite = nullptr;
    notice->SetImage(static_cast<GameName>(v));
    EXPECT_EQ(notice->image->sprite != nullptr, v >= 1 && v <= 8) << "value " << v;
  }
}

// =============================================================================================
// A game's popup and dialog, reached through their overrides

struct ContractPopupCase {
  // A case is an action on a popup that has had its first frame, the calls this has to cause in
  // order, and the visibility at the end.
  const char* name;
  std::function<void(RecordingPopup&)> act;
  std::vector<std::string> calls;
  bool visible;
};

struct ContractPopupTest : ::testing::TestWithParam<ContractPopupCase> {
  testing_support::Harness h;
};

TEST_P(ContractPopupTest, EveryShowAndHideReachesTheDerivedPopup) {
  const ContractPopupCase& c = GetParam();
  engine::Node* n = engine::Node::Create("GamePopup");
  // The group is added before the popup because the popup looks for it at creation; the check
  // below reads the field before any frame has run.
  auto* group = n->Add<engine::ui::Group>();
  auto* popup = n->Add<RecordingPopup>();
  EXPECT_EQ(popup->canvasGroup.get(), group) << "taken on creation";
  h.Frame();
  const std::vector<std::string> start = {"create", "Hide(false)"};
  EXPECT_EQ(popup->calls, start) << "hidden on its first frame";
  EXPECT_FALSE(popup->isVisible);

  // The creation and the first hide have been checked, so the list is emptied to hold just what
  // the action causes.
  popup->calls.clear();
  c.act(*popup);
  // With the default animation time of 0.2 s this plays 0.3 s, so an animation has ended and its
  // closing notification is in the list.
  h.Seconds(popup->animationTime + 0.1);
  EXPECT_EQ(popup->calls, c.calls);
  EXPECT_EQ(popup->isVisible, c.visible);
}

// The forwarded forms list themselves first and then the plain Show they lead to. The show at a
// position is not animated and expects no PopUpAppeared, while the animated ones end with it.
INSTANTIATE_TEST_SUITE_P(
    Calls, ContractPopupTest,
    ::testing::Values(
        ContractPopupCase{"AnimatedShow", [](RecordingPopup& p) { p.Show(true); }, {"Show(true)", "PopUpAppeared"}, true},
        ContractPopupCase{"ShowWithAnObjectIsTheFirstShow",
                          [](RecordingPopup& p) { p.Show(&p, true); },
                          {"Show(object)", "Show(true)", "PopUpAppeared"},
                          true},
        ContractPopupCase{"ShowAtAPositionIsTheFirstShow",
                          [](RecordingPopup& p) { p.Show(engine::Vec3{10, 20, 0}, false); },
                          {"Show(position)", "Show(false)"},
                          true},
        ContractPopupCase{"FailedShow",
                          [](RecordingPopup& p) { p.ShowFailed(true); },
                          {"ShowFailed(true)", "PopUpAppeared"},
                          true},
        ContractPopupCase{"AnimatedHide",
                          [](RecordingPopup& p) {
                            // The popup has to be visible before it can be hidden. It is shown
                            // without animation, and the list is cleared so that this preparation
                            // does not appear in the result.
                            p.Show(false);
                            p.calls.clear();
                            p.Hide(true);
                          },
                          {"Hide(true)", "PopUpDisappeared"},
                          false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Safe navigation: a game paused at time scale 0 leaves through its menu's Home, its game-over
// dialog's Replay or its level's Next, and is never left frozen.

class PausedGameMenus : public MenuManagerBase {
  ENGINE_COMPONENT(PausedGameMenus)
 public:
  // The flag is static, as a game's pause state is shared by its whole scene, and so it outlives
  // the menu object.
  inline static bool gamePaused = false;
  PausedGameMenus() : MenuManagerBase(GameName::CleanUp) {}

 protected:
  // Returning a reference lets the base both read and change the game's own flag; a copy would
  // lose the change.
  bool& PausedFlag() override { return gamePaused; }
};

class PausedGameDialog : public EndlessGameOver {
  ENGINE_COMPONENT(PausedGameDialog)
 public:
  PausedGameDialog() : EndlessGameOver(GameName::CleanUp) {}

 protected:
  // The three overrides supply what the base asks of a game. The navigation test uses just the
  // Replay button, so there is no instance to publish, the score is zero and a revive does
  // nothing.
  void RegisterInstance() override {}
  int CurrentScore() const override { return 0; }
  void ApplyRevive() override {}
};

enum class Leave { MenuHome, DialogReplay, LevelNext };

struct ContractNavigationTest : ContractLobbyTest, ::testing::WithParamInterface<Leave> {
  void TearDown() override {
    // Time scale is global. It is restored before the base cleans up, so a test that fails while
    // paused does not leave later tests with a stopped clock.
    engine::Time::SetTimeScale(1);
    ContractLobbyTest::TearDown();
  }
};

TEST_P(ContractNavigationTest, APausedGameLeavesThroughItsButtonsAndTimeRunsAgain) {
  Launch();
  PlayFromMap(GameName::CleanUp);
  engine::Node* game = StandInGame::instance->node();
  auto* menus = game->Add<PausedGameMenus>();
  auto* dialog = Games::Lobby::BuildEndlessGameOver<PausedGameDialog>(game);
  // The frame lets the added menu and dialog start while time still runs; the pause follows after
  // it.
  h.Frame();
  menus->PauseGame();
  ASSERT_EQ(engine::Time::timeScale(), 0.0f);
  // The reveal of the first launch is dropped, so the list counts only what follows from leaving.
  record.reveals.clear();
  switch (GetParam()) {
    case Leave::MenuHome:
      menus->HomeButton();
      break;
    case Leave::DialogReplay:
      dialog->ReplayButton();
      break;
    case Leave::LevelNext:
      StandInGame::instance->GoNext();
      break;
  }
  // Frames, not game time: the paused game's clock stands still.
  const auto left = [&] {
    // Home is done when no game is current any more. Replay and Next are done when the new scene
    // has been revealed, which is the first entry in the emptied list.
    return GetParam() == Leave::MenuHome ? state().currentGameName == GameName::None : !record.reveals.empty();
  };
  // The limit of 400 frames ends the loop if the game stays stuck, and the expectations below then
  // report it.
  for (int i = 0; i < 400 && !left(); ++i) h.Frame();
  // A further second lets the transition finish and gives a second reveal, if there were one, time
  // to appear before the count is checked.
  h.Seconds(1);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(loading().isLoading);
  // Home ends on the map with the game's scene unloaded, while the other two end in a freshly
  // revealed game that is fully opaque.
  if (GetParam() == Leave::MenuHome) {
    EXPECT_EQ(GameScene(GameName::CleanUp), nullptr);
    EXPECT_TRUE(Shown(&map()));
  } else {
    ASSERT_EQ(record.reveals.size(), 1u) << "the new scene is revealed once";
    EXPECT_FLOAT_EQ(StandInGame::instance->canvas->alpha, 1.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Buttons, ContractNavigationTest,
                         ::testing::Values(Leave::MenuHome, Leave::DialogReplay, Leave::LevelNext),
                         [](const auto& info) {
                           switch (info.param) {
                             case Leave::MenuHome:
                               return std::string("MenuHome");
                             case Leave::DialogReplay:
                               return std::string("DialogReplay");
                             case Leave::LevelNext:
                               return std::string("LevelNext");
                           }
                           return std::string();
                         });

TEST(ContractDialogTest, ADerivedDialogCachesCameraAndCanvasesAndItsShowPutsTheContentAtTheOrigin) {
  testing_support::Harness h;
  // Set to a different rate first, so that the 60 read further down can only come from creating
  // the dialog.
  engine::Platform::SetTargetFrameRate(30);
  Games::Lobby::ViewFrame f = Games::Lobby::MakeViewFrame(nullptr, "GameOverDialog", 10);
  // The frame already holds its camera and canvas when the dialog is added, so the dialog can pick
  // them up during creation. The checks that follow run before the first frame.
  auto* dialog = f.root->Add<RecordingDialog>();
  EXPECT_EQ(dialog->cam.get(), f.camera);
  ASSERT_EQ(dialog->canvases.size(), 1u);
  EXPECT_EQ(dialog->canvases[0].get(), f.canvas);
  EXPECT_EQ(engine::Platform::targetFrameRate(), 60);
  h.Frame();

  // Hiding first switches the camera and canvas off, so that Show has something to switch on
  // again.
  dialog->Hide();
  EXPECT_FALSE(f.camera->enabled());
  EXPECT_FALSE(f.canvas->enabled());
  // The content is moved away on both axes, so finding it at zero afterwards is the work of Show.
  f.content->SetLocalPosition({300, -40, 0});
  dialog->calls.clear();
  dialog->Show();
  // The notification follows the call because the base raises it from inside Show. The hide and
  // the creation were cleared from the list just before.
  const std::vector<std::string> shown = {"Show", "ViewWillAppear"};
  EXPECT_EQ(dialog->calls, shown);
  EXPECT_TRUE(f.camera->enabled());
  EXPECT_TRUE(f.canvas->enabled());
  EXPECT_EQ(f.content->localPosition().x, 0.0f);
  EXPECT_EQ(f.content->localPosition().y, 0.0f);
}

}  // namespace
}  // namespace contract_test
