#pragma once
// The scene of the candy-collect endless mode, "candyCollectFun": the board, the interface over it
// (score, hearts, pause button, caption), the start and pause popups and the game-over dialog, with
// every setting of the mode's components.
#include <string>

#include "engine/core/Scene.h"

namespace Games::CandyCollectMiniGame {

// The scene's name: the name of Games::GameName::candyCollectFun.
std::string SceneName();

// Registers the scene's builder under SceneName().
void RegisterScene();

// Makes the scene's objects (the builder that RegisterScene registers).
void BuildScene(engine::Scene& scene);

}  // namespace Games::CandyCollectMiniGame
