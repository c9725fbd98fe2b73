/*
 * Checks skeletal animation in three layers: tracks that decide which animation is current and
 * when the next begins, clips that turn a time into a pose, and the JSON reader that builds a
 * model. The track tests share one small model built in code and move time with Update. Apply then
 * writes the current entries into a Skeleton's pose, and UpdateWorldTransform must follow before
 * world positions or attachment corners are read. The JSON tests use no tracks; they apply a clip
 * to a pose directly, or check that a faulty document gives no model and a telling message.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationTracks.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace engine::anim;

namespace {

// A tiny figure: root > body > arm, a body slot and an arm slot; animations of 1 s ("A", "Wave"),
// 0.5 s ("B"), 2 s ("C").
std::shared_ptr<SkeletonModel> Figure() {
  // Bones and slots are referred to by the index that AddBone and AddSlot return, so a parent must
  // be added before its child. Positions are relative to the parent: the body is 100 above the
  // root, and the arm is 20 to the right of the body and turned by 90 degrees.
  auto m = std::make_shared<SkeletonModel>();
  m->name = "figure";
  const int root = m->AddBone("root", -1);
  const int body = m->AddBone("body", root, 0, 100);
  const int arm = m->AddBone("arm", body, 20, 0, 90);
  const int bodySlot = m->AddSlot("body", body, "torso");
  const int armSlot = m->AddSlot("arm", arm, "arm");
  Skin& def = m->defaultSkin();
  def.Add(bodySlot, Attachment{"torso", "shapes/torso", 0, 0, 0, 40, 60});
  def.Add(armSlot, Attachment{"arm", "shapes/arm", 10, 0, 0, 20, 8});
  // The arm slot has two attachments in the default skin. The setup pose shows "arm"; "fist"
  // appears only when an animation such as "Wave" asks for it.
  def.Add(armSlot, Attachment{"fist", "shapes/hand", 10, 0, 0, 10, 10});
  // This skin replaces the torso alone, which leaves the arm slot to test the fallback to the
  // default skin.
  m->AddSkin("red").Add(bodySlot, Attachment{"torso", "shapes/torso_red", 0, 0, 0, 40, 60});
  m->AddAnimation("A").Rotate(body, 0, 0).Rotate(body, 1, 10);
  m->AddAnimation("B").Translate(body, 0, 0, 0).Translate(body, 0.5f, 0, 10);
  // With no keys there is nothing to take a length from, so the 2 s are set by hand. An animation
  // without keys leaves the setup pose, which the mixing test relies on.
  m->AddAnimation("C").SetDuration(2);
  m->AddAnimation("Wave")
      .Rotate(arm, 0, 0)
      .Rotate(arm, 1, 90)
      .Scale(body, 0, 1, 1)
      .Scale(body, 1, 2, 0.5f)
      .Show(armSlot, 0.5f, "fist")
      .Tint(bodySlot, 0, Color(1, 1, 1, 1))
      .Tint(bodySlot, 1, Color(1, 0, 0, 1));
  return m;
}

struct TracksTest : ::testing::Test {
  // The model must stay declared above the tracks, since members are initialised in declaration
  // order and the tracks are built from it.
  std::shared_ptr<SkeletonModel> model = Figure();
  AnimationTracks tracks{model};
  void SetUp() override {
    // The log outlives a single test, so it is emptied first; otherwise lines from an earlier test
    // could spoil a count. Echo is off only while the test runs, and TearDown turns it on again.
    Log::Clear();
    Log::SetEcho(false);
  }
  void TearDown() override { Log::SetEcho(true); }
  // Steps in small pieces, as frames would.
  void Run(float seconds, float dt = 0.05f) {
    // The last step is cut to what is left, so Run(0.12f) makes steps of 0.05, 0.05 and 0.02. The
    // small margin ends the loop when rounding leaves t a hair below the target.
    for (float t = 0; t < seconds - 1e-6f; t += dt) tracks.Update(std::min(dt, seconds - t));
  }
  std::string Current(int track = 0) {
    auto e = tracks.GetCurrent(track);
    return e ? e->name() : std::string("<none>");
  }
};

TEST_F(TracksTest, SetAnimationReplacesTheCurrentEntryAndItsQueue) {
  tracks.SetAnimation(0, "A", true);
  tracks.AddAnimation(0, "B", true);
  tracks.AddAnimation(0, "C", false);
  // The queue counts only waiting entries; "A" is current and not among them.
  ASSERT_EQ(tracks.Queue(0).size(), 2u);
  Run(0.5f);
  auto d = tracks.SetAnimation(0, "Wave", true);
  ASSERT_TRUE(d);
  EXPECT_EQ(Current(), "Wave");
  EXPECT_FLOAT_EQ(d->trackTime(), 0);
  EXPECT_TRUE(tracks.Queue(0).empty());
  Run(5);
  EXPECT_EQ(Current(), "Wave") << "nothing queued before the set may follow it";
}

// Time left over at a change goes to the next entry. A ends at 1.0, so at 1.1 B already stands at
// 0.1; B ends at 1.5, so at 1.6 C stands at 0.1. Looping doesn't keep an entry on the track once
// something is queued behind it.
TEST_F(TracksTest, QueuedEntryBeginsWhenTheOneBeforeHasPlayedThroughOnce) {
  tracks.SetAnimation(0, "A", true);  // 1 s
  tracks.AddAnimation(0, "B", true);  // 0.5 s
  tracks.AddAnimation(0, "C", true);
  Run(0.9f);
  EXPECT_EQ(Current(), "A");
  Run(0.2f);  // 1.1
  EXPECT_EQ(Current(), "B");
  EXPECT_NEAR(tracks.GetCurrent(0)->trackTime(), 0.1f, 1e-4f);
  Run(0.3f);  // 1.4: B has not played through yet, though it loops
  EXPECT_EQ(Current(), "B");
  Run(0.2f);  // 1.6
  EXPECT_EQ(Current(), "C");
  EXPECT_NEAR(tracks.GetCurrent(0)->trackTime(), 0.1f, 1e-4f);
  Run(10);
  EXPECT_EQ(Current(), "C") << "the last entry loops on";
  EXPECT_TRUE(tracks.GetCurrent(0)->loop());
}

TEST_F(TracksTest, QueuingBehindAnEntryAlreadyPlayingUsesTheEndOfItsPass) {
  const struct {
    bool loop;
    float played;
    float startsAfter;  // seconds after the AddAnimation call
  } cases[] = {
      {true, 2.3f, 0.7f},   // looping: at the end of the pass it is in (3.0)
      {false, 0.4f, 0.6f},  // not looping: when it reaches its end
      {false, 1.7f, 0.0f},  // not looping, already past its end: at the next update
  };
  for (const auto& k : cases) {
    // Each case gets tracks of its own, as an entry left by the previous case would shift the
    // timing.
    AnimationTracks t(model);
    t.SetAnimation(0, "A", k.loop);
    t.Update(k.played);
    t.AddAnimation(0, "B", false);
    // The change is bracketed: 0.01 s before it A must still be current, and the 0.02 s update
    // below lands 0.01 s after it. For a start of 0 there is no "before" to check, so only the
    // later update runs.
    if (k.startsAfter > 0) {
      t.Update(k.startsAfter - 0.01f);
      EXPECT_EQ(t.GetCurrent(0)->name(), "A") << k.played;
    }
    t.Update(0.02f);
    EXPECT_EQ(t.GetCurrent(0)->name(), "B") << k.played;
  }
}

// A positive delay replaces waiting for the end of the pass: C lasts 2 s, yet B takes over 0.3 s
// after C began, between the checks at 0.25 and 0.35.
TEST_F(TracksTest, DelayAboveZeroCountsFromTheStartOfTheEntryBefore) {
  tracks.SetAnimation(0, "C", true);  // 2 s
  auto b = tracks.AddAnimation(0, "B", false, 0.3f);
  EXPECT_FLOAT_EQ(b->delay(), 0.3f);
  Run(0.25f);
  EXPECT_EQ(Current(), "C");
  Run(0.1f);
  EXPECT_EQ(Current(), "B");

  // On an empty track the entry starts at once, or after its delay.
  tracks.AddAnimation(1, "A", true);
  EXPECT_EQ(Current(1), "A");
  // A delayed entry on an empty track is current at once, but its time starts below zero. It
  // counts up from -0.5, so 0.6 s later it stands at 0.1.
  auto late = tracks.AddAnimation(2, "A", true, 0.5f);
  EXPECT_EQ(Current(2), "A");
  EXPECT_LT(late->trackTime(), 0);
  Run(0.6f);
  EXPECT_NEAR(late->trackTime(), 0.1f, 1e-4f);
}

TEST_F(TracksTest, MissingAnimationNameChangesNothingAndIsLogged) {
  tracks.SetAnimation(0, "A", true);
  tracks.AddAnimation(0, "B", false);
  Run(0.4f);
  EXPECT_EQ(tracks.SetAnimation(0, "Nope", true), nullptr);
  EXPECT_EQ(tracks.AddAnimation(0, "Nope", true), nullptr);
  // Track 3 has never been used; the failed call must not leave an entry there either.
  EXPECT_EQ(tracks.SetAnimation(3, "Nope", true), nullptr);
  EXPECT_EQ(Current(), "A");
  EXPECT_NEAR(tracks.GetCurrent(0)->trackTime(), 0.4f, 1e-4f);
  ASSERT_EQ(tracks.Queue(0).size(), 1u);
  EXPECT_EQ(tracks.Queue(0)[0]->name(), "B");
  EXPECT_EQ(tracks.GetCurrent(3), nullptr);
  EXPECT_EQ(Log::Count("Skeleton 'figure' has no animation 'Nope'"), 3);
  // The failed calls must not disturb the timing: 0.4 + 0.7 = 1.1 s, past the end of A, so the B
  // queued earlier follows as planned.
  Run(0.7f);
  EXPECT_EQ(Current(), "B");
}

// Keys are offsets from the setup pose: rotation is added (90 + 45), scale multiplies (1 to 2
// gives 1.5 halfway, 1 to 0.5 gives 0.75). The attachment key sits at exactly 0.5 s and counts as
// reached at that time.
TEST_F(TracksTest, AnimationsPoseBonesAndSlotsRelativeToTheSetupPose) {
  Skeleton sk(model);
  tracks.SetAnimation(0, "Wave", false);
  tracks.Update(0.5f);
  tracks.Apply(sk);
  // World positions are computed from the pose, so this must come after Apply and before boneWorld
  // is read.
  sk.UpdateWorldTransform();
  const int body = model->FindBone("body"), arm = model->FindBone("arm");
  const int bodySlot = model->FindSlot("body"), armSlot = model->FindSlot("arm");
  EXPECT_FLOAT_EQ(sk.pose.bones[arm].rotation, 90 + 45);
  EXPECT_FLOAT_EQ(sk.pose.bones[body].scaleX, 1.5f);
  EXPECT_FLOAT_EQ(sk.pose.bones[body].scaleY, 0.75f);
  EXPECT_EQ(sk.pose.slots[armSlot].attachment, "fist");
  EXPECT_FLOAT_EQ(sk.pose.slots[bodySlot].color.g, 0.5f);
  EXPECT_EQ(sk.CurrentAttachment(armSlot)->sprite, "shapes/hand");
  // The arm's origin: 20 units right of the body, scaled by the body's 1.5.
  EXPECT_NEAR(sk.boneWorld(arm).x, 30, 1e-4f);
  EXPECT_NEAR(sk.boneWorld(arm).y, 100, 1e-4f);

  // Past the end a one-shot holds its last pose; a fresh apply starts from the setup pose again.
  tracks.Update(2);
  tracks.Apply(sk);
  EXPECT_FLOAT_EQ(sk.pose.bones[arm].rotation, 180);
  // No mix time is set in this test, so the change is immediate and "Wave" leaves no trace in the
  // next pose.
  tracks.SetAnimation(0, "B", false);
  tracks.Apply(sk);
  EXPECT_FLOAT_EQ(sk.pose.bones[arm].rotation, 90) << "bones the new animation does not key go back to setup";
  EXPECT_EQ(sk.pose.slots[armSlot].attachment, "arm");
}

TEST_F(TracksTest, AttachmentCornersFollowTheBoneAndTheSkinFallsBackToDefault) {
  Skeleton sk(model);
  sk.UpdateWorldTransform();
  Vec2 c[4];
  // The arm bone points up (90 degrees); its 20 x 8 attachment is centred 10 units along it.
  ASSERT_TRUE(sk.AttachmentCorners(model->FindSlot("arm"), c));
  // The arm's origin is (20, 100), so the attachment's centre is (20, 110). Its width of 20 runs
  // upwards, y 100 to 120, and its height of 8 sideways, x 16 to 24. Corners 0 and 2 are opposite
  // ones.
  EXPECT_NEAR(c[0].x, 24, 1e-4f);
  EXPECT_NEAR(c[0].y, 100, 1e-4f);
  EXPECT_NEAR(c[2].x, 16, 1e-4f);
  EXPECT_NEAR(c[2].y, 120, 1e-4f);
  EXPECT_TRUE(sk.SetSkin("red"));
  // An unknown skin is refused and the one set before stays, as the red torso below shows.
  EXPECT_FALSE(sk.SetSkin("blue"));
  EXPECT_EQ(sk.CurrentAttachment(model->FindSlot("body"))->sprite, "shapes/torso_red");
  EXPECT_EQ(sk.CurrentAttachment(model->FindSlot("arm"))->sprite, "shapes/arm");
}

TEST_F(TracksTest, DefaultMixBlendsFromThePreviousPose) {
  tracks.defaultMix = 0.2f;
  Skeleton sk(model);
  const int body = model->FindBone("body");
  tracks.SetAnimation(0, "A", false);
  tracks.Update(1);  // A at 10 degrees
  tracks.SetAnimation(0, "C", true);  // C keys nothing: setup, 0 degrees
  // Half of the 0.2 s mix has passed, so the pose is halfway between A's held 10 degrees and
  // setup: 5. After another 0.15 s the mix is over and A no longer counts.
  tracks.Update(0.1f);
  tracks.Apply(sk);
  EXPECT_NEAR(sk.pose.bones[body].rotation, 5, 1e-4f);
  tracks.Update(0.15f);
  tracks.Apply(sk);
  EXPECT_NEAR(sk.pose.bones[body].rotation, 0, 1e-4f);
}

TEST_F(TracksTest, HigherTracksApplyOverLowerOnes) {
  Skeleton sk(model);
  const int body = model->FindBone("body");
  tracks.SetAnimation(0, "A", false);
  tracks.SetAnimation(1, "B", false);
  tracks.Update(0.5f);
  tracks.Apply(sk);
  // A gives 5 degrees halfway through its 10, and B adds 5 to 10 keys on another property: half a
  // second is B's full length, so y is 100 + 10. Track 1 doesn't key rotation and leaves track 0's
  // value alone.
  EXPECT_FLOAT_EQ(sk.pose.bones[body].rotation, 5);
  EXPECT_FLOAT_EQ(sk.pose.bones[body].y, 110);
  tracks.ClearTrack(1);
  tracks.Apply(sk);
  EXPECT_FLOAT_EQ(sk.pose.bones[body].y, 100);
}

TEST(SkeletonJsonTest, ReadsBonesSlotsSkinsAndAnimations) {
  const char* doc = R"({
    "name": "kid", "bounds": {"x": -50, "y": 0, "width": 100, "height": 200},
    "bones": [ {"name": "root"}, {"name": "head", "parent": "root", "y": 150, "rotation": 5} ],
    "slots": [ {"name": "face", "bone": "head", "attachment": "smile", "color": [1, 0.5, 0.5]} ],
    "skins": { "default": { "face": { "smile": {"sprite": "emoji/face_smile", "width": 80, "height": 80},
                                      "cry":   {"sprite": "emoji/face_crying", "y": 4, "width": 80, "height": 80} } },
               "cat": { "face": { "smile": {"sprite": "emoji/cat_face", "width": 90, "height": 90} } } },
    "animations": {
      "Sad": { "duration": 2,
               "bones": { "head": { "rotate": [ {"t": 0, "v": 0}, {"t": 1, "v": -20, "interp": "smooth"}, {"t": 2, "v": 0} ],
                                    "translate": [ {"t": 0, "v": [0, 0]}, {"t": 2, "v": [0, -10]} ],
                                    "scale": [ {"t": 0, "v": 1}, {"t": 2, "v": [1.2, 0.8]} ] } },
               "slots": { "face": { "attachment": [ {"t": 0, "v": "cry"}, {"t": 1.5, "v": null} ],
                                    "color": [ {"t": 0, "v": [0.5, 0.5, 1, 1], "interp": "step"}, {"t": 2, "v": [1, 1, 1, 1]} ] } } }
    } })";
  std::string error;
  auto m = SkeletonModel::FromJson(doc, &error);
  ASSERT_TRUE(m) << error;
  EXPECT_EQ(m->name, "kid");
  EXPECT_FLOAT_EQ(m->boundsHeight, 200);
  ASSERT_EQ(m->bones.size(), 2u);
  EXPECT_EQ(m->bones[1].parent, 0);
  EXPECT_FLOAT_EQ(m->slots[0].color.g, 0.5f);
  ASSERT_NE(m->FindSkin("cat"), nullptr);
  const SkeletonClip* sad = m->FindAnimation("Sad");
  ASSERT_NE(sad, nullptr);
  EXPECT_FLOAT_EQ(sad->duration(), 2);

  Skeleton sk(m);
  // At 1 s rotation is on its middle key, translation is halfway to -10 (150 - 5), and scaleX is
  // halfway from 1 to 1.2. A scale key may be one number for both axes. The step colour still
  // holds its first key, where a linear one would have reached 0.75.
  sad->Apply(*m, 1, false, sk.pose);
  EXPECT_FLOAT_EQ(sk.pose.bones[1].rotation, 5 - 20);
  EXPECT_FLOAT_EQ(sk.pose.bones[1].y, 145);
  EXPECT_FLOAT_EQ(sk.pose.bones[1].scaleX, 1.1f);
  EXPECT_EQ(sk.pose.slots[0].attachment, "cry");
  EXPECT_FLOAT_EQ(sk.pose.slots[0].color.r, 0.5f);
  // A null attachment key empties the slot from 1.5 s on.
  sad->Apply(*m, 1.6f, false, sk.pose);
  EXPECT_EQ(sk.CurrentAttachment(0), nullptr);
  sad->Apply(*m, 0.5f, false, sk.pose);
  // Each Apply works from the setup pose, not from what the last one left. The easing at half the
  // span is 0.5 * 0.5 * (3 - 2 * 0.5) = 0.5, so the head turns by -10 and ends at -5.
  EXPECT_FLOAT_EQ(sk.pose.bones[1].rotation, 5 - 20 * 0.5f * 0.5f * (3 - 1));
}

// Each document has one fault, and the message must contain the given fragment. An unknown bone is
// reported even if its timeline is empty, and a bone listed after its child counts as missing. A
// single number, fine for scale, is refused for translate.
TEST(SkeletonJsonTest, ErrorsNameTheFault) {
  const struct {
    const char* doc;
    const char* fragment;
  } cases[] = {
      {R"({"bones": [ {"name": "a", "parent": "b"}, {"name": "b"} ]})", "not listed before it"},
      {R"({"bones": [ {"name": "a"} ], "slots": [ {"name": "s", "bone": "x"} ]})", "unknown bone 'x'"},
      {R"({"bones": [ {"name": "a"} ], "slots": [ {"name": "s", "bone": "a", "attachment": "hat"} ]})",
       "attachment 'hat' that no skin has"},
      {R"({"bones": [ {"name": "a"} ], "animations": { "X": { "bones": { "b": { "rotate": [] } } } }})",
       "unknown bone 'b'"},
      {R"({"bones": [ {"name": "a"} ], "animations": { "X": { "bones": { "a": { "spin": [ {"t": 0, "v": 1} ] } } } }})",
       "unknown bone timeline 'spin'"},
      {R"({"bones": [ {"name": "a"} ], "slots": [ {"name": "s", "bone": "a"} ],
           "animations": { "X": { "slots": { "s": { "attachment": [ {"t": 0, "v": "hat"} ] } } } }})",
       "unknown attachment 'hat'"},
      {R"({"bones": [ {"name": "a"} ], "animations": { "X": { "bones": { "a": { "translate": [ {"t": 0, "v": 3} ] } } } }})",
       "[x, y]"},
      {R"({"bones": )", "parse"},
  };
  for (const auto& k : cases) {
    std::string error;
    EXPECT_FALSE(SkeletonModel::FromJson(k.doc, &error)) << k.doc;
    EXPECT_NE(error.find(k.fragment), std::string::npos) << error;
  }
}

}  // namespace
