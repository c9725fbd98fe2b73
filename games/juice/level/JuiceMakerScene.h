#pragma once
// The juice level's scene "JuiceMaker": its builder and registration.
#include <string>

#include "engine/core/Scene.h"

namespace Games::JuiceMakerRecipe {

std::string SceneName();
void RegisterScene();
void BuildScene(engine::Scene& scene);

class JuiceMakerManager;
class JuiceMakerGameManager;
// Checks what the level assumes of its scene data (a recipe for every customer, every recipe's
// fruits on the shelf and a cutting popup for each, one or two fruits and cartons per recipe),
// with one log line per problem; returns the number of problems.
int CheckSceneData(const JuiceMakerManager* main, const JuiceMakerGameManager* data);

}  // namespace Games::JuiceMakerRecipe
