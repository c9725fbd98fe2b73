/*
 * Checks how a remote value reaches the interstitial gate, from the start of the analytics service
 * to the end of a later frame. Once the service is ready, the remote manager sets defaults, lists
 * the keys and starts two fetches, and the second one's completion decides what happens next. The
 * fetch's end is logged and a successful one activated on the completing thread, while the gate
 * waits for the main loop. Tests therefore follow CompleteFetch(1, ...) with a frame before they
 * expect the gate to change.
 */
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "shell/services/LocalTime.h"

using namespace services_test;
using services::ConfigInfo;
using services::DependencyStatus;
using services::FetchFailureReason;
using services::LastFetchStatus;
using services::TaskOutcome;

namespace {

// Records the gate as the late frame hooks see it, i.e. before the end of the frame.
struct GateProbe : engine::Component {
  ENGINE_COMPONENT(GateProbe)
 public:
  // One reading per frame, so clearing it and running a single frame leaves exactly one entry.
  std::vector<bool> seen;

 protected:
  void OnLateUpdate() override { seen.push_back(RemoteConfigManager::IsInterstitialShow()); }
};

struct RemoteConfigTest : ServicesTest {
  testing_support::Harness h;
  Services s;
  engine::Ref<GateProbe> probe;
  // The answer is given but not yet applied: the first frame after this call makes the service
  // ready. A test can thus take its log position in between.
  void StartLobby() {
    s = LoadLobby(h);
    probe = engine::Node::Create("probe")->Add<GateProbe>();
    service->AnswerDependencies(DependencyStatus::Available);
  }
};

TEST_F(RemoteConfigTest, GateStaysOffUntilTheFetchCompletedThenIsSetOnTheMainLoopAtTheEndOfAFrame) {
  // "other" is there to show that all keys of the service are listed, not just the gate's.
  service->SetActive({{"is_interstitial_show", "false"}, {"other", "7"}});
  StartLobby();
  EXPECT_EQ(RemoteConfigManager::Ins.get(), s.remote.get());
  const size_t before = engine::Log::Lines().size();
  h.Frame();  // the service is ready: defaults, keys and the two fetches
  EXPECT_EQ(LinesFrom(before),
            (std::vector<std::string>{"Analytics: the service is ready", "--SetDefaultData--", "--DisplayAllKeys--",
                                      "key: is_interstitial_show", "key: other", "--FetchDataAsync--"}));
  EXPECT_EQ(service->defaultsSet(), 1);
  const auto fetches = service->fetches();
  // The fetches are told apart by index: 0 ignores the cache and has no completion callback, 1
  // accepts the default cache age and has one. This is why the tests complete number 1.
  ASSERT_EQ(fetches.size(), 2u);
  EXPECT_EQ(fetches[0].cacheAge.count(), 0);
  EXPECT_FALSE(fetches[0].done) << "the first fetch is not awaited";
  EXPECT_EQ(fetches[1].cacheAge, service->DefaultCacheAge());
  ASSERT_TRUE(fetches[1].done);

  // Waiting alone does not open the gate, however many frames pass; the fetch has to end first.
  h.Frames(10);
  EXPECT_FALSE(RemoteConfigManager::IsInterstitialShow());

  ConfigInfo info;
  info.lastFetchStatus = LastFetchStatus::Success;
  // A fixed time, put into the expected line by the same LocalTimeText, keeps the comparison
  // independent of the machine's time zone.
  info.fetchTime = std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 30));
  const size_t atFetch = engine::Log::Lines().size();
  service->CompleteFetch(1, TaskOutcome::Completed, info, {{"is_interstitial_show", "true"}});
  EXPECT_EQ(LinesFrom(atFetch),
            (std::vector<std::string>{"--FetchDataComplete--", "Fetch completed successfully!",
                                      "Remote data loaded and ready (last fetch time " +
                                          services::LocalTimeText(info.fetchTime) + ")."}));
  EXPECT_EQ(service->activations(), 1);
  EXPECT_TRUE(service->GetValue("is_interstitial_show").BooleanValue());
  EXPECT_FALSE(RemoteConfigManager::IsInterstitialShow()) << "the worker never sets the gate";

  // Drops the readings of the earlier frames so that only the deciding frame is judged.
  probe->seen.clear();
  h.Frame();
  EXPECT_EQ(probe->seen, std::vector<bool>{false}) << "set only after the end of the frame";
  EXPECT_TRUE(RemoteConfigManager::IsInterstitialShow());
  // The offset of 3 skips the completion lines already checked above.
  EXPECT_EQ(LinesFrom(atFetch + 3), (std::vector<std::string>{"--SetConfigData--", "****** Remote Data Set ******"}));
}

// Tests that run launches of their own.
using RemoteConfigLaunchTest = ServicesTest;

