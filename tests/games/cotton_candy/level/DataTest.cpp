// The item lock flags and their text form, and the input blocker's delayed release.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelPlay.h"
#include "engine/ui/Group.h"

namespace cotton_test {
namespace {

TEST(CottonData, MergingTheTextFormOnlySetsTheIndicesInsideTheArray) {
  struct Case {
    const char* text;
    std::vector<int> setAfter;  // on an array of 16 false flags
  };
  const Case cases[] = {
      {"", {}},
      {"3;x;20", {0, 3}},      // a piece that does not parse is 0; 20 lies outside
      {"5;", {0, 5}},          // a trailing ";" leaves an empty piece: index 0
      {"15;2;-1;7", {2, 7, 15}},
  };
  for (const Case& c : cases) {
    std::vector<bool> flags(16, false);
    GameData::SetUnlockedFromString(flags, c.text);
    std::vector<int> set;
    for (int i = 0; i < 16; ++i)
      if (flags[static_cast<size_t>(i)]) set.push_back(i);
    EXPECT_EQ(set, c.setAfter) << c.text;
  }
}

TEST(CottonData, AStoredTextAddsToTheFlagsAndNeverClearsOne) {
  Harness h;
  std::vector<bool> flags(8, false);
  flags[1] = true;
  GameData::SaveUnlocekedItemsToPP(3, flags);
  EXPECT_EQ(engine::Preferences::GetString("Data3"), "1");
  GameData::SaveUnlocekedItemsToPP(4, std::vector<bool>(8, false));
  EXPECT_EQ(engine::Preferences::GetString("Data4"), "");

  std::vector<bool> mine{true, false, true, false, false, false, false, false};
  GameData::SetUnlockedFromString(mine, engine::Preferences::GetString("Data3"));
  EXPECT_EQ(GameData::ToText(mine), "0;1;2");
  GameData::SetUnlockedFromString(mine, engine::Preferences::GetString("Data4"));
  EXPECT_EQ(GameData::ToText(mine), "0;1;2");
  // The defaults: the even items of a group, and 0, 2, 5, 7, 8, 10 of the sticks.
  EXPECT_EQ(GameData::ToText(GameData::UnlockedBows), "0;2;4;6");
  EXPECT_EQ(GameData::ToText(GameData::UnlockedSticks), "0;2;5;7;8;10");
}

TEST(CottonData, ALaterHoldOfInputDecidesWhenItComesBack) {
  Harness h;
  Node* layer = Node::Create("BlockAll");
  layer->Add<engine::ui::Group>()->catchesTouches = false;
  auto* blocker = Node::Create("Blocker")->Add<BlockClicks>();
  h.Frame();
  BlockClicks::HoldInput(3);
  h.Seconds(0.5);
  BlockClicks::HoldInput(1);
  EXPECT_TRUE(blocker->blocking());
  h.Seconds(0.9);
  EXPECT_TRUE(blocker->blocking());
  h.Seconds(0.2);
  EXPECT_FALSE(blocker->blocking());
  h.Seconds(2);
  EXPECT_FALSE(blocker->blocking());
}

}  // namespace
}  // namespace cotton_test
