// The pooled sounds as heard: rising sequences climb in pitch, and the lobby's sounds are decoded
// only when one of them is first played.
#include <gtest/gtest.h>

#include <string>

#include "../../engine/audio/Listening.h"
#include "SoundRig.h"
#include "engine/audio/Audio.h"
#include "shell/sound/LobbySound.h"
#include "support/Harness.h"

using namespace sound_test;
using listening::Capture;
using listening::Listen;

namespace {

// Samples per second of the captured sound, used to turn times into positions in `cap.left`. It
// has to match the rate at which Capture records.
constexpr size_t kRate = 44100;

TEST(PitchedSoundTest, ASequenceWithARisingPitchIsHeardClimbing) {
  testing_support::Harness h;
  Capture cap;
  Rig rig;
  Sound* coin = rig.Add(PoolType::UI, SoundType::CoinCollect, 1, 2);
  // A pure tone of known frequency and length makes both the pitch and the duration measurable.
  coin->node()->Get<engine::AudioSource>()->clip = listening::Tone(440, 0.2);
  rig.Finish();
  // Four plays, 0.4 s apart, each 0.25 higher in pitch than the one before. The first is already
  // raised: the pitches are 1.25, 1.5, 1.75 and 2.
  rig.manager->StartRoutine(rig.manager->PlaySequence(PoolType::UI, SoundType::CoinCollect, 0.4f, 4, 0.25f));
  // Four beats of 0.4 s take 1.6 s; the rest leaves room for the frames lost in the waits.
  h.Seconds(1.8);
  double before = 0;
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE("play " + std::to_string(i));
    const double pitch = 1 + 0.25 * i;
    // Start of the beat in samples. Multiplying before dividing keeps the integers exact: the
    // second play starts at 44100 * 4 / 10 = 17640.
    const size_t from = static_cast<size_t>(i - 1) * kRate * 4 / 10;
    const auto heard = Listen(cap.left, from, from + kRate * 4 / 10);
    EXPECT_LT(heard.start, 0.05) << "on the beat of the sequence, give or take the frames of its waits";
    // The expected tones are 550, 660, 770 and 880 Hz. A tolerance of 2 percent is far smaller
    // than the step of 110 Hz between them.
    EXPECT_NEAR(heard.hz, 440 * pitch, 440 * pitch * 0.02);
    // A raised pitch also shortens the sound: 0.2 s becomes 0.16 s at pitch 1.25 and 0.1 s at
    // pitch 2.
    EXPECT_NEAR(heard.seconds, 0.2 / pitch, 0.2 / pitch * 0.03);
    EXPECT_GT(heard.hz, before);
    before = heard.hz;
  }
}

TEST(PitchedSoundTest, OnePlayWithThePitchOfTheWholeSequence) {
  testing_support::Harness h;
  Capture cap;
  Rig rig;
  Sound* coin = rig.Add(PoolType::UI, SoundType::CoinCollect);
  coin->node()->Get<engine::AudioSource>()->clip = listening::Tone(440, 0.2);
  rig.Finish();
  rig.manager->StartRoutine(rig.manager->PlayWithChangedPitch(PoolType::UI, SoundType::CoinCollect, 0.4f, 3, 0.1f));
  h.Seconds(0.5);
  // The single play gets all three steps at once, 1 + 3 * 0.1 = 1.3, which is 572 Hz. One step
  // alone would give 484 Hz.
  EXPECT_NEAR(Listen(cap.left).hz, 440 * 1.3, 440 * 1.3 * 0.02);
}

TEST(PitchedSoundTest, TheLobbyDecodesNoSoundUntilOneIsPlayedAndStreamsTheMusic) {
  testing_support::Harness h;
  engine::Node* root = Games::Lobby::BuildLobbySound(nullptr);
  ASSERT_TRUE(engine::Audio::deviceOpen()) << "the dummy driver serves as a device";
  // Gives the freshly built nodes a frame, so decoding begun at their start would show up in the
  // count.
  h.Frame();
  EXPECT_EQ(engine::Audio::decodedBytes(), 0u);
  // Finds the clip by node names, first the pool and then the type, and so relies on the names
  // that BuildLobbySound gives.
  auto clipOf = [&](const char* pool, const char* type) {
    return root->Find(pool)->Find(type)->Get<engine::AudioSource>()->clip;
  };
  const auto success = clipOf("UIPool", "Success");
  const auto music = clipOf("MusicPool", "MainSound");
  ASSERT_TRUE(success && music);
  EXPECT_TRUE(music->streamed());
  EXPECT_FALSE(success->streamed());

  Games::Lobby::SoundController::instance->SuccessSound();
  // No frame has passed since the request, so the decoding has to happen within the call that
  // plays the sound.
  EXPECT_TRUE(success->decoded());
  EXPECT_GT(success->decodedBytes(), 0u);
  EXPECT_EQ(engine::Audio::decodedBytes(), success->decodedBytes()) << "no other sound was decoded";

  Games::Lobby::SoundController::instance->PlayMainMusic();
  h.Seconds(2);
  EXPECT_TRUE(SoundManager::instance->isInstancePlaying(SoundType::MainSound, PoolType::Music));
  EXPECT_FALSE(music->decoded()) << "the music is read as it plays";
  // Playing the music for two seconds must leave the total where the success sound put it.
  EXPECT_EQ(engine::Audio::decodedBytes(), success->decodedBytes());
}

}  // namespace
