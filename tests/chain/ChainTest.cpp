// The whole unlock chain as a child plays it, from a first launch: the privacy notice accepted by
// its button, then the nine levels one after the other, each started by a tap on its island on the
// map and left by the level-complete popup's Home. After each level the map shows the next island
// unlocked, its unlock is in the stored list, and a tap on it opens that game (not the popup that
// says the game is locked). Every action has a child's look before it and a child's speed (the
// test support's ChildPace); time is stepped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

#include "../games/candy_collect/level/LevelPlay.h"
#include "../games/clean_up/level/LevelPlay.h"
#include "../games/coffee/level/LevelPlay.h"
#include "../games/cotton_candy/level/LevelPlay.h"
#include "../games/fastfood/level/LevelPlay.h"
#include "../games/fruit_slice/level/LevelPlay.h"
#include "../games/juice/level/LevelPlay.h"
#include "../games/popcorn/level/LevelPlay.h"
#include "../games/toy_shop/level/ToyShopPlay.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/Preferences.h"
#include "engine/store/SecurePreferences.h"
#include "games/candy_collect/common/BoardBuilder.h"
#include "games/fastfood/common/Fillings.h"
#include "games/fruit_slice/level/SpriteSlicer2DDemoManager.h"
#include "games/toy_shop/level/ConveyorBelt.h"
#include "games/toy_shop/level/ToyShopLevel.h"
#include "shell/catalogue/GameHandler.h"
#include "shell/catalogue/GameManager.h"
#include "shell/catalogue/GameName.h"
#include "shell/lobby/LobbyScene.h"
#include "shell/map/MapGameSelectionUI.h"
#include "shell/map/ViewMap.h"
#include "shell/views/GameOverCleanUp.h"
#include "shell/views/PrivacyPolicy.h"
#include "shell/views/UIPopUPMenu.h"
#include "support/Harness.h"
#include "support/Lobby.h"
#include "support/Map.h"
#include "support/Touch.h"

