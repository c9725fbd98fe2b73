/*
 * Checks which instance a sound pool hands out, when that instance returns to the free list, and
 * how muting, pausing, stopping and one-instance requests change this. Tests author instances with
 * rig.Add, call rig.Finish to create the pools and the manager, and then mostly send requests
 * through the manager while stepping the harness clock. Two lists are compared throughout: the
 * free list, which loses an instance when it is drawn and gets it back later, and the library,
 * which keeps the authored ones. Tests that compare whole log contents clear the log just before
 * the call they watch.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "SoundRig.h"
#include "support/Harness.h"

using namespace sound_test;

namespace {

struct SoundPoolTest : ::testing::Test {
  // Declared before rig because members are constructed in order and rig's constructor already
  // creates nodes; on teardown rig goes first.
  testing_support::Harness h;
  Rig rig;
};

TEST_F(SoundPoolTest, CopiesJoinTheFreeListUnderThePoolWhileTheLibraryHoldsOnlyTheAuthoredInstance) {
  Sound* pop = rig.Add(PoolType::UI, SoundType::LevelButton, 1, 3);
  Sound* one = rig.Add(PoolType::UI, SoundType::Success, 1, 1);
  rig.Finish();
  SoundPool* pool = rig.pool(PoolType::UI);

  ASSERT_EQ(pool->soundLibrary.size(), 2u);
  EXPECT_EQ(pool->soundLibrary[0].get(), pop);
  EXPECT_EQ(pool->soundLibrary[1].get(), one);

  auto free = rig.freeList(PoolType::UI);
  // The pool count includes the authored instance: 3 gives pop plus two copies, 1 gives one alone,
  // so the list holds 3 + 1 = 4 entries, grouped by type in authoring order.
  ASSERT_EQ(free.size(), 4u);
  EXPECT_EQ(free[0], pop);
  EXPECT_EQ(free[3], one);
  for (int i : {1, 2}) {
    EXPECT_NE(free[i], pop);
    EXPECT_EQ(free[i]->soundType, SoundType::LevelButton);
    EXPECT_EQ(free[i]->node()->parent(), rig.node(PoolType::UI));
    EXPECT_EQ(free[i]->node()->name, "LevelButton(Clone)");
    // The copy took its own audio source on creation, with the authored settings.
    ASSERT_TRUE(free[i]->sound);
    EXPECT_EQ(free[i]->sound->node(), free[i]->node());
    EXPECT_EQ(free[i]->sound->clip, pop->sound->clip);
  }
}

TEST_F(SoundPoolTest, TheAuthoredInstanceIsDrawnTwiceAsOftenAsEachCopyWhileAllAreFree) {
  Sound* authored = rig.Add(PoolType::UI, SoundType::LevelButton, 1, 3);
  rig.Finish();
  SoundPool* pool = rig.pool(PoolType::UI);
  const auto saved = pool->pool;
  std::map<Sound*, int> picks;
  const int n = 4000;
  for (int i = 0; i < n; ++i) {
    Sound* s = nullptr;
    ASSERT_TRUE(pool->GetSound(SoundType::LevelButton, s));
    ++picks[s];
    EXPECT_EQ(pool->pool.size(), 2u);  // the drawn one left the free list
    // Restoring the saved list makes each draw start from the same three free instances; otherwise
    // the list would shrink and the odds would shift from draw to draw.
    pool->pool = saved;
  }
  ASSERT_EQ(picks.size(), 3u);
  // A draw chooses among the free list and the library together, so the authored instance is a
  // candidate twice and each copy once: 2/4 and 1/4. With 4000 draws the standard deviation is
  // below 0.008, which leaves 0.03 wide enough for chance.
  EXPECT_NEAR(picks[authored] / double(n), 0.5, 0.03);
  for (auto& [s, count] : picks)
    if (s != authored) {
      EXPECT_NEAR(count / double(n), 0.25, 0.03);
    }
}

TEST_F(SoundPoolTest, ASoundWithNoCopiesToPoolIsStillDrawnThroughTheLibraryAndThenJoinsTheFreeList) {
  Sound* s = rig.Add(PoolType::UI, SoundType::Dustbin, 0.5f, 0);
  rig.Finish();
  // A pool count of 0 keeps the instance out of the free list but not out of the library, so a
  // request can still find it. The list gains this entry only when the 0.5 s clip's wait is over.
  EXPECT_TRUE(rig.freeList(PoolType::UI).empty());

  rig.manager->Play(PoolType::UI, SoundType::Dustbin, false, 1);
  EXPECT_TRUE(s->IsPlaying());
  h.Seconds(0.6);
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_EQ(rig.freeList(PoolType::UI), std::vector<Sound*>{s});
}

TEST_F(SoundPoolTest, APlayedInstanceComesBackToTheEndOfTheFreeListOnceItsClipHadTimeToFinish) {
  Sound* a = rig.Add(PoolType::UI, SoundType::Success, 1.0f);
  Sound* b = rig.Add(PoolType::UI, SoundType::Dustbin, 1.0f);
  rig.Finish();
  rig.manager->Play(PoolType::UI, SoundType::Success, true, 1.25f);
  EXPECT_TRUE(a->IsPlaying());
  EXPECT_FLOAT_EQ(a->sound->pitch, 1.25f);
  EXPECT_EQ(rig.freeList(PoolType::UI), std::vector<Sound*>{b});
  h.Seconds(0.9);
  // The wait is the clip's plain length of 1 s and is not divided by the pitch: at 1.25 that would
  // give 0.8 s, and the instance would already be back here.
  EXPECT_EQ(rig.freeList(PoolType::UI), std::vector<Sound*>{b});
  h.Seconds(0.2);
  EXPECT_EQ(rig.freeList(PoolType::UI), (std::vector<Sound*>{b, a}));
}

TEST_F(SoundPoolTest, TheReturnWaitsOnScaledTime) {
  Sound* a = rig.Add(PoolType::UI, SoundType::Success, 1.0f);
  rig.Finish();
  rig.manager->Play(PoolType::UI, SoundType::Success, false, 1);
  engine::Time::SetTimeScale(0);
  h.Seconds(2);
  EXPECT_FALSE(a->IsPlaying());  // the sound itself runs on unscaled time
  EXPECT_FALSE(rig.isFree(PoolType::UI, a));
  engine::Time::SetTimeScale(1);
  // No scaled time passed during the two seconds above, so the whole 1 s wait is still ahead and
  // 1.1 s covers it.
  h.Seconds(1.1);
  EXPECT_TRUE(rig.isFree(PoolType::UI, a));
}

TEST_F(SoundPoolTest, AnInstanceWithoutAClipComesBackAtOnce) {
  Sound* a = rig.Add(PoolType::UI, SoundType::Success, 0);
  rig.Finish();
  rig.manager->Play(PoolType::UI, SoundType::Success, false, 1);
  EXPECT_FALSE(a->IsPlaying());
  // No frame is stepped between the request and this check, so with no clip length to wait for,
  // the return happens within the call itself.
  EXPECT_EQ(rig.freeList(PoolType::UI), std::vector<Sound*>{a});
}

TEST_F(SoundPoolTest, AOneInstanceRequestIsDroppedWhileTheTypePlaysInAnotherPoolLeavingTheFreeListAsItWas) {
  Sound* ui = rig.Add(PoolType::UI, SoundType::Success, 1, 3);
  rig.Add(PoolType::UI, SoundType::Dustbin);
  Sound* game = rig.Add(PoolType::Game, SoundType::Success);
  rig.Finish();
  // Started on the source directly, without a draw from the Game pool, so what blocks the requests
  // below is that the type is sounding.
  game->sound->Play();
  const auto before = rig.freeList(PoolType::UI);
  engine::Log::Clear();

  // The third argument asks for one instance only. Repeated because draws are random: a refused
  // request that lost or reordered an entry, even now and then, would show against the saved list.
  for (int i = 0; i < 20; ++i) rig.manager->Play(PoolType::UI, SoundType::Success, true, 1);

  EXPECT_EQ(rig.freeList(PoolType::UI), before);
  // With a pool given, the query looks at that pool alone; without one it covers the others too,
  // which is why the two answers differ.
  EXPECT_FALSE(rig.manager->isInstancePlaying(SoundType::Success, PoolType::UI));
  EXPECT_TRUE(rig.manager->isInstancePlaying(SoundType::Success));
  EXPECT_TRUE(engine::Log::Lines().empty());
  // Without the restriction it plays.
  rig.manager->Play(PoolType::UI, SoundType::Success, false, 1);
  EXPECT_TRUE(rig.manager->isInstancePlaying(SoundType::Success, PoolType::UI));
  (void)ui;
}

TEST_F(SoundPoolTest, AnOverlappingRequestThatDrawsTheSoundingAuthoredInstanceIsSilentButStillComesBack) {
  // One authored instance and no copies: the second request draws it through the library.
  Sound* a = rig.Add(PoolType::UI, SoundType::LevelButton, 1.0f, 1);
  rig.Finish();
  rig.manager->Play(PoolType::UI, SoundType::LevelButton, false, 1);
  h.Seconds(0.5);
  const float at = a->sound->time();
  rig.manager->Play(PoolType::UI, SoundType::LevelButton, false, 1);
  EXPECT_FLOAT_EQ(a->sound->time(), at);  // not restarted
  // Each request runs its own 1 s wait, so the returns fall at 1.0 s and 1.5 s; this step brings
  // the clock to 1.6 s, past both.
  h.Seconds(1.1);
  // Both requests put it back: it now stands twice in the free list.
  EXPECT_EQ(rig.freeList(PoolType::UI), (std::vector<Sound*>{a, a}));
}

TEST_F(SoundPoolTest, ATypeMissingFromThePoolLogsOneErrorLineWithBothValueNames) {
  rig.Add(PoolType::UI, SoundType::Success);
  rig.Finish();
  const auto before = rig.freeList(PoolType::Music);
  engine::Log::Clear();
  rig.manager->Play(PoolType::Music, SoundType::ThikningClooud, false, 1);
  // Comparing the whole log also proves that nothing else was written. PlayCustom below reports a
  // missing type in the same form.
  EXPECT_EQ(engine::Log::Lines(), std::vector<std::string>{"ThikningClooud sound not found in pool: Music"});
  engine::Log::Clear();
  rig.manager->PlayCustom(engine::AudioClip::Silent("x", 1), PoolType::Game, SoundType::Custom, false, 1, false);
  EXPECT_EQ(engine::Log::Lines(), std::vector<std::string>{"Custom sound not found in pool: Game"});
  EXPECT_EQ(rig.freeList(PoolType::Music), before);
  // A type the pool lacks gives null, so code that calls GetSound on the manager has to check the
  // result.
  EXPECT_EQ(rig.manager->GetSound(PoolType::Music, SoundType::Success), nullptr);
}

TEST_F(SoundPoolTest, AMutedPoolIgnoresRequestsWithoutALog) {
  Sound* a = rig.Add(PoolType::UI, SoundType::Success);
  rig.Finish();
  rig.manager->MutePool(PoolType::UI);
  EXPECT_FALSE(rig.pool(PoolType::UI)->CanPlay());
  engine::Log::Clear();
  rig.manager->Play(PoolType::UI, SoundType::Success, false, 1);
  rig.manager->Play(PoolType::UI, SoundType::whoosh, false, 1);  // absent, but not even looked for
  rig.manager->PlayCustom(engine::AudioClip::Silent("x", 1), PoolType::UI, SoundType::Success, false, 1, false);
  EXPECT_FALSE(a->IsPlaying());
  // whoosh is not in this pool and would log a not-found line if it were searched for, so an empty
  // log shows that the mute check comes first.
  EXPECT_TRUE(engine::Log::Lines().empty());
  rig.manager->UnMutePool(PoolType::UI);
  rig.manager->Play(PoolType::UI, SoundType::Success, false, 1);
  EXPECT_TRUE(a->IsPlaying());
}

TEST_F(SoundPoolTest, ALoopedCustomClipIsBackInTheFreeListWhileItStillLoops) {
  Sound* a = rig.Add(PoolType::UI, SoundType::Custom, 0.2f);
  rig.Finish();
  auto clip = engine::AudioClip::Silent("voice", 0.5f);
  rig.manager->PlayCustom(clip, PoolType::UI, SoundType::Custom, false, 1, true);
  EXPECT_EQ(a->sound->clip, clip);
  EXPECT_TRUE(a->sound->loop);
  h.Seconds(0.6);  // the wait was the new clip's length
  EXPECT_TRUE(a->IsPlaying());
  // Standing in the free list does not mean being silent: the return is timed by one clip length,
  // and a looping instance can be drawn again while it sounds.
  EXPECT_TRUE(rig.isFree(PoolType::UI, a));
  h.Seconds(2);
  EXPECT_TRUE(a->IsPlaying());
}

TEST_F(SoundPoolTest, ACustomClipWithOneInstanceIsDroppedWhileTheTypePlaysAndDoesNotApplyTheLoopFlag) {
  Sound* a = rig.Add(PoolType::UI, SoundType::Custom, 1.0f, 2);
  rig.Finish();
  auto first = engine::AudioClip::Silent("first", 1.0f);
  rig.manager->PlayCustom(first, PoolType::UI, SoundType::Custom, true, 1, true);
  Sound* copy = rig.node(PoolType::UI)->Find("Custom(Clone)")->Get<Sound>();
  // The draw may pick the authored instance or its one copy, so the test finds out which of them
  // sounds before checking it.
  Sound* playing = a->IsPlaying() ? a : copy;
  ASSERT_TRUE(playing->IsPlaying());
  EXPECT_EQ(playing->sound->clip, first);
  EXPECT_FALSE(playing->sound->loop);
  const auto before = rig.freeList(PoolType::UI);
  rig.manager->PlayCustom(engine::AudioClip::Silent("second", 1.0f), PoolType::UI, SoundType::Custom, true, 1, false);
  EXPECT_EQ(rig.freeList(PoolType::UI), before);
  // The one instance still free must keep its authored clip, which shows that a refused request
  // does not swap clips before it gives up.
  for (Sound* s : before) EXPECT_NE(s->sound->clip->name(), "second");
}

TEST_F(SoundPoolTest, StopAndReturnAllStopsWhatIsOutOfTheFreeListAndPutsItBack) {
  // Five seconds, so that no timed return can put the instance back before the stop does.
  Sound* a = rig.Add(PoolType::UI, SoundType::Success, 5);
  Sound* loop = rig.Add(PoolType::UI, SoundType::FruitSpawn, 1, 1, true);
  rig.Finish();
  rig.manager->Play(PoolType::UI, SoundType::Success, false, 1);
  // GetSound only takes the instance off the free list; the test starts it by hand, and it stays
  // out until the pool is stopped.
  Sound* held = rig.manager->GetSound(PoolType::UI, SoundType::FruitSpawn);
  ASSERT_EQ(held, loop);
  held->Play(0);
  EXPECT_TRUE(rig.freeList(PoolType::UI).empty());
  rig.manager->StopAllInPool(PoolType::UI);
  EXPECT_FALSE(a->IsPlaying());
  EXPECT_FALSE(loop->IsPlaying());
  EXPECT_EQ(rig.freeList(PoolType::UI), (std::vector<Sound*>{a, loop}));
}

TEST_F(SoundPoolTest, PauseSoundLogsAndPausesThePlayingInstancesAndUnPauseResumesThem) {
  Sound* a = rig.Add(PoolType::UI, SoundType::Success, 2);
  Sound* b = rig.Add(PoolType::UI, SoundType::Dustbin, 2);
  rig.Finish();
  rig.manager->Play(PoolType::UI, SoundType::Success, false, 1);
  h.Seconds(0.5);
  engine::Log::Clear();
  rig.manager->PauseSound({SoundType::Success, SoundType::Dustbin}, PoolType::UI);
  // Dustbin stands free (listed from the free list and the library); Success is out (library only).
  EXPECT_EQ(engine::Log::Lines(),
            (std::vector<std::string>{"Dustbin", "Success", "Success is playing", "Dustbin"}));
  // Only the instance that was sounding is remembered, so unpausing cannot start Dustbin, which
  // was named in the request but silent.
  ASSERT_EQ(rig.manager->pausedSounds.size(), 1u);
  EXPECT_EQ(rig.manager->pausedSounds[0].get(), a);
  const float at = a->sound->time();
  h.Seconds(1);
  EXPECT_FLOAT_EQ(a->sound->time(), at);
  engine::Log::Clear();
  rig.manager->UnPauseSounds();
  EXPECT_EQ(engine::Log::Lines(), std::vector<std::string>{"Unpause sounds: 1 sounds paused"});
  EXPECT_TRUE(a->IsPlaying());
  EXPECT_FLOAT_EQ(a->sound->time(), at);  // resumed, not restarted
  EXPECT_FALSE(b->IsPlaying());
}

TEST_F(SoundPoolTest, VolumeAndPitchChangesReachFreeAndAuthoredInstancesOfThePool) {
  Sound* a = rig.Add(PoolType::UI, SoundType::CoinCollect, 1, 2);
  rig.Finish();
  // Index 1 is the copy, as the authored instance heads its group in the free list.
  Sound* copy = rig.freeList(PoolType::UI)[1];
  rig.manager->ChangeVolume(PoolType::UI, SoundType::CoinCollect, 0.3f);
  rig.manager->ChangePitch(1.5f, PoolType::UI);
  for (Sound* s : {a, copy}) {
    EXPECT_FLOAT_EQ(s->sound->volume, 0.3f);
    EXPECT_FLOAT_EQ(s->sound->pitch, 1.5f);
  }
}

TEST_F(SoundPoolTest, ASequenceRaisesThePitchStepByStep) {
  Sound* a = rig.Add(PoolType::UI, SoundType::CoinCollect, 0.1f, 1);
  rig.Finish();
  rig.manager->StartRoutine(rig.manager->PlaySequence(PoolType::UI, SoundType::CoinCollect, 0.5f, 3, 0.1f));
  // The pitch is 1 + step × 0.1, and the first step runs at once, inside StartRoutine. The others
  // follow at 0.5 s and 1.0 s, checked at 0.52 s and 1.02 s. The 0.1 s clip ends well before the
  // next step, so the single instance is free again each time.
  EXPECT_FLOAT_EQ(a->sound->pitch, 1.1f);
  h.Seconds(0.52);
  EXPECT_FLOAT_EQ(a->sound->pitch, 1.2f);
  h.Seconds(0.5);
  EXPECT_FLOAT_EQ(a->sound->pitch, 1.3f);
}

}  // namespace
