// What a frame and a scene build cost:
//   BM_Build/<scene>      building the lobby or the fast-food level (pictures read afresh each time)
//   BM_Logic/<scene>      one logic frame of that scene once it runs, without drawing
//   BM_Draw/<scene>       drawing one whole frame of it at 1280 x 720 on the software renderer
//   BM_DrawKept/<scene>   the same frame drawn the windowed way: kept lists, only what changed
//   BM_BusyLogic, BM_BusyDraw, BM_BusyDrawKept   a busy scene: 300 sprites, three particle
//                         systems and 120 physics bodies falling into a box
// Counters: drawCalls (primitives of the frame), hidden (left out as unseen), changedPx.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Render.h"
#include "engine/store/Preferences.h"
#include "engine/store/SecurePreferences.h"
#include "games/fastfood/level/FastFoodMakerScene.h"
#include "shell/lobby/LobbyScene.h"

using namespace engine;

namespace {

// Builds game scenes and a synthetic crowded one, then times their logic steps and software
// drawing separately and samples the process's resident memory. Each benchmark creates its own
// World, loads or builds content into it and usually runs some untimed frames before measuring.
// The drawing benchmarks share DrawFrames, which receives the scene's logic step as a callback and
// keeps it out of the timed part. World has to be declared before any Display or scene content, so
// that it is destroyed after them.
constexpr double kFrame = 1.0 / 60.0;

// A fresh engine with its own preferences folder; the player has accepted the privacy notice.
struct World {
  // Unique to each World: the process id separates runs and the static counter separates Worlds
  // within one run, so no saved preferences carry over.
  std::filesystem::path dir;
  std::unique_ptr<Engine> engine;
  World() {
    // The final 0 leaves a variable that is already set untouched, so a driver chosen in the
    // environment wins over the dummy.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Log::SetEcho(false);
    static int n = 0;
    dir = std::filesystem::temp_directory_path() / ("snack-bench-" + std::to_string(getpid()) + "-" + std::to_string(n++));
    std::filesystem::create_directories(dir);
    Preferences::Open(dir);
    SecurePreferences::Open(dir);
    SecurePreferences::SetBool("IsrivacyPolicyClicked", true);
    Random::Seed(7);
    engine = std::make_unique<Engine>();
    Games::Lobby::RegisterLobbyScene();
    Games::FastFoodMaker::RegisterScene();
  }
  ~World() {
    // The engine goes first, so the preference stores are still open while its contents are torn
    // down. The folder is removed last, once both stores are closed.
    engine.reset();
    Preferences::Close();
    SecurePreferences::Close();
    Resources::Clear();
    // The error_code overload reports a failed removal here instead of throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  // Loading only advances through engine steps, so this drives up to 10 of them and stops as soon
  // as the operation is done. False means it was still unfinished after the tenth.
  bool Load(const std::string& name) {
    auto op = SceneManager::LoadAsync(name, LoadMode::Single);
    for (int i = 0; i < 10 && !op->isDone(); ++i) engine->Step(kFrame);
    return op->isDone();
  }
};

std::string SceneOf(int which) { return which == 0 ? Games::Lobby::kLobbySceneName : Games::FastFoodMaker::SceneName(); }

void BM_Build(benchmark::State& state) {
  const std::string scene = SceneOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    {
      // World's setup runs with the clock stopped, and so does its destructor, because timing is
      // paused again before this inner scope closes. Only Load is timed.
      World w;
      // Both caches are process-wide and would otherwise keep pictures from the previous
      // iteration, making later builds look cheaper than the first.
      Resources::Clear();
      Text::ClearCache();
      state.ResumeTiming();
      if (!w.Load(scene)) state.SkipWithError("the scene did not load");
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Build)->Arg(0)->Arg(1)->ArgName("lobby0_level1")->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Logic(benchmark::State& state) {
  World w;
  if (!w.Load(SceneOf(static_cast<int>(state.range(0))))) return state.SkipWithError("the scene did not load");
  // 180 steps of 1/60 s let three simulated seconds pass, so the work of starting the scene is not
  // counted as a normal frame.
  for (int i = 0; i < 180; ++i) w.engine->Step(kFrame);
  for (auto _ : state) w.engine->Step(kFrame);
}
BENCHMARK(BM_Logic)->Arg(0)->Arg(1)->ArgName("lobby0_level1")->Unit(benchmark::kMicrosecond);

// Times RenderFrame alone; step runs between frames with the clock paused. An engine has to be
// current already, and whatever step captures by reference must outlive this call.
void DrawFrames(benchmark::State& state, bool kept, const std::function<void()>& step) {
  DisplayOptions o;
  o.width = 1280;
  o.height = 720;
  o.headless = true;
  o.keepFrames = kept;
  Display display(o);
  if (Engine* e = Engine::Current()) e->RemoveSystem("render.draw");  // drawn below, not by the steps
  for (int i = 0; i < 3; ++i) display.RenderFrame();  // pictures made and uploaded
  double changed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    step();
    state.ResumeTiming();
    display.RenderFrame();
    // Adds up the area in pixels; a full frame is 1280 x 720 = 921,600. kAvgIterations later
    // divides the sum by the iterations, so 10 frames totalling 92,160 report 9,216. The other two
    // counters describe the last frame only.
    changed += display.lastChangedArea().w * display.lastChangedArea().h;
  }
  state.counters["drawCalls"] = display.lastDrawCalls();
  state.counters["hidden"] = display.renderer().listFigures().hidden;
  state.counters["changedPx"] = benchmark::Counter(changed, benchmark::Counter::kAvgIterations);
}

void SceneDraw(benchmark::State& state, bool kept) {
  World w;
  if (!w.Load(SceneOf(static_cast<int>(state.range(0))))) return state.SkipWithError("the scene did not load");
  for (int i = 0; i < 180; ++i) w.engine->Step(kFrame);
  DrawFrames(state, kept, [&] { w.engine->Step(kFrame); });
}
void BM_Draw(benchmark::State& state) { SceneDraw(state, false); }
void BM_DrawKept(benchmark::State& state) { SceneDraw(state, true); }
BENCHMARK(BM_Draw)->Arg(0)->Arg(1)->ArgName("lobby0_level1")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawKept)->Arg(0)->Arg(1)->ArgName("lobby0_level1")->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- memory

// Resident memory after handing freed heap pages back (what the game really holds).
double ResidentMiB() {
  malloc_trim(0);
  long pages = 0, resident = 0;
  // The first two fields of statm are total and resident size, in pages. The first is read only to
  // reach the second: 25,600 resident pages of 4,096 bytes give 100 MiB. A file that cannot be
  // opened or parsed gives 0.
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The map drawn at 720p, the level over it, and the map again once the level is gone: resident
// memory at each point (the process's, benchmark library included).
void BM_MemoryMapLevelMap(benchmark::State& state) {
  for (auto _ : state) {
    World w;
    DisplayOptions o;
    o.width = 1280;
    o.height = 720;
    o.headless = true;
    o.keepFrames = true;
    Display display(o);
    auto frames = [&](int n) {
      for (int i = 0; i < n; ++i) {
        w.engine->Step(kFrame);
        display.RenderFrame();
      }
    };
    if (!w.Load(Games::Lobby::kLobbySceneName)) return state.SkipWithError("no lobby");
    frames(120);
    const double map = ResidentMiB();
    // Additive keeps the map loaded beneath the level, so the second reading covers both scenes.
    auto op = SceneManager::LoadAsync(Games::FastFoodMaker::SceneName(), LoadMode::Additive);
    for (int i = 0; i < 10 && !op->isDone(); ++i) frames(1);
    frames(120);
    const double level = ResidentMiB();
    if (!op->scene()) return state.SkipWithError("no level");
    // The unload is not waited for explicitly; the 120 frames after it give it time to finish.
    // scenesAfter shows whether the level really left the count before the last reading is
    // trusted.
    SceneManager::UnloadAsync(op->scene());
    frames(120);
    state.counters["scenesAfter"] = SceneManager::sceneCount();
    const double back = ResidentMiB();
    state.counters["mapMiB"] = map;
    state.counters["levelMiB"] = level;
    state.counters["backMiB"] = back;
  }
}
BENCHMARK(BM_MemoryMapLevelMap)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---------------------------------------------------------------- a busy scene

struct Busy {
  // Plain pointers that Busy never frees; Move may only be called while the World holding these
  // nodes is alive.
  std::vector<Node*> sprites;
  int frame = 0;
  void Build() {
    // Reseeding here gives the same positions whatever drew random numbers earlier.
    Random::Seed(1);
    Node* cam = Node::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->SetPosition({0, 0, -10});
    cam->Add<Camera>();
    const char* art[] = {"art/emoji/apple", "art/emoji/banana", "art/emoji/burger", "art/emoji/doughnut",
                         "art/emoji/lollipop"};
    for (int i = 0; i < 300; ++i) {
      Node* n = Node::Create("Sprite" + std::to_string(i));
      n->SetPosition({Random::Range(-900.0f, 900.0f), Random::Range(-500.0f, 500.0f), 0});
      auto* v = n->Add<SpriteView>();
      if (i % 2 == 0) {
        // i is even here, yet all five pictures are used: i = 0, 2, 4, 6, 8 picks 0, 2, 4, 1, 3.
        v->sprite = Resources::LoadSprite(art[i % 5]);
        n->SetLocalScale({3, 3, 1});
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
      // 120 particles a second living 1.5 s level off at about 180 per system, 540 for the three.
      p->rateOverTime = 120;
      p->startLifetime = 1.5f;
      p->startSpeed = {150, 400};
      p->startSize = {15, 40};
      p->gravity = 300;
      p->colorOverLifetime = Gradient::Linear(Color::White(), Color(1, 1, 1, 0));
    }
    // A box and 120 bodies falling into it.
    auto wall = [](const char* name, Vec2 pos, Vec2 size) {
      Node* n = Node::Create(name);
      n->SetPosition({pos.x, pos.y, 0});
      n->Add<Body2D>()->SetBodyType(BodyType::Static);
      n->Add<RectCollider>()->SetSize(size);
    };
    wall("Floor", {0, -520}, {1900, 40});
    wall("Left", {-940, 0}, {40, 1080});
    wall("Right", {940, 0}, {40, 1080});
    for (int i = 0; i < 120; ++i) {
      Node* n = Node::Create("Body" + std::to_string(i));
      // x runs from -800 to 747, between the side walls, and y from 200 to 270. Neighbours start
      // 13 units apart although the boxes are 40 wide, so bodies overlap from the first step and
      // collisions begin at once.
      n->SetPosition({-800.0f + 13.0f * i, 200.0f + 7.0f * static_cast<float>(i % 11), 0});
      n->Add<Body2D>();
      if (i % 2) n->Add<CircleCollider>(20.0f);
      else n->Add<RectCollider>()->SetSize({40, 40});
      n->Add<SpriteView>(Sprite::Circle(40, Color::Rgb(0xF5A623)));
    }
  }
  void Move() {
    ++frame;
    for (size_t i = 0; i < sprites.size(); ++i) {
      Vec3 p = sprites[i]->position();
      // Each sprite moves at most 2 units a frame, with a phase shifted by its index. The sine
      // repeats after about 126 frames, so a sprite sways over roughly 80 units instead of
      // drifting off the screen.
      p.x += std::sin(static_cast<float>(frame + static_cast<int>(i)) * 0.05f) * 2;
      sprites[i]->SetPosition(p);
    }
  }
};

void BM_BusyLogic(benchmark::State& state) {
  World w;
  Busy b;
  b.Build();
  for (int i = 0; i < 60; ++i) w.engine->Step(kFrame);
  for (auto _ : state) {
    // Move is inside the timed part here, whereas the drawing variants run it with the clock
    // paused.
    b.Move();
    w.engine->Step(kFrame);
  }
}
BENCHMARK(BM_BusyLogic)->Unit(benchmark::kMicrosecond);

void BusyDraw(benchmark::State& state, bool kept) {
  World w;
  Busy b;
  b.Build();
  for (int i = 0; i < 60; ++i) w.engine->Step(kFrame);
  DrawFrames(state, kept, [&] {
    b.Move();
    w.engine->Step(kFrame);
  });
}
void BM_BusyDraw(benchmark::State& state) { BusyDraw(state, false); }
void BM_BusyDrawKept(benchmark::State& state) { BusyDraw(state, true); }
BENCHMARK(BM_BusyDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusyDrawKept)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
