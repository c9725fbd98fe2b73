// The clean-up scene's popup menu (back key, menus and popups), its animation-event receiver, the
// position mapper and the scene loads a menu button may ask for.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "games/clean_up/level/MenuManager.h"
#include "games/clean_up/level/UtilityScripts.h"

namespace cleanup_test {
namespace {

// Loads the level on its own, without the lobby, and keeps raw pointers to the canvas's menu and
// to two popups under the same parent, so that a test can tell which one a press or call acts on.
// The pointers are looked up anew for each test and hold only while the level's nodes live.
struct CleanUpMenus : ::testing::Test {
  Harness h;
  MenuManager* menu = nullptr;
  Node* tutorial = nullptr;
  Node* second = nullptr;

  void SetUp() override {
    engine::Log::SetEcho(false);
    LoadLevel(h);
    h.Frames(2);
    Node* canvas = engine::SceneManager::GetSceneByName(SceneName())->Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    menu = canvas->Get<MenuManager>();
    ASSERT_NE(menu, nullptr);
    tutorial = menu->tutorial.get();
    // A second popup of the same make, after the tutorial among the popups.
    second = Node::Clone(*tutorial, menu->popups.get());
    h.Frames(1);
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Log::SetEcho(true);
  }
  // Asks the Menu for its state rather than the node: a popup closed by the back key stops being
  // open at once, while its node stays active until the close animation ends.
  static bool Open(Node* popup) { return popup->Get<Menu>()->IsOpen(); }
  void Back() {
    engine::Input::FeedBack();
    h.Frame();
  }
};

TEST_F(CleanUpMenus, TheTutorialStartsHiddenAndItsContentSitsLower) {
  EXPECT_FALSE(tutorial->activeSelf());
  // The content of each popup's panel is moved 50 units down on the first frame.
  Node* body = tutorial->children()[1]->children()[0].get();
  // The laid-out height is -27 * 820 / 500 = -44.28, so after the move the content sits at -94.28.
  EXPECT_FLOAT_EQ(body->Get<engine::ui::RectLayout>()->anchoredPosition().y, -27 * 820.0f / 500.0f - 50);
}

TEST_F(CleanUpMenus, BackClosesOnlyThePopupOpenedLast) {
  menu->ShowPopUpMenu(tutorial);
  menu->ShowPopUpMenu(second);
  h.Frames(2);
  ASSERT_TRUE(Open(tutorial));
  ASSERT_TRUE(Open(second));
  // Clearing the log here ties the lines checked below to this one press.
  engine::Log::Clear();
  Back();
  EXPECT_FALSE(Open(second));
  EXPECT_TRUE(Open(tutorial));
  EXPECT_TRUE(engine::Log::Contains("In close popup menu"));
  EXPECT_TRUE(engine::Log::Contains("Exit"));
  // The two waits bracket the close animation: still active after 1.1 s, gone after 1.3 s.
  h.Seconds(1.1);
  EXPECT_TRUE(second->activeSelf()) << "its close animation plays first";
  h.Seconds(0.2);
  EXPECT_FALSE(second->activeSelf());
  EXPECT_TRUE(tutorial->activeSelf());

  // The next press closes the tutorial; with nothing open a press only logs.
  Back();
  h.Seconds(1.3);
  EXPECT_FALSE(tutorial->activeSelf());
  engine::Log::Clear();
  Back();
  // "Exit" is logged with or without a popup to close, so the absence of this line is what shows
  // that nothing was closed.
  EXPECT_FALSE(engine::Log::Contains("In close popup menu"));
  EXPECT_TRUE(LogHas("interstitial/vieo scene name"));
  EXPECT_TRUE(engine::Log::Contains("Exit"));
}

TEST_F(CleanUpMenus, AMenuClosesTheOpenMenuButAPopupLeavesTheEarlierOneOpen) {
  menu->ShowMenu(tutorial);
  menu->ShowMenu(second);
  EXPECT_FALSE(Open(tutorial));
  EXPECT_TRUE(Open(second));
  EXPECT_EQ(menu->currentMenu.get(), second->Get<Menu>());
  menu->CloseMenu(second);
  // No frame has run since the call, so CloseMenu hides the node immediately, unlike the back key,
  // which lets the animation play first.
  EXPECT_FALSE(second->activeSelf());

  menu->ShowPopUpMenu(tutorial);
  menu->ShowPopUpMenu(second);
  EXPECT_TRUE(Open(tutorial));
  EXPECT_TRUE(Open(second));
  EXPECT_EQ(menu->currentPopUpMenu.get(), second->Get<Menu>());
}

// A button that asks for a scene never loads it in place of the lobby: without the lobby's scene
// flow nothing is loaded, and the level stays.
TEST_F(CleanUpMenus, ASceneLoadFromTheMenuNeverReplacesTheScenesLoaded) {
  int lobbyBuilds = 0;
  engine::SceneManager::Register("Lobby", [&lobbyBuilds](engine::Scene&) {
    ++lobbyBuilds;
    Node::Create("LobbyStandIn");
  });
  for (const std::string name : {"Lobby", "CleanUp", "ToyShop"}) {
    menu->StartRoutine(menu->LoadSceneWithDelay(name));
    // Long enough for the routine's delay to pass; checking earlier would prove nothing about the
    // load.
    h.Seconds(1.5);
    EXPECT_EQ(lobbyBuilds, 0) << name;
    EXPECT_NE(engine::SceneManager::GetSceneByName(SceneName()), nullptr) << name;
  }
  EXPECT_TRUE(engine::Log::Contains("Scene not loaded from the clean-up menu: ToyShop"));
}

TEST_F(CleanUpMenus, EveryPairOfStarEventsResetsTheStarCounters) {
  auto* events = engine::SceneManager::GetSceneByName(SceneName())->Find("Managers")->Get<AnimationEvents>();
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(events->canvas.get(), menu);
  // The value of starsPlayed after each event: the first of a pair leaves 1, the second brings it
  // back to 0. The sequence relies on the static counter being 0 at the start.
  const int expected[] = {1, 0, 1, 0, 1};
  for (int i = 0; i < 5; ++i) {
    // Set again before each event because the second of a pair zeroes it: at i = 1 it goes from 3
    // to 0, at i = 2 it must stay 3.
    AnimationEvents::starsToPlay = 3;
    events->PlayStarSoundFromAnim();
    EXPECT_EQ(AnimationEvents::starsPlayed, expected[i]) << i;
    EXPECT_EQ(AnimationEvents::starsToPlay, expected[i] == 0 ? 0 : 3) << i;
  }
  EXPECT_TRUE(engine::Log::Contains("Stars to play: 3Stars Played: 1"));
  events->PlayMixerFromAnim();
  EXPECT_TRUE(engine::Log::Contains("PlayMixerFromAnim called"));
}

struct PositionMapper : ::testing::Test {
  Harness h;
};

TEST_F(PositionMapper, PutsObjectsAtTheirPlacesOrUnderTheirParents) {
  // One setup of the mapper and the local positions expected for A and B. usingPos picks places
  // over parents, and autoPosition adds the objects' own positions to the end of the list of
  // places.
  struct Case {
    const char* what;
    bool usingPos;
    bool autoPosition;
    std::vector<engine::Vec3> pos;
    bool withParents;
    engine::Vec3 expectA, expectB;
  };
  const engine::Vec3 a0{10, 20, 0}, b0{-5, 7, 1};
  const std::vector<Case> cases = {
      {"auto, no places: unchanged", true, true, {}, false, a0, b0},
      {"places", true, false, {{1, 2, 3}, {4, 5, 6}}, false, {1, 2, 3}, {4, 5, 6}},
      {"more places than objects", true, false, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, false, {1, 2, 3}, {4, 5, 6}},
      {"auto appends after the given places", true, true, {{1, 1, 1}}, false, {1, 1, 1}, a0},
      {"parents", false, true, {}, true, {0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    Node* root = Node::Create("Mapper");
    Node* a = Node::Create("A", root);
    Node* b = Node::Create("B", root);
    a->SetLocalPosition(a0);
    b->SetLocalPosition(b0);
    // A scale other than 1 makes the reset under a new parent visible.
    b->SetLocalScale({2, 2, 2});
    Node* pa = Node::Create("ParentA");
    pa->SetLocalPosition({100, 0, 0});
    Node* pb = Node::Create("ParentB");
    auto* mapper = root->Add<PositionChnager>();
    mapper->usingPos = c.usingPos;
    mapper->AutoPosition = c.autoPosition;
    mapper->positionChanger.pos = c.pos;
    mapper->positionChanger.obj = {a, b};
    if (c.withParents) mapper->positionChanger.parent = {pa, pb};
    // The mapper does its work during this frame, so its fields and lists have to be filled in
    // before it.
    h.Frame();
    EXPECT_EQ(a->localPosition(), c.expectA) << c.what;
    EXPECT_EQ(b->localPosition(), c.expectB) << c.what;
    if (c.withParents) {
      EXPECT_EQ(a->parent(), pa) << c.what;
      EXPECT_EQ(b->parent(), pb) << c.what;
      EXPECT_EQ(b->localScale(), (engine::Vec3{1, 1, 1})) << c.what;
    }
    engine::Destroy(root);
    // In the parents case A and B have moved out of root, so destroying root alone would leave
    // them behind for the next case.
    engine::Destroy(pa);
    engine::Destroy(pb);
    h.Frame();
  }
}

}  // namespace
}  // namespace cleanup_test
