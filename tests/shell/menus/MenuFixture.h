/*
 * Gives the menu tests a scene they can build in one call and a manager whose callbacks they can
 * count. Build() makes the popups, hands them to the manager and runs one frame, so a test starts
 * after the manager's first-frame work. A popup's MenuPanel and its Animator share one bool
 * parameter, whose changes the controller turns into growing or shrinking. The paused flag, the
 * time scale, the input and the log's echo outlive a single test, so SetUp() and TearDown() put
 * them back.
 */
#pragma once
// A small game scene for the menu core: a stand-in menu manager over three popups (a tutorial, a
// pause popup and a message), each a panel with an animator whose bool "IsOpen" grows it in and
// shrinks it away; and, when asked, the lobby's back key with its exit questions.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "shell/catalogue/GameManager.h"
#include "shell/kit/EscapeButtonManager.h"
#include "shell/menus/MenuCore.h"
#include "shell/views/UIPopUPMenu.h"
#include "shell/views/ViewPopups.h"
#include "support/Harness.h"

namespace menus_test {

using Games::Lobby::MenuManagerBase;
using Games::Lobby::MenuPanel;

class StandInMenus : public MenuManagerBase {
  ENGINE_COMPONENT(StandInMenus)
 public:
  // Static, so it keeps its value from one test to the next until SetUp() clears it.
  inline static bool gamePaused = false;
  int pauses = 0, resumes = 0;
  std::vector<std::string> closings;
  StandInMenus() : MenuManagerBase(Games::GameName::CoffeeMakerFun) {}

 protected:
  // Hands out a reference, so the base class reads and writes this flag itself.
  bool& PausedFlag() override { return gamePaused; }
  void Paused() override { ++pauses; }
  void Resumed() override { ++resumes; }
  // A call without a menu is recorded as "-", so it still counts as a close.
  void PopupClosing(engine::Node* menu) override { closings.push_back(menu ? menu->name : std::string("-")); }
};

// Closed: scale 0; "IsOpen" on: grows to 1 in 0.3 s; off: shrinks to 0 in 0.3 s.
inline std::shared_ptr<engine::anim::AnimatorController> OpenCloseController() {
  using namespace engine::anim;
  auto closed = std::make_shared<AnimationClip>("Closed", false);
  // Just x and y shrink to 0; z is 1 in each key of the three clips.
  closed->AddCurve("", "scale", PropertyKind::Floats, 3).Key(0, {0, 0, 1});
  auto open = std::make_shared<AnimationClip>("Open", false);
  open->AddCurve("", "scale", PropertyKind::Floats, 3).Key(0, {0, 0, 1}).Key(0.3f, {1, 1, 1});
  auto closing = std::make_shared<AnimationClip>("Closing", false);
  closing->AddCurve("", "scale", PropertyKind::Floats, 3).Key(0, {1, 1, 1}).Key(0.3f, {0, 0, 1});
  auto c = std::make_shared<AnimatorController>();
  c->AddBool(MenuPanel::kIsOpenParameter);
  auto& base = c->AddLayer("Base");
  base.AddState("Closed", closed);
  base.AddState("Open", open);
  base.AddState("Closing", closing);
  base.AddTransition("Closed", "Open").WhenBool(MenuPanel::kIsOpenParameter, true);
  // Nothing leads back to Closed: a popup that has shrunk rests at the end of Closing, so this
  // transition is the one that opens it a second time.
  base.AddTransition("Closing", "Open").WhenBool(MenuPanel::kIsOpenParameter, true);
  base.AddTransition("Open", "Closing").WhenBool(MenuPanel::kIsOpenParameter, false);
  return c;
}

// A popup as the scenes make them: the panel, a backdrop first, a frame second with the content.
inline engine::Node* MakePopup(engine::Node* parent, const std::string& name, engine::Color colour) {
  engine::Node* n = engine::Node::Create(name, parent);
  n->Add<engine::ui::RectLayout>()->Stretch();
  n->Add<engine::anim::Animator>(OpenCloseController());
  n->Add<MenuPanel>();
  engine::Node* backdrop = engine::Node::Create("Backdrop", n);
  backdrop->Add<engine::ui::RectLayout>()->Stretch();
  backdrop->Add<engine::ui::Image>()->color = engine::Color(0.1f, 0.05f, 0.2f, 0.5f);
  engine::Node* frame = engine::Node::Create("Frame", n);
  frame->Add<engine::ui::RectLayout>()->Place({0.5f, 0.5f}, {0, 0}, {900, 600});
  frame->Add<engine::ui::Image>()->color = colour;
  engine::Node* content = engine::Node::Create("Content", frame);
  // Starts at y = 100; the manager's first frame brings it down to 50, which a test checks.
  content->Add<engine::ui::RectLayout>()->Place({0.5f, 0.5f}, {0, 100}, {700, 200});
  content->Add<engine::ui::Image>()->color = engine::Color::White();
  n->SetActive(false);
  return n;
}

struct MenuTest : ::testing::Test {
  // Declared first, so the harness is built before the references below and destroyed after them.
  testing_support::Harness h;
  engine::Ref<StandInMenus> menus;
  engine::Ref<engine::Node> tutorial, pause, message;
  engine::Ref<UIPopUPMenu> exitToHome, exitGame;