namespace chain_test {
namespace {

using engine::Vec2;
using Games::GameName;
using Games::Lobby::ViewMap;
using testing_support::ChildPace;
using testing_support::Harness;
using testing_support::SceneOf;
using testing_support::StoredUnlocked;

// ---- a child's gestures on moving things
// The look comes first and the child then goes for what it sees at that moment, so these gestures
// take their target after the look (the support's Tap and Drag take it before).

// Down at `from`, along straight legs through `points` at a child's speed, resting `holdFrames`
// frames at the end, then up.
void ChildStroke(Harness& h, Vec2 from, std::initializer_list<Vec2> points, int holdFrames = 3) {
  testing_support::TouchDown(h, from);
  Vec2 at = from;
  for (Vec2 to : points) {
    const int steps = std::max(1, static_cast<int>(std::lround(ChildPace::DragSeconds(at, to) / Harness::kFrame)));
    for (int i = 1; i <= steps; ++i)
      testing_support::TouchMove(h, Vec2::Lerp(at, to, static_cast<float>(i) / static_cast<float>(steps)));
    at = to;
  }
  if (holdFrames > 0) h.Frames(holdFrames);
  testing_support::TouchUp(h, at);
}

// ---- clean-up: the waste into its bins, then the set's pieces onto their places
void PlayCleanUp(Harness& h) {
  namespace c = cleanup_test;
  h.Seconds(1.6);
  c::Wait(h, 1.2);
  c::TapLive(h, "DoneButton");
  c::Wait(h, 0.7);
  c::CloseTutorial(h);
  c::SortAllWaste(h);
  c::SlideToSecondPart(h);
  c::FitAllPieces(h);
  c::Wait(h, 2.5 + 0.8);
  ASSERT_NE(GameOverCleanUp::instance.get(), nullptr);
  ASSERT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
}

// ---- toy shop: the order taken off the belt, then the toy built
// The belt moves while the child looks, so the child picks a part after looking and drags it from
// where it is then.
void ShopTheOrderLikeAChild(Harness& h) {
  namespace t = toyshop_test;
  const double until = engine::Time::unscaledTime() + 240;
  while (t::Shop()->GetRemainingItemToCollect() > 0 && engine::Time::unscaledTime() < until) {
    h.Seconds(ChildPace::kLook);
    Games::ToyCollect::PathFollower* part = nullptr;
    for (Games::ToyCollect::PathFollower* p : t::OnBelt())
      if (p->CurrentNode >= 1 && t::Needed(p->PartName())) {
        part = p;
        break;
      }
    if (!part) continue;
    ChildStroke(h, t::At(part->childObject.get()), {t::At(t::Play()->target->node())});
    t::Wait(h, 0.2);
  }
  ASSERT_EQ(t::Shop()->GetRemainingItemToCollect(), 0) << "the order was not filled in time";
}

void PlayToyShop(Harness& h) {
  namespace t = toyshop_test;
  h.Seconds(1.6);
  t::FinishIntroAndWaitForShopping(h);
  ShopTheOrderLikeAChild(h);
  t::AssembleTheToy(h);
  t::Wait(h, 0.5 + 3.5 + 0.3);
  ASSERT_TRUE(Games::ToyCollect::ViewGameOver::instance->gameOverPopUp->isVisible);
}

// ---- fruit slice: five glasses of juice before the countdown ends
// The child looks for a fruit well clear of the bombs and then swipes through it where it is.
void FillTheGlassesLikeAChild(Harness& h) {
  namespace f = fruitslice_test;
  using Games::FruitSlice::SpriteSlicer2DDemoManager;
  // The countdown decides the level within its minute; the bound only keeps a fault from hanging.
  const double until = engine::Time::unscaledTime() + 120;
  while (SpriteSlicer2DDemoManager::animCounter < SpriteSlicer2DDemoManager::kGlasses && f::Slicer() &&
         !f::Slicer()->levelOver && engine::Time::unscaledTime() < until) {
    h.Seconds(ChildPace::kLook);
    engine::Node* fruit = f::FruitToCut();
    if (!fruit) continue;
    const Vec2 at = f::OnScreen(fruit);
    ChildStroke(h, at - Vec2{60, 20}, {at + Vec2{60, 20}}, 0);
  }
  f::Wait(h, 1.2);
}

void PlayFruitSlice(Harness& h) {
  namespace f = fruitslice_test;
  using Games::FruitSlice::SpriteSlicer2DDemoManager;
  h.Seconds(2.6);
  testing_support::TapOn(h, "DoneButton", SceneOf(GameName::FruitSlice));
  f::Wait(h, 0.9);
  testing_support::TapOn(h, "TutorialOkButton", SceneOf(GameName::FruitSlice));
  FillTheGlassesLikeAChild(h);
  ASSERT_EQ(SpriteSlicer2DDemoManager::animCounter, SpriteSlicer2DDemoManager::kGlasses)
      << "the countdown ran out before the glasses were filled";
  f::Wait(h, 3 + 2.7);
  ASSERT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
}

// ---- candy collect: a hundred candies caught in glasses of their colour
// The child watches a glass come along the belt and taps its colour when, after the look, the
// candy will fall into it: one candy a glass.
void CatchLikeAChild(Harness& h, int target) {
  namespace k = candy_test;
  using Games::CandyCollectBoard::CandyTrigger;
  namespace figures = Games::CandyCollectBoard::Figures;
  // Where a glass is when the child starts looking: the look and the press later, the candy
  // dropped then falls into its middle.
  const float start = -k::Lead() - figures::kBeltSpeed * static_cast<float>(ChildPace::kLook + Harness::kFrame);
  const double until = engine::Time::unscaledTime() + 600;
  while (k::CandyCollectManager::_score < target && engine::Time::unscaledTime() < until) {
    CandyTrigger* glass = nullptr;
    for (CandyTrigger* g : engine::FindObjectsOfType<CandyTrigger>(false)) {
      const float x = g->node()->position().x;
      if (x >= start - 0.03f && x < start + 0.03f) glass = g;
    }
    if (glass)
      k::TapColour(h, k::CodeOf(glass));
    else
      h.Frame();
  }
  k::Wait(h, 1.3);
}

void PlayCandyCollect(Harness& h) {
  namespace k = candy_test;
  h.Seconds(1.6 + 1.0);
  k::StartPlay(h);
  CatchLikeAChild(h, k::CandyCollectManager::kTarget);
  ASSERT_EQ(k::CandyCollectManager::_score, k::CandyCollectManager::kTarget);
  h.Seconds(2.6);
  ASSERT_NE(GameOverCleanUp::instance.get(), nullptr);
  ASSERT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
}

// ---- popcorn: three customers' boxes
void PlayPopcorn(Harness& h) {
  namespace p = popcorn_test;
  h.Seconds(1.6 + 1.0);
  p::Press(h, "DoneButton");
  p::Wait(h, 0.5 + 1.2 + 0.2);
  for (int i = 0; i < 3; ++i) {
    p::PlayOrder(h);
    if (i < 2) p::WaitForNextCustomer(h);
  }
  p::Wait(h, 1 + 0.5 + 0.5 + 2.5 + 0.6);
  ASSERT_NE(GameOverCleanUp::instance.get(), nullptr);
  ASSERT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
}

// ---- coffee: every customer's cup
void PlayCoffee(Harness& h) {
  namespace c = coffee_test;
  h.Seconds(1.6 + 1.0);
  c::Press(h, "DoneButton");
  for (int i = 0; i < c::Main()->totalCustomer; ++i) c::ServeOneCustomer(h);
  ASSERT_TRUE(c::WaitFor(
      h, [] { return GameOverCleanUp::instance && GameOverCleanUp::instance->gameOverPopup->isVisible; },
      1 + 0.9 + 2 + 2.5 + 1));
  c::Wait(h, 0.8);
}

// ---- fast food: fries, hot dog, sandwich and burger
void PlayFastFood(Harness& h) {
  namespace f = fastfood_test;
  h.Seconds(1.6 + 1.0);
  testing_support::TapOn(h, "DoneButton", f::Level());
  h.Seconds(0.6 + 1.2 + 1.1);
  f::PlayFries(h);
  f::ServeDish(h);
  f::WaitForNextCustomer(h);
  f::PlayHotDog(h);
  f::ServeDish(h);
  f::WaitForNextCustomer(h);
  f::PlaySandwich(h);
  f::ServeDish(h);
  f::WaitForNextCustomer(h);
  f::PlayBurger(h);
  f::ServeDish(h);
  h.Seconds(4 * 0.5 + 2 + 0.5 + 2.5 + 0.8);
  ASSERT_NE(GameOverCleanUp::instance.get(), nullptr);
  ASSERT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
}

// ---- juice: every customer's glass
void PlayJuice(Harness& h) {
  namespace j = juice_test;
  h.Seconds(1.6 + 1.0);
  j::Press(h, "DoneButton");
  j::Wait(h, 0.5 + 2 + 0.6 + 0.7);
  const int customers = j::Main()->totalCustomer;
  for (int customer = 1; customer <= customers; ++customer) {
    j::MakeJuice(h);
    j::Serve(h);
    if (customer < customers) j::WaitForNextCustomer(h);
  }
  j::Wait(h, 2.6 + 2 + 2.6 + 0.3);
  ASSERT_NE(GameOverCleanUp::instance.get(), nullptr);
  ASSERT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
}

// ---- cotton candy: made, decorated and eaten
// The child's finger swings the stick left and right across the machine at a child's speed until
// the candy is done.
void SpinTheCandyLikeAChild(Harness& h) {
  namespace c = cotton_test;
  ASSERT_NE(c::Stick(), nullptr);
  h.Seconds(ChildPace::kLook);
  const Vec2 start = testing_support::At("Stick", c::Level());
  const Vec2 left{c::ScreenOf({-1.2f, 0, 0}).x, start.y}, right{c::ScreenOf({0.8f, 0, 0}).x, start.y};
  testing_support::TouchDown(h, start);
  const double until = engine::Time::unscaledTime() + 40;
  Vec2 at = start;
  bool toRight = false;
  while (!c::Stick()->bFinished && engine::Time::unscaledTime() < until) {
    const Vec2 to = toRight ? right : left;
    const int steps = std::max(1, static_cast<int>(std::lround(ChildPace::DragSeconds(at, to) / Harness::kFrame)));
    for (int i = 1; i <= steps && !c::Stick()->bFinished; ++i)
      testing_support::TouchMove(h, Vec2::Lerp(at, to, static_cast<float>(i) / static_cast<float>(steps)));
    at = to;
    toRight = !toRight;
  }
  testing_support::TouchUp(h, at);
  ASSERT_TRUE(c::Stick()->bFinished) << "the candy was not done";
  c::Wait(h, 6.5);
}

void PlayCottonCandy(Harness& h) {
  namespace c = cotton_test;
  h.Seconds(1.6 + 1.0);
  c::FinishIntro(h);
  c::ChooseShape(h, 3);
  c::ChooseStick(h, 1);
  c::ChooseFlavour(h, 4);
  c::SwitchOn(h);
  SpinTheCandyLikeAChild(h);
  ASSERT_EQ(c::Play()->GamePhase, 10);
  c::Decorate(h, 2, 0);
  c::PressNext(h);
  c::Unwrap(h);
  c::EatItAll(h);
  ASSERT_TRUE(c::Manager()->levelCompleted);
  h.Seconds(2.6);
  ASSERT_NE(GameOverCleanUp::instance.get(), nullptr);
  ASSERT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
}

// ---- the chain
struct Level {
  GameName game;
  GameName endless;  // its endless mode, unlocked with the next game (None for clean-up)
  void (*play)(Harness&);
};

// In the order the levels unlock each other.
const Level kChain[] = {
    {GameName::CleanUp, GameName::None, PlayCleanUp},
    {GameName::ToyShop, GameName::ToyCollectFun, PlayToyShop},
    {GameName::FruitSlice, GameName::fruitSliceeFun, PlayFruitSlice},
    {GameName::CandyCollect, GameName::candyCollectFun, PlayCandyCollect},
    {GameName::PopcornMaker, GameName::popcornMakerFun, PlayPopcorn},
    {GameName::CoffeeMaker, GameName::CoffeeMakerFun, PlayCoffee},
    {GameName::FastFoodMaker, GameName::FastFoodMakerFun, PlayFastFood},
    {GameName::JuiceMaker, GameName::JuiceMakerFun, PlayJuice},
    {GameName::CottonCandy, GameName::cottonCandyFun, PlayCottonCandy},
};

struct UnlockChain : ::testing::Test {
  Harness h;
  // Cotton candy captures its candy's picture, which needs a screen that really draws.
  cotton_test::HeadlessScreen screen{h};
  ChildPace child;

