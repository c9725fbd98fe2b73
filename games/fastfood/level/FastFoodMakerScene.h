#pragma once
// The scene of the fast-food level, "FastFoodMaker": its camera and canvas, the counter with the
// customer's place, the shelves, the fryer, the grill, the sauces, the filling buttons, the dish,
// the cut popups, the tutorial hand, the intro overlay and the level-complete popup, with every
// setting of the level's components.
#include <string>

#include "engine/core/Scene.h"

namespace Games::FastFoodMaker {

// The scene's name: the name of Games::GameName::FastFoodMaker.
std::string SceneName();

// Registers the scene's builder under SceneName() (again: replaces it with the same builder).
void RegisterScene();

// Makes the scene's objects (the builder that RegisterScene registers).
void BuildScene(engine::Scene& scene);

}  // namespace Games::FastFoodMaker
