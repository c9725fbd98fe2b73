#pragma once
// Listening to what the audio layer plays: generated tones, the mix captured on the clock through
// the post-mix hook, and the span and pitch of what was heard.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/audio/Audio.h"

namespace listening {

// A mono sine at the mixing rate, starting at `phase` (radians).
inline std::vector<int16_t> SineSamples(double hz, double seconds, double amplitude = 12000, double phase = 0) {
  const int rate = engine::Audio::mixRate();
  std::vector<int16_t> s(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = static_cast<int16_t>(
        std::lround(amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate + phase)));
  return s;
}

inline std::shared_ptr<engine::AudioClip> Tone(double hz, double seconds, double amplitude = 12000, double phase = 0) {
  return engine::AudioClip::FromSamples("tone", engine::Audio::mixRate(), 1,
                                        SineSamples(hz, seconds, amplitude, phase));
}

// A mono 16-bit PCM WAV file of the samples.
inline void WriteWav(const std::filesystem::path& p, const std::vector<int16_t>& samples, int rate) {
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::ofstream f(p, std::ios::binary);
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  f.write("RIFF", 4);
  u32(36 + dataBytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate * 2));
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(dataBytes);
  f.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(dataBytes));
}

// An assets folder of its own for as long as it lives (SNACK_ASSETS points at it).
struct TempAssets {
  std::filesystem::path dir;
  std::string saved;
  bool had = false;
  TempAssets() {
    static int counter = 0;
    dir = std::filesystem::temp_directory_path() /
          ("snack-listen-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(dir / "Sounds");
    if (const char* before = std::getenv("SNACK_ASSETS")) {
      had = true;
      saved = before;
    }
    ::setenv("SNACK_ASSETS", dir.c_str(), 1);
  }
  ~TempAssets() {
    if (had)
      ::setenv("SNACK_ASSETS", saved.c_str(), 1);
    else
      ::unsetenv("SNACK_ASSETS");
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

// Mixes on the clock for as long as it lives and keeps both channels.
struct Capture {
  std::vector<int16_t> left, right;
  Capture() {
    engine::Audio::OpenWithoutDevice();
    engine::Audio::SetPostMix([this](const int16_t* stereo, int frames) {
      for (int i = 0; i < frames; ++i) {
        left.push_back(stereo[2 * i]);
        right.push_back(stereo[2 * i + 1]);
      }
    });
  }
  ~Capture() { engine::Audio::Close(); }
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
};

struct Heard {
  double start = 0;    // seconds from `from` to the first sample above the threshold
  double seconds = 0;  // from there to the last one
  double hz = 0;       // rising zero crossings per second between them
};

inline Heard Listen(const std::vector<int16_t>& s, size_t from = 0, size_t to = std::numeric_limits<size_t>::max(),
                    int threshold = 300) {
  const double rate = engine::Audio::mixRate();
  to = std::min(to, s.size());
  Heard h;
  size_t first = to, last = from;
  for (size_t i = from; i < to; ++i)
    if (std::abs(s[i]) > threshold) {
      if (first == to) first = i;
      last = i;
    }
  if (first == to) return h;
  h.start = static_cast<double>(first - from) / rate;
  h.seconds = static_cast<double>(last - first + 1) / rate;
  double firstCross = -1, lastCross = -1;
  int crossings = 0;
  for (size_t i = first + 1; i <= last; ++i)
    if (s[i - 1] < 0 && s[i] >= 0) {
      const double t = static_cast<double>(i - 1) + static_cast<double>(-s[i - 1]) / (s[i] - s[i - 1]);
      if (firstCross < 0) firstCross = t;
      lastCross = t;
      ++crossings;
    }
  if (crossings >= 2) h.hz = (crossings - 1) / ((lastCross - firstCross) / rate);
  return h;
}

}  // namespace listening
