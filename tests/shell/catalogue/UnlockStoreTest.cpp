/*
 * Checks how the unlock list is loaded, queried, changed and stored. At load the handler reads the
 * stored text if there is one, falls back to the default list when that text is unusable, and
 * writes the list in use back; each unlock then stores the list and refreshes the map. The fake
 * map copies the stored text at each refresh, which lets the tests see that storing comes before
 * refreshing. Preferences that a test prepares have to be written before the lobby is loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LobbyFixture.h"

using namespace catalogue_test;
using Games::GameName;
using Games::Lobby::GameHandler;
using Games::Lobby::SavedGames;

namespace {

// The 17 entries stand in list order with only value 0 unlocked. The text is compared byte for
// byte, so field order, entry order and the absence of spaces all count.
const std::string kDefaultText =
    R"({"savedGameList":[{"gameName":0,"isUnlock":true},{"gameName":8,"isUnlock":false},)"
    R"({"gameName":7,"isUnlock":false},{"gameName":6,"isUnlock":false},{"gameName":5,"isUnlock":false},)"
    R"({"gameName":4,"isUnlock":false},{"gameName":3,"isUnlock":false},{"gameName":2,"isUnlock":false},)"
    R"({"gameName":1,"isUnlock":false},{"gameName":-2,"isUnlock":false},{"gameName":-4,"isUnlock":false},)"
    R"({"gameName":-3,"isUnlock":false},{"gameName":-6,"isUnlock":false},{"gameName":-7,"isUnlock":false},)"
    R"({"gameName":-8,"isUnlock":false},{"gameName":-9,"isUnlock":false},{"gameName":-5,"isUnlock":false}]})";

int LinesStartingWith(const std::string& prefix) {
  const auto& lines = engine::Log::Lines();
  // Searching backwards from position 0 can match only at the start of the line, which makes this
  // a prefix test.
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

// The default text with the entry of `value` unlocked.
std::string DefaultWithUnlocked(int value) {
  std::string text = kDefaultText;
  // The key and the closing part enclose the number, so 8 cannot match the entry of -8. For 8 the
  // entry ending in false is replaced by the same one ending in true, at the same place in the
  // list. A game that is already unlocked in the default text is not found and fails the
  // expectation below.
  const std::string locked = "{\"gameName\":" + std::to_string(value) + ",\"isUnlock\":false}";
  const size_t at = text.find(locked);
  EXPECT_NE(at, std::string::npos);
  if (at != std::string::npos)
    text.replace(at, locked.size(), "{\"gameName\":" + std::to_string(value) + ",\"isUnlock\":true}");
  return text;
}

SavedGames List(std::initializer_list<Games::Lobby::SavedGame> entries) { return SavedGames{entries}; }

using UnlockStoreTest = CatalogueTest;

TEST_F(UnlockStoreTest, FirstLaunchStoresTheDefaultListByteExactAndUsesIt) {
  testing_support::Harness h;
  ASSERT_FALSE(engine::Preferences::HasKey("SavedGamesFernhollow"));
  Lobby lobby = LoadLobby(h);
  EXPECT_EQ(GameHandler::instance.get(), lobby.handler.get());
  EXPECT_EQ(Stored(), kDefaultText);
  // The list in memory and the stored text are compared separately, since either could be right
  // without the other.
  EXPECT_EQ(engine::Json::ToJson(lobby.handler->savedGames), kDefaultText);
  // The first frame refreshes the map once; nothing was loaded, so nothing was logged as read.
  EXPECT_EQ(lobby.map->storedAtRefresh, std::vector<std::string>{kDefaultText});
  // A stored text is logged when it is read, so its absence shows that the first launch wrote the
  // list without reading one.
  EXPECT_FALSE(engine::Log::Contains(kDefaultText));
}

TEST_F(UnlockStoreTest, LaterLaunchReadsTheStoredListInPlaceOfTheAuthoredOne) {
  SharedFolder folder;
  {
    // This launch ends with the block, before the second begins. What the second one knows of the
    // ToyShop unlock can therefore come only through the shared folder.
    Launch first(folder.path());
    Lobby lobby = LoadLobby(first.h);
    lobby.handler->UnlockGame(GameName::ToyShop);
  }
  Launch second(folder.path());
  // An authored list that differs: the stored one wins, whole.
  Lobby lobby = LoadLobby(second.h, [](Games::GameManager&, GameHandler& handler) {
    // JuiceMaker is unlocked here but locked in the stored list, so a merge of the two lists would
    // show up as an unlocked JuiceMaker below.
    handler.savedGames = List({{GameName::CleanUp, true}, {GameName::JuiceMaker, true}});
  });
  const std::string expected = DefaultWithUnlocked(8);
  EXPECT_EQ(Stored(), expected);
  EXPECT_EQ(engine::Json::ToJson(lobby.handler->savedGames), expected);
  EXPECT_TRUE(engine::Log::Contains(expected)) << "the stored text is logged when read";
  EXPECT_TRUE(std::none_of(engine::Log::Lines().begin(), engine::Log::Lines().end(), [](const std::string& line) {
    return line.rfind("something wrong in badge fetching", 0) == 0;
  }));
  EXPECT_TRUE(lobby.handler->IsGameUnlocked(GameName::ToyShop));
  EXPECT_FALSE(lobby.handler->IsGameUnlocked(GameName::JuiceMaker));
}

TEST_F(UnlockStoreTest, StoredListWithoutAnEntryKeepsThatGameLockedForGood) {
  testing_support::Harness h;
  // CleanUp is unlocked, so this short list counts as valid and is kept as it stands instead of
  // being replaced by the default.
  const std::string stored = R"({"savedGameList":[{"gameName":0,"isUnlock":true}]})";
  engine::Preferences::SetString("SavedGamesFernhollow", stored);
  Lobby lobby = LoadLobby(h);  // the authored default has ToyShop
  lobby.handler->UnlockGame(GameName::ToyShop);
  EXPECT_FALSE(lobby.handler->IsGameUnlocked(GameName::ToyShop));
  // Unlocking changes entries that exist and adds none, so the stored text stays exactly as it
  // was.
  EXPECT_EQ(Stored(), stored);
  EXPECT_EQ(lobby.map->storedAtRefresh.size(), 1u) << "only the first-frame refresh";
}

TEST_F(UnlockStoreTest, UnlockStoresTheEntryAtItsPlaceAndRefreshesTheMapEachTime) {
  testing_support::Harness h;
  Lobby lobby = LoadLobby(h);
  const std::string expected = DefaultWithUnlocked(-8);

  lobby.handler->UnlockGame(GameName::FastFoodMakerFun);
  EXPECT_EQ(Stored(), expected);
  EXPECT_TRUE(lobby.handler->IsGameUnlocked(GameName::FastFoodMakerFun));
  // Already unlocked: stored and refreshed all the same.
  lobby.handler->UnlockGame(GameName::FastFoodMakerFun);
  EXPECT_EQ(Stored(), expected);
  // The three snapshots are the refresh of the first frame and one for each unlock. The first
  // unlock's snapshot already holds the new text, so the list was stored before the map was told.
  EXPECT_EQ(lobby.map->storedAtRefresh, (std::vector<std::string>{kDefaultText, expected, expected}));
}

TEST_F(UnlockStoreTest, IsGameUnlockedLogsOneLinePerMatchingEntryOnEveryCall) {
  testing_support::Harness h;
  Lobby lobby = LoadLobby(h);
  struct Case {
    GameName game;
    bool unlocked;
    const char* line;
  };
  const Case cases[] = {
      {GameName::CleanUp, true, "gameNameCleanUp"},
      {GameName::CoffeeMakerFun, false, "gameNameCoffeeMakerFun"},
      {GameName::fruitSliceeFun, false, "gameNamefruitSliceeFun"},
      {GameName::CottonCandy, false, "gameNameCottonCandy"},
  };
  for (const Case& c : cases) {
    // The creation of the lobby and the previous case leave lines behind, and the comparison below
    // is with the whole log.
    engine::Log::Clear();
    EXPECT_EQ(lobby.handler->IsGameUnlocked(c.game), c.unlocked) << c.line;
    EXPECT_EQ(lobby.handler->IsGameUnlocked(c.game), c.unlocked) << c.line;
    // Two calls give two lines, so the answer is neither cached nor logged just once. The line
    // joins "gameName" and the enumerator's name without a separator.
    EXPECT_EQ(engine::Log::Lines(), (std::vector<std::string>{c.line, c.line}));
  }
}

TEST_F(UnlockStoreTest, GameWithTwoEntriesAnswersForEitherAndUnlocksBothStoringTwice) {
  testing_support::Harness h;
  Lobby lobby = LoadLobby(h, [](Games::GameManager&, GameHandler& handler) {
    // CoffeeMaker stands in the list twice with opposite states, the locked entry first.
    handler.savedGames = List({{GameName::CoffeeMaker, false}, {GameName::CleanUp, true}, {GameName::CoffeeMaker, true}});
  });
  engine::Log::Clear();
  EXPECT_TRUE(lobby.handler->IsGameUnlocked(GameName::CoffeeMaker));
  // The answer is true although the first matching entry is locked, and both entries are logged,
  // so the scan goes on past the first match.
  EXPECT_EQ(engine::Log::Count("gameNameCoffeeMaker"), 2);

  lobby.map->storedAtRefresh.clear();
  lobby.handler->UnlockGame(GameName::CoffeeMaker);
  // The second CoffeeMaker entry was unlocked from the start. Changing the first one already gives
  // the final text, which is why both snapshots are equal.
  const std::string both =
      R"({"savedGameList":[{"gameName":4,"isUnlock":true},{"gameName":0,"isUnlock":true},{"gameName":4,"isUnlock":true}]})";
  // Each entry is stored, then the map refreshed, in turn.
  EXPECT_EQ(lobby.map->storedAtRefresh, (std::vector<std::string>{both, both}));
  EXPECT_EQ(Stored(), both);
}

TEST_F(UnlockStoreTest, GamesWithoutAnEntryAreLockedAndUnlockingThemChangesNothing) {
  testing_support::Harness h;
  Lobby lobby = LoadLobby(h);
  // The refresh of the first frame is dropped, so the list must still be empty at the end.
  lobby.map->storedAtRefresh.clear();
  // None and MiniGame are enumerators without an entry, and 99 is no enumerator at all; the store
  // treats the three alike.
  for (GameName game : {GameName::None, GameName::MiniGame, static_cast<GameName>(99)}) {
    engine::Log::Clear();
    EXPECT_FALSE(lobby.handler->IsGameUnlocked(game));
    lobby.handler->UnlockGame(game);
    EXPECT_FALSE(lobby.handler->IsGameUnlocked(game));
    EXPECT_EQ(LinesStartingWith("gameName"), 0);
  }
  EXPECT_EQ(Stored(), kDefaultText);
  EXPECT_TRUE(lobby.map->storedAtRefresh.empty());
}

TEST_F(UnlockStoreTest, UnreadableStoredListIsLoggedAndTheDefaultListIsUsed) {
  // The samples cover text that does not parse, a wrong type at the top, a game given by name
  // instead of number, a number in place of a boolean, and extra characters after a complete
  // object.
  const std::string bad[] = {
      "not json",
      "",
      "[]",
      "null",
      R"({"savedGameList":[{"gameName":"CleanUp","isUnlock":true}]})",
      R"({"savedGameList":[{"gameName":0,"isUnlock":1}]})",
      R"({"savedGameList":[{"gameName":0,"isUnlock":true}]} trailing)",
  };
  for (const std::string& text : bad) {
    testing_support::Harness h;
    engine::Preferences::SetString("SavedGamesFernhollow", text);
    Lobby lobby = LoadLobby(h);
    const auto& lines = engine::Log::Lines();
    const auto it = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.rfind("something wrong in badge fetching: the unlock list cannot be read", 0) == 0;
    });
    ASSERT_NE(it, lines.end()) << text;
    // The stored text is logged on the line after the message, so that line has to exist before it
    // is read.
    ASSERT_NE(it + 1, lines.end()) << text;
    EXPECT_EQ(*(it + 1), text) << "the stored text follows";
    EXPECT_EQ(engine::Json::ToJson(lobby.handler->savedGames), kDefaultText) << text;
    EXPECT_TRUE(lobby.handler->IsGameUnlocked(GameName::CleanUp)) << text;
    EXPECT_EQ(Stored(), kDefaultText) << "the list in use replaces the broken text";
    // The next unlock stores the whole default list with that game unlocked.
    lobby.handler->UnlockGame(GameName::ToyShop);
    EXPECT_TRUE(lobby.handler->IsGameUnlocked(GameName::ToyShop));
    // The unlock works on the default list that replaced the unusable text, so the result holds
    // all 17 entries with CleanUp and ToyShop unlocked.
    EXPECT_EQ(Stored(), DefaultWithUnlocked(8)) << text;
  }
}

// A list that reads but would keep the first island locked is as corrupt as one that does not
// read: logged with the reason, and the default list is stored over it.
TEST_F(UnlockStoreTest, AReadableListWithoutTheFirstGameUnlockedIsReplacedByTheDefault) {
  // These parse as objects but leave the first game closed in four ways: no list, an empty list, a
  // locked entry for game 0, and no entry for it.
  const std::string broken[] = {
      "{}",
      R"({"savedGameList":[]})",
      R"({"savedGameList":[{"gameName":0,"isUnlock":false},{"gameName":8,"isUnlock":true}]})",
      R"({"savedGameList":[{"gameName":8,"isUnlock":true}]})",
  };
  for (const std::string& text : broken) {
    testing_support::Harness h;
    engine::Preferences::SetString("SavedGamesFernhollow", text);
    Lobby lobby = LoadLobby(h);
    const auto& lines = engine::Log::Lines();
    const auto it = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.rfind("something wrong in badge fetching: the unlock list cannot be read", 0) == 0;
    });
    ASSERT_NE(it, lines.end()) << text;
    // The message has the same beginning as for unreadable text, so the reason is looked for in
    // the rest of the line.
    EXPECT_NE(it->find("first game"), std::string::npos) << *it;
    ASSERT_NE(it + 1, lines.end()) << text;
    EXPECT_EQ(*(it + 1), text) << "the stored text follows";
    EXPECT_TRUE(lobby.handler->IsGameUnlocked(GameName::CleanUp)) << text;
    EXPECT_EQ(engine::Json::ToJson(lobby.handler->savedGames), kDefaultText) << text;
    EXPECT_EQ(Stored(), kDefaultText) << text;
  }
}

TEST_F(UnlockStoreTest, NoMapOrNoHookSkipsTheRefresh) {
  testing_support::Harness h;
  // The hook is installed but there is no map to hand to it. The second half turns this round,
  // with a map and no hook.
  Lobby lobby = LoadLobby(h, [](Games::GameManager&, GameHandler& handler) { handler.viewMap = nullptr; });
  lobby.handler->UnlockGame(GameName::ToyShop);
  EXPECT_TRUE(lobby.map->storedAtRefresh.empty());
  GameHandler::onRefreshTiles = nullptr;
  lobby.handler->viewMap = lobby.map.get();
  lobby.handler->UnlockGame(GameName::FruitSlice);
  // The unlock itself must take effect even when nobody can be told to redraw.
  EXPECT_TRUE(lobby.handler->IsGameUnlocked(GameName::FruitSlice));
}

TEST_F(UnlockStoreTest, DeletingThePreferencesBeforeTheStoreReadsResetsTheList) {
  testing_support::Harness h;
  engine::Preferences::SetString("SavedGamesFernhollow", R"({"savedGameList":[]})");
  engine::Preferences::SetInt("MusicBrookvale", 1);
  Lobby lobby = LoadLobby(h, [](Games::GameManager& manager, GameHandler&) { manager.isDeletePlayerprefs = true; });
  // This key has nothing to do with unlocks, so its disappearance shows that the preferences were
  // deleted as a whole. Had the deletion come after the store wrote its list, the default text
  // expected next would be gone too.
  EXPECT_FALSE(engine::Preferences::HasKey("MusicBrookvale"));
  EXPECT_EQ(Stored(), kDefaultText);
}

}  // namespace
