/*
 * Checks the audio source's clock and the life of clips. The fixture gives each source test a
 * silent one-second clip, so playing, pausing, looping and pitch can be judged by stepping frames,
 * with no sound file involved. The clip tests write small WAV files into a temporary folder and
 * point SNACK_ASSETS at it before the harness is built, then restore the variable and delete the
 * folder. They cover one shared clip per path, and decoded data that is released with the scene
 * that played it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Writes a mono 16-bit PCM WAV of `seconds` of silence.
void WriteWav(const std::filesystem::path& p, float seconds, int rate = 22050) {
  // Two bytes per sample, with a fraction of a sample dropped: 0.75 s at 22050 Hz gives 16537
  // samples and 33074 bytes.
  const uint32_t samples = static_cast<uint32_t>(seconds * rate);
  const uint32_t dataBytes = samples * 2;
  std::ofstream f(p, std::ios::binary);
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  f.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data chunk's header make 36, plus the samples.
  u32(36 + dataBytes);
  f.write("WAVEfmt ", 8);
  // The format chunk is 16 bytes: PCM, one channel, sample rate, bytes per second, 2 bytes per
  // sample frame, 16 bits. The order and widths are fixed by the format.
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate * 2));
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(dataBytes);
  std::string zeros(dataBytes, '\0');
  f.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

struct AudioTest : ::testing::Test {
  testing_support::Harness h;
  AudioSource* src = nullptr;
  void SetUp() override {
    src = Node::Create("speaker")->Add<AudioSource>();
    src->clip = AudioClip::Silent("beep", 1.0f);
  }
};

TEST_F(AudioTest, IsPlayingFollowsTheClockForTheClipLength) {
  src->Play();
  EXPECT_TRUE(src->isPlaying());
  // A frame is 1/60 s, so 59 frames stay just inside the one-second clip and the 60th ends it.
  h.Frames(59);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_NEAR(src->time(), 59.0 / 60.0, 1e-3);
  h.Frame();
  EXPECT_FALSE(src->isPlaying());
}

// Were each Play to add another clock to the source, time would run several times too fast after
// these restarts, and the clip would be over before frame 59.
TEST_F(AudioTest, PlayingAgainDoesNotSpeedUpTheClock) {
  for (int i = 0; i < 5; ++i) {
    src->Play();
    src->Stop();
  }
  src->Play();
  h.Frames(59);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_NEAR(src->time(), 59.0 / 60.0, 1e-3);
}

TEST_F(AudioTest, LoopingKeepsPlayingAndWrapsThePosition) {
  src->loop = true;
  src->Play();
  h.Seconds(2.5);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_NEAR(src->time(), 0.5, 0.02);
  src->Stop();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(src->time(), 0);
}

TEST_F(AudioTest, PauseHoldsThePositionAndTimeScaleDoesNot) {
  src->Play();
  h.Seconds(0.5);
  src->Pause();
  const float at = src->time();
  // Two seconds is longer than the clip, so a clock that ran on during the pause would show.
  h.Seconds(2);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(src->time(), at);
  src->UnPause();
  Time::SetTimeScale(0);  // sound runs on unscaled time
  // 0.5 s before the pause and 0.6 s after it exceed the clip's 1 s, so it ends although scaled
  // time stands still.
  h.Seconds(0.6);
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, PitchShortensTheTrackedLengthAndCopiesKeepSettings) {
  src->pitch = 2;
  src->volume = 0.3f;
  // A clone shares the clip and takes the settings but not the playing state. At pitch 2 the
  // second lasts 0.5 s, so 0.52 s is just past its end.
  Node* copyNode = Node::Clone(*src->node());
  auto* copy = copyNode->Get<AudioSource>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->clip, src->clip);
  EXPECT_FLOAT_EQ(copy->volume, 0.3f);
  EXPECT_FALSE(copy->isPlaying());
  copy->Play();
  h.Seconds(0.52);
  EXPECT_FALSE(copy->isPlaying());
}

TEST_F(AudioTest, DeactivatingTheObjectStopsItsSource) {
  // Looping rules out that the source simply came to its end.
  src->loop = true;
  src->Play();
  h.Frame();
  src->node()->SetActive(false);
  EXPECT_FALSE(src->isPlaying());
}

TEST(AudioClipTest, LoadsByPathOnceAndReportsTheLength) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("snack-audio-" + std::to_string(::getpid()));
  fs::create_directories(dir / "Sounds" / "Correct");
  WriteWav(dir / "Sounds" / "Correct" / "Amazing.wav", 0.75f);
  const char* before = std::getenv("SNACK_ASSETS");
  // The text is copied because setenv may invalidate the pointer from getenv. Afterwards `before`
  // is only tested for null, which tells an unset variable from an empty one.
  const std::string saved = before ? before : "";
  ::setenv("SNACK_ASSETS", dir.c_str(), 1);
  testing_support::Harness h;
  auto a = Audio::LoadClip("Sounds/Correct/Amazing");
  auto b = Audio::LoadClip("Sounds/Correct/Amazing");
  EXPECT_EQ(Audio::LoadClip("Sounds/Correct/Missing"), nullptr);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b) << "one clip per path";
  EXPECT_TRUE(Audio::deviceOpen()) << "the dummy driver serves as a device";
  EXPECT_NEAR(a->length(), 0.75f, 0.01f);
  AudioListener::SetVolume(0.25f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.25f);
  // The listener's volume is shared by the whole run, so it goes back to full for the tests that
  // follow.
  AudioListener::SetVolume(1);
  if (before)
    ::setenv("SNACK_ASSETS", saved.c_str(), 1);
  else
    ::unsetenv("SNACK_ASSETS");
  fs::remove_all(dir);
}

TEST(AudioClipTest, ClipsALeftScenePlayedGoWithItAndTheLobbysStay) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("snack-audio-scene-" + std::to_string(::getpid()));
  fs::create_directories(dir / "Sounds");
  WriteWav(dir / "Sounds" / "Music.wav", 0.5f);
  WriteWav(dir / "Sounds" / "Level.wav", 0.5f);
  const char* before = std::getenv("SNACK_ASSETS");
  const std::string saved = before ? before : "";
  ::setenv("SNACK_ASSETS", dir.c_str(), 1);
  {
    testing_support::Harness h;
    // The scene builders hold this lambda by reference, so it must stay in scope while scenes can
    // still load.
    auto play = [](const char* name, const char* path) {
      auto* source = Node::Create(name)->Add<AudioSource>();
      source->clip = Audio::LoadClip(path);
      source->Play();
    };
    SceneManager::Register("Lobby", [&](Scene&) { play("Music", "Sounds/Music"); });
    SceneManager::Register("Level", [&](Scene&) { play("Cheer", "Sounds/Level"); });
    SceneManager::LoadAsync("Lobby", LoadMode::Single);
    h.Frames(2);
    const size_t lobby = Audio::decodedBytes();
    auto level = SceneManager::LoadAsync("Level", LoadMode::Additive);
    h.Frames(2);
    ASSERT_TRUE(level->isDone());
    // A weak pointer watches the clip without keeping it alive; a shared one here would make the
    // expiry check below fail.
    std::weak_ptr<AudioClip> cheer = Audio::LoadClip("Sounds/Level");
    ASSERT_GT(Audio::decodedBytes(), lobby) << "played, so decoded";
    SceneManager::UnloadAsync(level->scene());
    // A second also outlasts the lobby's 0.5 s music, so its decoded data must stay even after it
    // has ended.
    h.Seconds(1);
    EXPECT_TRUE(cheer.expired()) << "the level's clip went with it";
    EXPECT_EQ(Audio::decodedBytes(), lobby) << "the lobby's music stays decoded";
    EXPECT_GT(lobby, 0u);
  }
  if (before)
    ::setenv("SNACK_ASSETS", saved.c_str(), 1);
  else
    ::unsetenv("SNACK_ASSETS");
  fs::remove_all(dir);
}

}  // namespace