TEST_F(RemoteConfigLaunchTest, EveryFetchOutcomeStillAppliesTheValueTheServiceHolds) {
  // The outcome selects `taskLine`, while status and reason select `statusLine`; `gate` follows
  // from `active` alone.
  struct Case {
    TaskOutcome outcome;
    LastFetchStatus status;
    FetchFailureReason reason;
    const char* taskLine;
    std::string statusLine;  // empty: none
    std::map<std::string, std::string> active;
    bool gate;
  };
  const auto throttleEnd = std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 31));
  // The second case is faulted and throttled, yet the gate opens because the service still holds
  // "true". The last shows that an Invalid reason adds no status line and that "1" counts as true.
  // In the first nothing is active, and the gate stays off.
  const Case cases[] = {
      {TaskOutcome::Canceled, LastFetchStatus::Failure, FetchFailureReason::Error, "Fetch canceled.",
       "Fetch failed for unknown reason", {}, false},
      {TaskOutcome::Faulted, LastFetchStatus::Failure, FetchFailureReason::Throttled, "Fetch encountered an error.",
       "Fetch throttled until " + services::LocalTimeText(throttleEnd), {{"is_interstitial_show", "true"}}, true},
      {TaskOutcome::Completed, LastFetchStatus::Pending, FetchFailureReason::Invalid, "Fetch completed successfully!",
       "Latest Fetch call still pending.", {{"is_interstitial_show", "false"}}, false},
      {TaskOutcome::Faulted, LastFetchStatus::Failure, FetchFailureReason::Invalid, "Fetch encountered an error.",
       "", {{"is_interstitial_show", "1"}}, true},
  };
  for (const Case& c : cases) {
    // A new service per launch starts the fetch indexes and the activation count from zero. It
    // must be installed before the lobby loads.
    service = std::make_shared<ScriptedService>();
    services::AnalyticsService::Install(service);
    testing_support::Harness launch;
    Services lobby = LoadLobby(launch);
    service->AnswerDependencies(DependencyStatus::Available);
    launch.Frame();
    service->SetActive(c.active);
    ConfigInfo info;
    info.lastFetchStatus = c.status;
    info.lastFetchFailureReason = c.reason;
    info.throttledEndTime = throttleEnd;
    const size_t before = engine::Log::Lines().size();
    service->CompleteFetch(1, c.outcome, info);
    std::vector<std::string> expected{"--FetchDataComplete--", c.taskLine};
    if (!c.statusLine.empty()) expected.push_back(c.statusLine);
    EXPECT_EQ(LinesFrom(before), expected) << c.taskLine;
    EXPECT_EQ(service->activations(), 0) << "only a successful fetch is activated";
    launch.Frame();
    EXPECT_EQ(RemoteConfigManager::IsInterstitialShow(), c.gate) << c.statusLine;
    EXPECT_TRUE(engine::Log::Contains("****** Remote Data Set ******"));
  }
}

TEST_F(RemoteConfigTest, WithoutTheAnalyticsServiceThereIsNoFetchAndTheGateStaysOff) {
  // StartLobby is not used because it would answer Available.
  s = LoadLobby(h);
  service->AnswerDependencies(DependencyStatus::UnavailableOther);
  h.Frames(5);
  EXPECT_TRUE(service->fetches().empty());
  EXPECT_FALSE(RemoteConfigManager::IsInterstitialShow());
}

// The gate is read through the class, without an instance, so a value from an earlier launch could
// carry over within one process. The inner block ends the first launch before the next begins. The
// service still holds "true" at that point, so the gate is off because of the new launch and not
// because of the value.
TEST_F(RemoteConfigLaunchTest, EachLaunchStartsWithTheGateOff) {
  {
    testing_support::Harness first;
    service->SetActive({{"is_interstitial_show", "true"}});
    LoadLobby(first);
    service->AnswerDependencies(DependencyStatus::Available);
    first.Frame();
    service->CompleteFetch(1, TaskOutcome::Completed, ConfigInfo{});
    first.Frame();
    ASSERT_TRUE(RemoteConfigManager::IsInterstitialShow());
  }
  testing_support::Harness next;
  LoadLobby(next);
  EXPECT_FALSE(RemoteConfigManager::IsInterstitialShow());
}

TEST_F(RemoteConfigTest, AFetchThatEndsAfterTheClientIsGoneChangesNothing) {
  StartLobby();
  // This frame starts the fetches, so the manager is destroyed while its fetch is still open.
  h.Frame();
  engine::Destroy(s.remote->node());
  h.Frame();
  // The frame after Destroy has to have removed the manager; otherwise the rest would test a
  // living one.
  ASSERT_FALSE(s.remote);
  // With "true" held by the service, a late completion that was still applied would show as an
  // open gate.
  service->SetActive({{"is_interstitial_show", "true"}});
  service->CompleteFetch(1, TaskOutcome::Completed, ConfigInfo{});
  h.Frames(2);
  EXPECT_FALSE(RemoteConfigManager::IsInterstitialShow());
  EXPECT_FALSE(engine::Log::Contains("--SetConfigData--"));
}

}  // namespace
