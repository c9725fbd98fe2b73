/*
 * Checks the operations of SoundController: which sound type each one reaches, in which pool, and
 * how it plays there. FacadeTableTest runs one test per row of kRows on a rig that holds every
 * type in every pool, so a request that goes astray is noticed. FacadeTest covers what takes
 * several calls, such as chains, interrupted fades and random voices, and FacadeMissingTest runs
 * the operations without instances or without the manager. Time passes in the frames a test asks
 * for, so the state right after a call can be told from the state one frame later.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "shell/sound/LobbySound.h"
#include "SoundRig.h"
#include "support/Harness.h"

using namespace sound_test;
using Games::Lobby::CorrectAnswerSound;
using Games::Lobby::IncorrectAnswerSound;

namespace {

// Once is dropped while the type plays in any pool, and Overlapping is not. LoopOn and LoopOff
// reach their volume within a frame, while MusicIn and MusicOut fade over more than a second. Each
// value selects a branch of the table test.
enum class Way { Once, Overlapping, LoopOn, LoopOff, MusicIn, MusicOut };

// What is expected of one operation. It is kept as a member pointer, so the same rows also serve
// the test that runs without a manager.
struct Row {
  const char* name;
  void (SoundController::*op)();
  SoundType type;
  PoolType pool;
  Way way;
};

// Takes the name and the pointer from one word, so they cannot drift apart: ROW(SuccessSound,
// Success, UI, Once) gives "SuccessSound", &SoundController::SuccessSound, SoundType::Success,
// PoolType::UI and Way::Once.
#define ROW(op, type, pool, way) Row{#op, &SoundController::op, SoundType::type, PoolType::pool, Way::way}

// Starting and stopping need not be a matching pair: the cotton candy machine fades in like music
// but is stopped like a loop. Operations that touch several sounds, such as the rest of the juice
// machine, have tests of their own below.
const Row kRows[] = {
    ROW(GameOverPopupSound, YouWin, UI, Overlapping),
    ROW(GameOverParticleSound, GameOver, UI, Once),
    ROW(LevelButtonSound, LevelButton, UI, Overlapping),
    ROW(WinSound, CompleteGameSound, UI, Overlapping),
    ROW(Whoosh, whoosh, UI, Overlapping),
    ROW(CoinCollectSound, CoinCollect, UI, Overlapping),
    ROW(SuccessSound, Success, UI, Once),
    ROW(WrongSound, Failure, UI, Once),
    ROW(ThinkingCloueSound, ThikningClooud, UI, Once),
    ROW(PopupEntrySound, PopupEntry, UI, Once),
    ROW(PopupExitSound, PopupExit, UI, Once),
    ROW(DustbinSound, Dustbin, UI, Once),
    ROW(FastFoodCuttingSound, FastFoodCut, UI, Once),
    ROW(FastFoodCheeseSound, FastFoodCheese, UI, LoopOn),
    ROW(StopFastFoodCheeseMusic, FastFoodCheese, UI, LoopOff),
    ROW(FastFoodEggSound, FastFoodEgg, UI, LoopOn),
    ROW(StopFastFoodEggMusic, FastFoodEgg, UI, LoopOff),
    ROW(CoffeeBeansSound, CoffeeBeans, UI, Once),
    ROW(CoffeeMixerClickSound, CoffeeBtnClick, UI, Once),
    ROW(CoffeePowderSound, CoffeePowder, UI, Once),
    ROW(CoffeeMilkSound, CoffeMilk, UI, Once),
    ROW(CoffeeCupFillSound, CoffeeCupFill, UI, LoopOn),
    ROW(StopCoffeeCupFillMusic, CoffeeCupFill, UI, LoopOff),
    ROW(CoffeeCreamSound, CoffeeCream, UI, Once),
    ROW(PopcornCornSound, Popcorncorn, UI, Once),
    ROW(PopcornMachineCornSound, PopcornMachine, UI, Once),
    ROW(PopcornCheeseSound, PopcornCheese, UI, LoopOn),
    ROW(StopPopcornCheeseMusic, PopcornCheese, UI, LoopOff),
    ROW(PopcornMasalaSound, PopcornMasala, UI, LoopOn),
    ROW(StopPopcornMasalaMusic, PopcornMasala, UI, LoopOff),
    ROW(CottonCandySelectShapeSound, CottonCandySelectShape, UI, Once),
    ROW(CottonCandyPopupSound, CottonCandyPopup, UI, Once),
    ROW(CottonCandyJarOpenSound, CottonCandyJarOpen, UI, Once),
    ROW(CottonCandyJarAnimSound, CottonCandyJarAnim, UI, Once),
    ROW(CottonCandyDoneSound, CottonCandyDone, UI, Once),
    ROW(CottonCandyMachineSound, CottonCandyMachine, UI, MusicIn),
    ROW(StopCottonCandyMachineMusic, CottonCandyMachine, UI, LoopOff),
    ROW(CandyCollectTapSound, CandyCollectTap, UI, Once),
    ROW(CandyCollectGlassSound, CandyCollectGlass, UI, Once),
    ROW(FruitSliceBombSound, FruitSliceBomb, UI, Once),
    ROW(FruitSliceSpawnSound, FruitSpawn, UI, LoopOn),
    ROW(StopFruitSliceSpawnSound, FruitSpawn, UI, LoopOff),
    ROW(FruitSliceBombBlastSound, FruitBombBlast, UI, LoopOn),
    ROW(StopFruitSliceBombBlastSound, FruitBombBlast, UI, LoopOff),
    ROW(FruitSliceFallMixerSound, FruitFallMixer, UI, Once),
    ROW(FruitSliceGlassSound, FruitGlass, UI, Once),
    ROW(FruitSliceGlassTableSound, FruitSliceGlassTable, UI, Once),
    ROW(JuiceMachineStartSound, JuiceMachineStart, UI, LoopOn),
    ROW(PlayMainMusic, MainSound, Music, MusicIn),
    ROW(StopMainMusic, MainSound, Music, MusicOut),
};
#undef ROW

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Row.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// Test names must be unique and made of letters, digits and underscores, which the names of
// operations are. Listing an operation twice in the table would break this.
std::string RowName(const ::testing::TestParamInfo<Row>& info) { return info.param.name; }

// Every sound type in every pool, one instance each, 1 s clips, the lobby's loop flags: an
// operation that reaches the wrong pool or type, or plays the wrong way, shows.
void FillEveryPool(Rig& rig) {
  // The flags come from the lobby's own settings, so the table test sees the loops as the real
  // scene has them.
  std::set<SoundType> loops;
  for (const auto& s : Games::Lobby::LobbySoundSettings())
    if (s.loop) loops.insert(s.soundType);
  for (PoolType p : {PoolType::UI, PoolType::Music, PoolType::Game})
    for (int t = 0; t < Games::Lobby::kSoundTypeCount; ++t) {
      // Relies on the sound types being numbered from 0 to kSoundTypeCount - 1 without gaps.
      const auto type = static_cast<SoundType>(t);
      // With one instance per type and pool, that instance alone shows whether a request was
      // played, dropped or sent elsewhere.
      rig.Add(p, type, 1.0f, 1, loops.count(type) > 0);
    }
  rig.Finish();
}

// The harness is declared before the rig because the rig's nodes need the engine, both when they
// are built and when they are destroyed.
struct FacadeTableTest : ::testing::TestWithParam<Row> {
  testing_support::Harness h;
  Rig rig;
  void SetUp() override { FillEveryPool(rig); }
};

TEST_P(FacadeTableTest, EachOperationPlaysItsTypeOnItsPoolInItsWay) {
  const Row& row = GetParam();
  SoundController* controller = rig.controller;
  auto call = [controller, op = row.op] { (controller->*op)(); };
  Sound* target = rig.authored(row.pool, row.type);
  // Another pool's instance of the type: it blocks "once" requests while it plays.
  const PoolType blockerPool = PoolType::Game;
  // The pool that is neither the target nor the blocker: Music for a UI row, UI for a Music row.
  // Target, blocker and third thus cover all three pools.
  const PoolType thirdPool = row.pool == PoolType::UI ? PoolType::Music : PoolType::UI;
  Sound* blocker = rig.authored(blockerPool, row.type);
  Sound* third = rig.authored(thirdPool, row.type);
  ASSERT_TRUE(target && blocker && third);
  engine::AudioSource* src = target->sound.get();

  switch (row.way) {
    case Way::Once:
      // Played directly on the source, without the manager, so the drop depends on what really
      // sounds and not on an earlier request.
      blocker->sound->Play();
      call();
      EXPECT_FALSE(target->IsPlaying()) << "dropped while the type plays elsewhere";
      EXPECT_TRUE(rig.isFree(row.pool, target));
      blocker->sound->Stop();
      call();
      EXPECT_TRUE(target->IsPlaying());
      // While it plays, the instance is out of the free list and cannot be handed out again.
      EXPECT_FALSE(rig.isFree(row.pool, target));
      EXPECT_FLOAT_EQ(src->volume, 1);
      // The clips last 1 s; the extra 0.1 s lets the end be noticed and the instance be returned.
      h.Seconds(1.1);
      EXPECT_FALSE(target->IsPlaying());
      EXPECT_TRUE(rig.isFree(row.pool, target)) << "a one-shot comes back to the free list";
      break;
    case Way::Overlapping:
      blocker->sound->Play();
      call();
      EXPECT_TRUE(target->IsPlaying()) << "plays even while the type sounds elsewhere";
      blocker->sound->Stop();
      h.Seconds(1.1);
      EXPECT_TRUE(rig.isFree(row.pool, target));
      break;
    case Way::LoopOn: {
      // Read before the call, because the operation must leave the flag as it finds it. Not every
      // sound started this way has to loop.
      const bool loopFlag = src->loop;
      call();
      EXPECT_TRUE(target->IsPlaying());
      // The sound starts silent and is at full volume one frame later, so the two checks on either
      // side of the frame tell this way from a plain play.
      EXPECT_EQ(src->volume, 0);
      h.Frame();
      EXPECT_EQ(src->volume, 1);
      EXPECT_EQ(src->loop, loopFlag) << "the loop flag is the scene's";
      h.Seconds(0.3);
      // A restart would set the time back to 0 and the volume to 0, so the second call is checked
      // against both.
      const float position = src->time();
      call();
      EXPECT_EQ(src->time(), position) << "no restart while it plays";
      EXPECT_EQ(src->volume, 1);
      // Now 2.3 s after the start, well past the 1 s clip: a looping source still sounds and any
      // other has ended.
      h.Seconds(2);
      EXPECT_EQ(target->IsPlaying(), loopFlag);
      EXPECT_FALSE(rig.isFree(row.pool, target)) << "a loop's instance is never given back";
      break;
    }
    case Way::LoopOff:
      // Started behind the manager's back: stopping has to work on a playing source even if no
      // start operation came before.
      src->Play();
      h.Frame();
      call();
      // The stop takes hold in the next frame, not within the call.
      EXPECT_TRUE(target->IsPlaying());
      h.Frame();
      EXPECT_EQ(src->volume, 0);
      EXPECT_FALSE(target->IsPlaying());
      break;
    case Way::MusicIn:
      call();
      EXPECT_TRUE(target->IsPlaying());
      EXPECT_EQ(src->volume, 0);
      // Part of the way through the fade, so the volume has to lie between the start and the
      // target. An immediate jump to 0.254 would fail.
      h.Seconds(0.3);
      EXPECT_GT(src->volume, 0.1f);
      EXPECT_LT(src->volume, 0.254f);
      // At 1.6 s the fade is over. The clip lasts only 1 s, so the sound still playing also shows
      // that it loops.
      h.Seconds(1.3);
      EXPECT_FLOAT_EQ(src->volume, 0.254f);
      EXPECT_TRUE(target->IsPlaying());
      break;
    case Way::MusicOut:
      // The level at which PlayMainMusic leaves the music, so the fade-out starts from a realistic
      // point.
      src->volume = 0.254f;
      src->Play();
      h.Frame();
      call();
      h.Seconds(0.3);
      // The source must keep playing while it fades and stop only at the end, unlike LoopOff,
      // which is done after a frame.
      EXPECT_TRUE(target->IsPlaying());
      EXPECT_GT(src->volume, 0);
      EXPECT_LT(src->volume, 0.2f);
      h.Seconds(1.3);
      EXPECT_FALSE(target->IsPlaying());
      EXPECT_EQ(src->volume, 0);
      break;
  }
  EXPECT_FALSE(third->IsPlaying()) << "another pool was reached";
  if (row.way != Way::Overlapping) {
    EXPECT_FALSE(blocker->IsPlaying()) << "another pool was reached";
  }
  // No other type of the target pool sounds.
  for (int t = 0; t < Games::Lobby::kSoundTypeCount; ++t) {
    if (static_cast<SoundType>(t) != row.type) {
      EXPECT_FALSE(rig.manager->isInstancePlaying(static_cast<SoundType>(t), row.pool)) << t;
    }
  }
}

// Makes one test per row, named after the operation, so a failure names the operation and it can
// be run alone.
INSTANTIATE_TEST_SUITE_P(Facade, FacadeTableTest, ::testing::ValuesIn(kRows), RowName);

struct FacadeTest : ::testing::Test {
  testing_support::Harness h;
  Rig rig;
  void SetUp() override { FillEveryPool(rig); }
  engine::AudioSource* ui(SoundType t) const { return rig.authored(PoolType::UI, t)->sound.get(); }
};

TEST_F(FacadeTest, SuccessTwiceInQuickSuccessionDropsTheSecond) {
  rig.controller->SuccessSound();
  // Less than the clip's 1 s, so the first play is still going when the second request comes.
  h.Seconds(0.4);
  const float position = ui(SoundType::Success)->time();
  // The equal free lists below show that the dropped request neither took an instance nor gave one
  // back.
  const auto freeList = rig.freeList(PoolType::UI);
  rig.controller->SuccessSound();
  EXPECT_EQ(ui(SoundType::Success)->time(), position);
  EXPECT_EQ(rig.freeList(PoolType::UI), freeList);
}

TEST_F(FacadeTest, TheJuiceMachineChainHandsEachSoundOverToTheNext) {
  engine::AudioSource* start = ui(SoundType::JuiceMachineStart);
  engine::AudioSource* loop = ui(SoundType::JuiceMachineLoop);
  engine::AudioSource* end = ui(SoundType::JuiceMachineEnd);
  // Emptied first, so that the check at the end speaks for the chain alone.
  engine::Log::Clear();
  rig.controller->JuiceMachineStartSound();
  h.Seconds(0.3);
  rig.controller->JuiceMachineLoopMusic();
  // The handover is not immediate: the start sound still plays after the call and stops in the
  // next frame, when the loop is already at full volume.
  EXPECT_TRUE(start->isPlaying());
  h.Frame();
  EXPECT_FALSE(start->isPlaying());
  EXPECT_TRUE(loop->isPlaying());
  EXPECT_EQ(loop->volume, 1);
  h.Seconds(1);
  rig.controller->JuiceMachineEndMusic();
  h.Frame();
  EXPECT_FALSE(loop->isPlaying());
  EXPECT_TRUE(end->isPlaying());
  EXPECT_EQ(end->volume, 1);
  // Stops all three sounds whichever of them is playing; here it is the end sound.
  rig.controller->StopJuiceMachineSound();
  h.Frame();
  EXPECT_FALSE(start->isPlaying() || loop->isPlaying() || end->isPlaying());
  // A stop request that finds no instance logs "null", so an empty log means that every sound of
  // the chain was found.
  EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST_F(FacadeTest, TheGlassOnTheTablePlaysOnceAndThenLogs) {
  engine::Log::Clear();
  rig.controller->FruitSliceGlassTableSound();
  EXPECT_TRUE(ui(SoundType::FruitSliceGlassTable)->isPlaying());
  // Compares the whole log, so a second line would fail as well. The space at the end belongs to
  // the text.
  EXPECT_EQ(engine::Log::Lines(), std::vector<std::string>{"Table glass "});
}

TEST_F(FacadeTest, TheFruitCutRestartsTheManagersOwnSourceOutsideThePools) {
  engine::AudioSource* cut = rig.fruitCut.get();
  rig.controller->FruitSliceCutSound();
  EXPECT_TRUE(cut->isPlaying());
  h.Seconds(0.5);
  rig.controller->FruitSliceCutSound();
  // A cut made during the last one starts the same source again from 0 instead of playing a second
  // copy over it.
  EXPECT_EQ(cut->time(), 0);
  EXPECT_TRUE(cut->isPlaying());
  // The rig has a FruitCut instance in each pool, so a cut sent through any of them would be seen
  // here.
  for (PoolType p : {PoolType::UI, PoolType::Music, PoolType::Game})
    EXPECT_FALSE(rig.manager->isInstancePlaying(SoundType::FruitCut, p));
}

TEST_F(FacadeTest, TheLobbyMusicComingBackDuringItsFadeOutKeepsPlaying) {
  Sound* music = rig.authored(PoolType::Music, SoundType::MainSound);
  // The rig's clips last 1 s and would wrap around during this test, making the positions useless
  // for comparison. In 30 s nothing wraps.
  music->sound->clip = engine::AudioClip::Silent("music", 30);
  rig.controller->PlayMainMusic();
  h.Seconds(2);
  ASSERT_FLOAT_EQ(music->sound->volume, 0.254f);

  rig.controller->StopMainMusic();  // a game is chosen...
  h.Seconds(0.5);
  ASSERT_TRUE(music->IsPlaying());
  ASSERT_LT(music->sound->volume, 0.254f);
  const float position = music->sound->time();
  rig.controller->PlayMainMusic();  // ...and the player is back on the map before it has faded out
  // Not earlier than before: the music goes on from where it was instead of starting over.
  EXPECT_GE(music->sound->time(), position);
  // Longer than both fades, so a fade-out that was still running underneath would have silenced
  // the music by now.
  h.Seconds(3);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_FLOAT_EQ(music->sound->volume, 0.254f);
}

TEST_F(FacadeTest, TheLobbyMusicAlreadyPlayingIsLeftAloneAndAFinishedFadeOutCanBeUndone) {
  Sound* music = rig.authored(PoolType::Music, SoundType::MainSound);
  music->sound->clip = engine::AudioClip::Silent("music", 30);
  rig.controller->PlayMainMusic();
  // Early enough that the fade-in is still under way, which makes a restarted fade visible in the
  // volume.
  h.Seconds(0.2);
  const float volume = music->sound->volume;
  const float position = music->sound->time();
  rig.controller->PlayMainMusic();  // still fading in: nothing changes
  EXPECT_EQ(music->sound->volume, volume);
  EXPECT_EQ(music->sound->time(), position);
  h.Seconds(2);
  rig.controller->StopMainMusic();
  // Lets the fade-out finish, so the music has really stopped. Coming back now starts it at 0,
  // unlike the return in the middle of a fade.
  h.Seconds(1.6);
  EXPECT_FALSE(music->IsPlaying());
  rig.controller->PlayMainMusic();
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(music->sound->time(), 0);
}

TEST_F(FacadeTest, HappyVoicesComeFromTheCorrectFolderAndAllSevenAreHeard) {
  engine::AudioSource* custom = ui(SoundType::Custom);
  // Keyed by the clip object, which relies on LoadClip giving the same object for the same path as
  // the controller gets.
  std::map<const engine::AudioClip*, std::string> clips;
  for (int v = 0; v < Games::Lobby::kCorrectAnswerSoundCount; ++v) {
    const std::string name(Games::Lobby::ToString(static_cast<CorrectAnswerSound>(v)));
    auto clip = engine::Audio::LoadClip("Sounds/Correct/" + name);
    ASSERT_TRUE(clip) << name;
    clips[clip.get()] = name;
  }
  std::set<std::string> heard;
  // No time passes between the calls, so each voice replaces the clip of an instance that is still
  // playing. If the seven are equally likely, the chance that 200 draws miss any of them is below
  // one in a trillion.
  for (int i = 0; i < 200; ++i) {
    rig.controller->PlayRandomHappySound();
    ASSERT_TRUE(clips.count(custom->clip.get())) << custom->clip->name();
    heard.insert(clips[custom->clip.get()]);
  }
  EXPECT_EQ(heard.size(), 7u);
  EXPECT_TRUE(custom->isPlaying());
  EXPECT_FALSE(custom->loop);
}

TEST_F(FacadeTest, SadVoicesComeFromTheWrongFolderEachWithAQuarterChance) {
  engine::AudioSource* custom = ui(SoundType::Custom);
  std::map<const engine::AudioClip*, int> count;
  std::set<const engine::AudioClip*> wrong;
  for (int v = 0; v < Games::Lobby::kIncorrectAnswerSoundCount; ++v) {
    auto clip = engine::Audio::LoadClip("Sounds/Wrong/" +
                                        std::string(Games::Lobby::ToString(static_cast<IncorrectAnswerSound>(v))));
    ASSERT_TRUE(clip);
    wrong.insert(clip.get());
  }
  // An even choice gives about 500 of 2000 draws to each of the four voices. The tolerance of
  // 0.035 accepts 430 to 570, about 3.6 standard deviations, so chance alone seldom fails the
  // test.
  const int n = 2000;
  for (int i = 0; i < n; ++i) {
    rig.controller->PlayRandomSadSound();
    ASSERT_TRUE(wrong.count(custom->clip.get()));
    ++count[custom->clip.get()];
  }
  ASSERT_EQ(count.size(), 4u);
  for (auto& [clip, c] : count) EXPECT_NEAR(c / double(n), 0.25, 0.035) << clip->name();
}

TEST_F(FacadeTest, ACustomClipPlaysAtTheInstancesVolumeWhateverTheCallerAsks) {
  engine::AudioSource* custom = ui(SoundType::Custom);
  // Differs from the rig's volume of 1 and from the 0.1 asked for below, so the check shows which
  // of the three is used.
  custom->volume = 0.7f;
  auto clip = engine::AudioClip::Silent("badge", 2);
  rig.controller->Custom(clip, false, 0.1f);
  EXPECT_EQ(custom->clip, clip);
  EXPECT_TRUE(custom->isPlaying());
  EXPECT_FLOAT_EQ(custom->volume, 0.7f);
}

TEST(FacadeMissingTest, StopRequestsWithoutAnInstanceLogNullWhileStartRequestsStaySilent) {
  testing_support::Harness h;
  Rig rig;  // pools without a single instance
  rig.Finish();
  struct Case {
    void (SoundController::*op)();
    std::vector<std::string> log;
  };
  // One "null" is logged for each sound that was to be stopped: three for the whole juice machine,
  // and one for JuiceMachineLoopMusic, which first has to stop the start sound. SuccessSound is no
  // loop and reports its missing instance in words.
  const Case cases[] = {
      {&SoundController::StopCoffeeCupFillMusic, {"null"}},
      {&SoundController::StopMainMusic, {"null"}},
      {&SoundController::StopJuiceMachineSound, {"null", "null", "null"}},
      {&SoundController::JuiceMachineLoopMusic, {"null"}},
      {&SoundController::CoffeeCupFillSound, {}},
      {&SoundController::PlayMainMusic, {}},
      {&SoundController::CottonCandyMachineSound, {}},
      {&SoundController::SuccessSound, {"Success sound not found in pool: UI"}},
  };
  for (const Case& c : cases) {
    // The log is shared by the whole program, so each case starts from an empty one.
    engine::Log::Clear();
    (rig.controller->*c.op)();
    EXPECT_EQ(engine::Log::Lines(), c.log);
  }
}

TEST(FacadeMissingTest, WithoutTheManagerEveryOperationDoesNothing) {
  testing_support::Harness h;
  // The facade is created on a bare node without a Rig, so there is no SoundManager, as the check
  // below confirms.
  auto* controller = engine::Node::Create("facade")->Add<SoundController>();
  ASSERT_EQ(SoundController::instance.get(), controller);
  ASSERT_FALSE(SoundManager::instance);
  // Covers the operations of the table; those that are not in it follow one by one. There is
  // nothing to compare: the test passes if no call fails for want of a manager.
  for (const Row& row : kRows) (controller->*row.op)();
  controller->FruitSliceCutSound();
  controller->JuiceMachineLoopMusic();
  controller->JuiceMachineEndMusic();
  controller->StopJuiceMachineSound();
  controller->PlayRandomHappySound();
  controller->PlayRandomSadSound();
  controller->Custom(engine::AudioClip::Silent("x", 1), false, 1);
  // Lets a few frames pass, so that work put off by one of the calls would run within the test.
  h.Frames(3);
}

}  // namespace
