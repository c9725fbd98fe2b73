// Memory of a trip from the map into a game scene and back, the way a child takes it: the lobby's
// map shown for a while, the game started through the map (loading view, blink, reveal), played
// idle for a while, then home through the map's way home, and the map shown again.
//
//   BM_MapGameMap/<scene>   one trip per run; counters in MiB at the three points:
//     map*, game*, back*    resident memory of the process (VmRSS, nothing handed back by hand)
//     *Heap                 heap bytes in use (what the program holds, whatever the allocator keeps)
//     *Pixels, *Device      picture pixels kept in memory / uploaded to the display
//     *Textures, *Texts     live pictures, and pictures of text in the cache (counts)
//     *Sound                decoded sound samples
//     givenBackPct          how much of what the game took the map gave back, resident memory
//     keptPct               back on the map against before the game, resident memory
//
// With SNACK_BENCH_WINDOW=1 (and an X display, e.g. under Xvfb) the display is a real window at
// 1280 x 720 with SDL's accelerated renderer, as the game runs; otherwise it is headless and every
// frame is drawn the windowed way into a kept picture.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Scenes.h"
#include "bench/FreshApp.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Render.h"
#include "engine/store/Preferences.h"
#include "engine/store/SecurePreferences.h"
#include "shell/catalogue/GameName.h"
#include "shell/map/ViewMap.h"

using namespace engine;

namespace {

constexpr int kSettleFrames = 600;  // ten seconds at each point

double ResidentMiB() { return static_cast<double>(bench::StatusKiB("VmRSS:")) / 1024.0; }

double HeapMiB() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

struct Point {
  double rss = 0, heap = 0, pixels = 0, device = 0, textures = 0, sound = 0, texts = 0;
};

Point Measure() {
  Point p;
  p.rss = ResidentMiB();
  p.heap = HeapMiB();
  p.pixels = static_cast<double>(Texture::heldBytes()) / (1024.0 * 1024.0);
  p.device = static_cast<double>(Texture::deviceBytes()) / (1024.0 * 1024.0);
  p.textures = static_cast<double>(Texture::liveCount());
  p.sound = static_cast<double>(Audio::decodedBytes()) / (1024.0 * 1024.0);
  p.texts = Text::cacheSize();
  return p;
}

const Games::GameName kScenes[] = {Games::GameName::FastFoodMaker, Games::GameName::CandyCollect};

void BM_MapGameMap(benchmark::State& state) {
  const Games::GameName game = kScenes[state.range(0)];
  const std::string scene = Games::ToString(game);
  for (auto _ : state) {
    {
      bench::FreshApp app("memory");
      auto frames = [&](int n) { app.Frames(n); };
      SceneManager::LoadAsync("Lobby", LoadMode::Single);
      frames(kSettleFrames);
      const Point map = Measure();
      if (!app::StartThroughLobby(scene)) return state.SkipWithError("the map did not start the game");
      frames(kSettleFrames);
      const Point inGame = Measure();
      Scene* level = SceneManager::GetSceneByName(scene);
      if (!level) return state.SkipWithError("the game scene did not load");
      auto* view = Games::Lobby::ViewMap::instance.get();
      if (!view) return state.SkipWithError("no map");
      view->LobbyButton(game, false);
      frames(kSettleFrames);
      const Point back = Measure();
      if (SceneManager::GetSceneByName(scene)) return state.SkipWithError("the game scene stayed");

      auto put = [&](const char* prefix, const Point& p) {
        const std::string s(prefix);
        state.counters[s] = p.rss;
        state.counters[s + "Heap"] = p.heap;
        state.counters[s + "Pixels"] = p.pixels;
        state.counters[s + "Device"] = p.device;
        state.counters[s + "Textures"] = p.textures;
        state.counters[s + "Sound"] = p.sound;
        state.counters[s + "Texts"] = p.texts;
      };
      put("map", map);
      put("game", inGame);
      put("back", back);
      const double took = inGame.rss - map.rss;
      state.counters["givenBackPct"] = took > 0 ? 100.0 * (inGame.rss - back.rss) / took : 0;
      state.counters["keptPct"] = 100.0 * (back.rss - map.rss) / map.rss;
    }
  }
}
BENCHMARK(BM_MapGameMap)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
