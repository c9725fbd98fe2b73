// Particle systems on stepped time: lifetimes, bursts and rates, stop/clear/alive with children,
// unscaled time, repeatability from the seed. And the finger trail's points.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Particles.h"
#include "support/Harness.h"

using namespace engine;

namespace {

constexpr double kDt = 0.1;  // exact steps keep the counts exact

ParticleSystem* MakeBurst(const char* name, int count, float lifetime, Node* parent = nullptr) {
  auto* p = Node::Create(name, parent)->Add<ParticleSystem>();
  p->rateOverTime = 0;
  p->bursts = {{0, static_cast<float>(count)}};
  p->startLifetime = lifetime;
  p->loop = false;
  p->duration = 0.5f;
  return p;
}

}  // namespace

TEST(Particles, ConstantLifetimeBurstLivesExactlyThatLong) {
  testing_support::Harness h;
  ParticleSystem* p = MakeBurst("Burst", 12, 1.0f);
  h.Frame(kDt);
  EXPECT_EQ(p->particleCount(), 12);
  for (const auto& q : p->particles()) EXPECT_FLOAT_EQ(q.lifetime, 1.0f);
  h.Frames(8, kDt);  // 0.9 s: still there
  EXPECT_EQ(p->particleCount(), 12);
  EXPECT_TRUE(p->IsAlive());
  h.Frames(2, kDt);  // past 1 s
  EXPECT_EQ(p->particleCount(), 0);
  EXPECT_FALSE(p->IsAlive());
  EXPECT_TRUE(p->isStopped());
}

TEST(Particles, RateOverTimeEmitsThatManyPerSecondAndLoops) {
  testing_support::Harness h;
  auto* p = Node::Create("Rain")->Add<ParticleSystem>();
  p->rateOverTime = 20;
  p->duration = 1;
  p->loop = true;
  p->startLifetime = 100;
  h.Frames(25, kDt);  // 2.5 s over two and a half cycles
  EXPECT_EQ(p->particleCount(), 50);
  EXPECT_TRUE(p->isEmitting());
  // Not looping: one cycle's worth, then it stops emitting while its particles live on.
  auto* once = Node::Create("Once")->Add<ParticleSystem>();
  once->rateOverTime = 20;
  once->duration = 1;
  once->loop = false;
  once->startLifetime = 100;
  h.Frames(25, kDt);
  EXPECT_EQ(once->particleCount(), 20);
  EXPECT_FALSE(once->isEmitting());
  EXPECT_TRUE(once->IsAlive());
}

TEST(Particles, StopLetsParticlesPlayOutClearRemovesThem) {
  testing_support::Harness h;
  auto* p = Node::Create("Smoke")->Add<ParticleSystem>();
  p->rateOverTime = 10;
  p->startLifetime = 0.5f;
  h.Frames(10, kDt);
  ASSERT_GT(p->particleCount(), 0);
  p->Stop();
  EXPECT_FALSE(p->isEmitting());
  EXPECT_TRUE(p->IsAlive());  // particles still flying
  const int left = p->particleCount();
  h.Frame(kDt);
  EXPECT_LE(p->particleCount(), left);
  h.Frames(5, kDt);
  EXPECT_FALSE(p->IsAlive());
  // Play again, then stop with clear: nothing left at once.
  p->Play();
  h.Frames(3, kDt);
  ASSERT_GT(p->particleCount(), 0);
  p->Clear();
  EXPECT_EQ(p->particleCount(), 0);
  EXPECT_TRUE(p->IsAlive());  // still emitting
  p->Stop(true, true);
  EXPECT_FALSE(p->IsAlive());
}

TEST(Particles, ControlAndAliveReachChildren) {
  testing_support::Harness h;
  ParticleSystem* parent = MakeBurst("Splash", 0, 1.0f);
  parent->bursts.clear();
  ParticleSystem* child = MakeBurst("Drops", 5, 2.0f, parent->node());
  h.Frame(kDt);
  h.Frames(10, kDt);  // the parent is done; the child's drops live for 2 s
  EXPECT_EQ(parent->particleCount(), 0);
  EXPECT_FALSE(parent->IsAlive(false));
  EXPECT_TRUE(parent->IsAlive());
  parent->Clear();  // reaches the child
  EXPECT_EQ(child->particleCount(), 0);
  EXPECT_FALSE(parent->IsAlive());
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
  parent->Stop(false);
  EXPECT_TRUE(child->isPlaying());  // only the parent was stopped
}

TEST(Particles, UnscaledSimulationRunsWhileTimeIsFrozen) {
  testing_support::Harness h;
  ParticleSystem* scaled = MakeBurst("Scaled", 3, 0.5f);
  ParticleSystem* unscaled = MakeBurst("Unscaled", 3, 0.5f);
  unscaled->useUnscaledTime = true;
  h.Frame(kDt);
  Time::SetTimeScale(0);
  h.Frames(10, kDt);
  EXPECT_EQ(scaled->particleCount(), 3);
  EXPECT_EQ(unscaled->particleCount(), 0);
  Time::SetTimeScale(1);
}

