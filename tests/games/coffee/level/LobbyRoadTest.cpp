#include <gtest/gtest.h>

#include "LevelPlay.h"

namespace coffee_test {
namespace {}
}  // namespace coffee_test
