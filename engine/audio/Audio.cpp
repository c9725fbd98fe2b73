/*
 * Loads clips, opens or replaces the sound device, and tracks what each source plays. Playing a
 * source does two things side by side: it starts a position that a per-frame system advances on
 * the clock, and, if there is an output, it starts a voice in the mixer. The clock alone decides
 * when a source has ended, so playback state is the same with no output at all. Device, clip cache
 * and tracked sources live in one shared state; the device's thread enters only through the mix
 * callback, which touches the mixer and not that state.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <vector>

#include "engine/audio/Decoder.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using audio::Mixer;

// `open` and `withoutDevice` are never both true: Open() gives up when mixing on the clock, and
// OpenWithoutDevice() closes the device first. `triedOpen` remembers a failed attempt too, so it
// is not repeated until Close().
struct AudioState {
  bool triedOpen = false;
  bool open = false;           // a sound device plays the mix
  bool withoutDevice = false;  // the mix is made on the clock instead
  SDL_AudioDeviceID device = 0;
  float listenerVolume = 1;
  float streamLongerThan = 10;
  // The transparent comparison lets LoadClip look up a string_view without building a string.
  std::map<std::string, std::weak_ptr<AudioClip>, std::less<>> cache;
  std::vector<Ref<AudioSource>> sources;              // sources that have played, for the per-frame advance
  std::vector<std::shared_ptr<AudioClip>> keepAlive;  // clips stay cached until a scene that used them goes
  double carry = 0;                                   // frames of mix owed to the clock
  std::vector<int16_t> mixed;
};

AudioState& S() {
  static AudioState s;
  return s;
}

bool HasOutput() { return S().open || S().withoutDevice; }

constexpr const char* kSystemKey = "engine.audio";

// Mixes as many whole frames as the elapsed time has earned and carries the fraction over. If the
// carry reaches 735.6, 735 frames are mixed and 0.6 stays for the next call, so rounding never
// adds up to drift.
void MixTheFrame(float seconds) {
  AudioState& s = S();
  s.carry += static_cast<double>(seconds) * audio::kMixRate;
  const int frames = static_cast<int>(s.carry);
  if (frames <= 0) return;
  s.carry -= frames;
  s.mixed.resize(static_cast<size_t>(frames) * 2);
  Mixer::Get().Mix(s.mixed.data(), frames);
}

// Adds the per-frame audio work to the current engine once; without an engine it does nothing.
// Sources and carry are cleared because they belong to whatever engine ran before.
void InstallSystem() {
  Engine* e = Engine::Current();
  if (!e || e->HasSystem(kSystemKey)) return;
  S().sources.clear();
  S().carry = 0;
  e->AddSystem(kSystemKey, Phase::Late, [] {
    const float dt = Time::unscaledDeltaTime();
    auto& v = S().sources;
    for (size_t i = 0; i < v.size(); ++i)
      if (AudioSource* s = v[i].get()) s->Advance(dt);
    // Paused sources stay on the list, because only Play() adds a source and UnPause() relies on
    // it still being there.
    v.erase(std::remove_if(v.begin(), v.end(),
                           [](const Ref<AudioSource>& r) { return !r || (!r->isPlaying() && !r->isPaused()); }),
            v.end());
    if (S().withoutDevice) MixTheFrame(dt);
    Mixer::Get().Reap();
  });
  // What a scene played goes with it: clips nothing holds any more (their sources were the scene's)
  // let go of their samples; voices still sounding keep theirs until they end.
  SceneManager::sceneUnloaded().Subscribe([](Scene*) { Audio::ReleaseUnheldClips(); });
}

// SDL calls this on its own thread. A frame is two 16-bit samples, 4 bytes, so a 4096-byte buffer
// asks for 1024 frames.
void FillDevice(void* /*user*/, Uint8* stream, int bytes) {
  Mixer::Get().Mix(reinterpret_cast<int16_t*>(stream), bytes / static_cast<int>(2 * sizeof(int16_t)));
}

std::string Number(float v) {
  std::ostringstream o;
  o << v;
  return o.str();
}

}  // namespace

// ---------------------------------------------------------------- clips

AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, float seconds) {
  auto c = std::make_shared<AudioClip>();
  c->name_ = std::move(name);
  c->length_ = seconds;
  return c;
}

// The samples are converted to the mixer's rate first, and the length is counted from the
// converted frames, so it matches what the mixer will play.
std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int rate, int channels,
                                                  std::vector<int16_t> samples) {
  auto c = std::make_shared<AudioClip>();
  c->name_ = std::move(name);
  c->samples_ = audio::ToMixRate(rate, channels, std::move(samples));
  c->length_ = static_cast<float>(static_cast<double>(c->samples_->frames()) / audio::kMixRate);
  return c;
}

size_t AudioClip::decodedBytes() const { return samples_ ? samples_->bytes() : 0; }

