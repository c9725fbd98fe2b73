/*
 * Checks the plain data at the base of the catalogue: the numeric values and printed names of the
 * game enumeration, the default unlock list, the texts of the stored keys and the JSON wrapper for
 * lists. No scene or engine object is built, so each test calls the functions directly and
 * compares the result with a literal. These literals pin data that is saved between launches, so
 * renumbering a game or renaming a field shows up here first.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "shell/catalogue/Constants.h"
#include "shell/catalogue/GameName.h"
#include "shell/catalogue/JsonHelper.h"
#include "shell/catalogue/SavedGames.h"

using Games::GameName;

namespace {

TEST(GameNameTest, ValuesAndNamesInDeclarationOrder) {
  const std::pair<int, const char*> expected[] = {
      {0, "CleanUp"},          {8, "ToyShop"},         {7, "FruitSlice"},      {6, "CandyCollect"},
      {5, "PopcornMaker"},     {4, "CoffeeMaker"},     {3, "FastFoodMaker"},   {2, "JuiceMaker"},
      {1, "CottonCandy"},      {-1, "None"},           {-2, "ToyCollectFun"},  {-3, "candyCollectFun"},
      {-4, "fruitSliceeFun"},  {-5, "cottonCandyFun"}, {-6, "popcornMakerFun"}, {-7, "CoffeeMakerFun"},
      {-8, "FastFoodMakerFun"}, {-9, "JuiceMakerFun"}, {-10, "MiniGame"},
  };
  // Both tables are indexed together below, so a difference in length has to end the test before
  // the loop reads past the shorter one.
  ASSERT_EQ(Games::AllGameNames.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(static_cast<int>(Games::AllGameNames[i]), expected[i].first) << i;
    EXPECT_EQ(Games::ToString(Games::AllGameNames[i]), expected[i].second) << i;
  }
  static_assert(sizeof(GameName) == 4 && std::is_signed_v<std::underlying_type_t<GameName>>);
}

TEST(GameNameTest, ValueOutsideTheEnumerationPrintsItsNumber) {
  // A value with no enumerator prints as its decimal number, sign included, so a damaged stored
  // value can still be recognised in a log.
  EXPECT_EQ(Games::ToString(static_cast<GameName>(42)), "42");
  EXPECT_EQ(Games::ToString(static_cast<GameName>(-11)), "-11");
}

TEST(DefaultSavedGamesTest, OneEntryPerLevelAndEndlessModeWithOnlyCleanUpUnlocked) {
  const auto list = Games::Lobby::DefaultSavedGames().savedGameList;
  ASSERT_EQ(list.size(), 17u);
  std::set<int> seen;
  for (const auto& entry : list) {
    const int v = static_cast<int>(entry.gameName);
    // The two ranges hold 9 level values and 8 endless values, 17 in all. With 17 entries and no
    // duplicates, each value must therefore appear exactly once; -1 (None) and -10 (MiniGame) fall
    // outside both.
    EXPECT_TRUE((v >= 0 && v <= 8) || (v >= -9 && v <= -2)) << v;
    EXPECT_TRUE(seen.insert(v).second) << "duplicate " << v;
    EXPECT_EQ(entry.isUnlock, entry.gameName == GameName::CleanUp) << v;
  }
  // The levels come first, in the order their finishes unlock each other, so that "next game"
  // from a level is the level it unlocked.
  const GameName chain[] = {GameName::CleanUp,      GameName::ToyShop,     GameName::FruitSlice,
                            GameName::CandyCollect, GameName::PopcornMaker, GameName::CoffeeMaker,
                            GameName::FastFoodMaker, GameName::JuiceMaker, GameName::CottonCandy};
  for (size_t i = 0; i < std::size(chain); ++i) EXPECT_EQ(list[i].gameName, chain[i]) << i;
}

TEST(ConstantsTest, KeyTexts) {
  EXPECT_STREQ(Games::Lobby::Constants::isMusicMuted, "IsMusicMuted");
  EXPECT_STREQ(Games::Lobby::Constants::isMasterMuted, "IsMasterMuted");
  EXPECT_STREQ(Games::Lobby::Constants::isRateUsClicked, "IsRateUsClicked");
  EXPECT_STREQ(Games::Lobby::Constants::isPrivacyPolicyClicked, "IsrivacyPolicyClicked");
}

TEST(JsonHelperTest, ItemsWrapperCompactIndentedAndBack) {
  using Games::Lobby::SavedGame;
  const std::vector<SavedGame> items{{GameName::CoffeeMakerFun, false}, {GameName::CleanUp, true}};
  const std::string compact = JsonHelper::ToJson(items);
  EXPECT_EQ(compact, R"({"Items":[{"gameName":-7,"isUnlock":false},{"gameName":0,"isUnlock":true}]})");
  const std::string indented = JsonHelper::ToJson(items, true);
  // The four spaces after the line break pin the indent width as well as the fact that the text is
  // indented.
  EXPECT_NE(indented.find("\n    \"Items\": ["), std::string::npos) << indented;

  for (const std::string& text : {compact, indented}) {
    auto back = JsonHelper::FromJson<SavedGame>(text);
    ASSERT_TRUE(back.has_value()) << text;
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[0].gameName, GameName::CoffeeMakerFun);
    EXPECT_TRUE((*back)[1].isUnlock);
  }
  // Reading needs an object whose "Items" is an array. A bare array and an "Items" holding a
  // single object both give an empty optional rather than an empty list.
  EXPECT_FALSE(JsonHelper::FromJson<SavedGame>(R"([{"gameName":0}])").has_value());
  EXPECT_FALSE(JsonHelper::FromJson<SavedGame>(R"({"Items":{"gameName":0}})").has_value());
}

}  // namespace
