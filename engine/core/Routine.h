#pragma once
// Timed routines on C++20 coroutines.
//
//   Routine Blink() {
//     co_await Wait(0.2);           // scaled seconds (a time scale of 0 holds it)
//     co_await WaitRealtime(1);     // unscaled seconds
//     co_await NextFrame();         // resume on the next frame
//     co_await EndOfFrame();        // resume after this frame has been drawn
//     co_await Until([&]{ return op->isDone(); });
//     co_await OtherRoutine();      // run another routine on the same owner and wait for its end
//   }
//
// Starting a routine runs it synchronously up to its first wait. A routine belongs to the component
// that started it and ends when that component's object is deactivated or destroyed (not when the
// component is only disabled). An exception thrown inside a routine reaches whoever resumed it: the
// starter for the first segment, the frame step for later ones.
//
// g++ 12 destroys a temporary in a co_await expression twice. Name a predicate that captures
// anything with a destructor (a handle, a shared pointer, a string) before awaiting it:
//   auto loaded = [op] { return op->isDone(); };
//   co_await Until(loaded);
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Component;
struct RoutineState;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(h_); }
  // Hands the coroutine over (used by the scheduler).
  Handle Release() {
    Handle h = h_;
    h_ = {};
    return h;
  }

 private:
  Handle h_{};
};

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, Seconds, Realtime, NextFrame, EndOfFrame, Until, Child };
  Kind kind = Kind::None;
  double until = 0;        // Seconds / Realtime: time to reach
  long long frame = 0;     // frame in which the wait began; never resumed in that same frame
  std::function<bool()> predicate;
  std::shared_ptr<RoutineState> child;
};

struct Routine::promise_type {
  RoutineState* state = nullptr;
  RoutineWait wait;
  std::exception_ptr error;

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  // `co_await SomeRoutine()` runs it as a child routine and waits for its end.
  struct ChildAwaiter {
    std::shared_ptr<RoutineState> child;
    bool await_ready() const noexcept;
    void await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };
  ChildAwaiter await_transform(Routine&& r);
  template <class A>
  A&& await_transform(A&& a) noexcept {
    return static_cast<A&&>(a);
  }
};

// Scheduler bookkeeping of one started routine.
struct RoutineState {
  Routine::Handle handle{};
  Component* owner = nullptr;
  std::string name;
  bool running = false;
  bool done = false;
  bool stopped = false;
  ~RoutineState();
  bool finished() const { return done || stopped; }
};

// A started routine; empty when starting failed. Stop it through its owner.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool valid() const { return static_cast<bool>(state_); }
  explicit operator bool() const { return valid(); }
  bool running() const { return state_ && !state_->finished(); }
  const std::shared_ptr<RoutineState>& state() const { return state_; }
  bool operator==(const RoutineHandle& o) const { return state_ == o.state_; }

 private:
  std::shared_ptr<RoutineState> state_;
};

namespace detail {
long long CurrentFrame();
double ScaledNow();
double UnscaledNow();
}  // namespace detail

struct Wait {
  double seconds;
  explicit Wait(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    auto& w = h.promise().wait;
    w = {};
    w.kind = RoutineWait::Kind::Seconds;
    w.until = detail::ScaledNow() + seconds;
    w.frame = detail::CurrentFrame();
  }
  void await_resume() const noexcept {}
};

struct WaitRealtime {
  double seconds;
  explicit WaitRealtime(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    auto& w = h.promise().wait;
    w = {};
    w.kind = RoutineWait::Kind::Realtime;
    w.until = detail::UnscaledNow() + seconds;
    w.frame = detail::CurrentFrame();
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    auto& w = h.promise().wait;
    w = {};
    w.kind = RoutineWait::Kind::NextFrame;
    w.frame = detail::CurrentFrame();
  }
  void await_resume() const noexcept {}
};

struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    auto& w = h.promise().wait;
    w = {};
    w.kind = RoutineWait::Kind::EndOfFrame;
    w.frame = detail::CurrentFrame();
  }
  void await_resume() const noexcept {}
};

// Resumes on the first frame (checked once per frame after the frame hooks) at which pred() holds.
struct Until {
  std::function<bool()> pred;
  explicit Until(std::function<bool()> p) : pred(std::move(p)) {}
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) noexcept {
    auto& w = h.promise().wait;
    w = {};
    w.kind = RoutineWait::Kind::Until;
    w.predicate = std::move(pred);
    w.frame = detail::CurrentFrame();
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
