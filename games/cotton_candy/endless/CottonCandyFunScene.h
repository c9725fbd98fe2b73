#pragma once
// The scene of the endless cotton-candy counter, "cottonCandyFun". One world unit is one interface
// unit (the default camera), so the counter's distances (100 units to a customer's spot or to the
// dustbin) are interface units of the 1920 x 1080 layout.
#include <string>

#include "engine/core/Scene.h"

namespace Games::CottonCandyMiniGame {

std::string SceneName();
void RegisterScene();
void BuildScene(engine::Scene& scene);

}  // namespace Games::CottonCandyMiniGame
