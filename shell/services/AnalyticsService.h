#pragma once
// The analytics and remote-configuration service, behind one interface so that a platform SDK can
// take the place of our local one (LocalAnalyticsService) without touching the managers.
//
// Threads: the managers call in from the main thread; the asynchronous answers (`done` callbacks)
// arrive on a worker thread of the service. Every operation may be called from any thread.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace services {

// The answer of the dependency check. Only Available lets the service start.
enum class DependencyStatus {
  Available = 0,
  UnavailableDisabled = 1,
  UnavailableInvalid = 2,
  UnavailableMissing = 3,
  UnavailablePermission = 4,
  UnavailableOther = 5,
};
std::string_view ToString(DependencyStatus status);

// How an asynchronous call ended.
enum class TaskOutcome { Completed, Faulted, Canceled };

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };

// What the service knows about its latest fetch.
struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Failure;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
  std::chrono::system_clock::time_point fetchTime{};         // of the values last fetched
  std::chrono::system_clock::time_point throttledEndTime{};  // when lastFetchFailureReason is Throttled
};

// One remote configuration value, kept as text.
struct ConfigValue {
  std::string text;
  // "true" or "1"; anything else (an absent key included) is false.
  bool BooleanValue() const;
};

struct Parameter {
  std::string name;
  std::variant<std::string, std::int64_t> value;
  bool operator==(const Parameter&) const = default;
};

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  // ---- analytics
  // Checks (and where it can, fixes) what the service needs; `done` runs once, on a worker thread.
  virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
  // Events are recorded only while collection is on (it starts off).
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters = {}) = 0;

  // ---- remote configuration
  virtual void SetDefaults(std::map<std::string, std::string> defaults) = 0;
  // The keys with a default or an active value.
  virtual std::vector<std::string> Keys() const = 0;
  virtual std::chrono::seconds DefaultCacheAge() const = 0;
  // Fetches the values unless those fetched last are younger than `cacheAge`; fetched values count
  // only once activated. `done` (may be empty) runs on a worker thread.
  virtual void FetchAsync(std::chrono::seconds cacheAge, std::function<void(TaskOutcome)> done = {}) = 0;
  // Makes the values fetched last the active ones; false when there was nothing new.
  virtual bool ActivateFetched() = 0;
  virtual ConfigInfo Info() const = 0;
  // The active value, else the default, else an empty value.
  virtual ConfigValue GetValue(std::string_view key) const = 0;

  // Standard event and parameter names.
  static constexpr const char* kEventTutorialBegin = "tutorial_begin";
  static constexpr const char* kEventTutorialComplete = "tutorial_complete";
  static constexpr const char* kEventEarnVirtualCurrency = "earn_virtual_currency";
  static constexpr const char* kEventSpendVirtualCurrency = "spend_virtual_currency";
  static constexpr const char* kParameterVirtualCurrencyName = "virtual_currency_name";
  static constexpr const char* kParameterValue = "value";

  // The service the managers use; call from the main thread. Without one installed, a
  // LocalAnalyticsService with its default settings is made on first use.
  static std::shared_ptr<AnalyticsService> Get();
  // Replaces the service (null: back to the default on next use). The old one is released here.
  static void Install(std::shared_ptr<AnalyticsService> service);
};

}  // namespace services
