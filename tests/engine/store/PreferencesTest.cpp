/*
 * Runs the plain key-value store through its static interface and checks it by reading values back
 * and by querying the SQLite file directly. The fixture opens the store in its own temporary
 * folder before each test and closes it afterwards. Store and log are shared by the whole process,
 * so SetUp also clears the log to make line counts belong to the running test. Reopening forces
 * later reads to come from the file, and the tests at the end fork a child and kill it to show
 * that finished writes outlive their process.
 */
#include "engine/store/Preferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "StoreTestSupport.h"
#include "engine/core/Log.h"

#if defined(__unix__) || defined(__APPLE__)
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
// Guards the tests at the end that need fork, waitpid and SIGKILL.
#define STORE_TEST_HAS_FORK 1
#endif

using engine::Log;
using engine::Preferences;

namespace {

class storePreferences : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    ASSERT_TRUE(Preferences::Open(folder.path()));
  }
  void TearDown() override { Preferences::Close(); }
  // Closing first means that later reads can only be answered from the file. A failed ASSERT ends
  // just this helper, not the test that called it.
  void Reopen() {
    Preferences::Close();
    ASSERT_TRUE(Preferences::Open(folder.path()));
  }
  store_test::TempFolder folder;
};

using Stored = std::variant<int, float, std::string>;

void Set(const std::string& key, const Stored& value) {
  // The lambda is instantiated once per alternative, so the branches must be `if constexpr`: with
  // a plain `if`, passing a string to SetInt would have to compile too.
  std::visit(
      [&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, int>) Preferences::SetInt(key, v);
        if constexpr (std::is_same_v<V, float>) Preferences::SetFloat(key, v);
        if constexpr (std::is_same_v<V, std::string>) Preferences::SetString(key, v);
      },
      value);
}

// Reads `key` back as the kind of `like`, with a default no case stores.
Stored Get(const std::string& key, const Stored& like) {
  // The numbers follow the order of the alternatives in Stored: int is 0, float 1, string 2.
  // Reordering the variant means changing this switch.
  switch (like.index()) {
    case 0: return Preferences::GetInt(key, 123456);
    case 1: return Preferences::GetFloat(key, 123.5f);
    default: return Preferences::GetString(key, "<default>");
  }
}

