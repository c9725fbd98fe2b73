// The built game refuses command lines it cannot use: one line on standard error, exit status 2,
// before any store is touched or any frame runs. And every launch draws a new game.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/store/SecurePreferences.h"
#include "support/OddFiles.h"

namespace {

namespace fs = std::filesystem;

// The command that starts the game: the built binary, through the emulator when cross-built.
std::string AppCommand() {
#ifdef SNACK_APP_EMULATOR
  return std::string(SNACK_APP_EMULATOR) + " '" + SNACK_APP_BINARY + "'";
#else
  return std::string("'") + SNACK_APP_BINARY + "'";
#endif
}

struct Outcome {
  int status = -1;
  std::string errors;
};

class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("snack-command-line-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  Outcome Start(const std::string& arguments, const std::string& errorFile = "stderr.txt") {
    const fs::path errors = folder / errorFile;
    const std::string command = AppCommand() + " --headless --prefs '" +
                                (folder / "prefs").string() + "' " + arguments + " >/dev/null 2>'" + errors.string() +
                                "'";
    const int raw = std::system(command.c_str());
    Outcome run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(errors);
    run.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
  }

  fs::path folder;
};

TEST_F(CommandLine, WhatCannotBeUsedIsRefusedWithOneLineAndStatusTwo) {
  const std::vector<std::string> refused = {
      "--seconds abc",
      "--seconds 0x10",
      "--seconds 1e",
      "--seconds .",
      "--screenshot ''",
      "--seconds nan",
      "--seconds inf",
      "--seconds -1",
      "--seconds 2s",
      "--seconds ''",
      "--window 1280x720junk",
      "--window 99999999999x720",
      "--window 1280x0",
      "--window -1280x720",
      "--window 1280x-720",
      "--window 1280",
      "--window x720",
      "--window ' 1280x720'",
      "--window 100000x100000",
      "--scene Lobby",
      "--scene NoSuchGame",
      "--seconds",
      "--bogus",
  };
  // All started at once: each is a whole program start under the sanitizers.
  std::vector<std::future<Outcome>> runs;
  for (size_t i = 0; i < refused.size(); ++i)
    runs.push_back(std::async(std::launch::async, [this, &refused, i] {
      return Start(refused[i] + " --seconds 0.05", "stderr" + std::to_string(i) + ".txt");
    }));
  for (size_t i = 0; i < refused.size(); ++i) {
    const std::string& arguments = refused[i];
    SCOPED_TRACE(arguments);
    const Outcome run = runs[i].get();
    EXPECT_EQ(run.status, 2);
    ASSERT_FALSE(run.errors.empty());
    EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << "one line: " << run.errors;
    EXPECT_FALSE(fs::exists(folder / "prefs" / "preferences.sqlite")) << "refused before any store is opened";
  }
}

TEST_F(CommandLine, UsableValuesRun) {
  const Outcome run = Start("--seconds 0.1 --window 640x360 --scene Sample");
  EXPECT_EQ(run.status, 0) << run.errors;
}

// Two launches of the toy-shop endless mode draw two shopping lists: the pictures of their screens
// differ (a fixed seed drew the same list, byte for byte, at every launch).
TEST_F(CommandLine, EveryLaunchDrawsANewGame) {
  std::vector<std::future<Outcome>> runs;
  for (int i = 0; i < 2; ++i)
    runs.push_back(std::async(std::launch::async, [this, i] {
      const std::string picture = (folder / ("launch" + std::to_string(i) + ".png")).string();
      return Start("--seconds 6 --window 640x360 --scene ToyCollectFun --screenshot '" + picture + "'",
                   "launch" + std::to_string(i) + ".txt");
    }));
  for (auto& run : runs) {
    const Outcome done = run.get();
    ASSERT_EQ(done.status, 0) << done.errors;
  }
  auto bytes = [this](int i) {
    std::ifstream in(folder / ("launch" + std::to_string(i) + ".png"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  const std::string first = bytes(0), second = bytes(1);
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(first != second) << "both launches drew the same game";
}

// A remote configuration that is a folder or a named pipe: the game starts, plays, says once that it
// refuses the file and ends on its own with status 0 (it used to abort, or to hang for good).
TEST_F(CommandLine, ARemoteConfigurationThatIsNoPlainFileIsRefusedAndTheGameRunsToItsEnd) {
  for (testing_support::OddFile kind : {testing_support::OddFile::Folder, testing_support::OddFile::NamedPipe}) {
    SCOPED_TRACE(testing_support::Describe(kind));
    fs::remove_all(folder / "prefs");
    testing_support::MakeOddFile(folder / "prefs" / "remote_config.json", kind);
    const Outcome run = Start("--seconds 4");
    EXPECT_EQ(run.status, 0) << run.errors;
    size_t refusals = 0;
    for (size_t at = run.errors.find("remote_config.json is refused ("); at != std::string::npos;
         at = run.errors.find("remote_config.json is refused (", at + 1))
      ++refusals;
    EXPECT_EQ(refusals, 1u) << run.errors;
  }
}

// The end of a desktop session is stored as a phone's is when the app goes to the background: a
// first session that was quit leaves its end time behind.
TEST_F(CommandLine, AQuitSessionStoresItsEnd) {
  const Outcome run = Start("--seconds 2");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_TRUE(engine::SecurePreferences::Open(folder / "prefs"));
  EXPECT_FALSE(engine::SecurePreferences::GetBool("IsFirstSession", true));
  EXPECT_FALSE(engine::SecurePreferences::GetString("FirstSessionEndTime").empty());
  EXPECT_FALSE(engine::SecurePreferences::GetString("SessionEndTime").empty());
  engine::SecurePreferences::Close();
}

}  // namespace
