// What a child sees, over every scene the app registers, on the three screen shapes the game is
// made for (16:9, 19.5:9 and 4:3): at the scene's start (the level's intro), after the intro, with
// the pause panel open and with the "Go home?" question open, no control is off the screen or
// hidden under another, every text fits its rectangle, every hint hand presses on a control, and
// nothing of the game is drawn over an open popup.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/Scenes.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Platform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "support/Harness.h"
#include "support/LayoutMoment.h"
#include "support/Lobby.h"
#include "support/Touch.h"

namespace {

using testing_support::Harness;

struct Shape {
  int width, height;
  const char* name;
};
constexpr Shape kShapes[] = {{1920, 1080, "16:9"}, {2340, 1080, "19.5:9"}, {1440, 1080, "4:3"}};

struct Case {
  std::string scene;
  Shape shape;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.scene << " at " << c.shape.name; }

std::vector<Case> Cases() {
  app::RegisterScenes();
  std::vector<Case> out;
  for (const std::string& scene : engine::SceneManager::RegisteredNames())
    if (scene != "Lobby" && scene != "Sample")
      for (const Shape& s : kShapes) out.push_back({scene, s});
  return out;
}

std::string TestName(const ::testing::TestParamInfo<Case>& info) {
  std::string name;
  for (char c : info.param.scene + "_" + info.param.shape.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

class Layout : public ::testing::TestWithParam<Case> {
 protected:
  Harness h;
  void SetUp() override { engine::Log::SetEcho(false); }
  void TearDown() override {
    engine::Input::Reset();
    engine::Platform::Reset();
    engine::Time::SetTimeScale(1);
    engine::Screen::SetPixelSize(1920, 1080);
    engine::Log::SetEcho(true);
  }
  void Check(const std::string& moment) {
    testing_support::ExpectGoodLayout(GetParam().scene + " at " + GetParam().shape.name + ", " + moment);
  }
  engine::Node* LiveButton(const std::string& nameHas) {
    engine::Scene* scene = engine::SceneManager::GetSceneByName(GetParam().scene);
    if (!scene) return nullptr;
    for (engine::ui::Button* b : engine::FindObjectsOfType<engine::ui::Button>(false))
      if (b->node()->scene() == scene && b->node()->activeInHierarchy() && b->IsInteractable() &&
          b->node()->name.find(nameHas) != std::string::npos)
        return b->node();
    return nullptr;
  }
};

TEST_P(Layout, AChildSeesEveryControlAndEveryText) {
  const Case& c = GetParam();
  engine::Screen::SetPixelSize(c.shape.width, c.shape.height);
  app::RegisterScenes();
  app::ConfigureServices(h.dataDir());
  testing_support::AcceptPrivacy();
  ASSERT_NE(h.LoadScene("Lobby", engine::LoadMode::Single), nullptr);
  h.Frame();
  ASSERT_TRUE(app::StartThroughLobby(c.scene));
  h.Seconds(6);
  ASSERT_NE(engine::SceneManager::GetSceneByName(c.scene), nullptr);
  Check("at its start");

  if (engine::Node* done = LiveButton("DoneButton")) {
    testing_support::Tap(h, testing_support::ScreenPointOf(done), 2);
    h.Seconds(3);
    Check("after the intro");
  }
  if (engine::Node* pause = LiveButton("Pause")) {
    testing_support::Tap(h, testing_support::ScreenPointOf(pause), 2);
    h.Seconds(1.5);
    Check("with the pause panel open");
    engine::Time::SetTimeScale(1);
  }
  engine::Input::FeedBack();
  h.Seconds(1.5);
  Check("after the back key");
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Layout, ::testing::ValuesIn(Cases()), TestName);

}  // namespace
