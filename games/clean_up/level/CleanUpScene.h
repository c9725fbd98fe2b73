#pragma once
// The scene of the clean-up level, "CleanUp": its camera, the canvas with the play field (the
// dustbins and the waste of the first part; the shelves and pieces of the three matching sets of
// the second part, 1400 units to the right), the next-part button with its hand, the tutorial
// popup, the intro overlay, the bursts and the level-complete popup, with every setting of the
// level's components.
//
// World scale: the camera shows 1280 x 720 world units (orthographic size 360); the interface
// (buttons, popups, intro) keeps its 1920 x 1080 reference units, so one world unit is 1.5 of them.
// The play field is laid out in world units, so the level's figures hold as written: the second
// part 1400 units to the right of the first lies wholly off screen (also on a 19.5:9 phone, which
// shows 1560 units across), the snap of a returning piece is 0.2 units.
#include <string>

#include "engine/core/Scene.h"

namespace Games::CleanUp {

// The scene's name: the name of Games::GameName::CleanUp.
std::string SceneName();

// Registers the scene's builder under SceneName() (again: replaces it with the same builder).
void RegisterScene();

// Makes the scene's objects (the builder that RegisterScene registers).
void BuildScene(engine::Scene& scene);

inline constexpr float kPlayFieldOrthographicSize = 360;

}  // namespace Games::CleanUp
