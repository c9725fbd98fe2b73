#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct AudioState {
  bool triedOpen = false;
  bool open = false;
  float listenerVolume = 1;
  std::map<std::string, std::weak_ptr<AudioClip>, std::less<>> cache;
  std::vector<Ref<AudioSource>> sources;  // sources that have played, for the per-frame advance
  std::vector<std::shared_ptr<AudioClip>> keepAlive;  // clips stay cached for the whole run
};

AudioState& S() {
  static AudioState s;
  return s;
}

constexpr const char* kSystemKey = "engine.audio";

void InstallSystem() {
  Engine& e = Engine::Get();
  if (e.HasSystem(kSystemKey)) return;
  S().sources.clear();
  e.AddSystem(kSystemKey, Phase::Late, [] {
    const float dt = Time::unscaledDeltaTime();
    auto& v = S().sources;
    for (size_t i = 0; i < v.size(); ++i)
      if (AudioSource* s = v[i].get()) s->Advance(dt);
    v.erase(std::remove_if(v.begin(), v.end(), [](const Ref<AudioSource>& r) { return !r || (!r->isPlaying() && !r->isPaused()); }),
            v.end());
  });
}

int ToMixVolume(float v) { return std::clamp(static_cast<int>(v * MIX_MAX_VOLUME + 0.5f), 0, MIX_MAX_VOLUME); }

}  // namespace

AudioClip::~AudioClip() {
  if (chunk_ && S().open) Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, float seconds) {
  auto c = std::make_shared<AudioClip>();
  c->name_ = std::move(name);
  c->length_ = seconds;
  return c;
}

bool Audio::Open() {
  AudioState& s = S();
  if (s.triedOpen) return s.open;
  s.triedOpen = true;
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Write(std::string("Audio: no sound device (") + SDL_GetError() + ")");
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Write(std::string("Audio: the mixer could not open (") + Mix_GetError() + ")");
    return false;
  }
  Mix_AllocateChannels(48);
  Mix_MasterVolume(ToMixVolume(s.listenerVolume));
  s.open = true;
  return true;
}

void Audio::Close() {
  AudioState& s = S();
  s.cache.clear();
  s.keepAlive.clear();
  if (s.open) {
    Mix_CloseAudio();
    Mix_Quit();
  }
  s.open = false;
  s.triedOpen = false;
}

bool Audio::deviceOpen() { return S().open; }

std::string Audio::AssetsFolder() {
  if (const char* env = std::getenv("SNACK_ASSETS"); env && *env) return env;
  return SNACK_DEFAULT_ASSETS;
}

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
      p += ext;
      if (fs::exists(p)) {
        file = p;
        break;
      }
    }
  }
  if (file.empty()) return nullptr;
  Open();
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = base.filename().string();
  if (s.open) {
    clip->chunk_ = Mix_LoadWAV(file.string().c_str());
    if (!clip->chunk_) {
      Log::Write("Audio: could not read " + file.string());
      return nullptr;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    const int bytes = SDL_AUDIO_BITSIZE(format) / 8;
    if (freq > 0 && channels > 0 && bytes > 0)
      clip->length_ = static_cast<float>(clip->chunk_->alen) / static_cast<float>(freq * channels * bytes);
  }
  s.cache[std::string(path)] = clip;
  s.keepAlive.push_back(clip);
  return clip;
}

float AudioListener::volume() { return S().listenerVolume; }

void AudioListener::SetVolume(float v) {
  S().listenerVolume = std::clamp(v, 0.0f, 1.0f);
  if (S().open) Mix_MasterVolume(ToMixVolume(S().listenerVolume));
}

// ---------------------------------------------------------------- source

AudioSource::AudioSource(const AudioSource& o)
    : Component(o), clip(o.clip), volume(o.volume), pitch(o.pitch), loop(o.loop), playOnStart(o.playOnStart), mute(o.mute) {}

AudioSource::~AudioSource() {
  if (channel_ >= 0 && S().open) Mix_HaltChannel(channel_);
}

void AudioSource::OnStart() {
  if (playOnStart) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
  if (!clip) return;
  InstallSystem();
  if (channel_ >= 0 && S().open) Mix_HaltChannel(channel_);
  channel_ = -1;
  playing_ = true;
  paused_ = false;
  position_ = 0;
  startFrame_ = Time::frameCount();
  auto& tracked = S().sources;
  if (std::find(tracked.begin(), tracked.end(), Ref<AudioSource>(this)) == tracked.end()) tracked.emplace_back(this);
  if (S().open && clip->chunk()) {
    channel_ = Mix_PlayChannel(-1, clip->chunk(), loop ? -1 : 0);
    ApplyVolume();
  }
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  position_ = 0;
  if (channel_ >= 0 && S().open) Mix_HaltChannel(channel_);
  channel_ = -1;
}

void AudioSource::Pause() {
  if (!playing_) return;
  paused_ = true;
  if (channel_ >= 0 && S().open) Mix_Pause(channel_);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  if (channel_ >= 0 && S().open) Mix_Resume(channel_);
}

void AudioSource::SetTime(float seconds) { position_ = std::max(0.0f, seconds); }

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale) {
  if (!c || !S().open || !c->chunk()) return;
  const int ch = Mix_PlayChannel(-1, c->chunk(), 0);
  if (ch >= 0) Mix_Volume(ch, ToMixVolume(mute ? 0 : volume * volumeScale));
}

void AudioSource::ApplyVolume() {
  if (channel_ >= 0 && S().open) Mix_Volume(channel_, ToMixVolume(mute ? 0 : volume));
}

void AudioSource::Advance(float seconds) {
  if (!playing_ || paused_ || !clip) return;
  ApplyVolume();
  if (Time::frameCount() == startFrame_) return;  // playback starts with the next frame
  position_ += seconds * std::max(0.0f, pitch);
  const float len = clip->length();
  if (position_ + 1e-6f < len) return;
  if (loop && len > 0) {
    while (position_ >= len) position_ -= len;
  } else {
    playing_ = false;
    position_ = 0;
    if (channel_ >= 0 && S().open) Mix_HaltChannel(channel_);
    channel_ = -1;
  }
}

}  // namespace engine