  void SetUp() override {
    engine::Log::SetEcho(false);
    ASSERT_TRUE(screen.ok());
    Games::Lobby::RegisterLobbyScene();
    Games::CleanUp::RegisterScene();
    Games::ToyCollect::RegisterScene();
    Games::FruitSlice::RegisterScene();
    Games::CandyCollect::RegisterScene();
    Games::PopcornRecipe::RegisterScene();
    Games::CoffeeMaker::RegisterScene();
    Games::FastFoodMaker::RegisterScene();
    Games::JuiceMakerRecipe::RegisterScene();
    Games::CottonCandyShop::RegisterScene();
    // The fast food's fillings are drawn from the clock unless given a seed: every run the same.
    Games::FastFood::FillingSeed::source = [n = 0u]() mutable { return 4242u + n++; };
  }
  void TearDown() override {
    Games::FastFood::FillingSeed::source = nullptr;
    engine::Input::Reset();
    engine::Time::SetTimeScale(1);
    engine::Log::SetEcho(true);
  }

  ViewMap& map() { return *ViewMap::instance; }

  // The island the map shows, brought to the game's island first when another one is shown.
  Games::Lobby::MapGameSelectionUI* IslandOf(GameName game) {
    if (map().currentGameToShow != static_cast<int>(game)) {
      map().NavigateFromScrollerClicked(game);
      h.Seconds(0.7);
    }
    auto* island = map().currentGame ? map().currentGame->Get<Games::Lobby::MapGameSelectionUI>() : nullptr;
    EXPECT_NE(island, nullptr) << "no island shown";
    if (island) {
      EXPECT_EQ(island->gameName, game) << "the island shown is another game's";
    }
    return island;
  }

