/*
 * Runs the frame loop and carries components from creation through enabling and starting to
 * destruction. Step moves the clocks, then walks the hooked list, which Activate adds a component
 * to and Deactivate takes it from. Changes made by hooks during a frame are queued or left as null
 * slots, and the end of Step settles them through ProcessDestroys, ProcessUnloads and Compact.
 * Time reads the engine through g_current, so an Engine must be alive before Time is used.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/EngineImpl.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine() : impl_(std::make_unique<Impl>()) {
  if (g_current) throw std::logic_error("only one engine may run at a time");
  g_current = this;
  Input::Reset();
  auto untitled = std::make_unique<Scene>();
  untitled->name_ = "Untitled";
  untitled->handle_ = impl_->nextHandle++;
  untitled->loaded_ = true;
  impl_->active = untitled.get();
  impl_->scenes.push_back(std::move(untitled));
  impl_->persistent = std::make_unique<Scene>();
  impl_->persistent->name_ = "KeepAcrossScenes";
  impl_->persistent->handle_ = -1;
  impl_->persistent->loaded_ = true;
  impl_->persistent->persistent_ = true;
  Node::ActivationChanged();
}

Engine::~Engine() {
  auto& I = *impl_;
  // Tear down every scene with its hooks, then the templates (which never ran any).
  while (!I.scenes.empty()) I.UnloadNow(I.scenes.back().get());
  if (I.persistent) {
    Scene* p = I.persistent.get();
    while (!p->roots_.empty()) I.DestroyNodeNow(p->roots_.back().get());
  }
  I.templates.clear();
  I.routines.clear();
  I.systems.clear();
  SceneManager::sceneLoaded().Clear();
  SceneManager::sceneUnloaded().Clear();
  // Cleared last, because the destroy hooks run above may still call Engine::Get(), which throws
  // once this is null.
  g_current = nullptr;
}

Engine& Engine::Get() {
  if (!g_current) throw std::logic_error("no engine is running");
  return *g_current;
}

Engine* Engine::Current() { return g_current; }

void Engine::BeginBatch() { ++batchDepth_; }

void Engine::EndBatch() {
  // Only the outermost end runs the hooks: after two BeginBatch calls, the first EndBatch leaves
  // the depth at 1 and returns. The walk below goes by index because a hook may append to the
  // list.
  if (--batchDepth_ > 0) return;
  auto& I = *impl_;
  // Components added during the batch get their creation and enable hooks now, in the order they
  // were added; components added by those hooks join the same pass.
  for (size_t i = 0; i < I.batchComponents.size(); ++i) {
    Component* c = I.batchComponents[i].get();
    if (c && c->node_ && c->node_->activeInHierarchy()) I.Activate(c);
  }
  I.batchComponents.clear();
}

bool Engine::HasSystem(const std::string& key) const {
  for (auto& s : impl_->systems)
    if (s.key == key) return true;
  return false;
}

void Engine::AddSystem(const std::string& key, Phase phase, std::function<void()> fn, int order) {
  // Adding under a key already in use replaces the old system. The sort is stable, so systems of
  // equal order run in the order they were added.
  RemoveSystem(key);
  impl_->systems.push_back({key, phase, order, std::move(fn)});
  std::stable_sort(impl_->systems.begin(), impl_->systems.end(),
                   [](const Impl::System& a, const Impl::System& b) { return a.order < b.order; });
}

void Engine::RemoveSystem(const std::string& key) {
  auto& v = impl_->systems;
  v.erase(std::remove_if(v.begin(), v.end(), [&](auto& s) { return s.key == key; }), v.end());
}

void Engine::Pause(bool paused) {
  auto& I = *impl_;
  const size_t n = I.hooked.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = I.hooked[i]) c->OnPause(paused);
}

void Engine::Impl::RunSystems(Phase p) {
  // Copy: a system may install another one.
  auto copy = systems;
  for (auto& s : copy)
    if (s.phase == p) s.fn();
}

void Engine::Step(double realSeconds) {
  auto& I = *impl_;
  if (realSeconds < 0) realSeconds = 0;
  ++I.frame;
  I.unscaledDeltaTime = static_cast<float>(realSeconds);
  I.deltaTime = static_cast<float>(realSeconds * I.timeScale);
  I.time += realSeconds * I.timeScale;
  I.unscaledTime += realSeconds;

  MainThreadQueue::Drain();
  Input::BeginFrame();
  I.RunSystems(Phase::Input);
  I.ProcessLoads();

  // Fixed steps.
  I.fixedAccumulator += realSeconds * I.timeScale;
  int steps = 0;
  // The 1e-9 forgives rounding in the sum. With a step of 0.02 and 0.05 gathered, two steps run
  // and about 0.01 carries over.
  while (I.fixedAccumulator + 1e-9 >= I.fixedDeltaTime && steps < 8) {
    I.fixedAccumulator -= I.fixedDeltaTime;
    ++steps;
    I.inFixed = true;
    // Components enabled during the pass sit beyond n and wait for the next one; disabled ones
    // leave a null slot, so no index shifts. The started_ test holds back components whose OnStart
    // has yet to run in RunStarts below.
    const size_t n = I.hooked.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = I.hooked[i];
      if (c && c->started_ && c->isActiveAndEnabled()) c->OnFixedStep();
    }
    I.RunSystems(Phase::Physics);
    I.inFixed = false;
  }
  // A long stall is dropped, not caught up: 0.5 seconds at a step of 0.02 runs 8 steps for 0.16
  // and gives up the other 0.34.
  if (steps == 8) I.fixedAccumulator = 0;

  I.RunStarts();
  {
    const size_t n = I.hooked.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = I.hooked[i];
      if (c && c->started_ && c->isActiveAndEnabled()) c->OnUpdate();
    }
  }
  I.RunRoutines(false);
  I.RunInvokes();
  I.RunSystems(Phase::Tweens);
  {
    const size_t n = I.hooked.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = I.hooked[i];
      if (c && c->started_ && c->isActiveAndEnabled()) c->OnLateUpdate();
    }
  }
  I.RunSystems(Phase::Late);
  I.RunSystems(Phase::Draw);
  I.RunRoutines(true);
  I.RunSystems(Phase::EndOfFrame);
  I.ProcessDestroys();
  I.ProcessUnloads();
  I.Compact();
}

void Engine::Run(double seconds, double dt) {
  // Whole frames; the last one may be shorter so the total is exact.
  double left = seconds;
  // dt must be above zero, or left never shrinks. Run(1.0, 0.3) makes steps of 0.3, 0.3, 0.3 and
  // 0.1; the 1e-9 stops a rounding leftover from becoming a frame.
  while (left > 1e-9) {
    double d = std::min(dt, left);
    Step(d);
    left -= d;
  }
}

// ---------------------------------------------------------------- component registry

void Engine::Impl::Register(Component* c) {
  if (c->registrySlot_ >= 0) return;
  c->registrySlot_ = static_cast<long long>(hooked.size());
  hooked.push_back(c);
}

void Engine::Impl::Unregister(Component* c) {
  if (c->registrySlot_ < 0) return;
  // The slot is blanked, not erased, because Step may be walking the list by index; Compact closes
  // the gap at the end of the frame.
  hooked[static_cast<size_t>(c->registrySlot_)] = nullptr;
  c->registrySlot_ = -1;
  hookedDirty = true;
}

void Engine::Impl::Compact() {
  if (hookedDirty) {
    // Slides live entries forward in order and renumbers them: {A, null, B} becomes {A, B}, and
    // B's slot goes from 2 to 1. With a stale slot, Unregister would blank another component's
    // entry.
    size_t w = 0;
    for (size_t r = 0; r < hooked.size(); ++r) {
      if (Component* c = hooked[r]) {
        c->registrySlot_ = static_cast<long long>(w);
        hooked[w++] = c;
      }
    }
    hooked.resize(w);
    hookedDirty = false;
  }
  routines.erase(std::remove_if(routines.begin(), routines.end(),
                                [](const std::shared_ptr<RoutineState>& s) { return s->finished() && !s->running; }),
                 routines.end());
  invokes.erase(std::remove_if(invokes.begin(), invokes.end(),
                               [](const Invocation& v) { return v.cancelled || !v.target; }),
                invokes.end());
}

void Engine::Impl::Activate(Component* c) {
  if (!c->created_) {
    c->created_ = true;
    c->OnCreate();
  }
  if (c->destroyPending_ && !c->node_) return;
  // OnCreate may have disabled the component or its node, so the state is tested afresh.
  // Registering comes before OnEnable, so a hook that disables its own component has a slot to
  // give up.
  if (c->enabled_ && !c->enableHooked_ && c->node_ && c->node_->activeInHierarchy()) {
    c->enableHooked_ = true;
    Register(c);
    c->OnEnable();
    QueueStart(c);
  }
}

void Engine::Impl::Deactivate(Component* c) {
  if (c->enableHooked_) {
    c->enableHooked_ = false;
    Unregister(c);
    c->OnDisable();
  }
}

void Engine::Impl::QueueStart(Component* c) {
  if (c->started_ || c->startQueued_) return;
  c->startQueued_ = true;
  startQueue.emplace_back(c);
}

void Engine::Impl::RunStarts() {
  if (startQueue.empty()) return;
  std::vector<Ref<Component>> batch;
  // Swapped out so that components enabled by an OnStart queue up for the next frame instead of
  // growing the batch being walked.
  batch.swap(startQueue);
  std::stable_sort(batch.begin(), batch.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
    const int oa = a ? a->executionOrder : 0, ob = b ? b->executionOrder : 0;
    return oa < ob;
  });
  for (auto& r : batch) {
    Component* c = r.get();
    if (!c) continue;
    // Cleared even when the component is inactive and gets no OnStart now, so that its next
    // Activate can queue it again.
    c->startQueued_ = false;
    if (!c->started_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      c->OnStart();
    }
  }
}

// ---------------------------------------------------------------- destroys

void Destroy(Object* object, float delay) {
  if (!object || !Engine::Current()) return;
  auto& I = Engine::Get().impl();
  if (delay <= 0) object->destroyPending_ = true;
  // Due times are on the scaled clock: a call at 2.0 with a delay of 0.5 is due at 2.5, and a time
  // scale of 0 holds it off. A negative delay counts as none.
  I.destroys.push_back({RefBase(object), I.time + std::max(0.0f, delay)});
}

void Engine::Impl::CallDestroyHooks(Node* n) {
  for (auto& c : n->components_) {
    Component* comp = c.get();
    StopRoutinesOf(comp);
    if (comp->created_ && !comp->destroyedHookRan_) {
      comp->destroyedHookRan_ = true;
      comp->OnDestroy();
    }
  }
  for (size_t i = 0; i < n->children_.size(); ++i) CallDestroyHooks(n->children_[i].get());
}

void Engine::Impl::DestroyNodeNow(Node* n) {
  // The disable and destroy hooks may themselves free this node, so the reference is tested after
  // each round of them before n is used again.
  Ref<Node> keep(n);
  if (n->activeInHierarchy()) n->PropagateActivation(false);
  if (!keep) return;
  CallDestroyHooks(n);
  if (!keep) return;
  // Free: detach from parent or scene root list and drop.
  auto owned = n->Detach();
  owned.reset();
}

void Engine::Impl::DestroyComponentNow(Component* c) {
  Node* n = c->node_;
  Deactivate(c);
  StopRoutinesOf(c);
  if (c->created_ && !c->destroyedHookRan_) {
    c->destroyedHookRan_ = true;
    c->OnDestroy();
  }
  if (!n) return;
  auto& v = n->components_;
  for (auto it = v.begin(); it != v.end(); ++it)
    if (it->get() == c) {
      auto owned = std::move(*it);
      v.erase(it);
      owned.reset();
      break;
    }
}

void Engine::Impl::ProcessDestroys() {
  // Destroy calls made by OnDestroy hooks land in the live list and are handled by the next round,
  // in the same frame. After 16 rounds the rest waits for the next frame, so a chain of destroys
  // cannot hang this one.
  for (int guard = 0; guard < 16; ++guard) {
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& d : destroys) {
      if (!d.object.object()) continue;
      if (d.due <= time + 1e-9)
        due.push_back(d);
      else
        later.push_back(d);
    }
    destroys.swap(later);
    if (due.empty()) return;
    for (auto& d : due) {
      Object* o = d.object.object();
      if (!o) continue;
      if (auto* n = dynamic_cast<Node*>(o))
        DestroyNodeNow(n);
      else if (auto* c = dynamic_cast<Component*>(o))
        DestroyComponentNow(c);
    }
  }
}

// ---------------------------------------------------------------- time

float Time::deltaTime() {
  auto& I = Engine::Get().impl();
  // Fixed-step hooks and physics systems see the fixed step here, so the same code works in both
  // kinds of update.
  return I.inFixed ? I.fixedDeltaTime : I.deltaTime;
}
float Time::unscaledDeltaTime() { return Engine::Get().impl().unscaledDeltaTime; }
double Time::time() { return Engine::Get().impl().time; }
double Time::unscaledTime() { return Engine::Get().impl().unscaledTime; }
float Time::timeScale() { return Engine::Get().impl().timeScale; }
void Time::SetTimeScale(float s) { Engine::Get().impl().timeScale = std::max(0.0f, s); }
long long Time::frameCount() { return Engine::Get().impl().frame; }
float Time::fixedDeltaTime() { return Engine::Get().impl().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float s) { Engine::Get().impl().fixedDeltaTime = std::max(0.001f, s); }
bool Time::inFixedStep() { return Engine::Get().impl().inFixed; }

namespace detail {
long long CurrentFrame() { return Engine::Get().impl().frame; }
double ScaledNow() { return Engine::Get().impl().time; }
double UnscaledNow() { return Engine::Get().impl().unscaledTime; }
}  // namespace detail

}  // namespace engine
