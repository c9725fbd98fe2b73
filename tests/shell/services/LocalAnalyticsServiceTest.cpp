/*
 * Exercises the file-backed analytics service: events appended as JSON lines, configuration read
 * from a JSON file, and a worker thread that answers the asynchronous calls. Most tests use a
 * fixture with its own folder and a clock they move by hand; they start a call, let WaitIdle drain
 * the worker, then check the result. Fetched values take effect in two steps, a fetch and then
 * ActivateFetched. Other tests run the managers over this service from launch, feed it files it
 * must refuse, and end it while a task is still running.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

#include "ServicesFixture.h"
#include "engine/core/Log.h"
#include "shell/services/LocalAnalyticsService.h"
#include "support/OddFiles.h"

using namespace services_test;
using services::DependencyStatus;
using services::LastFetchStatus;
using services::LocalAnalyticsService;
using services::TaskOutcome;

namespace {

using TimePoint = std::chrono::system_clock::time_point;

// Binary mode keeps line ends as written, so results compare byte for byte. A file that cannot be
// opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
// Replaces the whole content. The temporary stream closes at the end of the statement, so the text
// is on file before a following fetch reads it. The parent folder must exist already.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

struct LocalServiceTest : ::testing::Test {
  SharedFolder folder;
  // A fixed start, 262,800 hours past the epoch, makes fetch times exact and lets a test age the
  // cache by adding to it.
  TimePoint now = TimePoint(std::chrono::hours(24 * 365 * 30));
  // Declared last so that it is destroyed first, while the folder and the `now` its clock reads
  // still exist.
  std::unique_ptr<LocalAnalyticsService> service;
  void SetUp() override {
    LocalAnalyticsService::Settings settings;
    settings.dataFolder = folder.path() / "data";
    settings.configFile = folder.path() / "remote.json";
    settings.clock = [this] { return now; };
    service = std::make_unique<LocalAnalyticsService>(settings);
  }
  // Runs one fetch to its end.
  TaskOutcome Fetch(std::chrono::seconds cacheAge) {
    // No test here expects Canceled from Fetch, so a callback that never ran shows up as a wrong
    // outcome. The callback writes to these locals by reference, which is why WaitIdle must come
    // before the return.
    TaskOutcome outcome = TaskOutcome::Canceled;
    std::thread::id thread;
    service->FetchAsync(cacheAge, [&](TaskOutcome o) {
      outcome = o;
      thread = std::this_thread::get_id();
    });
    service->WaitIdle();
    EXPECT_NE(thread, std::this_thread::get_id()) << "answered on the worker";
    return outcome;
  }
};

// Events logged while collection is off are dropped, not queued: "before" does not appear once
// collection is turned on. The file is read without WaitIdle, so an event must be on file when
// LogEvent returns. Text parameters are quoted, and the integer 5 is written bare.
TEST_F(LocalServiceTest, EventsAreAppendedOnlyWhileCollectionIsOn) {
  service->LogEvent("before", {{"a", "b"}});
  service->SetAnalyticsCollectionEnabled(true);
  service->LogEvent("level_start", {{"arena_1_level_id", "level_2"}});
  service->LogEvent("earn_virtual_currency", {{"virtual_currency_name", "coins"}, {"value", std::int64_t{5}}});
  service->SetAnalyticsCollectionEnabled(false);
  service->LogEvent("after");
  EXPECT_EQ(ReadFile(folder.path() / "data" / "analytics_events.jsonl"),
            "{\"name\":\"level_start\",\"parameters\":{\"arena_1_level_id\":\"level_2\"}}\n"
            "{\"name\":\"earn_virtual_currency\",\"parameters\":{\"virtual_currency_name\":\"coins\",\"value\":5}}\n");
}

TEST_F(LocalServiceTest, DependencyCheckPreparesTheDataFolderOnTheWorker) {
  DependencyStatus status = DependencyStatus::UnavailableOther;
  std::thread::id thread;
  service->CheckAndFixDependenciesAsync([&](DependencyStatus s) {
    status = s;
    thread = std::this_thread::get_id();
  });
  service->WaitIdle();
  EXPECT_EQ(status, DependencyStatus::Available);
  EXPECT_NE(thread, std::this_thread::get_id());
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "data"));

  // A data folder that cannot be made.
  WriteFile(folder.path() / "plain-file", "x");
  // A folder cannot be created beneath a plain file, so preparing this path has to fail. `status`
  // still holds Available from the first half, so the new value can only come from this second
  // service.
  LocalAnalyticsService::Settings settings;
  settings.dataFolder = folder.path() / "plain-file" / "data";
  LocalAnalyticsService blocked(settings);
  blocked.CheckAndFixDependenciesAsync([&](DependencyStatus s) { status = s; });
  blocked.WaitIdle();
  EXPECT_EQ(status, DependencyStatus::UnavailableMissing);
}

TEST_F(LocalServiceTest, FetchReadsTheConfigurationFileHonouringTheCacheAge) {
  using std::chrono::hours;
  using std::chrono::seconds;
  // A cache age of zero makes the fetch go to the file whatever was read before.
  EXPECT_EQ(Fetch(seconds(0)), TaskOutcome::Faulted) << "no file";
  EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Failure);
  EXPECT_EQ(service->Info().lastFetchFailureReason, services::FetchFailureReason::Error);
  WriteFile(folder.path() / "remote.json", "not json");
  EXPECT_EQ(Fetch(seconds(0)), TaskOutcome::Faulted);

  WriteFile(folder.path() / "remote.json", R"({"is_interstitial_show":true,"label":"x","count":3})");
  EXPECT_EQ(Fetch(seconds(0)), TaskOutcome::Completed);
  EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Success);
  EXPECT_EQ(service->Info().fetchTime, now);
  EXPECT_FALSE(service->GetValue("is_interstitial_show").BooleanValue()) << "not before activation";
  // The first activation takes over the fetched values and returns true; the second finds nothing
  // new and returns false.
  EXPECT_TRUE(service->ActivateFetched());
  EXPECT_FALSE(service->ActivateFetched());
  EXPECT_TRUE(service->GetValue("is_interstitial_show").BooleanValue());
  EXPECT_EQ(service->GetValue("label").text, "x");
  // Values are kept as text, so the JSON number 3 comes back as "3". Keys come back in
  // alphabetical order, not in the order of the file.
  EXPECT_EQ(service->GetValue("count").text, "3");
  EXPECT_EQ(service->Keys(), (std::vector<std::string>{"count", "is_interstitial_show", "label"}));

  // Within the cache age the file is not read again.
  WriteFile(folder.path() / "remote.json", R"({"is_interstitial_show":false})");
  // One hour after the last read the cache still counts as fresh: the fetch completes, but there
  // is nothing to activate and the old true stays although the file says false.
  now += hours(1);
  EXPECT_EQ(Fetch(service->DefaultCacheAge()), TaskOutcome::Completed);
  EXPECT_FALSE(service->ActivateFetched());
  EXPECT_TRUE(service->GetValue("is_interstitial_show").BooleanValue());
  // Now thirteen hours have passed since the file was read, beyond the default cache age, so the
  // changed file is read and its false can be activated.
  now += hours(12);
  EXPECT_EQ(Fetch(service->DefaultCacheAge()), TaskOutcome::Completed);
  EXPECT_TRUE(service->ActivateFetched());
  EXPECT_FALSE(service->GetValue("is_interstitial_show").BooleanValue());
}

TEST_F(LocalServiceTest, ConfigurationBeyondItsBoundsIsRefusedAndTheDefaultsStay) {
  // The brackets balance, 70,000 each way, so the text is well-formed JSON and its depth alone is
  // the reason to refuse it.
  const std::string deep = std::string(70000, '[') + std::string(70000, ']');
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"nested 70,000 deep", R"({"is_interstitial_show":true,"layout":)" + deep + "}"},
      {"nested 70,000 deep in a string-free array", deep},
      {"far too long", R"({"is_interstitial_show":true,"notes":")" + std::string(400000, 'n') + "\"}"},
  };
  // The default is false while two of the files say true, so a refused file that was applied after
  // all would flip the answer.
  service->SetDefaults({{"is_interstitial_show", "false"}});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(folder.path() / "remote.json", c.text);
    engine::Log::Clear();
    EXPECT_EQ(Fetch(std::chrono::seconds(0)), TaskOutcome::Faulted);
    EXPECT_FALSE(service->ActivateFetched());
    EXPECT_FALSE(service->GetValue("is_interstitial_show").BooleanValue());
    // Exactly one line per refused file. The log is cleared in each round, and the assertion
    // protects the access to the first line.
    ASSERT_EQ(engine::Log::Lines().size(), 1u);
    EXPECT_NE(engine::Log::Lines()[0].find("is refused"), std::string::npos) << engine::Log::Lines()[0];
  }
}

TEST_F(LocalServiceTest, DefaultsAnswerUntilAValueIsActive) {
  service->SetDefaults({{"is_interstitial_show", "true"}});
  EXPECT_TRUE(service->GetValue("is_interstitial_show").BooleanValue());
  EXPECT_EQ(service->Keys(), std::vector<std::string>{"is_interstitial_show"});
  // SetDefaults replaces the whole set rather than merging: after an empty set the key is gone,
  // and a key that is unknown reads as false.
  service->SetDefaults({});
  EXPECT_FALSE(service->GetValue("is_interstitial_show").BooleanValue());
  EXPECT_TRUE(service->Keys().empty());
}

// The managers over the local service, from launch to the applied gate.
using LocalServiceLaunchTest = ServicesTest;

TEST_F(LocalServiceLaunchTest, TheLobbyStartsTheServiceFetchesTheFileAndAppliesTheGate) {
  testing_support::Harness h;
  LocalAnalyticsService::Settings settings;
  // No configFile is given here, so the service has to find remote_config.json in the data folder
  // by itself.
  settings.dataFolder = h.dataDir();
  WriteFile(h.dataDir() / "remote_config.json", R"({"is_interstitial_show":true})");
  auto local = std::make_shared<LocalAnalyticsService>(settings);
  // Installed before the lobby loads, because the managers start on the installed service. The
  // test keeps its own pointer to wait for the worker and to find the event file.
  services::AnalyticsService::Install(local);

  Services s = LoadLobby(h);
  s.analytics->LogEvent("too_early");
  // Startup alternates between worker and main loop: WaitIdle lets the worker finish its step, and
  // the frame applies the answer and starts the next one. The limit of 20 turns a stalled launch
  // into a failed check instead of an endless loop.
  int frames = 0;
  while (!RemoteConfigManager::IsInterstitialShow() && frames < 20) {
    EXPECT_FALSE(engine::Log::Contains("****** Remote Data Set ******"));
    local->WaitIdle();
    h.Frame();
    ++frames;
  }
  EXPECT_TRUE(RemoteConfigManager::IsInterstitialShow());
  EXPECT_TRUE(s.analytics->IsInitialized);
  EXPECT_TRUE(engine::Log::Contains("Fetch completed successfully!"));
  s.analytics->LogEvent_Level_Start(1, 2);
  // The file holds the level event alone, so "too_early", logged before the service was ready, was
  // not written.
  EXPECT_EQ(ReadFile(local->eventFile()),
            "{\"name\":\"level_start\",\"parameters\":{\"arena_1_level_id\":\"level_2\"}}\n");
}

}  // namespace

namespace {

// Remote configuration that is not a plain file fails the fetch at once, with one line naming the
// file and what it is; the defaults stay, and nothing blocks or throws.
TEST_F(LocalServiceTest, ARemoteConfigurationThatIsNoPlainFileIsRefusedAtOnce) {
  for (testing_support::OddFile kind : testing_support::OddFiles()) {
    if (!testing_support::CanRefuse(kind)) continue;
    SCOPED_TRACE(testing_support::Describe(kind));
    testing_support::MakeOddFile(folder.path() / "remote.json", kind);
    engine::Log::Clear();
    // The fetch runs on a second thread so that this one can give up after ten seconds; opening a
    // named pipe, for instance, can block until the other end is opened.
    auto outcome = std::async(std::launch::async, [this] { return Fetch(std::chrono::seconds(0)); });
    ASSERT_EQ(outcome.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "the fetch blocks";
    EXPECT_EQ(outcome.get(), TaskOutcome::Faulted);
    // Other lines may be logged as well; what counts is a single refusal that names the file.
    int refusals = 0;
    for (const std::string& line : engine::Log::Lines())
      refusals += line.find("remote.json is refused (") != std::string::npos ? 1 : 0;
    EXPECT_EQ(refusals, 1);
  }
}

// An event file that is no plain file keeps no events and holds nothing up.
TEST_F(LocalServiceTest, AnEventFileThatIsNoPlainFileIsLeftAlone) {
  for (testing_support::OddFile kind :
       {testing_support::OddFile::Folder, testing_support::OddFile::NamedPipe, testing_support::OddFile::LinkToFolder}) {
    SCOPED_TRACE(testing_support::Describe(kind));
    testing_support::MakeOddFile(service->eventFile(), kind);
    // With collection off LogEvent would drop the event before the file mattered, and the test
    // would show nothing.
    service->SetAnalyticsCollectionEnabled(true);
    auto logged = std::async(std::launch::async, [this] { service->LogEvent("level_start"); });
    ASSERT_EQ(logged.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "the event blocks";
    // Starts at the opposite of the expected answer, so the check passes only if the callback ran.
    DependencyStatus status = DependencyStatus::Available;
    service->CheckAndFixDependenciesAsync([&](DependencyStatus s) { status = s; });
    service->WaitIdle();
    EXPECT_EQ(status, DependencyStatus::UnavailablePermission);
  }
}

// A task that throws on the worker ends with a line in the log; the next task still runs.
TEST_F(LocalServiceTest, ATaskThatThrowsEndsThereAndTheWorkerGoesOn) {
  engine::Log::Clear();
  service->CheckAndFixDependenciesAsync([](DependencyStatus) { throw std::runtime_error("a callback gone wrong"); });
  // Faulted is the regular answer here, as the fresh folder has no remote.json. Fetch waits until
  // the worker is idle, so the earlier task has finished and logged by then too.
  EXPECT_EQ(Fetch(std::chrono::seconds(0)), TaskOutcome::Faulted) << "the worker answers the next call";
  EXPECT_TRUE(engine::Log::Contains("Analytics: a background task failed: a callback gone wrong"));
}

// A task still running when the service ends is not waited for past the exit limit: the end of the
// service (the game's exit) comes back, with a line in the log.
TEST(LocalServiceExit, ATaskThatNeverEndsDoesNotHoldTheExit) {
  engine::Log::SetEcho(false);
  engine::Log::Clear();
  SharedFolder folder;
  LocalAnalyticsService::Settings settings;
  settings.dataFolder = folder.path() / "data";
  // A short limit keeps the test quick, since the service is meant to use it up.
  settings.exitWait = std::chrono::milliseconds(100);
  // `release` holds the task back until the test lets go. The task gets its own copies of
  // `released` and `ended` because it outlives the service; `started` can be a reference, as it is
  // used before the block is left.
  std::promise<void> release, started;
  std::shared_future<void> released = release.get_future().share();
  auto ended = std::make_shared<std::promise<void>>();
  {
    LocalAnalyticsService service(settings);
    service.CheckAndFixDependenciesAsync([released, ended, &started](DependencyStatus) {
      started.set_value();
      released.wait();
      ended->set_value();
    });
    // Makes sure the task is running, not merely queued, when the service's destructor begins.
    started.get_future().wait();
  }  // the end of the service does not wait for the task
  EXPECT_TRUE(engine::Log::Contains("Analytics: a background task is still running at exit; it is not waited for"));
  // Let go, the task ends and its thread with it, touching nothing of the service that is gone.
  release.set_value();
  // Waits for the released task to reach its end before the test returns; the time limit keeps a
  // stuck task from hanging the run.
  EXPECT_EQ(ended->get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
  engine::Log::SetEcho(true);
}

}  // namespace
