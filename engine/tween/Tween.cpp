/*
 * Creates tweens and sequences, keeps them in a registry tied to the running Engine and advances
 * them once per frame. A factory wraps a getter and setter in a Tweener, the registry takes shared
 * ownership, and the caller gets a handle holding a weak_ptr, so calls on it do nothing once the
 * tween is freed. Registry::Update adds the frame's step to the playhead, and Core::Render writes
 * the value and fires the callbacks. Killing just sets a flag; the entry is erased at the end of
 * an update pass. Joining a sequence moves ownership to the sequence's items, which drive the
 * tween from then on.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"

namespace engine {
namespace tween_detail {
namespace {

const char* const kSystemKey = "engine.tween";

// The tweens of one Engine. The frame system owns it, so it goes away with the Engine's systems.
struct Registry {
  Engine* engine = nullptr;
  std::vector<std::shared_ptr<Core>> tweens;
  ~Registry();
  void Update();
};

// Read by Install. While ~Registry runs, the weak_ptr in Slot() has already expired, so Find()
// reports nothing and a tween made by a dying callback would otherwise install a second registry.
bool g_tearingDown = false;

// Weak on purpose: the strong reference sits in the system's lambda, so this slot does not prolong
// the registry's life.
std::weak_ptr<Registry>& Slot() {
  static std::weak_ptr<Registry> slot;
  return slot;
}

Registry::~Registry() {
  // Freeing a tween frees its callbacks and whatever they hold; nothing may make tweens meanwhile.
  g_tearingDown = true;
  // Flags go up before anything is freed, so a destructor run by clear() that still reaches
  // another tween here finds it killed.
  for (auto& t : tweens) t->killed = true;
  tweens.clear();
  g_tearingDown = false;
}

void Registry::Update() {
  const float dt = Time::deltaTime();
  const float udt = Time::unscaledDeltaTime();
  // Tweens made during this pass wait for the next frame. Callbacks may add tweens (the vector
  // may grow) but never remove any, so the pointers stay valid.
  const size_t n = tweens.size();
  for (size_t i = 0; i < n; ++i) {
    Core* c = tweens[i].get();
    // Tested per tween inside the loop, because a callback earlier in the same pass may have
    // killed this one or put it into a sequence.
    if (!c->Running()) continue;
    // Comes before the step test, so a tween whose target was destroyed is dropped even while the
    // time scale is 0.
    if (c->Gone()) {
      c->killed = true;
      continue;
    }
    const float step = c->ignoreTimeScale ? udt : dt;
    // A zero step skips Render altogether: no value is written, and neither OnStart nor OnUpdate
    // fires.
    if (!(step > 0)) continue;
    c->elapsed += step;
    c->Render(c->elapsed, true);
    if (c->completed) c->killed = true;
  }
  // A tween that joined a sequence leaves the list here without being freed, since the sequence's
  // item holds its own shared_ptr. Erasing waits until after the loop to keep the indices valid.
  std::erase_if(tweens, [](const std::shared_ptr<Core>& c) { return c->killed || c->parent; });
}

// Returns null when the registry in the slot belongs to a different Engine than the current one,
// so tweens of two Engines do not mix.
Registry* Find() {
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  auto r = Slot().lock();
  if (!r || r->engine != e) return nullptr;
  return r.get();  // owned by the engine's system
}

Registry* Install() {
  if (Registry* r = Find()) return r;
  Engine* e = Engine::Current();
  if (!e || g_tearingDown) return nullptr;
  auto r = std::make_shared<Registry>();
  r->engine = e;
  // The lambda's copy of r is what keeps the registry alive after this function returns.
  e->AddSystem(kSystemKey, Phase::Tweens, [r] { r->Update(); });
  Slot() = r;
  return r.get();
}

// Tells a handle that never pointed at anything from one whose object is gone.
struct RefProbe : RefBase {
  explicit RefProbe(const RefBase& r) : RefBase(r) {}
  bool pointedAtSomething() const { return life_ != nullptr; }
};

template <class T>
Tween Make(const Ref<Object>& target, std::function<T()> getter, std::function<void(T)> setter, T end,
           float duration) {
  auto t = std::make_shared<Tweener<T>>();
  t->target = target;
  // Stored separately because a null target means "bound to nothing" and runs on, while a target
  // that has since been destroyed must end the tween.
  t->hasTarget = RefProbe(target).pointedAtSomething();
  t->getter = std::move(getter);
  t->setter = std::move(setter);
  t->end = end;
  t->duration = std::max(0.0f, duration);
  // Keeps the raw argument for speed-based timing, where Begin() divides the distance by it; zero
  // or a negative speed gives a duration of 0 there.
  t->speed = duration;
  // Without an Engine the registry takes no reference, so t is freed on return and the handle
  // comes back expired.
  Register(t);
  return Access::Make<Tween>(t);
}

Tween MakeRotation(Node* n, Vec3 end, float duration, RotateMode mode, bool local) {
  if (!n) return {};
  Tween tw = local ? Make<Vec3>(n, [n] { return n->localEulerAngles(); },
                                [n](Vec3 e) { n->SetLocalEulerAngles(e); }, end, duration)
                   : Make<Vec3>(n, [n] { return n->eulerAngles(); }, [n](Vec3 e) { n->SetEulerAngles(e); }, end,
                                duration);
  if (mode == RotateMode::Shortest) {
    if (auto c = std::static_pointer_cast<Tweener<Vec3>>(Access::Lock(tw))) {
      // Runs in Begin(), once the start angles are known. From 350 to 10 the delta is 20, so via
      // becomes 370 and the angle climbs through 360; end stays 10, and that is what Value()
      // returns at progress 1.
      c->prepare = [](Tweener<Vec3>& t) {
        t.via = {t.start.x + DeltaAngle(t.start.x, t.end.x), t.start.y + DeltaAngle(t.start.y, t.end.y),
                 t.start.z + DeltaAngle(t.start.z, t.end.z)};
      };
    }
  }
  return tw;
}

SequenceCore* AsSequence(const std::shared_ptr<Core>& c) { return static_cast<SequenceCore*>(c.get()); }

// A tween may join a sequence that has not started, when it is itself fresh and free.
bool CanJoin(const std::shared_ptr<Core>& seq, const std::shared_ptr<Core>& t) {
  return seq && !seq->killed && !seq->started && t && !t->killed && !t->started && !t->parent &&
         t.get() != seq.get();
}

// Fixes the tween's slot on the timeline. The slot needs a finite length known now, hence endless
// loops become one and speed-based timing is switched off. With at = 1, a delay of 0.5 and two
// loops of 1 second, the item ends at 3.5. SetDelay and SetLoops refuse a tween with a parent, as
// changing them would make that end stale.
void AddToSequence(const std::shared_ptr<Core>& seq, const std::shared_ptr<Core>& t, double at) {
  if (!CanJoin(seq, t)) return;
  t->parent = seq.get();
  if (t->infinite()) t->loops = 1;
  t->speedBased = false;
  SequenceCore::Item item;
  item.tween = t;
  item.at = std::max(0.0, at);
  item.end = item.at + t->TotalTime();
  AsSequence(seq)->Add(std::move(item));
}

}  // namespace

void Register(const std::shared_ptr<Core>& core) {
  if (Registry* r = Install())
    r->tweens.push_back(core);
  else
    core->killed = true;
}

// Returns shared_ptr copies, so the caller may run callbacks that add tweens while it walks the
// result.
std::vector<std::shared_ptr<Core>> RunningOn(const Object* target, Group group) {
  std::vector<std::shared_ptr<Core>> out;
  Registry* r = Find();
  if (!r || !target) return out;
  for (auto& c : r->tweens)
    if (c->Running() && c->group == group && c->hasTarget && c->target.object() == target) out.push_back(c);
  return out;
}

}  // namespace tween_detail

using tween_detail::Access;

// ---------------------------------------------------------------- options and control

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease) {
  if (auto c = core_.lock()) {
    c->ease = ease;
    // Eased() prefers customEase, so it must be cleared for the enum to take effect.
    c->customEase = nullptr;
  }
  return self();
}

template <class Self>
Self& TweenControls<Self>::SetEase(std::function<float(float)> curve) {
  // An empty function makes Eased() fall back to the enum ease set before.
  if (auto c = core_.lock()) c->customEase = std::move(curve);
  return self();
}

template <class Self>
Self& TweenControls<Self>::SetEase(const EaseCurve& curve) {
  if (auto c = core_.lock()) c->customEase = [curve](float t) { return curve.Evaluate(t); };
  return self();
}

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
  auto c = core_.lock();
  if (c && !c->started && !c->parent) c->delay = std::max(0.0f, seconds);
  return self();
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int count, LoopType type) {
  auto c = core_.lock();
  if (c && !c->started && !c->parent) {
    c->loops = count < 0 ? -1 : std::max(1, count);
    c->loopType = type;
  }
  return self();
}

template <class Self>
Self& TweenControls<Self>::SetUpdate(bool ignoreTimeScale) {
  // Read by Registry::Update for top-level tweens, so on a tween inside a sequence it changes
  // nothing.
  if (auto c = core_.lock()) c->ignoreTimeScale = ignoreTimeScale;
  return self();
}

template <class Self>
Self& TweenControls<Self>::SetLink(Ref<Object> other) {
  if (auto c = core_.lock()) {
    // Must precede the move below, which may leave the handle empty.
    c->hasLink = tween_detail::RefProbe(other).pointedAtSomething();
    c->link = std::move(other);
  }
  return self();
}

template <class Self>
Self& TweenControls<Self>::OnStart(std::function<void()> fn) {
  if (auto c = core_.lock()) c->onStart = std::move(fn);
  return self();
}

template <class Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> fn) {
  if (auto c = core_.lock()) c->onUpdate = std::move(fn);
  return self();
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> fn) {
  if (auto c = core_.lock()) c->onComplete = std::move(fn);
  return self();
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) {
  // The locked shared_ptr keeps the tween alive while CompleteNow() runs its callbacks.
  auto c = core_.lock();
  if (!c || c->parent || c->killed) return;
  if (complete) c->CompleteNow();
  c->killed = true;
}

template <class Self>
void TweenControls<Self>::Complete() {
  Kill(true);
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
  auto c = core_.lock();
  if (!c) return false;
  // The root decides, so a tween in a sequence still counts as active after its own part has
  // played. Inside OnComplete this is already false, because completed is set before the callback
  // fires.
  const tween_detail::Core* root = c->Root();
  return !root->killed && !root->completed;
}

// The member bodies live in this .cpp and the header declares these instantiations extern, so a
// new handle type needs its own line here.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

// ---------------------------------------------------------------- tweens

Tween& Tween::SetSpeedBased(bool speedBased) {
  auto c = core_.lock();
  // Refused after the start because Begin() works out the duration once: 600 units at speed 300
  // take 2 seconds.
  if (c && !c->started && !c->parent) c->speedBased = speedBased;
  return *this;
}

Tween Tween::To(Ref<Object> target, std::function<float()> getter, std::function<void(float)> setter, float end,
                float duration) {
  return tween_detail::Make<float>(target, std::move(getter), std::move(setter), end, duration);
}
Tween Tween::To(Ref<Object> target, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end,
                float duration) {
  return tween_detail::Make<Vec2>(target, std::move(getter), std::move(setter), end, duration);
}
Tween Tween::To(Ref<Object> target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end,
                float duration) {
  return tween_detail::Make<Vec3>(target, std::move(getter), std::move(setter), end, duration);
}
Tween Tween::To(Ref<Object> target, std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                float duration) {
  return tween_detail::Make<Color>(target, std::move(getter), std::move(setter), end, duration);
}

namespace {

// One axis of a position; the other axes are read fresh on every write, so moves of different
// axes can run together.
Tween AxisMove(Node* n, int axis, bool local, float end, float duration) {
  if (!n) return {};
  auto get = [n, local] { return local ? n->localPosition() : n->position(); };
  auto pick = [axis](Vec3 p) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; };
  return Tween::To(
      n, [get, pick] { return pick(get()); },
      [n, get, axis, local](float v) {
        Vec3 p = get();
        (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
        if (local)
          n->SetLocalPosition(p);
        else
          n->SetPosition(p);
      },
      end, duration);
}

}  // namespace

Tween Tween::Move(Node* n, Vec3 end, float duration) {
  if (!n) return {};
  return To(n, [n] { return n->position(); }, [n](Vec3 p) { n->SetPosition(p); }, end, duration);
}
Tween Tween::MoveX(Node* n, float end, float duration) { return AxisMove(n, 0, false, end, duration); }
Tween Tween::MoveY(Node* n, float end, float duration) { return AxisMove(n, 1, false, end, duration); }
Tween Tween::MoveZ(Node* n, float end, float duration) { return AxisMove(n, 2, false, end, duration); }

Tween Tween::LocalMove(Node* n, Vec3 end, float duration) {
  if (!n) return {};
  return To(n, [n] { return n->localPosition(); }, [n](Vec3 p) { n->SetLocalPosition(p); }, end, duration);
}
Tween Tween::LocalMoveX(Node* n, float end, float duration) { return AxisMove(n, 0, true, end, duration); }
Tween Tween::LocalMoveY(Node* n, float end, float duration) { return AxisMove(n, 1, true, end, duration); }
Tween Tween::LocalMoveZ(Node* n, float end, float duration) { return AxisMove(n, 2, true, end, duration); }

Tween Tween::Scale(Node* n, Vec3 end, float duration) {
  if (!n) return {};
  return To(n, [n] { return n->localScale(); }, [n](Vec3 s) { n->SetLocalScale(s); }, end, duration);
}
Tween Tween::Scale(Node* n, float uniform, float duration) { return Scale(n, Vec3{uniform, uniform, uniform}, duration); }

Tween Tween::Rotate(Node* n, Vec3 endEuler, float duration, RotateMode mode) {
  return tween_detail::MakeRotation(n, endEuler, duration, mode, false);
}
Tween Tween::LocalRotate(Node* n, Vec3 endEuler, float duration, RotateMode mode) {
  return tween_detail::MakeRotation(n, endEuler, duration, mode, true);
}

Tween Tween::PunchScale(Node* n, Vec3 punch, float duration, int vibrato, float elasticity) {
  if (!n) return {};
  // The zero end value is a placeholder; prepare replaces it with the start scale.
  Tween tw = To(n, [n] { return n->localScale(); }, [n](Vec3 s) { n->SetLocalScale(s); }, Vec3{}, duration);
  if (auto c = std::static_pointer_cast<tween_detail::Tweener<Vec3>>(Access::Lock(tw))) {
    const float cycles = static_cast<float>(std::max(1, vibrato));
    const float el = std::clamp(elasticity, 0.0f, 1.0f);
    c->prepare = [](tween_detail::Tweener<Vec3>& t) {
      t.end = t.start;
      t.via = t.start;
    };
    // A sine that fades out linearly with eased progress e. With one cycle and elasticity 0.5, e =
    // 0.25 gives start + 0.75 * punch and e = 0.75 gives start - 0.125 * punch. At e = 1 the
    // factor (1 - e) is 0, so the scale lands exactly on start.
    c->shape = [punch, cycles, el](const tween_detail::Tweener<Vec3>& t, float e) {
      float s = std::sin(2 * kPi * cycles * e);
      if (s < 0) s *= el;
      return t.start + punch * (s * (1 - e));
    };
  }
  return tw;
}

// ---------------------------------------------------------------- sequences

Sequence Sequence::Create() {
  auto s = std::make_shared<tween_detail::SequenceCore>();
  tween_detail::Register(s);
  return Access::Make<Sequence>(s);
}

Sequence& Sequence::Append(const Tween& tween) {
  auto s = core_.lock();
  // duration is the latest end of all items, not the end of the last one added: after Insert(0.2,
  // a 3 second tween) into an empty sequence, this starts at 3.2.
  if (s) tween_detail::AddToSequence(s, Access::Lock(tween), s->duration);
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  auto s = core_.lock();
  if (s) tween_detail::AddToSequence(s, Access::Lock(tween), tween_detail::AsSequence(s)->lastAt);
  return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
  auto s = core_.lock();
  // A negative time is clamped to 0 in AddToSequence. The tween may overlap others, and the
  // sequence grows only if it ends later than the current end.
  if (s) tween_detail::AddToSequence(s, Access::Lock(tween), seconds);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  auto s = core_.lock();
  if (s && !s->killed && !s->started) {
    auto* seq = tween_detail::AsSequence(s);
    // A Join after the interval starts together with it: an interval of 0.5 at 1 leaves lastAt at
    // 1 and duration at 1.5. No item is stored, so a trailing interval simply delays the end of
    // the loop.
    seq->lastAt = seq->duration;
    seq->duration += std::max(0.0f, seconds);
  }
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  auto s = core_.lock();
  // An empty fn must be refused: MoveCursor treats an item without a callback as a tween and would
  // dereference its null pointer.
  if (s && !s->killed && !s->started && fn) {
    tween_detail::SequenceCore::Item item;
    item.callback = std::move(fn);
    item.at = item.end = s->duration;
    tween_detail::AsSequence(s)->Add(std::move(item));
  }
  return *this;
}

float Sequence::Duration() const {
  auto s = core_.lock();
  return s ? static_cast<float>(s->duration) : 0.0f;
}

// ---------------------------------------------------------------- all tweens

int Tweens::Kill(const Object* target, bool complete) {
  auto list = tween_detail::RunningOn(target, tween_detail::Group::Tweens);
  for (auto& c : list) {
    // Callbacks fired here may kill tweens later in the list; CompleteNow() returns at once for
    // those, though they remain in the returned count.
    if (complete) c->CompleteNow();
    c->killed = true;
  }
  return static_cast<int>(list.size());
}

int Tweens::ActiveCount() {
  tween_detail::Registry* r = tween_detail::Find();
  if (!r) return 0;
  int n = 0;
  // Running() filters out killed tweens still waiting to be erased and those that have joined a
  // sequence; tweens still in their delay count.
  for (auto& c : r->tweens) n += c->Running() ? 1 : 0;
  return n;
}

}  // namespace engine
