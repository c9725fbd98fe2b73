#pragma once
// Runtime state behind the tween handles. Internal to engine/tween.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine::tween_detail {

// Tweens made by the parameter-table animations are kept apart from the others, so that each
// library stops only its own.
enum class Group { Tweens, ValueAnim };

constexpr double kEps = 1e-6;

inline void Fire(const std::function<void()>& fn) {
  if (fn) {
    auto copy = fn;  // the callback may replace or drop the stored one
    copy();
  }
}

struct Core {
  virtual ~Core() = default;

  // ---- options
  Ease ease = Ease::OutQuad;
  std::function<float(float)> customEase;
  double delay = 0;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  bool ignoreTimeScale = false;
  bool speedBased = false;  // duration is worked out at the start from `speed`
  double speed = 0;
  std::function<void()> onStart, onUpdate, onComplete;
  RefBase target;
  bool hasTarget = false;
  RefBase link;  // a second object the tween lives no longer than (SetLink)
  bool hasLink = false;
  Group group = Group::Tweens;

  // ---- state
  double duration = 0;  // one loop, seconds
  double elapsed = 0;   // playhead of a top-level tween, delay included
  int loop = 0;         // loop shown last
  bool started = false;
  bool completed = false;
  bool killed = false;
  Core* parent = nullptr;  // the sequence that owns this tween

  bool infinite() const { return loops < 0; }
  // Delay plus every loop (one loop when endless).
  double TotalTime() const { return delay + duration * (infinite() ? 1 : loops); }
  float Eased(float t) const {
    if (customEase) return customEase(std::clamp(t, 0.0f, 1.0f));
    return EaseValue(ease, t);
  }
  // Top-level and not yet over.
  bool Running() const { return !killed && !parent && !completed; }
  const Core* Root() const {
    const Core* c = this;
    while (c->parent) c = c->parent;
    return c;
  }

  virtual bool TargetGone() const { return hasTarget && !target.object(); }
  bool LinkGone() const {
    for (const Core* c = this; c; c = c->parent)
      if (c->hasLink && !c->link.object()) return true;
    return false;
  }
  // Its target or a linked object is gone: the tween ends silently.
  bool Gone() const { return LinkGone() || TargetGone(); }
  // Lazy start: reads the start values.
  virtual void Begin() {}
  // Shows loop `lp` at `local` seconds into it (not yet mirrored for backward Yoyo loops).
  virtual void Show(int lp, double local, bool callbacks) = 0;

  bool Mirrored(int lp) const { return loopType == LoopType::Yoyo && (lp % 2) != 0; }

  // Moves to `pos` seconds (delay included) and renders. `callbacks` false keeps it silent.
  void Render(double pos, bool callbacks) {
    if (killed) return;
    if (Gone()) {
      killed = true;
      return;
    }
    if (!started) {
      if (pos + kEps < delay) return;
      started = true;
      Begin();
      if (killed) return;
      if (callbacks) Fire(onStart);
      if (killed) return;
    }
    const double t = std::max(0.0, pos - delay);
    int lp = 0;
    double local = 0;
    bool atEnd = false;
    if (duration <= 0) {
      lp = infinite() ? 0 : loops - 1;
      local = 0;
      atEnd = !infinite();
    } else if (!infinite() && t >= duration * loops - kEps) {
      lp = loops - 1;
      local = duration;
      atEnd = true;
    } else {
      lp = static_cast<int>(std::floor(t / duration));
      local = std::max(0.0, t - lp * duration);
    }
    Show(lp, local, callbacks);
    loop = lp;
    if (killed) return;
    if (callbacks) Fire(onUpdate);
    if (killed) return;
    if (atEnd) {
      if (!completed) {
        completed = true;
        if (callbacks) Fire(onComplete);
      }
    } else {
      completed = false;
    }
  }

  // Jumps a top-level tween to its end (the end of the current loop when endless), calls
  // OnComplete and ends it.
  void CompleteNow() {
    if (killed || parent || completed) return;
    if (Gone()) {
      killed = true;
      return;
    }
    if (!started) {
      started = true;
      Begin();
      if (killed) return;
      Fire(onStart);
      if (killed) return;
    }
    const int lp = infinite() ? loop : loops - 1;
    Show(lp, duration, false);
    loop = lp;
    if (killed) return;
    Fire(onUpdate);
    if (killed) return;
    completed = true;
    Fire(onComplete);
    killed = true;
  }
};

