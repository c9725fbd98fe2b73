#pragma once
// The scene of the toy shop's endless mode, "ToyCollectFun": the play view (belt, basket, the
// five-row shopping list, hearts, score, hint) with a camera for its particles, the game-over
// dialog, the managers and the belt part's template, with every setting of the mode.
#include <string>

#include "engine/core/Scene.h"

namespace Games::ToyCollectMiniGame {

class ViewGamePlay;
class ShoppingManager;
class GameManager;

// The scene's name: the name of Games::GameName::ToyCollectFun.
std::string SceneName();
void RegisterScene();
void BuildScene(engine::Scene& scene);

// Checks the data the play relies on (five list rows, three hearts, a belt part template with a
// picture, a quantity range that starts at 1 or more). Each problem is logged as a line starting
// "ToyCollectFun scene data: "; returns their number. The builder runs it once.
int CheckSceneData(const ViewGamePlay* view, const ShoppingManager* shop, const GameManager* belt);

}  // namespace Games::ToyCollectMiniGame
