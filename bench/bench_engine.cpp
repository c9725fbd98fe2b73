// Frame costs of the engine's per-frame services:
//   BM_RoutinesResumedInOneFrame: 1,000 components each running `for (;;) co_await NextFrame();`;
//     one iteration is one Engine::Step, which resumes all of them.
//   BM_TweensUpdatedInOneFrame: 1,000 endless position tweens on 1,000 nodes; one iteration is one
//     Engine::Step, which updates all of them.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

constexpr int kCount = 1000;
constexpr double kFrame = 1.0 / 60.0;

struct Ticker : Component {
  ENGINE_COMPONENT(Ticker)
  long long ticks = 0;
  Routine Loop() {
    for (;;) {
      ++ticks;
      co_await NextFrame();
    }
  }
  void OnStart() override { StartRoutine(Loop()); }
};

void BM_RoutinesResumedInOneFrame(benchmark::State& state) {
  Engine engine;
  std::vector<Ticker*> tickers;
  for (int i = 0; i < kCount; ++i) tickers.push_back(Node::Create("ticker")->Add<Ticker>());
  engine.Step(kFrame);  // first-frame hooks start the routines
  engine.Step(kFrame);
  const long long before = tickers.front()->ticks;
  for (auto _ : state) engine.Step(kFrame);
  if (tickers.front()->ticks - before != static_cast<long long>(state.iterations()))
    state.SkipWithError("a routine was not resumed every frame");
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_RoutinesResumedInOneFrame)->Unit(benchmark::kMicrosecond);

void BM_TweensUpdatedInOneFrame(benchmark::State& state) {
  Engine engine;
  std::vector<Node*> nodes;
  for (int i = 0; i < kCount; ++i) {
    Node* n = Node::Create("moving");
    Tween::Move(n, {static_cast<float>(i), 100, 0}, 1.0f + 0.001f * i).SetLoops(-1, LoopType::Yoyo);
    nodes.push_back(n);
  }
  engine.Step(kFrame);
  if (Tweens::ActiveCount() != kCount) state.SkipWithError("tweens missing");
  for (auto _ : state) engine.Step(kFrame);
  benchmark::DoNotOptimize(nodes.back()->position());
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_TweensUpdatedInOneFrame)->Unit(benchmark::kMicrosecond);

// The same frame with nothing to do, as the baseline of the two above.
void BM_EmptyFrame(benchmark::State& state) {
  Engine engine;
  for (auto _ : state) engine.Step(kFrame);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
