#include "app/Scenes.h"

#include "app/sample/SampleScene.h"
#if defined(SNACK_HAS_game_fastfood_level)
#include "games/fastfood_level/FastFoodMakerScene.h"
#endif
#if defined(SNACK_HAS_shell_lobby)
#include "shell/lobby/ComingSoonScene.h"
#include "shell/lobby/DirectStart.h"
#include "shell/lobby/LobbyScene.h"
#include "shell/services/LocalAnalyticsService.h"
#endif

namespace app {

void RegisterScenes() {
  sample::RegisterSampleScene();
#if defined(SNACK_HAS_shell_lobby)
  Games::Lobby::RegisterLobbyScene();
#if defined(SNACK_HAS_game_fastfood_level)
  Games::FastFoodMaker::RegisterScene();
#endif
  // Last: every game mode without a scene of its own gets the "coming soon" card.
  Games::Lobby::RegisterComingSoonScenes();
#endif
}

void ConfigureServices(const std::filesystem::path& dataFolder) {
#if defined(SNACK_HAS_shell_lobby)
  services::LocalAnalyticsService::Settings settings;
  settings.dataFolder = dataFolder;
  services::AnalyticsService::Install(std::make_shared<services::LocalAnalyticsService>(settings));
#else
  (void)dataFolder;
#endif
}

bool StartThroughLobby(const std::string& scene) {
#if defined(SNACK_HAS_shell_lobby)
  return Games::Lobby::StartGameDirectly(scene);
#else
  (void)scene;
  return false;
#endif
}

}  // namespace app
