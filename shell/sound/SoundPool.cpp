/*
 * Hands out sound instances through two lists: a fixed library of authored sounds and a free list
 * that shrinks on a draw and grows on a return. Creation fills both, putting the copies below the
 * pool object so that ActiveSounds finds them too. A draw may pick a library instance that is
 * already out, so the index it reports tells Undraw whether and where to put the instance back.
 */
#include "shell/sound/SoundPool.h"

#include "engine/core/Node.h"
#include "engine/core/Random.h"

namespace Games::Lobby {

void SoundPool::OnCreate() {
  soundLibrary.clear();
  pool.clear();
  // The scan is finished before the first copy is made, so copies cannot enter the library.
  for (Sound* s : ActiveSounds()) soundLibrary.emplace_back(s);
  for (const auto& entry : soundLibrary) {
    Sound* authored = entry.get();
    if (!authored) continue;
    // The count includes the authored instance: 3 gives it and two copies, while 0 leaves it in
    // the library but out of the free list.
    for (int j = 0; j < authored->numberToPool; ++j) {
      if (j == 0) {
        pool.emplace_back(authored);
        continue;
      }
      engine::Node* copy = engine::Node::Clone(*authored->node(), node());
      if (Sound* s = copy ? copy->Get<Sound>() : nullptr) pool.emplace_back(s);
    }
  }
}

std::vector<Sound*> SoundPool::ActiveSounds() const {
  std::vector<Sound*> out;
  for (Sound* s : node()->GetAllInChildren<Sound>())
    if (s->enabled()) out.push_back(s);
  return out;
}

bool SoundPool::InFreeList(const Sound* sound) const {
  for (const auto& r : pool)
    if (r.get() == sound) return true;
  return false;
}

bool SoundPool::Draw(SoundType soundType, Sound*& sound, int& removedAt) {
  sound = nullptr;
  removedAt = -1;
  std::vector<Sound*> candidates;
  for (const auto& r : pool)
    if (Sound* s = r.get(); s && s->soundType == soundType) candidates.push_back(s);
  for (const auto& r : soundLibrary)
    if (Sound* s = r.get(); s && s->soundType == soundType) candidates.push_back(s);
  if (candidates.empty()) return false;
  // A free authored instance stands in both lists and so counts twice: with one authored sound
  // pooled 3 times, the first draw has four candidates, two of them the same instance.
  sound = candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
  for (size_t i = 0; i < pool.size(); ++i)
    if (pool[i].get() == sound) {
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
      removedAt = static_cast<int>(i);
      break;
    }
  return true;
}

void SoundPool::Undraw(Sound* sound, int removedAt) {
  if (!sound || removedAt < 0) return;
  // The free list may have shrunk since the draw, so an index past the end becomes an append.
  const size_t at = std::min(static_cast<size_t>(removedAt), pool.size());
  pool.insert(pool.begin() + static_cast<std::ptrdiff_t>(at), engine::Ref<Sound>(sound));
}

bool SoundPool::GetSound(SoundType soundType, Sound*& sound) {
  int removedAt = -1;
  return Draw(soundType, sound, removedAt);
}

bool SoundPool::GetSounds(SoundType soundType, std::vector<Sound*>& sounds) {
  return GetSounds(std::vector<SoundType>{soundType}, sounds);
}

bool SoundPool::GetSounds(const std::vector<SoundType>& soundTypes, std::vector<Sound*>& sounds) {
  sounds.clear();
  auto gather = [&](const std::vector<engine::Ref<Sound>>& list) {
    for (const auto& r : list) {
      Sound* s = r.get();
      if (!s) continue;
      for (SoundType t : soundTypes)
        if (s->soundType == t) sounds.push_back(s);
    }
  };
  gather(pool);
  gather(soundLibrary);
  return !sounds.empty();
}

void SoundPool::ReturnSound(Sound* sound) {
  if (sound) pool.emplace_back(sound);
}

void SoundPool::StopAndReturnAll() {
  for (Sound* s : ActiveSounds()) {
    // An instance that is already free is skipped, or it would enter the list twice.
    if (!s->IsPlaying() || InFreeList(s)) continue;
    s->StopPlaying();
    ReturnSound(s);
  }
}

bool SoundPool::isInstancePlaying(SoundType soundType) {
  for (Sound* s : ActiveSounds())
    if (s->soundType == soundType && s->IsPlaying()) return true;
  return false;
}

void SoundPool::ChangePoolPitch(float pitch) {
  for (const auto& r : pool)
    if (Sound* s = r.get()) s->ChancePitch(pitch);
  for (const auto& r : soundLibrary)
    if (Sound* s = r.get()) s->ChancePitch(pitch);
}

void SoundPool::Stop(SoundType soundType) {
  for (Sound* s : ActiveSounds()) {
    if (s->soundType == soundType) s->StopPlaying();
  }
}

}  // namespace Games::Lobby
