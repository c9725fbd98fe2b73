#pragma once
// Plain-text log: every line goes to standard error and into a buffer that tests can read.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
 public:
  // Writes one line. The text is kept exactly as given.
  static void Write(std::string_view text);
  // Every line written since the last Clear, oldest first.
  static const std::vector<std::string>& Lines();
  static void Clear();
  // True when some line equals `text` exactly.
  static bool Contains(std::string_view text);
  // Number of lines equal to `text`.
  static int Count(std::string_view text);
  // Silences standard error (the buffer still fills); tests with noisy logs use it.
  static void SetEcho(bool echo);
};

}  // namespace engine
