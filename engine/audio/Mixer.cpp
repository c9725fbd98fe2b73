#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::audio {

struct Voice {
  // Fixed at the start.
  std::shared_ptr<const Samples> samples;  // a sound in memory, or
  std::unique_ptr<Decoder> stream;         // a file read as it plays
  int channels = 1;
  // Settings.
  float gain = 1;
  double pitch = 1;
  bool loop = false;
  bool paused = false;
  bool stopped = false;
  double seekTo = -1;  // frames, pending
  // Playback.
  double position = 0;   // frames into the sound
  int64_t rendered = 0;  // frames made since the start
  bool rampIn = false;   // started resampled: fades in over its first frames
  bool done = false;
  int64_t end = -1;  // frames in the sound; -1 while a stream has not reached its end
  // Streaming window: decoded frames [windowStart, windowStart + windowFrames).
  std::vector<int16_t> window;
  int64_t windowStart = 0;
  int64_t windowFrames = 0;
  bool streamEnded = false;
  int16_t first[2] = {0, 0};  // the stream's first frame, for the loop's seam

  const int16_t* Frame(int64_t i) const {
    if (samples) return samples->data.data() + static_cast<ptrdiff_t>(i) * channels;
    return window.data() + static_cast<ptrdiff_t>(i - windowStart) * channels;
  }

  void Restart(int64_t frame) {
    stream->Restart(frame);
    windowStart = frame;
    windowFrames = 0;
    streamEnded = false;
  }

  // Makes frames [i, need) readable, or as many of them as the stream has.
  void Fill(int64_t i, int64_t need) {
    if (i < windowStart || i > windowStart + windowFrames) Restart(i);
    const int64_t capacity = kStreamWindowFrames;
    while (!streamEnded && windowStart + windowFrames < need) {
      if (windowFrames == capacity || windowStart + capacity < need) {
        const int64_t drop = std::min(i - windowStart, windowFrames);
        std::memmove(window.data(), window.data() + drop * channels,
                     static_cast<size_t>((windowFrames - drop) * channels) * sizeof(int16_t));
        windowStart += drop;
        windowFrames -= drop;
      }
      const int n = stream->Read(window.data() + windowFrames * channels, static_cast<int>(capacity - windowFrames));
      if (windowStart == 0 && windowFrames == 0 && n > 0)
        for (int c = 0; c < channels; ++c) first[c] = window[static_cast<size_t>(c)];
      windowFrames += n;
      if (n == 0) {
        streamEnded = true;
        end = windowStart + windowFrames;
      }
    }
  }
};

Mixer& Mixer::Get() {
  // Never destroyed: a sound device may still pull from it while the program exits.
  static Mixer* m = new Mixer;
  return *m;
}

std::shared_ptr<Voice> Mixer::Start(std::shared_ptr<const Samples> samples, float gain, float pitch, bool loop) {
  auto v = std::make_shared<Voice>();
  v->channels = samples->channels;
  v->end = samples->frames();
  v->samples = std::move(samples);
  v->gain = gain;
  v->pitch = pitch;
  v->loop = loop;
  Reap();  // voices stopped since the last frame go first, however many starts a frame has
  std::lock_guard lock(mutex_);
  voices_.push_back(v);
  return v;
}

std::shared_ptr<Voice> Mixer::Start(std::unique_ptr<Decoder> stream, float gain, float pitch, bool loop) {
  auto v = std::make_shared<Voice>();
  v->channels = stream->channels();
  v->stream = std::move(stream);
  v->window.resize(static_cast<size_t>(kStreamWindowFrames) * v->channels);
  v->gain = gain;
  v->pitch = pitch;
  v->loop = loop;
  Reap();  // voices stopped since the last frame go first, however many starts a frame has
  std::lock_guard lock(mutex_);
  voices_.push_back(v);
  return v;
}

void Mixer::Set(Voice& v, float gain, float pitch, bool loop) {
  std::lock_guard lock(mutex_);
  v.gain = gain;
  v.pitch = pitch;
  v.loop = loop;
}

void Mixer::SetPaused(Voice& v, bool paused) {
  std::lock_guard lock(mutex_);
  v.paused = paused;
}

void Mixer::Seek(Voice& v, double seconds) {
  std::lock_guard lock(mutex_);
  v.seekTo = std::max(0.0, seconds) * kMixRate;
}

