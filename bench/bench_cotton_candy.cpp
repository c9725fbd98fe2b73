// Memory of the cotton-candy level played through, the way a child plays it: started through the
// lobby's map, the shape, stick and flavour chosen, the machine switched on and the stick twirled
// until the candy is done, the candy decorated, Next (the candy and its toys captured), the eat
// screen opened and unwrapped, bites where candy is left until the level ends, the level-complete
// popup, then home to the map. The same seed and the same touches on every run; time is stepped
// at 60 frames a second.
//
//   BM_CottonCandyLevel   one play per run; counters in MiB at each point:
//     map, making, decorating, capture, eat, end, back
//                         resident memory of the process (VmRSS) on the map before the level,
//                         while the stick is twirled, with the decorations on, just after both
//                         captures, on the eat screen after a few bites, at the level-complete
//                         popup, and back on the map
//     *Peak               the process's peak resident memory so far (VmHWM)
//     *Pixels, *Device    picture pixels kept in memory / uploaded to the display
//     *Textures           live pictures (count)
//     peak                the peak resident memory of the whole play
//
// With SNACK_BENCH_WINDOW=1 (and an X display, e.g. under Xvfb) the display is a real window at
// 1280 x 720 with SDL's accelerated renderer, as the game runs; otherwise it is headless and every
// frame is drawn the windowed way into a kept picture.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/Scenes.h"
#include "bench/FreshApp.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "engine/render/Screen.h"
#include "engine/store/Preferences.h"
#include "engine/store/SecurePreferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "games/cotton_candy/level/CottonCandyManager.h"
#include "games/cotton_candy/level/CottonCandyScene.h"
#include "games/cotton_candy/level/CottonStick.h"
#include "games/cotton_candy/level/Decorations.h"
#include "games/cotton_candy/level/EatCotton.h"
#include "games/cotton_candy/level/Gameplay.h"
#include "shell/catalogue/GameName.h"
#include "shell/map/ViewMap.h"

using namespace engine;
using namespace Games::CottonCandyShop;

namespace {

using bench::kFrame;
using bench::StatusKiB;

struct Point {
  double rss = 0, peak = 0, pixels = 0, device = 0, textures = 0;
};

Point Measure() {
  Point p;
  p.rss = static_cast<double>(StatusKiB("VmRSS:")) / 1024.0;
  p.peak = static_cast<double>(StatusKiB("VmHWM:")) / 1024.0;
  p.pixels = static_cast<double>(Texture::heldBytes()) / (1024.0 * 1024.0);
  p.device = static_cast<double>(Texture::deviceBytes()) / (1024.0 * 1024.0);
  p.textures = static_cast<double>(Texture::liveCount());
  return p;
}

// The child's hand on the level: every gesture fed through the input, a frame at a time.
class Child {
 public:
  explicit Child(std::function<void()> frame) : frame_(std::move(frame)) {}

  void Frame() { frame_(); }
  void Seconds(double s) {
    for (int i = 0, n = static_cast<int>(std::lround(s / kFrame)); i < n; ++i) Frame();
  }
  void Down(Vec2 p) {
    Input::FeedPointerDown(p);
    Frame();
  }
  void Move(Vec2 p) {
    Input::FeedPointerMove(p);
    Frame();
  }
  void Up(Vec2 p) {
    Input::FeedPointerUp(p);
    Frame();
  }
  void Tap(Vec2 p, int holdFrames = 2) {
    Down(p);
    for (int i = 1; i < holdFrames; ++i) Frame();
    Up(p);
  }
  // A tap on the active node of that name in the level; false when there is none.
  bool TapOn(std::string_view name) {
    Node* n = Live(name);
    if (!n) return false;
    Tap(ScreenPointOf(n));
    return true;
  }
  // Waits (at most `seconds`) until the active node of that name is there.
  bool WaitFor(std::string_view name, double seconds) {
    for (double t = 0; t < seconds; t += kFrame) {
      if (Live(name)) return true;
      Frame();
    }
    return Live(name) != nullptr;
  }

  static Vec2 ScreenPointOf(const Node* node) {
    if (auto* r = node->Get<ui::RectLayout>()) return r->screenRect().center();
    auto* cv = node->GetInParent<ui::Canvas>(true);
    const Vec2 w = node->position().xy();
    return cv ? cv->WorldToScreen(w) : ui::DefaultWorldToScreen(w);
  }
  static Node* Live(std::string_view name) {
    const Scene* level = SceneManager::GetSceneByName(SceneName());
    if (!level) return nullptr;
    for (Node* root : level->rootNodes())
      if (Node* found = ActiveIn(root, name)) return found;
    return nullptr;
  }

