// Every game mode's frame, the way a child meets it: the lobby's map, the mode started through
// the map (loading view, blink, reveal), then two stretches of frames:
//
//   BM_Scene/<mode>/wait/<h>p   the mode's first screen left alone (a level's intro, an endless
//                               mode waiting for its first touch), 3 s after the start
//   BM_Scene/<mode>/play/<h>p   a seeded player at a child's pace right after: drags from the
//                               pieces it can take (interface drags, world colliders) to other
//                               pieces and stations, taps on them and on the mode's buttons (a
//                               popup's start or OK button first, once), and swipes across the
//                               play field; never the buttons that leave or pause the game, nor
//                               the lobby's menus loaded beneath the mode
//   BM_Lobby/wait/<h>p          the map alone, nobody touching
//
// Each iteration is one frame at 60 frames a second, drawn the windowed way (the frame worked out
// as a list, only what changed drawn into a kept picture of the screen) at 1280 x 720 or
// 1920 x 1080 on SDL's software renderer. Counters:
//   logicMs, drawMs   the frame's logic and drawing, averaged
//   p95Ms             the 95th percentile of the whole frame
//   drawnFrames       how many frames changed a pixel (the others are neither drawn nor presented)
//   changedPct        the share of the screen drawn again, averaged over the frames
//   drawCalls         primitives of the last frame
//   peakMiB           the highest resident memory of the process during the benchmark
//   inScene           1 when the mode was still loaded at the end
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/GameScenes.h"
#include "app/Scenes.h"
#include "bench/FreshApp.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Render.h"
#include "engine/store/Preferences.h"
#include "engine/store/SecurePreferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/RectLayout.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kLobbyFrames = 120;
constexpr int kSettleFrames = 180;  // the start through the map and the reveal
constexpr int kWaitFrames = 240;
constexpr int kPlayFrames = 480;

using Clock = std::chrono::steady_clock;

using bench::StatusKiB;

// The peak resident memory counts from here on (Linux: 5 in clear_refs resets VmHWM).
void ResetPeak() {
  if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", f);
    std::fclose(f);
  }
}

// ---------------------------------------------------------------- the player

bool LeavesOrPauses(const std::string& name) {
  std::string n;
  for (char c : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* word : {"home", "pause", "back", "exit", "menu", "setting", "replay", "sound", "music", "quit",
                           "close", "next", "skip", "restart"})
    if (n.find(word) != std::string::npos) return true;
  return false;
}

