#pragma once
// The endless juice counter's scene "JuiceMakerFun": its builder and registration.
#include <string>

#include "engine/core/Scene.h"

namespace Games::JuiceMakerMiniGame {

std::string SceneName();
void RegisterScene();
void BuildScene(engine::Scene& scene);

class MainManagerJuiceMiniGame;
class GameManagerJuiceMiniGame;
// Checks what the counter assumes of its scene data (two recipes at least, hearts for the lives
// and for a revive, every recipe's pictures on the shelf or the cartons), with one log line per
// problem; returns the number of problems.
int CheckSceneData(const MainManagerJuiceMiniGame* main, const GameManagerJuiceMiniGame* data);

}  // namespace Games::JuiceMakerMiniGame
