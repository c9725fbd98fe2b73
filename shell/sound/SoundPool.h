#pragma once
// A pool of sound instances: the Sound components below the pool object, with copies made on
// creation so that a sound can be heard several times at once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "shell/sound/Sound.h"
#include "shell/sound/SoundType.h"

namespace Games::Lobby {

class SoundManager;

class SoundPool : public engine::Component {
  ENGINE_COMPONENT(SoundPool)

 public:
  // The authored instances found below the pool object on creation, in scene order. Never holds
  // a copy and never changes afterwards.
  std::vector<engine::Ref<Sound>> soundLibrary;
  // The free list: instances ready to be drawn, in the order they were added.
  std::vector<engine::Ref<Sound>> pool;

  bool CanPlay() const { return _canPlay; }

  // Draws an instance of the type: one of the free instances of the type followed by the
  // library's instances of the type, at random; the drawn one leaves the free list.
  bool GetSound(SoundType soundType, Sound*& sound);
  // Every free instance of the type, then every library instance of the type.
  bool GetSounds(SoundType soundType, std::vector<Sound*>& sounds);
  // For each free instance, then each library instance: one element per matching type.
  bool GetSounds(const std::vector<SoundType>& soundTypes, std::vector<Sound*>& sounds);
  void ReturnSound(Sound* sound);
  // Stops every sounding instance that is out of the free list and puts it back.
  void StopAndReturnAll();
  bool isInstancePlaying(SoundType soundType);
  void ChangePoolPitch(float pitch);
  void MutePool() { _canPlay = false; }
  void UnMutePool() { _canPlay = true; }
  // Stops every instance of the type. The free list is left alone: a one-shot that was out comes
  // back through its pending return, and a loop's instance stays reachable through the library.
  void Stop(SoundType soundType);

 protected:
  void OnCreate() override;

 private:
  friend class SoundManager;
  // The draw; `removedAt` tells where the drawn instance stood in the free list (-1: it was out).
  bool Draw(SoundType soundType, Sound*& sound, int& removedAt);
  // Undoes a draw: the instance goes back where it stood.
  void Undraw(Sound* sound, int removedAt);
  // The enabled Sound components on active objects below the pool object, in scene order.
  std::vector<Sound*> ActiveSounds() const;
  bool InFreeList(const Sound* sound) const;

  bool _canPlay = true;
};

}  // namespace Games::Lobby
