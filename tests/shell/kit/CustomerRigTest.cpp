// The customer figure drivers on real customer figures: what they set and queue on track 0, when
// the look-around loops come round again, and that nothing stops a running loop.
#include <cmath>
#include <string>
#include <vector>

#include "KitFixture.h"
#include "engine/anim/SkeletonImage.h"
#include "engine/core/Node.h"
#include "shell/kit/CustomerFigure.h"
#include "shell/kit/CustomerRig.h"
#include "shell/kit/SpinCharacterAnimation.h"

using namespace engine;
using kit_test::KitTest;

namespace {

using Names = std::vector<std::string>;

// The three look-around loops: what each queues behind Idle.
const Names kLoopOne = {"Looking_Right_Cross_Down", "Idle", "Looking_Left", "Idle", "Looking_Right", "Idle",
                        "Looking_Left_Cross_Down", "Idle"};
// Differs from kLoopOne only in its first and seventh entries, which are swapped. All three lists
// hold eight entries and end on Idle, a length that the restart check in
// IdelAnimTwiceRunsTwoLoopsEachOnItsOwnPeriod relies on.
const Names kLoopTwo = {"Looking_Left_Cross_Down", "Idle", "Looking_Left", "Idle", "Looking_Right", "Idle",
                        "Looking_Right_Cross_Down", "Idle"};
const Names kLoopThree = {"Looking_Down", "Idle", "Looking_Right", "Idle", "Looking_Left", "Idle",
                          "Looking_Left_Cross_Down", "Idle"};

// The playing entry is not part of the queue, so a loop that has just started gives its eight
// names here and its Idle through Current(). Once the first look begins, seven are left.
Names Queued(anim::SkeletonImage* figure) {
  Names out;
  for (const auto& e : figure->tracks()->Queue(0)) out.push_back(e.get()->name());
  return out;
}

// A track with nothing on it gives an empty name, so a comparison fails plainly instead of
// dereferencing null.
std::string Current(anim::SkeletonImage* figure) {
  auto e = figure->tracks()->GetCurrent(0);
  return e ? e->name() : std::string();
}

// Every entry loops, and each queued one begins when the one before it has played through once.
bool AllLoopingEachAfterThePrevious(anim::SkeletonImage* figure) {
  // Needs something playing on track 0, as the entry is used unchecked. The walk compares each
  // queued entry's delay with the length of the one before it: behind a 2 s Idle the first look
  // must have a delay of 2.
  auto before = figure->tracks()->GetCurrent(0);
  if (!before->loop()) return false;
  for (const auto& e : figure->tracks()->Queue(0)) {
    if (!e->loop() || std::abs(e->delay() - before->duration()) > 1e-4f) return false;
    before = e;
  }
  return true;
}

template <class Rig>
struct Figure {
  anim::SkeletonImage* image;
  Rig* rig;
};

// The rig sits on the figure's own node, below a slot that the tests destroy to remove both.
// character and DelayInvok are filled in after Add(), so they must be set before a loop is
// started.
template <class Rig>
Figure<Rig> MakeRigged(float delayInvok, int look = 0) {
  Node* slot = Node::Create("Slot");
  auto* image = Games::MakeCustomerFigure(slot, look);
  auto* rig = image->node()->template Add<Rig>();
  rig->character = image;
  rig->DelayInvok = delayInvok;
  return {image, rig};
}

}  // namespace

TEST(SpinCharacterAnimation, NamesFollowTheValuesAndEveryCustomerLookHasThem) {
  struct Case {
    Games::SpinCharacterAnimation value;
    int number;
    const char* name;
  };
  // These samples pin the numbering at both ends and in between; a value inserted or dropped among
  // them would shift the later numbers.
  const Case cases[] = {{Games::SpinCharacterAnimation::Dance_1, 0, "Dance_1"},
                        {Games::SpinCharacterAnimation::Full_happy, 8, "Full_happy"},
                        {Games::SpinCharacterAnimation::Idle, 11, "Idle"},
                        {Games::SpinCharacterAnimation::Looking_Left_Cross_UP, 16, "Looking_Left_Cross_UP"},
                        {Games::SpinCharacterAnimation::Tap_10_NO, 35, "Tap_10_NO"},
                        {Games::SpinCharacterAnimation::Tap_8_Angry, 38, "Tap_8_Angry"},
                        {Games::SpinCharacterAnimation::Tap_9Cray, 39, "Tap_9Cray"},
                        {Games::SpinCharacterAnimation::Tee, 40, "Tee"}};
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<int>(c.value), c.number) << c.name;
    EXPECT_EQ(Games::ToString(c.value), c.name);
  }
  // 41 is one past the last value, and a value without a name comes back as its number in digits.
  // The loop below uses this to spot unnamed values.
  EXPECT_EQ(Games::ToString(static_cast<Games::SpinCharacterAnimation>(41)), "41");

  const auto& looks = Games::CustomerLooks();
  ASSERT_EQ(looks.size(), 12u);
  for (const auto& look : looks)
    for (int i = 0; i < Games::kSpinCharacterAnimationCount; ++i) {
      const std::string name = Games::ToString(static_cast<Games::SpinCharacterAnimation>(i));
      EXPECT_NE(name, std::to_string(i)) << "value " << i << " has no name";
      // A driver that plays an animation by name needs it in whichever look the figure wears, so
      // every name is looked up in every look.
      EXPECT_NE(look->FindAnimation(name), nullptr) << look->name << " lacks " << name;
    }
}

