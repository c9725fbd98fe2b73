// Loops started by a game scene end with that scene; the lobby's own sounds stay.
#include <gtest/gtest.h>

#include "SoundRig.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "support/Harness.h"

using namespace sound_test;

namespace {

// The rig is built as the scene "Lobby", and a game is a second scene loaded beside it. A loop is
// tied to the scene that is active when it starts, which is why the tests switch the active scene
// with care.
struct SceneLoopTest : ::testing::Test {
  testing_support::Harness h;
  Rig* rig = nullptr;
  // Owns the rig; `rig` merely points to it. Declared after the harness, it is destroyed first,
  // while the engine is still there.
  std::unique_ptr<Rig> holder;

  void SetUp() override {
    // The echo setting is shared by the whole test program, so TearDown turns it on again.
    engine::Log::SetEcho(false);
    engine::SceneManager::Register("Lobby", [this](engine::Scene&) {
      // Created inside the builder, not as a plain member, so that the sound nodes are made as
      // part of the lobby scene.
      holder = std::make_unique<Rig>();
      for (SoundType t :
           {SoundType::PopcornCheese, SoundType::CottonCandyMachine, SoundType::FastFoodCheese, SoundType::FruitSpawn})
        holder->Add(PoolType::UI, t, 1.0f, 1, true);
      holder->Add(PoolType::Music, SoundType::MainSound, 1.0f, 1, true);
      holder->Finish();
    });
    engine::SceneManager::Register("popcornMakerFun", [](engine::Scene&) { engine::Node::Create("Game"); });
    ASSERT_NE(h.LoadScene("Lobby", engine::LoadMode::Single), nullptr);
    rig = holder.get();
    h.Frame();
  }
  void TearDown() override { engine::Log::SetEcho(true); }

  // Asks the instances under the pool's node directly, so the answer does not depend on the
  // manager's own bookkeeping.
  bool Playing(SoundType t, PoolType p = PoolType::UI) {
    for (auto* s : rig->node(p)->GetAllInChildren<Sound>(true))
      if (s->soundType == t && s->IsPlaying()) return true;
    return false;
  }
  engine::Scene* PlayGame() {
    engine::Scene* game = h.LoadScene("popcornMakerFun");
    // Loading is not enough: without this the lobby would remain the active scene, and loops
    // started next would count as its own.
    engine::SceneManager::SetActiveScene(game);
    return game;
  }
};

TEST_F(SceneLoopTest, LoopsOfAGameSceneStopWhenItIsUnloadedWhateverWasMeantToStopThem) {
  // Has to come before PlayGame, while the lobby is the active scene.
  rig->controller->FastFoodCheeseSound();  // started by the lobby itself
  engine::Scene* game = PlayGame();
  ASSERT_NE(game, nullptr);
  rig->controller->PopcornCheeseSound();
  rig->controller->CottonCandyMachineSound();  // fades in
  // Started while the game is active and yet expected to survive it, unlike the two loops above.
  rig->controller->PlayMainMusic();            // the lobby's music
  h.Seconds(0.5);
  ASSERT_TRUE(Playing(SoundType::PopcornCheese));
  ASSERT_TRUE(Playing(SoundType::CottonCandyMachine));

  // Home: the lobby is active again, the game scene goes.
  engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("Lobby"));
  engine::SceneManager::UnloadAsync(game);
  // Unloading is asynchronous; the next line makes sure it has finished before the loops are
  // judged.
  h.Frames(2);
  ASSERT_EQ(engine::SceneManager::GetSceneByName("popcornMakerFun"), nullptr);
  EXPECT_FALSE(Playing(SoundType::PopcornCheese));
  EXPECT_FALSE(Playing(SoundType::CottonCandyMachine));
  // Outlasts the fade-in that was cut short at 0.5 s. A fade still running would raise the sound
  // again within this time.
  h.Seconds(2);
  EXPECT_FALSE(Playing(SoundType::CottonCandyMachine)) << "its fade-in does not bring it back";
  EXPECT_TRUE(Playing(SoundType::FastFoodCheese));
  EXPECT_TRUE(Playing(SoundType::MainSound, PoolType::Music));
}

TEST_F(SceneLoopTest, ALoopStoppedByItsGameAndStartedAgainInTheNextSceneBelongsToThatScene) {
  engine::Scene* first = PlayGame();
  rig->controller->FruitSliceSpawnSound();
  // The loop ends before its scene does, so no tie to the first scene may be left when that scene
  // is unloaded.
  rig->controller->StopFruitSliceSpawnSound();
  h.Frames(2);
  engine::SceneManager::UnloadAsync(first);
  h.Frames(2);
  engine::Scene* second = PlayGame();
  // The pool holds one instance of this type, so the same instance now starts under a different
  // scene.
  rig->controller->FruitSliceSpawnSound();
  h.Frames(2);
  EXPECT_TRUE(Playing(SoundType::FruitSpawn));
  engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("Lobby"));
  engine::SceneManager::UnloadAsync(second);
  h.Frames(2);
  // Fails if the instance were still booked under the first scene, whose unloading is long over.
  EXPECT_FALSE(Playing(SoundType::FruitSpawn));
}

}  // namespace
