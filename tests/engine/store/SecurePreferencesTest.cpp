/*
 * Checks the encrypted store: values come back after reopening, the database shows neither them
 * nor the key, and a value that cannot be unsealed reads as absent and is logged. The fixture
 * opens the store with a key file in a temporary folder, and Reopen can switch to another key
 * source over the same database. Peek and Poke go around the store with their own SQLite
 * connection to read or replace sealed text. Store and log are shared by the process, so tests
 * clear the log before counting the lines of particular reads.
 */
#include "engine/store/SecurePreferences.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sodium.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "engine/core/Log.h"

#if defined(__unix__) || defined(__APPLE__)
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#define STORE_TEST_HAS_FORK 1
#endif

using engine::Log;
using engine::SecurePreferences;
using engine::StoreKeySource;
using store_test::ReadFile;

namespace {

// The name is relative, and the tests find the file inside the store's folder. A different name
// therefore gives a different key over the same database.
StoreKeySource FileKey(const std::string& file = "store.key") {
  StoreKeySource source;
  source.environmentVariable.clear();  // the test machine's environment must not matter
  source.keyFile = file;
  return source;
}

// Sets an environment variable for one scope, then puts the old state back.
class ScopedEnv {
 public:
  // Keeps the `name` pointer without copying the text, so it must outlive the object, as a literal
  // does. A null `value` unsets the variable. The old value is copied, since setenv may invalidate
  // what getenv returned.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Counts lines, not occurrences: a line holding the text twice counts once.
int CountLinesContaining(const std::string& text) {
  return static_cast<int>(std::count_if(Log::Lines().begin(), Log::Lines().end(),
                                        [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

bool LogMentions(const std::string& text) { return CountLinesContaining(text) > 0; }

class storeSecurePreferences : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    ASSERT_TRUE(SecurePreferences::Open(folder.path(), FileKey()));
  }
  void TearDown() override { SecurePreferences::Close(); }
  // Keeps the folder and changes at most the key source, so a test can meet existing data with
  // another key.
  void Reopen(const StoreKeySource& source = FileKey()) {
    SecurePreferences::Close();
    ASSERT_TRUE(SecurePreferences::Open(folder.path(), source));
  }
  std::filesystem::path DatabaseFile() const { return folder.path() / "secure_preferences.sqlite"; }

  // Reads or rewrites the stored text of `key` with plain SQLite, as a tamperer would.
  std::string Peek(const std::string& key) {
    // Stays empty when the key has no row.
    std::string text;
    Query("SELECT value FROM secure_prefs WHERE key = ?1", key, nullptr, &text);
    return text;
  }
  void Poke(const std::string& key, const std::string& text) {
    // The row must already exist, because Query expects exactly one changed row.
    Query("UPDATE secure_prefs SET value = ?2 WHERE key = ?1", key, &text, nullptr);
  }

  store_test::TempFolder folder;

 private:
  // Serves both statements: `value` is given only for the update and `out` only for the select.
  // Lengths are passed explicitly so that a NUL does not cut the text, and SQLITE_TRANSIENT makes
  // SQLite take its own copy.
  void Query(const char* sql, const std::string& key, const std::string* value, std::string* out) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(DatabaseFile().string().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), SQLITE_OK);
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (value) {
      sqlite3_bind_text(st, 2, value->data(), static_cast<int>(value->size()), SQLITE_TRANSIENT);
    }
    const int rc = sqlite3_step(st);
    if (out && rc == SQLITE_ROW) *out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    EXPECT_TRUE(rc == SQLITE_ROW || rc == SQLITE_DONE) << sqlite3_errmsg(db);
    if (value) {
      // Without this check, an update with a misspelt key would match no row and still finish with
      // SQLITE_DONE, and the test would go on with undamaged data.
      EXPECT_EQ(sqlite3_changes(db), 1);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
  }
};

TEST_F(storeSecurePreferences, ValuesSurviveReopeningAndKindsStayApart) {
  const std::vector<std::pair<std::string, std::string>> strings = {
      {"SessionEndTime", "2024-05-01 10:00:00"},
      {"empty", ""},
      {"unicode", "Br\xC3\xB6tchen \xF0\x9F\x8D\x94"},
      {"nulInside", std::string("a\0b", 3)},
      {"long", std::string(10000, 'x')},
      {"key'); DROP TABLE secure_prefs; --", "quoted \"value\""},
      {"", "empty key"},
  };
  for (const auto& [key, value] : strings) SecurePreferences::SetString(key, value);
  SecurePreferences::SetBool("IsFirstSession", true);
  SecurePreferences::SetBool("IsRateUsClicked", false);
  Reopen();
  for (const auto& [key, value] : strings) {
    EXPECT_TRUE(SecurePreferences::HasKey(key)) << key;
    EXPECT_EQ(SecurePreferences::GetString(key, "<default>"), value) << key;
    EXPECT_TRUE(SecurePreferences::GetBool(key, true)) << "a string reads as the default boolean: " << key;
  }
  EXPECT_TRUE(SecurePreferences::GetBool("IsFirstSession"));
  // The default is the opposite of the stored value, so false can only come from the store.
  EXPECT_FALSE(SecurePreferences::GetBool("IsRateUsClicked", true));
  EXPECT_EQ(SecurePreferences::GetString("IsFirstSession", "<default>"), "<default>");
  EXPECT_TRUE(SecurePreferences::HasKey("IsRateUsClicked"));
  EXPECT_FALSE(SecurePreferences::HasKey("missing"));
  EXPECT_TRUE(SecurePreferences::GetBool("missing", true));
  EXPECT_EQ(SecurePreferences::GetString("missing"), "");
  // Missing keys and reads as the other kind are ordinary cases and log nothing, unlike damaged
  // values.
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(storeSecurePreferences, DeleteKeyAndDeleteAllLast) {
  SecurePreferences::SetBool("a", true);
  SecurePreferences::SetString("b", "two");
  SecurePreferences::DeleteKey("a");
  Reopen();
  EXPECT_FALSE(SecurePreferences::HasKey("a"));
  EXPECT_EQ(SecurePreferences::GetString("b"), "two");
  SecurePreferences::DeleteAll();
  Reopen();
  EXPECT_FALSE(SecurePreferences::HasKey("b"));
}

TEST_F(storeSecurePreferences, KeyFileIsMadeOnceAndOnlyForItsOwner) {
  const auto keyFile = folder.path() / "store.key";
  const std::string key = ReadFile(keyFile);
  // 64 lowercase hex digits, two for each of 32 bytes, and one final character that is not a hex
  // digit.
  ASSERT_EQ(key.size(), 65u);
  EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), 64u);
#if defined(__unix__) || defined(__APPLE__)
  EXPECT_EQ(std::filesystem::status(keyFile).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
#endif
  SecurePreferences::SetBool("IsSecondSession", true);
  Reopen();
  // Opening again must reuse the file: a new key would make the values already stored unreadable.
  EXPECT_EQ(ReadFile(keyFile), key);
  EXPECT_TRUE(SecurePreferences::GetBool("IsSecondSession"));
}

TEST_F(storeSecurePreferences, StoredFilesHoldNeitherTheKeyNorTheValues) {
  const std::string secret = "plain-secret-value-0123";
  SecurePreferences::SetString("FirstSessionEndTime", secret);
  // The same text is sealed twice under the same key name, so only a changing nonce can make the
  // two results differ.
  const std::string first = Peek("FirstSessionEndTime");
  SecurePreferences::SetString("FirstSessionEndTime", secret);
  EXPECT_NE(Peek("FirstSessionEndTime"), first) << "every value gets a fresh nonce";
  SecurePreferences::SetBool("IsrivacyPolicyClicked", true);
  SecurePreferences::Close();

  // Drops the final character and leaves the 64 digits. The key is then searched for in each
  // likely form: hex in both cases, raw bytes and base64.
  std::string hex = ReadFile(folder.path() / "store.key").substr(0, 64);
  std::string upperHex = hex;
  std::transform(upperHex.begin(), upperHex.end(), upperHex.begin(), ::toupper);
  unsigned char raw[32];
  ASSERT_EQ(sodium_hex2bin(raw, sizeof raw, hex.data(), hex.size(), nullptr, nullptr, nullptr), 0);
  char base64[sodium_base64_ENCODED_LEN(32, sodium_base64_VARIANT_ORIGINAL)];
  sodium_bin2base64(base64, sizeof base64, raw, sizeof raw, sodium_base64_VARIANT_ORIGINAL);
  // Base64 turns 3 bytes into 4 characters, so 32 bytes give 40 characters for the first 30 bytes
  // and a padded group for the last two. Searching for the first 40 keeps the match independent of
  // padding and of whatever follows the key.
  const std::vector<std::string> forbidden = {secret, hex, upperHex, std::string(reinterpret_cast<char*>(raw), 32),
                                              std::string(base64, 40)};

  std::string stored;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    if (entry.path().filename() != "store.key") stored += ReadFile(entry.path());
  // Proves that the database was really read; with an empty `stored`, the searches below would
  // succeed without testing anything.
  ASSERT_NE(stored.find("FirstSessionEndTime"), std::string::npos) << "key names stay plain";
  for (const std::string& text : forbidden) {
    EXPECT_EQ(stored.find(text), std::string::npos);
    EXPECT_FALSE(LogMentions(text));
  }
}

TEST_F(storeSecurePreferences, DamagedValueReadsAsAbsentAndLogsOneLine) {
  SecurePreferences::SetString("other", "elsewhere");
  // Validly sealed with the same encryption key, but for another entry. Its rejection under "flag"
  // shows that sealed text is tied to its key name.
  const std::string otherSealed = Peek("other");
  // Each function receives the sealed text and returns its replacement. The first turns the middle
  // character into 'A', or into 'B' if it was 'A' already, so the text is sure to change. Cutting
  // 4 characters removes one whole base64 group, so the rest still decodes and has to be rejected
  // for its content.
  const std::vector<std::pair<const char*, std::function<std::string(std::string)>>> damages = {
      {"one character changed", [](std::string s) { s[s.size() / 2] = s[s.size() / 2] == 'A' ? 'B' : 'A'; return s; }},
      {"not base64", [](std::string) { return std::string("not base64 !!!"); }},
      {"empty", [](std::string) { return std::string(); }},
      {"too short", [](std::string s) { return s.substr(0, 20); }},
      {"cut short", [](std::string s) { return s.substr(0, s.size() - 4); }},
      {"moved from another key", [&](std::string) { return otherSealed; }},
  };
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    // Writes a good value again in each round, because the previous round left a damaged one.
    SecurePreferences::SetString("flag", "secret-flag-value");
    Poke("flag", damage(Peek("flag")));
    Log::Clear();
    EXPECT_EQ(SecurePreferences::GetString("flag", "fallback"), "fallback");
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find("\"flag\""), std::string::npos) << Log::Lines()[0];
    EXPECT_FALSE(SecurePreferences::HasKey("flag"));
    EXPECT_TRUE(SecurePreferences::GetBool("flag", true));
    // GetString, HasKey and GetBool each try to unseal the value and log one line, which makes
    // three. HasKey thus needs a readable value, not just a row.
    EXPECT_EQ(Log::Lines().size(), 3u);
    EXPECT_FALSE(LogMentions("secret-flag-value"));
    EXPECT_EQ(SecurePreferences::GetString("other"), "elsewhere");
  }
}

TEST_F(storeSecurePreferences, AnotherKeyReadsAsAbsent) {
  SecurePreferences::SetString("SessionEndTime", "noon");
  SecurePreferences::SetBool("IsFirstSession", true);
  // Another key file that holds a key (a key file that is gone moves the store aside instead).
  std::ofstream(folder.path() / "other.key") << "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff\n";
  Reopen(FileKey("other.key"));
  Log::Clear();
  EXPECT_FALSE(SecurePreferences::HasKey("SessionEndTime"));
  EXPECT_EQ(SecurePreferences::GetString("SessionEndTime", "none"), "none");
  EXPECT_FALSE(SecurePreferences::GetBool("IsFirstSession"));
  // One line for each of the three reads above; the log was cleared after reopening.
  EXPECT_EQ(Log::Lines().size(), 3u);
  Reopen();  // the values are still there for the right key
  EXPECT_EQ(SecurePreferences::GetString("SessionEndTime"), "noon");
}

TEST_F(storeSecurePreferences, EnvironmentKeyComesFirst) {
  SecurePreferences::Close();
  // With the key file gone, a later check can tell whether opening with the variable creates one.
  std::filesystem::remove(folder.path() / "store.key");
  {
    // Mixes lowercase and uppercase digits, so both must be accepted.
    ScopedEnv env("SNACK_STORE_KEY", "00112233445566778899aabbccddeeff00112233445566778899AABBCCDDEEFF");
    ASSERT_TRUE(SecurePreferences::Open(folder.path()));
    SecurePreferences::SetString("SessionEndTime", "evening");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "store.key"));
    Reopen(StoreKeySource{});
    EXPECT_EQ(SecurePreferences::GetString("SessionEndTime"), "evening");
    EXPECT_FALSE(LogMentions("00112233"));
  }
  {
    ScopedEnv env("SNACK_STORE_KEY", nullptr);
    // The value from the block above was sealed with the key from the variable, so under the new
    // key file it must not be found.
    Reopen(StoreKeySource{});  // falls back to a fresh key file
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "store.key"));
    EXPECT_FALSE(SecurePreferences::HasKey("SessionEndTime"));
  }
}