  void SetUp() override {
    engine::Log::SetEcho(false);
    StandInMenus::gamePaused = false;
  }
  void TearDown() override {
    // A test may end with the game frozen, and a time scale left at 0 would carry over into the
    // next one.
    engine::Time::SetTimeScale(1);
    engine::Input::Reset();
    engine::Log::SetEcho(true);
  }

  // The game's interface; with `lobby` also the lobby's back key and exit questions, the player
  // being in this game.
  void Build(MenuManagerBase::BackKeyUse backKey, bool lobby = false) {
    if (lobby) {
      engine::Node* root = engine::Node::Create("Lobby");
      // The current game matches the one StandInMenus passes to its base class.
      engine::Node::Create("GameManager", root)->Add<Games::GameManager>()->currentGameName =
          Games::GameName::CoffeeMakerFun;
      engine::Node::Create("EscapeButtonManager", root)->Add<Games::Lobby::EscapeButtonManager>();
      engine::Node* holder = engine::Node::Create("ViewPopups", root);
      auto make = [&](const char* name) {
        engine::Node* n = engine::Node::Create(name, holder);
        n->Add<engine::ui::Group>();
        return n->Add<UIPopUPMenu>();
      };
      exitToHome = make("ExitToHome");
      exitGame = make("ExitGame");
      auto* views = holder->Add<Games::Lobby::ViewPopups>();
      views->ExitToHomePopUpMenu = exitToHome;
      views->ExitGamePopupMenu = exitGame;
    }
    engine::Node* canvas = engine::Node::Create("Canvas");
    canvas->Add<engine::ui::RectLayout>();
    canvas->Add<engine::ui::Canvas>();
    engine::Node* parent = engine::Node::Create("Popups", canvas);
    parent->Add<engine::ui::RectLayout>()->Stretch();
    tutorial = MakePopup(parent, "Tutorial", engine::Color::Rgb(0x8ED8F8));
    pause = MakePopup(parent, "PausePopup", engine::Color::Rgb(0xFFD6E8));
    message = MakePopup(parent, "Message", engine::Color::Rgb(0xC8F0A0));
    auto* m = canvas->Add<StandInMenus>();
    m->switches.backKey = backKey;
    m->popups = parent;
    m->pausePopUp = pause;
    menus = m;
    // The manager's fields have to be set before this, its first frame, since it already works on
    // the popups' content then.
    h.Frame();
  }

  // Reads the panel's flag and not whether the node is active: a closing popup answers false while
  // it is still on the screen. The popup must carry a MenuPanel.
  bool IsOpen(engine::Node* popup) { return popup->Get<MenuPanel>()->IsOpen(); }
  void PressBack() {
    // The press is fed first, and the frame after it lets the listeners see it.
    engine::Input::FeedBack();
    h.Frame();
  }
};

}  // namespace menus_test
