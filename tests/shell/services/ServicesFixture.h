/*
 * Lets a test play the part of the platform's analytics service by hand. The managers' requests
 * are recorded and return at once, and a pending request stays open until the test calls
 * AnswerDependencies or CompleteFetch, which runs the stored callback on another thread.
 * ServicesTest installs a fresh service before the test body, so it is in place when LoadLobby
 * builds the three managers. The recorded state is shared between the test's thread and the answer
 * threads and is guarded by one mutex, which is released before a callback runs.
 */
#pragma once
// Test support for the services: a scripted analytics service whose answers the test gives, each on
// a thread of its own (as a platform service would), and a small lobby holding the managers.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/store/Preferences.h"
#include "engine/store/SecurePreferences.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/services/AnalyticsService.h"
#include "shell/services/RemoteConfigManager.h"
#include "shell/services/SessionManager.h"
#include "support/Harness.h"
#include "support/SharedFolder.h"

namespace services_test {

class ScriptedService : public services::AnalyticsService {
 public:
  // One FetchAsync call as it was made. Entries are not removed on completion, so an index keeps
  // naming the same fetch for the whole test.
  struct Fetch {
    std::chrono::seconds cacheAge;
    std::function<void(services::TaskOutcome)> done;
  };

  // ---- what the managers asked for
  std::vector<std::pair<std::string, std::vector<services::Parameter>>> Events() {
    // The getters return copies, so the test reads a steady snapshot while another thread may
    // still be adding to the original.
    std::lock_guard lock(mutex_);
    return events_;
  }
  bool collection() {
    std::lock_guard lock(mutex_);
    return collection_;
  }
  std::vector<Fetch> fetches() {
    std::lock_guard lock(mutex_);
    return fetches_;
  }
  // Stays true after the answer, because AnswerDependencies copies the callback instead of moving
  // it out.
  bool dependencyCheckAsked() {
    std::lock_guard lock(mutex_);
    return static_cast<bool>(dependencyDone_);
  }
  int defaultsSet() {
    std::lock_guard lock(mutex_);
    return defaultsSet_;
  }
  int activations() {
    std::lock_guard lock(mutex_);
    return activations_;
  }

  // ---- the answers, each on a worker thread (joined before returning)
  void AnswerDependencies(services::DependencyStatus status) {
    // The callback is copied under the lock and called after it is released. A callback that calls
    // back into the service, for instance to log or fetch, would otherwise lock the same
    // non-recursive mutex twice and hang.
    std::function<void(services::DependencyStatus)> done;
    {
      std::lock_guard lock(mutex_);
      done = dependencyDone_;
    }
    // Calling an empty std::function would throw on the worker thread and end the whole test
    // program. A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_TRUE(done);
    // Capturing by reference is sound because join keeps this frame alive until the callback has
    // returned.
    std::thread([&] { done(status); }).join();
  }
  // Completes fetch `index` with `outcome`, the service then holding `info` and, when the fetch
  // succeeded, `fetched` as the values waiting for activation.
  void CompleteFetch(size_t index, services::TaskOutcome outcome, services::ConfigInfo info,
                     std::map<std::string, std::string> fetched = {}) {
    std::function<void(services::TaskOutcome)> done;
    {
      std::lock_guard lock(mutex_);
      ASSERT_LT(index, fetches_.size());
      done = fetches_[index].done;
      // Stored before the callback runs, so a callback that asks for Info or activates at once
      // sees the state of this fetch.
      info_ = info;
      // Replaces what was waiting: with the default empty map, values of an earlier fetch that
      // were never activated are dropped.
      fetched_ = std::move(fetched);
    }
    ASSERT_TRUE(done);
    std::thread([&] { done(outcome); }).join();
  }
  // Puts values in force without a fetch or an activation, so activations() does not move.
  void SetActive(std::map<std::string, std::string> active) {
    std::lock_guard lock(mutex_);
    active_ = std::move(active);
  }

