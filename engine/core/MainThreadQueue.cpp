#include "engine/core/MainThreadQueue.h"

namespace engine {
namespace {
// Made on first use and never destroyed: a service's worker that finishes its queue while the
// process exits (after main has returned) still posts its answers while the other statics are being
// destroyed.
std::mutex& QueueMutex() {
  static auto* m = new std::mutex;
  return *m;
}
std::vector<std::function<void()>>& Queue() {
  static auto* q = new std::vector<std::function<void()>>;
  return *q;
}
}  // namespace

void MainThreadQueue::Post(std::function<void()> fn) {
  std::lock_guard lock(QueueMutex());
  Queue().push_back(std::move(fn));
}

int MainThreadQueue::Drain() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(QueueMutex());
    work.swap(Queue());
  }
  for (auto& fn : work) fn();
  return static_cast<int>(work.size());
}

int MainThreadQueue::Pending() {
  std::lock_guard lock(QueueMutex());
  return static_cast<int>(Queue().size());
}

}  // namespace engine