TEST(Particles, MotionFollowsSpeedGravityAndShape) {
  testing_support::Harness h;
  Node* n = Node::Create("Fountain");
  n->SetPosition({100, 0, 0});
  auto* p = n->Add<ParticleSystem>();
  p->rateOverTime = 0;
  p->shape = EmitShape::Cone;
  p->coneAngle = 0;
  p->radius = 0;
  p->startSpeed = 100;
  p->gravity = 50;
  p->startLifetime = 10;
  p->space = SimulationSpace::World;
  p->Emit(1);
  const auto start = p->particles()[0];
  EXPECT_NEAR(start.position.x, 100, 1e-4f);
  EXPECT_NEAR(start.velocity.y, 100, 1e-4f);
  h.Frames(10, kDt);  // 1 s of explicit Euler steps
  const auto& q = p->particles()[0];
  EXPECT_NEAR(q.velocity.y, 100 - 50, 1e-3f);
  EXPECT_NEAR(q.position.y, 100 - 50 * 0.55f, 1e-2f);  // sum of v after each step * dt
  EXPECT_NEAR(q.position.x, 100, 1e-4f);
  // Circle rim: every particle starts on the radius, moving outwards.
  p->Clear();
  p->shape = EmitShape::Circle;
  p->radius = 30;
  p->emitFromEdge = true;
  p->Emit(20);
  for (const auto& s : p->particles()) {
    const Vec2 off = s.position - Vec2{100, 0};
    EXPECT_NEAR(off.Length(), 30, 1e-3f);
    EXPECT_GT(Vec2::Dot(off, s.velocity), 0);
  }
}

TEST(Particles, SameSeedSameParticles) {
  std::vector<Vec2> runs[2];
  for (auto& out : runs) {
    testing_support::Harness h;
    Random::Seed(7);
    auto* p = Node::Create("Confetti")->Add<ParticleSystem>();
    p->shape = EmitShape::Box;
    p->startSpeed = {50, 150};
    p->startSize = {5, 15};
    p->rateOverTime = 30;
    h.Frames(10, kDt);
    for (const auto& q : p->particles()) out.push_back(q.position);
  }
  ASSERT_FALSE(runs[0].empty());
  EXPECT_EQ(runs[0], runs[1]);
}

TEST(Particles, CurvesAndGradientsInterpolate) {
  const Curve c{{{0, 1}, {0.5f, 3}, {1, 0}}};
  EXPECT_FLOAT_EQ(c.Evaluate(-1), 1);
  EXPECT_FLOAT_EQ(c.Evaluate(0.25f), 2);
  EXPECT_FLOAT_EQ(c.Evaluate(0.75f), 1.5f);
  EXPECT_FLOAT_EQ(c.Evaluate(2), 0);
  EXPECT_FLOAT_EQ(Curve{}.Evaluate(0.3f), 1);
  const Gradient g = Gradient::Linear(Color(1, 0, 0, 1), Color(0, 0, 1, 0));
  EXPECT_EQ(g.Evaluate(0.5f), Color(0.5f, 0, 0.5f, 0.5f));
}

TEST(Trail, KeepsRecentPointsAndFades) {
  testing_support::Harness h;
  Node* finger = Node::Create("Finger");
  auto* t = finger->Add<TrailView>();
  t->time = 0.25f;
  t->minVertexDistance = 5;
  for (int i = 0; i < 3; ++i) {
    finger->SetPosition({i * 10.0f, 0, 0});
    h.Frame(kDt);
  }
  ASSERT_EQ(t->pointCount(), 3);
  EXPECT_EQ(t->PointAt(0), Vec2(0, 0));
  EXPECT_EQ(t->PointAt(2), Vec2(20, 0));
  // A move shorter than the minimum distance adds nothing.
  finger->SetPosition({22, 0, 0});
  h.Frame(kDt);
  EXPECT_EQ(t->pointCount(), 2);  // and the oldest (0.3 s old) went
  EXPECT_EQ(t->PointAt(0), Vec2(10, 0));
  // Not emitting: the trail empties as the points age.
  t->emitting = false;
  h.Frames(3, kDt);
  EXPECT_EQ(t->pointCount(), 0);
  // A copy starts empty.
  t->emitting = true;
  h.Frame(kDt);
  ASSERT_EQ(t->pointCount(), 1);
  Node* copy = Node::Clone(*finger);
  EXPECT_EQ(copy->Get<TrailView>()->pointCount(), 0);
}

TEST(Particles, CloneKeepsSettingsNotParticles) {
  testing_support::Harness h;
  ParticleSystem* p = MakeBurst("Fx", 4, 3.0f);
  p->gravity = 12;
  p->shape = EmitShape::Box;
  p->boxSize = {7, 8};
  p->blend = BlendMode::Additive;
  p->sortingLayer = "Effects";
  p->sortingOrder = 4;
  p->colorOverLifetime = Gradient::Linear(Color::White(), Color::Clear());
  h.Frame(kDt);
  ASSERT_EQ(p->particleCount(), 4);
  Node* copy = Node::Clone(*p->node());
  auto* q = copy->Get<ParticleSystem>();
  EXPECT_EQ(q->particleCount(), 0);
  EXPECT_EQ(q->gravity, 12);
  EXPECT_EQ(q->shape, EmitShape::Box);
  EXPECT_EQ(q->boxSize, Vec2(7, 8));
  EXPECT_EQ(q->blend, BlendMode::Additive);
  EXPECT_EQ(q->sortingLayer, "Effects");
  EXPECT_EQ(q->sortingOrder, 4);
  EXPECT_EQ(q->colorOverLifetime.keys.size(), 2u);
  EXPECT_EQ(q->bursts.size(), 1u);
  h.Frame(kDt);  // the copy plays its own burst on enabling
  EXPECT_EQ(q->particleCount(), 4);
}
