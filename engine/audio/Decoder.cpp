/*
 * Turns Ogg Vorbis and WAV files into signed 16-bit frames at the mixing rate. Open and Probe pick
 * a decoder from the first four bytes, and that decoder takes over the SDL_RWops and passes the
 * format it found to Init. Init decides whether an SDL audio stream is needed; Read then pulls the
 * file's own frames through ReadSource, straight into the caller's buffer or by way of that
 * stream. Init has to succeed before Read or Restart, and once sourceDone_ is set no more is read
 * until Restart clears it.
 */
#include "engine/audio/Decoder.h"

#include <SDL.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/OutsideFile.h"

namespace engine::audio {
namespace {

// Sound files are read only when they are plain files (a pipe in one's place would hold the game).
bool IsPlainSoundFile(const std::string& file) {
  std::string why;
  if (LookAtOutsideFile(file, &why) != OutsideFileState::Refused) return true;
  Log::Write("Sound: " + file + " is refused (" + why + ")");
  return false;
}

constexpr int kSourceChunkFrames = 4096;

// Reads through SDL_RWops (folders and Android packages alike).
size_t RwRead(void* ptr, size_t size, size_t count, void* source) {
  return SDL_RWread(static_cast<SDL_RWops*>(source), ptr, size, count);
}
int RwSeek(void* source, ogg_int64_t offset, int whence) {
  const int sdlWhence = whence == SEEK_CUR ? RW_SEEK_CUR : whence == SEEK_END ? RW_SEEK_END : RW_SEEK_SET;
  return SDL_RWseek(static_cast<SDL_RWops*>(source), offset, sdlWhence) < 0 ? -1 : 0;
}
long RwTell(void* source) { return static_cast<long>(SDL_RWtell(static_cast<SDL_RWops*>(source))); }

class OggDecoder final : public Decoder {
 public:
  ~OggDecoder() override {
    // open_ is set only after ov_open_callbacks succeeds, since vorbisfile cleans up after a
    // failed open itself. The file has to outlive vf_, so it is closed second.
    if (open_) ov_clear(&vf_);
    if (rw_) SDL_RWclose(rw_);
  }
  bool Open(SDL_RWops* rw) {
    rw_ = rw;
    // The null close callback leaves the file with this class: ov_clear does not close it, the
    // destructor does.
    const ov_callbacks callbacks{RwRead, RwSeek, nullptr, RwTell};
    if (ov_open_callbacks(rw_, &vf_, nullptr, 0, callbacks) != 0) return false;
    open_ = true;
    const vorbis_info* vi = ov_info(&vf_, -1);
    if (!vi || vi->channels <= 0 || vi->rate <= 0) return false;
    channels_ = vi->channels;
    rate_ = static_cast<int>(vi->rate);
    return Init(AUDIO_S16SYS, channels_, rate_);
  }
  double seconds() {
    const ogg_int64_t total = ov_pcm_total(&vf_, -1);
    return total > 0 ? static_cast<double>(total) / rate_ : 0;
  }

 protected:
  // One ov_read call may give far fewer frames than asked for, so a short count is not the end;
  // only 0 is. Errors, and 16 gaps in a row, also come back as 0 and end the sound.
  int ReadSource(uint8_t* out, int maxFrames) override {
    const int frameBytes = channels_ * 2;
    int section = 0;
    for (int holes = 0; holes < 16; ++holes) {
      const long got = ov_read(&vf_, reinterpret_cast<char*>(out), maxFrames * frameBytes,
                               SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0, 2, 1, &section);
      if (got == OV_HOLE) continue;  // a gap in the data: go on after it
      return got > 0 ? static_cast<int>(got / frameBytes) : 0;
    }
    return 0;
  }
  void SeekSource(int64_t sourceFrame) override { ov_pcm_seek(&vf_, sourceFrame); }

 private:
  SDL_RWops* rw_ = nullptr;
  OggVorbis_File vf_{};
  bool open_ = false;
  int channels_ = 0;
  int rate_ = 0;
};

class WavDecoder final : public Decoder {
 public:
  ~WavDecoder() override {
    if (buffer_) SDL_FreeWAV(buffer_);
  }
  bool Open(SDL_RWops* rw) {
    // The 1 makes SDL close rw whether or not the load succeeds, so this class keeps no pointer to
    // it.
    if (!SDL_LoadWAV_RW(rw, 1, &spec_, &buffer_, &length_)) return false;
    frameBytes_ = SDL_AUDIO_BITSIZE(spec_.format) / 8 * spec_.channels;
    return frameBytes_ > 0 && Init(spec_.format, spec_.channels, spec_.freq);
  }
  double seconds() const { return static_cast<double>(length_ / frameBytes_) / spec_.freq; }

