#pragma once
// Per-object listener lists for interface events (button clicks, value changes, drag events).
//
// Two kinds of listener:
//   - bound listeners name a target component and one of its methods (or an operation by name);
//     they are part of the object's settings: a copy of the object (Node::Clone) keeps them, and a
//     target inside the copied subtree is replaced by its copy, so a cloned button calls into the
//     clone;
//   - run-time listeners are plain functions added by code while the game runs; a copy does not
//     take them.
// Every listener gets an id for RemoveListener. Adding or removing listeners while the signal is
// being raised is safe: a removed listener is not called any more, an added one from the next raise.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {

template <class... Args>
class Signal {
 public:
  using Id = uint64_t;
  using Function = std::function<void(Args...)>;

  Signal() = default;
  // A copy keeps the bound listeners (with their ids) and drops the run-time ones.
  Signal(const Signal& o) : nextId_(o.nextId_) {
    for (const auto& l : o.listeners_)
      if (l->bound) listeners_.push_back(std::make_shared<Listener>(*l));
  }
  Signal& operator=(const Signal& o) {
    if (this != &o) {
      Signal copy(o);
      Clear();
      listeners_ = std::move(copy.listeners_);
      nextId_ = copy.nextId_;
    }
    return *this;
  }

  // Run-time listener.
  Id AddListener(Function fn) {
    auto l = std::make_shared<Listener>();
    l->fn = std::move(fn);
    return Push(std::move(l));
  }
  // Bound listener: calls `method` on `target` (skipped once the target is destroyed).
  template <class T>
  Id AddListener(T* target, void (T::*method)(Args...)) {
    static_assert(std::is_base_of_v<Component, T>, "the target of a bound listener is a component");
    auto l = std::make_shared<Listener>();
    l->bound = true;
    l->target = Ref<Component>(static_cast<Component*>(target));
    l->call = [method](Component* c, Args... a) { (static_cast<T*>(c)->*method)(a...); };
    return Push(std::move(l));
  }
  // Bound listener that calls an operation by name (see ENGINE_OPS); the event's arguments are
  // not passed on.
  Id AddListener(Component* target, std::string op) {
    auto l = std::make_shared<Listener>();
    l->bound = true;
    l->target = Ref<Component>(target);
    l->call = [op = std::move(op)](Component* c, Args...) { c->CallOp(op); };
    return Push(std::move(l));
  }
  // Bound listener without a target (a fixed action of the scene's settings).
  Id AddBoundListener(Function fn) {
    auto l = std::make_shared<Listener>();
    l->bound = true;
    l->fn = std::move(fn);
    return Push(std::move(l));
  }

  bool RemoveListener(Id id) {
    for (size_t i = 0; i < listeners_.size(); ++i)
      if (listeners_[i]->id == id) {
        listeners_[i]->removed = true;
        listeners_.erase(listeners_.begin() + static_cast<long>(i));
        return true;
      }
    return false;
  }
  // Removes the run-time listeners; the bound ones stay (as they are settings of the object).
  void RemoveAllListeners() {
    for (auto& l : listeners_)
      if (!l->bound) l->removed = true;
    std::erase_if(listeners_, [](const auto& l) { return l->removed; });
  }
  void Clear() {
    for (auto& l : listeners_) l->removed = true;
    listeners_.clear();
  }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke(Args... args) {
    auto snapshot = listeners_;
    for (auto& l : snapshot) {
      if (l->removed) continue;
      if (l->call) {
        if (Component* c = l->target.get()) l->call(c, args...);
      } else if (l->fn) {
        l->fn(args...);
      }
    }
  }

 private:
  struct Listener {
    Id id = 0;
    bool bound = false;
    bool removed = false;
    Function fn;
    Ref<Component> target;
    std::function<void(Component*, Args...)> call;
  };
  Id Push(std::shared_ptr<Listener> l) {
    l->id = ++nextId_;
    listeners_.push_back(std::move(l));
    return nextId_;
  }
  std::vector<std::shared_ptr<Listener>> listeners_;
  Id nextId_ = 0;
};

}  // namespace engine::ui
