/*
 * Holds the lobby's table of sounds against the clips, the list of loops and the node tree built
 * from it. The settings test checks the table alone. The two build tests run BuildLobbySound, once
 * directly and once inside a scene's builder, and hand the root to ExpectLobbySound, which
 * compares pools, copies and sources with the same table. A harness is created first in each test,
 * before any node or clip.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "shell/sound/LobbySound.h"
#include "shell/sound/SoundController.h"
#include "SoundRig.h"
#include "support/Harness.h"

using namespace sound_test;
using Games::Lobby::BuildLobbySound;
using Games::Lobby::LobbySoundSettings;

namespace {

// Every sound the facade starts and stops as a loop or fades.
const std::set<SoundType> kSingleInstance = {
    SoundType::MainSound,         SoundType::FastFoodCheese,    SoundType::FastFoodEgg,
    SoundType::CoffeeCupFill,     SoundType::PopcornCheese,     SoundType::PopcornMasala,
    SoundType::FruitSpawn,        SoundType::FruitBombBlast,    SoundType::JuiceMachineStart,
    SoundType::JuiceMachineLoop,  SoundType::JuiceMachineEnd,   SoundType::CottonCandyMachine,
};
// The types the facade plays with overlap.
const std::set<SoundType> kOverlapping = {
    SoundType::YouWin, SoundType::LevelButton, SoundType::CompleteGameSound,
    SoundType::whoosh, SoundType::CoinCollect, SoundType::Custom,
};

TEST(LobbySoundSettingsTest, EveryTypeHasOneEntryWithAClipThatExistsAndTheRightNumberOfCopies) {
  testing_support::Harness h;
  std::set<SoundType> seen;
  std::set<std::string> loops;
  // Read from the source tree, one clip path per line, written in the same form as a setting's
  // clip.
  std::ifstream loopList(std::string(SNACK_SOURCE_DIR) + "/tools/sounds/loops.txt");
  for (std::string line; std::getline(loopList, line);)
    if (!line.empty()) loops.insert(line);
  // Without this, a list that cannot be read would show up as many wrong loop flags instead of as
  // a missing list.
  ASSERT_FALSE(loops.empty());
  for (const auto& s : LobbySoundSettings()) {
    SCOPED_TRACE(std::string(Games::Lobby::ToString(s.soundType)));
    EXPECT_TRUE(seen.insert(s.soundType).second) << "listed twice";
    // The path follows from the type's name: Success has to use "Sounds/Types/Success".
    EXPECT_EQ(s.clip, "Sounds/Types/" + std::string(Games::Lobby::ToString(s.soundType)));
    EXPECT_TRUE(engine::Audio::LoadClip(s.clip)) << s.clip;
    EXPECT_EQ(s.pool, s.soundType == SoundType::MainSound ? PoolType::Music : PoolType::UI);
    // Compared both ways: a listed clip without the flag fails, and so does a flag on a clip that
    // is not listed.
    EXPECT_EQ(s.loop, loops.count(std::string(s.clip)) > 0);
    // Guards the two sets against each other: a type entered in both would need exactly one copy
    // here and more than one below.
    if (kSingleInstance.count(s.soundType)) {
      EXPECT_EQ(s.numberToPool, 1);
    }
    if (kOverlapping.count(s.soundType)) {
      EXPECT_GT(s.numberToPool, 1);
    } else {
      EXPECT_EQ(s.numberToPool, 1);
    }
  }
  // Together with the duplicate check in the loop this proves that the table is complete, as there
  // are as many distinct entries as types.
  EXPECT_EQ(seen.size(), static_cast<size_t>(Games::Lobby::kSoundTypeCount));
}

// Returns void so that ASSERT can be used. A failed ASSERT ends this helper, not the test that
// called it.
void ExpectLobbySound(engine::Node* root) {
  ASSERT_TRUE(root);
  EXPECT_EQ(root->name, "Sound");
  SoundManager* manager = SoundManager::instance.get();
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->node(), root);
  ASSERT_TRUE(SoundController::instance);
  ASSERT_EQ(manager->pools.size(), 3u);
  const char* names[] = {"UIPool", "MusicPool", "GamePool"};
  for (int p = 0; p < 3; ++p) {
    ASSERT_TRUE(manager->pools[p]);
    EXPECT_EQ(manager->pools[p]->node()->name, names[p]);
  }
  // Every authored setting is an instance of its pool, with its copies in the free list.
  for (const auto& s : LobbySoundSettings()) {
    // The numeric value of PoolType is the index into `pools`, so the order checked above must
    // match the enum.
    SoundPool* pool = manager->pools[static_cast<int>(s.pool)].get();
    std::vector<Sound*> all;
    ASSERT_TRUE(pool->GetSounds(s.soundType, all)) << Games::Lobby::ToString(s.soundType);
    // free list entries plus the one library entry
    EXPECT_EQ(all.size(), static_cast<size_t>(s.numberToPool) + 1);
    // GetSounds puts the library entry after the free ones, so the last element is the authored
    // instance.
    Sound* authored = all.back();
    EXPECT_EQ(authored->node()->name, Games::Lobby::ToString(s.soundType));
    ASSERT_TRUE(authored->sound);
    EXPECT_EQ(authored->sound->clip, engine::Audio::LoadClip(s.clip));
    EXPECT_EQ(authored->sound->loop, s.loop);
    EXPECT_FLOAT_EQ(authored->sound->volume, s.volume);
  }
  // The settings use the UI and Music pools only, which leaves the Game pool without any sound.
  EXPECT_TRUE(manager->pools[2]->soundLibrary.empty());
  // The fruit cut has a source of its own on the manager and does not go through a pool.
  ASSERT_TRUE(manager->FruitSlice_FruitCut);
  EXPECT_EQ(manager->FruitSlice_FruitCut->clip, engine::Audio::LoadClip(Games::Lobby::kFruitCutClip));
}

TEST(LobbySoundTest, BuildsThePoolsTheManagerAndTheFacadeUnderTheGivenParent) {
  testing_support::Harness h;
  engine::Node* lobby = engine::Node::Create("Lobby");
  engine::Node* root = BuildLobbySound(lobby);
  EXPECT_EQ(root->parent(), lobby);
  ExpectLobbySound(root);
}

TEST(LobbySoundTest, BuildsTheSameWayInsideASceneBuildAndPlaysTheLobbyMusic) {
  testing_support::Harness h;
  engine::Node* root = nullptr;
  engine::SceneManager::Register("SoundScene", [&](engine::Scene&) {
    root = BuildLobbySound(engine::Node::Create("Lobby"));
  });
  ASSERT_TRUE(h.LoadScene("SoundScene"));
  ExpectLobbySound(root);
  Sound* music = SoundManager::instance->GetSound(PoolType::Music, SoundType::MainSound);
  ASSERT_TRUE(music);
  // A stand-in of known length keeps the test apart from the music's own length.
  music->sound->clip = engine::AudioClip::Silent("music", 30);
  SoundController::instance->PlayMainMusic();
  // Longer than the fade-in, so the volume has settled at the music's target of 0.254 when it is
  // checked.
  h.Seconds(2);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_FLOAT_EQ(music->sound->volume, 0.254f);
  SoundController::instance->LevelButtonSound();
  EXPECT_TRUE(SoundManager::instance->isInstancePlaying(SoundType::LevelButton, PoolType::UI));
}

}  // namespace
