/*
 * Checks when components receive their hooks and when destroyed objects disappear. The tests build
 * small node trees, advance the engine through the harness, and compare what Recorder components
 * have written to the shared journal. That journal is a static that outlives a test, so the
 * fixture empties it before each one. Creation and enable hooks can run inside the call that
 * causes them, while start and update hooks wait for a frame, which is why many checks stand
 * directly before or after h.Frame().
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Recorder.h"
#include "support/Harness.h"

using namespace engine;
using core_tests::CountIn;
using core_tests::Journal;
using core_tests::Recorder;

namespace {

struct LifecycleTest : ::testing::Test {
  testing_support::Harness h;
  void SetUp() override { Journal().clear(); }
  // Gives the position of the first match. A missing entry gives -1, which compares as earlier
  // than every real position.
  int IndexOf(const std::string& s) {
    auto& j = Journal();
    auto it = std::find(j.begin(), j.end(), s);
    return it == j.end() ? -1 : static_cast<int>(it - j.begin());
  }
};

TEST_F(LifecycleTest, SceneBuildRunsEveryCreationHookBeforeAnyFirstFrameHook) {
  SceneManager::Register("HookScene", [](Scene&) {
    Node* a = Node::Create("a");
    a->Add<Recorder>("a");
    Node* b = Node::Create("b", a);
    b->Add<Recorder>("b");
    // Set after Add: the build's hooks run after the builder returns, so they see it.
    b->Get<Recorder>()->id = "b2";
  });
  // The load is only requested here; the builder and its hooks run in the next frame, so the
  // journal is still empty.
  auto op = SceneManager::LoadAsync("HookScene");
  EXPECT_TRUE(Journal().empty());
  h.Frame();
  ASSERT_TRUE(op->isDone());
  // Each component gets create and enable together, in the order in which the builder added them.
  // The "b2" entries show that the hooks read the id changed after Add.
  const std::vector<std::string> expectedPrefix{"a:create", "a:enable", "b2:create", "b2:enable"};
  // Must stop the test when it fails: the next line forms an iterator four entries in.
  ASSERT_GE(Journal().size(), 4u);
  EXPECT_EQ(std::vector<std::string>(Journal().begin(), Journal().begin() + 4), expectedPrefix);
  EXPECT_LT(IndexOf("b2:enable"), IndexOf("a:start"));
  EXPECT_LT(IndexOf("a:start"), IndexOf("a:update"));
  EXPECT_LT(IndexOf("b2:start"), IndexOf("a:update")) << "all first-frame hooks before frame hooks";
}

TEST_F(LifecycleTest, InactiveObjectGetsCreationHookOnFirstActivation) {
  Node* n = Node::Create("n");
  n->SetActive(false);
  n->Add<Recorder>("r");
  h.Frames(2);
  EXPECT_TRUE(Journal().empty());
  // Create and enable run inside this call, as the check comes before any frame. Later activations
  // repeat only enable, hence one create and two enables at the end.
  n->SetActive(true);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"r:create", "r:enable"}));
  h.Frame();
  EXPECT_EQ(CountIn(Journal(), "r:start"), 1);
  n->SetActive(false);
  n->SetActive(true);
  EXPECT_EQ(CountIn(Journal(), "r:create"), 1);
  EXPECT_EQ(CountIn(Journal(), "r:enable"), 2);
}

TEST_F(LifecycleTest, DisabledComponentStartsBeforeItsFirstFrameAfterEnable) {
  Node* n = Node::Create("n");
  // Holds back the hooks until EndBatch, so the component is already disabled when they run.
  // Outside a batch, Add runs the creation hook at once.
  h.engine().BeginBatch();
  auto* r = n->Add<Recorder>("r");
  r->SetEnabled(false);
  h.engine().EndBatch();
  h.Frames(3);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"r:create"})) << "creation runs even when disabled";
  r->SetEnabled(true);
  h.Frame();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"r:create", "r:enable", "r:start", "r:update"}));
}

TEST_F(LifecycleTest, FrameHooksRunOnlyWhileEnabledAndActive) {
  Node* parent = Node::Create("p");
  Node* child = Node::Create("c", parent);
  auto* r = child->Add<Recorder>("r");
  h.Frame();
  // Drops the creation entries and the first frame's update, so the count of 0 below covers just
  // the two frames that follow: one with the component disabled, one with its parent inactive.
  Journal().clear();
  r->SetEnabled(false);
  h.Frame();
  r->SetEnabled(true);
  parent->SetActive(false);
  // The child keeps its own flag; it is inactive only through its parent.
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  h.Frame();
  EXPECT_EQ(CountIn(Journal(), "r:update"), 0);
  parent->SetActive(true);
  h.Frame();
  EXPECT_EQ(CountIn(Journal(), "r:update"), 1);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  struct SelfDestroyer : Component {
    ENGINE_COMPONENT(SelfDestroyer)
    bool ranAfter = false;
    void OnUpdate() override {
      Destroy(node());
      ranAfter = true;  // code after a self-destroy keeps running
      // Records the parent's child count right after the call: 1 means the node is still attached
      // and node() still usable.
      Journal().push_back("after-destroy:" + std::to_string(node()->parent()->childCount()));
    }
  };
  Node* parent = Node::Create("p");
  Node* child = Node::Create("c", parent);
  child->Add<Recorder>("r");
  child->Add<SelfDestroyer>();
  Ref<Node> handle(child);
  h.Frame();
  EXPECT_FALSE(handle) << "freed at the end of the frame";
  EXPECT_EQ(parent->childCount(), 0);
  EXPECT_EQ(CountIn(Journal(), "after-destroy:1"), 1) << "parent still counts the child until the frame ends";
  EXPECT_LT(IndexOf("r:disable"), IndexOf("r:destroy"));
  // The handle reads as absent by now, so this call and the next both pass a null object.
  Destroy(handle);  // absent: nothing happens
  Destroy(static_cast<Object*>(nullptr));
  h.Frame();
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledTime) {
  Node* n = Node::Create("n");
  Ref<Node> r(n);
  Destroy(n, 0.5f);
  // 0.4 of the 0.5 seconds pass. The second at time scale 0 adds nothing, and the last 0.2 bring
  // the scaled total to 0.6, past the delay.
  h.Seconds(0.4);
  EXPECT_TRUE(r);
  Time::SetTimeScale(0);
  h.Seconds(1.0);
  EXPECT_TRUE(r) << "time scale 0 holds the delay";
  Time::SetTimeScale(1);
  h.Seconds(0.2);
  EXPECT_FALSE(r);
}

struct Holder : Component {
  // No code here resets the static handle, so it can read as absent only because the component was
  // destroyed.
  ENGINE_COMPONENT(Holder)
  static Ref<Holder> instance;
  void OnCreate() override { instance = this; }
};
Ref<Holder> Holder::instance;

TEST_F(LifecycleTest, WeakHandlesReadAbsentAfterDestroy) {
  Node* n = Node::Create("n");
  n->Add<Holder>();
  ASSERT_TRUE(Holder::instance);
  Ref<Node> nodeRef(n);
  // A handle to the base type must follow the same object as the one it was made from.
  Ref<Component> asBase = Holder::instance;
  Destroy(n);
  EXPECT_TRUE(Holder::instance) << "still there until the end of the frame";
  h.Frame();
  EXPECT_FALSE(Holder::instance);
  EXPECT_FALSE(nodeRef);
  EXPECT_FALSE(asBase);
  EXPECT_EQ(Holder::instance.get(), nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheNode) {
  Node* n = Node::Create("n");
  auto* r = n->Add<Recorder>("r");
  Destroy(r);
  // Destroying a component is deferred like destroying a node: it can still be found until the
  // frame ends.
  EXPECT_NE(n->Get<Recorder>(), nullptr);
  h.Frame();
  EXPECT_EQ(n->Get<Recorder>(), nullptr);
  EXPECT_EQ(CountIn(Journal(), "r:destroy"), 1);
}

TEST_F(LifecycleTest, CloneCopiesSubtreeRemapsInnerReferencesAndRunsHooksInsideTheCall) {
  struct Linker : Component {
    ENGINE_COMPONENT(Linker)
    Ref<Node> inside;
    // The fields cover the cases Clone must tell apart: a reference into the copied subtree, one
    // that leaves it, references held in a vector, and a plain value.
    Ref<Node> outside;
    std::vector<Ref<Component>> list;
    int value = 0;
  };
  Node* world = Node::Create("world");
  Node* tmpl = Node::CreateTemplate("Customer");
  Node* head = Node::Create("head", tmpl);
  head->Add<Recorder>("head");
  auto* l = tmpl->Add<Linker>();
  l->inside = head;
  l->outside = world;
  l->list.push_back(head->Get<Recorder>());
  l->value = 7;
  h.Frame();
  EXPECT_TRUE(Journal().empty()) << "templates run no hooks";

  Node* copy = Node::Clone(*tmpl, world);
  EXPECT_EQ(copy->name, "Customer(Clone)");
  EXPECT_EQ(copy->GetChild(0)->name, "head");
  // No frame has run since the call, so the hooks ran inside Clone. The child's entries keep the
  // id "head", copied from the template.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"head:create", "head:enable"}));
  auto* cl = copy->Get<Linker>();
  ASSERT_NE(cl, nullptr);
  EXPECT_EQ(cl->inside.get(), copy->GetChild(0));
  EXPECT_EQ(cl->outside.get(), world) << "outside references stay";
  EXPECT_EQ(cl->list[0].get(), copy->GetChild(0)->Get<Recorder>());
  EXPECT_EQ(cl->value, 7);
  EXPECT_EQ(l->inside.get(), head) << "the original is untouched";

  // Copies a live node instead of a template. Its inner reference must lead to the second copy's
  // own head, not back to the first copy's, and the name gains another suffix.
  Node* copy2 = Node::Clone(*copy);
  EXPECT_EQ(copy2->name, "Customer(Clone)(Clone)");
  EXPECT_EQ(copy2->Get<Linker>()->inside.get(), copy2->GetChild(0));
}

TEST_F(LifecycleTest, ApplicationPauseReachesActiveComponents) {
  struct Pausable : Component {
    ENGINE_COMPONENT(Pausable)
    std::vector<bool> seen;
    void OnPause(bool p) override { seen.push_back(p); }
  };
  auto* p = Node::Create("n")->Add<Pausable>();
  // Pause reaches the component directly; no frame is needed between the calls.
  h.engine().Pause(true);
  h.engine().Pause(false);
  EXPECT_EQ(p->seen, (std::vector<bool>{true, false}));
}

}  // namespace
