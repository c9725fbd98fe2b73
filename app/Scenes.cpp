#include "app/Scenes.h"

#include "app/GameScenes.h"
#include "app/sample/SampleScene.h"
#include "shell/lobby/ComingSoonScene.h"
#include "shell/lobby/DirectStart.h"
#include "shell/lobby/LobbyScene.h"
#include "shell/services/LocalAnalyticsService.h"

namespace app {

void RegisterScenes() {
  sample::RegisterSampleScene();
  Games::Lobby::RegisterLobbyScene();
  for (const auto& game : GameScenes()) game.registerScene();
  // Last: every game mode without a scene of its own gets the "coming soon" card.
  Games::Lobby::RegisterComingSoonScenes();
}

void ConfigureServices(const std::filesystem::path& dataFolder) {
  services::LocalAnalyticsService::Settings settings;
  settings.dataFolder = dataFolder;
  services::AnalyticsService::Install(std::make_shared<services::LocalAnalyticsService>(settings));
}

bool StartThroughLobby(const std::string& scene) { return Games::Lobby::StartGameDirectly(scene); }

}  // namespace app
