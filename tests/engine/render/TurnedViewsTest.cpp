// World views under turns about x or y: sprites are drawn foreshortened as the turn implies (a
// card turned 60 degrees about y shows half its width); particle effects leave those turns out.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Particles.h"
#include "engine/render/Views.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Width and height, in pixels, of the box around the picture's non-transparent pixels.
Vec2 CoveredSize(const Texture& pic) {
  int x0 = pic.width(), y0 = pic.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < pic.height(); ++y)
    for (int x = 0; x < pic.width(); ++x)
      if (pic.GetPixel(x, y).a > 128) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) return {0, 0};
  return {static_cast<float>(x1 - x0 + 1), static_cast<float>(y1 - y0 + 1)};
}

struct TurnedViews : ::testing::Test {
  testing_support::Harness h;
  Display display{{.width = 480, .height = 270, .headless = true}};
  Camera* cam = nullptr;
  void SetUp() override {
    ASSERT_TRUE(display.ok());
    cam = Node::Create("Capture")->Add<Camera>();
    cam->backgroundColor = Color::Clear();
  }
  // 192 x 108 pixels of the 1920 x 1080 units: ten units a pixel.
  Vec2 Shot() { return CoveredSize(*cam->Capture(192, 108)); }
};

TEST_F(TurnedViews, SpritesAreForeshortenedByTurnsAboutXAndY) {
  struct Case {
    Vec3 euler;
    Vec2 size;  // pixels
  } cases[] = {
      {{0, 0, 0}, {40, 40}},
      {{0, 60, 0}, {20, 40}},
      {{60, 0, 0}, {40, 20}},
      {{0, 180, 0}, {40, 40}},  // seen from behind: mirrored, as large
  };
  Node* card = Node::Create("Card");
  card->Add<SpriteView>(Sprite::RoundedRect({400, 400}, 0, Color::Rgb(0x3366FF)));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y);
    card->SetLocalEulerAngles(c.euler);
    const Vec2 got = Shot();
    EXPECT_NEAR(got.x, c.size.x, 1.5f);
    EXPECT_NEAR(got.y, c.size.y, 1.5f);
  }
}

TEST_F(TurnedViews, ParticleEffectsLeaveTurnsAboutXAndYOut) {
  for (SimulationSpace space : {SimulationSpace::Local, SimulationSpace::World}) {
    for (Vec3 euler : {Vec3{0, 0, 0}, Vec3{90, 0, 0}, Vec3{-90, 0, 0}, Vec3{0, 90, 0}}) {
      SCOPED_TRACE(testing::Message() << "space " << static_cast<int>(space) << " turn " << euler.x << "," << euler.y);
      Node* n = Node::Create("Confetti");
      n->SetLocalEulerAngles(euler);
      n->SetLocalScale({1, 1, 0});
      auto* fx = n->Add<ParticleSystem>();
      fx->playOnStart = false;
      fx->space = space;
      fx->shape = EmitShape::Box;
      fx->boxSize = {600, 400};
      fx->startSpeed = 0;
      fx->startSize = 40;
      fx->startLifetime = 10;
      fx->sprite = Sprite::RoundedRect({40, 40}, 0, Color::White());
      Random::Seed(5);
      fx->Emit(300);
      const Vec2 got = Shot();
      EXPECT_NEAR(got.x, 64, 3) << "600 units of box and a particle";
      EXPECT_NEAR(got.y, 44, 3) << "400 units of box and a particle";
      Destroy(n);
      h.Frame();
    }
  }
}

}  // namespace
