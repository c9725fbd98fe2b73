#pragma once
// The scene of the cotton-candy level, "CottonCandy". Its camera shows 100 interface units per
// world unit (orthographic size 5.4), so the level's world figures (the stick's line from x -1 to
// 0.6, the 0.3 rest distance, the 0.1 pick radius of the decorations) hold as written; the
// interface is laid out in the 1920 x 1080 reference units on a canvas bound to that camera.
#include <string>

#include "engine/core/Scene.h"

namespace Games::CottonCandyShop {

// Interface units per world unit.
inline constexpr float kUnitsPerWorld = 100;

std::string SceneName();
void RegisterScene();
void BuildScene(engine::Scene& scene);

}  // namespace Games::CottonCandyShop
