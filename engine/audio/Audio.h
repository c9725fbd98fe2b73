#pragma once
// Sound: clips, the global listener and audio sources, mixed by the engine's own mixer (Mixer.h)
// into one SDL sound device.
//
// Playback is tracked on the injected clock: a source's position advances by the frame's unscaled
// time times its pitch, so "is playing" and the playback position are exact in tests and headless
// runs, with or without a sound device. Where a device is open the mixer plays the same sound
// alongside, at the same pitch: p times higher and 1/p as long. Without a device the engine can
// mix on the clock instead (Audio::OpenWithoutDevice), exactly the frame's time each frame.
//
// A clip is read from its file's header when it is loaded and decoded when it is first played;
// long clips (the music) are never decoded whole but read as they play.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

namespace audio {
struct Samples;
struct Voice;
}  // namespace audio

// A loaded sound. Shared: loading the same path twice gives the same clip.
class AudioClip {
 public:
  ~AudioClip();
  const std::string& name() const { return name_; }
  float length() const { return length_; }
  // A clip of a given length and no samples, for tests and stand-ins.
  static std::shared_ptr<AudioClip> Silent(std::string name, float seconds);
  // A clip of the given 16-bit samples (interleaved, 1 or 2 channels) at `rate` frames a second.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, int rate, int channels, std::vector<int16_t> samples);

  // Read as it plays instead of decoded whole.
  bool streamed() const { return streamed_; }
  // Its samples are in memory (after its first play with a device).
  bool decoded() const { return samples_ != nullptr; }
  // Bytes of decoded samples this clip holds.
  size_t decodedBytes() const;

 private:
  friend class Audio;
  friend class AudioSource;
  // The samples, decoded on the first call; null for a silent or streamed clip.
  std::shared_ptr<const audio::Samples> Samples();
  std::string name_;
  std::string file_;
  float length_ = 0;
  bool streamed_ = false;
  bool failed_ = false;
  std::shared_ptr<const audio::Samples> samples_;
};

class Audio {
 public:
  // Opens the sound device (SDL's dummy driver when SDL_AUDIODRIVER=dummy). Failure is logged and
  // sound goes on silently. Called by the first load or play.
  static bool Open();
  // Mixes without a device: every frame the audio system mixes the frame's unscaled time and hands
  // it to the post-mix hook. For tests and tools that listen to what would be played.
  static void OpenWithoutDevice();
  static void Close();
  static bool deviceOpen();
  // Called with every mixed piece of sound (16-bit stereo at mixRate()); on the device's thread
  // when a device is open.
  static void SetPostMix(std::function<void(const int16_t* stereo, int frames)> hook);
  static int mixRate();
  // Loads "Sounds/Correct/Amazing" (extension optional; .ogg then .wav) from the assets folder.
  // Missing or unreadable files give null. Only the file's header is read here.
  static std::shared_ptr<AudioClip> LoadClip(std::string_view path);
  static std::string AssetsFolder();
  // Clips longer than this many seconds are read as they play (default 10).
  static float streamLongerThan();
  static void SetStreamLongerThan(float seconds);
  // Bytes of decoded samples held by all loaded clips.
  static size_t decodedBytes();
  // Forgets the clips nobody holds any more (done when a scene is unloaded): loaded again, and
  // decoded again on their next play, when asked for.
  static void ReleaseUnheldClips();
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
  // The pitches a source plays at; others are clamped into this range (with a log line).
  static constexpr float kMinPitch = 0.25f;
  static constexpr float kMaxPitch = 4.0f;

  AudioSource() = default;
  AudioSource(const AudioSource& o);
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  // 2 plays an octave higher in half the time; read every frame, so a change while playing is
  // heard at once.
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
  // Plays a clip over whatever this source plays, at this source's pitch (not tracked by isPlaying).
  void PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale = 1);
  // The pitch played: `pitch` within kMinPitch..kMaxPitch (1 for a pitch that is not a number).
  float playedPitch();

  // Advances tracked playback; the audio system calls it once a frame.
  void Advance(float seconds);
  // Pushes volume, pitch and loop changes to the mixer.
  void ApplyVolume();

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  void StopVoice();
  bool playing_ = false;
  bool paused_ = false;
  float position_ = 0;
  long long startFrame_ = -1;
  std::shared_ptr<audio::Voice> voice_;
  uint32_t loggedPitch_ = 0;  // bits of the last out-of-range pitch logged
  bool loggedAny_ = false;
};

}  // namespace engine
