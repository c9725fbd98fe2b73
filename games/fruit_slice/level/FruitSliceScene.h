#pragma once
// The scene of the fruit-slice level, "FruitSlice": the shared stage (board, thrower, jug, glasses,
// popups) with the level's controllers, its countdown, its bomb and time-up popups, the intro
// overlay and the level-complete popup.
#include <string>

#include "engine/core/Scene.h"

namespace Games::FruitSlice {

// The scene's name: the name of Games::GameName::FruitSlice.
std::string SceneName();
// Registers the scene's builder under SceneName().
void RegisterScene();
// Makes the scene's objects (the builder that RegisterScene registers).
void BuildScene(engine::Scene& scene);

}  // namespace Games::FruitSlice