using CustomerRig = KitTest;

TEST_F(CustomerRig, IdelAnimPicksEachLoopAtRandomAndLogsItsNumber) {
  const struct {
    const char* log;
    const Names* queued;
  } loops[] = {{"zero ", &kLoopOne}, {"one ", &kLoopTwo}, {"two ", &kLoopThree}};
  int seen[3] = {0, 0, 0};
  // Fixed seeds make the draws repeatable. An even choice would give about 20 of each loop, so
  // requiring 8 leaves wide room for chance.
  for (int seed = 0; seed < 60; ++seed) {
    Random::Seed(seed);
    // The loop is recognised by its log line appearing exactly once, so lines from the previous
    // seed must be gone first.
    Log::Clear();
    // A period of 30 s keeps the loop from coming round while its queue is examined.
    auto f = MakeRigged<LeftCustomerRig>(30);
    f.rig->IdelAnim();
    int which = -1;
    for (int i = 0; i < 3; ++i)
      if (Log::Count(loops[i].log) == 1) which = i;
    ASSERT_NE(which, -1) << "no loop was logged";
    ++seen[which];
    EXPECT_EQ(Current(f.image), "Idle");
    EXPECT_EQ(Queued(f.image), *loops[which].queued) << loops[which].log;
    EXPECT_TRUE(AllLoopingEachAfterThePrevious(f.image));
    // The logged numbers start at zero and the method names at One, so "zero " goes with
    // CharacterAnimOne. The pending call shows that the loop has also scheduled its own return.
    EXPECT_TRUE(f.rig->IsInvoking(which == 0 ? "CharacterAnimOne" : which == 1 ? "CharacterAnimTwo" : "CharacterAnimThree"));
    Destroy(f.image->node()->parent());
    h.Frame();
  }
  for (int i = 0; i < 3; ++i) EXPECT_GE(seen[i], 8) << loops[i].log;
}

TEST_F(CustomerRig, EachLoopSetsIdleQueuesItsLooksAndComesRoundEveryDelayInvok) {
  const struct {
    void (CustomerRigBase::*loop)();
    const Names* queued;
  } cases[] = {{&CustomerRigBase::CharacterAnimOne, &kLoopOne},
               {&CustomerRigBase::CharacterAnimTwo, &kLoopTwo},
               {&CustomerRigBase::CharacterAnimThree, &kLoopThree}};
  for (const auto& c : cases) {
    // The period of 3 s is shorter than the whole queue, so each round is cut off: Idle from 0 to
    // 2 s, the first look from 2 to 3 s, then Idle again.
    auto f = MakeRigged<RightCustomerRig>(3);
    const double start = Time::time();
    (f.rig->*c.loop)();
    EXPECT_EQ(Current(f.image), "Idle");
    EXPECT_EQ(Queued(f.image), *c.queued);
    // Idle plays through (2 s), then the first look begins.
    h.Seconds(2.5);
    EXPECT_EQ(Current(f.image), (*c.queued)[0]);
    // The first look has moved from the queue to the playing entry, which leaves 7 of 8.
    EXPECT_EQ(Queued(f.image).size(), 7u);
    // At DelayInvok the loop starts over from Idle with the whole queue.
    StepUntil([&] { return Current(f.image) == "Idle"; }, testing_support::Harness::kFrame);
    EXPECT_NEAR(Time::time() - start, 3.0, 0.02);
    // A full queue proves a restart; an Idle reached by playing the queue through would have fewer
    // entries behind it.
    EXPECT_EQ(Queued(f.image), *c.queued);
    // And again after another period.
    h.Seconds(2.5);
    EXPECT_EQ(Current(f.image), (*c.queued)[0]);
    StepUntil([&] { return Current(f.image) == "Idle"; }, testing_support::Harness::kFrame);
    EXPECT_NEAR(Time::time() - start, 6.0, 0.02);
    Destroy(f.image->node()->parent());
    h.Frame();
  }
}

