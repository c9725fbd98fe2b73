// Costs of the sound layer, with SDL's dummy sound device open:
//   BM_LobbySoundBuilt: builds the lobby's sound objects (every pool, instance and clip) from a cold
//     clip cache, as at launch. Counter heap_MiB: heap still held after the build (decoded sound
//     included), from the first build.
//   BM_PitchedSoundStarted: starts one sound at pitch 1.5 and stops it again; the clip was played
//     once before, so this is the steady cost of a pitched start.
//   BM_FirstPitchedSoundStarted: the same from a cold clip cache: loading the clip, its first
//     start at pitch 1.5 (where its samples are read) and the stop.
//   BM_EverySoundPlayedOnce: the lobby's sound objects built, then every pooled sound played once
//     (each decoded on that first play, the music opened as a stream). Counter decoded_MiB: the
//     decoded samples then held.
//   BM_MusicStarted: starts the lobby music (read from its file as it plays) and stops it.
//   BM_EightPitchedVoicesMixed: mixes 1024 frames (23 ms of sound) of eight looping sounds at
//     pitches 0.6 to 2, what the device thread does for each of its buffers.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "shell/sound/LobbySound.h"

using namespace engine;

namespace {

double HeapMiB() {
#if defined(__GLIBC__)
  const struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
#else
  return 0;
#endif
}

void UseDummyDevice() {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (!std::getenv("SNACK_ASSETS")) ::setenv("SNACK_ASSETS", SNACK_BENCH_ASSETS, 1);
}

void BM_LobbySoundBuilt(benchmark::State& state) {
  UseDummyDevice();
  double heap = -1;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<Engine>();
    Audio::Close();  // a cold clip cache, as at launch
    Audio::Open();
    const double before = HeapMiB();
    state.ResumeTiming();
    Node* root = Games::Lobby::BuildLobbySound(nullptr);
    benchmark::DoNotOptimize(root);
    state.PauseTiming();
    if (heap < 0) heap = HeapMiB() - before;
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["heap_MiB"] = heap;
}
BENCHMARK(BM_LobbySoundBuilt)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_EverySoundPlayedOnce(benchmark::State& state) {
  UseDummyDevice();
  double decoded = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<Engine>();
    Audio::Close();
    Audio::Open();
    Node* root = Games::Lobby::BuildLobbySound(nullptr);
    state.ResumeTiming();
    for (AudioSource* src : root->GetAllInChildren<AudioSource>()) {
      src->Play();
      src->Stop();
    }
    state.PauseTiming();
    decoded = static_cast<double>(Audio::decodedBytes()) / (1024.0 * 1024.0);
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["decoded_MiB"] = decoded;
}
BENCHMARK(BM_EverySoundPlayedOnce)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PitchedSoundStarted(benchmark::State& state) {
  UseDummyDevice();
  Engine engine;
  auto* src = Node::Create("speaker")->Add<AudioSource>();
  src->clip = Audio::LoadClip("Sounds/Types/CoinCollect");
  if (!src->clip) {
    state.SkipWithError("no clip");
    return;
  }
  src->pitch = 1.5f;
  src->Play();
  engine.Step(1.0 / 60.0);
  src->Stop();
  for (auto _ : state) {
    src->Play();
    src->Stop();
  }
}
BENCHMARK(BM_PitchedSoundStarted)->Unit(benchmark::kMicrosecond);

void BM_FirstPitchedSoundStarted(benchmark::State& state) {
  UseDummyDevice();
  Engine engine;
  auto* src = Node::Create("speaker")->Add<AudioSource>();
  src->pitch = 1.5f;
  for (auto _ : state) {
    state.PauseTiming();
    src->clip.reset();
    Audio::Close();
    Audio::Open();
    state.ResumeTiming();
    src->clip = Audio::LoadClip("Sounds/Types/CoinCollect");
    src->Play();
    src->Stop();
  }
}
BENCHMARK(BM_FirstPitchedSoundStarted)->Unit(benchmark::kMicrosecond)->Iterations(50);

void BM_MusicStarted(benchmark::State& state) {
  UseDummyDevice();
  Engine engine;
  auto* src = Node::Create("music")->Add<AudioSource>();
  src->clip = Audio::LoadClip("Sounds/Types/MainSound");
  if (!src->clip) {
    state.SkipWithError("no clip");
    return;
  }
  for (auto _ : state) {
    src->Play();
    src->Stop();
    engine.Step(1.0 / 60.0);  // the stopped voice leaves the mixer
  }
}
BENCHMARK(BM_MusicStarted)->Unit(benchmark::kMicrosecond);

void BM_EightPitchedVoicesMixed(benchmark::State& state) {
  UseDummyDevice();
  Engine engine;
  Audio::OpenWithoutDevice();
  const char* clips[] = {"Sounds/Types/CoinCollect", "Sounds/Types/Success", "Sounds/Types/LevelButton",
                         "Sounds/Types/whoosh"};
  for (int i = 0; i < 8; ++i) {
    auto* src = Node::Create("voice")->Add<AudioSource>();
    src->clip = Audio::LoadClip(clips[i % 4]);
    src->loop = true;
    src->pitch = 0.6f + 0.2f * static_cast<float>(i);
    src->Play();
  }
  std::vector<int16_t> out(2 * 1024);
  for (auto _ : state) {
    audio::Mixer::Get().Mix(out.data(), 1024);
    benchmark::DoNotOptimize(out.data());
  }
  Audio::Close();
}
BENCHMARK(BM_EightPitchedVoicesMixed)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