 protected:
  int ReadSource(uint8_t* out, int maxFrames) override {
    // The inner min keeps the unsigned subtraction from wrapping if offset_ is past the length.
    const Uint32 left = (length_ - std::min(offset_, length_)) / frameBytes_;
    const int n = static_cast<int>(std::min<Uint32>(left, static_cast<Uint32>(maxFrames)));
    std::memcpy(out, buffer_ + offset_, static_cast<size_t>(n) * frameBytes_);
    offset_ += static_cast<Uint32>(n * frameBytes_);
    return n;
  }
  void SeekSource(int64_t sourceFrame) override {
    // The upper bound is the length cut to whole frames: 10 bytes of 4-byte frames give 8. A seek
    // past the end lands there, and the next read returns 0.
    offset_ = static_cast<Uint32>(std::clamp<int64_t>(sourceFrame * frameBytes_, 0, length_ - length_ % frameBytes_));
  }

 private:
  SDL_AudioSpec spec_{};
  Uint8* buffer_ = nullptr;
  Uint32 length_ = 0;
  Uint32 offset_ = 0;
  int frameBytes_ = 0;
};

enum class Kind { None, Ogg, Wav };

// Goes back to the first byte after the look, because the decoder opened next parses the file from
// its start. A file under four bytes is None.
Kind Sniff(SDL_RWops* rw) {
  char magic[4] = {};
  const bool read = SDL_RWread(rw, magic, 1, 4) == 4;
  SDL_RWseek(rw, 0, RW_SEEK_SET);
  if (!read) return Kind::None;
  if (std::memcmp(magic, "OggS", 4) == 0) return Kind::Ogg;
  if (std::memcmp(magic, "RIFF", 4) == 0) return Kind::Wav;
  return Kind::None;
}

}  // namespace

struct Decoder::Converter {
  SDL_AudioStream* stream = nullptr;
};

void Decoder::ConverterDeleter::operator()(Converter* c) const {
  if (c && c->stream) SDL_FreeAudioStream(c->stream);
  delete c;
}

bool Decoder::Init(uint16_t sdlFormat, int channels, int rate) {
  sourceChannels_ = channels;
  sourceRate_ = rate;
  sourceFrameBytes_ = SDL_AUDIO_BITSIZE(sdlFormat) / 8 * channels;
  outChannels_ = std::min(channels, 2);
  // convert_ stays null for matching input, which Read takes as the sign to skip conversion.
  // 16-bit stereo at 44100 Hz passes here; mono at 48000 Hz gets a stream, and so do six channels,
  // which are brought down to two.
  if (sdlFormat == AUDIO_S16SYS && rate == kMixRate && channels == outChannels_) return true;
  SDL_AudioStream* s = SDL_NewAudioStream(sdlFormat, static_cast<Uint8>(channels), rate, AUDIO_S16SYS,
                                          static_cast<Uint8>(outChannels_), kMixRate);
  if (!s) return false;
  convert_.reset(new Converter{s});
  return true;
}

int Decoder::Read(int16_t* out, int maxFrames) {
  const int outFrameBytes = outChannels_ * 2;
  int got = 0;
  if (!convert_) {
    while (got < maxFrames && !sourceDone_) {
      const int n =
          ReadSource(reinterpret_cast<uint8_t*>(out + static_cast<ptrdiff_t>(got) * outChannels_), maxFrames - got);
      if (n == 0) sourceDone_ = true;
      got += n;
    }
    return got;
  }
  SDL_AudioStream* s = convert_->stream;
  while (got < maxFrames) {
    const int available = SDL_AudioStreamAvailable(s) / outFrameBytes;
    if (available > 0) {
      const int take = std::min(available, maxFrames - got) * outFrameBytes;
      const int r = SDL_AudioStreamGet(s, out + static_cast<ptrdiff_t>(got) * outChannels_, take);
      if (r <= 0) break;
      got += r / outFrameBytes;
      continue;
    }
    if (sourceDone_) break;
    scratch_.resize(static_cast<size_t>(kSourceChunkFrames) * sourceFrameBytes_);
    const int n = ReadSource(scratch_.data(), kSourceChunkFrames);
    if (n == 0) {
      sourceDone_ = true;
      // The resampler may hold back its last samples until it is flushed. The next pass collects
      // them, and the loop ends once nothing is left.
      SDL_AudioStreamFlush(s);
      continue;
    }
    SDL_AudioStreamPut(s, scratch_.data(), n * sourceFrameBytes_);
  }
  return got;
}

// The frame counts at the mixing rate, so it is scaled to the file's: 44100 becomes 22050 in a
// 22050 Hz file, and a negative frame becomes 0. Samples already converted from the old position
// are dropped, or they would play before the new ones.
void Decoder::Restart(int64_t frame) {
  SeekSource(std::max<int64_t>(0, frame) * sourceRate_ / kMixRate);
  sourceDone_ = false;
  if (convert_) SDL_AudioStreamClear(convert_->stream);
}

// Data that already matches is moved, not copied. If the stream cannot be made, the result is an
// empty Samples, not null.
std::shared_ptr<const Samples> ToMixRate(int rate, int channels, std::vector<int16_t> data) {
  auto out = std::make_shared<Samples>();
  out->channels = std::clamp(channels, 1, 2);
  if (rate == kMixRate && channels == out->channels) {
    out->data = std::move(data);
    return out;
  }
  SDL_AudioStream* s = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(channels), rate, AUDIO_S16SYS,
                                          static_cast<Uint8>(out->channels), kMixRate);
  if (!s) return out;
  SDL_AudioStreamPut(s, data.data(), static_cast<int>(data.size() * sizeof(int16_t)));
  SDL_AudioStreamFlush(s);
  out->data.resize(static_cast<size_t>(SDL_AudioStreamAvailable(s)) / sizeof(int16_t));
  const int got = SDL_AudioStreamGet(s, out->data.data(), static_cast<int>(out->data.size() * sizeof(int16_t)));
  out->data.resize(static_cast<size_t>(std::max(got, 0)) / sizeof(int16_t));
  SDL_FreeAudioStream(s);
  return out;
}

