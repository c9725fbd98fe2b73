#pragma once
// The scene of the endless popcorn counter, "popcornMakerFun".
#include <string>

#include "engine/core/Scene.h"

namespace Games::PopcornRecipeMiniGame {

// The scene's name: the name of Games::GameName::popcornMakerFun.
std::string SceneName();

// Registers the scene's builder under SceneName().
void RegisterScene();

// Makes the scene's objects (the builder that RegisterScene registers).
void BuildScene(engine::Scene& scene);

}  // namespace Games::PopcornRecipeMiniGame
