#pragma once
// Sound on SDL_mixer.
//
// Playback is tracked on the injected clock: a source's position advances by the frame's unscaled
// time (times its pitch), so "is playing" and the playback position are exact in tests and headless
// runs, with or without a sound device. Where a device is open the mixer plays the same sound on a
// channel alongside (SDL_mixer has no pitch shift, so pitch only changes the tracked length).
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

struct Mix_Chunk;

namespace engine {

// A loaded sound. Shared: loading the same path twice gives the same clip.
class AudioClip {
 public:
  ~AudioClip();
  const std::string& name() const { return name_; }
  float length() const { return length_; }
  Mix_Chunk* chunk() const { return chunk_; }
  // A clip of a given length and no samples, for tests and stand-ins.
  static std::shared_ptr<AudioClip> Silent(std::string name, float seconds);

 private:
  friend class Audio;
  std::string name_;
  float length_ = 0;
  Mix_Chunk* chunk_ = nullptr;
};

class Audio {
 public:
  // Opens the mixer (SDL's dummy driver when SDL_AUDIODRIVER=dummy). Failure is logged and sound
  // goes on silently. Called by the first load or play.
  static bool Open();
  static void Close();
  static bool deviceOpen();
  // Loads "Sounds/Correct/Amazing" (extension optional; .ogg then .wav) from the assets folder.
  // Missing files give null.
  static std::shared_ptr<AudioClip> LoadClip(std::string_view path);
  static std::string AssetsFolder();
};

// The global listener: one volume over every source (0..1).
class AudioListener {
 public:
  static float volume();
  static void SetVolume(float v);
};

class AudioSource : public Component {
  ENGINE_COMPONENT(AudioSource)
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& o);
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnStart = false;
  bool mute = false;

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  // Seconds into the clip.
  float time() const { return position_; }
  void SetTime(float seconds);
  // Plays a clip over whatever this source plays (not tracked by isPlaying).
  void PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale = 1);

  // Advances tracked playback; the audio system calls it once a frame.
  void Advance(float seconds);
  // Pushes volume changes to the mixer channel.
  void ApplyVolume();

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  bool playing_ = false;
  bool paused_ = false;
  float position_ = 0;
  int channel_ = -1;
  long long startFrame_ = -1;
};

}  // namespace engine
