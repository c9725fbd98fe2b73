#pragma once
// The scene of the fast-food counter, "FastFoodMakerFun": two customer slots behind the counter,
// the start and top-bread shelves, the filling shelf, the grill, the fryer, the sauce bottles, the
// dish and the dustbin, score and lives, the tutorial hand and the game-over dialog, with every
// setting of the counter's components.
//
// The scene's world: one world unit is one interface unit (1920 x 1080 on the reference screen),
// with the world's origin at the bottom-left corner of the reference screen (the camera looks at
// (960, 540)), so the counter's world figures hold as they are: serve and bin distances of 100 and
// 200 units, a binned dish falling to world height -50, below the screen.
#include <string>

#include "engine/core/Scene.h"

namespace Games::FastFoodMiniGame {

// The scene's name: the name of Games::GameName::FastFoodMakerFun.
std::string SceneName();

// Registers the scene's builder under SceneName().
void RegisterScene();

// Makes the scene's objects (the builder that RegisterScene registers).
void BuildScene(engine::Scene& scene);

}  // namespace Games::FastFoodMiniGame
