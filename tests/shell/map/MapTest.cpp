// The map: its carousel, arrows, scroll bar, locks and the turn to the newest unlocked game.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/Resources.h"
#include "shell/map/GameLockUI.h"
#include "shell/map/IslandTemplates.h"
#include "shell/map/MapGameSelectionUI.h"
#include "shell/map/MapScroller.h"
#include "MapFixture.h"

namespace map_test {
namespace {

using Games::Lobby::MapGameSelectionUI;
using engine::ui::Transition;

// Value 0 is CleanUp, 1 is CottonCandy and 2 is JuiceMaker; the tables below use the numbers 0 to
// 8.
GameName G(int v) { return static_cast<GameName>(v); }

struct ArrowState {
  bool interactable;
  bool animated;
};
// Checks on the way that an arrow's three signs agree: a pressable arrow has its Animator enabled
// and uses the Animation transition, a resting one has neither. These are EXPECTs, so a mismatch
// is reported and the caller still gets a state back. The arrow's node must carry an Animator.
ArrowState StateOf(const engine::ui::Button* arrow) {
  auto* animator = arrow->node()->Get<engine::anim::Animator>();
  EXPECT_EQ(animator->enabled(), arrow->interactable);
  EXPECT_EQ(arrow->transition == Transition::Animation, arrow->interactable);
  return {arrow->interactable, animator->enabled()};
}

TEST_F(MapTest, FirstFrameCountsTheIslandsAndListsTheScrollBarFromCottonCandyToCleanUp) {
  Load();
  EXPECT_EQ(map().length, 9);
  ASSERT_EQ(map().mapScrollerList.size(), 9u);
  // The list runs in value order from 1, so value v sits at index v - 1, and CleanUp, value 0,
  // comes last at index 8. Later tests pick items by index on this basis.
  for (int v = 1; v <= 8; ++v) EXPECT_EQ(map().mapScrollerList[v - 1]->currentGameName, G(v)) << v;
  EXPECT_EQ(map().mapScrollerList.back()->currentGameName, GameName::CleanUp);
  ASSERT_NE(map().currentGame.get(), nullptr);
  EXPECT_EQ(map().currentGame->localScale().x, 0.65f);
  EXPECT_EQ(map().currentGame->Get<MapGameSelectionUI>()->gameName, GameName::CleanUp);
  EXPECT_EQ(map().gameNameText->text, "Clean Up");
}

// Each arrow rests only at its own end of the chain, so it never stays disabled while the map
// can still turn its way.
TEST_F(MapTest, ArrowsAreEnabledWheneverTheMapCanTurnTheirWay) {
  Load();
  const struct {
    int value;
    // The arrows follow the chain from left to right, 0, 8, 7 and so on down to 1, not the size of
    // the value. So 0 has nothing to its left, 1 has nothing to its right, and 8, although the
    // highest value, has neighbours on both sides.
    bool left, right;
  } cases[] = {{0, false, true}, {1, true, false}, {2, true, true}, {5, true, true}, {8, true, true}};
  for (const auto& c : cases) {
    // The map stays where the row before left it. The first row asks for CleanUp, which is already
    // shown, and so checks the arrows as loading left them.
    map().NavigateFromScrollerClicked(G(c.value));
    EXPECT_EQ(StateOf(map().leftArrow.get()).interactable, c.left) << c.value;
    EXPECT_EQ(StateOf(map().rightArrow.get()).interactable, c.right) << c.value;
  }
  // From CleanUp straight to CottonCandy: the left arrow can still turn the map.
  map().NavigateFromScrollerClicked(GameName::CleanUp);
  map().NavigateFromScrollerClicked(GameName::CottonCandy);
  EXPECT_TRUE(map().leftArrow->interactable);
  EXPECT_FALSE(map().rightArrow->interactable);
  map().leftArrow->Press();
  EXPECT_EQ(map().currentGameToShow, 2);
}

TEST_F(MapTest, NextAndPreviousStepThroughTheValuesAndWrapAround) {
  Load();
  const struct {
    int from;
    bool next;
    int to;
  } cases[] = {{0, true, 1}, {3, true, 4}, {8, true, 0}, {0, false, 8}, {5, false, 4}, {1, false, 0}};
  for (const auto& c : cases) {
    // The index is set by hand, without turning the map there; Next and Previous work from this
    // number. One step up from 8 gives 0, and one step down from 0 gives 8.
    map().currentGameToShow = c.from;
    if (c.next)
      map().NextButtonClicked();
    else
      map().PreviousButtonClicked();
    EXPECT_EQ(map().currentGameToShow, c.to) << c.from << (c.next ? " next" : " previous");
    EXPECT_EQ(map().currentGame->Get<MapGameSelectionUI>()->gameName, G(c.to));
  }
  engine::Log::Clear();
  map().currentGameToShow = 4;
  map().NextButtonClicked();
  EXPECT_EQ(engine::Log::Lines().front(), "5");
  EXPECT_TRUE(engine::Log::Contains("4"));  // the scroll-bar index used (value - 1)
}

TEST_F(MapTest, NextBringsTheIslandFromTheLeftAndSendsTheOldOneRightToBeDestroyed) {
  Load();
  h.Seconds(0.1);
  engine::Node* old = map().currentGame.get();
  map().NextButtonClicked();
  engine::Node* island = map().currentGame.get();
  // No frame has run since the click, so the new island still stands exactly on the spawn point
  // and the old one is not gone yet, which makes two.
  EXPECT_EQ(island->position().x, map().leftSpawnPoint->position().x);
  EXPECT_EQ(IslandCount(), 2);
  h.Seconds(0.55);
  EXPECT_EQ(IslandCount(), 1);
  EXPECT_EQ(map().gameParent->GetChild(0), island);
  EXPECT_NEAR(island->position().x, map().centerPoint->position().x, 0.01);
  (void)old;
}

TEST_F(MapTest, ATurnBringsTheNewIslandFromTheSideTheChainOrderSays) {
  Load();
  const struct {
    int from, to;
    // The side comes from the chain, not from which value is larger: from 3 to 5 the island enters
    // from the left although the value rises, because 5 stands before 3.
    bool fromRight;
  } cases[] = {{0, 5, true}, {0, 1, true}, {3, 5, false}, {5, 3, true}, {5, 0, false}, {8, 0, false}};
  for (const auto& c : cases) {
    map().currentGameToShow = c.from;
    map().NavigateFromScrollerClicked(G(c.to));
    const float x = map().currentGame->position().x;
    const float expected = (c.fromRight ? map().rightSpawnPoint : map().leftSpawnPoint)->position().x;
    EXPECT_EQ(x, expected) << c.from << " -> " << c.to;
  }
  // A turn to the island shown does nothing.
  engine::Node* shown = map().currentGame.get();
  // The last row ended on 0, so this asks for the island already up; the same node must remain,
  // not a new copy.
  map().NavigateFromScrollerClicked(G(0));
  EXPECT_EQ(map().currentGame.get(), shown);
}

TEST_F(MapTest, ATurnMovesTheHighlighterAndScrollsTheBarToTheItem) {
  Load();
  map().NavigateFromScrollerClicked(GameName::JuiceMaker);
  // JuiceMaker has value 2, so its item is at index 1. The highlighter changes its parent within
  // the call, while the bar is given 0.8 s to travel.
  auto* item = map().mapScrollerList[1].get();
  EXPECT_EQ(map().highlighter->parent(), item->node());
  h.Seconds(0.8);
  EXPECT_NEAR(map().scrollRect->horizontalScrollbar->value(), item->scrollOffset, 0.001);
  EXPECT_NEAR(map().scrollRect->horizontalNormalizedPosition(), item->scrollOffset, 0.01);
  map().NavigateFromScrollerClicked(GameName::CleanUp);
  EXPECT_EQ(map().highlighter->parent(), map().mapScrollerList.back()->node());
  h.Seconds(0.8);
  EXPECT_NEAR(map().scrollRect->horizontalScrollbar->value(), 0, 0.001);
}

TEST_F(MapTest, ATapOnAScrollBarItemTurnsToItsGame) {
  Load();
  map().mapScrollerList[4]->node()->Get<engine::ui::Button>()->Press();
  EXPECT_EQ(map().currentGameToShow, 5);
}

TEST(MapShowTest, ShowPaintsTheLocksAndTurnsToTheNewestUnlockedGame) {
  engine::Log::SetEcho(false);
  const struct {
    std::vector<GameName> unlocked;
    // The value of the unlocked game furthest along the chain, which falls as more games open:
    // five open games reach 0, 8, 7, 6, 5 and give 5, nine give 1.
    int expected;
  } cases[] = {
      {{GameName::CleanUp}, 0},
      {{GameName::CleanUp, GameName::ToyShop, GameName::FruitSlice, GameName::CandyCollect, GameName::PopcornMaker},
       5},
      {{GameName::CleanUp, GameName::ToyShop, GameName::FruitSlice, GameName::CandyCollect, GameName::PopcornMaker,
        GameName::CoffeeMaker, GameName::FastFoodMaker, GameName::JuiceMaker, GameName::CottonCandy},
       1},  // all open: the newest is cotton candy, the last of the chain
  };
  for (const auto& c : cases) {
    testing_support::Harness fresh;
    Games::Lobby::SavedGames list = Games::Lobby::DefaultSavedGames();
    for (auto& e : list.savedGameList)
      for (GameName g : c.unlocked)
        if (e.gameName == g) e.isUnlock = true;
    // Saved before the scene loads, because the handler takes its unlocked games from this
    // preference.
    engine::Preferences::SetString(GameHandler::savedGameNamePreference, engine::Json::ToJson(list));
    engine::SceneManager::Register("OneMap", [](engine::Scene&) {
      engine::Node::Create("GameManager")->Add<Games::GameManager>();
      auto* handler = engine::Node::Create("GameHandler")->Add<GameHandler>();
      handler->viewMap = Games::Lobby::BuildViewMap(nullptr);
    });
    ASSERT_NE(fresh.LoadScene("OneMap"), nullptr);
    fresh.Frame();
    auto& m = *ViewMap::instance;
    // The map is first turned away to 6, which no row expects, so the value checked below has to
    // come from Show().
    m.NavigateFromScrollerClicked(GameName::FastFoodMaker);
    m.NavigateFromScrollerClicked(G(6));
    m.Show();
    EXPECT_EQ(m.currentGameToShow, c.expected) << c.unlocked.size();
    for (auto& lock : m.gameLockList) {
      bool open = false;
      for (GameName g : c.unlocked) open = open || g == lock->gameName;
      EXPECT_EQ(lock->lockImage->enabled(), !open) << Games::ToString(lock->gameName);
      EXPECT_EQ(lock->gameImage->color == engine::Color(1, 1, 1, 1), open);
    }
  }
  engine::Log::SetEcho(true);
}

TEST_F(MapTest, AnIslandPaintsItsLockOnItsFirstFrame) {
  Load({GameName::CleanUp, GameName::ToyShop});
  map().NavigateFromScrollerClicked(GameName::ToyShop);
  // The island sets its lock picture and colour on this frame, so the checks have to come after
  // it.
  h.Frame();
  auto* open = map().currentGame->Get<MapGameSelectionUI>();
  EXPECT_TRUE(open->isUnlocked);
  EXPECT_FALSE(open->lockImage->enabled());
  EXPECT_EQ(open->gameImage->color, engine::Color(1, 1, 1, 1));
  map().NavigateFromScrollerClicked(GameName::FruitSlice);
  h.Frame();
  auto* locked = map().currentGame->Get<MapGameSelectionUI>();
  EXPECT_FALSE(locked->isUnlocked);
  EXPECT_TRUE(locked->lockImage->enabled());
  EXPECT_EQ(locked->gameImage->color, Games::Lobby::kLockedIslandColor);
}

TEST_F(MapTest, IslandTemplatesExistForTheNineLevelGamesOnly) {
  for (int v = 0; v <= 8; ++v) {
    const std::string path = "Map/" + Games::ToString(G(v));
    EXPECT_TRUE(engine::Resources::Exists(path)) << path;
    engine::Node* t = Games::Lobby::LoadIslandTemplate(path);
    ASSERT_NE(t, nullptr) << path;
    // The same node comes back for the same path, so callers share one template and must not treat
    // it as their own.
    EXPECT_EQ(t, Games::Lobby::LoadIslandTemplate(path));  // made once
    auto* selection = t->Get<MapGameSelectionUI>();
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->gameName, G(v));
    EXPECT_FALSE(selection->gameText.empty());
  }
  // A name outside the nine level games gives null, and so does a level game's name under another
  // folder.
  for (const char* path : {"Map/None", "Map/ToyCollectFun", "Map/MiniGame", "Sea/CleanUp"})
    EXPECT_EQ(Games::Lobby::LoadIslandTemplate(path), nullptr) << path;
}

TEST_F(MapTest, TheEndlessButtonPulsesUntilTheMenuIsOpened) {
  Load();
  map().ActivateMiniGameButton();
  h.Seconds(0.3);
  EXPECT_NE(map().miniGameButton->localScale().x, 1.0f);
  map().MiniGameClicked();
  // The pulse may stop at whatever size it has reached; the test asks that the button stays at
  // that size, not that it returns to 1.
  const auto stopped = map().miniGameButton->localScale();
  h.Seconds(0.5);
  EXPECT_EQ(map().miniGameButton->localScale().x, stopped.x);
}

}  // namespace
}  // namespace map_test
