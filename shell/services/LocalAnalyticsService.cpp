/*
 * Appends events to a local file on the caller's thread, and runs the dependency check and the
 * configuration fetches on one worker thread fed by a queue. Values read by a fetch wait in
 * fetched_ until ActivateFetched copies them to active_, which GetValue consults before defaults_.
 * One mutex guards these values and another guards the queue. Neither is held while a task's
 * callback runs, so a callback may call the service again, except for WaitIdle, which would wait
 * for that very callback to end.
 */
#include "shell/services/LocalAnalyticsService.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/OutsideFile.h"
#include "engine/core/TextBounds.h"
#include "engine/store/Json.h"
#include "engine/store/Preferences.h"

namespace services {
namespace {
// The configuration is a flat object of short values.
constexpr engine::TextBounds kRemoteConfigBounds{256u << 10, 16};
}  // namespace

LocalAnalyticsService::LocalAnalyticsService() : LocalAnalyticsService(Settings{}) {}

// The paths are settled here, before a worker exists, and the methods below only read them, so
// they need no lock. When no data folder can be found, eventFile_ stays empty, which LogEvent and
// the dependency check take to mean that there is nowhere to write.
LocalAnalyticsService::LocalAnalyticsService(Settings settings) : settings_(std::move(settings)) {
  if (settings_.dataFolder.empty()) settings_.dataFolder = engine::Preferences::DefaultFolder();
  if (!settings_.dataFolder.empty()) {
    eventFile_ = settings_.dataFolder / settings_.eventFileName;
    if (settings_.configFile.empty()) settings_.configFile = settings_.dataFolder / "remote_config.json";
  }
}

LocalAnalyticsService::~LocalAnalyticsService() {
  // The stop flag does not cut the queue short: the worker leaves its loop only once the queue is
  // empty, so tasks already posted still run within exitWait.
  std::unique_lock lock(queue_->mutex);
  queue_->stopping = true;
  queue_->changed.notify_all();
  // The thread is started by the first posted task, so a service that never posted one has nothing
  // to wait for.
  if (!worker_.joinable()) return;
  // The wait gives up the lock, which the worker needs to take its next task and to set finished.
  // After finished the thread has only to return, so the join is short.
  if (queue_->changed.wait_for(lock, settings_.exitWait, [this] { return queue_->finished; })) {
    lock.unlock();
    worker_.join();
    return;
  }
  // A task is still running (a file that never answers, a callback that never returns): the game
  // exits without it. What has not started yet is dropped.
  queue_->tasks.clear();
  lock.unlock();
  engine::Log::Write("Analytics: a background task is still running at exit; it is not waited for");
  // A std::thread destroyed while still joinable ends the program, so it has to be let go here.
  worker_.detach();
}

std::chrono::system_clock::time_point LocalAnalyticsService::Now() const {
  return settings_.clock ? settings_.clock() : std::chrono::system_clock::now();
}

// ---- worker

void LocalAnalyticsService::Post(std::function<void()> work) {
  {
    std::lock_guard lock(queue_->mutex);
    queue_->tasks.push_back(std::move(work));
    // Started under the queue's lock, so two threads posting at once cannot both start a worker.
    // The thread is given the shared queue and not the service.
    if (!worker_.joinable()) worker_ = std::thread([queue = queue_] { WorkerLoop(queue); });
  }
  // The worker, WaitIdle and the destructor wait on the same condition variable for different
  // things. Waking just one of them could pick a waiter that has no use for the change.
  queue_->changed.notify_all();
}

// Takes one task at a time from the front, which keeps the order of the calls. The lock is held
// for the queue's state and released while a task runs, so other threads can post meanwhile.
void LocalAnalyticsService::WorkerLoop(const std::shared_ptr<Queue>& queue) {
  std::unique_lock lock(queue->mutex);
  for (;;) {
    queue->changed.wait(lock, [&] { return queue->stopping || !queue->tasks.empty(); });
    if (queue->tasks.empty()) {  // stopping, and everything done
      queue->finished = true;
      queue->changed.notify_all();
      return;
    }
    auto work = std::move(queue->tasks.front());
    queue->tasks.pop_front();
    // Set under the same lock as the removal, so WaitIdle cannot see an empty queue while the task
    // taken from it has yet to run.
    queue->busy = true;
    lock.unlock();
    // A task that throws ends there, with a line in the log; the worker and the game go on.
    try {
      work();
    } catch (const std::exception& e) {
      engine::Log::Write(std::string("Analytics: a background task failed: ") + e.what());
    } catch (...) {
      engine::Log::Write("Analytics: a background task failed");
    }
    // Destroys the task and what its callback captured while the lock is free and busy is still
    // set. A destructor that posts work therefore does not block on the queue, and WaitIdle
    // returns only after the captures are gone.
    work = nullptr;
    lock.lock();
    queue->busy = false;
    queue->changed.notify_all();
  }
}

void LocalAnalyticsService::WaitIdle() {
  std::unique_lock lock(queue_->mutex);
  // Tasks posted by other threads during the wait prolong it, since the queue must be empty and
  // the worker idle at the same moment.
  queue_->changed.wait(lock, [this] { return queue_->tasks.empty() && !queue_->busy; });
}

// ---- analytics

void LocalAnalyticsService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  Post([this, done = std::move(done)] {
    DependencyStatus status = DependencyStatus::Available;
    // create_directories returns false for a folder that already exists, so the error code and
    // is_directory decide and not its result.
    std::error_code ec;
    if (eventFile_.empty()) {
      status = DependencyStatus::UnavailableMissing;
    } else if (std::filesystem::create_directories(settings_.dataFolder, ec); ec ||
               !std::filesystem::is_directory(settings_.dataFolder, ec)) {
      status = DependencyStatus::UnavailableMissing;
    } else if (std::string why; engine::LookAtOutsideFile(eventFile_, &why) == engine::OutsideFileState::Refused) {
      engine::Log::Write("Analytics: the event file " + eventFile_.string() + " is refused (" + why +
                         "); no events are kept");
      status = DependencyStatus::UnavailablePermission;
    } else {
      // Append mode creates a missing file and leaves the content of an existing one alone. The
      // probe is closed at the end of this block, before the callback runs.
      std::ofstream probe(eventFile_, std::ios::app | std::ios::binary);
      if (!probe) status = DependencyStatus::UnavailablePermission;
    }
    if (done) done(status);
  });
}

void LocalAnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
  // Collection starts out off, so events logged before the first call with true are dropped.
  std::lock_guard lock(mutex_);
  collection_ = enabled;
}

// The line is built before the lock is taken and written under it, so events from several threads
// do not mix within a line. Of two parameters with the same name the later one stays.
void LocalAnalyticsService::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
  engine::Json::Value line = engine::Json::Value::object();
  line["name"] = std::string(name);
  engine::Json::Value params = engine::Json::Value::object();
  for (const Parameter& p : parameters) {
    std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
  }
  line["parameters"] = std::move(params);
  // The indent of -1 keeps the object on one line, as the file's format needs, and the replace
  // handler substitutes invalid UTF-8 where dump would otherwise throw.
  const std::string text = line.dump(-1, ' ', false, engine::Json::Value::error_handler_t::replace);

  std::lock_guard lock(mutex_);
  if (!collection_ || eventFile_.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(settings_.dataFolder, ec);
  // Only ever appended to a plain file: a pipe in its place would hold the game until read.
  if (engine::LookAtOutsideFile(eventFile_) == engine::OutsideFileState::Refused) return;
  std::ofstream out(eventFile_, std::ios::app | std::ios::binary);
  out << text << '\n';
}

// ---- remote configuration

void LocalAnalyticsService::SetDefaults(std::map<std::string, std::string> defaults) {
  std::lock_guard lock(mutex_);
  defaults_ = std::move(defaults);
}

std::vector<std::string> LocalAnalyticsService::Keys() const {
  std::lock_guard lock(mutex_);
  // The map serves as a sorted set: defaults with key b and active values with keys a and b give
  // a, b.
  std::map<std::string, bool> keys;
  for (const auto& [k, v] : defaults_) keys[k] = true;
  for (const auto& [k, v] : active_) keys[k] = true;
  std::vector<std::string> out;
  for (const auto& [k, v] : keys) out.push_back(k);
  return out;
}

