#pragma once
// The scene of the popcorn level, "PopcornMaker": its camera and canvas, the customer's place, the
// counter with the box row and the stand, the corn tub, the popcorn machine with its button, the
// topping shelf, the filled boxes and toppings, the tutorial hands, the intro overlay and the
// level-complete popup, with every setting of the level's components.
#include <string>

#include "engine/core/Scene.h"

namespace Games::PopcornRecipe {

// The scene's name: the name of Games::GameName::PopcornMaker.
std::string SceneName();

// Registers the scene's builder under SceneName().
void RegisterScene();

// Makes the scene's objects (the builder that RegisterScene registers).
void BuildScene(engine::Scene& scene);

}  // namespace Games::PopcornRecipe
