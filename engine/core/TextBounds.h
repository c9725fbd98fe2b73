#pragma once
// Bounds for JSON text that comes from outside the program (stored records, downloaded settings,
// data files): readers check the text before parsing it, so no file can make a reader run out of
// memory or stack.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

struct TextBounds {
  std::size_t maxBytes = 0;
  int maxDepth = 0;  // arrays and objects inside one another
};

// Stored records: small and shallow.
inline constexpr TextBounds kRecordBounds{1u << 20, 64};

// Empty when `text` keeps within `bounds` (brackets inside strings do not count); otherwise why not.
std::string CheckJsonBounds(std::string_view text, TextBounds bounds);

}  // namespace engine