void LocalAnalyticsService::FetchAsync(std::chrono::seconds cacheAge, std::function<void(TaskOutcome)> done) {
  Post([this, cacheAge, done = std::move(done)] {
    const TaskOutcome outcome = Fetch(cacheAge);
    if (done) done(outcome);
  });
}

TaskOutcome LocalAnalyticsService::Fetch(std::chrono::seconds cacheAge) {
  const auto now = Now();
  {
    std::lock_guard lock(mutex_);
    // With a cache age of 12 hours, values fetched 3 hours ago complete the call without a read.
    // An age of zero reads the file again, because an elapsed time of zero is not less than zero.
    if (hasFetched_ && now - info_.fetchTime < cacheAge) {
      info_.lastFetchStatus = LastFetchStatus::Success;
      return TaskOutcome::Completed;
    }
    info_.lastFetchStatus = LastFetchStatus::Pending;
  }

  std::map<std::string, std::string> values;
  bool ok = false;
  std::string text, why;
  if (engine::ReadOutsideFile(settings_.configFile, kRemoteConfigBounds.maxBytes, text, why)) {
    // The bounds are checked on the raw text, so text beyond them never reaches the parser.
    const std::string refused = engine::CheckJsonBounds(text, kRemoteConfigBounds);
    if (!refused.empty())
      engine::Log::Write("Remote configuration: " + settings_.configFile.string() + " is refused (" + refused +
                         "); the defaults stay");
    // Parsing with exceptions off yields a discarded value for malformed text. Refused text is
    // given the same value, so the test below covers both.
    const auto doc = refused.empty() ? engine::Json::Value::parse(text, nullptr, false)
                                     : engine::Json::Value(engine::Json::Value::value_t::discarded);
    if (!doc.is_discarded() && doc.is_object()) {
      ok = true;
      for (const auto& [key, value] : doc.items()) {
        // Strings are kept without their quotes and other values as JSON text, so true and "true"
        // both end up as the text true.
        values[key] = value.is_string() ? value.get_ref<const std::string&>() : value.dump();
      }
    }
  } else if (!why.empty() && why != configRefused_) {
    // Said once: every later fetch finds the same thing until the file changes.
    engine::Log::Write("Remote configuration: " + settings_.configFile.string() + " is refused (" + why +
                       "); the defaults stay");
  }
  // Stored even when empty, so a refusal that follows a fetch without one is logged again.
  configRefused_ = why;

  std::lock_guard lock(mutex_);
  // A failure leaves fetched_, hasFetched_ and the fetch time alone, so values from an earlier
  // fetch stay usable.
  if (!ok) {
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = FetchFailureReason::Error;
    return TaskOutcome::Faulted;
  }
  fetched_ = std::move(values);
  fetchedPending_ = true;
  hasFetched_ = true;
  info_.lastFetchStatus = LastFetchStatus::Success;
  info_.fetchTime = now;
  return TaskOutcome::Completed;
}

// Returns true once for each fetch that read new values. A fetch answered from the cache sets
// nothing pending, so activating after it returns false if those values are already active.
bool LocalAnalyticsService::ActivateFetched() {
  std::lock_guard lock(mutex_);
  if (!fetchedPending_) return false;
  active_ = fetched_;
  fetchedPending_ = false;
  return true;
}

ConfigInfo LocalAnalyticsService::Info() const {
  std::lock_guard lock(mutex_);
  return info_;
}

ConfigValue LocalAnalyticsService::GetValue(std::string_view key) const {
  std::lock_guard lock(mutex_);
  const std::string k(key);
  // An active value hides the default of the same key: default "false" and active "true" give
  // "true". A key found in neither gives an empty ConfigValue.
  if (auto it = active_.find(k); it != active_.end()) return {it->second};
  if (auto it = defaults_.find(k); it != defaults_.end()) return {it->second};
  return {};
}

}  // namespace services
