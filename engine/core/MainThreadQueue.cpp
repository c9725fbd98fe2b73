#include "engine/core/MainThreadQueue.h"

namespace engine {
namespace {
std::mutex& QueueMutex() {
  static std::mutex m;
  return m;
}
std::vector<std::function<void()>>& Queue() {
  static std::vector<std::function<void()>> q;
  return q;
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
