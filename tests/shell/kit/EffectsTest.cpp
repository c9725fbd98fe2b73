// The self-running effects: particle clean-up, the button shine, drifting clouds, the rotator, the
// fruit-cut particle tint, and the haptics switch.
#include "KitFixture.h"
#include "engine/core/Node.h"
#include "engine/render/Particles.h"
#include "engine/render/Platform.h"
#include "shell/kit/AutoDistruct.h"
#include "shell/kit/ButtonGlowAnim.h"
#include "shell/kit/Cloth.h"
#include "shell/kit/Cloud.h"
#include "shell/kit/ColorChnager.h"
#include "shell/kit/Rotator.h"
#include "shell/kit/VibrationController.h"

using namespace engine;
using kit_test::KitTest;

namespace {

// One burst at the start, particles living 1.2 s: alive until about 1.2 s.
ParticleSystem* MakeBurst(Node* n) {
  auto* p = n->Add<ParticleSystem>();
  p->loop = false;
  p->duration = 0.1f;
  // With no steady emission the burst is the only source, so the last particle's death is set by
  // startLifetime alone.
  p->rateOverTime = 0;
  p->bursts = {Burst{0, 5, 1, 0.01f}};
  p->startLifetime = 1.2f;
  return p;
}

}  // namespace

using Effects = KitTest;

TEST_F(Effects, AutoDistructWaitsForTheParticlesInHalfSecondSteps) {
  for (bool onlyDeactivate : {false, true}) {
    Node* n = Node::Create("Effect");
    MakeBurst(n);
    auto* a = n->Add<AutoDistruct>();
    a->OnlyDeactivate = onlyDeactivate;
    // Destruction is one of the two outcomes, so the node is watched through a Ref, which turns
    // false when it goes, before the raw pointer is used again.
    const Ref<Node> ref(n);
    // Still alive at the checks of 0.5 s and 1 s, gone at the check of 1.5 s.
    h.Seconds(1.45);
    ASSERT_TRUE(ref);
    EXPECT_TRUE(n->activeSelf());
    h.Seconds(0.1);
    if (onlyDeactivate) {
      ASSERT_TRUE(ref);
      EXPECT_FALSE(n->activeSelf());
      // In this mode the node is merely inactive and still has to be removed before the next
      // round.
      Destroy(n);
    } else {
      EXPECT_FALSE(ref);
    }
    h.Frame();
  }
}

TEST_F(Effects, AutoDistructChecksAliveChildrenToo) {
  Node* n = Node::Create("Effect");
  // The parent's own system gets neither rate nor burst, so it cannot hold the effect open; only
  // the child's 1.2 s particles can.
  auto* own = n->Add<ParticleSystem>();
  own->loop = false;
  own->duration = 0.1f;
  own->rateOverTime = 0;
  MakeBurst(Node::Create("Sparks", n));
  n->Add<AutoDistruct>()->OnlyDeactivate = true;
  // Past the check at 1 s but before the one at 1.5 s, which finds the particles gone.
  h.Seconds(1.05);
  EXPECT_TRUE(n->activeSelf()) << "the child's particles still live";
  h.Seconds(0.5);
  EXPECT_FALSE(n->activeSelf());
}

TEST_F(Effects, ButtonGlowSweepsToTheMirroredXEveryTwoSeconds) {
  Node* n = Node::Create("Shine");
  n->SetLocalPosition({-120, 7, 0});
  n->Add<ButtonGlowAnim>();
  // The start position has been recorded by the end of the first frame; the sweep mirrors its x,
  // so it runs from -120 towards 120.
  h.Frame();
  EXPECT_EQ(n->Get<ButtonGlowAnim>()->initPos, (Vec3{-120, 7, 0}));
  h.Seconds(0.9);
  EXPECT_FLOAT_EQ(n->localPosition().x, -120);
  h.Seconds(0.35);  // the sweep began at 1 s
  EXPECT_GT(n->localPosition().x, -120);
  EXPECT_LT(n->localPosition().x, 120);
  EXPECT_FLOAT_EQ(n->localPosition().y, 7);
  h.Seconds(0.3);  // done at 1.5 s: back where it began
  EXPECT_EQ(n->localPosition(), (Vec3{-120, 7, 0}));
  h.Seconds(1.75);  // 3.25 s: the second sweep
  // Sweeps start two seconds apart, the first at 1 s and the second at 3 s, so the shine has left
  // its start again.
  EXPECT_GT(n->localPosition().x, -120);
}

TEST_F(Effects, CloudDriftsLeftAndWrapsToTheRightPoint) {
  Node* left = Node::Create("Left");
  left->SetPosition({-100, 0, 0});
  Node* right = Node::Create("Right");
  right->SetPosition({500, 40, 0});
  Node* n = Node::Create("Cloud");
  n->SetPosition({0, 10, 0});
  auto* c = n->Add<Cloud>();
  c->leftPoint = left;
  c->rightPoint = right;
  c->speed = 60;
  h.Seconds(1);
  EXPECT_NEAR(n->position().x, -60, 1.1f);
  EXPECT_FLOAT_EQ(n->position().y, 10);
  // From 0 at 60 units per second, the left point at -100 is reached after 100 / 60 s.
  h.Seconds(0.7);  // past the left point at about 1.67 s
  h.Frame();
  EXPECT_GT(n->position().x, 400);
  // The wrap takes over the right point's height too: y goes from 10 to 40.
  EXPECT_NEAR(n->position().y, 40, 1e-3f);
}

