// Pictures of the level drawn headless at 1280 x 720: the tutorial, a cut in the middle (pieces
// and the finger's trail), the jug and the glasses filling, the win and the bomb popup, written
// to the build's pictures folder. Each picture's state is checked too.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "shell/views/GameOverCleanUp.h"
#include "shell/views/UIPopUPMenu.h"
#include "support/Pictures.h"

namespace fruitslice_test {
namespace {

struct Shots {
  void Take(const std::string& name) {
    EXPECT_TRUE(testing_support::Screenshot("fruitslice_" + name + ".png")) << name;
  }
};

TEST(FruitSliceScreens, TutorialCutJugAndGlasses) {
  Harness h;
  engine::Log::SetEcho(false);
  engine::Random::Seed(5);
  engine::Display display(testing_support::PictureScreen());
  ASSERT_TRUE(display.ok());
  h.engine().RemoveSystem("render.draw");
  MakeUnlockStore();
  LoadLevel(h);
  Shots shots;

  Wait(h, 2.7);
  TapOn(h, "DoneButton");
  Wait(h, 0.6 + 0.3);
  EXPECT_NE(Live("TutorialPopUp"), nullptr);
  shots.Take("00_tutorial");
  TapOn(h, "TutorialOkButton");

  // A swipe through a fruit: the finger stays down a moment after the cut.
  Node* fruit = nullptr;
  for (int i = 0; i < 600 && !fruit; ++i) {
    h.Frame();
    for (Node* f : Thrown("Fruits"))
      if (f->position().y > 0.5f && f->name == "Watermelon(Clone)") fruit = f;
  }
  ASSERT_NE(fruit, nullptr);
  const Vec2 at = OnScreen(fruit);
  testing_support::TouchDown(h, at + Vec2{-120, -70});
  h.Frame();
  for (int i = 1; i <= 6; ++i) {
    testing_support::TouchMove(h, at + Vec2{-120 + 40.0f * i, -70 + 24.0f * i});
    h.Frame();
  }
  EXPECT_FALSE(Thrown("Fruits").size() > 0 && Thrown("Fruits")[0] == fruit);
  EXPECT_GT(Slicer()->m_TrailRenderer->pointCount(), 1);
  shots.Take("01_mid_cut");
  h.Frames(8);
  shots.Take("02_pieces_apart");
  testing_support::TouchUp(h, at);
  h.Frame();
  Wait(h, 0.5);
  shots.Take("03_pieces_to_the_jug");

  // Three glasses filled and the jug on its way to the fourth.
  while (SpriteSlicer2DDemoManager::animCounter < 3)
    if (!CutAFruit(h, 2)) h.Frame();
  Wait(h, 2.2);
  for (int i = 0; i < 12; ++i) Slicer()->JuiceCaneUpdate(90000);
  Wait(h, 0.3);
  shots.Take("04_jug_and_glasses");
  {
    // The board is drawn behind everything (its light wood at the left edge).
    auto pixel = display.ReadScreen()->GetPixel(20, 360);
    EXPECT_GT(pixel.r, 200);
  }

  // The fifth glass, then the level-complete popup.
  FillTheGlasses(h);
  Wait(h, 3 + 2.7);
  ASSERT_NE(GameOverCleanUp::instance.get(), nullptr);
  EXPECT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
  shots.Take("05_level_complete");
}

TEST(FruitSliceScreens, TheBombPopup) {
  Harness h;
  engine::Log::SetEcho(false);
  engine::Random::Seed(5);
  engine::Display display(testing_support::PictureScreen());
  ASSERT_TRUE(display.ok());
  h.engine().RemoveSystem("render.draw");
  MakeUnlockStore();
  LoadLevel(h);
  Shots shots;
  StartPlay(h);
  Wait(h, 1);
  Node* bomb = Node::Clone(*Slicer()->fruitSpawner->bombPrefab, engine::Vec3{-3, 0.5f, 0}, Play());
  bomb->SetActive(true);
  SwipeThrough(h, bomb, {0, 40});
  h.Frames(6);
  shots.Take("06_bomb_blast");
  Wait(h, 1);
  EXPECT_TRUE(Shown(FruitPopUpDialog::instance.get()));
  shots.Take("07_bomb_popup");
}

}  // namespace
}  // namespace fruitslice_test
