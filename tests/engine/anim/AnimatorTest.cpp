/*
 * Drives an Animator through frames of chosen length and checks what shows from outside: current
 * state, normalized time, parameters, fired events and the properties that curves write. All tests
 * but the one on JSON errors build an AnimatorController, in code or from JSON, add an Animator
 * for it to a node and advance time with the harness. A parameter only records a request, and the
 * next frame takes the transition; Play and re-enabling show their result at once. Two small
 * components stand at the receiving end, one for curve values and one for clip events.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "support/Harness.h"

using namespace engine;
using namespace engine::anim;

namespace {

// Stands for an interface image: a colour and a sprite name, bound through registered properties.
struct Swatch : Component {
  ENGINE_COMPONENT(Swatch)
  Color color = Color::White();
  std::string sprite;
};

// Receives clip events.
struct EventCounter : Component {
  // Clip events find their method by these names, so the strings must match those given to
  // AddEvent in the tests below.
  ENGINE_COMPONENT(EventCounter)
  ENGINE_OPS(EventCounter, Component, {"Bump", &EventCounter::Bump}, {"Replay", &EventCounter::Replay})
  int bumps = 0;
  std::vector<double> times;
  void Bump() {
    ++bumps;
    times.push_back(Time::time());
  }
  // Runs inside the Animator's own event delivery, so Play re-enters the Animator while the old
  // clip is still being stepped. The node must carry an Animator, and the controller a state named
  // "Other".
  void Replay() { node()->Get<Animator>()->Play("Other", 0, 0); }
};

void RegisterSwatch() {
  // SetUp runs before every test, but the properties belong to the component type and not to a
  // fixture, so one registration serves the whole process.
  static bool done = false;
  if (done) return;
  done = true;
  // Colour gets a reader as well as a writer, because a curve such as "color.g" changes one
  // component and the others must keep their value. A sprite name is replaced whole and needs only
  // the writer.
  RegisterColorProperty<Swatch>([](Swatch& s, Color c) { s.color = c; }, [](const Swatch& s) { return s.color; });
  RegisterSpriteProperty<Swatch>([](Swatch& s, const std::string& n) { s.sprite = n; });
}

// Sets the length outright, since many clips here have no curve or event that could give them one.
// Callers add curves and events afterwards.
std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop = false) {
  auto c = std::make_shared<AnimationClip>(std::move(name), loop);
  c->SetLength(length);
  return c;
}

// googletest builds a new fixture for each test, so each gets its own harness. Echo is off because
// several tests provoke log messages on purpose; Log::Contains still finds them.
struct AnimatorTest : ::testing::Test {
  testing_support::Harness h;
  void SetUp() override {
    RegisterSwatch();
    Log::SetEcho(false);
  }
  void TearDown() override { Log::SetEcho(true); }
};

// A popup-like controller: Closed <-> Open on a bool, any state -> Hit on a trigger, Hit back to
// Closed when it has played once.
std::shared_ptr<AnimatorController> PopupController() {
  auto c = std::make_shared<AnimatorController>();
  c->AddBool("IsOpen").AddTrigger("Hit");
  Layer& l = c->AddLayer("Base");
  // The first state added is the one a new Animator starts in. Closed lasts 1 s, so its
  // normalizedTime reads the same as seconds played.
  l.AddState("Closed", Clip("closed", 1, true));
  l.AddState("Open", Clip("open", 0.5f));
  l.AddState("Hit", Clip("hit", 0.4f));
  l.AddTransition("Closed", "Open").WhenBool("IsOpen", true);
  l.AddTransition("Open", "Closed").WhenBool("IsOpen", false);
  // Using the trigger clears it, so this transition fires once per SetTrigger although it can
  // leave any state.
  l.AddTransition(kAnyState, "Hit").WhenTrigger("Hit");
  // Exit time counts play-throughs, not seconds: 1 means the end of the 0.4 s clip.
  l.AddTransition("Hit", "Closed").AtExitTime(1);
  return c;
}

TEST_F(AnimatorTest, LengthReadRightAfterPlayIsTheNewStatesLength) {
  auto c = std::make_shared<AnimatorController>();
  Layer& l = c->AddLayer("Base");
  l.AddState("Idle", Clip("idle", 2, true));
  l.AddState("Tap", Clip("tap", 0.75f));
  l.AddState("Double", Clip("double", 2), 2.0f);  // twice as fast: one play-through takes 1 s
  l.AddState("Empty", nullptr);
  Node* n = Node::Create("n");
  auto* a = n->Add<Animator>(c);
  EXPECT_TRUE(a->GetCurrentStateInfo(0).IsName("Idle"));
  // Moves Idle off its start, so the first Play below has to replace a state that is already
  // running.
  h.Frame(0.3);

  const struct {
    const char* state;
    float length;
  } cases[] = {{"Tap", 0.75f}, {"Double", 1.0f}, {"Idle", 2.0f}, {"Empty", 0.0f}, {"Tap", 0.75f}};
  // "Tap" comes twice, the second time after the empty state, to show that no length is left over
  // from the state before.
  for (const auto& k : cases) {
    a->Play(k.state, 0, 0);
    const AnimatorStateInfo info = a->GetCurrentStateInfo(0);
    EXPECT_TRUE(info.IsName(k.state)) << k.state;
    // A state also answers to its name with the layer's in front, such as "Base.Tap".
    EXPECT_TRUE(info.IsName(std::string("Base.") + k.state)) << k.state;
    EXPECT_FLOAT_EQ(info.length, k.length) << k.state;
    // A state without a clip has length 0 and counts as finished at once, so its normalized time
    // is 1 and not 0.
    EXPECT_FLOAT_EQ(info.normalizedTime, k.length > 0 ? 0.0f : 1.0f) << k.state;
    h.Frame(0.1);
  }
}

TEST_F(AnimatorTest, PlayOfUnknownStateChangesNothingAndPlayKeepsACurrentStateUnlessATimeIsGiven) {
  Node* n = Node::Create("n");
  auto* a = n->Add<Animator>(PopupController());
  h.Frame(0.25);
  // An unknown name leaves both the state and its time alone: Closed stays at 0.25 s of 1 s.
  a->Play("Nowhere");
  EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Closed"));
  EXPECT_NEAR(a->GetCurrentStateInfo().normalizedTime, 0.25f, 1e-5f);
  a->Play("Closed");  // already current: keeps its time
  EXPECT_NEAR(a->GetCurrentStateInfo().normalizedTime, 0.25f, 1e-5f);
  a->Play("Closed", 0, 0);  // from the start
  EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 0.0f);
  // The third argument is normalized time: 0.5 on the 0.5 s Open clip starts it 0.25 s in.
  a->Play("Open", 0, 0.5f);
  EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, BoolsTriggersAndExitTimeDriveTransitions) {
  Node* n = Node::Create("n");
  auto* a = n->Add<Animator>(PopupController());
  h.Frame(0.1);
  EXPECT_FALSE(a->GetBool("IsOpen"));

  // The value can be read back at once, but the state changes only when the next frame tests the
  // transitions.
  a->SetBool("IsOpen", true);
  EXPECT_TRUE(a->GetBool("IsOpen"));
  h.Frame(0.1);
  EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Open"));
  h.Frame(1.0);  // Open has no exit-time transition: it stays, past its end
  EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Open"));

  a->SetBool("IsOpen", false);
  h.Frame(0.1);
  EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Closed"));

  // A reset trigger fires nothing; a set one fires once and is used up.
  a->SetTrigger("Hit");
  a->ResetTrigger("Hit");
  h.Frame(0.1);
  EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Closed"));
  a->SetTrigger("Hit");
  EXPECT_TRUE(a->IsTriggerSet("Hit"));
  h.Frame(0.1);
  EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Hit"));
  EXPECT_FALSE(a->IsTriggerSet("Hit"));

  // Hit (0.4 s) goes back to Closed once played through; the time past its end carries over.
  h.Frame(0.3);
  EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Hit"));
  // The frame that used the trigger entered Hit at time 0, so Hit now reaches 0.3 + 0.2 = 0.5 s,
  // 0.1 s past its end. Closed takes over that 0.1 s, which is 0.1 of its 1 s length.
  h.Frame(0.2);
  const AnimatorStateInfo info = a->GetCurrentStateInfo();
  EXPECT_TRUE(info.IsName("Closed"));
  EXPECT_NEAR(info.normalizedTime, 0.1f, 1e-4f);
}

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionUsesIt) {
  auto c = std::make_shared<AnimatorController>();
  c->AddTrigger("Go");
  Layer& l = c->AddLayer("Base");
  l.AddState("Intro", Clip("intro", 1));
  l.AddState("Wait", Clip("wait", 1, true));
  l.AddState("Gone", Clip("gone", 1));
  l.AddTransition("Intro", "Wait").AtExitTime(1);
  l.AddTransition("Wait", "Gone").WhenTrigger("Go");
  Node* n = Node::Create("n");
  auto* a = n->Add<Animator>(c);
  a->SetTrigger("Go");  // no transition out of Intro uses it
  h.Frame(0.5);
  EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Intro"));
  EXPECT_TRUE(a->IsTriggerSet("Go"));
  // Intro ends at 1.0 s and this frame reaches 1.1 s, which leads to Wait and no further, even
  // though "Go" is set. The next frame takes the second transition.
  h.Frame(0.6);
  EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Wait"));
  h.Frame(0.1);
  EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Gone"));
  EXPECT_FALSE(a->IsTriggerSet("Go"));
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreLoggedAndIgnored) {
  Node* n = Node::Create("n");
  auto* a = n->Add<Animator>(PopupController());
  a->SetBool("Hit", true);   // a trigger, not a bool
  a->SetTrigger("IsOpen");   // a bool, not a trigger
  a->SetTrigger("Missing");
  // Had either mistyped call been stored, this frame would have left Closed: for Hit through the
  // trigger, or for Open through the bool.
  h.Frame(0.1);
  EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Closed"));
  EXPECT_FALSE(a->GetBool("IsOpen"));
  EXPECT_TRUE(Log::Contains("Parameter 'Missing' does not exist"));
  EXPECT_TRUE(Log::Contains("Parameter 'Hit' is not a bool"));
}

TEST_F(AnimatorTest, ClipEventsCallTheOperationOnTheNodesComponents) {
  auto c = std::make_shared<AnimatorController>();
  Layer& l = c->AddLayer("Base");
  auto loop = Clip("loop", 0.5f, true);
  // A looping clip fires both events on every round, so with a length of 0.5 s one falls due every
  // 0.25 s.
  loop->AddEvent(0, "Bump").AddEvent(0.25f, "Bump");
  l.AddState("Loop", loop);
  auto once = Clip("once", 0.5f);
  // Both events sit exactly on the clip's end, which still counts as reached. The second names an
  // operation that no component on the node offers.
  once->AddEvent(0.5f, "Bump").AddEvent(0.5f, "Nobody");
  l.AddState("Once", once);
  Node* n = Node::Create("n");
  // The receiver sits on the Animator's own node, where events look for their operation.
  auto* counter = n->Add<EventCounter>();
  auto* a = n->Add<Animator>(c);

  h.Frame(0.1);  // the event at 0 fires on entering
  EXPECT_EQ(counter->bumps, 1);
  h.Frame(0.2);  // 0.25
  EXPECT_EQ(counter->bumps, 2);
  h.Frame(0.3);  // 0.6: the loop came round, its 0 fired again
  EXPECT_EQ(counter->bumps, 3);
  h.Frame(1.0);  // 1.6: 0.75, 1.0, 1.25, 1.5
  EXPECT_EQ(counter->bumps, 7);

  a->Play("Once", 0, 0);
  h.Frame(0.4);
  EXPECT_EQ(counter->bumps, 7);
  // Goes from 0.4 s to 0.6 s and so passes the end at 0.5 s: Bump is counted, and the event
  // without a receiver is logged and skipped.
  h.Frame(0.2);
  EXPECT_EQ(counter->bumps, 8);
  EXPECT_TRUE(Log::Contains("Animation event 'Nobody' has no receiver on 'n'"));
  h.Frame(1.0);  // a clip that does not loop calls its events once
  EXPECT_EQ(counter->bumps, 8);
}

TEST_F(AnimatorTest, AnEventThatPlaysAnotherStateStopsTheRestOfTheOldClipsEvents) {
  auto c = std::make_shared<AnimatorController>();
  Layer& l = c->AddLayer("Base");
  auto first = Clip("first", 1);
  first->AddEvent(0.2f, "Replay").AddEvent(0.4f, "Bump");
  l.AddState("First", first);
  l.AddState("Other", Clip("other", 1));
  Node* n = Node::Create("n");
  auto* counter = n->Add<EventCounter>();
  auto* a = n->Add<Animator>(c);
  // One frame passes both events, at 0.2 s and 0.4 s. Replay comes first and switches to Other, so
  // the Bump at 0.4 s must not be delivered any more.
  h.Frame(0.5);
  EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Other"));
  EXPECT_EQ(counter->bumps, 0);
}

TEST_F(AnimatorTest, CurvesWriteTransformActiveColourAndSpriteOfChildren) {
  auto clip = Clip("show", 1);
  // Two floats drive x and y only; z must keep the 7 it is given below.
  clip->AddCurve("Panel", "position", PropertyKind::Floats, 2).Key(0, {0, 0}).Key(1, {10, -20});
  clip->AddCurve("Panel", "rotation.z").Key(0, {0}).Key(1, {90});
  // The interpolation belongs to the key it is given with and shapes the stretch after it, so the
  // way from 0 to 0.5 s is still linear.
  clip->AddCurve("Panel/Icon", "scale", PropertyKind::Floats, 3).Key(0, {0, 0, 1}).Key(0.5f, {2, 2, 1}, Interpolation::Step);
  clip->AddCurve("Panel/Icon", "color").Key(0, {1, 0, 0, 0}).Key(1, {1, 0, 0, 1});
  // The "color" curve writes 0 to green as well; this curve is added after it, and its 0.5 is the
  // value that must remain.
  clip->AddCurve("Panel/Icon", "color.g").Key(0, {0.5f});
  clip->AddCurve("Panel/Icon", "sprite", PropertyKind::Text).Text(0, "star_off").Text(0.6f, "star");
  clip->AddCurve("Glow", "active", PropertyKind::Flag).Flag(0, false).Flag(0.8f, true);
  // No such node is created. The curve has to be passed over without stopping the others.
  clip->AddCurve("Missing/Child", "position").Key(0, {1});
  auto c = std::make_shared<AnimatorController>();
  c->AddLayer("Base").AddState("Show", clip);

  Node* root = Node::Create("root");
  // Curve paths start at the Animator's node, so names and nesting here must match "Panel",
  // "Panel/Icon" and "Glow".
  Node* panel = Node::Create("Panel", root);
  panel->SetLocalPosition({0, 0, 7});
  Node* icon = Node::Create("Icon", panel);
  auto* swatch = icon->Add<Swatch>();
  Node* glow = Node::Create("Glow", root);
  root->Add<Animator>(c);

  h.Frame(0.5);
  EXPECT_FLOAT_EQ(panel->localPosition().x, 5);
  EXPECT_FLOAT_EQ(panel->localPosition().y, -10);
  EXPECT_FLOAT_EQ(panel->localPosition().z, 7) << "components a curve does not name keep their value";
  EXPECT_FLOAT_EQ(panel->localEulerAngles().z, 45);
  EXPECT_FLOAT_EQ(icon->localScale().x, 2);
  EXPECT_FLOAT_EQ(swatch->color.a, 0.5f);
  EXPECT_FLOAT_EQ(swatch->color.g, 0.5f);
  EXPECT_EQ(swatch->sprite, "star_off");
  EXPECT_FALSE(glow->activeSelf());
  // At 0.9 s the text key at 0.6 s and the flag key at 0.8 s have both passed. Neither kind
  // blends; each holds its value until the next key.
  h.Frame(0.4);
  EXPECT_EQ(swatch->sprite, "star");
  EXPECT_TRUE(glow->activeSelf());
  h.Frame(1.0);  // a clip that does not loop holds its last values
  EXPECT_FLOAT_EQ(panel->localPosition().x, 10);
  EXPECT_FLOAT_EQ(swatch->color.a, 1);
}

TEST_F(AnimatorTest, SpeedZeroHoldsTimePoseAndEvents) {
  auto clip = Clip("move", 1, true);
  clip->AddCurve("", "position").Key(0, {0}).Key(1, {100});
  clip->AddEvent(0.5f, "Bump");
  auto c = std::make_shared<AnimatorController>();
  c->AddLayer("Base").AddState("Move", clip);
  Node* n = Node::Create("n");
  auto* counter = n->Add<EventCounter>();
  auto* a = n->Add<Animator>(c);
  h.Frame(0.25);
  EXPECT_FLOAT_EQ(n->localPosition().x, 25);
  a->speed = 0;
  // 3 s of frames would take the looping clip round three times and fire its event each time if
  // speed 0 let any time through.
  h.Frames(30, 0.1);
  EXPECT_FLOAT_EQ(n->localPosition().x, 25);
  EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 0.25f);
  EXPECT_EQ(counter->bumps, 0);
  a->speed = 2;
  // At speed 2 a 0.25 s frame moves the clip 0.5 s, from 0.25 to 0.75: x becomes 75 and the event
  // at 0.5 s is passed once.
  h.Frame(0.25);
  EXPECT_FLOAT_EQ(n->localPosition().x, 75);
  EXPECT_EQ(counter->bumps, 1);
}

TEST_F(AnimatorTest, UnscaledModeRunsWhileTheTimeScaleIsZero) {
  auto clip = Clip("move", 1);
  clip->AddCurve("", "position").Key(0, {0}).Key(1, {100});
  auto c = std::make_shared<AnimatorController>();
  c->AddLayer("Base").AddState("Move", clip);
  Node* scaled = Node::Create("scaled");
  // Both nodes share one controller, while time and update mode belong to each Animator.
  scaled->Add<Animator>(c);
  Node* unscaled = Node::Create("unscaled");
  unscaled->Add<Animator>(c)->updateMode = AnimatorUpdateMode::UnscaledTime;
  Time::SetTimeScale(0);
  h.Frame(0.5);
  EXPECT_FLOAT_EQ(scaled->localPosition().x, 0);
  EXPECT_FLOAT_EQ(unscaled->localPosition().x, 50);
  // The time scale is shared by the whole process, so it has to go back to 1 before another test
  // runs.
  Time::SetTimeScale(1);
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsAndStartsOverWhenEnabledAgain) {
  auto clip = Clip("move", 1, true);
  clip->AddCurve("", "position").Key(0, {0}).Key(1, {100});
  auto c = std::make_shared<AnimatorController>();
  c->AddBool("Flag");
  Layer& l = c->AddLayer("Base");
  l.AddState("Move", clip);
  l.AddState("Start", Clip("start", 2));
  Node* n = Node::Create("n");
  auto* a = n->Add<Animator>(c);
  h.Frame(0.5);
  a->SetBool("Flag", true);
  a->SetEnabled(false);
  h.Frame(0.25);
  EXPECT_FLOAT_EQ(n->localPosition().x, 50);
  a->SetEnabled(true);  // default state from its start, parameters at their defaults
  EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 0);
  EXPECT_FALSE(a->GetBool("Flag"));

  // A state asked for while switched off stays asked for.
  n->SetActive(false);
  // Activating the node would otherwise begin with Move, the default state. The request made while
  // inactive takes its place, and no frame is needed to see it.
  a->Play("Start", 0, 0);
  n->SetActive(true);
  EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Start"));
  EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().length, 2);
}

TEST_F(AnimatorTest, CloneAnimatesItsOwnChildren) {
  auto clip = Clip("move", 1);
  clip->AddCurve("Child", "position").Key(0, {0}).Key(1, {100});
  auto c = std::make_shared<AnimatorController>();
  c->AddLayer("Base").AddState("Move", clip);
  Node* original = Node::Create("original");
  Node* child = Node::Create("Child", original);
  original->Add<Animator>(c);
  h.Frame(0.5);
  // The copy is made at 0.5 s and goes on from there, so one more 0.25 s frame brings both
  // children to 75.
  Node* copy = Node::Clone(*original);
  h.Frame(0.25);
  EXPECT_FLOAT_EQ(child->localPosition().x, 75);
  EXPECT_FLOAT_EQ(copy->Find("Child")->localPosition().x, 75) << "the copy keeps the state and time it was made with";
  // Restarts the original only: 0.1 s later its child is at 10, while the copy's has gone on from
  // 75 to 85.
  original->Get<Animator>()->Play("Move", 0, 0);
  h.Frame(0.1);
  EXPECT_FLOAT_EQ(child->localPosition().x, 10);
  EXPECT_FLOAT_EQ(copy->Find("Child")->localPosition().x, 85);
}

TEST_F(AnimatorTest, JsonDocumentBuildsTheSameMachine) {
  const char* doc = R"({
    "parameters": [ {"name": "IsOpen", "type": "bool"}, {"name": "Hit", "type": "trigger"} ],
    "clips": {
      "open": { "length": 0.5, "curves": [
          {"path": "Icon", "property": "scale", "keys": [ {"t": 0, "v": [0, 0, 1]}, {"t": 0.5, "v": [1, 1, 1]} ]},
          {"path": "Icon", "property": "sprite", "keys": [ {"t": 0, "v": "closed"}, {"t": 0.25, "v": "open"} ]},
          {"path": "Icon", "property": "color.a", "keys": [ {"t": 0, "v": 0, "interp": "step"}, {"t": 0.5, "v": 1} ]}
        ], "events": [ {"t": 0.5, "function": "Bump"} ] },
      "closed": { "length": 1, "loop": true },
      "hit": { "length": 0.4 }
    },
    "layers": [ { "name": "Base", "default": "Closed",
      "states": [ {"name": "Open", "clip": "open"}, {"name": "Closed", "clip": "closed"}, {"name": "Hit", "clip": "hit", "speed": 2} ],
      "transitions": [
        {"from": "Closed", "to": "Open", "bool": "IsOpen", "value": true},
        {"from": "*", "to": "Hit", "conditions": [ {"trigger": "Hit"}, {"bool": "IsOpen", "value": false} ]},
        {"from": "Hit", "to": "Closed", "exitTime": 1}
      ] } ] })";
  std::string error;
  auto c = AnimatorController::FromJson(doc, &error);
  ASSERT_TRUE(c) << error;
  Node* n = Node::Create("n");
  Node* icon = Node::Create("Icon", n);
  auto* swatch = icon->Add<Swatch>();
  auto* counter = n->Add<EventCounter>();
  auto* a = n->Add<Animator>(c);
  // "default" decides the first state here, although Open stands first in the list.
  EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Closed"));
  a->SetBool("IsOpen", true);
  h.Frame(0.1);
  ASSERT_TRUE(a->GetCurrentStateInfo().IsName("Open"));
  EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().length, 0.5f);
  // Open was entered at time 0 by the frame before, so it is now at 0.3 of 0.5 s: scale 0.6, and
  // past the sprite key at 0.25 s.
  h.Frame(0.3);
  EXPECT_NEAR(icon->localScale().x, 0.6f, 1e-5f);
  EXPECT_EQ(swatch->sprite, "open");
  EXPECT_FLOAT_EQ(swatch->color.a, 0) << "a step key holds until the next key";
  h.Frame(0.3);
  EXPECT_EQ(counter->bumps, 1);
  // All conditions of a transition must hold together. The trigger is not used up meanwhile, so
  // clearing the bool is enough to reach Hit two frames later.
  a->SetTrigger("Hit");  // the bool condition does not hold yet
  h.Frame(0.1);
  EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Open"));
  a->SetBool("IsOpen", false);
  h.Frame(0.1);
  EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Hit"));
  // The 0.4 s clip runs at speed 2, so the state reports 0.2 s.
  EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().length, 0.2f);
}

TEST_F(AnimatorTest, JsonDocumentErrorsAreReported) {
  // The mistakes are names of a clip, state or parameter that do not exist, a trigger condition on
  // a bool, keys of two and one values in the same curve, and text that breaks off.
  const struct {
    const char* doc;
    // Only this part of the message is looked for, so the words around it may change.
    const char* fragment;
  } cases[] = {
      {R"({"layers": [ {"states": [ {"name": "A", "clip": "nope"} ]} ]})", "unknown clip 'nope'"},
      {R"({"layers": [ {"states": [ {"name": "A"} ], "transitions": [ {"from": "A", "to": "B"} ]} ]})",
       "unknown state 'B'"},
      {R"({"layers": [ {"states": [ {"name": "A"} ], "transitions": [ {"from": "A", "to": "A", "trigger": "T"} ]} ]})",
       "unknown parameter 'T'"},
      {R"({"parameters": [ {"name": "T", "type": "bool"} ],
           "layers": [ {"states": [ {"name": "A"} ], "transitions": [ {"from": "A", "to": "A", "trigger": "T"} ]} ]})",
       "wrong type"},
      {R"({"clips": {"c": {"curves": [ {"property": "position", "keys": [ {"t": 0, "v": [1, 2]}, {"t": 1, "v": 3} ]} ]}},
           "layers": []})",
       "differ in size"},
      {R"({"layers": [ )", "parse"},
  };
  for (const auto& k : cases) {
    std::string error;
    EXPECT_FALSE(AnimatorController::FromJson(k.doc, &error)) << k.doc;
    EXPECT_NE(error.find(k.fragment), std::string::npos) << error;
  }
}

}  // namespace
