#pragma once
// The parts both fruit-slice scenes are built of: the camera and its world scale, the wooden
// board, the thrower with its fruit and bomb templates, the destroyer round the play area, the
// slicing controller's object with the finger's trail, the jug and the glasses, the effect
// templates and the interface canvas with its top bar and the tutorial and pause popups.
//
// World scale: the camera shows 10.8 world units from bottom to top (19.2 across at 16:9), so a
// world unit is 100 interface units; the physics runs at one world unit per metre with gravity
// 9.81 units/s². The thrower's launch points, the juice flight's arc and distances are in these
// units as the game logic states them.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"

class UIPopUPMenu;

namespace Games::FruitSlice {

class FruitSpawner;
class MenuManagerCore;
class SlicingControllerBase;

namespace stage {

// Half the camera's view height in world units, and interface units per world unit.
inline constexpr float kOrthographicSize = 5.4f;
inline constexpr float kUnitsPerWorldUnit = 100;
// The layer of fruits, bombs and pieces: it does not meet itself.
inline constexpr int kFruitLayer = 8;

struct Stage {
  engine::Node* root = nullptr;
  engine::Camera* camera = nullptr;
  engine::Node* play = nullptr;  // world-space parent of everything thrown and every effect
  engine::Node* spawnerObj = nullptr;
  FruitSpawner* spawner = nullptr;
  engine::Node* controllerNode = nullptr;  // "FruitSliceController" (add the mode's controller)
  engine::Node* canvasNode = nullptr;
  engine::ui::Group* canvasGroup = nullptr;
  engine::Node* hud = nullptr;
  engine::Node* popups = nullptr;
  engine::Node* tutorialPopUp = nullptr;
  engine::ui::Button* tutorialButton = nullptr;
  engine::Node* pausePopUp = nullptr;
  engine::ui::Button* pauseButton = nullptr;
  engine::ui::Button* resumeButton = nullptr;
  engine::ui::Button* pauseHomeButton = nullptr;
  engine::ui::Button* pauseReplayButton = nullptr;
  engine::ui::Label* scoreText = nullptr;
  engine::Node* timer = nullptr;
  engine::ui::Label* timerText = nullptr;
  engine::Node* hearts = nullptr;
  std::vector<engine::ui::Image*> heartImages;
  engine::ParticleSystem* gameOver = nullptr;
};

// The juice colours a scene draws from (the drops), and the names of their drawings
// (jug_juice_<name>, glass_juice_<name>), in the same order.
std::vector<engine::Color> JuiceColours();
std::vector<std::string> JuiceNames();

// Builds the shared parts into a new root node named `rootName`; the scene's physics settings are
// set for `scene`. `glassCount` glasses stand in the row (the level 5, the endless mode 1);
// `tutorialText` is the tutorial popup's line.
Stage Build(engine::Scene& scene, const std::string& rootName, int glassCount, const std::string& tutorialText);

// Points the mode's slicing controller (already on stage.controllerNode) at the stage, and the
// mode's menu at the popups, with the pause, resume and tutorial buttons bound to it.
void Configure(SlicingControllerBase& controller, MenuManagerCore& menu, const Stage& stage);

// A dialog popup over the scene (hidden until shown): a popup frame with a picture and the Home
// and Replay buttons ("HomeButton", "ReplayButton"). Returns the dialog's root node; the caller
// adds its dialog component there and sets its popup (the "Panel" UIPopUPMenu, returned in
// `popup`).
engine::Node* BuildDialog(engine::Node* parent, const std::string& name, const std::string& title,
                          const std::string& emoji, const std::string& message, UIPopUPMenu** popup);

}  // namespace stage
}  // namespace Games::FruitSlice
