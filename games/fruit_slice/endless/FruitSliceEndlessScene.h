#pragma once
// The scene of the endless fruit-slice mode, "fruitSliceeFun": the shared stage with one glass
// and the hearts, the endless controllers, the life taker "TimeScore" and the game-over dialog.
#include <string>

#include "engine/core/Scene.h"

namespace Games::FruitSliceMiniGame {

// The scene's name: the name of Games::GameName::fruitSliceeFun.
std::string SceneName();
void RegisterScene();
void BuildScene(engine::Scene& scene);

}  // namespace Games::FruitSliceMiniGame