// Decodes at most once. A failure is remembered in failed_, so a broken file is logged a single
// time and not read again on each play.
std::shared_ptr<const audio::Samples> AudioClip::Samples() {
  if (samples_ || failed_ || streamed_ || file_.empty()) return samples_;
  samples_ = audio::Decoder::DecodeAll(file_);
  if (!samples_) {
    failed_ = true;
    Log::Write("Audio: could not read " + file_);
  }
  return samples_;
}

// ---------------------------------------------------------------- device

bool Audio::Open() {
  AudioState& s = S();
  if (s.withoutDevice) return false;
  if (s.triedOpen) return s.open;
  s.triedOpen = true;
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Write(std::string("Audio: no sound device (") + SDL_GetError() + ")");
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = audio::kMixRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = FillDevice;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the hardware runs at.
  s.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (s.device == 0) {
    Log::Write(std::string("Audio: the mixer could not open (") + SDL_GetError() + ")");
    return false;
  }
  // The volume may have been set before the device existed, so it is handed over before playback
  // starts. SDL opens devices paused, and the unpause below is what starts the callback.
  Mixer::Get().SetMasterGain(s.listenerVolume);
  s.open = true;
  SDL_PauseAudioDevice(s.device, 0);
  return true;
}

void Audio::OpenWithoutDevice() {
  Close();
  AudioState& s = S();
  s.withoutDevice = true;
  s.carry = 0;
  Mixer::Get().SetMasterGain(s.listenerVolume);
  InstallSystem();
}

// Returns to the unopened state, so Open() may try again. The listener volume and streaming limit
// are kept, while the clip cache is emptied and later loads read the files anew.
void Audio::Close() {
  AudioState& s = S();
  if (s.device != 0) SDL_CloseAudioDevice(s.device);  // the device thread has stopped after this
  s.device = 0;
  Mixer::Get().Clear();
  s.cache.clear();
  s.keepAlive.clear();
  s.open = false;
  s.withoutDevice = false;
  s.triedOpen = false;
}

bool Audio::deviceOpen() { return S().open; }

void Audio::SetPostMix(std::function<void(const int16_t* stereo, int frames)> hook) {
  Mixer::Get().SetPostMix(std::move(hook));
}

int Audio::mixRate() { return audio::kMixRate; }

float Audio::streamLongerThan() { return S().streamLongerThan; }
void Audio::SetStreamLongerThan(float seconds) { S().streamLongerThan = seconds; }

void Audio::ReleaseUnheldClips() {
  // A use count of 1 means keepAlive is the last owner. This has to run before the cache is swept,
  // since the weak entries expire only when these owners let go.
  std::erase_if(S().keepAlive, [](const std::shared_ptr<AudioClip>& c) { return c.use_count() == 1; });
  std::erase_if(S().cache, [](const auto& e) { return e.second.expired(); });
}

// Counts cached clips only, so clips made by FromSamples are not included.
size_t Audio::decodedBytes() {
  size_t total = 0;
  for (const auto& [path, weak] : S().cache)
    if (auto c = weak.lock()) total += c->decodedBytes();
  return total;
}

std::string Audio::AssetsFolder() {
  if (const char* env = std::getenv("SNACK_ASSETS"); env && *env) return env;
  return SNACK_DEFAULT_ASSETS;
}

