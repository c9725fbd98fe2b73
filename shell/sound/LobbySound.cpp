/*
 * Builds the lobby's sound nodes from a table of settings. Each pool type gets a node, with a
 * child for each of its table rows that carries an audio source and a Sound. The root then
 * receives the manager, which is given the pools, and the controller. The order matters: the
 * sounds must exist before their pool component is added, and the pools before the manager is
 * pointed at them.
 */
#include "shell/sound/LobbySound.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "shell/sound/Sound.h"
#include "shell/sound/SoundController.h"
#include "shell/sound/SoundPool.h"

namespace Games::Lobby {
namespace {

using PoolType = SoundManager::PoolType;
using T = SoundType;

// The music and the cotton-candy machine are mixed loud because they are played at 0.254.
constexpr float kQuietVolume = 0.254f;

// Sounds that should overlap themselves keep a few copies ready; every sound that is started and
// stopped as a loop or faded has exactly one instance, so that its start and stop find the same one.
const std::vector<LobbySoundSetting> kSettings = {
    {PoolType::UI, T::YouWin, "Sounds/Types/YouWin", 2, false, 1},
    {PoolType::UI, T::Failure, "Sounds/Types/Failure", 1, false, 1},
    {PoolType::UI, T::LevelButton, "Sounds/Types/LevelButton", 4, false, 1},
    {PoolType::UI, T::CompleteGameSound, "Sounds/Types/CompleteGameSound", 2, false, 1},
    {PoolType::UI, T::Wrong, "Sounds/Types/Wrong", 1, false, 1},
    {PoolType::UI, T::whoosh, "Sounds/Types/whoosh", 3, false, 1},
    {PoolType::UI, T::Custom, "Sounds/Types/Custom", 4, false, 1},
    {PoolType::UI, T::GameOver, "Sounds/Types/GameOver", 1, false, 1},
    {PoolType::UI, T::PopupEntry, "Sounds/Types/PopupEntry", 1, false, 1},
    {PoolType::UI, T::PopupExit, "Sounds/Types/PopupExit", 1, false, 1},
    {PoolType::UI, T::Dustbin, "Sounds/Types/Dustbin", 1, false, 1},
    {PoolType::UI, T::Success, "Sounds/Types/Success", 1, false, 1},
    {PoolType::UI, T::ThikningClooud, "Sounds/Types/ThikningClooud", 1, false, 1},
    {PoolType::UI, T::CandyCollectTap, "Sounds/Types/CandyCollectTap", 1, false, 1},
    {PoolType::UI, T::CandyCollectGlass, "Sounds/Types/CandyCollectGlass", 1, false, 1},
    {PoolType::UI, T::FruitSliceBomb, "Sounds/Types/FruitSliceBomb", 1, false, 1},
    {PoolType::UI, T::FruitSpawn, "Sounds/Types/FruitSpawn", 1, true, 1},
    {PoolType::UI, T::FruitBombBlast, "Sounds/Types/FruitBombBlast", 1, false, 1},
    {PoolType::UI, T::FruitFallMixer, "Sounds/Types/FruitFallMixer", 1, false, 1},
    {PoolType::UI, T::FruitGlass, "Sounds/Types/FruitGlass", 1, false, 1},
    {PoolType::UI, T::FruitCut, "Sounds/Types/FruitCut", 1, false, 1},
    {PoolType::UI, T::Popcorncorn, "Sounds/Types/Popcorncorn", 1, false, 1},
    {PoolType::UI, T::PopcornMachine, "Sounds/Types/PopcornMachine", 1, false, 1},
    {PoolType::UI, T::PopcornCheese, "Sounds/Types/PopcornCheese", 1, true, 1},
    {PoolType::UI, T::PopcornMasala, "Sounds/Types/PopcornMasala", 1, true, 1},
    {PoolType::UI, T::CoffeeBeans, "Sounds/Types/CoffeeBeans", 1, false, 1},
    {PoolType::UI, T::CoffeeBtnClick, "Sounds/Types/CoffeeBtnClick", 1, false, 1},
    {PoolType::UI, T::CoffeePowder, "Sounds/Types/CoffeePowder", 1, false, 1},
    {PoolType::UI, T::CoffeMilk, "Sounds/Types/CoffeMilk", 1, false, 1},
    {PoolType::UI, T::CoffeeCupFill, "Sounds/Types/CoffeeCupFill", 1, true, 1},
    {PoolType::UI, T::CoffeeCream, "Sounds/Types/CoffeeCream", 1, false, 1},
    {PoolType::UI, T::FastFoodCheese, "Sounds/Types/FastFoodCheese", 1, true, 1},
    {PoolType::UI, T::FastFoodCut, "Sounds/Types/FastFoodCut", 1, false, 1},
    {PoolType::UI, T::FastFoodEgg, "Sounds/Types/FastFoodEgg", 1, true, 1},
    {PoolType::UI, T::CottonCandySelectShape, "Sounds/Types/CottonCandySelectShape", 1, false, 1},
    {PoolType::UI, T::CottonCandyPopup, "Sounds/Types/CottonCandyPopup", 1, false, 1},
    {PoolType::UI, T::CottonCandyJarOpen, "Sounds/Types/CottonCandyJarOpen", 1, false, 1},
    {PoolType::UI, T::CottonCandyJarAnim, "Sounds/Types/CottonCandyJarAnim", 1, false, 1},
    {PoolType::UI, T::CottonCandyMachine, "Sounds/Types/CottonCandyMachine", 1, true, kQuietVolume},
    {PoolType::UI, T::CottonCandyDone, "Sounds/Types/CottonCandyDone", 1, false, 1},
    {PoolType::UI, T::CoinCollect, "Sounds/Types/CoinCollect", 4, false, 1},
    {PoolType::UI, T::JuiceMachineStart, "Sounds/Types/JuiceMachineStart", 1, false, 1},
    {PoolType::UI, T::FruitSliceGlassTable, "Sounds/Types/FruitSliceGlassTable", 1, false, 1},
    {PoolType::UI, T::JuiceMachineLoop, "Sounds/Types/JuiceMachineLoop", 1, true, 1},
    {PoolType::UI, T::JuiceMachineEnd, "Sounds/Types/JuiceMachineEnd", 1, false, 1},
    {PoolType::Music, T::MainSound, "Sounds/Types/MainSound", 1, true, kQuietVolume},
};

// Walks the whole table and keeps the rows of one pool type, so the table's order is also the
// order of the children. A type without rows still gets its node and an empty SoundPool, which
// gives the caller a pool to hand to the manager in every case.
engine::Node* BuildPool(engine::Node* root, const char* name, PoolType pool) {
  engine::Node* poolNode = engine::Node::Create(name, root);
  for (const LobbySoundSetting& s : kSettings) {
    if (s.pool != pool) continue;
    // The child is named after its sound type, so the YouWin row gives a node with the name that
    // ToString returns for that type.
    engine::Node* n = engine::Node::Create(std::string(ToString(s.soundType)), poolNode);
    auto* source = n->Add<engine::AudioSource>();
    source->clip = engine::Audio::LoadClip(s.clip);
    source->loop = s.loop;
    source->volume = s.volume;
    auto* sound = n->Add<Sound>();
    sound->soundType = s.soundType;
    // Each row makes a single node here, whatever its count: LevelButton gives one child whose
    // Sound holds numberToPool 4.
    sound->numberToPool = s.numberToPool;
  }
  // Added after its instances, so that it finds them all when it is created.
  poolNode->Add<SoundPool>();
  return poolNode;
}

}  // namespace

// Hands out the table itself and not a copy. It is filled during static initialisation, so
// initialisers of statics in other source files cannot count on it being ready.
const std::vector<LobbySoundSetting>& LobbySoundSettings() { return kSettings; }

// Returns the root, which hangs below the given parent and carries the SoundManager and the
// SoundController.
engine::Node* BuildLobbySound(engine::Node* parent) {
  engine::Engine& e = engine::Engine::Get();
  // Paired with EndBatch at the bottom. A return added between the two would leave the batch open.
  e.BeginBatch();
  engine::Node* root = engine::Node::Create("Sound", parent);
  engine::Node* ui = BuildPool(root, "UIPool", PoolType::UI);
  engine::Node* music = BuildPool(root, "MusicPool", PoolType::Music);
  // The table has no rows for this type, so the pool is empty, yet the manager still receives
  // three pools.
  engine::Node* game = BuildPool(root, "GamePool", PoolType::Game);

  // This source stands outside the pools: it has no Sound and no table row, so its loop and volume
  // stay at the defaults of AudioSource. The manager reaches it through its own field and not
  // through a pool.
  engine::Node* cut = engine::Node::Create("FruitSlice_FruitCut", root);
  auto* cutSource = cut->Add<engine::AudioSource>();
  cutSource->clip = engine::Audio::LoadClip(kFruitCutClip);

  auto* manager = root->Add<SoundManager>();
  // Get finds the SoundPool that BuildPool added to each node as its last step, so the three pool
  // nodes have to be complete by now.
  manager->pools = {ui->Get<SoundPool>(), music->Get<SoundPool>(), game->Get<SoundPool>()};
  manager->FruitSlice_FruitCut = cutSource;
  // Added once the manager on the same node has its pools and its cut source.
  root->Add<SoundController>();
  e.EndBatch();
  return root;
}

}  // namespace Games::Lobby
