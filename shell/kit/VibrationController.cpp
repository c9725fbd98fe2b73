/*
 * Each component created becomes the shared instance; an impact vibrates only if its switch is on.
 */
#include "shell/kit/VibrationController.h"

#include "engine/render/Platform.h"

namespace Games::Lobby {

void VibrationController::OnCreate() { instance = this; }

void VibrationController::Impact() {
  if (vibrate) engine::Platform::Vibrate();
}

}  // namespace Games::Lobby
