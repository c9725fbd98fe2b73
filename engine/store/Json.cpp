/*
 * Keeps the error text of Json::FromJson per thread and widens floats for writing.
 */
#include "engine/store/Json.h"

#include <charconv>

namespace engine::Json {
namespace {
std::string& LastErrorText() {
  thread_local std::string text;
  return text;
}
}  // namespace

const std::string& LastError() { return LastErrorText(); }

namespace detail {

void SetLastError(std::string text) { LastErrorText() = std::move(text); }

double ShortestDouble(float value) {
  if (!std::isfinite(value)) return static_cast<double>(value);
  char buffer[64];
  // Widening 0.1f directly gives a double printed as 0.10000000149011612; going through its
  // shortest text gives 0.1.
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  double result = static_cast<double>(value);
  std::from_chars(buffer, written.ptr, result);
  return result;
}

}  // namespace detail
}  // namespace engine::Json
