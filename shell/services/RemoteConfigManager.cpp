/*
 * Carries the configuration from the analytics service to the interstitial flag in a chain of
 * steps that starts with the service's initialized event. Each step starts the next: setting the
 * defaults leads to the fetch, its completion activates the values, and a routine on the main loop
 * reads them. The manager may be destroyed while a fetch is under way, so the chain carries a Ref
 * and checks it before use.
 */
#include "shell/services/RemoteConfigManager.h"

#include <chrono>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Scene.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/services/LocalTime.h"

void RemoteConfigManager::OnCreate() {
  Ins = this;
  isInterstitialShow = false;  // a new launch: off until this launch's fetch has been applied
  engine::SceneManager::KeepAcrossScenes(node());
  // The trailing this is the key under which OnDestroy unsubscribes. The handler goes through a
  // Ref and does nothing when it no longer yields a manager.
  AnalyticsManager::OnAnalyticsInitialized.Subscribe(
      [self = engine::Ref<RemoteConfigManager>(this)] {
        if (auto* manager = self.get()) manager->SetDefaultData();
      },
      this);
}

void RemoteConfigManager::OnDestroy() { AnalyticsManager::OnAnalyticsInitialized.Unsubscribe(this); }

// Asks the service on each call, so it follows later activations, unlike the flag, which keeps
// what SetConfigData last read.
services::ConfigValue RemoteConfigManager::GetValue(std::string_view key) {
  return services::AnalyticsService::Get()->GetValue(key);
}

void RemoteConfigManager::SetDefaultData() {
  engine::Log::Write("--SetDefaultData--");
  services::AnalyticsService::Get()->SetDefaults({});
  DisplayAllKeys();
  FetchDataAsync();
}

void RemoteConfigManager::DisplayAllKeys() {
  engine::Log::Write("--DisplayAllKeys--");
  for (const std::string& key : services::AnalyticsService::Get()->Keys()) engine::Log::Write("key: " + key);
}

void RemoteConfigManager::FetchDataAsync() {
  engine::Log::Write("--FetchDataAsync--");
  auto service = services::AnalyticsService::Get();
  // The zero age asks for a fresh read. With LocalAnalyticsService the second call runs after this
  // one and, if the read succeeded, is answered from its values, and only that second call has a
  // completion handler.
  service->FetchAsync(std::chrono::seconds(0));
  // Handing on the pointer lets the Ref itself stay untouched on the worker thread; it is first
  // read on the main loop.
  auto target = std::make_shared<engine::Ref<RemoteConfigManager>>(this);
  services::AnalyticsService* raw = service.get();  // alive while its worker runs the callback
  service->FetchAsync(service->DefaultCacheAge(),
                      [raw, target = std::move(target)](services::TaskOutcome outcome) mutable {
                        FetchDataComplete(*raw, outcome, std::move(target));
                      });
}

void RemoteConfigManager::FetchDataComplete(services::AnalyticsService& service, services::TaskOutcome outcome,
                                            std::shared_ptr<engine::Ref<RemoteConfigManager>> target) {
  engine::Log::Write("--FetchDataComplete--");
  if (outcome == services::TaskOutcome::Canceled) {
    engine::Log::Write("Fetch canceled.");
  } else if (outcome == services::TaskOutcome::Faulted) {
    engine::Log::Write("Fetch encountered an error.");
  } else {
    engine::Log::Write("Fetch completed successfully!");
  }
  const services::ConfigInfo info = service.Info();
  // The outcome above is only logged; the service's own status decides whether values are
  // activated.
  switch (info.lastFetchStatus) {
    case services::LastFetchStatus::Success:
      // Has to come before the post below, so that SetConfigData reads the newly activated values.
      service.ActivateFetched();
      engine::Log::Write("Remote data loaded and ready (last fetch time " + services::LocalTimeText(info.fetchTime) +
                         ").");
      break;
    case services::LastFetchStatus::Failure:
      switch (info.lastFetchFailureReason) {
        case services::FetchFailureReason::Error: engine::Log::Write("Fetch failed for unknown reason"); break;
        case services::FetchFailureReason::Throttled:
          engine::Log::Write("Fetch throttled until " + services::LocalTimeText(info.throttledEndTime));
          break;
        case services::FetchFailureReason::Invalid: break;
      }
      break;
    case services::LastFetchStatus::Pending: engine::Log::Write("Latest Fetch call still pending."); break;
  }
  // Posted after a failure too, in which case the flag takes whatever the service holds for the
  // key.
  engine::MainThreadQueue::Post([target = std::move(target)] {
    if (auto* manager = target->get()) manager->StartRoutine(manager->SetConfigData());
  });
}

engine::Routine RemoteConfigManager::SetConfigData() {
  engine::Log::Write("--SetConfigData--");
  co_await engine::EndOfFrame();
  isInterstitialShow = services::AnalyticsService::Get()->GetValue(interstitialShowKey).BooleanValue();
  engine::Log::Write("****** Remote Data Set ******");
}