  // ---- the service
  void CheckAndFixDependenciesAsync(std::function<void(services::DependencyStatus)> done) override {
    std::lock_guard lock(mutex_);
    dependencyDone_ = std::move(done);
  }
  void SetAnalyticsCollectionEnabled(bool enabled) override {
    std::lock_guard lock(mutex_);
    collection_ = enabled;
  }
  void LogEvent(std::string_view name, const std::vector<services::Parameter>& parameters) override {
    std::lock_guard lock(mutex_);
    events_.emplace_back(std::string(name), parameters);
  }
  void SetDefaults(std::map<std::string, std::string> defaults) override {
    std::lock_guard lock(mutex_);
    defaults_ = std::move(defaults);
    ++defaultsSet_;
  }
  std::vector<std::string> Keys() const override {
    std::lock_guard lock(mutex_);
    std::vector<std::string> keys;
    // Lists active values only. A key that has just a default is missing here although GetValue
    // answers for it.
    for (const auto& [k, v] : active_) keys.push_back(k);
    return keys;
  }
  std::chrono::seconds DefaultCacheAge() const override { return std::chrono::hours(12); }
  void FetchAsync(std::chrono::seconds cacheAge, std::function<void(services::TaskOutcome)> done) override {
    std::lock_guard lock(mutex_);
    fetches_.push_back({cacheAge, std::move(done)});
  }
  bool ActivateFetched() override {
    std::lock_guard lock(mutex_);
    // Counts calls, not successes: after one fetch of one value, two calls return true and then
    // false, and the count is 2.
    ++activations_;
    if (fetched_.empty()) return false;
    // The whole active set is replaced, not merged, so a key absent from the fetch falls back to
    // its default.
    active_ = fetched_;
    fetched_.clear();
    return true;
  }
  services::ConfigInfo Info() const override {
    std::lock_guard lock(mutex_);
    return info_;
  }
  services::ConfigValue GetValue(std::string_view key) const override {
    std::lock_guard lock(mutex_);
    // Active values win over defaults: with default "1" and active "2" the answer is "2". A key in
    // neither map gives an empty ConfigValue.
    if (auto it = active_.find(std::string(key)); it != active_.end()) return {it->second};
    if (auto it = defaults_.find(std::string(key)); it != defaults_.end()) return {it->second};
    return {};
  }

 private:
  // Mutable because the const queries have to lock it too.
  mutable std::mutex mutex_;
  std::function<void(services::DependencyStatus)> dependencyDone_;
  bool collection_ = false;
  std::vector<std::pair<std::string, std::vector<services::Parameter>>> events_;
  std::map<std::string, std::string> defaults_, active_, fetched_;
  int defaultsSet_ = 0;
  int activations_ = 0;
  std::vector<Fetch> fetches_;
  services::ConfigInfo info_;
};

struct Services {
  engine::Ref<AnalyticsManager> analytics;
  engine::Ref<RemoteConfigManager> remote;
  engine::Ref<SessionManager> session;
};

// Builds and loads the scene "Lobby" with the three managers; their first frame has run.
inline Services LoadLobby(testing_support::Harness& h) {
  Services s;
  engine::SceneManager::Register("Lobby", [&](engine::Scene&) {
    engine::Node* root = engine::Node::Create("Lobby");
    s.session = engine::Node::Create("SessionManager", root)->Add<SessionManager>();
    s.analytics = engine::Node::Create("AnalyticsManager")->Add<AnalyticsManager>();
    s.remote = engine::Node::Create("RemoteConfigManager")->Add<RemoteConfigManager>();
  });
  // EXPECT instead of ASSERT, since ASSERT returns without a value and does not compile in a
  // function that returns one.
  EXPECT_NE(h.LoadScene("Lobby"), nullptr);
  return s;
}

// Installs a scripted service for the length of a test.
struct ServicesTest : ::testing::Test {
  std::shared_ptr<ScriptedService> service = std::make_shared<ScriptedService>();
  void SetUp() override { services::AnalyticsService::Install(service); }
  void TearDown() override {
    // The installed service and the clock are static and would outlive the test. A clock set by a
    // derived fixture may capture that fixture, so it has to go before the fixture does.
    services::AnalyticsService::Install(nullptr);
    SessionManager::clock = nullptr;
  }
};

using testing_support::Launch;
using testing_support::SharedFolder;

// Copies the log from index `first` on. The index is clamped, so asking from 10 in a log of 4
// lines gives an empty list instead of an invalid iterator.
inline std::vector<std::string> LinesFrom(size_t first) {
  const auto& lines = engine::Log::Lines();
  return {lines.begin() + static_cast<long>(std::min(first, lines.size())), lines.end()};
}

}  // namespace services_test
