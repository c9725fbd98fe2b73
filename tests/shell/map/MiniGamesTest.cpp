// The endless-games menu, its tiles and the unlock notice.
#include <vector>

#include "engine/render/Resources.h"
#include "MapFixture.h"

namespace map_test {
namespace {

using Games::Lobby::MiniGameSelector;
using Games::Lobby::NotificationManager;

// Searches the live menu's list, skipping empty references, and returns null when no tile has that
// game. The callers use the result at once, so ask just for games that have a tile.
MiniGameSelector* Tile(GameName g) {
  for (auto& ref : ViewMiniGames::instance->miniGameSelectorList)
    if (ref && ref->gameName == g) return ref.get();
  return nullptr;
}

TEST_F(MapTest, TilesAreFullColourWhenUnlockedAndDarkGreyWithALockWhenNot) {
  Load({GameName::CleanUp, GameName::ToyShop, GameName::ToyCollectFun});
  ASSERT_EQ(menu().miniGameSelectorList.size(), 8u);
  const float grey = 53.0f / 255.0f;
  for (auto& tile : menu().miniGameSelectorList) {
    // Three games are unlocked, yet one tile may open: CleanUp and ToyShop are level games, and
    // unlocking them must not open an endless tile.
    const bool open = tile->gameName == GameName::ToyCollectFun;
    EXPECT_EQ(tile->isUnlocked, open) << Games::ToString(tile->gameName);
    EXPECT_EQ(tile->lockImage->enabled(), !open);
    EXPECT_EQ(tile->gameImage->color, open ? engine::Color(1, 1, 1, 1) : engine::Color(grey, grey, grey, 1));
    EXPECT_TRUE(engine::Resources::Exists(Games::Lobby::EndlessPicturePath(tile->gameName)));
  }
  // An unlock refreshes the tiles at once.
  handler().UnlockGame(GameName::FastFoodMakerFun);
  // No frame runs in between, so UnlockGame() itself has to bring the tiles up to date.
  EXPECT_TRUE(Tile(GameName::FastFoodMakerFun)->isUnlocked);
  EXPECT_FALSE(Tile(GameName::FastFoodMakerFun)->lockImage->enabled());
}

TEST_F(MapTest, EveryShowPopsTheTilesInOneAfterAnother) {
  Load();
  menu().Show();
  EXPECT_TRUE(Shown(&menu()));
  for (auto& tile : menu().miniGameSelectorList) EXPECT_EQ(tile->node()->localScale().x, 0.0f);
  // Tile i starts 0.1 s after the show plus its delay and takes 0.25 s.
  const std::vector<double> starts = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.6, 0.6};
  // Minus one marks a tile not yet at full size; a tile that never gets there keeps it and fails
  // the check. The expected end is the start plus 0.25 s, so 0.35 s for the first tile and 0.85 s
  // for the last three, well inside the 1.2 s watched. The tolerance of 0.04 s allows for looking
  // once a frame.
  std::vector<double> doneAt(8, -1);
  const double shown = engine::Time::time();
  while (engine::Time::time() - shown < 1.2) {
    h.Frame();
    for (size_t i = 0; i < 8; ++i)
      if (doneAt[i] < 0 && menu().miniGameSelectorList[i]->node()->localScale().x == 1.0f)
        doneAt[i] = engine::Time::time() - shown;
  }
  for (size_t i = 0; i < 8; ++i) EXPECT_NEAR(doneAt[i], starts[i] + 0.25, 0.04) << i;
}

TEST_F(MapTest, TheMenuReturnsToWhereItWasOpenedFrom) {
  Load();
  map().MiniGameClicked();
  h.Seconds(0.6);
  EXPECT_TRUE(Shown(&menu()));
  EXPECT_FALSE(Shown(&map()));
  engine::Log::Clear();
  menu().BackButtonClicked();
  EXPECT_TRUE(engine::Log::Contains("bagbuttonClicked"));
  h.Seconds(0.6);
  EXPECT_TRUE(Shown(&map()));
  EXPECT_FALSE(Shown(&menu()));
  // Opened from the title menu (absent here), the menu remembers it.
  menu().OpenMiniGameView();
  EXPECT_TRUE(menu().isFromMainMenu);
  EXPECT_TRUE(engine::Log::Contains("openingview"));
}

TEST_F(MapTest, ALockedTileNamesItsGameInThePopup) {
  Load();
  engine::Log::Clear();
  Tile(GameName::CoffeeMakerFun)->SelectGame();
  EXPECT_TRUE(engine::Log::Contains("select nimi"));
  // The text is set within the call, while the popup is given 0.3 s to appear. The current game
  // must stay None, which shows that the locked tile started nothing.
  EXPECT_EQ(map().uIErrorPopupMiniGame->gameName->text, "Coffee");
  h.Seconds(0.3);
  EXPECT_TRUE(map().uIErrorPopupMiniGame->isVisible);
  EXPECT_EQ(Games::GameManager::instance->currentGameName, GameName::None);
}

TEST_F(MapTest, SetImagePicksTheEndlessPictureOfALevelGame) {
  Load();
  auto& notice = *NotificationManager::instance;
  const struct {
    GameName game;
    const char* digit;
    const char* picture;
  } cases[] = {
      {GameName::CottonCandy, "4", "cottonCandyInfinite"},    {GameName::JuiceMaker, "8", "juiceMakerInfinite"},
      {GameName::FastFoodMaker, "7", "fastfoodMakerInfinite"}, {GameName::CoffeeMaker, "6", "coffeeMakerInfinite"},
      {GameName::PopcornMaker, "5", "popcornMakerInfinite"},  {GameName::CandyCollect, "2", "candyCollectInfinite"},
      {GameName::FruitSlice, "3", "fruitSliceInfinite"},      {GameName::ToyShop, "1", "toyCollectInfinite"},
  };
  for (const auto& c : cases) {
    engine::Log::Clear();
    notice.SetImage(c.game);
    // The whole log is compared, so the order and the number of lines both count: the game's name,
    // the digit, then the picture.
    const std::vector<std::string> expected = {Games::ToString(c.game), c.digit, c.picture};
    EXPECT_EQ(engine::Log::Lines(), expected);
    EXPECT_EQ(notice.image->sprite->name(), c.picture);
  }
  // Any other value logs the picture shown and changes nothing.
  for (GameName other : {GameName::CleanUp, GameName::None, GameName::FastFoodMakerFun}) {
    engine::Log::Clear();
    notice.SetImage(other);
    // The picture is still toyCollectInfinite because ToyShop is the last row of the table above;
    // moving that row changes what must be expected here.
    const std::vector<std::string> expected = {Games::ToString(other), "toyCollectInfinite"};
    EXPECT_EQ(engine::Log::Lines(), expected);
  }
}

TEST_F(MapTest, TheNoticeOpensOneAndAHalfSecondsAfterItIsAsked) {
  Load();
  auto& notice = *NotificationManager::instance;
  h.Frame();
  EXPECT_FALSE(notice.isVisible);
  notice.ShowNotification(GameName::None);
  // The looks at 1.45 s and 1.55 s bracket the delay, so a notice that opens at once or much too
  // late fails.
  h.Seconds(1.45);
  EXPECT_FALSE(notice.isVisible);
  h.Seconds(0.1);
  EXPECT_TRUE(notice.isVisible);
  notice.MessageHide();
  EXPECT_FALSE(notice.isVisible);
}

}  // namespace
}  // namespace map_test
