/*
 * Drives the analytics manager through a scripted service whose dependency answer the test gives
 * by hand. LoadLobby brings up the managers, which ask for the dependency check;
 * AnswerDependencies delivers the answer, and the next h.Frame() applies it on the main loop. From
 * there the tests look at the manager's flag, the service's collection switch, the events the
 * service received and the engine log. Log checks take the line count before a call and compare
 * what LinesFrom returns after it.
 */
#include <gtest/gtest.h>

#include "ServicesFixture.h"

using namespace services_test;
using services::DependencyStatus;
using services::Parameter;

namespace {

using AnalyticsTest = ServicesTest;

TEST_F(AnalyticsTest, ReadyOnlyAfterTheDependencyAnswerReachesTheMainLoop) {
  testing_support::Harness h;
  Services s = LoadLobby(h);
  EXPECT_EQ(AnalyticsManager::Ins.get(), s.analytics.get());
  EXPECT_TRUE(service->dependencyCheckAsked()) << "asked on the first frame";
  EXPECT_TRUE(engine::Log::Contains("Analytics: starting the service"));
  int raised = 0;
  // The event belongs to the class, so it can be subscribed to without the instance; `this` is the
  // key that Unsubscribe needs later.
  AnalyticsManager::OnAnalyticsInitialized.Subscribe([&] { ++raised; }, this);

  service->AnswerDependencies(DependencyStatus::Available);
  // The answer came on another thread: nothing of the game has changed yet.
  EXPECT_FALSE(s.analytics->IsInitialized);
  EXPECT_FALSE(service->collection());
  EXPECT_EQ(raised, 0);

  // One frame is enough to carry the answer over: the flag, the collection switch and the event
  // all change within it.
  h.Frame();
  EXPECT_TRUE(s.analytics->IsInitialized);
  EXPECT_TRUE(service->collection());
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(engine::Log::Contains("Analytics: the service is ready"));
  // Further frames must not raise the event again, so the count stays at 1.
  h.Frames(3);
  EXPECT_EQ(raised, 1);
  // The handler holds a reference to the local `raised`, so it has to leave the class-wide event
  // before this function returns.
  AnalyticsManager::OnAnalyticsInitialized.Unsubscribe(this);
}

TEST_F(AnalyticsTest, UnavailableDependenciesLeaveItOffForTheLaunch) {
  testing_support::Harness h;
  Services s = LoadLobby(h);
  service->AnswerDependencies(DependencyStatus::UnavailableMissing);
  h.Frames(5);
  EXPECT_FALSE(s.analytics->IsInitialized);
  EXPECT_FALSE(service->collection());
  EXPECT_TRUE(engine::Log::Contains("Analytics: could not resolve the service's dependencies: UnavailableMissing"));
  EXPECT_FALSE(engine::Log::Contains("--SetDefaultData--"));
  EXPECT_TRUE(service->fetches().empty());
  // Even a direct call sends nothing in this state; the event is dropped without an error.
  s.analytics->LogEvent("anything");
  EXPECT_TRUE(service->Events().empty());
}

TEST_F(AnalyticsTest, EventOperationsLogAlwaysAndSendOnlyWhenReady) {
  // One operation with its expected traces: `line` is the whole log line, while `event` and
  // `parameters` are what the service must receive.
  struct Case {
    std::function<void(AnalyticsManager&)> call;
    const char* line;  // nullptr: no log line
    std::string event;
    std::vector<Parameter> parameters;
  };
  // Arena and stars go into the parameter name, the level into its value. Level_End(2, 7, 3) sends
  // arena_2_level_id and arena_2_3stars_level_id, both "level_7"; without stars, Level_End(4, 1)
  // sends the single arena_4_continued_level_id = "level_1".
  const std::vector<Case> cases = {
      {[](AnalyticsManager& a) { a.LogEvent("shop_open"); }, nullptr, "shop_open", {}},
      {[](AnalyticsManager& a) { a.LogEvent_Tutorial_Start(); }, "tutorial_start", "tutorial_begin", {}},
      {[](AnalyticsManager& a) { a.LogEvent_Tutorial_Complete(); }, "tutorial_complete", "tutorial_complete", {}},
      {[](AnalyticsManager& a) { a.LogEvent_Level_Start(2, 7); },
       "level_start:     arenaId: 2,   levelId: 7",
       "level_start",
       {{"arena_2_level_id", "level_7"}}},
      {[](AnalyticsManager& a) { a.LogEvent_Level_End(2, 7, 3); },
       "level_end:     arenaId: 2,   levelId: 7,   stars: 3",
       "level_end",
       {{"arena_2_level_id", "level_7"}, {"arena_2_3stars_level_id", "level_7"}}},
      {[](AnalyticsManager& a) { a.LogEvent_Level_End(4, 1); },
       "level_end:     arenaId: 4,   levelId: 1",
       "level_end",
       {{"arena_4_continued_level_id", "level_1"}}},
      {[](AnalyticsManager& a) { a.LogEvent_Upgrade_Level(1, 9); },
       "upgrade_at_level:     arenaId: 1,   levelId: 9",
       "upgrade_at_level",
       {{"arena_1_level_id", "level_9"}}},
      {[](AnalyticsManager& a) { a.LogEvent_Rewarded_Video_Play("revive"); },
       "rewarded_video_play:     location: revive,   ",
       "rewarded_video_play",
       {{"location", "revive"}}},
      {[](AnalyticsManager& a) { a.LogEvent_EventEarnVirtualCurrency("coins", 5); },
       nullptr,
       "earn_virtual_currency",
       {{"virtual_currency_name", "coins"}, {"value", std::int64_t{5}}}},
      {[](AnalyticsManager& a) { a.LogEvent_EventSpendVirtualCurrency("coins", 3); },
       nullptr,
       "spend_virtual_currency",
       {{"virtual_currency_name", "coins"}, {"value", std::int64_t{3}}}},
  };
  testing_support::Harness h;
  Services s = LoadLobby(h);
  // Before the service is ready: only the log lines.
  for (const Case& c : cases) {
    const size_t before = engine::Log::Lines().size();
    c.call(*s.analytics);
    const auto written = LinesFrom(before);
    if (c.line) {
      EXPECT_EQ(written, std::vector<std::string>{c.line});
    } else {
      EXPECT_TRUE(written.empty()) << c.event;
    }
  }
  EXPECT_TRUE(service->Events().empty());

  service->AnswerDependencies(DependencyStatus::Available);
  h.Frame();
  for (const Case& c : cases) {
    const size_t before = engine::Log::Lines().size();
    c.call(*s.analytics);
    if (c.line) {
      EXPECT_EQ(LinesFrom(before), std::vector<std::string>{c.line});
    }
  }
  const auto events = service->Events();
  // The ten operations have now run twice, yet ten events are expected: those from before
  // readiness are neither sent nor kept for later. The assertion also guards the indexing below,
  // which pairs events with cases by order.
  ASSERT_EQ(events.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(events[i].first, cases[i].event);
    EXPECT_EQ(events[i].second, cases[i].parameters) << cases[i].event;
  }
}

TEST_F(AnalyticsTest, ManagersOutliveASingleSceneChange) {
  testing_support::Harness h;
  Services s = LoadLobby(h);
  // The new scene holds one plain node and no managers, so managers found after the change must be
  // the ones the lobby created.
  engine::SceneManager::Register("Other", [](engine::Scene&) { engine::Node::Create("other"); });
  ASSERT_NE(h.LoadScene("Other", engine::LoadMode::Single), nullptr);
  h.Frame();
  EXPECT_TRUE(s.analytics);
  EXPECT_TRUE(s.remote);
  EXPECT_FALSE(s.session) << "the session manager lives in the lobby scene";
}

}  // namespace