void Mixer::Stop(Voice& v) {
  std::lock_guard lock(mutex_);
  v.stopped = true;
}

void Mixer::Reap() {
  std::vector<std::shared_ptr<Voice>> gone;  // freed after the lock is released
  {
    std::lock_guard lock(mutex_);
    auto keep = std::partition(voices_.begin(), voices_.end(),
                               [](const std::shared_ptr<Voice>& v) { return !v->done && !v->stopped; });
    gone.assign(std::make_move_iterator(keep), std::make_move_iterator(voices_.end()));
    voices_.erase(keep, voices_.end());
  }
}

void Mixer::Clear() {
  std::vector<std::shared_ptr<Voice>> gone;
  std::lock_guard lock(mutex_);
  gone.swap(voices_);
  postMix_ = nullptr;
}

int Mixer::voiceCount() {
  std::lock_guard lock(mutex_);
  return static_cast<int>(voices_.size());
}

void Mixer::SetPostMix(PostMix hook) {
  std::lock_guard lock(mutex_);
  postMix_ = std::move(hook);
}

void Mixer::SetMasterGain(float gain) {
  std::lock_guard lock(mutex_);
  master_ = gain;
}

namespace {

// Adds one voice's next `frames` frames into acc (stereo floats on the 16-bit scale).
void MixVoice(Voice& v, float* acc, int frames) {
  const double step = v.pitch;
  const bool resampled = step != 1.0;
  if (v.rendered == 0 && resampled) v.rampIn = true;
  if (v.seekTo >= 0) {
    v.position = v.seekTo;
    v.seekTo = -1;
  }
  const int lookahead = static_cast<int>(std::ceil(kEdgeFrames * step)) + 2;
  const int ch = v.channels;
  for (int k = 0; k < frames; ++k) {
    int64_t i = static_cast<int64_t>(v.position);
    if (v.stream) v.Fill(i, i + lookahead);
    if (v.end >= 0 && i >= v.end) {
      if (!v.loop || v.end == 0) {
        v.done = true;
        return;
      }
      v.position = std::fmod(v.position, static_cast<double>(v.end));
      i = static_cast<int64_t>(v.position);
      if (v.stream) {
        v.Restart(i);
        v.Fill(i, i + lookahead);
        if (i >= v.windowStart + v.windowFrames) {
          v.done = true;
          return;
        }
      }
    }
    const int16_t* a = v.Frame(i);
    const int16_t* b = a;
    if (v.end < 0 || i + 1 < v.end)
      b = v.Frame(i + 1);
    else if (v.loop)
      b = v.samples ? v.Frame(0) : v.first;
    const float f = static_cast<float>(v.position - static_cast<double>(i));
    float edge = 1;
    if (v.rampIn && v.rendered < kEdgeFrames) edge = static_cast<float>(v.rendered) / kEdgeFrames;
    if (resampled && !v.loop && v.end >= 0) {
      const double left = (static_cast<double>(v.end) - v.position) / step;
      if (left < kEdgeFrames) edge = std::min(edge, static_cast<float>(std::max(0.0, left - 1) / kEdgeFrames));
    }
    const float g = v.gain * edge;
    float left, right;
    if (f == 0) {
      left = a[0];
      right = a[ch - 1];
    } else {
      left = a[0] + (b[0] - a[0]) * f;
      right = a[ch - 1] + (b[ch - 1] - a[ch - 1]) * f;
    }
    acc[2 * k] += left * g;
    acc[2 * k + 1] += right * g;
    v.position += step;
    ++v.rendered;
  }
}

}  // namespace

void Mixer::Mix(int16_t* out, int frames) {
  std::lock_guard lock(mutex_);
  accumulator_.assign(static_cast<size_t>(frames) * 2, 0.0f);
  for (const auto& v : voices_)
    if (!v->done && !v->stopped && !v->paused) MixVoice(*v, accumulator_.data(), frames);
  for (size_t i = 0; i < accumulator_.size(); ++i)
    out[i] = static_cast<int16_t>(std::clamp(std::lrint(accumulator_[i] * master_), -32768L, 32767L));
  if (postMix_) postMix_(out, frames);
}

}  // namespace engine::audio
