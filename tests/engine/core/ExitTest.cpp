// The log and the main-thread queue stay usable to the very end of the process. A service's worker
// finishes its queue while the process exits (its service is a static, stopped when main has
// returned): it still writes log lines and posts answers for the main loop, while the other statics
// are being destroyed. The check is this process's own exit: the object below is made before the
// log and the queue are first used, so it is destroyed after them, and writes to them as such a
// worker does. Were they gone, the writes would land in freed memory (the sanitizers stop the
// process there and the test fails).
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace {

struct WritesAtExit {
  ~WritesAtExit() {
    engine::Log::SetEcho(false);
    engine::Log::Write("written as the process exits");
    engine::MainThreadQueue::Post([] {});
  }
} writesAtExit;

TEST(Exit, TheLogAndTheQueueHoldWorkWhenTheProcessExits) {
  engine::Log::SetEcho(false);
  for (int i = 0; i < 3; ++i) engine::Log::Write("written during the run");
  engine::Log::SetEcho(true);
  engine::MainThreadQueue::Post([] {});  // never drained: still queued at the exit
  EXPECT_EQ(engine::Log::Count("written during the run"), 3);
  EXPECT_GE(engine::MainThreadQueue::Pending(), 1);
}

}  // namespace