std::unique_ptr<Decoder> Decoder::Open(const std::string& file) {
  if (!IsPlainSoundFile(file)) return nullptr;
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return nullptr;
  switch (Sniff(rw)) {
    case Kind::Ogg: {
      auto d = std::make_unique<OggDecoder>();
      if (d->Open(rw)) return d;
      return nullptr;  // the decoder closes the file
    }
    case Kind::Wav: {
      auto d = std::make_unique<WavDecoder>();
      if (d->Open(rw)) return d;
      return nullptr;
    }
    case Kind::None:
      break;
  }
  // Only an unknown kind gets here; in the other cases the decoder has already taken over the
  // file.
  SDL_RWclose(rw);
  return nullptr;
}

// Writes info only on success. The channel count is the one Init settled on, so a six-channel file
// reports 2.
bool Decoder::Probe(const std::string& file, FileInfo& info) {
  if (!IsPlainSoundFile(file)) return false;
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return false;
  switch (Sniff(rw)) {
    case Kind::Ogg: {
      OggDecoder d;
      if (!d.Open(rw)) return false;
      info.channels = d.channels();
      info.seconds = d.seconds();
      return true;
    }
    case Kind::Wav: {
      WavDecoder d;
      if (!d.Open(rw)) return false;
      info.channels = d.channels();
      info.seconds = d.seconds();
      return true;
    }
    case Kind::None:
      break;
  }
  SDL_RWclose(rw);
  return false;
}

// Grows the buffer by a full piece, reads, then cuts it to what came. A sound of exactly 32768
// frames takes a third read, which returns 0 and ends the loop.
std::shared_ptr<const Samples> Decoder::DecodeAll(const std::string& file) {
  auto d = Open(file);
  if (!d) return nullptr;
  auto out = std::make_shared<Samples>();
  out->channels = d->channels();
  constexpr int kPiece = 16384;
  for (;;) {
    const size_t at = out->data.size();
    out->data.resize(at + static_cast<size_t>(kPiece) * out->channels);
    const int n = d->Read(out->data.data() + at, kPiece);
    out->data.resize(at + static_cast<size_t>(n) * out->channels);
    if (n < kPiece) break;
  }
  out->data.shrink_to_fit();
  return out;
}

}  // namespace engine::audio