bool StartsPlay(const std::string& name) {
  std::string n;
  for (char c : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return n.find("play") != std::string::npos || n.find("start") != std::string::npos || n.find("ok") != std::string::npos;
}

Vec2 ScreenPoint(const Node* node) {
  if (auto* r = node->Get<ui::RectLayout>()) return r->screenRect().center();
  auto* cv = node->GetInParent<ui::Canvas>(true);
  const Vec2 w = node->position().xy();
  return cv ? cv->WorldToScreen(w) : ui::DefaultWorldToScreen(w);
}

bool OnTheScreen(Vec2 p) {
  const Vec2 size = Screen::pixelSize();
  return p.x > 0 && p.y > 0 && p.x < size.x && p.y < size.y;
}

// Pieces a finger can take (not the walls round the play field) and buttons it can tap.
void CollectTargets(Node* node, std::vector<Node*>& pieces, std::vector<Node*>& buttons) {
  if (!node->activeInHierarchy()) return;
  if (node->Get<ui::Draggable>() || node->Get<Collider2D>()) {
    if (OnTheScreen(ScreenPoint(node))) pieces.push_back(node);
  } else if (node->Get<ui::Button>() && !LeavesOrPauses(node->name)) {
    buttons.push_back(node);
  }
  for (const auto& child : node->children()) CollectTargets(child.get(), pieces, buttons);
}

// Gestures one frame at a time, from a fixed seed: the same play on every run.
class Player {
 public:
  explicit Player(const std::string& scene) : scene_(scene) {
    unsigned seed = 2166136261u;
    for (unsigned char c : scene) seed = (seed ^ c) * 16777619u;
    random_.seed(seed);
  }

  // Feeds this frame's pointer event (if any); the caller steps the engine.
  void Frame() {
    if (steps_.empty()) Plan();
    const Step s = steps_.front();
    steps_.erase(steps_.begin());
    switch (s.kind) {
      case Kind::Down: Input::FeedPointerDown(s.at); break;
      case Kind::Move: Input::FeedPointerMove(s.at); break;
      case Kind::Up: Input::FeedPointerUp(s.at); break;
      case Kind::Rest: break;
    }
  }

 private:
  enum class Kind { Down, Move, Up, Rest };
  struct Step {
    Kind kind;
    Vec2 at;
  };

  float Range(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }
  int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  Vec2 AnyPoint() {
    const Vec2 size = Screen::pixelSize();
    return {Range(size.x * 0.1f, size.x * 0.9f), Range(size.y * 0.2f, size.y * 0.9f)};
  }
  Vec2 OnScreen(Vec2 p) {
    const Vec2 size = Screen::pixelSize();
    return {std::clamp(p.x, 1.0f, size.x - 2), std::clamp(p.y, 1.0f, size.y - 2)};
  }
  void Rest(int frames) {
    for (int i = 0; i < frames; ++i) steps_.push_back({Kind::Rest, {}});
  }
  // A finger along a straight line at a child's 600 reference units a second.
  void Stroke(Vec2 from, Vec2 to, int holdFrames) {
    from = OnScreen(from);
    to = OnScreen(to);
    const float units = Vec2::Distance(from, to) / std::max(0.01f, Screen::scale());
    const int frames = std::max(2, static_cast<int>(units / 600.0f * 60.0f));
    steps_.push_back({Kind::Down, from});
    for (int i = 1; i <= frames; ++i)
      steps_.push_back({Kind::Move, Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames))});
    for (int i = 0; i < holdFrames; ++i) steps_.push_back({Kind::Rest, {}});
    steps_.push_back({Kind::Up, to});
  }

  void Plan() {
    std::vector<Node*> pieces, buttons;
    // What the game scene shows (the lobby's own map and menus stay loaded beneath it).
    const Scene* game = SceneManager::GetSceneByName(scene_);
    for (Node* root : AllRootNodes())
      if (!game || root->scene() == game) CollectTargets(root, pieces, buttons);
    auto pick = [&](std::vector<Node*>& from) { return ScreenPoint(from[static_cast<size_t>(Between(0, static_cast<int>(from.size()) - 1))]); };
    Rest(Between(6, 30));  // a look first
    // A popup's start or OK button first, once, as a child starts the game.
    for (Node* b : buttons)
      if (StartsPlay(b->name) && started_.insert(b).second) {
        const Vec2 at = ScreenPoint(b);
        Stroke(at, at, 10);
        return;
      }
    const int roll = Between(0, 99);
    if (roll < 50 && !pieces.empty()) {
      const Vec2 from = pick(pieces);
      const Vec2 to = Between(0, 2) == 0 || pieces.size() < 2 ? AnyPoint() : pick(pieces);
      Stroke(from, to, Between(2, 10));
    } else if (roll < 70 && (!buttons.empty() || !pieces.empty())) {
      const Vec2 at = !buttons.empty() && (pieces.empty() || Between(0, 1) == 0) ? pick(buttons) : pick(pieces);
      Stroke(at, at, 10);
    } else {
      // A swipe across the play field.
      const Vec2 a = AnyPoint(), b = AnyPoint();
      Stroke(a, b, 0);
    }
  }

  std::string scene_;
  std::set<const Node*> started_;
  std::mt19937 random_;
  std::vector<Step> steps_;
};

// ---------------------------------------------------------------- the run

struct Figures {
  std::vector<double> frameMs;
  double logic = 0, draw = 0, changed = 0;
  int drawn = 0;
};

