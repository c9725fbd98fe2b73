// A process writing both stores, killed at random moments: afterwards both stores open, pass
// SQLite's integrity check and hold either the value before or the value after the write.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>

#include "StoreTestSupport.h"
#include "engine/core/Log.h"
#include "engine/store/Preferences.h"
#include "engine/store/SecurePreferences.h"

#if defined(__unix__) || defined(__APPLE__)
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::Preferences;
using engine::SecurePreferences;

engine::StoreKeySource FileKey() {
  engine::StoreKeySource source;
  source.environmentVariable.clear();
  return source;
}

std::string IntegrityOf(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string verdict = "cannot open";
  if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      verdict = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    else
      verdict = sqlite3_errmsg(db);
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return verdict;
}

// The child: opens both stores and flips every value between its old and its new text until killed.
[[noreturn]] void WriteForever(const fs::path& folder) {
  SecurePreferences::Open(folder, FileKey());
  Preferences::Open(folder);
  for (;;) {
    for (const char* text : {"new", "old"}) {
      Preferences::SetString("SavedGameName", text);
      Preferences::SetInt("SessionId", text[0] == 'n' ? 2 : 1);
      SecurePreferences::SetString("FirstSessionEndTime", text);
    }
  }
}

// Forks the writers from a small process made before the test has grown: forking a large process
// under the sanitizers copies its page tables and costs tens of milliseconds a kill. Asked through
// a pipe with a folder and a delay, it starts a writer there, kills it after the delay and answers
// once the writer is gone.
class WriterLauncher {
 public:
  WriterLauncher() {
    int ask[2], answer[2];
    if (pipe(ask) != 0 || pipe(answer) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ask[1]);
      close(answer[0]);
      Serve(ask[0], answer[1]);
    }
    close(ask[0]);
    close(answer[1]);
    ask_ = ask[1];
    answer_ = answer[0];
  }
  ~WriterLauncher() {
    if (ask_ >= 0) close(ask_);  // the launcher ends when its pipe closes
    if (answer_ >= 0) close(answer_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }
  bool ok() const { return pid_ > 0 && ask_ >= 0; }
  // Starts a writer in `folder`, kills it after `micros` microseconds; true once it is gone.
  bool KillWriterAfter(const fs::path& folder, int micros) {
    const std::string line = std::to_string(micros) + " " + folder.string() + "\n";
    if (write(ask_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return false;
    char done = 0;
    return read(answer_, &done, 1) == 1 && done == 'k';
  }

 private:
  [[noreturn]] static void Serve(int ask, int answer) {
    std::string pending;
    char buffer[512];
    for (;;) {
      const ssize_t n = read(ask, buffer, sizeof buffer);
      if (n <= 0) _exit(0);
      pending.append(buffer, static_cast<size_t>(n));
      size_t end;
      while ((end = pending.find('\n')) != std::string::npos) {
        const std::string line = pending.substr(0, end);
        pending.erase(0, end + 1);
        const size_t space = line.find(' ');
        const long micros = std::stol(line.substr(0, space));
        const fs::path folder = line.substr(space + 1);
        const pid_t child = fork();
        if (child == 0) WriteForever(folder);
        const timespec pause{0, micros * 1000};
        nanosleep(&pause, nullptr);
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const char done = child > 0 ? 'k' : 'f';
        if (write(answer, &done, 1) != 1) _exit(1);
      }
    }
  }
  pid_t pid_ = -1;
  int ask_ = -1, answer_ = -1;
};

TEST(storeKilledWriter, BothStoresOpenWholeAfterEveryKill) {
  const auto seed = static_cast<std::uint32_t>(std::random_device{}());
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  WriterLauncher launcher;
  ASSERT_TRUE(launcher.ok());
  Log::SetEcho(false);
  // A killed process loses nothing the system already holds, so the files may live in memory
  // where there is such a folder: the writers' syncs to disk would only slow the kills down.
  std::error_code ec;
  const bool inMemory = fs::is_directory("/dev/shm", ec);
  store_test::TempFolder root(inMemory ? fs::path("/dev/shm") : fs::temp_directory_path());
  fs::path folder;
  constexpr int kKills = 300;
  for (int kill = 0; kill < kKills; ++kill) {
    // Every other run starts in an empty folder and is killed early, so kills land in the first
    // launch's key write too.
    const bool fresh = kill % 2 == 0;
    if (fresh) {
      folder = root.path() / std::to_string(kill);
      fs::create_directories(folder);
    }
    // The moment of the kill: somewhere in the writer's start or in its writes.
    const int latest = fresh ? 2000 : 6000;  // microseconds
    ASSERT_TRUE(launcher.KillWriterAfter(folder, std::uniform_int_distribution<int>(0, latest)(random)));

    SCOPED_TRACE("kill " + std::to_string(kill));
    for (const char* file : {"preferences.sqlite", "secure_preferences.sqlite"}) {
      if (fs::exists(folder / file)) {
        ASSERT_EQ(IntegrityOf(folder / file), "ok") << file;
      }
    }
    Log::Clear();
    ASSERT_TRUE(Preferences::Open(folder));
    ASSERT_TRUE(SecurePreferences::Open(folder, FileKey()));
    ASSERT_TRUE(Log::Lines().empty()) << Log::Lines().front();
    const std::string text = Preferences::GetString("SavedGameName", "old");
    EXPECT_TRUE(text == "old" || text == "new") << text;
    const int session = Preferences::GetInt("SessionId", 1);
    EXPECT_TRUE(session == 1 || session == 2) << session;
    const std::string secret = SecurePreferences::GetString("FirstSessionEndTime", "old");
    EXPECT_TRUE(secret == "old" || secret == "new") << secret;
    ASSERT_TRUE(Log::Lines().empty()) << Log::Lines().front();
    Preferences::Close();
    SecurePreferences::Close();
  }
  Log::SetEcho(true);
}

}  // namespace
#endif
