/*
 * Raises the launch count when the component starts and stores the time at each pause as the end
 * of the session. Two flags that read as true until stored change in turn: the first pause clears
 * the first-session flag, and the next start or resume clears the second-session flag.
 */
#include "shell/services/SessionManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/Preferences.h"
#include "engine/store/SecurePreferences.h"
#include "shell/services/LocalTime.h"

namespace {
// Changing a key loses the stored value: an existing player would read as being in the first
// session again.
constexpr const char* kIsFirstSession = "IsFirstSession";
constexpr const char* kIsSecondSession = "IsSecondSession";
constexpr const char* kSessionEndTime = "SessionEndTime";
constexpr const char* kFirstSessionEndTime = "FirstSessionEndTime";
}  // namespace

SessionManager::TimePoint SessionManager::Now() { return clock ? clock() : std::chrono::system_clock::now(); }

void SessionManager::OnCreate() { ins = this; }

void SessionManager::OnStart() {
  // The count stops at the largest number rather than wrapping round; a count below zero is no count.
  const int stored = std::max(engine::Preferences::GetInt(PREFS_SESSIONID, 0), 0);
  // A stored 4 becomes 5, a stored -3 is taken as 0 and becomes 1.
  SessionId = stored < std::numeric_limits<int>::max() ? stored + 1 : stored;
  engine::Log::Write("SessionId : " + std::to_string(SessionId));
  engine::Preferences::SetInt(PREFS_SESSIONID, SessionId);
  GameStartTime = Now();
  LevelStartTime = GameStartTime;
  CheckSession();
}

void SessionManager::OnPause(bool paused) {
  if (!paused) {
    CheckSession();
    return;
  }
  const std::string now = services::LocalTimeText(Now());
  engine::SecurePreferences::SetString(kSessionEndTime, now);
  // SessionEndTime is overwritten at each pause, while FirstSessionEndTime is written only at the
  // pause that clears this flag.
  if (engine::SecurePreferences::GetBool(kIsFirstSession, true)) {
    engine::SecurePreferences::SetBool(kIsFirstSession, false);
    engine::SecurePreferences::SetString(kFirstSessionEndTime, now);
  }
}

void SessionManager::CheckSession() {
  if (engine::SecurePreferences::GetBool(kIsSecondSession, true) &&
      !engine::SecurePreferences::GetBool(kIsFirstSession, true)) {
    engine::SecurePreferences::SetBool(kIsSecondSession, false);
  }
}

bool SessionManager::IsFirstSession() { return engine::SecurePreferences::GetBool(kIsFirstSession, true); }