  // The level's island shows it open; a tap on it opens the game, not the locked-game popup.
  void Enter(GameName game) {
    auto* island = IslandOf(game);
    ASSERT_NE(island, nullptr);
    EXPECT_TRUE(island->isUnlocked) << Games::ToString(game);
    ASSERT_NE(island->lockImage.get(), nullptr);
    EXPECT_FALSE(island->lockImage->enabled()) << "the island of " << Games::ToString(game) << " shows its lock";
    engine::Scene* scene = testing_support::TapIsland(h, game);
    ASSERT_NE(scene, nullptr) << Games::ToString(game);
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), scene);
    EXPECT_FALSE(map().unlockErrorPopupMenu->isVisible) << "the map says " << Games::ToString(game) << " is locked";
  }

  // The level-complete popup's Home: back on the map, the level's scene gone; the notice of a newly
  // unlocked endless game is closed by its cross.
  void GoHome(const Level& level) {
    // The toy shop has an end dialog of its own; the other levels share the level-complete popup.
    engine::Component* popup = level.game == GameName::ToyShop
                                   ? static_cast<engine::Component*>(Games::ToyCollect::ViewGameOver::instance.get())
                                   : GameOverCleanUp::instance.get();
    ASSERT_NE(popup, nullptr);
    engine::Node* home = popup->node()->FindDeep("HomeButton");
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->activeInHierarchy());
    testing_support::Tap(h, testing_support::ScreenPointOf(home), 2);
    h.Seconds(0.3);
    EXPECT_EQ(Games::GameManager::instance->currentGameName, GameName::None);
    EXPECT_TRUE(testing_support::Shown(&map()));
    h.Seconds(1.8);
    EXPECT_EQ(SceneOf(level.game), nullptr);
    UIPopUPMenu* notice = map().notificationManager.get();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->isVisible, level.endless != GameName::None) << Games::ToString(level.game);
    if (notice->isVisible) {
      testing_support::Tap(h, testing_support::ScreenPointOf(notice->node()->FindDeep("CloseButton")));
      h.Seconds(0.5);
      EXPECT_FALSE(notice->isVisible);
    }
  }

  void AcceptPrivacy() {
    h.Seconds(1.0);
    ASSERT_NE(PrivacyPolicy::ins.get(), nullptr);
    h.Seconds(0.5);
    ASSERT_TRUE(PrivacyPolicy::ins->isVisible);
    testing_support::Tap(h, "AcceptButton");
    h.Seconds(0.5);
    EXPECT_FALSE(PrivacyPolicy::ins->isVisible);
    EXPECT_TRUE(engine::SecurePreferences::GetBool(PrivacyPolicy::kClickedKey, false));
  }
};

