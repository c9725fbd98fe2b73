// The menu core of the game scenes: pause and resume with the time scale, popups opened and closed
// through "IsOpen", the back key per switch and its one action per press, and the leave buttons.
#include <algorithm>

#include "MenuFixture.h"
#include "support/Touch.h"
#include "engine/ui/InterfaceSystem.h"

namespace menus_test {
namespace {

using BackKeyUse = MenuManagerBase::BackKeyUse;

TEST_F(MenuTest, PauseFreezesTheGameWhileThePopupStillOpensAndResumeRestoresIt) {
  Build(BackKeyUse::ClosePopupAndResume);
  menus->PauseGame();
  EXPECT_TRUE(StandInMenus::gamePaused);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(pause->activeSelf());
  EXPECT_TRUE(IsOpen(pause.get()));
  EXPECT_EQ(menus->pauses, 1);
  // The popup's open animation runs on the real clock while the game is frozen.
  h.Seconds(0.4);
  EXPECT_FLOAT_EQ(pause->localScale().x, 1.0f);

  menus->UnpauseGame();
  EXPECT_FALSE(StandInMenus::gamePaused);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(IsOpen(pause.get()));
  EXPECT_EQ(menus->resumes, 1);
  h.Seconds(1.15);
  EXPECT_TRUE(pause->activeSelf()) << "closing for 1.2 s";
  h.Seconds(0.1);
  EXPECT_FALSE(pause->activeSelf());
}

TEST_F(MenuTest, OneMenuOpenAtATimeButPopupsOpenOverEachOther) {
  Build(BackKeyUse::ClosePopup);
  menus->ShowMenu(tutorial.get());
  menus->ShowMenu(message.get());
  EXPECT_FALSE(IsOpen(tutorial.get()));
  EXPECT_TRUE(IsOpen(message.get()));
  EXPECT_EQ(menus->currentMenu->node(), message.get());
  menus->CloseMenu(message.get());
  EXPECT_FALSE(message->activeSelf());

  menus->ShowPopUpMenu(tutorial.get());
  menus->ShowPopUpMenu(message.get());
  EXPECT_TRUE(IsOpen(tutorial.get()));
  EXPECT_TRUE(IsOpen(message.get()));
  EXPECT_EQ(menus->currentPopUpMenu->node(), message.get());
}

// A popup opened again while it closes stays on; a close of a popup already closing is not run
// again (one close, one exit sound).
TEST_F(MenuTest, AClosingPopupIsClosedOnceAndStaysOnWhenOpenedAgain) {
  Build(BackKeyUse::ClosePopup);
  menus->ShowPopUpMenu(message.get());
  engine::Log::Clear();
  menus->ClosePopUpMenu(message.get());
  menus->ClosePopUpMenu(message.get());
  EXPECT_EQ(engine::Log::Count("In close popup menu"), 1);
  EXPECT_EQ(menus->closings.size(), 1u);
  h.Seconds(0.6);
  menus->ShowPopUpMenu(message.get());
  h.Seconds(1.0);
  EXPECT_TRUE(message->activeSelf()) << "the earlier close does not switch it off";
  EXPECT_TRUE(IsOpen(message.get()));
}

// A popup that has begun to close lets the touches through to the play under it at once: its
// backdrop does not swallow the child's next grab while it shrinks away.
TEST_F(MenuTest, AClosingPopupTakesNoMoreTouches) {
  Build(BackKeyUse::ClosePopup);
  menus->ShowPopUpMenu(message.get());
  h.Seconds(0.5);
  const engine::Vec2 middle = testing_support::ScreenPointOf(message->FindDeep("Content"));
  auto onMessage = [&] {
    for (engine::Node* n = engine::ui::InterfaceSystem::Pick(middle); n; n = n->parent())
      if (n == message.get()) return true;
    return false;
  };
  ASSERT_TRUE(onMessage()) << "the open popup takes the touch";
  menus->ClosePopUpMenu(message.get());
  h.Frame();
  EXPECT_TRUE(message->activeSelf()) << "still shrinking away";
  EXPECT_FALSE(onMessage());
  menus->ShowPopUpMenu(message.get());
  h.Seconds(0.5);
  EXPECT_TRUE(onMessage()) << "opened again, it takes touches again";
}

// What one press of the back key does to the game and to the lobby, per switch.
TEST_F(MenuTest, TheBackKeyClosesTheNewestPopupAndKeepsThePressFromTheLobby) {
  const struct {
    const char* what;
    BackKeyUse use;
    bool paused;       // the pause popup is open and the game frozen
    bool messageOpen;  // a message popup is open over it
    bool messageAfter, pauseOpenAfter;
    float scaleAfter;
    bool askedHome;  // the lobby opened "Go home?"
  } cases[] = {
      {"paused, resume switch: closes and resumes", BackKeyUse::ClosePopupAndResume, true, false, false, false, 1,
       false},
      {"paused, close switch: closes, stays frozen", BackKeyUse::ClosePopup, true, false, false, false, 0, false},
      {"message over pause: only the message closes, resumes", BackKeyUse::ClosePopupAndResume, true, true, false,
       false, 1, false},
      {"message over pause, close switch: only the message", BackKeyUse::ClosePopup, true, true, false, true, 0, false},
      {"nothing open: the lobby asks", BackKeyUse::ClosePopupAndResume, false, false, false, false, 1, true},
      {"ignoring menus: the lobby asks", BackKeyUse::Ignore, true, false, false, true, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Build(c.use, /*lobby=*/true);
    if (c.paused) menus->PauseGame();
    if (c.messageOpen) menus->ShowPopUpMenu(message.get());
    h.Seconds(0.4);
    PressBack();
    h.Seconds(0.4);
    EXPECT_EQ(IsOpen(message.get()), c.messageAfter);
    EXPECT_EQ(IsOpen(pause.get()), c.pauseOpenAfter);
    EXPECT_EQ(engine::Time::timeScale(), c.scaleAfter);
    EXPECT_EQ(exitToHome->isVisible, c.askedHome);
    EXPECT_FALSE(exitGame->isVisible);
    engine::Time::SetTimeScale(1);
    engine::Destroy(menus->node());
    engine::Destroy(exitToHome->node()->root());
    h.Frame();
  }
}

TEST_F(MenuTest, BackWhilePausedClosesThePausePopupOnce) {
  Build(BackKeyUse::ClosePopupAndResume);
  menus->PauseGame();
  h.Seconds(0.4);
  engine::Log::Clear();
  PressBack();
  EXPECT_EQ(engine::Log::Count("In close popup menu"), 1);
  EXPECT_TRUE(engine::Log::Contains("Exit"));
  EXPECT_FALSE(StandInMenus::gamePaused);
  EXPECT_EQ(menus->resumes, 1);
}

TEST_F(MenuTest, WithNothingOpenTheBackKeyOnlyLogs) {
  Build(BackKeyUse::ClosePopup);
  engine::Log::Clear();
  PressBack();
  EXPECT_EQ(engine::Log::Count("Exit"), 1);
  const auto& lines = engine::Log::Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.rfind("interstitial/vieo scene name", 0) == 0; }));
  EXPECT_TRUE(menus->closings.empty());
}

TEST_F(MenuTest, TheFirstFrameMovesEachPopupsContentDown) {
  Build(BackKeyUse::ClosePopup);
  for (engine::Node* popup : {tutorial.get(), pause.get(), message.get()})
    EXPECT_FLOAT_EQ(popup->Find("Frame/Content")->Get<engine::ui::RectLayout>()->anchoredPosition().y, 50.0f);
}

// Without the lobby the leave buttons change nothing: the game stays paused where it is.
TEST_F(MenuTest, TheLeaveButtonsNeedTheLobby) {
  Build(BackKeyUse::ClosePopupAndResume);
  menus->PauseGame();
  menus->HomeButton();
  menus->ReloadScene();
  h.Seconds(1);
  EXPECT_TRUE(StandInMenus::gamePaused);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

}  // namespace
}  // namespace menus_test
