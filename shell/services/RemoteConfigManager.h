#pragma once
// The remote configuration client: once the analytics service is ready it fetches the remote
// configuration and applies its one key, "is_interstitial_show", to the interstitial gate.
//
// The fetch completes on the service's worker thread (FetchDataComplete), which only logs,
// activates the fetched values in the service and hands SetConfigData to the main loop; there, at
// the end of that frame, the gate takes the key's value. The gate is applied once per launch and
// reads false until then (and whenever the service holds no value).
//
// The ad manager reads the gate from here: RemoteConfigManager::IsInterstitialShow().
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "shell/services/AnalyticsService.h"

class RemoteConfigManager : public engine::Component {
  ENGINE_COMPONENT(RemoteConfigManager)
 public:
  inline static engine::Ref<RemoteConfigManager> Ins;
  static constexpr const char* interstitialShowKey = "is_interstitial_show";

  // Whether interstitials may be shown: false until SetConfigData has applied the remote value.
  static bool IsInterstitialShow() { return isInterstitialShow; }

  // The service's current value for `key`.
  services::ConfigValue GetValue(std::string_view key);

  void SetDefaultData();
  void DisplayAllKeys();
  void FetchDataAsync();
  engine::Routine SetConfigData();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // On the service's worker thread: touches only the service, the log and the main-loop queue.
  static void FetchDataComplete(services::AnalyticsService& service, services::TaskOutcome outcome,
                                std::shared_ptr<engine::Ref<RemoteConfigManager>> target);
  inline static bool isInterstitialShow = false;
};