TEST_F(UnlockChain, AChildPlaysEveryLevelInTurnThroughTheMap) {
  // A first launch: nothing stored.
  ASSERT_EQ(engine::Preferences::GetString(Games::Lobby::GameHandler::savedGameNamePreference, ""), "");
  ASSERT_NE(h.LoadScene(Games::Lobby::kLobbySceneName, engine::LoadMode::Single), nullptr);
  AcceptPrivacy();
  for (size_t i = 0; i < std::size(kChain); ++i) {
    const Level& level = kChain[i];
    const GameName next = i + 1 < std::size(kChain) ? kChain[i + 1].game : GameName::None;
    SCOPED_TRACE(Games::ToString(level.game));
    if (next != GameName::None) {
      EXPECT_FALSE(StoredUnlocked(next)) << Games::ToString(next) << " before its turn";
    }
    if (level.endless != GameName::None) {
      EXPECT_FALSE(StoredUnlocked(level.endless));
    }
    Enter(level.game);
    if (HasFatalFailure()) return;
    level.play(h);
    if (HasFatalFailure()) return;
    GoHome(level);
    if (HasFatalFailure()) return;
    if (next != GameName::None) {
      EXPECT_TRUE(StoredUnlocked(next)) << Games::ToString(next);
      // The map has turned to the newest open island by itself.
      EXPECT_EQ(map().currentGameToShow, static_cast<int>(next));
    }
    if (level.endless != GameName::None) {
      EXPECT_TRUE(StoredUnlocked(level.endless));
    }
  }
  // The end of the chain: every level and every endless game stored open, and the map still opens
  // the game that the last level unlocks again.
  for (const Level& level : kChain) {
    EXPECT_TRUE(StoredUnlocked(level.game)) << Games::ToString(level.game);
    if (level.endless != GameName::None) {
      EXPECT_TRUE(StoredUnlocked(level.endless)) << Games::ToString(level.endless);
    }
  }
  Enter(GameName::CoffeeMaker);
}

}  // namespace
}  // namespace chain_test
