#pragma once
// The mixer behind every audio source: voices that play a sound in memory or a streamed file at a
// pitch, summed into 16-bit stereo at the mixing rate. The sound device pulls from it on its own
// thread; without a device the audio system pulls the frame's time on the clock. Voices are
// started, changed and dropped on the main thread; everything a voice shares with the mixing
// thread is behind the mixer's lock.
//
// Pitch p reads the sound p times as fast: each output frame is the sound at position
// n * p, linearly interpolated between its two neighbouring frames, so the sound is p times
// higher and lasts 1/p as long. At pitch 1 the positions are whole numbers and the sound's own
// samples come out unchanged. A voice that is resampled ramps in over its first and out over
// its last kEdgeFrames frames, so a sound whose first or last sample is far from zero does not
// click.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/Decoder.h"

namespace engine::audio {

inline constexpr int kEdgeFrames = 64;
// The frames a streamed voice keeps decoded ahead.
inline constexpr int kStreamWindowFrames = 4096;

struct Voice;

// What the mixer made, 16-bit stereo at kMixRate, `frames` frames.
using PostMix = std::function<void(const int16_t* stereo, int frames)>;

class Mixer {
 public:
  static Mixer& Get();

  // A voice on a sound in memory, or on a file read as it plays. Starts at once (unpaused).
  std::shared_ptr<Voice> Start(std::shared_ptr<const Samples> samples, float gain, float pitch, bool loop);
  std::shared_ptr<Voice> Start(std::unique_ptr<Decoder> stream, float gain, float pitch, bool loop);
  // Voice settings; take effect from the next mixed frame.
  void Set(Voice& v, float gain, float pitch, bool loop);
  void SetPaused(Voice& v, bool paused);
  void Seek(Voice& v, double seconds);
  void Stop(Voice& v);
  // Ended or stopped voices leave the mixer (main thread, so that their memory is freed there).
  void Reap();
  void Clear();
  int voiceCount();

  // Sums every voice into out (stereo, frames frames) and hands it to the post-mix hook.
  void Mix(int16_t* out, int frames);
  void SetPostMix(PostMix hook);
  void SetMasterGain(float gain);

 private:
  std::mutex mutex_;
  std::vector<std::shared_ptr<Voice>> voices_;
  std::vector<float> accumulator_;
  PostMix postMix_;
  float master_ = 1;
};

}  // namespace engine::audio
