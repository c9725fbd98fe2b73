/*
 * Scans JSON text in one pass for its byte length and bracket depth, without recursion or building
 * any values.
 */
#include "engine/core/TextBounds.h"

namespace engine {

std::string CheckJsonBounds(std::string_view text, TextBounds bounds) {
  if (text.size() > bounds.maxBytes)
    return "the text is " + std::to_string(text.size()) + " bytes long, more than " + std::to_string(bounds.maxBytes);
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With maxDepth 2, "[[" passes and the third "[" is refused.
      if (++depth > bounds.maxDepth)
        return "the text is nested deeper than " + std::to_string(bounds.maxDepth) + " levels";
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return {};
}

}  // namespace engine