// ---- value arithmetic
inline float VAdd(float a, float b) { return a + b; }
inline float VSub(float a, float b) { return a - b; }
inline float VMul(float a, float s) { return a * s; }
inline float VMag(float a) { return std::fabs(a); }
inline Vec2 VAdd(Vec2 a, Vec2 b) { return a + b; }
inline Vec2 VSub(Vec2 a, Vec2 b) { return a - b; }
inline Vec2 VMul(Vec2 a, float s) { return a * s; }
inline float VMag(Vec2 a) { return a.Length(); }
inline Vec3 VAdd(Vec3 a, Vec3 b) { return a + b; }
inline Vec3 VSub(Vec3 a, Vec3 b) { return a - b; }
inline Vec3 VMul(Vec3 a, float s) { return a * s; }
inline float VMag(Vec3 a) { return a.Length(); }
inline Color VAdd(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color VSub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline Color VMul(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
inline float VMag(Color a) { return std::sqrt(a.r * a.r + a.g * a.g + a.b * a.b + a.a * a.a); }

template <class T>
struct Tweener : Core {
  std::function<T()> getter;
  std::function<void(T)> setter;
  T start{}, end{};
  T via{};     // the end the interpolation heads for (differs from `end` for a short-way turn)
  T change{};  // via - start
  bool fixedStart = false;  // the start value was given, not read
  // Adjusts `end`/`via` once the start value is known (default: via = end).
  std::function<void(Tweener&)> prepare;
  // Replaces the interpolation (punches): value at eased progress e.
  std::function<T(const Tweener&, float)> shape;

  void Begin() override {
    if (!fixedStart && getter) start = getter();
    via = end;
    if (prepare) prepare(*this);
    change = VSub(via, start);
    if (speedBased && !parent) duration = speed > 0 ? VMag(change) / speed : 0;
  }

  T Value(int lp, float e) const {
    if (shape) return shape(*this, e);
    if (loopType == LoopType::Incremental && lp > 0) {
      const T base = VAdd(start, VMul(change, static_cast<float>(lp)));
      return VAdd(base, VMul(change, e));
    }
    if (e == 0) return start;
    if (e == 1) return end;
    return VAdd(start, VMul(change, e));
  }

  void Show(int lp, double local, bool /*callbacks*/) override {
    double x = Mirrored(lp) ? duration - local : local;
    float frac;
    if (duration > 0)
      frac = static_cast<float>(std::clamp(x / duration, 0.0, 1.0));
    else
      frac = Mirrored(lp) ? 0.0f : 1.0f;
    const T v = Value(lp, Eased(frac));
    if (setter) setter(v);
  }
};

struct SequenceCore : Core {
  struct Item {
    std::shared_ptr<Core> tween;   // or
    std::function<void()> callback;
    double at = 0, end = 0;
  };
  std::vector<Item> items;  // sorted by start time, in the order added among equal times
  double lastAt = 0;
  double cursor = -1;  // position in the current pass; -1: nothing shown yet in this pass
  int passLoop = 0;

  SequenceCore() { ease = Ease::Linear; }

  void Add(Item item) {
    duration = std::max(duration, item.end);
    lastAt = item.at;
    auto it = std::upper_bound(items.begin(), items.end(), item.at,
                               [](double at, const Item& i) { return at < i.at; });
    items.insert(it, std::move(item));
  }

  bool TargetGone() const override {
    bool any = false;
    for (auto& i : items)
      if (i.tween && i.tween->hasTarget) {
        any = true;
        if (i.tween->target.object()) return false;
      }
    return any;
  }

  double PassPosition(int lp, double local) const {
    if (duration <= 0) return 0;
    const double x = Mirrored(lp) ? duration - local : local;
    return duration * Eased(static_cast<float>(std::clamp(x / duration, 0.0, 1.0)));
  }

  void MoveCursor(double b, bool callbacks) {
    const double a = cursor;
    cursor = b;
    if (b >= a) {
      for (size_t i = 0; i < items.size() && !killed; ++i) {
        Item& it = items[i];
        if (it.callback) {
          if (callbacks && a < it.at && it.at <= b) Fire(it.callback);
        } else if (it.at <= b && (it.end > a || a < 0)) {
          it.tween->Render(std::clamp(b - it.at, 0.0, it.end - it.at), callbacks);
        }
      }
    } else {
      for (size_t i = items.size(); i-- > 0 && !killed;) {
        Item& it = items[i];
        if (it.callback) {
          if (callbacks && b <= it.at && it.at < a) Fire(it.callback);
        } else if (it.at < a && it.end >= b) {
          it.tween->Render(std::clamp(b - it.at, 0.0, it.end - it.at), callbacks);
        }
      }
    }
  }

  // Puts every started tween back to its start values, last first, for a new pass.
  void Rewind() {
    for (size_t i = items.size(); i-- > 0 && !killed;) {
      Item& it = items[i];
      if (it.tween && it.tween->started) it.tween->Render(0, false);
    }
    cursor = -1;
  }

  void Show(int lp, double local, bool callbacks) override {
    if (lp - passLoop > 1000) passLoop = lp - 1;  // far too many passes in one frame: skip ahead
    while (passLoop < lp && !killed) {
      MoveCursor(PassPosition(passLoop, duration), callbacks);
      if (killed) return;
      ++passLoop;
      if (loopType != LoopType::Yoyo) Rewind();
    }
    if (!killed) MoveCursor(PassPosition(lp, local), callbacks);
  }
};

struct Access {
  template <class H>
  static std::shared_ptr<Core> Lock(const H& h) {
    return h.core_.lock();
  }
  template <class H>
  static H Make(const std::shared_ptr<Core>& c) {
    H h;
    h.core_ = c;
    return h;
  }
};

// Adds a new top-level tween to the current Engine's tweens (installing the system on first use).
// Without a running Engine the tween is born dead.
void Register(const std::shared_ptr<Core>& core);
// Every running top-level tween of that group bound to `target`.
std::vector<std::shared_ptr<Core>> RunningOn(const Object* target, Group group);

}  // namespace engine::tween_detail
