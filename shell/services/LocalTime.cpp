/*
 * Formats a time point as local time text, holding a lock only while the result of std::localtime
 * is copied.
 */
#include "shell/services/LocalTime.h"

#include <ctime>
#include <mutex>

namespace services {

std::string LocalTimeText(std::chrono::system_clock::time_point time) {
  static std::mutex mutex;  // std::localtime shares one buffer
  const std::time_t t = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  {
    std::lock_guard lock(mutex);
    if (const std::tm* p = std::localtime(&t)) local = *p;
  }
  char text[32];
  // With a four-digit year the text has 19 characters, well within the buffer.
  const size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return std::string(text, n);
}

}  // namespace services