TEST_F(Effects, CloudMovesAlongItsOwnXAxis) {
  Node* n = Node::Create("Cloud");
  // Turned by 90 degrees, the cloud's own left points straight down, so 30 units per second give y
  // = -30 after a second. Neither end point is set here, and the cloud still drifts.
  n->SetLocalEulerAngles({0, 0, 90});
  auto* c = n->Add<Cloud>();
  c->speed = 30;
  h.Seconds(1);
  EXPECT_NEAR(n->position().x, 0, 1e-3f);
  EXPECT_NEAR(n->position().y, -30, 0.6f);
}

TEST_F(Effects, RotatorTurnsAboutTheVerticalAxisByTheCurveTimesSpeed) {
  Node* n = Node::Create("Wheel");
  n->SetLocalEulerAngles({10, 0, 20});
  auto* r = n->Add<Rotator>();
  // The curve is flat at 1, so each frame turns by exactly speed: 20 frames of 0.5 degrees make
  // 10. The step counts per frame, not per second.
  r->curve = EaseCurve::Linear({{0, 1}, {10, 1}});
  r->speed = 0.5f;  // half a degree a frame
  h.Frames(20);
  EXPECT_NEAR(r->time, 20 * testing_support::Harness::kFrame, 1e-4);
  const Vec3 e = n->eulerAngles();
  // The wheel started tilted by 10 and 20 degrees; the rotator writes the whole rotation and so
  // clears both.
  EXPECT_NEAR(e.x, 0, 1e-3f);
  EXPECT_NEAR(e.z, 0, 1e-3f);
  EXPECT_NEAR(e.y, 10, 1e-2f);
}

TEST_F(Effects, ColorChnagerTintsByFruitNameAndAlwaysPlaysTheFirstSystem) {
  const Color authored{0.1f, 0.9f, 0.3f, 0.5f};
  const struct {
    const char* name;
    bool tinted;
    Color color;
  } cases[] = {{"Banana(Clone)", true, {1, 0.8f, 0, 1}},
               {"Avocado(Clone)", true, {1, 0.8f, 0, 1}},
               {"Pineapple(Clone)", true, {0.8f, 0.45f, 0, 1}},
               {"Apple(Clone)", true, {0.7f, 0.15f, 0.1f, 1}},
               {"Apple", false, authored},
               {"Watermelon(Clone)", false, authored}};
  for (const auto& c : cases) {
    Node* n = Node::Create("Cut");
    auto* cc = n->Add<ColorChnager>();
    ParticleSystem* systems[3];
    for (int i = 0; i < 3; ++i) {
      systems[i] = Node::Create("P", n)->Add<ParticleSystem>();
      // Stopped first, so that a system found playing afterwards was started by ParticlePlay().
      systems[i]->Stop(true, true);
      systems[i]->startColor = ColorRange(authored);
    }
    cc->one = systems[0];
    cc->two = systems[1];
    cc->three = systems[2];
    Log::Clear();
    cc->ParticlePlay(c.name);
    ASSERT_GE(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0], c.name);
    // The name is logged for any fruit, and a second fixed line only when a tint applies.
    EXPECT_EQ(Log::Lines().size(), c.tinted ? 2u : 1u) << c.name;
    EXPECT_EQ(Log::Contains("IN SIDE SDFSAF AS"), c.tinted) << c.name;
    // The tint reaches all three systems although just the first one is played.
    for (auto* p : systems) EXPECT_EQ(p->startColor.a, c.color) << c.name;
    EXPECT_TRUE(systems[0]->isPlaying()) << c.name;
    EXPECT_FALSE(systems[1]->isPlaying());
    EXPECT_FALSE(systems[2]->isPlaying());
    Destroy(n);
    h.Frame();
  }
}

TEST_F(Effects, VibrationControllerVibratesOnlyWhileSwitchedOn) {
  // The vibration count is shared by the whole process, so it is cleared before exact numbers are
  // compared.
  engine::Platform::Reset();
  auto* v = Node::Create("Haptics")->Add<Games::Lobby::VibrationController>();
  EXPECT_EQ(Games::Lobby::VibrationController::instance.get(), v);
  EXPECT_FALSE(v->vibrate);
  v->Impact();
  EXPECT_EQ(engine::Platform::vibrationCount(), 0) << "off by default";
  v->vibrate = true;
  v->Impact();
  EXPECT_EQ(engine::Platform::vibrationCount(), 1);
  v->vibrate = false;
  v->Impact();
  EXPECT_EQ(engine::Platform::vibrationCount(), 1);
}

TEST(DataHolders, ClothIsARecordOfItsNames) {
  Cloth cloth{{"Dress", "Hat"}};
  const std::string text = engine::Json::ToJson(cloth);
  // The member name is the JSON key, so renaming the member changes the stored text.
  EXPECT_EQ(text, R"({"GirlClothName":["Dress","Hat"]})");
  auto back = engine::Json::FromJson<Cloth>(text);
  // Parsing may yield nothing, so the result is tested before it is dereferenced.
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GirlClothName, cloth.GirlClothName);
}
