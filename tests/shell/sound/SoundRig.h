/*
 * Builds the node tree, pools and managers that the sound tests play with. Constructing a Rig
 * makes a root with three pool nodes; Add hangs authored instances under them, and Finish then
 * attaches the pools, a separate cut source, the manager and, unless declined, the controller.
 * Instances must be in place before Finish, because the pools take them up when they are added
 * there. The pool and free-list lookups depend on the components that Finish creates.
 */
#pragma once
// Small sound set-ups for the tests: pools built by hand with silent clips of known length.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Node.h"
#include "shell/sound/Sound.h"
#include "shell/sound/SoundController.h"
#include "shell/sound/SoundManager.h"
#include "shell/sound/SoundPool.h"
#include "shell/sound/SoundType.h"

namespace sound_test {

using Games::Lobby::Sound;
using Games::Lobby::SoundController;
using Games::Lobby::SoundManager;
using Games::Lobby::SoundPool;
using Games::Lobby::SoundType;
using PoolType = SoundManager::PoolType;

// An authored instance under `poolNode`, named after its type. clipSeconds 0: no clip.
inline Sound* AddSound(engine::Node* poolNode, SoundType type, float clipSeconds = 1.0f, int numberToPool = 1,
                       bool loop = false, float volume = 1.0f) {
  engine::Node* n = engine::Node::Create(std::string(Games::Lobby::ToString(type)), poolNode);
  auto* source = n->Add<engine::AudioSource>();
  if (clipSeconds > 0) source->clip = engine::AudioClip::Silent(n->name, clipSeconds);
  source->loop = loop;
  source->volume = volume;
  // The audio source is already on the node at this point, and Sound takes it as its own `sound`.
  auto* sound = n->Add<Sound>();
  sound->soundType = type;
  sound->numberToPool = numberToPool;
  return sound;
}

// The manager with its three pools. Fill the pool nodes with AddSound, then call Finish.
struct Rig {
  engine::Node* root = nullptr;
  engine::Node* poolNodes[3] = {};
  SoundManager* manager = nullptr;
  SoundController* controller = nullptr;
  engine::Ref<engine::AudioSource> fruitCut;

  Rig() {
    root = engine::Node::Create("Sound");
    poolNodes[0] = engine::Node::Create("UIPool", root);
    poolNodes[1] = engine::Node::Create("MusicPool", root);
    poolNodes[2] = engine::Node::Create("GamePool", root);
  }
  // Relies on UI, Music and Game having the values 0, 1 and 2, in the order the constructor fills
  // the array.
  engine::Node* node(PoolType p) const { return poolNodes[static_cast<int>(p)]; }
  Sound* Add(PoolType p, SoundType type, float clipSeconds = 1.0f, int numberToPool = 1, bool loop = false,
             float volume = 1.0f) {
    return AddSound(node(p), type, clipSeconds, numberToPool, loop, volume);
  }
  void Finish(bool withController = true) {
    for (auto* n : poolNodes) n->Add<SoundPool>();
    engine::Node* cut = engine::Node::Create("FruitSlice_FruitCut", root);
    auto* cutSource = cut->Add<engine::AudioSource>();
    cutSource->clip = engine::AudioClip::Silent("FruitCut", 1.0f);
    fruitCut = cutSource;
    manager = root->Add<SoundManager>();
    // Same order as poolNodes.
    manager->pools = {pool(PoolType::UI), pool(PoolType::Music), pool(PoolType::Game)};
    manager->FruitSlice_FruitCut = cutSource;
    if (withController) controller = root->Add<SoundController>();
  }
  SoundPool* pool(PoolType p) const { return node(p)->Get<SoundPool>(); }
  // The authored instance of the type in that pool.
  Sound* authored(PoolType p, SoundType type) const {
    // Copies carry "(Clone)" after the type name, so the plain name leads to the authored node.
    // The result is null if the pool has none.
    engine::Node* n = node(p)->Find(Games::Lobby::ToString(type));
    return n ? n->Get<Sound>() : nullptr;
  }
  // A snapshot in list order that keeps duplicates, so tests can compare order and count; the
  // pointers do not own the instances.
  std::vector<Sound*> freeList(PoolType p) const {
    std::vector<Sound*> out;
    for (auto& r : pool(p)->pool) out.push_back(r.get());
    return out;
  }
  bool isFree(PoolType p, const Sound* s) const {
    auto v = freeList(p);
    return std::find(v.begin(), v.end(), s) != v.end();
  }
};

}  // namespace sound_test
