// Damaged store files and key files: moved aside (never deleted) with a log line, made again, and
// what is stored from then on is kept.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "engine/core/Log.h"
#include "engine/store/Preferences.h"
#include "engine/store/SecurePreferences.h"
#include "support/OddFiles.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::Preferences;
using engine::SecurePreferences;
using store_test::ReadFile;

// Clearing the variable name leaves the key file in the store's folder as the source of the key,
// so a variable set on the machine cannot get in the way of tests that read, spoil or compare
// store.key.
engine::StoreKeySource FileKey() {
  engine::StoreKeySource source;
  source.environmentVariable.clear();
  return source;
}

// sqlite3_open creates the file when it is absent, which the other-shape damage relies on. A
// failed ASSERT leaves this helper only; the calling test goes on with a failure recorded.
void RunSql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// The files beside `file` that were moved aside from it.
std::vector<fs::path> MovedAside(const fs::path& file) {
  std::vector<fs::path> found;
  // A moved file keeps its full old name in front, so preferences.sqlite is looked for as
  // preferences.sqlite.damaged- plus any ending.
  const std::string prefix = file.filename().string() + ".damaged-";
  // rfind with position 0 is a starts-with test. Names holding -journal are skipped, so a SQLite
  // journal moved along with its store is not counted as a second damaged store.
  for (const auto& entry : fs::directory_iterator(file.parent_path()))
    if (entry.path().filename().string().rfind(prefix, 0) == 0 &&
        entry.path().filename().string().find("-journal") == std::string::npos)
      found.push_back(entry.path());
  return found;
}