 private:
  static Node* ActiveIn(Node* n, std::string_view name) {
    if (!n->activeInHierarchy()) return nullptr;
    if (n->name == name) return n;
    for (const auto& c : n->children())
      if (Node* found = ActiveIn(c.get(), name)) return found;
    return nullptr;
  }
  std::function<void()> frame_;
};

Vec2 WorldOnScreen(Vec3 world) {
  Camera* cam = Camera::main();
  if (!cam) return {};
  const Vec3 s = cam->WorldToScreen(world);
  return {s.x, s.y};
}

// A finger on the stick swinging across the machine five times a second for `seconds`.
void Twirl(Child& child, double seconds) {
  Node* stick = Child::Live("Stick");
  if (!stick) return;
  const Vec2 start = Child::ScreenPointOf(stick);
  const float left = WorldOnScreen({-1.2f, 0, 0}).x, right = WorldOnScreen({0.8f, 0, 0}).x;
  child.Down(start);
  const int frames = static_cast<int>(seconds / kFrame);
  for (int i = 0; i < frames; ++i) {
    const double phase = std::fmod(static_cast<double>(i) * kFrame * 7.5, 2.0);
    const float x = phase < 1 ? left + (right - left) * static_cast<float>(phase)
                              : right - (right - left) * static_cast<float>(phase - 1);
    child.Move({x, start.y});
  }
  child.Up({left, start.y});
}

// A decoration group's button, then item `item` of its strip.
void Decorate(Child& child, int group, int item) {
  child.TapOn("ButtonDecoration" + std::to_string(group));
  child.Seconds(0.7);
  auto* menu = DecorationsMenuScript::Instance.get();
  if (!menu || !menu->DecorationsButtonsHolder) return;
  if (Node* button = menu->DecorationsButtonsHolder->GetChild(item)) child.Tap(Child::ScreenPointOf(button));
  child.Seconds(0.7);
}

// The screen point of candy still left on the eat screen nearest the mask's middle.
std::optional<Vec2> CandyLeftOnScreen() {
  auto* eat = GamepalyEatCotton::instance.get();
  if (!eat) return std::nullopt;
  const int w = eat->maskWidth(), h = eat->maskHeight();
  std::optional<Vec2> best;
  float bestDistance = 1e9f;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (eat->MaskAt(x, y) > eat->alphaLimit) {
        const float d = std::hypot(static_cast<float>(x - w / 2), static_cast<float>(y - h / 2));
        if (d >= bestDistance) continue;
        bestDistance = d;
        best = Vec2{(static_cast<float>(x) + 0.5f) / eat->screenScale,
                    static_cast<float>(Screen::height()) - (static_cast<float>(y) + 0.5f) / eat->screenScale};
      }
  return best;
}

void BM_CottonCandyLevel(benchmark::State& state) {
  for (auto _ : state) {
    {
      bench::FreshApp app("cotton");
      Child child([&] { app.Frame(); });
      auto fail = [&](const char* why) {
        Input::Reset();
        state.SkipWithError(why);
      };
      SceneManager::LoadAsync("Lobby", LoadMode::Single);
      child.Seconds(10);
      const Point map = Measure();
      if (!app::StartThroughLobby(SceneName())) return fail("the map did not start the level");
      if (!child.WaitFor("DoneButton", 15)) return fail("no intro");
      child.Seconds(2.7);
      child.TapOn("DoneButton");
      child.Seconds(1.6);
      if (!child.TapOn("Shape1")) return fail("no shape screen");
      child.Seconds(4.2);
      if (!child.TapOn("Stick2")) return fail("no stick screen");
      child.Seconds(5.2);
      if (!child.TapOn("Flavor1")) return fail("no flavour screen");
      child.Seconds(12.8);
      if (!child.TapOn("ButtonMachineOn")) return fail("no machine");
      child.Seconds(1.3);
      Twirl(child, 6);
      const Point making = Measure();
      Twirl(child, 5);
      child.Seconds(6.5);
      auto* play = Gameplay::Instance.get();
      if (!play || play->GamePhase != 10) return fail("the candy was not made");
      for (int group = 1; group <= 6; ++group) Decorate(child, group, 0);
      const Point decorating = Measure();
      if (!child.TapOn("ButtonNext")) return fail("no Next");
      child.Seconds(1.2);
      const Point capture = Measure();
      child.Seconds(2.4);
      if (!child.TapOn("ButtonTapToEat")) return fail("no eat screen");
      child.Seconds(1.6);
      auto* manager = CottonCandyManager::instance.get();
      if (!manager) return fail("no level");
      for (int i = 0; i < 3; ++i)
        if (const auto at = CandyLeftOnScreen()) {
          child.Tap(*at, 1);
          child.Seconds(0.4);
        }
      const Point eat = Measure();
      for (int bites = 0; !manager->levelCompleted && bites < 40; ++bites) {
        const auto at = CandyLeftOnScreen();
        if (!at) break;
        child.Tap(*at, 1);
        child.Seconds(0.4);
      }
      if (!manager->levelCompleted) return fail("the candy was not eaten up");
      child.Seconds(2.6);
      const Point end = Measure();
      auto* view = Games::Lobby::ViewMap::instance.get();
      if (!view) return fail("no map");
      view->LobbyButton(Games::GameName::CottonCandy, false);
      child.Seconds(10);
      if (SceneManager::GetSceneByName(SceneName())) return fail("the level stayed");
      const Point back = Measure();

      auto put = [&](const char* prefix, const Point& p) {
        const std::string s(prefix);
        state.counters[s] = p.rss;
        state.counters[s + "Peak"] = p.peak;
        state.counters[s + "Pixels"] = p.pixels;
        state.counters[s + "Device"] = p.device;
        state.counters[s + "Textures"] = p.textures;
      };
      put("map", map);
      put("making", making);
      put("decorating", decorating);
      put("capture", capture);
      put("eat", eat);
      put("end", end);
      put("back", back);
      state.counters["peak"] = end.peak;
    }
  }
}
BENCHMARK(BM_CottonCandyLevel)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
