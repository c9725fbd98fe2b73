#pragma once
// Text of a wall-clock time in local time, "YYYY-MM-DD hh:mm:ss". Callable from any thread.
#include <chrono>
#include <string>

namespace services {

std::string LocalTimeText(std::chrono::system_clock::time_point time);

}  // namespace services