// The cache key is the path as given, so "Sounds/A" and "Sounds/A.ogg" are separate entries. The
// clip is returned even when no device could be opened, because sources still track its length.
std::shared_ptr<AudioClip> Audio::LoadClip(std::string_view path) {
  AudioState& s = S();
  if (auto it = s.cache.find(path); it != s.cache.end())
    if (auto c = it->second.lock()) return c;
  namespace fs = std::filesystem;
  fs::path base = fs::path(AssetsFolder()) / std::string(path);
  fs::path file;
  if (base.has_extension() && fs::exists(base)) {
    file = base;
  } else {
    for (const char* ext : {".ogg", ".wav"}) {
      fs::path p = base;
      // Appends rather than replaces: with no file named "Step.1", the next tries are "Step.1.ogg"
      // and "Step.1.wav".
      p += ext;
      if (fs::exists(p)) {
        file = p;
        break;
      }
    }
  }
  if (file.empty()) return nullptr;
  Open();
  audio::FileInfo info;
  if (!audio::Decoder::Probe(file.string(), info)) {
    Log::Write("Audio: could not read " + file.string());
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = base.filename().string();
  clip->file_ = file.string();
  clip->length_ = static_cast<float>(info.seconds);
  // Strictly longer: with the limit at 10, a clip of exactly 10 seconds is decoded whole.
  clip->streamed_ = info.seconds > s.streamLongerThan;
  s.cache[std::string(path)] = clip;
  s.keepAlive.push_back(clip);
  return clip;
}

float AudioListener::volume() { return S().listenerVolume; }

void AudioListener::SetVolume(float v) {
  S().listenerVolume = std::clamp(v, 0.0f, 1.0f);
  Mixer::Get().SetMasterGain(S().listenerVolume);
}

// ---------------------------------------------------------------- source

namespace {

// A voice on the clip's samples, or on its file when it is streamed.
std::shared_ptr<audio::Voice> StartVoice(const std::string& file, bool streamed,
                                         std::shared_ptr<const audio::Samples> samples, float gain, float pitch,
                                         bool loop) {
  if (streamed) {
    auto d = audio::Decoder::Open(file);
    if (!d) return nullptr;
    return Mixer::Get().Start(std::move(d), gain, pitch, loop);
  }
  if (!samples) return nullptr;
  return Mixer::Get().Start(std::move(samples), gain, pitch, loop);
}

}  // namespace

// Copies the settings only. Position, voice and playing state stay at their defaults, so a copy
// starts out stopped and shares no voice with the original.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o),
      clip(o.clip),
      volume(o.volume),
      pitch(o.pitch),
      loop(o.loop),
      playOnStart(o.playOnStart),
      mute(o.mute) {}

AudioSource::~AudioSource() { StopVoice(); }

void AudioSource::OnStart() {
  if (playOnStart) Play();
}

void AudioSource::OnDisable() { Stop(); }

float AudioSource::playedPitch() {
  const float p = pitch;
  // NaN is handled apart because clamp cannot bring it into range. A pitch of 5 plays at 4, 0.1 at
  // 0.25 and NaN at 1.
  const float played = std::isnan(p) ? 1.0f : std::clamp(p, kMinPitch, kMaxPitch);
  if (played != p || std::isnan(p)) {
    uint32_t bits = 0;
    // Compared by bits because NaN never equals itself; comparing floats would log a NaN pitch
    // again on every frame.
    std::memcpy(&bits, &p, sizeof bits);
    if (!loggedAny_ || bits != loggedPitch_) {
      loggedAny_ = true;
      loggedPitch_ = bits;
      Log::Write("Audio: pitch " + Number(p) + " of " + node()->name + " is out of range, played at " + Number(played));
    }
  }
  return played;
}

void AudioSource::StopVoice() {
  if (!voice_) return;
  Mixer::Get().Stop(*voice_);
  voice_.reset();
}

// Restarts from the beginning, even when already playing. The playing state is set before the
// output check, so a source without any output still runs its course on the clock.
void AudioSource::Play() {
  if (!clip) return;
  InstallSystem();
  StopVoice();
  playing_ = true;
  paused_ = false;
  position_ = 0;
  startFrame_ = Time::frameCount();
  auto& tracked = S().sources;
  // Listed once only; a second entry would advance the position twice per frame.
  if (std::find(tracked.begin(), tracked.end(), Ref<AudioSource>(this)) == tracked.end()) tracked.emplace_back(this);
  const float played = playedPitch();
  if (!HasOutput()) return;
  const bool streamed = clip->streamed();
  voice_ = StartVoice(clip->file_, streamed, streamed ? nullptr : clip->Samples(), mute ? 0 : volume, played, loop);
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  position_ = 0;
  StopVoice();
}

void AudioSource::Pause() {
  if (!playing_) return;
  paused_ = true;
  if (voice_) Mixer::Get().SetPaused(*voice_, true);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  if (voice_) Mixer::Get().SetPaused(*voice_, false);
}

// Negative times become 0. A time past the end is accepted here, and the next Advance() that moves
// the position ends or wraps it.
void AudioSource::SetTime(float seconds) {
  position_ = std::max(0.0f, seconds);
  if (voice_) Mixer::Get().Seek(*voice_, position_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale) {
  if (!c) return;
  InstallSystem();
  const float played = playedPitch();
  if (!HasOutput()) return;
  const bool streamed = c->streamed();
  // The returned voice is not kept, so Stop(), Pause() and later volume changes do not reach a
  // one-shot.
  StartVoice(c->file_, streamed, streamed ? nullptr : c->Samples(), mute ? 0 : volume * volumeScale, played, false);
}

void AudioSource::ApplyVolume() {
  // Muting sets the gain to 0 and leaves the voice running, so unmuting continues at the right
  // place.
  if (voice_) Mixer::Get().Set(*voice_, mute ? 0 : volume, playedPitch(), loop);
}

void AudioSource::Advance(float seconds) {
  if (!playing_ || paused_ || !clip) return;
  ApplyVolume();
  if (Time::frameCount() == startFrame_) return;  // playback starts with the next frame
  position_ += seconds * playedPitch();
  const float len = clip->length();
  // The small tolerance absorbs rounding: many added frame times may land a hair below the length
  // and would otherwise cost one more frame.
  if (position_ + 1e-6f < len) return;
  // Subtracting the length keeps the overshoot: a 2-second loop at 2.01 goes on from 0.01. A clip
  // of zero length must not get here, since subtracting 0 would never end, so it finishes like one
  // that does not loop.
  if (loop && len > 0) {
    while (position_ >= len) position_ -= len;
  } else {
    // The clock says it is over; the mixer plays out whatever of it is still to be heard (up to
    // a frame's worth) and drops it.
    playing_ = false;
    position_ = 0;
    voice_.reset();
  }
}

}  // namespace engine
