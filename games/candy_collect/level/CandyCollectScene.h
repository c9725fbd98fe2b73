#pragma once
// The scene of the candy-collect level, "CandyCollect": the board (camera, conveyor, dropper,
// buttons), the interface over it (progress bar with the count of catches to go, stopwatch,
// pause button, caption), the tutorial and pause popups, the intro overlay and the
// level-complete popup, with every setting of the level's components.
#include <string>

#include "engine/core/Scene.h"

namespace Games::CandyCollect {

// The scene's name: the name of Games::GameName::CandyCollect.
std::string SceneName();

// Registers the scene's builder under SceneName().
void RegisterScene();

// Makes the scene's objects (the builder that RegisterScene registers).
void BuildScene(engine::Scene& scene);

}  // namespace Games::CandyCollect
