#pragma once
#include <filesystem>
#include <string>
namespace app {
// Registers every scene the app can load: the lobby, the game scenes and the sample.
void RegisterScenes();
// Points the lobby's local services (analytics events, remote configuration) at the data folder.
void ConfigureServices(const std::filesystem::path& dataFolder);
// Starts the named game mode for `--scene` through the lobby, as a tap on its island would. False
// when there is no lobby or the name is no game mode.
bool StartThroughLobby(const std::string& scene);
}  // namespace app
