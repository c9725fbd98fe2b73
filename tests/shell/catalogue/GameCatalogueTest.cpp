/*
 * Checks the table of game modes and the table that says which games a finished level unlocks,
 * together with the lookups over them. A lookup by game gives a row pointer that is null for a
 * value without a row, while the chain lookup gives an optional. The last test follows each
 * endless mode to its level through the same table, so the rows also have to agree with each
 * other.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/catalogue/GameCatalogue.h"

using Games::GameMode;
using Games::GameName;

namespace {

// Every game mode has exactly one row; None and MiniGame have none.
TEST(GameCatalogueTest, OneRowPerGameMode) {
  std::set<GameName> seen;
  // The insertion reports false for a game that is already in the set, so a second row for the
  // same game fails here and is printed by name.
  for (const auto& row : Games::kGameModes) EXPECT_TRUE(seen.insert(row.game).second) << Games::ToString(row.game);
  for (GameName g : Games::AllGameNames) {
    const bool isMode = g != GameName::None && g != GameName::MiniGame;
    EXPECT_EQ(Games::FindGameMode(g) != nullptr, isMode) << Games::ToString(g);
  }
  EXPECT_EQ(Games::FindGameMode(static_cast<GameName>(42)), nullptr);
}

TEST(GameCatalogueTest, TheUnlockChain) {
  // The ends of the chain are special: CleanUp opens no endless mode, and CottonCandy, which has
  // no level after it, leads back to CoffeeMaker.
  const Games::UnlockChainEntry expected[] = {
      {GameName::CleanUp, GameName::ToyShop, GameName::None},
      {GameName::ToyShop, GameName::FruitSlice, GameName::ToyCollectFun},
      {GameName::FruitSlice, GameName::CandyCollect, GameName::fruitSliceeFun},
      {GameName::CandyCollect, GameName::PopcornMaker, GameName::candyCollectFun},
      {GameName::PopcornMaker, GameName::CoffeeMaker, GameName::popcornMakerFun},
      {GameName::CoffeeMaker, GameName::FastFoodMaker, GameName::CoffeeMakerFun},
      {GameName::FastFoodMaker, GameName::JuiceMaker, GameName::FastFoodMakerFun},
      {GameName::JuiceMaker, GameName::CottonCandy, GameName::JuiceMakerFun},
      {GameName::CottonCandy, GameName::CoffeeMaker, GameName::cottonCandyFun},
  };
  ASSERT_EQ(Games::kUnlockChain.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const auto& row = Games::kUnlockChain[i];
    EXPECT_EQ(row.level, expected[i].level) << i;
    EXPECT_EQ(row.next, expected[i].next) << i;
    EXPECT_EQ(row.endless, expected[i].endless) << i;
  }
  // Endless modes are not levels of the chain, so finishing one has no unlock row.
  EXPECT_FALSE(Games::UnlockChainFor(GameName::FastFoodMakerFun).has_value());
  EXPECT_EQ(Games::UnlockChainFor(GameName::JuiceMaker)->next, GameName::CottonCandy);
}

// An endless mode belongs to a level of the chain, shares its tile picture and shows its level.
TEST(GameCatalogueTest, EndlessModesBelongToTheirLevel) {
  for (GameName endless : Games::kEndlessModes) {
    const auto* row = Games::FindGameMode(endless);
    ASSERT_NE(row, nullptr);
    const auto* level = Games::FindGameMode(row->level);
    ASSERT_NE(level, nullptr) << Games::ToString(endless);
    EXPECT_EQ(level->mode, GameMode::Level);
    EXPECT_STREQ(level->endlessPicture, row->endlessPicture);
    EXPECT_EQ(Games::LevelOf(endless), row->level);
    // The string comparison above also accepts two null pointers, so the picture has to be tested
    // for presence separately.
    EXPECT_NE(row->endlessPicture, nullptr);
  }
  // A level can have a display name of its own, while this endless mode shows its enumerator's
  // name unchanged.
  EXPECT_EQ(Games::DisplayName(GameName::FastFoodMaker), "Fast Food");
  EXPECT_EQ(Games::DisplayName(GameName::FastFoodMakerFun), "FastFoodMakerFun");
  EXPECT_EQ(Games::LevelOf(GameName::None), GameName::None);
}

}  // namespace
