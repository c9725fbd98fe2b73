#pragma once
// Internal: the components of one kind that the animation module steps every frame. The list
// installs its frame system the first time a component joins it under a new engine.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine::anim {

// Both run in Phase::Tweens, after the tween systems (order 0): animators first, then skeletons.
inline constexpr int kAnimatorOrder = 100;
inline constexpr int kSkeletonOrder = 110;

template <class T>
class FrameList {
 public:
  FrameList(std::string key, int order, std::function<void(T&)> step)
      : key_(std::move(key)), order_(order), step_(std::move(step)) {}

  void Add(T* item) {
    Engine& e = Engine::Get();
    if (!e.HasSystem(key_)) {
      items_.clear();
      e.AddSystem(key_, Phase::Tweens, [this] { Run(); }, order_);
    }
    for (auto& r : items_)
      if (r.get() == item) return;
    items_.emplace_back(item);
  }

  void Remove(T* item) {
    std::erase_if(items_, [item](const Ref<T>& r) { return r.get() == item || !r; });
  }

 private:
  void Run() {
    auto copy = items_;
    for (auto& r : copy)
      if (T* t = r.get(); t && t->isActiveAndEnabled()) step_(*t);
    std::erase_if(items_, [](const Ref<T>& r) { return !r; });
  }

  std::string key_;
  int order_;
  std::function<void(T&)> step_;
  std::vector<Ref<T>> items_;
};

}  // namespace engine::anim