// A fresh engine with its own preferences folder: the privacy notice accepted, every game open.
class Run {
 public:
  explicit Run(int width, int height) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!std::getenv("SNACK_ASSETS")) setenv("SNACK_ASSETS", SNACK_BENCH_ASSETS, 1);
    Log::SetEcho(false);
    static int n = 0;
    dir_ = std::filesystem::temp_directory_path() / ("snack-bench-scenes-" + std::to_string(getpid()) + "-" + std::to_string(n++));
    std::filesystem::create_directories(dir_);
    Preferences::Open(dir_);
    SecurePreferences::Open(dir_);
    SecurePreferences::SetBool("IsrivacyPolicyClicked", true);
    Random::Seed(7);
    app::RegisterScenes();
    engine_ = std::make_unique<Engine>();
    DisplayOptions o;
    o.width = width;
    o.height = height;
    o.headless = true;
    o.keepFrames = true;  // drawn every frame the windowed way
    display_ = std::make_unique<Display>(o);
    // The drawing system again, timed.
    engine_->AddSystem("render.draw", Phase::Draw, [this] {
      const auto t0 = Clock::now();
      display_->RenderFrame();
      drawSeconds_ += std::chrono::duration<double>(Clock::now() - t0).count();
      if (display_->lastFrameChanged()) ++drawnFrames_;
      const PixelRect a = display_->lastChangedArea();
      changedShare_ += static_cast<double>(a.w * a.h) / (static_cast<double>(display_->width()) * display_->height());
    });
  }
  ~Run() {
    display_.reset();
    engine_.reset();
    Preferences::Close();
    SecurePreferences::Close();
    Resources::Clear();
    Text::ClearCache();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Step(kFrame);
  }
  bool StartLobby() {
    auto op = SceneManager::LoadAsync("Lobby", LoadMode::Single);
    Frames(kLobbyFrames);
    return op->isDone();
  }

  // One measured frame, with the player's gesture fed first when there is one.
  void MeasuredFrame(Player* player, Figures& f) {
    if (player) player->Frame();
    drawSeconds_ = 0;
    const int drawnBefore = drawnFrames_;
    const double changedBefore = changedShare_;
    const auto t0 = Clock::now();
    engine_->Step(kFrame);
    const double total = std::chrono::duration<double>(Clock::now() - t0).count();
    f.frameMs.push_back(total * 1000);
    f.draw += drawSeconds_ * 1000;
    f.logic += (total - drawSeconds_) * 1000;
    f.drawn += drawnFrames_ - drawnBefore;
    f.changed += changedShare_ - changedBefore;
  }

  Display& display() { return *display_; }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Display> display_;
  double drawSeconds_ = 0, changedShare_ = 0;
  int drawnFrames_ = 0;
};

void Report(benchmark::State& state, const Figures& f, Display& display) {
  const double n = std::max<size_t>(1, f.frameMs.size());
  std::vector<double> sorted = f.frameMs;
  std::sort(sorted.begin(), sorted.end());
  state.counters["logicMs"] = f.logic / n;
  state.counters["drawMs"] = f.draw / n;
  state.counters["p95Ms"] = sorted.empty() ? 0 : sorted[static_cast<size_t>(0.95 * static_cast<double>(sorted.size() - 1))];
  state.counters["drawnFrames"] = f.drawn;
  state.counters["changedPct"] = 100.0 * f.changed / n;
  state.counters["drawCalls"] = display.lastDrawCalls();
  state.counters["peakMiB"] = static_cast<double>(StatusKiB("VmHWM:")) / 1024.0;
}

void MeasureFrames(benchmark::State& state, Run& run, Player* player) {
  Figures f;
  for (auto _ : state) {
    run.MeasuredFrame(player, f);
    state.SetIterationTime(f.frameMs.back() / 1000.0);
  }
  Report(state, f, run.display());
}

void BM_Scene(benchmark::State& state, const std::string& scene, bool play, int width, int height) {
  ResetPeak();
  Run run(width, height);
  if (!run.StartLobby()) return state.SkipWithError("the lobby did not load");
  if (!app::StartThroughLobby(scene)) return state.SkipWithError("the map did not start the game");
  run.Frames(kSettleFrames);
  if (!SceneManager::GetSceneByName(scene)) return state.SkipWithError("the game scene did not load");
  Player player(scene);
  if (play) {
    // The waiting stretch first, as a child who watches the intro before playing.
    Figures skipped;
    for (int i = 0; i < kWaitFrames; ++i) run.MeasuredFrame(nullptr, skipped);
  }
  MeasureFrames(state, run, play ? &player : nullptr);
  state.counters["inScene"] = SceneManager::GetSceneByName(scene) ? 1 : 0;
}

void BM_Lobby(benchmark::State& state, int width, int height) {
  ResetPeak();
  Run run(width, height);
  if (!run.StartLobby()) return state.SkipWithError("the lobby did not load");
  run.Frames(kSettleFrames);
  MeasureFrames(state, run, nullptr);
}

struct Size {
  int w, h;
  const char* name;
};
constexpr Size kSizes[] = {{1280, 720, "720p"}, {1920, 1080, "1080p"}};

}  // namespace

int main(int argc, char** argv) {
  for (const Size& s : kSizes)
    benchmark::RegisterBenchmark((std::string("BM_Lobby/wait/") + s.name).c_str(),
                                 [s](benchmark::State& st) { BM_Lobby(st, s.w, s.h); })
        ->Iterations(kWaitFrames)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  for (const app::GameSceneEntry& entry : app::GameScenes()) {
    const std::string scene = entry.scene;
    for (bool play : {false, true})
      for (const Size& s : kSizes)
        benchmark::RegisterBenchmark(("BM_Scene/" + scene + (play ? "/play/" : "/wait/") + s.name).c_str(),
                                     [scene, play, s](benchmark::State& st) { BM_Scene(st, scene, play, s.w, s.h); })
            ->Iterations(play ? kPlayFrames : kWaitFrames)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
