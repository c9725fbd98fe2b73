/*
 * Registers a placeholder scene for each playable game name that has no scene registered, and
 * builds that scene when it is loaded. The built scene has a camera, a canvas with the game's
 * picture and texts, a Home button, and a controller on the root that ties it to the common
 * game-scene contract. Registration looks at what is already there, so it has to run after the
 * real games have registered.
 */
#include "shell/lobby/ComingSoonScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "shell/game/GameSceneController.h"
#include "shell/views/Builders.h"

namespace Games::Lobby {
namespace {

using engine::Color;
using engine::Node;

// The controller of a "coming soon" scene: the game-scene contract and nothing else.
class ComingSoonController : public GameSceneController {
  ENGINE_COMPONENT(ComingSoonController)
 public:
  inline static engine::Ref<ComingSoonController> instance;
  ComingSoonController(GameName game, Mode mode) : GameSceneController(game, mode) {}

 protected:
  // Keeps this class's own instance reference, set through the base class's hook.
  void RegisterInstance() override { instance = engine::Ref<ComingSoonController>(this); }
};

void BuildComingSoon(GameName game) {
  // The sign of the value chooses the mode: 0 and above are level games, anything below is
  // endless.
  const auto mode = static_cast<int>(game) >= 0 ? GameSceneController::Mode::Level : GameSceneController::Mode::Endless;
  Node* root = Node::Create(ToString(game));
  Node* camNode = Node::Create("ComingSoonCamera", root);
  auto* camera = camNode->Add<engine::Camera>();
  camera->depth = 0;
  camera->backgroundColor = Color::Rgb(0xBDE8FF);
  Node* canvasNode = Node::Create("ComingSoonCanvas", root);
  canvasNode->Add<engine::ui::RectLayout>();
  auto* canvas = canvasNode->Add<engine::ui::Canvas>();
  canvas->mode = engine::ui::CanvasMode::Camera;
  canvas->camera = camera;
  auto* group = canvasNode->Add<engine::ui::Group>();

  // An endless mode shows its level's picture and name.
  const int level = static_cast<int>(Games::LevelOf(game));
  const bool endless = mode == GameSceneController::Mode::Endless;
  // Picture and name are both looked up by the level number, so an endless mode shares them with
  // its level and differs only by the " Fun" added to the name.
  MakePicture(canvasNode, "GamePicture", LevelPicture(level), {0, 170}, {380, 380});
  MakeText(canvasNode, "GameName", LevelDisplayName(level) + (endless ? " Fun" : ""), {0, -80}, {1400, 140}, 110,
           Color::Rgb(0x5B3A99));
  MakeText(canvasNode, "ComingSoon", "Coming soon!", {0, -200}, {1400, 110}, 80, Color::Rgb(0xFF6F91));
  auto* home = MakeRoundButton(canvasNode, "ComingSoonHome", false, "home", {0, -380}, 230);

  auto* controller = root->Add<ComingSoonController>(game, mode);
  controller->canvas = engine::Ref<engine::ui::Group>(group);
  // The listener holds a checked reference instead of a bare pointer, so a click after the
  // controller is gone does nothing.
  home->onClick.AddListener([c = engine::Ref<ComingSoonController>(controller)] {
    if (c) c->GoHome();
  });
}

}  // namespace

void RegisterComingSoonScenes() {
  for (GameName g : AllGameNames) {
    if (g == GameName::None || g == GameName::MiniGame) continue;
    const std::string name = ToString(g);
    // A scene registered earlier under this name is kept. This also makes a second call harmless,
    // as the placeholders are then found here.
    if (engine::SceneManager::IsRegistered(name)) continue;
    // The game is captured by value, because the builder runs later, when the loop variable no
    // longer exists.
    engine::SceneManager::Register(name, [g](engine::Scene&) { BuildComingSoon(g); });
  }
}

}  // namespace Games::Lobby
