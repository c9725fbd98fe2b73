// snack-islands: the game's executable and its platform loop (SDL events in, frames out).
// Options it cannot use (a bad number or size, an unknown scene, the lobby as --scene) are refused
// with one line on standard error and exit status 2.
//   --headless        virtual clock, no window, no audio device
//   --seconds S       run S seconds of game time, then exit
//   --prefs DIR       keep the preferences in DIR
//   --screenshot F    write a PNG of the screen to F at exit (with --seconds)
//   --scene NAME      start with that scene loaded over the lobby
//   --window WxH      window (or headless picture) size in pixels
//   --fullscreen      fill the screen
#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "app/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Display.h"
#include "engine/render/Platform.h"
#include "engine/store/Preferences.h"
#include "engine/store/SecurePreferences.h"

namespace {

struct Options {
  bool headless = false;
  bool fullscreen = false;
  double seconds = -1;
  std::string prefs, screenshot, scene;
  int width = 0, height = 0;
};

// A number of seconds: a plain decimal number, zero or more (digits, at most one point, an
// exponent; no sign, no hexadecimal, no words).
bool ReadSeconds(const char* text, double& seconds) {
  const std::string_view t(text);
  const size_t mantissa = t.find_first_of("eE");
  const std::string_view digits = t.substr(0, mantissa);
  if (digits.empty() || digits.find_first_not_of("0123456789.") != std::string_view::npos ||
      digits.find('.') != digits.rfind('.') || digits == ".")
    return false;
  if (mantissa != std::string_view::npos) {
    std::string_view exponent = t.substr(mantissa + 1);
    if (!exponent.empty() && (exponent.front() == '+' || exponent.front() == '-')) exponent.remove_prefix(1);
    if (exponent.empty() || exponent.find_first_not_of("0123456789") != std::string_view::npos) return false;
  }
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(text, &end);
  if (end == text || *end != '\0' || errno == ERANGE || !std::isfinite(value) || value < 0) return false;
  seconds = value;
  return true;
}

// One side of a window size: digits only, 1 to kLargestSide.
constexpr int kLargestSide = 16384;
bool ReadSide(std::string_view text, int& side) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  return error == std::errc() && end == text.data() + text.size() && side >= 1 && side <= kLargestSide;
}

bool ReadWindow(std::string_view text, int& width, int& height) {
  const size_t x = text.find('x');
  return x != std::string_view::npos && ReadSide(text.substr(0, x), width) && ReadSide(text.substr(x + 1), height);
}

// Every refusal is one line on standard error; the caller exits with status 2.
std::optional<Options> Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--seconds" || a == "--prefs" || a == "--screenshot" || a == "--scene" || a == "--window") {
      const char* v = next();
      if (!v) {
        std::fprintf(stderr, "%s needs a value\n", a.c_str());
        return std::nullopt;
      }
      if (a == "--seconds" && !ReadSeconds(v, o.seconds)) {
        std::fprintf(stderr, "--seconds takes a number of seconds, 0 or more (e.g. 2.5), not \"%s\"\n", v);
        return std::nullopt;
      }
      if (a == "--prefs") o.prefs = v;
      if (a == "--screenshot") {
        if (*v == '\0') {
          std::fprintf(stderr, "--screenshot takes the name of a PNG file to write, not an empty name\n");
          return std::nullopt;
        }
        o.screenshot = v;
      }
      if (a == "--scene") o.scene = v;
      if (a == "--window" && !ReadWindow(v, o.width, o.height)) {
        std::fprintf(stderr, "--window takes WxH, each 1 to %d (e.g. 1280x720), not \"%s\"\n", kLargestSide, v);
        return std::nullopt;
      }
    } else {
      std::fprintf(stderr, "unknown option %s\n", a.c_str());
      return std::nullopt;
    }
  }
  return o;
}

// A scene for --scene: registered, and not the lobby, which every run starts with anyway.
bool CheckScene(const std::string& scene) {
  if (scene.empty()) return true;
  if (scene == "Lobby") {
    std::fprintf(stderr, "--scene Lobby: the game starts in the lobby anyway; name a game mode or Sample\n");
    return false;
  }
  if (!engine::SceneManager::IsRegistered(scene)) {
    std::fprintf(stderr, "--scene %s: no scene of that name\n", scene.c_str());
    return false;
  }
  return true;
}

// Window coordinates to the pixels the engine draws in (they differ on high-density screens).
engine::Vec2 ToPixels(engine::Display& display, float x, float y) {
  int ww = 0, wh = 0;
  if (display.window()) SDL_GetWindowSize(display.window(), &ww, &wh);
  if (ww <= 0 || wh <= 0) return {x, y};
  return {x * display.width() / ww, y * display.height() / wh};
}

