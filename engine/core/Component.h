#pragma once
// Components: behaviour attached to a node, with an enabled flag and engine hooks.
//
// Hook order for a node that is active when it is built, cloned or added:
//   OnCreate, OnEnable (each component, in order; for a scene build or a clone every object of the
//   batch gets these before any first-frame hook), then OnStart before the component's first frame,
//   then OnUpdate each frame, OnLateUpdate after routines and tweens, OnFixedStep every fixed step.
// A component on an inactive node gets OnCreate on the node's first activation. OnDisable runs when
// the component is disabled or its node leaves the active hierarchy; OnDestroy when it is destroyed
// (only if OnCreate ran). OnPause(true/false) on application pause and resume.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Node;

// Kinds of component looked up every frame (layout, drawing, picking). A class of one of these
// kinds declares `static constexpr uint32_t kKind` and `using KindOwner = <itself>` and marks
// itself in its constructor; Node::Get and friends then find it with a bit test instead of a
// dynamic_cast walk. Subclasses share their base's kind.
namespace component_kind {
constexpr uint32_t kRectLayout = 1u << 0;
constexpr uint32_t kCanvas = 1u << 1;
constexpr uint32_t kGraphic = 1u << 2;
constexpr uint32_t kClipMask = 1u << 3;
constexpr uint32_t kGroup = 1u << 4;
constexpr uint32_t kCamera = 1u << 5;
constexpr uint32_t kWorldView = 1u << 6;
}  // namespace component_kind

class Component : public Object {
 public:
  Component() = default;
  // Copies keep the settings of the original but none of its engine state.
  Component(const Component& o)
      : Object(o), executionOrder(o.executionOrder), kinds_(o.kinds_), enabled_(o.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override;

  Node* node() const { return node_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  // Lower values get their first-frame hook earlier among those starting in the same frame.
  int executionOrder = 0;

  // ---- routines
  RoutineHandle StartRoutine(Routine routine);
  RoutineHandle StartRoutine(std::string name, Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  // ---- delayed invocation of an operation by name (see ENGINE_OPS)
  void Invoke(std::string_view op, float delay);
  void InvokeRepeating(std::string_view op, float delay, float repeatRate);
  void CancelInvoke();
  void CancelInvoke(std::string_view op);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view op) const;

  // Calls the operation of that name; false when this component has none. Classes list their
  // operations with ENGINE_OPS; the most derived class is asked first.
  virtual bool CallOp(std::string_view op);

  // Makes a copy of this component (classes get it from ENGINE_COMPONENT).
  virtual std::unique_ptr<Component> CloneComponent() const = 0;

  bool created() const { return created_; }
  bool started() const { return started_; }
  // The component_kind bits of this component.
  uint32_t kinds() const { return kinds_; }

 protected:
  void MarkKind(uint32_t kind) { kinds_ |= kind; }
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnFixedStep() {}
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*paused*/) {}

 private:
  friend class Engine;
  friend struct EngineImpl;
  friend class Node;
  Node* node_ = nullptr;
  uint32_t kinds_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool enableHooked_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyedHookRan_ = false;
  int routineCount_ = 0;
  long long registrySlot_ = -1;
};

}  // namespace engine

// Declares the copy operation of a component class. Put it in the class body.
#define ENGINE_COMPONENT(Self)                                             \
 public:                                                                   \
  std::unique_ptr<::engine::Component> CloneComponent() const override {   \
    return std::make_unique<Self>(*this);                                  \
  }

// Lists operations callable by name (delayed invocation, animation events, SendMessage).
//   ENGINE_OPS(ViewMap, UIView, {"Show", &ViewMap::Show}, {"Hide", &ViewMap::Hide})
// Virtual operations call the most derived override.
#define ENGINE_OPS(Self, Base, ...)                                                    \
 public:                                                                               \
  bool CallOp(std::string_view op_) override {                                         \
    static const std::pair<std::string_view, void (Self::*)()> kOps_[] = {__VA_ARGS__}; \
    for (const auto& [n_, f_] : kOps_)                                                 \
      if (n_ == op_) {                                                                 \
        (this->*f_)();                                                                 \
        return true;                                                                   \
      }                                                                                \
    return Base::CallOp(op_);                                                          \
  }
