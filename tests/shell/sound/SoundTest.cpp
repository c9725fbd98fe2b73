/*
 * Tests one sound's playing, looping and fading, then the manager's restart and mute flags and the
 * swell of an entrance source. The SoundTest fixture places a single instance under a plain node
 * without a pool, so that only the test's own calls start or stop it. The manager tests build a
 * Rig where they need one. Most checks set a state, step the harness by frames or seconds, and
 * compare volume, position or stored preferences.
 */
#include <gtest/gtest.h>

#include "engine/store/Preferences.h"
#include "engine/tween/Ease.h"
#include "shell/sound/SoundEntrance.h"
#include "SoundRig.h"
#include "support/Harness.h"

using namespace sound_test;

namespace {

struct SoundTest : ::testing::Test {
  testing_support::Harness h;
  Sound* sound = nullptr;
  void SetUp() override {
    engine::Node* pool = engine::Node::Create("pool");
    // Thirty seconds and looping, so the clip cannot run out during a test: a source found stopped
    // was stopped by a call or a fade.
    sound = AddSound(pool, SoundType::MainSound, 30.0f, 1, true);
  }
  float volume() const { return sound->sound->volume; }
  static float OutExpo(double t) { return engine::EaseValue(engine::Ease::OutExpo, static_cast<float>(t)); }
};

TEST_F(SoundTest, FadeInStartsSilentAndRisesToItsVolumeOnAnOutExpoCurve) {
  sound->FadeIn(1.5f, 0.254f);
  EXPECT_TRUE(sound->IsPlaying());
  EXPECT_EQ(volume(), 0);
  h.Seconds(0.15);
  // OutExpo is half way at a tenth of the time; a linear or quadratic rise would be far below.
  EXPECT_GE(volume(), 0.254f * OutExpo((0.15 - testing_support::Harness::kFrame) / 1.5) - 1e-4f);
  EXPECT_LE(volume(), 0.254f * OutExpo(0.15 / 1.5) + 1e-4f);
  float last = volume();
  for (int i = 0; i < 20; ++i) {
    h.Frame();
    EXPECT_GE(volume(), last);
    last = volume();
  }
  h.Seconds(1.2);
  EXPECT_FLOAT_EQ(volume(), 0.254f);
  EXPECT_TRUE(sound->IsPlaying());
}

TEST_F(SoundTest, FadeOutFallsFromTheCurrentVolumeAndStopsTheSourceAtTheEnd) {
  sound->sound->volume = 0.8f;
  sound->Play(0);
  h.Frame();
  sound->FadeOut(1.5f);
  EXPECT_TRUE(sound->IsFadingOut());
  h.Seconds(0.15);
  // Half of the fall is done after a tenth of the time: 0.8 × 0.5 = 0.4.
  EXPECT_NEAR(volume(), 0.8f * (1 - OutExpo(0.15 / 1.5)), 0.05f);
  // Now 1.35 s of the 1.5 s have passed, so the source still sounds although it is almost silent;
  // the 0.2 s step below crosses the end.
  h.Seconds(1.2);
  EXPECT_TRUE(sound->IsPlaying());
  EXPECT_TRUE(sound->IsFadingOut());
  h.Seconds(0.2);
  EXPECT_FALSE(sound->IsPlaying());
  EXPECT_FALSE(sound->IsFadingOut());
  EXPECT_EQ(volume(), 0);
}

TEST_F(SoundTest, FadeInCancelsARunningFadeOutSoTheSourceNeverStops) {
  sound->Play(0);
  sound->FadeOut(1.5f);
  h.Seconds(0.5);
  const float position = sound->sound->time();
  sound->FadeIn(1.5f, 1);
  EXPECT_EQ(volume(), 0);
  EXPECT_FALSE(sound->IsFadingOut());
  EXPECT_NEAR(sound->sound->time(), position, 1e-4);  // not restarted
  // Runs far past the moment the cancelled fade-out would have ended, so a stop left over from it
  // would show here.
  h.Seconds(3);
  EXPECT_TRUE(sound->IsPlaying());
  EXPECT_FLOAT_EQ(volume(), 1);
}

TEST_F(SoundTest, ZeroSecondFadesFinishOnTheNextFrame) {
  sound->FadeIn(0, 1);
  EXPECT_EQ(volume(), 0);
  EXPECT_TRUE(sound->IsPlaying());
  // The call itself only sets the starting state; the final volume, and the stop after a fade-out,
  // arrive with the next frame.
  h.Frame();
  EXPECT_EQ(volume(), 1);
  sound->FadeOut(0);
  EXPECT_TRUE(sound->IsPlaying());
  h.Frame();
  EXPECT_EQ(volume(), 0);
  EXPECT_FALSE(sound->IsPlaying());
}

TEST_F(SoundTest, AZeroSecondFadeOutOfASilentSourceLeavesItSilentAtVolumeZero) {
  // The source's volume is still the default 1, so the fade has a value to bring to 0 although
  // nothing sounds.
  sound->FadeOut(0);
  EXPECT_FALSE(sound->IsPlaying());
  h.Frame();
  EXPECT_EQ(volume(), 0);
  EXPECT_FALSE(sound->IsPlaying());
}

TEST_F(SoundTest, PlayLeavesASoundingSourceAloneAndOnlyTurnsLoopingOn) {
  sound->sound->loop = false;
  sound->Play(0);
  h.Seconds(1);
  const float position = sound->sound->time();
  sound->Play(true, 2.0f);
  EXPECT_TRUE(sound->sound->loop);
  EXPECT_EQ(sound->sound->time(), position);
  EXPECT_EQ(volume(), 1);  // no fade was started
  // SetAsLoop(false) does not clear looping that is on; Play with false does, even while the
  // source sounds.
  sound->SetAsLoop(false);
  EXPECT_TRUE(sound->sound->loop);
  sound->Play(false, 0);
  EXPECT_FALSE(sound->sound->loop);
}

TEST_F(SoundTest, PlayWithAFadeTimeFadesInToFullVolume) {
  sound->sound->volume = 0.5f;
  sound->Play(1.0f);
  EXPECT_EQ(volume(), 0);
  h.Seconds(1.1);
  // The target is full volume, not the 0.5 the source had before.
  EXPECT_FLOAT_EQ(volume(), 1);
}

TEST_F(SoundTest, PlayTrimStartsPartWayIn) {
  sound->PlayTrim(4.0f);
  EXPECT_TRUE(sound->IsPlaying());
  EXPECT_FLOAT_EQ(sound->sound->time(), 4.0f);
}

TEST_F(SoundTest, AnInstanceSetToDebugPlayPlaysOnCreation) {
  engine::Node* n = engine::Node::Create("debug");
  auto* source = n->Add<engine::AudioSource>();
  source->clip = engine::AudioClip::Silent("beep", 1);
  // Within a batch the start-up of the new component waits until EndBatch, so debugPlay is already
  // set when Sound reads it.
  engine::Engine::Get().BeginBatch();
  auto* s = n->Add<Sound>();
  s->debugPlay = true;
  engine::Engine::Get().EndBatch();
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_EQ(s->sound.get(), source);
}

struct ManagerTest : ::testing::Test {
  testing_support::Harness h;
};

TEST_F(ManagerTest, StopAndPlayRestartsASourceInMidPlayAndOnlyStopsItWhileSoundIsOff) {
  Rig rig;
  rig.Finish();
  engine::AudioSource* cut = rig.fruitCut.get();
  cut->Play();
  h.Seconds(0.5);
  ASSERT_GT(cut->time(), 0.4f);
  rig.manager->StopAndPlay_Sound(cut);
  EXPECT_TRUE(cut->isPlaying());
  EXPECT_EQ(cut->time(), 0);
  h.Seconds(0.3);
  SoundManager::soundOn = 0;
  rig.manager->StopAndPlay_Sound(cut);
  // soundOn is static and outlives this test, so it is restored before any check.
  SoundManager::soundOn = 1;
  EXPECT_FALSE(cut->isPlaying());
  rig.manager->StopAndPlay_Sound(nullptr);
}

TEST(ManagerStartTest, TheFirstFrameStoresTheMasterMuteFlagAgainUnchanged) {
  for (int stored : {1, 0}) {
    // The preference has to be stored after the harness exists but before the manager does, hence
    // no fixture and a new harness for each value.
    testing_support::Harness h;
    engine::Preferences::SetInt("IsMasterMuted", stored);
    Rig rig;
    rig.Finish();
    h.Frame();
    EXPECT_EQ(engine::Preferences::GetInt("IsMasterMuted", -1), stored);
    EXPECT_EQ(rig.manager->IsMasterMuted(), stored == 1);
  }
}

TEST_F(ManagerTest, MuteFlagsAreStoredAsOneOrZeroAndTheMusicChangeIsAnnouncedFirst) {
  Rig rig;
  rig.Finish();
  EXPECT_FALSE(rig.manager->IsMusicMuted());
  rig.manager->MuteMusicChanged(false);  // no subscriber: nothing raised, still stored
  EXPECT_EQ(engine::Preferences::GetInt("IsMusicMuted", -1), 0);
  std::vector<std::pair<bool, int>> seen;
  auto token = SoundManager::OnMusicMuteChanged.Subscribe(
      [&](bool isMute) { seen.emplace_back(isMute, engine::Preferences::GetInt("IsMusicMuted", -1)); });
  rig.manager->MuteMusicChanged(true);
  SoundManager::OnMusicMuteChanged.Unsubscribe(token);
  // The handler hears true while the preference still reads 0, which proves that the event is
  // raised before the new value is stored.
  EXPECT_EQ(seen, (std::vector<std::pair<bool, int>>{{true, 0}}));
  EXPECT_TRUE(rig.manager->IsMusicMuted());
  rig.manager->MuteMaster(true);
  EXPECT_EQ(engine::Preferences::GetInt("IsMasterMuted", -1), 1);
  EXPECT_TRUE(rig.manager->IsMasterMuted());
}

TEST_F(ManagerTest, AnEntranceSourceIsSilentOnCreationAndSwellsToItsTargetAfterASecond) {
  engine::Node* n = engine::Node::Create("ambience");
  auto* source = n->Add<engine::AudioSource>();
  source->volume = 0.9f;
  engine::Engine::Get().BeginBatch();
  auto* entrance = n->Add<Games::Lobby::SoundEntrance>();
  entrance->targetVolume = 0.6f;
  engine::Engine::Get().EndBatch();
  EXPECT_EQ(source->volume, 0);
  h.Seconds(0.9);
  EXPECT_EQ(source->volume, 0);
  // The clock reaches 1.5 s, inside the swell that starts after 1 s; the last step ends at 2.1 s,
  // when the target is reached.
  h.Seconds(0.6);
  EXPECT_GT(source->volume, 0.1f);
  EXPECT_LT(source->volume, 0.6f);
  h.Seconds(0.6);
  EXPECT_FLOAT_EQ(source->volume, 0.6f);
}

}  // namespace