TEST_F(CustomerRig, HappyAndAngryReplaceWhatPlaysUntilTheLoopComesRound) {
  const struct {
    void (CustomerRigBase::*anim)();
    const char* name;
  } cases[] = {{&CustomerRigBase::HappyAnim, "Happy"}, {&CustomerRigBase::AngryAnim, "Tap_8_Angry"}};
  for (const auto& c : cases) {
    // The loop starts at 0 with a period of 3 s and the mood is set at 1 s. The checks at 2.9 and
    // 3.1 s then lie just before and just after the loop's return, which shows that the mood does
    // not cancel it.
    auto f = MakeRigged<LeftCustomerRig>(3);
    f.rig->CharacterAnimOne();
    h.Seconds(1);
    (f.rig->*c.anim)();
    EXPECT_EQ(Current(f.image), c.name);
    EXPECT_TRUE(f.image->tracks()->GetCurrent(0)->loop());
    EXPECT_TRUE(Queued(f.image).empty()) << "the queue of the loop must go";
    // It loops on past its own length...
    h.Seconds(1.9);
    EXPECT_EQ(Current(f.image), c.name);
    // ...until the running loop sets Idle again.
    h.Seconds(0.2);
    EXPECT_EQ(Current(f.image), "Idle");
    EXPECT_EQ(Queued(f.image), kLoopOne);
    Destroy(f.image->node()->parent());
    h.Frame();
  }
}

TEST_F(CustomerRig, IdelAnimTwiceRunsTwoLoopsEachOnItsOwnPeriod) {
  auto f = MakeRigged<LeftCustomerRig>(3);
  f.rig->IdelAnim();
  h.Seconds(1);
  // The second call leaves the first loop's schedule running, so both keep restarting the same
  // track whichever loops were drawn.
  f.rig->IdelAnim();
  // Restarts at 3 and 4, then 6 and 7: each sets a new Idle with the whole queue behind it (an
  // entry that begins from the queue leaves fewer behind it).
  std::vector<double> restarts;
  // Taken after the second call, so the Idle which that call has just set is not counted as a
  // restart.
  auto last = f.image->tracks()->GetCurrent(0);
  // The first call was made a second ago, and times are measured from it.
  const double start = Time::time() - 1;
  while (Time::time() - start < 7.5) {
    h.Frame();
    auto now = f.image->tracks()->GetCurrent(0);
    // Idle also begins from the queue, but then at most 6 entries follow it. Only a fresh start
    // has all 8 behind it, and comparing entries instead of names counts each start once.
    if (now != last && now->name() == "Idle" && Queued(f.image).size() == 8) restarts.push_back(Time::time() - start);
    last = now;
  }
  ASSERT_EQ(restarts.size(), 4u);
  const double expected[] = {3, 4, 6, 7};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(restarts[i], expected[i], 0.02) << i;
}

TEST_F(CustomerRig, AFigureWithoutSkeletonOrWithoutGraphicIsLeftAlone) {
  Node* n = Node::Create("Empty");
  auto* image = n->Add<anim::SkeletonImage>();
  auto* rig = n->Add<LeftCustomerRig>();
  rig->character = image;
  rig->DelayInvok = 1;
  rig->IdelAnim();
  rig->HappyAnim();
  auto* bare = Node::Create("Bare")->Add<RightCustomerRig>();
  bare->AngryAnim();
  bare->CharacterAnimTwo();
  // With a period of 1 s this leaves time for repeated calls to reach the figure as well, not just
  // the direct ones above.
  h.Seconds(2.5);
  EXPECT_FALSE(image->valid());
}

TEST_F(CustomerRig, AFigureNotYetEnabledIsBuiltWhenTheRigFirstDrivesIt) {
  Node* slot = Node::Create("Slot");
  // The slot is inactive before the figure is made, so the figure is not enabled. The rig lives on
  // a separate active node, and HappyAnim() has to get the figure built before it can set a track.
  slot->SetActive(false);
  auto* image = Games::MakeCustomerFigure(slot, 3);
  auto* rig = Node::Create("Rig")->Add<LeftCustomerRig>();
  rig->character = image;
  rig->HappyAnim();
  ASSERT_TRUE(image->valid());
  EXPECT_EQ(Current(image), "Happy");
}

TEST_F(CustomerRig, HomeScreenFigureStartsOnItsFirstFrameAndRepeats) {
  Node* slot = Node::Create("Home");
  auto* image = Games::MakeCustomerFigure(slot, 5);
  // No method of this rig is called: it starts by itself on the first frame, so its fields must be
  // filled in before h.Frame().
  auto* rig = image->node()->Add<HomeScreenRig>();
  rig->character = image;
  rig->DelayInvok = 4;
  EXPECT_EQ(Queued(image), Names{}) << "nothing before the first frame";
  h.Frame();
  const double start = Time::time();
  EXPECT_EQ(Current(image), "Idle");
  EXPECT_EQ(Queued(image), (Names{"Happy", "Idle"}));
  h.Seconds(2.5);  // Idle 2 s, then Happy
  EXPECT_EQ(Current(image), "Happy");
  h.Seconds(1);  // Happy 1 s, then the last Idle holds
  EXPECT_EQ(Current(image), "Idle");
  EXPECT_TRUE(Queued(image).empty());
  // Idle is already playing here, so its name cannot show the restart; the queue filling up again
  // does.
  StepUntil([&] { return !Queued(image).empty(); }, testing_support::Harness::kFrame);
  EXPECT_NEAR(Time::time() - start, 4.0, 0.02);
  EXPECT_EQ(Queued(image), (Names{"Happy", "Idle"}));
}
