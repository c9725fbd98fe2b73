#pragma once
// Static multicast events: subscribe on enable, unsubscribe on disable. Subscribing or
// unsubscribing while the event is being raised is safe: a handler removed during a raise is not
// called any more, a handler added during a raise is first called by the next raise.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = uint64_t;

  // `owner` identifies the subscriber for Unsubscribe(owner); it may be null.
  Token Subscribe(Handler h, const void* owner = nullptr) {
    auto s = std::make_shared<Sub>();
    s->id = ++nextId_;
    s->owner = owner;
    s->fn = std::move(h);
    subs_.push_back(s);
    return s->id;
  }
  void Unsubscribe(Token id) {
    Remove([&](const Sub& s) { return s.id == id; });
  }
  // Removes every handler this owner subscribed.
  void Unsubscribe(const void* owner) {
    if (!owner) return;
    Remove([&](const Sub& s) { return s.owner == owner; });
  }
  void Raise(Args... args) {
    auto snapshot = subs_;
    for (auto& s : snapshot)
      if (!s->removed) s->fn(args...);
  }
  bool HasSubscribers() const { return !subs_.empty(); }
  int SubscriberCount() const { return static_cast<int>(subs_.size()); }
  void Clear() {
    for (auto& s : subs_) s->removed = true;
    subs_.clear();
  }

 private:
  struct Sub {
    Token id = 0;
    const void* owner = nullptr;
    Handler fn;
    bool removed = false;
  };
  template <class Pred>
  void Remove(Pred pred) {
    for (auto& s : subs_)
      if (pred(*s)) s->removed = true;
    subs_.erase(std::remove_if(subs_.begin(), subs_.end(), [](auto& s) { return s->removed; }), subs_.end());
  }
  std::vector<std::shared_ptr<Sub>> subs_;
  Token nextId_ = 0;
};

// An event whose subscribers may come and go on other threads (services that call back from their
// own threads). Every change and every raise happens under one recursive lock, so once Unsubscribe
// has returned the removed handler is not running and is never called again; a handler may still
// subscribe or unsubscribe during a raise on its own thread, with the rules of Event. Handlers run
// on the raising thread and must not wait for another thread that might be subscribing.
template <class... Args>
class LockedEvent {
 public:
  using Handler = typename Event<Args...>::Handler;
  using Token = typename Event<Args...>::Token;

  Token Subscribe(Handler h, const void* owner = nullptr) {
    std::lock_guard lock(mutex_);
    return event_.Subscribe(std::move(h), owner);
  }
  void Unsubscribe(Token id) {
    std::lock_guard lock(mutex_);
    event_.Unsubscribe(id);
  }
  void Unsubscribe(const void* owner) {
    std::lock_guard lock(mutex_);
    event_.Unsubscribe(owner);
  }
  void Raise(Args... args) {
    std::lock_guard lock(mutex_);
    event_.Raise(args...);
  }
  bool HasSubscribers() const {
    std::lock_guard lock(mutex_);
    return event_.HasSubscribers();
  }
  int SubscriberCount() const {
    std::lock_guard lock(mutex_);
    return event_.SubscriberCount();
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    event_.Clear();
  }

 private:
  mutable std::recursive_mutex mutex_;
  Event<Args...> event_;
};

}  // namespace engine
