#pragma once
#include <vector>
namespace app {
// One game mode's scene: its name and the function that registers it (written by the registration
// line in the mode's folder).
struct GameSceneEntry {
  const char* scene;
  void (*registerScene)();
};
// Every game mode with a scene, in the order its folder joined the build.
const std::vector<GameSceneEntry>& GameScenes();
}  // namespace app
