#pragma once
// Starts the analytics service and announces when it is ready; sends the game's events while it is.
//
// Start-up: on the first frame Initialize() asks the service to check its dependencies. The answer
// comes on the service's worker thread and is handed to the main loop, where the manager switches
// collection on, sets IsInitialized and raises OnAnalyticsInitialized. Every event operation writes
// its log line (if it has one) whether or not the service is ready, and sends only when it is.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "shell/services/AnalyticsService.h"

class AnalyticsManager : public engine::Component {
  ENGINE_COMPONENT(AnalyticsManager)
 public:
  inline static engine::Ref<AnalyticsManager> Ins;
  // Raised on the main thread once the service is ready.
  inline static engine::Event<> OnAnalyticsInitialized;

  bool IsInitialized = false;

  void Initialize();

  void LogEvent(const std::string& eventName);
  void LogEvent_Tutorial_Start();
  void LogEvent_Tutorial_Complete();
  void LogEvent_Level_Start(int arenaId, int levelId);
  void LogEvent_Level_End(int arenaId, int levelId, int starsCollected);
  void LogEvent_Level_End(int arenaId, int levelId);
  void LogEvent_Upgrade_Level(int arenaId, int levelId);
  void LogEvent_Rewarded_Video_Play(const std::string& location);
  void LogEvent_EventEarnVirtualCurrency(const std::string& type, int value);
  void LogEvent_EventSpendVirtualCurrency(const std::string& type, int value);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void OnDependencyStatus(services::DependencyStatus status);
  void Send(const std::string& name, const std::vector<services::Parameter>& parameters = {});
  std::shared_ptr<services::AnalyticsService> service_;
};
