#pragma once
// The lobby's sound objects as authored: the three pools with an instance for every sound type,
// the sound manager, the facade and the fruit-cut source.
#include <string_view>
#include <vector>

#include "engine/core/Node.h"
#include "shell/sound/SoundManager.h"
#include "shell/sound/SoundType.h"

namespace Games::Lobby {

// One authored pool entry: the instance's sound type, its clip (resource path), how many copies
// the pool keeps ready and its audio-source settings.
struct LobbySoundSetting {
  SoundManager::PoolType pool;
  SoundType soundType;
  std::string_view clip;
  int numberToPool;
  bool loop;
  float volume;
};

// Every pool entry of the lobby, one per sound type, in pool and type order.
const std::vector<LobbySoundSetting>& LobbySoundSettings();

// The clip of the fruit-cut source, which is played outside the pools.
inline constexpr std::string_view kFruitCutClip = "Sounds/Types/FruitCut";

// Builds the sound objects under `parent` and returns their root, named "Sound":
//   Sound               SoundManager, SoundController
//     UIPool            SoundPool with one child per sound type (the copies join it on creation)
//     MusicPool         SoundPool with the lobby music
//     GamePool          SoundPool, empty
//     FruitSlice_FruitCut  the fruit-cut audio source
// Creation hooks run once everything is set (at once, or at the end of the scene build that
// calls this).
engine::Node* BuildLobbySound(engine::Node* parent);

}  // namespace Games::Lobby
