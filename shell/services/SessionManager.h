#pragma once
// Counts launches ("PREFS_SESSIONID" in the preferences store) and keeps the end times of sessions
// and two first-session flags in the enciphered preferences store. Wall-clock times come from
// `clock` (the system clock unless replaced) and are stored as local time text.
#include <chrono>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class SessionManager : public engine::Component {
  ENGINE_COMPONENT(SessionManager)
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  inline static engine::Ref<SessionManager> ins;
  static constexpr const char* PREFS_SESSIONID = "PREFS_SESSIONID";
  // Replaces the wall clock (tests); empty: std::chrono::system_clock::now.
  inline static std::function<TimePoint()> clock;

  TimePoint GameStartTime{};
  int SessionId = 0;
  TimePoint LevelStartTime{};

  // The enciphered "IsFirstSession" (true until the first pause of the first launch).
  bool IsFirstSession();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override;

 private:
  static TimePoint Now();
  void CheckSession();
};
