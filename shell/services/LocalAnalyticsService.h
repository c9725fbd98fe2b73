#pragma once
// Our own analytics and remote-configuration service, kept on the device:
//  - events go, one JSON object a line ({"name":...,"parameters":{...}}), to a file in the data
//    folder, only while collection is on;
//  - the remote configuration is a JSON object in a local file ({"is_interstitial_show":true});
//    a fetch reads it on the service's worker thread unless the values fetched last are younger
//    than the cache age; a file that is missing or not such an object fails the fetch.
//  - the dependency check makes sure the data folder exists and the event file can be written.
// One worker thread runs the asynchronous calls in the order they were made.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "shell/services/AnalyticsService.h"

namespace services {

class LocalAnalyticsService : public AnalyticsService {
 public:
  struct Settings {
    // Where the event file lives: the preferences folder (Preferences::DefaultFolder() when empty).
    std::filesystem::path dataFolder;
    std::string eventFileName = "analytics_events.jsonl";
    // The remote configuration file (dataFolder/"remote_config.json" when empty).
    std::filesystem::path configFile;
    std::chrono::seconds defaultCacheAge = std::chrono::hours(12);
    // Wall clock for cache ages and fetch times.
    std::function<std::chrono::system_clock::time_point()> clock;
    // How long the end of the service waits for a task still running; past it the game goes on
    // without it (the task's thread is let go).
    std::chrono::milliseconds exitWait = std::chrono::seconds(2);
  };

  LocalAnalyticsService();
  explicit LocalAnalyticsService(Settings settings);
  // Finishes the calls already made, then stops the worker; waits at most `exitWait` for them.
  ~LocalAnalyticsService() override;
  LocalAnalyticsService(const LocalAnalyticsService&) = delete;
  LocalAnalyticsService& operator=(const LocalAnalyticsService&) = delete;

  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
  void SetAnalyticsCollectionEnabled(bool enabled) override;
  void LogEvent(std::string_view name, const std::vector<Parameter>& parameters = {}) override;

  void SetDefaults(std::map<std::string, std::string> defaults) override;
  std::vector<std::string> Keys() const override;
  std::chrono::seconds DefaultCacheAge() const override { return settings_.defaultCacheAge; }
  void FetchAsync(std::chrono::seconds cacheAge, std::function<void(TaskOutcome)> done = {}) override;
  bool ActivateFetched() override;
  ConfigInfo Info() const override;
  ConfigValue GetValue(std::string_view key) const override;

  // Blocks until every asynchronous call made so far has finished, its callback included.
  void WaitIdle();

  const std::filesystem::path& eventFile() const { return eventFile_; }

 private:
  void Post(std::function<void()> work);
  TaskOutcome Fetch(std::chrono::seconds cacheAge);
  std::chrono::system_clock::time_point Now() const;

  Settings settings_;
  std::filesystem::path eventFile_;
  std::string configRefused_;  // why the configuration file was refused last (the worker's own)

  mutable std::mutex mutex_;  // guards everything below
  bool collection_ = false;
  std::map<std::string, std::string> defaults_, active_, fetched_;
  bool fetchedPending_ = false;  // fetched values not yet activated
  bool hasFetched_ = false;
  ConfigInfo info_;

  // The worker's queue, shared with its thread, which may outlive the service when a task is still
  // running past `exitWait` at its end.
  struct Queue {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> tasks;
    bool busy = false;
    bool stopping = false;
    bool finished = false;  // the worker has returned
  };
  static void WorkerLoop(const std::shared_ptr<Queue>& queue);
  std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
  std::thread worker_;
};

}  // namespace services
