#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {
// Made on first use and never destroyed: threads that are still at work while the process exits
// (a service's worker finishing its queue after main has returned) still write lines while the
// other statics are being destroyed.
std::mutex& LogMutex() {
  static auto* m = new std::mutex;
  return *m;
}
std::vector<std::string>& Buffer() {
  static auto* lines = new std::vector<std::string>;
  return *lines;
}
bool& Echo() {
  static bool echo = true;
  return echo;
}
constexpr size_t kMaxLines = 100000;
}  // namespace

void Log::Write(std::string_view text) {
  std::lock_guard lock(LogMutex());
  auto& lines = Buffer();
  if (lines.size() >= kMaxLines) lines.erase(lines.begin(), lines.begin() + kMaxLines / 2);
  lines.emplace_back(text);
  if (Echo()) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
  }
}

const std::vector<std::string>& Log::Lines() { return Buffer(); }

void Log::Clear() {
  std::lock_guard lock(LogMutex());
  Buffer().clear();
}

bool Log::Contains(std::string_view text) { return Count(text) > 0; }

int Log::Count(std::string_view text) {
  std::lock_guard lock(LogMutex());
  const auto& lines = Buffer();
  return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

void Log::SetEcho(bool echo) {
  std::lock_guard lock(LogMutex());
  Echo() = echo;
}

}  // namespace engine