TEST_F(storePreferences, ValuesAndAwkwardKeysSurviveReopening) {
  // The byte strings with a NUL carry an explicit length, because the constructor would otherwise
  // stop at the NUL. The last two keys belong together: a store that cut keys at the NUL would
  // write "k\0ey" over "k", and "k" would then read back as "key with a NUL".
  const std::vector<std::pair<std::string, Stored>> cases = {
      {"zero", 0},
      {"negative", -1},
      {"largest", INT_MAX},
      {"smallest", INT_MIN},
      {"tenth", 0.1f},
      {"negativeFloat", -3.5f},
      {"denormal", 1e-45f},
      {"infinity", INFINITY},
      {"emptyText", std::string()},
      {"quotes", std::string("it's \"quoted\"'); DROP TABLE prefs; --")},
      {"unicode", std::string("Br\xC3\xB6tchen \xF0\x9F\x8D\x94")},
      {"nulInside", std::string("a\0b", 3)},
      {"", 42},
      {"key'); DELETE FROM prefs; --", 7},
      {"k", std::string("short key")},
      {std::string("k\0ey", 4), std::string("key with a NUL")},
  };
  for (const auto& [key, value] : cases) Set(key, value);
  Reopen();
  for (const auto& [key, value] : cases) {
    EXPECT_TRUE(Preferences::HasKey(key)) << key;
    // Comparing variants checks the kind as well as the value, and floats must match exactly,
    // without tolerance.
    EXPECT_EQ(Get(key, value), value) << "key \"" << key << "\"";
  }
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(storePreferences, MissingKeyOrAnotherKindGivesTheDefault) {
  EXPECT_EQ(Preferences::GetInt("missing", 5), 5);
  EXPECT_EQ(Preferences::GetFloat("missing", 2.5f), 2.5f);
  EXPECT_EQ(Preferences::GetString("missing", "fallback"), "fallback");
  EXPECT_EQ(Preferences::GetInt("missing"), 0);
  EXPECT_EQ(Preferences::GetFloat("missing"), 0.0f);
  EXPECT_EQ(Preferences::GetString("missing"), "");
  EXPECT_FALSE(Preferences::HasKey("missing"));

  // The three values look alike on purpose, so any conversion would show: reading the stored text
  // "1" as an int must give 123456, the default in Get, and not 1. The key that is never stored
  // supplies that default for comparison.
  const std::vector<Stored> kinds = {1, 1.0f, std::string("1")};
  for (const Stored& stored : kinds) {
    Set("key", stored);
    for (const Stored& asked : kinds) {
      if (asked.index() == stored.index()) continue;
      EXPECT_EQ(Get("key", asked), Get("never-stored", asked))
          << "stored kind " << stored.index() << ", asked kind " << asked.index();
    }
    EXPECT_TRUE(Preferences::HasKey("key"));
  }
}

TEST_F(storePreferences, WritingAgainReplacesValueAndKind) {
  Preferences::SetInt("music", 1);
  Preferences::SetInt("music", 0);
  // The default 7 tells a stored 0 from a missing key. After the switch to a string the same call
  // must give 7, which shows that the old integer is gone.
  EXPECT_EQ(Preferences::GetInt("music", 7), 0);
  Preferences::SetString("music", "off");
  EXPECT_EQ(Preferences::GetInt("music", 7), 7);
  EXPECT_EQ(Preferences::GetString("music"), "off");
}

TEST_F(storePreferences, DeleteKeyAndDeleteAllLast) {
  Preferences::SetInt("a", 1);
  Preferences::SetString("b", "two");
  Preferences::SetFloat("c", 3.0f);
  Preferences::DeleteKey("a");
  // Deleting an absent key must leave the other entries alone, as the read of "b" below confirms.
  Preferences::DeleteKey("not-there");
  Reopen();
  EXPECT_FALSE(Preferences::HasKey("a"));
  EXPECT_EQ(Preferences::GetString("b"), "two");
  Preferences::DeleteAll();
  Reopen();
  EXPECT_FALSE(Preferences::HasKey("b"));
  EXPECT_FALSE(Preferences::HasKey("c"));
  Preferences::SetInt("a", 4);  // the store still works after DeleteAll
  EXPECT_EQ(Preferences::GetInt("a"), 4);
}

// The layout documented in Preferences.h, read with plain SQLite.
TEST_F(storePreferences, FileHoldsTheDocumentedTable) {
  Preferences::SetInt("a", 5);
  Preferences::SetFloat("b", 0.5f);
  Preferences::SetString("c", "x");
  // SQLite may keep journal files beside the database while a connection is open, so the folder is
  // listed only after closing.
  Preferences::Close();
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) files.push_back(entry.path().filename());
  EXPECT_EQ(files, std::vector<std::string>{"preferences.sqlite"});  // no journal left behind

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2((folder.path() / "preferences.sqlite").string().c_str(), &db, SQLITE_OPEN_READONLY,
                            nullptr),
            SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  // quote() turns each value into its SQL literal, so NULL becomes readable text and strings gain
  // quotes. The float row, for example, reads "b|1|NULL|0.5|NULL": kind 1, with only fvalue
  // filled.
  ASSERT_EQ(sqlite3_prepare_v2(db,
                               "SELECT key, kind, quote(ivalue), quote(fvalue), quote(svalue) FROM prefs ORDER BY key",
                               -1, &st, nullptr),
            SQLITE_OK);
  std::vector<std::string> rows;
  while (sqlite3_step(st) == SQLITE_ROW) {
    std::string row;
    for (int c = 0; c < 5; ++c) row += std::string(c ? "|" : "") + reinterpret_cast<const char*>(sqlite3_column_text(st, c));
    rows.push_back(row);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  EXPECT_EQ(rows, (std::vector<std::string>{"a|0|5|NULL|NULL", "b|1|NULL|0.5|NULL", "c|2|NULL|NULL|'x'"}));
}

TEST_F(storePreferences, UnusableFolderKeepsValuesInMemoryAndLogs) {
  std::ofstream(folder.path() / "plain-file") << "not a folder";
  // No folder can be created below a plain file, whatever the user's permissions, so this Open
  // fails reliably.
  EXPECT_FALSE(Preferences::Open(folder.path() / "plain-file" / "prefs"));
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_NE(Log::Lines()[0].find("kept in memory"), std::string::npos) << Log::Lines()[0];
  Preferences::SetInt("k", 4);
  EXPECT_EQ(Preferences::GetInt("k"), 4);
  // Opening a usable folder drops what was held in memory; "k" is not carried over into the file.
  ASSERT_TRUE(Preferences::Open(folder.path()));
  EXPECT_FALSE(Preferences::HasKey("k"));
}

#if defined(__linux__)
// SDL takes the per-user folder from XDG_DATA_HOME on Linux.
TEST_F(storePreferences, UnopenedStoreOpensTheDefaultFolderOnFirstUse) {
  Preferences::Close();
  const char* previous = std::getenv("XDG_DATA_HOME");
  // Copied into a string because setenv may invalidate the pointer that getenv returned.
  const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
  setenv("XDG_DATA_HOME", folder.path().c_str(), 1);

  const std::filesystem::path expected = Preferences::DefaultFolder();
  EXPECT_EQ(expected.string().rfind(folder.path().string(), 0), 0u) << expected;
  // No Open comes before this call, so the write itself has to open the store. The read after the
  // next Close does the same.
  Preferences::SetInt("lazy", 9);
  EXPECT_TRUE(std::filesystem::exists(expected / "preferences.sqlite"));
  Preferences::Close();
  EXPECT_EQ(Preferences::GetInt("lazy"), 9);
  Preferences::Close();

  if (saved) {
    setenv("XDG_DATA_HOME", saved->c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
}
#endif

#if defined(STORE_TEST_HAS_FORK)
// Uses EXPECT because ASSERT macros need a function returning void.
int WaitForChild(pid_t child) {
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  return status;
}

TEST_F(storePreferences, WritesSurviveAProcessKilledRightAfterThem) {
  Preferences::Close();  // the child must not share the parent's connection
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Preferences::Open(folder.path());
    Preferences::SetInt("launches", 3);
    Preferences::SetFloat("volume", 0.25f);
    Preferences::SetString("list", "{\"savedGameList\":[]}");
    // SIGKILL cannot be caught, so no Close or destructor runs in the child: each value must have
    // left the process by the time its setter returned.
    raise(SIGKILL);
    _exit(0);
  }
  const int status = WaitForChild(child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  ASSERT_TRUE(Preferences::Open(folder.path()));
  EXPECT_EQ(Preferences::GetInt("launches"), 3);
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.25f);
  EXPECT_EQ(Preferences::GetString("list"), "{\"savedGameList\":[]}");
}

TEST_F(storePreferences, ProcessKilledWhileWritingKeepsEveryFinishedWrite) {
  Preferences::Close();
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    Preferences::Open(folder.path());
    // A number goes into the pipe only after its SetInt has returned, so whatever the parent reads
    // counts as a finished write.
    for (int i = 1;; ++i) {
      Preferences::SetInt("counter", i);
      if (write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(1);
    }
  }
  // With the parent's copy of the write end closed, read reports the end of the pipe if the child
  // stops early, instead of blocking forever.
  close(fds[1]);
  int acknowledged = 0;
  for (int value = 0; acknowledged < 25 && read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value);)
    acknowledged = value;
  kill(child, SIGKILL);
  WaitForChild(child);
  close(fds[0]);
  ASSERT_EQ(acknowledged, 25);

  ASSERT_TRUE(Preferences::Open(folder.path()));
  // The child may have got further than the parent read, say to 31 after 25 was acknowledged, so
  // the stored counter may be larger but never smaller.
  EXPECT_GE(Preferences::GetInt("counter"), acknowledged);
  Preferences::SetInt("after", 1);  // the file is still writable
  EXPECT_EQ(Preferences::GetInt("after"), 1);
  EXPECT_TRUE(Log::Lines().empty());
}
#endif

}  // namespace
