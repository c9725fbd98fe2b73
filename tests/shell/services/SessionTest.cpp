/*
 * Checks how SessionManager counts launches and records the end of the first and second session in
 * the stored preferences. Each Launch stands for one start of the app, and launches on the same
 * SharedFolder find what earlier ones stored. Time stands still unless a test adds to `now`, so
 * the times the manager stores can be compared exactly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <regex>
#include <vector>

#include "ServicesFixture.h"
#include "shell/services/LocalTime.h"

using namespace services_test;

namespace {

using std::chrono::hours;
using std::chrono::minutes;
using TimePoint = std::chrono::system_clock::time_point;

struct SessionTest : ServicesTest {
  SharedFolder folder;
  // 24 * 365 * 30 hours are 10950 days after the epoch, a fixed moment in late December 1999, so
  // results do not depend on the day of the run.
  TimePoint now = TimePoint(hours(24 * 365 * 30));
  void SetUp() override {
    ServicesTest::SetUp();
    // Reads `now` at every call, so a test moves time by changing the member. The base TearDown
    // clears the clock before this fixture is destroyed.
    SessionManager::clock = [this] { return now; };
  }
  static std::string Secure(const char* key) { return engine::SecurePreferences::GetString(key, "<absent>"); }
  // The default is true, so false proves that false was stored, while true can also mean that the
  // key is absent.
  static bool SecureBool(const char* key) { return engine::SecurePreferences::GetBool(key, true); }
};

TEST_F(SessionTest, LaunchCounterGrowsByOnePerLaunch) {
  for (int launch = 1; launch <= 3; ++launch) {
    Launch run(folder.path());
    Services s = LoadLobby(run.h);
    EXPECT_EQ(SessionManager::ins.get(), s.session.get());
    EXPECT_EQ(s.session->SessionId, launch);
    EXPECT_EQ(engine::Preferences::GetInt("PREFS_SESSIONID"), launch);
    EXPECT_TRUE(engine::Log::Contains("SessionId : " + std::to_string(launch)));
    EXPECT_EQ(s.session->GameStartTime, now);
    EXPECT_EQ(s.session->LevelStartTime, now);
    // Moves on so that a start time left over from the previous launch would fail the next round's
    // checks.
    now += hours(1);
  }
}

TEST_F(SessionTest, StoredCounterThatCannotGrowOrIsNoCountStaysValid) {
  struct Case {
    const char* name;
    std::function<void()> store;
    int expected;
  };
  // Adding one to this value would overflow a signed int, so the expected counter stays where it
  // is.
  const int largest = std::numeric_limits<int>::max();
  const std::vector<Case> cases = {
      {"at the largest number", [&] { engine::Preferences::SetInt("PREFS_SESSIONID", largest); }, largest},
      {"below zero", [] { engine::Preferences::SetInt("PREFS_SESSIONID", -40); }, 1},
      {"stored as text", [] { engine::Preferences::SetString("PREFS_SESSIONID", "12"); }, 1},
      {"stored as a fraction", [] { engine::Preferences::SetFloat("PREFS_SESSIONID", 12.5f); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder per case keeps the counter of one case out of the next.
    SharedFolder own;
    {
      Launch setup(own.path());
      // No lobby is loaded in this launch, so no SessionManager counts the value up before the
      // real run reads it.
      c.store();
    }
    Launch run(own.path());
    Services s = LoadLobby(run.h);
    EXPECT_EQ(s.session->SessionId, c.expected);
    EXPECT_EQ(engine::Preferences::GetInt("PREFS_SESSIONID"), c.expected);
  }
}

TEST_F(SessionTest, FirstPauseEndsTheFirstSessionAndTheNextResumeTheSecond) {
  Launch run(folder.path());
  Services s = LoadLobby(run.h);
  EXPECT_TRUE(s.session->IsFirstSession());
  EXPECT_EQ(Secure("SessionEndTime"), "<absent>");

  now += minutes(5);
  // Taken from the same `now` that the manager will read during the pause, hence the exact
  // comparison below.
  const std::string firstPause = services::LocalTimeText(now);
  run.h.engine().Pause(true);
  EXPECT_FALSE(s.session->IsFirstSession());
  EXPECT_EQ(Secure("FirstSessionEndTime"), firstPause);
  EXPECT_EQ(Secure("SessionEndTime"), firstPause);
  EXPECT_TRUE(SecureBool("IsSecondSession")) << "not before the resume";

  run.h.engine().Pause(false);
  EXPECT_FALSE(SecureBool("IsSecondSession"));

  now += minutes(7);
  const std::string secondPause = services::LocalTimeText(now);
  // If both texts were equal, the "written once" check below would prove nothing.
  ASSERT_NE(secondPause, firstPause);
  run.h.engine().Pause(true);
  EXPECT_EQ(Secure("SessionEndTime"), secondPause);
  EXPECT_EQ(Secure("FirstSessionEndTime"), firstPause) << "written once";
  EXPECT_TRUE(std::regex_match(secondPause, std::regex(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})"))) << secondPause;
}

TEST_F(SessionTest, TheLaunchAfterAPausedFirstSessionEndsTheSecondSession) {
  {
    Launch first(folder.path());
    LoadLobby(first.h);
    first.h.engine().Pause(true);  // and the app is closed while paused
    EXPECT_TRUE(SecureBool("IsSecondSession"));
  }
  Launch second(folder.path());
  Services s = LoadLobby(second.h);
  // No resume happened in either launch: loading the lobby after a finished first session is
  // enough to store the flag.
  EXPECT_FALSE(SecureBool("IsSecondSession"));
  EXPECT_FALSE(s.session->IsFirstSession());
}

TEST_F(SessionTest, ResumesWithoutAPauseOfTheFirstSessionChangeNothing) {
  Launch run(folder.path());
  Services s = LoadLobby(run.h);
  run.h.engine().Pause(false);
  EXPECT_TRUE(SecureBool("IsSecondSession"));
  EXPECT_TRUE(s.session->IsFirstSession());
  // SecureBool returns true for an absent key as well, so HasKey is needed to show that nothing
  // was written.
  EXPECT_FALSE(engine::SecurePreferences::HasKey("IsSecondSession"));
}

}  // namespace
