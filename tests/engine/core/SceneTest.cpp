/*
 * Checks when scenes appear, disappear and announce themselves, how objects are looked up, and how
 * events and the main-thread queue deliver their calls. The fixture registers two scene builders,
 * "Game" and "Lobby". Loading and unloading only return an operation, and the work happens when
 * the harness runs a frame, so the tests look at the state on both sides of it. What happened is
 * read from the operation, the Recorder journal and the names LoadListener has heard.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/MainThreadQueue.h"

#include "Recorder.h"
#include "support/Harness.h"

using namespace engine;
using core_tests::CountIn;
using core_tests::Journal;
using core_tests::Recorder;

namespace {

// Subscribes to the scene-loaded notification in its enable hook, as game controllers do.
struct LoadListener : Component {
  // The list is static, shared by all listeners: two live listeners add two entries for one load.
  // Passing `this` as owner is what lets OnDisable remove the subscription.
  ENGINE_COMPONENT(LoadListener)
  static inline std::vector<std::string> heard;
  void OnEnable() override {
    SceneManager::sceneLoaded().Subscribe([](Scene* s, LoadMode) { heard.push_back(s->name()); }, this);
  }
  void OnDisable() override { SceneManager::sceneLoaded().Unsubscribe(this); }
};

struct SceneTest : ::testing::Test {
  testing_support::Harness h;
  // The journal and the heard names are statics and would otherwise carry entries over from an
  // earlier test.
  void SetUp() override {
    Journal().clear();
    LoadListener::heard.clear();
    SceneManager::Register("Game", [](Scene&) {
      Node* root = Node::Create("GameRoot");
      root->Add<Recorder>("game");
      root->Add<LoadListener>();
    });
    SceneManager::Register("Lobby", [](Scene&) { Node::Create("LobbyRoot")->Add<Recorder>("lobby"); });
  }
};

TEST_F(SceneTest, AdditiveLoadCompletesOnALaterFrameAndNotifiesTheNewSceneItself) {
  auto op = SceneManager::LoadAsync("Game");
  // Even a small scene is never done within the call, so callers have to wait for a later frame.
  EXPECT_FALSE(op->isDone());
  h.Frame();
  ASSERT_TRUE(op->isDone());
  ASSERT_NE(op->scene(), nullptr);
  EXPECT_EQ(op->scene()->name(), "Game");
  EXPECT_EQ(LoadListener::heard, (std::vector<std::string>{"Game"}))
      << "the notification comes after the new scene's components subscribed";
  EXPECT_NE(SceneManager::GetActiveScene(), op->scene()) << "additive loads don't change the active scene";
  EXPECT_TRUE(SceneManager::SetActiveScene(op->scene()));
  EXPECT_EQ(SceneManager::GetActiveScene(), op->scene());
  Node* made = Node::Create("spawned");
  EXPECT_EQ(made->scene(), op->scene()) << "new roots go to the active scene";
}

TEST_F(SceneTest, UnloadDestroysTheSceneObjectsOnALaterFrame) {
  Scene* game = h.LoadScene("Game");
  ASSERT_NE(game, nullptr);
  // A weak handle, so that the root can be asked about after it has been freed.
  Ref<Node> root(game->rootNodes()[0]);
  auto op = SceneManager::UnloadAsync("Game");
  EXPECT_TRUE(root);
  h.Frame();
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(root);
  EXPECT_EQ(CountIn(Journal(), "game:destroy"), 1);
  EXPECT_EQ(SceneManager::GetSceneByName("Game"), nullptr);
}

TEST_F(SceneTest, ReplayKeepsTwoScenesOfOneNameAliveForAMoment) {
  Scene* first = h.LoadScene("Game");
  Ref<Scene> oldScene(first);
  auto unload = SceneManager::UnloadAsync("Game");
  // The unload was requested first, yet the old scene lasts until the end of the frame in which
  // the new one is built. That is why the name is created twice and why, afterwards, a lookup by
  // name finds the new scene.
  auto load = SceneManager::LoadAsync("Game");
  h.Frame();
  // During this frame both existed; the old one went at its end.
  EXPECT_TRUE(load->isDone());
  EXPECT_TRUE(unload->isDone());
  EXPECT_FALSE(oldScene);
  EXPECT_EQ(SceneManager::GetSceneByName("Game"), load->scene());
  EXPECT_EQ(CountIn(Journal(), "game:create"), 2);
  // The old copy is still subscribed while the new one loads, so it hears that load too.
  EXPECT_EQ(LoadListener::heard.size(), 3u);
}

TEST_F(SceneTest, BothCopiesAreFoundWhileTheReplayFrameRuns) {
  struct Counter : Component {
    ENGINE_COMPONENT(Counter)
    int maxGames = 0;
    // Looks late in the frame, when the new scene is built and the old one not yet gone. The
    // highest count is kept, because it falls back to 1 afterwards.
    void OnLateUpdate() override {
      int n = 0;
      for (int i = 0; i < SceneManager::sceneCount(); ++i) n += SceneManager::GetSceneAt(i)->name() == "Game";
      maxGames = std::max(maxGames, n);
    }
  };
  auto* c = Node::Create("counter")->Add<Counter>();
  SceneManager::KeepAcrossScenes(c->node());
  h.LoadScene("Game");
  SceneManager::UnloadAsync("Game");
  SceneManager::LoadAsync("Game");
  h.Frames(2);
  EXPECT_EQ(c->maxGames, 2);
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndNeverDone) {
  auto op = SceneManager::LoadAsync("Nowhere");
  h.Frames(5);
  // A failed load shows only in the log. Code that waits for the operation to be done would wait
  // forever.
  EXPECT_FALSE(op->isDone());
  EXPECT_TRUE(Log::Contains("Scene 'Nowhere' couldn't be loaded because no scene of that name is registered"));
}

TEST_F(SceneTest, SingleLoadReplacesLoadedScenesButKeepsPersistentObjects) {
  Node* keeper = Node::Create("keeper");
  SceneManager::KeepAcrossScenes(keeper);
  Ref<Node> keep(keeper);
  h.LoadScene("Game");
  Scene* lobby = h.LoadScene("Lobby", LoadMode::Single);
  ASSERT_NE(lobby, nullptr);
  // The kept object does not count as a loaded scene, but it can still be found by name.
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(SceneManager::GetActiveScene(), lobby);
  EXPECT_TRUE(keep);
  EXPECT_EQ(FindNode("keeper"), keeper);
}

TEST_F(SceneTest, FindByNameAndTagSeesOnlyActiveObjects) {
  Node* a = Node::Create("a");
  Node* b = Node::Create("b", a);
  b->tag = "Fruits";
  Node* c = Node::Create("c", a);
  c->tag = "Fruits";
  EXPECT_EQ(FindNode("b"), b);
  // Two nodes carry the tag and the first, b, is returned. Once b is inactive the search moves on
  // to c.
  EXPECT_EQ(FindWithTag("Fruits"), b);
  EXPECT_EQ(FindAllWithTag("Fruits").size(), 2u);
  b->SetActive(false);
  EXPECT_EQ(FindNode("b"), nullptr);
  EXPECT_EQ(FindWithTag("Fruits"), c);
  EXPECT_EQ(a->Find("b"), b) << "a child lookup sees inactive children";
}

// ---------------------------------------------------------------- events and the main-thread queue

TEST(EventTest, SubscribeAndUnsubscribeDuringRaiseAreSafe) {
  Event<int> e;
  std::vector<std::string> calls;
  // Declared ahead of the first subscriber, which captures it by reference and needs the token
  // that is assigned only afterwards.
  Event<int>::Token second = 0;
  e.Subscribe([&](int) {
    calls.push_back("first");
    e.Unsubscribe(second);                                   // removed: not called in this raise
    e.Subscribe([&](int) { calls.push_back("late"); });     // added: called from the next raise
  });
  second = e.Subscribe([&](int) { calls.push_back("second"); });
  e.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  calls.clear();
  // "first" runs again: it removes a token that is already gone, which has no effect, and adds
  // another "late". That one must wait for a further raise, so only the one added in the first
  // raise is called.
  e.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
  int owner = 0;
  e.Clear();
  // The owner serves only as a key: its address, not its value, identifies the subscription.
  e.Subscribe([&](int) { calls.push_back("owned"); }, &owner);
  e.Unsubscribe(&owner);
  EXPECT_FALSE(e.HasSubscribers());
}

TEST(MainThreadQueueTest, WorkPostedFromAnotherThreadRunsOnTheNextFrame) {
  testing_support::Harness h;
  std::thread::id ranOn;
  std::thread worker([&] { MainThreadQueue::Post([&] { ranOn = std::this_thread::get_id(); }); });
  // Joining first makes sure the work has been posted, and that reading ranOn here does not race
  // with the worker.
  worker.join();
  // A default id stands for no thread: posting has not run the work. The frame then runs it on the
  // thread that calls it.
  EXPECT_EQ(ranOn, std::thread::id());
  h.Frame();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
