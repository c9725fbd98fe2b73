#pragma once
namespace app {
// Registers every scene the app can load: the lobby, the game scenes and the sample.
void RegisterScenes();
}  // namespace app
