#pragma once
// Reading sound files into the mixer's sample format: 16-bit signed samples at the mixer's rate,
// one or two channels as in the file. Ogg Vorbis through libvorbisfile, WAV through SDL. A decoder
// reads one file front to back in pieces (the streamed music) or to its end at once (every other
// sound, on its first play). Files are opened through SDL_RWops, so an Android package's assets
// read the same way as a desktop folder.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::audio {

// The rate everything is mixed at; the device is asked for exactly this (SDL converts when the
// hardware runs at another).
inline constexpr int kMixRate = 44100;

// A whole sound in memory, interleaved.
struct Samples {
  int channels = 1;
  std::vector<int16_t> data;
  int64_t frames() const { return channels > 0 ? static_cast<int64_t>(data.size()) / channels : 0; }
  size_t bytes() const { return data.size() * sizeof(int16_t); }
};

// What a file's header tells without decoding it.
struct FileInfo {
  int channels = 0;  // as mixed (1 or 2)
  double seconds = 0;
};

// Samples at another rate brought to the mixing rate (unchanged when already at it).
std::shared_ptr<const Samples> ToMixRate(int rate, int channels, std::vector<int16_t> data);

class Decoder {
 public:
  virtual ~Decoder() = default;
  // Null when the file is missing or not a sound this engine reads.
  static std::unique_ptr<Decoder> Open(const std::string& file);
  // Reads the header only.
  static bool Probe(const std::string& file, FileInfo& info);
  // The whole file, decoded; null when it cannot be read.
  static std::shared_ptr<const Samples> DecodeAll(const std::string& file);

  int channels() const { return outChannels_; }
  // Up to maxFrames frames at the mixing rate into out; fewer only at the end of the file.
  int Read(int16_t* out, int maxFrames);
  // Goes back (or forward) to a frame at the mixing rate.
  void Restart(int64_t frame);

 protected:
  // The file's own frames in its own format; 0 at the end.
  virtual int ReadSource(uint8_t* out, int maxFrames) = 0;
  virtual void SeekSource(int64_t sourceFrame) = 0;
  // Sets up the conversion once the subclass knows the file's format.
  bool Init(uint16_t sdlFormat, int channels, int rate);

 private:
  struct Converter;
  struct ConverterDeleter {
    void operator()(Converter* c) const;
  };
  std::unique_ptr<Converter, ConverterDeleter> convert_;
  int sourceChannels_ = 0;
  int sourceRate_ = 0;
  int sourceFrameBytes_ = 0;
  int outChannels_ = 0;
  bool sourceDone_ = false;
  std::vector<uint8_t> scratch_;
};

}  // namespace engine::audio
