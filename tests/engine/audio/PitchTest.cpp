// What the mixer plays: pitch heard as height and length together, the clip unchanged at pitch 1,
// clamped pitches, clean edges, lazy decoding and streamed clips that sound as decoded ones.
#include <gtest/gtest.h>
#include <SDL.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "Listening.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "support/Harness.h"

using namespace engine;
using listening::Capture;
using listening::Listen;
using listening::Tone;

namespace {

// Used only to turn the slope of a sine into a step per sample.
constexpr double kRate = 44100;

// The node name matters: the log line for a clamped pitch quotes "speaker".
AudioSource* Speaker(const std::shared_ptr<AudioClip>& clip) {
  auto* src = Node::Create("speaker")->Add<AudioSource>();
  src->clip = clip;
  return src;
}

TEST(PitchTest, APitchIsHeardAsHigherAndShorterTogether) {
  // Both halves of each expectation follow from the factor: at 0.5 the tone is heard at 220 Hz for
  // 1.2 s, at 2 at 880 Hz for 0.3 s.
  for (const double pitch : {0.5, 1.0, 1.5, 2.0}) {
    SCOPED_TRACE("pitch " + std::to_string(pitch));
    testing_support::Harness h;
    Capture cap;
    AudioSource* src = Speaker(Tone(440, 0.6));
    src->pitch = static_cast<float>(pitch);
    src->Play();
    int frames = 0;
    // The limit of 600 frames, 10 s, ends the loop even if the source never stops; the longest
    // case needs about 72.
    while (src->isPlaying() && frames < 600) {
      h.Frame();
      ++frames;
    }
    h.Seconds(0.1);
    const auto heard = Listen(cap.left);
    EXPECT_NEAR(heard.hz, 440 * pitch, 440 * pitch * 0.02);
    EXPECT_NEAR(heard.seconds, 0.6 / pitch, 0.6 / pitch * 0.03);
    EXPECT_NEAR(frames / 60.0, 0.6 / pitch, 0.6 / pitch * 0.03) << "the clock tracks the same length";
  }
}

TEST(PitchTest, AtPitchOneTheClipComesOutBitForBit) {
  testing_support::Harness h;
  Capture cap;
  std::vector<int16_t> stereo;
  uint32_t x = 7;
  for (int i = 0; i < 8000; ++i) {
    // A fixed sequence of pseudo-random values, the same in each run. The right channel is made
    // from other bits and negated, so swapped or blended channels would differ from the input.
    x = x * 1664525u + 1013904223u;
    stereo.push_back(static_cast<int16_t>(x >> 16));
    stereo.push_back(static_cast<int16_t>(-(static_cast<int>(x >> 20))));
  }
  AudioSource* src = Speaker(AudioClip::FromSamples("noise", Audio::mixRate(), 2, stereo));
  src->Play();
  h.Seconds(0.3);
  ASSERT_GE(cap.left.size(), 8000u);
  for (size_t i = 0; i < 8000; ++i) {
    ASSERT_EQ(cap.left[i], stereo[2 * i]) << i;
    ASSERT_EQ(cap.right[i], stereo[2 * i + 1]) << i;
  }
  // The sample after the clip's last one is silence, with no tail.
  EXPECT_EQ(cap.left[8000], 0);
}

TEST(PitchTest, AChangeWhilePlayingIsHeardAtOnceAndALoopKeepsItsPitch) {
  testing_support::Harness h;
  Capture cap;
  // 0.25 s of 440 Hz is exactly 110 cycles, so the wave meets itself at the loop's seam and the
  // measured pitch isn't disturbed there.
  AudioSource* src = Speaker(Tone(440, 0.25));
  src->loop = true;
  src->pitch = 1.5f;
  src->Play();
  h.Seconds(1);
  // Marks where the capture stood at the change, so that the later measurement leaves out
  // everything heard at 1.5.
  const size_t changed = cap.left.size();
  EXPECT_NEAR(Listen(cap.left).hz, 660, 660 * 0.02) << "looped at 1.5";
  EXPECT_NEAR(Listen(cap.left).seconds, 1, 0.03) << "without a gap";
  src->pitch = 2;
  h.Frames(3);
  EXPECT_NEAR(Listen(cap.left, changed).hz, 880, 880 * 0.02);
  const float at = src->time();
  h.Frames(6);
  // Six frames at pitch 2 move the position by 0.2 s, but it wraps at 0.25. Adding one length
  // before fmod repairs a negative difference: from 0.1 to 0.05 gives -0.05 + 0.25 = 0.2.
  EXPECT_NEAR(std::fmod(src->time() - at + 0.25, 0.25), 6 / 60.0 * 2, 1e-3) << "the clock follows the new pitch";
}

TEST(PitchTest, PitchesOutsideTheRangeAreClampedWithOneLogLineAndStillSound) {
  struct Case {
    float pitch;
    float played;
    const char* shown;
  };
  // Zero, negative and too small pitches go up to 0.25, too large ones and infinity come down to
  // 4, and NaN, which has no nearest limit, plays at 1.
  const Case cases[] = {{0, 0.25f, "0"},      {-2, 0.25f, "-2"},
                        {0.1f, 0.25f, "0.1"}, {std::numeric_limits<float>::quiet_NaN(), 1, "nan"},
                        {9, 4, "9"},          {std::numeric_limits<float>::infinity(), 4, "inf"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("pitch " + std::to_string(c.pitch));
    testing_support::Harness h;
    Capture cap;
    AudioSource* src = Speaker(Tone(440, 0.2));
    src->pitch = c.pitch;
    src->Play();
    // Long enough for the clip at the pitch really played, 0.8 s at 0.25, and a little more to
    // catch its end.
    h.Seconds(0.2 / c.played + 0.1);
    EXPECT_FLOAT_EQ(src->playedPitch(), c.played);
    // A stream prints 0.25 and 4 as the log line does; std::to_string would give "4.000000".
    std::ostringstream played;
    played << c.played;
    EXPECT_EQ(
        Log::Count(std::string("Audio: pitch ") + c.shown + " of speaker is out of range, played at " + played.str()),
        1)
        << "once, however many frames it plays";
    const auto heard = Listen(cap.left);
    EXPECT_NEAR(heard.hz, 440 * c.played, 440 * c.played * 0.02);
    EXPECT_NEAR(heard.seconds, 0.2 / c.played, 0.2 / c.played * 0.03);
  }
}

TEST(PitchTest, AResampledSoundStartsAndEndsWithoutAClick) {
  testing_support::Harness h;
  Capture cap;
  // Starts and ends near its peak: played as it is, it would click at both ends.
  AudioSource* src = Speaker(Tone(440, 0.2505, 12000, std::numbers::pi / 2));
  src->pitch = 1.5f;
  src->Play();
  h.Seconds(0.3);
  const auto heard = Listen(cap.left);
  // Without this, silence would pass the check below. The clip should last 0.2505 / 1.5 = 0.167 s.
  ASSERT_GT(heard.seconds, 0.15);
  // The largest step between neighbouring samples of a 660 Hz sine at this amplitude, about 1128.
  // The scan covers the whole capture, so a start straight at the peak would show as a jump of
  // some 12000.
  const double steepest = 2 * std::numbers::pi * 660 * 12000 / kRate;  // of the sine itself
  int worst = 0;
  for (size_t i = 1; i < cap.left.size(); ++i) worst = std::max(worst, std::abs(cap.left[i] - cap.left[i - 1]));
  EXPECT_LT(worst, steepest * 1.1);
}

TEST(PitchTest, AClipIsDecodedOnlyWhenFirstPlayed) {
  testing_support::Harness h;
  listening::TempAssets assets;
  listening::WriteWav(assets.dir / "Sounds" / "beep.wav", listening::SineSamples(440, 0.5), 22050);
  listening::WriteWav(assets.dir / "Sounds" / "other.wav", listening::SineSamples(440, 0.5), 22050);
  Capture cap;
  auto beep = Audio::LoadClip("Sounds/beep");
  auto other = Audio::LoadClip("Sounds/other");
  ASSERT_TRUE(beep && other);
  // The samples are made at the mixing rate but the header says 22050 Hz, so half a second of them
  // lasts 1 s and the 440 Hz tone sounds at 220.
  EXPECT_NEAR(beep->length(), 0.5 * 44100 / 22050, 1e-3) << "the length comes from the header";
  EXPECT_FALSE(beep->decoded());
  EXPECT_EQ(Audio::decodedBytes(), 0u);
  AudioSource* src = Speaker(beep);
  src->Play();
  EXPECT_TRUE(beep->decoded());
  EXPECT_FALSE(other->decoded()) << "a clip not played is not decoded";
  EXPECT_EQ(Audio::decodedBytes(), beep->decodedBytes());
  h.Seconds(1.1);
  EXPECT_NEAR(Listen(cap.left).hz, 220, 220 * 0.02) << "a 22050 Hz file plays at its own speed";
  EXPECT_NEAR(Listen(cap.left).seconds, 1, 0.03);
}

// Renders `seconds` of the clip at `path` from its start, with `then` run after the first frame.
std::vector<int16_t> Render(std::string_view path, bool loop, double seconds, float pitch = 1, float trim = 0) {
  // Each call has a harness and capture of its own, so two renders start from the same state and
  // can be compared sample by sample.
  testing_support::Harness h;
  Capture cap;
  auto clip = Audio::LoadClip(path);
  if (!clip) return {};
  AudioSource* src = Speaker(clip);
  src->loop = loop;
  src->pitch = pitch;
  src->Play();
  // Moved before the first frame, so nothing from the clip's beginning reaches the capture.
  if (trim > 0) src->SetTime(trim);
  h.Seconds(seconds);
  // Whether a clip was streamed or decoded whole must match its own report, or a comparison could
  // set two renders of the same kind against each other.
  EXPECT_EQ(clip->decoded(), !clip->streamed());
  return cap.left;
}

TEST(PitchTest, TheMusicIsStreamedAndSoundsAsWhenDecodedWhole) {
  // The real music: longer than the streaming threshold.
  {
    testing_support::Harness h;
    auto music = Audio::LoadClip("Sounds/Types/MainSound");
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->streamed());
    Audio::Close();
  }
  const auto streamed = Render("Sounds/Types/MainSound", false, 1.5, 1.25f);
  // A limit no clip reaches forces whole decoding. The setting is shared by the run, so 10 is put
  // back right after the render.
  Audio::SetStreamLongerThan(1e6f);
  const auto whole = Render("Sounds/Types/MainSound", false, 1.5, 1.25f);
  Audio::SetStreamLongerThan(10);
  ASSERT_EQ(streamed.size(), whole.size());
  // Two empty or silent captures would be equal as well; this rules that out. The comparison after
  // it is exact, resampling at 1.25 included.
  EXPECT_GT(Listen(whole).seconds, 1.0);
  EXPECT_EQ(streamed, whole);
}

TEST(PitchTest, AStreamedLoopAndAStartPartWaySoundAsDecodedOnes) {
  listening::TempAssets assets;
  auto low = listening::SineSamples(440, 0.3);
  const auto high = listening::SineSamples(880, 0.3);
  // The pitch tells which half is heard. At 1.5 a pass takes 0.6 / 1.5 = 0.4 s, so the looped
  // render crosses the seam three times in 1.5 s; a start at 0.3 leaves only the 880 Hz half,
  // heard at 1320 Hz for 0.2 s.
  low.insert(low.end(), high.begin(), high.end());
  listening::WriteWav(assets.dir / "Sounds" / "two.wav", low, 44100);
  for (const bool loop : {true, false}) {
    SCOPED_TRACE(loop ? "loop" : "trim");
    const float trim = loop ? 0 : 0.3f;
    // A limit of zero makes even this short file stream.
    Audio::SetStreamLongerThan(0);
    const auto streamed = Render("Sounds/two", loop, 1.5, 1.5f, trim);
    Audio::SetStreamLongerThan(10);
    const auto whole = Render("Sounds/two", loop, 1.5, 1.5f, trim);
    ASSERT_EQ(streamed.size(), whole.size());
    EXPECT_EQ(streamed, whole);
    if (loop) {
      EXPECT_NEAR(Listen(whole).seconds, 1.5, 0.03) << "the loop goes on";
    } else {
      EXPECT_NEAR(Listen(whole).hz, 1320, 1320 * 0.02) << "only the part after the trim";
      EXPECT_NEAR(Listen(whole).seconds, 0.2, 0.01);
    }
  }
}

TEST(PitchTest, RestartingASoundManyTimesInOneFrameKeepsOneVoice) {
  testing_support::Harness h;
  Capture cap;
  AudioSource* src = Speaker(Tone(440, 0.2));
  // No frame passes between these calls, so each restart has to give up the earlier voice itself.
  for (int i = 0; i < 1000; ++i) src->Play();
  EXPECT_EQ(audio::Mixer::Get().voiceCount(), 1);
  h.Seconds(0.3);
  EXPECT_EQ(audio::Mixer::Get().voiceCount(), 0) << "an ended voice leaves the mixer";
}

TEST(PitchTest, WithoutASoundDeviceAClipKeepsItsLengthAndIsNeverDecoded) {
  // A test before this one in the same run may have opened the device on the dummy driver.
  Audio::Close();
  // SDL reads the driver's name when its audio subsystem starts, so it has to be shut down before
  // the variable is changed.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  testing_support::Harness h;
  listening::TempAssets assets;
  listening::WriteWav(assets.dir / "Sounds" / "beep.wav", listening::SineSamples(440, 0.5), 44100);
  auto beep = Audio::LoadClip("Sounds/beep");
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The dummy driver was named again before this check, so leaving the test here doesn't pass the
  // bad name on to later ones.
  ASSERT_TRUE(beep);
  EXPECT_FALSE(Audio::deviceOpen());
  EXPECT_NEAR(beep->length(), 0.5, 1e-3) << "the same timing as with a device";
  AudioSource* src = Speaker(beep);
  src->Play();
  // 0.45 s is inside the half-second clip and 0.55 s past it: the clock ends the sound although no
  // mixer runs it.
  h.Seconds(0.45);
  EXPECT_TRUE(src->isPlaying());
  h.Seconds(0.1);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_FALSE(beep->decoded()) << "nothing to play it on";
}

}  // namespace
