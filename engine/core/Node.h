#pragma once
// A scene object: name, tag, layer, active flag, a transform, ordered children and components.
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class Scene;

class Node final : public Object {
 public:
  // Makes a node. With a parent it joins the parent's scene; without one it becomes a root of the
  // scene being built or, outside a build, of the active scene.
  static Node* Create(std::string name, Node* parent = nullptr);
  // Makes a detached template root that belongs to no scene: no hooks run on it and nothing
  // updates it; Clone copies it into a scene.
  static Node* CreateTemplate(std::string name);
  // Copies `original` and its subtree. References inside the copied subtree point into the copy.
  // The creation and enable hooks of the copy run inside this call. The copy is named
  // "<name>(Clone)"; with no parent it becomes a root of the active scene.
  static Node* Clone(const Node& original, Node* parent = nullptr, bool worldPositionStays = false);
  static Node* Clone(const Node& original, Vec3 position, Node* parent = nullptr);

  ~Node() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  // ---- activity
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // ---- hierarchy
  // Counts every change of parent anywhere (caches of things that depend on the parent chain
  // compare it).
  static unsigned long long structureVersion();
  // Activity in the hierarchy is worked out once and kept until something that decides it changes
  // anywhere (an active flag, a parent, a scene loaded or unloaded); this marks it stale.
  static void ActivationChanged();
  Node* parent() const { return parent_; }
  Scene* scene() const { return scene_; }
  Node* root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Node* GetChild(int index) const;
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Moves the node under `parent` (nullptr: a root of its scene). With worldPositionStays the world
  // pose is kept, otherwise the local pose is.
  void SetParent(Node* parent, bool worldPositionStays = true);
  // Child by name, or by a path of names separated by '/'.
  Node* Find(std::string_view path) const;
  // Any descendant with that name, depth first.
  Node* FindDeep(std::string_view name) const;
  bool IsChildOf(const Node* other) const;

  // ---- transform (local pose plus derived world pose)
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    Moved();
  }
  Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 e) {
    localEuler_ = e;
    Turned();
  }
  Quat localRotation() const {
    if (!localQuatValid_) {
      localQuat_ = Quat::Euler(localEuler_);
      localQuatValid_ = true;
    }
    return localQuat_;
  }
  void SetLocalRotation(Quat q) {
    localEuler_ = q.EulerAngles();
    Turned();
  }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) {
    localScale_ = s;
    Moved();
  }

  Vec3 position() const;
  void SetPosition(Vec3 world);
  Quat rotation() const;
  void SetRotation(Quat world);
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
  Vec3 lossyScale() const;

  Mat4 localToWorld() const;
  Mat4 worldToLocal() const { return localToWorld().InverseAffine(); }
  Vec3 TransformPoint(Vec3 local) const { return localToWorld().MultiplyPoint(local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return worldToLocal().MultiplyPoint(world); }
  Vec3 TransformDirection(Vec3 d) const { return rotation().Rotate(d); }
  void Translate(Vec3 delta) { SetPosition(position() + delta); }
  Vec3 right() const { return rotation().Rotate({1, 0, 0}); }
  Vec3 up() const { return rotation().Rotate({0, 1, 0}); }

  // ---- components
  template <class T, class... Args>
  T* Add(Args&&... args);
  template <class T>
  T* Get() const;
  template <class T>
  std::vector<T*> GetAll() const;
  // This node first, then its descendants depth first; inactive ones only when asked.
  template <class T>
  T* GetInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const;
  // This node first, then its ancestors.
  template <class T>
  T* GetInParent(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the operation of that name on every component of this node that has one.
  // Returns true when at least one had it.
  bool SendMessage(std::string_view op);

 private:
  friend class Engine;
  friend struct EngineImpl;
  friend class Scene;
  friend class SceneManager;
  friend class Component;
  Node() = default;
  Component* AddComponent(std::unique_ptr<Component> c);
  void Collect(std::vector<Component*>& out, bool includeInactive) const;
  // Calls hooks for the change of activity of this subtree.
  void PropagateActivation(bool nowActive);
  std::unique_ptr<Node> Detach();
  void Attach(std::unique_ptr<Node> child, int index = -1);
  void SetSceneRecursive(Scene* s);
  static std::unique_ptr<Node> CopyTree(const Node& src, CloneContext& ctx);
  // The world matrix is kept until this node or one of its ancestors moves. A node whose matrix is
  // out of date has every descendant's out of date too, so marking stops at the first such node.
  void Moved() {
    if (worldValid_) MarkWorldStale();
  }
  void Turned() {
    localQuatValid_ = false;
    Moved();
  }
  void MarkWorldStale();

  bool activeSelf_ = true;
  mutable bool activeCached_ = false;
  mutable unsigned long long activeStamp_ = 0;
  Node* parent_ = nullptr;
  Scene* scene_ = nullptr;
  bool isTemplate_ = false;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_{1, 1, 1};
  mutable Quat localQuat_{};
  mutable Mat4 world_{};
  mutable bool localQuatValid_ = false;
  mutable bool worldValid_ = false;
};

// Destroys the object at the end of the frame (or after `delay` seconds of scaled time).
// Destroying an absent object does nothing.
void Destroy(Object* object, float delay = 0);
template <class T>
void Destroy(const Ref<T>& r, float delay = 0) {
  if (auto* p = r.get()) Destroy(static_cast<Object*>(p), delay);
}

// Lookups over every loaded scene and the objects kept across scene changes.
Node* FindNode(std::string_view name);          // active objects only
Node* FindWithTag(std::string_view tag);         // active objects only
std::vector<Node*> FindAllWithTag(std::string_view tag);
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

// T is one of the component kinds found by a bit test (see component_kind).
template <class T>
concept KindedComponent = requires {
  { T::kKind } -> std::convertible_to<uint32_t>;
  typename T::KindOwner;
} && std::is_same_v<typename T::KindOwner, T>;

template <class T, class... Args>
T* Node::Add(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "Add takes a component type");
  return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Node::Get() const {
  if constexpr (KindedComponent<T>) {
    for (auto& c : components_)
      if (c->kinds() & T::kKind) return static_cast<T*>(c.get());
  } else {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Node::GetAll() const {
  std::vector<T*> out;
  if constexpr (KindedComponent<T>) {
    for (auto& c : components_)
      if (c->kinds() & T::kKind) out.push_back(static_cast<T*>(c.get()));
  } else {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T>
T* Node::GetInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* t = Get<T>()) return t;
  for (auto& ch : children_)
    if (auto* t = ch->GetInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Node::GetAllInChildren(bool includeInactive) const {
  std::vector<Component*> all;
  Collect(all, includeInactive);
  std::vector<T*> out;
  if constexpr (KindedComponent<T>) {
    for (auto* c : all)
      if (c->kinds() & T::kKind) out.push_back(static_cast<T*>(c));
  } else {
    for (auto* c : all)
      if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  }
  return out;
}

template <class T>
T* Node::GetInParent(bool includeInactive) const {
  for (const Node* n = this; n; n = n->parent_) {
    if (!includeInactive && !n->activeInHierarchy()) continue;
    if (auto* t = n->Get<T>()) return t;
  }
  return nullptr;
}

std::vector<Node*> AllRootNodes();

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  for (Node* r : AllRootNodes()) {
    auto v = r->GetAllInChildren<T>(includeInactive);
    out.insert(out.end(), v.begin(), v.end());
  }
  return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
  auto v = FindObjectsOfType<T>(includeInactive);
  return v.empty() ? nullptr : v.front();
}

}  // namespace engine