// Feeds one SDL event to the engine: the pointer (mouse or the first finger), the back key,
// window size changes, application pause and quitting.
void Pump(const SDL_Event& e, engine::Display& display, engine::Engine& eng, SDL_FingerID& finger, bool& fingerDown) {
  using engine::Input;
  switch (e.type) {
    case SDL_QUIT:
      engine::Platform::Quit();
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) Input::FeedPointerDown(ToPixels(display, e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) Input::FeedPointerUp(ToPixels(display, e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      Input::FeedPointerMove(ToPixels(display, e.motion.x, e.motion.y));
      break;
    case SDL_FINGERDOWN:
      if (!fingerDown) {  // multi-touch off: the first finger is the pointer
        fingerDown = true;
        finger = e.tfinger.fingerId;
        Input::FeedPointerDown({e.tfinger.x * display.width(), e.tfinger.y * display.height()});
      }
      break;
    case SDL_FINGERMOTION:
      if (fingerDown && e.tfinger.fingerId == finger)
        Input::FeedPointerMove({e.tfinger.x * display.width(), e.tfinger.y * display.height()});
      break;
    case SDL_FINGERUP:
      if (fingerDown && e.tfinger.fingerId == finger) {
        fingerDown = false;
        Input::FeedPointerUp({e.tfinger.x * display.width(), e.tfinger.y * display.height()});
      }
      break;
    case SDL_KEYDOWN:
      if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
        Input::FeedBack();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      eng.Pause(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      eng.Pause(false);
      break;
    case SDL_WINDOWEVENT:
      // A desktop window minimised is the game sent to the background, as on a phone.
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) eng.Pause(true);
      if (e.window.event == SDL_WINDOWEVENT_RESTORED) eng.Pause(false);
      break;
    default:
      break;
  }
  display.HandleEvent(e);
}

}  // namespace

int main(int argc, char** argv) {
  auto parsed = Parse(argc, argv);
  if (!parsed) return 2;
  const Options opt = *parsed;

  if (opt.headless) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  // Touch comes in as finger events only; the mouse is the pointer on a desktop.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");

  app::RegisterScenes();
  if (!CheckScene(opt.scene)) return 2;
  // A new game at every launch, windowed or headless.
  engine::Random::SeedFromEntropy();

  engine::Engine eng;
  // The window first: its plain first frame shows while everything else is set up.
  engine::DisplayOptions dopt;
  dopt.headless = opt.headless;
  dopt.fullscreen = opt.fullscreen;
  dopt.width = opt.width > 0 ? opt.width : (opt.headless ? 1920 : 1280);
  dopt.height = opt.height > 0 ? opt.height : (opt.headless ? 1080 : 720);
  dopt.firstFrame = engine::Color::Rgb(0x5BC8F5);  // the sea of the map
  engine::Display display(dopt);
  if (!display.ok()) {
    std::fprintf(stderr, "could not open the display\n");
    return 1;
  }

  const std::filesystem::path prefsDir =
      opt.prefs.empty() ? engine::Preferences::DefaultFolder() : std::filesystem::path(opt.prefs);
  engine::Preferences::Open(prefsDir);
  engine::SecurePreferences::Open(prefsDir);
  app::ConfigureServices(prefsDir);

  std::shared_ptr<engine::AsyncOperation> lobbyLoad, sceneLoad;
  if (engine::SceneManager::IsRegistered("Lobby"))
    lobbyLoad = engine::SceneManager::LoadAsync("Lobby", engine::LoadMode::Single);
  // --scene: once the lobby has run its first frame, through the lobby's own road; without a
  // lobby (or for a scene that is no game mode, like "Sample"), loaded over whatever is there.
  bool sceneStarted = opt.scene.empty();

  SDL_FingerID finger = 0;
  bool fingerDown = false;
  double elapsed = 0;
  auto last = std::chrono::steady_clock::now();
  while (!engine::Platform::quitRequested() && (opt.seconds < 0 || elapsed + 1e-9 < opt.seconds)) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Pump(e, display, eng, finger, fingerDown);
    const double frame = 1.0 / std::max(1, engine::Platform::targetFrameRate());
    double step = frame;
    if (!display.headless()) {
      // Real time, paced to the target frame rate; long stalls count as one short frame.
      auto now = std::chrono::steady_clock::now();
      double spent = std::chrono::duration<double>(now - last).count();
      if (spent < frame) {
        std::this_thread::sleep_for(std::chrono::duration<double>(frame - spent));
        now = std::chrono::steady_clock::now();
        spent = std::chrono::duration<double>(now - last).count();
      }
      last = now;
      step = std::min(spent, 0.1);
    }
    if (opt.seconds >= 0) step = std::min(step, opt.seconds - elapsed);
    eng.Step(step);
    elapsed += step;
    if (!sceneStarted && (!lobbyLoad || lobbyLoad->isDone())) {
      sceneStarted = true;
      if (!lobbyLoad || !app::StartThroughLobby(opt.scene))
        sceneLoad = engine::SceneManager::LoadAsync(opt.scene, engine::LoadMode::Additive);
    }
    if (sceneLoad && sceneLoad->isDone()) {
      engine::SceneManager::SetActiveScene(sceneLoad->scene());
      sceneLoad.reset();
    }
  }
  // Quitting sends the game to the background once more, as a phone does before it ends the app:
  // the session's end is stored.
  eng.Pause(true);
  if (!opt.screenshot.empty() && !display.Screenshot(opt.screenshot)) return 1;
  return 0;
}
