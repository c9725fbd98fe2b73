#pragma once
// The scene of the toy-shop level, "ToyShop": the play view (belt, cart, order list, cloud, hint,
// the five assembly panels, the intro) with a camera for its particles, the end view with its
// dialog, the managers and the templates, with every setting of the level's components.
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace Games::ToyCollect {

class ViewGamePlay;
class GameManager;

// The scene's name: the name of Games::GameName::ToyShop.
std::string SceneName();

// Registers the scene's builder under SceneName() (again: replaces it with the same builder).
void RegisterScene();

// Makes the scene's objects (the builder that RegisterScene registers).
void BuildScene(engine::Scene& scene);

// Checks the data the play relies on (five toys with an order list, a panel and a cloud picture,
// three cloud puffs, a belt template for every row with a toy's templates side by side in row
// order, an outline for every loose part, enough parts for the goal, no quantity of 0). Each
// problem is logged as a line starting "ToyShop scene data: "; a row quantity of 0 is set to 1; a
// toy that cannot be finished is left out of the draw (ViewGamePlay::playableToys). Returns the
// number of problems. The builder runs it once on the objects it made.
int CheckSceneData(ViewGamePlay* view, GameManager* belt);
// The same on the loaded scene's play view and belt.
int CheckSceneData();

}  // namespace Games::ToyCollect