// SetUp has already made a usable store.key, and the source still names it. A variable that is set
// but malformed must not fall through to that file: Open fails and values stay in memory.
TEST_F(storeSecurePreferences, UnusableKeySettingFallsBackToMemory) {
  struct Case {
    const char* name;
    const char* environment;  // value of the variable
  };
  // One digit more than the 64 a key needs. The string must outlive `cases`, which stores only its
  // pointer.
  const std::string tooLong(65, 'a');
  const std::vector<Case> cases = {
      {"short variable", "deadbeef"},
      {"long variable", tooLong.c_str()},
      {"variable not hex", "zz112233445566778899aabbccddeeff00112233445566778899aabbccddeeff"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SecurePreferences::Close();
    StoreKeySource source = FileKey();
    source.environmentVariable = "SNACK_TEST_STORE_KEY";
    ScopedEnv env("SNACK_TEST_STORE_KEY", c.environment);
    Log::Clear();
    EXPECT_FALSE(SecurePreferences::Open(folder.path(), source));
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find("kept in memory"), std::string::npos) << Log::Lines()[0];
    // The log may report the bad setting but must not repeat its value, which could be a mistyped
    // real key.
    EXPECT_FALSE(LogMentions(c.environment));
    SecurePreferences::SetBool("IsFirstSession", true);
    EXPECT_TRUE(SecurePreferences::GetBool("IsFirstSession"));
  }
}

#if defined(STORE_TEST_HAS_FORK)
TEST_F(storeSecurePreferences, WritesSurviveAKilledProcess) {
  // An SQLite connection must not be carried across a fork, so the child opens its own. It finds
  // the key file that SetUp made, which lets the parent read the values afterwards.
  SecurePreferences::Close();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SecurePreferences::Open(folder.path(), FileKey());
    SecurePreferences::SetBool("IsFirstSession", true);
    SecurePreferences::SetString("FirstSessionEndTime", "17:30");
    raise(SIGKILL);
    // Reached only if raise fails. It skips the test framework's cleanup in the child, and the
    // parent's WIFSIGNALED check then fails.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  Reopen();
  EXPECT_TRUE(SecurePreferences::GetBool("IsFirstSession"));
  EXPECT_EQ(SecurePreferences::GetString("FirstSessionEndTime"), "17:30");
}
#endif

}  // namespace
