/*
 * Turns game moments into named analytics events and funnels them through Send, which passes them
 * on only after start-up has succeeded. OnStart begins that start-up: the dependency check answers
 * on a service thread, the answer is posted to the main loop, and OnDependencyStatus opens the
 * gate there. Events logged before that moment are dropped, not queued. IsInitialized and service_
 * have no lock, so the LogEvent methods belong on the main thread.
 */
#include "shell/services/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace {
std::string Num(int v) { return std::to_string(v); }
// Levels are sent as text: 7 becomes "level_7".
std::string LevelText(int levelId) { return "level_" + Num(levelId); }
}  // namespace

void AnalyticsManager::OnCreate() {
  Ins = this;
  engine::SceneManager::KeepAcrossScenes(node());
}

void AnalyticsManager::OnStart() { Initialize(); }

void AnalyticsManager::Initialize() {
  service_ = services::AnalyticsService::Get();
  engine::Log::Write("Analytics: starting the service");
  // The answer arrives on the service's thread; only the main loop touches this manager. The handle
  // travels inside a shared_ptr that the worker only moves, so it is made and read on this thread.
  auto target = std::make_shared<engine::Ref<AnalyticsManager>>(this);
  // The lambda is mutable because it moves target on into the posted task. That leaves its own
  // copy empty, so the callback is good for a single call.
  service_->CheckAndFixDependenciesAsync([target = std::move(target)](services::DependencyStatus status) mutable {
    // The manager may be gone by the time the main loop runs this, hence the null test.
    engine::MainThreadQueue::Post([target = std::move(target), status] {
      if (auto* manager = target->get()) manager->OnDependencyStatus(status);
    });
  });
}

void AnalyticsManager::OnDependencyStatus(services::DependencyStatus status) {
  // IsInitialized stays as it was, false on a first start, so Send keeps dropping events; nothing
  // here retries.
  if (status != services::DependencyStatus::Available) {
    engine::Log::Write("Analytics: could not resolve the service's dependencies: " +
                       std::string(services::ToString(status)));
    return;
  }
  service_->SetAnalyticsCollectionEnabled(true);
  engine::Log::Write("Analytics: the service is ready");
  // Set before the event is raised, so a handler that logs from OnAnalyticsInitialized already
  // gets through Send.
  IsInitialized = true;
  OnAnalyticsInitialized.Raise();
}

void AnalyticsManager::Send(const std::string& name, const std::vector<services::Parameter>& parameters) {
  if (IsInitialized && service_) service_->LogEvent(name, parameters);
}

void AnalyticsManager::LogEvent(const std::string& eventName) { Send(eventName); }

void AnalyticsManager::LogEvent_Tutorial_Start() {
  engine::Log::Write("tutorial_start");
  Send(services::AnalyticsService::kEventTutorialBegin);
}

void AnalyticsManager::LogEvent_Tutorial_Complete() {
  engine::Log::Write("tutorial_complete");
  Send(services::AnalyticsService::kEventTutorialComplete);
}

void AnalyticsManager::LogEvent_Level_Start(int arenaId, int levelId) {
  engine::Log::Write("level_start:     arenaId: " + Num(arenaId) + ",   levelId: " + Num(levelId));
  // The arena goes into the parameter's name and the level into its value: arena 2, level 7 sends
  // arena_2_level_id = level_7.
  Send("level_start", {{"arena_" + Num(arenaId) + "_level_id", LevelText(levelId)}});
}

void AnalyticsManager::LogEvent_Level_End(int arenaId, int levelId, int starsCollected) {
  engine::Log::Write("level_end:     arenaId: " + Num(arenaId) + ",   levelId: " + Num(levelId) +
                     ",   stars: " + Num(starsCollected));
  // Arena 2, level 7 and 3 stars send level_7 twice, under arena_2_level_id and
  // arena_2_3stars_level_id.
  Send("level_end", {{"arena_" + Num(arenaId) + "_level_id", LevelText(levelId)},
                     {"arena_" + Num(arenaId) + "_" + Num(starsCollected) + "stars_level_id", LevelText(levelId)}});
}

void AnalyticsManager::LogEvent_Level_End(int arenaId, int levelId) {
  engine::Log::Write("level_end:     arenaId: " + Num(arenaId) + ",   levelId: " + Num(levelId));
  // The event name is the same as in the overload with stars; the "continued" key tells the two
  // apart.
  Send("level_end", {{"arena_" + Num(arenaId) + "_continued_level_id", LevelText(levelId)}});
}

void AnalyticsManager::LogEvent_Upgrade_Level(int arenaId, int levelId) {
  engine::Log::Write("upgrade_at_level:     arenaId: " + Num(arenaId) + ",   levelId: " + Num(levelId));
  Send("upgrade_at_level", {{"arena_" + Num(arenaId) + "_level_id", LevelText(levelId)}});
}

void AnalyticsManager::LogEvent_Rewarded_Video_Play(const std::string& location) {
  engine::Log::Write("rewarded_video_play:     location: " + location + ",   ");
  Send("rewarded_video_play", {{"location", location}});
}

void AnalyticsManager::LogEvent_EventEarnVirtualCurrency(const std::string& type, int value) {
  // The amount is widened to std::int64_t, the variant's only numeric alternative.
  Send(services::AnalyticsService::kEventEarnVirtualCurrency,
       {{services::AnalyticsService::kParameterVirtualCurrencyName, type},
        {services::AnalyticsService::kParameterValue, std::int64_t{value}}});
}

void AnalyticsManager::LogEvent_EventSpendVirtualCurrency(const std::string& type, int value) {
  Send(services::AnalyticsService::kEventSpendVirtualCurrency,
       {{services::AnalyticsService::kParameterVirtualCurrencyName, type},
        {services::AnalyticsService::kParameterValue, std::int64_t{value}}});
}
