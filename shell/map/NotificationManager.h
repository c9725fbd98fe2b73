#pragma once
// The popup that announces a newly unlocked endless game, with the game's picture and a play
// button that starts it.
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "shell/catalogue/GameName.h"
#include "shell/views/UIPopUPMenu.h"

namespace Games::Lobby {

class NotificationManager : public UIPopUPMenu {
  ENGINE_COMPONENT(NotificationManager)
  ENGINE_OPS(NotificationManager, UIPopUPMenu, {"MessageHide", &NotificationManager::MessageHide},
             {"OpenMiniGames", &NotificationManager::OpenMiniGames})

 public:
  inline static engine::Ref<NotificationManager> instance;

  engine::Ref<engine::ui::Image> image;  // the picture shown
  // One picture per endless game.
  std::shared_ptr<engine::Sprite> toyCollectInfinite, candyCollectInfinite, fruitSliceInfinite, cottonCandyInfinite,
      popcornMakerInfinite, coffeeMakerInfinite, fastfoodMakerInfinite, juiceMakerInfinite;
  // Set on the scene object; no operation uses them.
  engine::Ref<engine::Node> basePosition, targetPosition, notification;
  float time = 0;
  engine::Ref<engine::ui::Label> message;

  // Picks the picture of a level game's endless mode (values 1 to 8); other values change nothing.
  void SetImage(Games::GameName game);
  // The popup opens 1.5 s later. The argument is not used.
  void ShowNotification(Games::GameName message);
  void MessageShow(Games::GameName game);
  void MessageHide();
  // The play button: starts the endless game whose picture is shown.
  void OpenMiniGames();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Routine ShowMessageCoroutine();
};

}  // namespace Games::Lobby
