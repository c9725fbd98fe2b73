// Frame cost of a busy scene on the headless software renderer at 1920 x 1080: 200 sprites
// (vector art and drawn shapes) that move every frame and three particle systems.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/render/Render.h"

using namespace engine;

namespace {

struct BusyScene {
  std::vector<Node*> sprites;
  std::vector<ParticleSystem*> effects;
  int frame = 0;

  void Build() {
    Random::Seed(1);
    Node* cam = Node::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->SetPosition({0, 0, -10});
    cam->Add<Camera>();
    const char* art[] = {"art/emoji/apple", "art/emoji/banana", "art/emoji/burger", "art/emoji/doughnut",
                         "art/emoji/lollipop"};
    for (int i = 0; i < 200; ++i) {
      Node* n = Node::Create("Sprite" + std::to_string(i));
      n->SetPosition({Random::Range(-900.0f, 900.0f), Random::Range(-500.0f, 500.0f), 0});
      auto* v = n->Add<SpriteView>();
      if (i % 2 == 0) {
        v->sprite = Resources::LoadSprite(art[i % 5]);
        n->SetLocalScale({3, 3, 1});  // about 96 units
      } else {
        v->sprite = Sprite::RoundedRect({90, 60}, 14);
        v->color = Color(Random::Value(), Random::Value(), Random::Value(), 1);
      }
      v->sortingOrder = i % 7;
      sprites.push_back(n);
    }
    for (int i = 0; i < 3; ++i) {
      Node* n = Node::Create("Effect" + std::to_string(i));
      n->SetPosition({-600.0f + 600.0f * i, -300, 0});
      auto* p = n->Add<ParticleSystem>();
      p->rateOverTime = 120;
      p->startLifetime = 1.5f;
      p->startSpeed = {150, 400};
      p->startSize = {15, 40};
      p->gravity = 300;
      p->colorOverLifetime = Gradient::Linear(Color::White(), Color(1, 1, 1, 0));
      effects.push_back(p);
    }
  }

  // Every sprite slides; with `spin` every sprite also turns (the worst case for the software
  // renderer, which then draws triangles instead of plain copies).
  void Move(bool spin) {
    ++frame;
    for (size_t i = 0; i < sprites.size(); ++i) {
      Vec3 p = sprites[i]->position();
      p.x += std::sin(static_cast<float>(frame + i) * 0.05f) * 2;
      sprites[i]->SetPosition(p);
      if (spin) sprites[i]->SetLocalEulerAngles({0, 0, static_cast<float>((frame + i) % 360)});
    }
  }
};

void SetUpEnv() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  Log::SetEcho(false);
}

// One whole frame: logic step (particles simulate) plus drawing the whole frame into the software
// surface (a headless display draws only when asked, so the frame is drawn here after its step).
// Argument 1: the sprites also rotate.
void BM_BusyFrame_1080p(benchmark::State& state) {
  const bool spin = state.range(0) != 0;
  SetUpEnv();
  Engine engine;
  Display display({.width = 1920, .height = 1080, .headless = true});
  BusyScene scene;
  scene.Build();
  for (int i = 0; i < 90; ++i) engine.Step(1.0 / 60);  // warm up: particles at steady state
  display.RenderFrame();                                // rasters made
  for (auto _ : state) {
    scene.Move(spin);
    engine.Step(1.0 / 60);
    display.RenderFrame();
  }
  int particles = 0;
  for (auto* p : scene.effects) particles += p->particleCount();
  state.counters["particles"] = particles;
  state.counters["drawCalls"] = display.lastDrawCalls();
}
BENCHMARK(BM_BusyFrame_1080p)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Drawing only (no logic step).
void BM_BusyDrawOnly_1080p(benchmark::State& state) {
  SetUpEnv();
  Engine engine;
  Display display({.width = 1920, .height = 1080, .headless = true});
  BusyScene scene;
  scene.Build();
  for (int i = 0; i < 90; ++i) engine.Step(1.0 / 60);
  for (auto _ : state) display.RenderFrame();
}
BENCHMARK(BM_BusyDrawOnly_1080p)->Unit(benchmark::kMillisecond);

// The logic step alone, without a display (what headless tests pay).
void BM_BusyUpdateOnly(benchmark::State& state) {
  SetUpEnv();
  Engine engine;
  BusyScene scene;
  scene.Build();
  for (int i = 0; i < 90; ++i) engine.Step(1.0 / 60);
  for (auto _ : state) {
    scene.Move(true);
    engine.Step(1.0 / 60);
  }
}
BENCHMARK(BM_BusyUpdateOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
