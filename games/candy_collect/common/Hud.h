#pragma once
// The interface both candy-collect scenes put over the board: the camera canvas with its group,
// the score, the caption, the pause button, the stopwatch's display and the popup layer; and the
// popup frames of the mode's popups. Sizes in interface units (1920 x 1080 reference).
#include <string>

#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "shell/kit/ParticlePresets.h"
#include "shell/menus/MenuCore.h"

namespace Games::CandyCollectBoard {

// A particle preset of the kit for this canvas: simulated in the canvas's own units (the canvas
// stands at a hundredth in the world, one world unit being 100 interface units).
Games::Kit::ParticlePreset InCanvas(Games::Kit::ParticlePreset preset);

struct Hud {
  engine::Node* canvasNode = nullptr;
  engine::ui::Group* group = nullptr;  // over the whole interface (the reveal's fade)
  engine::Node* play = nullptr;        // the layer of the interface during play
  engine::ui::Label* scoreText = nullptr;
  engine::ui::Image* caption = nullptr;  // the caption's picture (its fill writes it in)
  engine::ui::Button* pauseButton = nullptr;
  engine::Node* stopwatch = nullptr;  // the stopwatch's display
  engine::ui::Label* stopwatchText = nullptr;
  engine::Node* popups = nullptr;  // the popups, the last one topmost
};

// The canvas of the scene's camera and the play interface on it.
Hud BuildHud(engine::Node* root, engine::Camera* camera, const std::string& captionText);

// The popups' open and close: the panel grows in while "IsOpen" is on and shrinks away when it goes
// off (the menu panel's animator runs on the unscaled clock).
std::shared_ptr<engine::anim::AnimatorController> PopupOpenClose();

struct PopupParts {
  engine::Node* root = nullptr;  // the popup (with its MenuPanel; switched off)
  engine::Node* body = nullptr;  // where its content goes
};
// A popup frame under the popup layer, switched off until opened.
PopupParts BuildPopup(engine::Node* popups, const std::string& name, const std::string& title,
                      engine::Vec2 size = {1100, 800});

// The popup that starts play: how to play (a candy, an arrow and the glass of its colour, and the
// words) and a Play button `buttonName` that closes it through the menu manager.
engine::Node* BuildHowToPlayPopup(Games::Lobby::MenuManagerBase* menus, const std::string& name,
                                  const std::string& title, const std::string& words, const std::string& buttonName);
// The pause popup: Play ("ResumeButton") resumes, Home ("PauseHomeButton") leaves for the map.
engine::Node* BuildPausePopup(Games::Lobby::MenuManagerBase* menus);

}  // namespace Games::CandyCollectBoard
