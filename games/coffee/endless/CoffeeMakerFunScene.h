#pragma once
// The scene of the endless coffee counter, "CoffeeMakerFun": its camera and canvas, the two
// customer places, the counter with the coffee machine, the carpet, the ice-cream bottle and the
// dustbin, the cup shelf, the decoration buttons, the large cups, the hearts, the score and the
// pause button, the customer and shelf templates, the particles, the tutorial hand, the pause
// popup and the game-over dialog, with every setting of the mode's components.
//
// Everything stands in the canvas, whose units are the 1920 x 1080 reference units (one world
// unit is one interface unit): the distances of the order check (100 units from a customer, 200
// from the dustbin) are in those units.
#include <string>

#include "engine/core/Scene.h"

namespace Games::CoffeeMakerMiniGame {

std::string SceneName();
void RegisterScene();
void BuildScene(engine::Scene& scene);

}  // namespace Games::CoffeeMakerMiniGame
