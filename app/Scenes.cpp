#include "app/Scenes.h"

#include "app/sample/SampleScene.h"
#if defined(SNACK_HAS_shell_lobby)
#include "shell/lobby/LobbyScene.h"
#endif

namespace app {

void RegisterScenes() {
  sample::RegisterSampleScene();
#if defined(SNACK_HAS_shell_lobby)
  Games::Lobby::RegisterLobbyScene();
#endif
}

}  // namespace app