// Counts lines, not occurrences, over whatever the log holds since the last Log::Clear. That is
// why the tests clear the log just before the Open they examine.
int LinesContaining(const std::string& text) {
  return static_cast<int>(std::count_if(Log::Lines().begin(), Log::Lines().end(),
                                        [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

// Ways a store file gets damaged, applied to a closed, filled store file.
struct Damage {
  const char* name;
  std::function<void(const fs::path&)> apply;
};

// The table name is captured as a bare pointer, so it must outlive the returned list; the callers
// pass string literals. It has to be the store's own table name, so that one case yields a valid
// database whose table has the wrong columns.
std::vector<Damage> Damages(const char* otherShapeTable) {
  // Truncation keeps half of the file plus 100 bytes. A SQLite file is a whole number of pages, so
  // the extra 100 bytes make the cut fall inside a page instead of on a page border.
  return {
      {"truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2 + 100); }},
      {"random bytes",
       [](const fs::path& f) {
         std::string bytes(3000, '\0');
         // A fixed seed gives the same bytes at every run, so a failure can be repeated.
         unsigned state = 7;
         // Unsigned arithmetic wraps without undefined behaviour, and the shift takes the better
         // mixed upper bits. From state 7 the next state is 3429651764; shifted by 16 that is
         // 52332, whose low byte is 108.
         for (char& c : bytes) c = static_cast<char>((state = state * 1103515245u + 12345u) >> 16);
         // The temporary stream is closed at the end of this statement, so the bytes are on file
         // before the store is opened again.
         std::ofstream(f, std::ios::binary | std::ios::trunc) << bytes;
       }},
      {"not a database",
       [](const fs::path& f) { std::ofstream(f, std::ios::trunc) << "{\"these\": \"are notes, not a store\"}\n"; }},
      {"table of another shape",
       [otherShapeTable](const fs::path& f) {
         // Without the removal the filled database would be opened and CREATE TABLE would fail on
         // the existing table.
         fs::remove(f);
         RunSql(f, (std::string("CREATE TABLE ") + otherShapeTable + "(name TEXT, amount INTEGER);").c_str());
       }},
      {"folder in its place",
       [](const fs::path& f) {
         // A folder cannot be made where a file still stands. The inner folder makes it non-empty
         // and lets the test recognise it after the move.
         fs::remove(f);
         fs::create_directories(f / "inside");
       }},
  };
}

// Fills the store with enough rows that the file spans many pages.
template <typename Set>
void Fill(Set set) {
  // 150 values of 120 characters make 18000 bytes before keys and overhead. The letters repeat
  // every 26 rows, so filler27 holds 120 times the letter b.
  for (int i = 0; i < 150; ++i) set("filler" + std::to_string(i), std::string(120, static_cast<char>('a' + i % 26)));
}

TEST(storeHealing, DamagedPreferencesFileIsMovedAsideAndProgressIsKeptAgain) {
  for (const Damage& damage : Damages("prefs")) {
    SCOPED_TRACE(damage.name);
    store_test::TempFolder folder;
    const fs::path file = folder.path() / "preferences.sqlite";
    ASSERT_TRUE(Preferences::Open(folder.path()));
    Fill([](const std::string& k, const std::string& v) { Preferences::SetString(k, v); });
    Preferences::Close();
    damage.apply(file);
    const bool wasFile = fs::is_regular_file(file);
    // Taken before the store is opened again, for a byte by byte comparison with the moved file.
    // The folder case has no bytes to read and is checked by its inner folder instead.
    const std::string damagedBytes = wasFile ? ReadFile(file) : "";

    Log::Clear();
    EXPECT_TRUE(Preferences::Open(folder.path())) << (Log::Lines().empty() ? "" : Log::Lines().back());
    EXPECT_EQ(LinesContaining("moved aside"), 1);
    const auto aside = MovedAside(file);
    // ASSERT rather than EXPECT, because aside[0] is used next and an empty list would be read out
    // of bounds.
    ASSERT_EQ(aside.size(), 1u);
    if (wasFile) {
      EXPECT_EQ(ReadFile(aside[0]), damagedBytes) << "the damaged file is kept as it was";
    } else {
      EXPECT_TRUE(fs::is_directory(aside[0] / "inside"));
    }
    // The new store starts empty: no rows are rescued, not even from the truncated file.
    EXPECT_FALSE(Preferences::HasKey("filler3"));
    Preferences::SetInt("SessionId", 4);
    Preferences::Close();

    Log::Clear();
    // Closing and opening again proves that the value came from disk and not from memory. The
    // empty log shows that the healed store needs no second repair.
    ASSERT_TRUE(Preferences::Open(folder.path()));
    EXPECT_EQ(Preferences::GetInt("SessionId"), 4) << "progress is on disk again";
    EXPECT_TRUE(Log::Lines().empty());
    Preferences::Close();
  }
}

TEST(storeHealing, DamagedEncipheredFileIsMovedAsideAndValuesAreKeptAgain) {
  for (const Damage& damage : Damages("secure_prefs")) {
    SCOPED_TRACE(damage.name);
    store_test::TempFolder folder;
    const fs::path file = folder.path() / "secure_preferences.sqlite";
    ASSERT_TRUE(SecurePreferences::Open(folder.path(), FileKey()));
    Fill([](const std::string& k, const std::string& v) { SecurePreferences::SetString(k, v); });
    SecurePreferences::Close();
    // Read while both files are still good. Damage to the store alone must not lead to a new key,
    // so the same bytes are expected after healing.
    const std::string key = ReadFile(folder.path() / "store.key");
    damage.apply(file);

    Log::Clear();
    EXPECT_TRUE(SecurePreferences::Open(folder.path(), FileKey()));
    EXPECT_EQ(LinesContaining("moved aside"), 1);
    EXPECT_EQ(MovedAside(file).size(), 1u);
    EXPECT_EQ(ReadFile(folder.path() / "store.key"), key) << "the key is still good";
    SecurePreferences::SetBool("IsrivacyPolicyClicked", true);
    SecurePreferences::Close();

    ASSERT_TRUE(SecurePreferences::Open(folder.path(), FileKey()));
    EXPECT_TRUE(SecurePreferences::GetBool("IsrivacyPolicyClicked"));
    SecurePreferences::Close();
  }
}

TEST(storeHealing, StoreThatMayNotBeOpenedIsLeftAlone) {
  // A busy or forbidden file is not damage: nothing is moved, the run keeps values in memory.
  store_test::TempFolder folder;
  const fs::path file = folder.path() / "preferences.sqlite";
  ASSERT_TRUE(Preferences::Open(folder.path()));
  Preferences::SetInt("SessionId", 9);
  Preferences::Close();
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &holder), SQLITE_OK);
  // A second connection takes the exclusive lock, so the store finds a healthy file that it cannot
  // use. Open must report false without treating the lock as damage.
  ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
            SQLITE_OK);
  Log::Clear();
  EXPECT_FALSE(Preferences::Open(folder.path()));
  EXPECT_EQ(LinesContaining("moved aside"), 0);
  EXPECT_TRUE(MovedAside(file).empty());
  Preferences::Close();
  // Under locking_mode=EXCLUSIVE a COMMIT alone does not release the file lock; closing the
  // connection does. Both must come before the next Open, which then has to find the 9 untouched.
  sqlite3_exec(holder, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  ASSERT_TRUE(Preferences::Open(folder.path()));
  EXPECT_EQ(Preferences::GetInt("SessionId"), 9);
  Preferences::Close();
}

// A key file is 64 hex digits and a newline, 65 characters together. The size is tested first, so
// back() and end() - 1 are not reached on an empty text; the cast keeps negative char values away
// from isxdigit.
bool HoldsAKey(const fs::path& keyFile) {
  const std::string text = ReadFile(keyFile);
  return text.size() == 65 && text.back() == '\n' &&
         std::all_of(text.begin(), text.end() - 1, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

TEST(storeHealing, KeyFileWithoutAKeyIsMadeAgain) {
  struct Case {
    const char* name;
    const char* keyText;
  };
  // The short text has 63 hex digits, one fewer than a key needs, so a check for hex digits alone
  // would not reject it.
  for (const Case& c : {Case{"empty", ""}, Case{"not hex", "garbage-in-key-file"},
                        Case{"short", "00112233445566778899aabbccddeeff00112233445566778899aabbccddeef"}}) {
    // Whether values were stored decides the fate of the store file: with values it must go aside,
    // since the new key cannot read them; without values it stays where it is.
    for (const bool valuesStored : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (valuesStored ? ", values stored" : ", nothing stored"));
      store_test::TempFolder folder;
      const fs::path keyFile = folder.path() / "store.key";
      const fs::path file = folder.path() / "secure_preferences.sqlite";
      ASSERT_TRUE(SecurePreferences::Open(folder.path(), FileKey()));
      if (valuesStored) SecurePreferences::SetString("FirstSessionEndTime", "17:30");
      SecurePreferences::Close();
      // The store is closed by now, so the spoiled text is what the next Open reads.
      std::ofstream(keyFile, std::ios::trunc) << c.keyText;

      Log::Clear();
      EXPECT_TRUE(SecurePreferences::Open(folder.path(), FileKey()));
      EXPECT_TRUE(HoldsAKey(keyFile));
      // Compared for equality, so any permission for group or others fails the test as well.
      EXPECT_EQ(fs::status(keyFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
      EXPECT_EQ(MovedAside(keyFile).size(), 1u);
      EXPECT_EQ(MovedAside(file).size(), valuesStored ? 1u : 0u) << "values the lost key sealed are moved aside";
      EXPECT_EQ(LinesContaining("cannot be read without their key"), valuesStored ? 1 : 0);
      EXPECT_EQ(LinesContaining("a new key is made"), 1);
      // Holds in both variants: the value was either never stored or went aside with the old
      // store.
      EXPECT_FALSE(SecurePreferences::HasKey("FirstSessionEndTime"));
      SecurePreferences::SetBool("IsrivacyPolicyClicked", true);
      SecurePreferences::Close();

      Log::Clear();
      ASSERT_TRUE(SecurePreferences::Open(folder.path(), FileKey()));
      EXPECT_TRUE(SecurePreferences::GetBool("IsrivacyPolicyClicked")) << "values are kept on disk again";
      EXPECT_TRUE(Log::Lines().empty());
      SecurePreferences::Close();
    }
  }
}

// A key file that is no plain file (a pipe would block the reader for good) is moved aside like a
// key file without a key; a key file deleted beside sealed values moves the store aside once, with
// one line, instead of making a new key silently and logging the unreadable values at every launch.
TEST(storeHealing, KeyFileThatIsNoPlainFileOrIsGoneIsHandledAsALostKey) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> spoil;
  };
  std::vector<Case> cases = {{"deleted", [](const fs::path& k) { fs::remove(k); }}};
  // These kinds come from the test support at run time, so the number of cases can differ between
  // machines. The kind is captured by value because the function runs after this loop has ended.
  for (testing_support::OddFile kind : testing_support::OddFiles())
    if (testing_support::CanRefuse(kind))
      cases.push_back({testing_support::Describe(kind), [kind](const fs::path& k) {
                         fs::remove(k);
                         testing_support::MakeOddFile(k, kind);
                       }});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store_test::TempFolder folder;
    const fs::path keyFile = folder.path() / "store.key";
    const fs::path file = folder.path() / "secure_preferences.sqlite";
    ASSERT_TRUE(SecurePreferences::Open(folder.path(), FileKey()));
    SecurePreferences::SetString("FirstSessionEndTime", "17:30");
    SecurePreferences::Close();
    c.spoil(keyFile);

    Log::Clear();
    EXPECT_TRUE(SecurePreferences::Open(folder.path(), FileKey()));
    EXPECT_TRUE(HoldsAKey(keyFile));
    // Moved key files are not counted here, because the deleted case leaves none to move.
    EXPECT_EQ(MovedAside(file).size(), 1u) << "the values the lost key sealed are moved aside";
    EXPECT_EQ(LinesContaining("cannot be read without their key"), 1);
    EXPECT_FALSE(SecurePreferences::HasKey("FirstSessionEndTime"));
    SecurePreferences::SetBool("IsrivacyPolicyClicked", true);
    SecurePreferences::Close();

    Log::Clear();
    ASSERT_TRUE(SecurePreferences::Open(folder.path(), FileKey()));
    EXPECT_TRUE(SecurePreferences::GetBool("IsrivacyPolicyClicked"));
    EXPECT_TRUE(Log::Lines().empty()) << "nothing more is said at the next launch";
    SecurePreferences::Close();
  }
}

}  // namespace
