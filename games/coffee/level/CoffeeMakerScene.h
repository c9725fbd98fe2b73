#pragma once
// The scene of the coffee level, "CoffeeMaker": its camera and canvas, the customer's place, the
// counter with the mixer, the coffee machine and the decoration spot, the wall shelf, the
// decoration buttons, the cup objects, the pour-item and customer templates, the particles, the
// tutorial hand, the intro overlay and the level-complete popup, with every setting of the
// level's components.
//
// Everything stands in the canvas, whose units are the 1920 x 1080 reference units (one world
// unit is one interface unit): the level's figures are all interface figures.
#include <string>

#include "engine/core/Scene.h"

namespace Games::CoffeeMaker {

// The scene's name: the name of Games::GameName::CoffeeMaker.
std::string SceneName();

// Registers the scene's builder under SceneName().
void RegisterScene();

// Makes the scene's objects (the builder that RegisterScene registers).
void BuildScene(engine::Scene& scene);

}  // namespace Games::CoffeeMaker
