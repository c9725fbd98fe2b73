/*
 * Holds the state that the engine's operations share: clocks, scenes, hooked components, routines
 * and the queues of deferred work. Scenes are owned here through unique_ptr, while components
 * appear only as raw pointers or references, since their nodes own them. Requests gather in the
 * queues during a frame and are worked off at fixed points of Engine::Step.
 */
#pragma once
// Runtime state behind Engine. Internal to engine/core.
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

struct EngineImpl {
  // clock
  double time = 0, unscaledTime = 0, fixedAccumulator = 0;
  // The default fixed step of 0.02 gives 50 steps per scaled second.
  float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1, fixedDeltaTime = 0.02f;
  long long frame = 0;
  bool inFixed = false;

  // scenes
  std::vector<std::unique_ptr<Scene>> scenes;  // loaded scenes in load order
  std::unique_ptr<Scene> persistent;           // objects kept across scene changes
  // Not owned; the constructor points it at a scene held in scenes.
  Scene* active = nullptr;
  Scene* building = nullptr;
  int nextHandle = 1;
  std::map<std::string, SceneManager::Builder, std::less<>> builders;
  struct PendingLoad {
    std::string name;
    LoadMode mode;
    std::shared_ptr<AsyncOperation> op;
    long long frame;
  };
  struct PendingUnload {
    Ref<Scene> scene;
    std::shared_ptr<AsyncOperation> op;
    long long frame;
  };
  std::vector<PendingLoad> loads;
  std::vector<PendingUnload> unloads;
  std::vector<std::unique_ptr<Node>> templates;

  // components with OnEnable run (frame hooks go to these)
  std::vector<Component*> hooked;
  // Set when Unregister blanks a slot in hooked. A component's registrySlot_ is its index there,
  // so entries may move only where the slots are rewritten too, as Compact does.
  bool hookedDirty = false;
  std::vector<Ref<Component>> startQueue;
  // Components whose creation and enable hooks wait for the outermost EndBatch.
  std::vector<Ref<Component>> batchComponents;

  // routines and delayed invocations
  std::vector<std::shared_ptr<RoutineState>> routines;
  struct Invocation {
    Ref<Component> target;
    std::string op;
    double due;
    float rate;
    long long frame;
    bool cancelled = false;
  };
  std::vector<Invocation> invokes;

  // deferred destroys
  struct PendingDestroy {
    RefBase object;
    // Compared with time, the scaled clock, not with unscaledTime.
    double due;
  };
  std::vector<PendingDestroy> destroys;

  // module systems
  struct System {
    std::string key;
    Phase phase;
    // Lower runs first, among the systems of one phase.
    int order;
    std::function<void()> fn;
  };
  std::vector<System> systems;

  // ---- operations
  Scene* DefaultSceneForNewRoots();
  void Register(Component* c);
  void Unregister(Component* c);
  void Activate(Component* c);
  void Deactivate(Component* c);
  void QueueStart(Component* c);
  void RunStarts();
  void DestroyNodeNow(Node* n);
  void DestroyComponentNow(Component* c);
  void CallDestroyHooks(Node* n);
  void ProcessDestroys();
  void ProcessLoads();
  void ProcessUnloads();
  void UnloadNow(Scene* s);
  void Resume(const std::shared_ptr<RoutineState>& s);
  void FinishRoutine(RoutineState& s);
  void StopRoutine(RoutineState& s);
  void StopRoutinesOf(Component* c);
  void RunRoutines(bool endOfFrame);
  void RunInvokes();
  void RunSystems(Phase p);
  void Compact();
};

}  // namespace engine
