// The busiest moment of the fruit-slice level: a dozen round fruits (30 wedges each, 360 pieces
// with their bodies, polygons, tweens and juice flights) cut in one frame, then flying to the jug.
// Logic and drawing are measured apart: the frame of the cut, the frames of the flight, and the
// drawing of a flight frame at 1920 x 1080 on the headless software renderer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "bench/FreshApp.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Render.h"
#include "games/fruit_slice/common/FruitSpawner.h"
#include "games/fruit_slice/common/SpriteSlicer2D.h"
#include "games/fruit_slice/level/FruitSliceScene.h"
#include "games/fruit_slice/level/SpriteSlicer2DDemoManager.h"

using namespace engine;
using Games::FruitSlice::SpriteSlicer2D;
using Games::FruitSlice::SpriteSlicer2DDemoManager;

namespace {

constexpr int kFruits = 12;

// SNACK_BENCH_WINDOW=1 with an X display (e.g. under Xvfb): the whole frames below are drawn into
// and presented in a real 1280 x 720 window, the way the game runs.
using bench::Windowed;

struct Level {
  SpriteSlicer2DDemoManager* slicer = nullptr;
  Node* play = nullptr;
  Node* apple = nullptr;

  void Load(Engine& engine) {
    if (!Windowed()) setenv("SDL_VIDEODRIVER", "dummy", 0);
    Log::SetEcho(false);
    Random::Seed(1);
    Games::FruitSlice::RegisterScene();
    auto op = SceneManager::LoadAsync(Games::FruitSlice::SceneName());
    for (int i = 0; i < 10 && !op->isDone(); ++i) engine.Step(1.0 / 60);
    slicer = SpriteSlicer2DDemoManager::Instance.get();
    play = slicer->effectsParent.get();
    apple = slicer->fruitSpawner->fruit[0].get();
    slicer->SetEnabled(false);  // the cuts below are made directly, all in one frame
    engine.Step(1.0 / 60);
  }

  // A dozen apples in the air, in two rows across the screen.
  std::vector<Node*> Throw(Engine& engine) {
    std::vector<Node*> fruits;
    for (int i = 0; i < kFruits; ++i) {
      Node* f = Node::Clone(*apple, Vec3{-7.5f + 2.7f * (i % 6), i < 6 ? 1.5f : -1.5f, 0}, play);
      f->SetActive(true);
      fruits.push_back(f);
    }
    engine.Step(1.0 / 60);
    return fruits;
  }

  void Cut(const std::vector<Node*>& fruits, int vectorIndex) {
    for (Node* f : fruits)
      SpriteSlicer2D::ShatterSprite(f, SpriteSlicer2DDemoManager::kExplosionForce, true, &slicer->m_SlicedSpriteInfo,
                                    vectorIndex, slicer);
  }

  int Pieces() const {
    int n = 0;
    for (const auto& c : play->children()) n += c->name == "Apple(Clone)_child" && !c->destroyPending();
    return n;
  }
};

// The frame of the cut: twelve shatters and the engine step that follows them.
void BM_DozenCut_LogicFrame(benchmark::State& state) {
  Engine engine;
  Level level;
  level.Load(engine);
  int pieces = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<Node*> fruits = level.Throw(engine);
    state.ResumeTiming();
    level.Cut(fruits, 3);
    engine.Step(1.0 / 60);
    state.PauseTiming();
    pieces = level.Pieces();
    for (int i = 0; i < 120; ++i) engine.Step(1.0 / 60);  // every piece reaches the jug or falls out
    state.ResumeTiming();
  }
  state.counters["pieces"] = pieces;
}
BENCHMARK(BM_DozenCut_LogicFrame)->Unit(benchmark::kMillisecond);

// One logic frame while the 360 pieces push apart, spin and fly (the 40 frames after the cut).
void BM_DozenFlight_LogicFrame(benchmark::State& state) {
  Engine engine;
  Level level;
  level.Load(engine);
  int frame = 0;
  for (auto _ : state) {
    if (frame % 40 == 0) {
      state.PauseTiming();
      for (int i = 0; i < 60; ++i) engine.Step(1.0 / 60);
      level.Cut(level.Throw(engine), frame / 40 % 4);
      state.ResumeTiming();
    }
    engine.Step(1.0 / 60);
    ++frame;
  }
}
BENCHMARK(BM_DozenFlight_LogicFrame)->Unit(benchmark::kMillisecond);

// Drawing one frame of the flight (0.3 s after the cut: every piece on screen, splashes playing),
// the whole frame at 1920 x 1080 or 1280 x 720.
void DozenFlightDraw(benchmark::State& state, int width, int height) {
  Engine engine;
  Display display({.width = width, .height = height, .headless = true});
  Level level;
  level.Load(engine);
  level.Cut(level.Throw(engine), 3);
  for (int i = 0; i < 18; ++i) engine.Step(1.0 / 60);
  const int pieces = level.Pieces();
  for (auto _ : state) display.RenderFrame();
  state.counters["pieces"] = pieces;
  state.counters["drawCalls"] = display.lastDrawCalls();
}
void BM_DozenFlight_Draw1080p(benchmark::State& state) { DozenFlightDraw(state, 1920, 1080); }
void BM_DozenFlight_Draw720p(benchmark::State& state) { DozenFlightDraw(state, 1280, 720); }
BENCHMARK(BM_DozenFlight_Draw1080p)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DozenFlight_Draw720p)->Unit(benchmark::kMillisecond);

// Whole frames of the flight at 1280 x 720 as the window has them: the logic step and the frame
// drawn the windowed way (only what changed, into a kept picture; presented too in a real window,
// see Windowed), from the cut until the pieces have gone; a dozen fruits cut again every 120
// frames. p95Ms: the 95th percentile frame.
void BM_DozenFlight_Frame720p(benchmark::State& state) {
  Engine engine;
  DisplayOptions o;
  o.width = 1280;
  o.height = 720;
  o.headless = !Windowed();
  o.keepFrames = true;
  Display display(o);
  Level level;
  level.Load(engine);
  for (int i = 0; i < 3; ++i) engine.Step(1.0 / 60);
  std::vector<double> frames;
  int frame = 0;
  for (auto _ : state) {
    if (frame % 120 == 0) {
      state.PauseTiming();
      level.Cut(level.Throw(engine), frame / 120 % 4);
      state.ResumeTiming();
    }
    const auto t0 = std::chrono::steady_clock::now();
    engine.Step(1.0 / 60);
    frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    ++frame;
  }
  std::sort(frames.begin(), frames.end());
  state.counters["p95Ms"] = frames.empty() ? 0 : frames[static_cast<size_t>(0.95 * static_cast<double>(frames.size() - 1))];
  state.counters["drawCalls"] = display.lastDrawCalls();
}
BENCHMARK(BM_DozenFlight_Frame720p)->Unit(benchmark::kMillisecond)->Iterations(600);

// The same frame without the fruit: the board, the jug, the glasses and the top bar.
void BM_LevelWithoutFruit_Draw1080p(benchmark::State& state) {
  Engine engine;
  Display display({.width = 1920, .height = 1080, .headless = true});
  Level level;
  level.Load(engine);
  for (int i = 0; i < 18; ++i) engine.Step(1.0 / 60);
  for (auto _ : state) display.RenderFrame();
  state.counters["drawCalls"] = display.lastDrawCalls();
}
BENCHMARK(BM_LevelWithoutFruit_Draw1080p)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
