#include "app/Scenes.h"

#include "app/sample/SampleScene.h"

namespace app {

void RegisterScenes() {
  sample::RegisterSampleScene();
}

}  // namespace app
