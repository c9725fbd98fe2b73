#pragma once
// Base of everything a weak handle can point at, and the weak handle itself.
//
// Scene objects and components are owned by their scene. Everyone else holds a Ref<T>, which reads
// as absent (null) once the object has really been destroyed (destroys take effect at the end of
// the frame). Copies of a subtree (Node::Clone) remap every Ref copied with it that points into the
// original subtree, so references inside a copy point into the copy.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

namespace engine {

struct Life {
  bool alive = true;
};

class Object {
 public:
  Object() : life_(std::make_shared<Life>()) {}
  // A copy is a new object with a life of its own.
  Object(const Object&) : life_(std::make_shared<Life>()) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { life_->alive = false; }

  const std::shared_ptr<Life>& life() const { return life_; }
  // True from the Destroy call until the object is freed at the end of the frame.
  bool destroyPending() const { return destroyPending_; }

 private:
  friend class Engine;
  friend struct EngineImpl;
  friend class Node;
  friend class Component;
  friend void Destroy(Object*, float);
  std::shared_ptr<Life> life_;
  bool destroyPending_ = false;
};

class RefBase;

// While a subtree is being copied, every Ref constructed is recorded here so the copy's references
// can be pointed at the copied objects afterwards.
class CloneContext {
 public:
  static CloneContext* current;
  std::unordered_set<RefBase*> refs;
  std::unordered_map<const Object*, Object*> map;  // original -> copy
  void Remap();
};

class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(Object* o) : obj_(o), life_(o ? o->life() : nullptr) {}
  RefBase(const RefBase& o) : obj_(o.obj_), life_(o.life_) { Track(); }
  RefBase(RefBase&& o) noexcept : obj_(o.obj_), life_(std::move(o.life_)) {
    o.obj_ = nullptr;
    Track();
  }
  RefBase& operator=(const RefBase& o) {
    obj_ = o.obj_;
    life_ = o.life_;
    return *this;
  }
  RefBase& operator=(RefBase&& o) noexcept {
    obj_ = o.obj_;
    life_ = std::move(o.life_);
    o.obj_ = nullptr;
    return *this;
  }
  ~RefBase() {
    if (CloneContext::current) CloneContext::current->refs.erase(this);
  }

  Object* object() const { return (life_ && life_->alive) ? obj_ : nullptr; }
  void Reset() {
    obj_ = nullptr;
    life_.reset();
  }

 protected:
  friend class CloneContext;
  void Track() {
    if (CloneContext::current) CloneContext::current->refs.insert(this);
  }
  Object* obj_ = nullptr;
  std::shared_ptr<Life> life_;
};

template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* p) : RefBase(ToObject(p)) {}  // NOLINT
  Ref(T& p) : RefBase(ToObject(&p)) {}  // NOLINT
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : RefBase(ToObject(static_cast<T*>(o.get()))) {  // NOLINT
    Track();
  }
  Ref(const Ref&) = default;
  Ref(Ref&&) noexcept = default;
  Ref& operator=(const Ref&) = default;
  Ref& operator=(Ref&&) noexcept = default;
  Ref& operator=(T* p) {
    *this = Ref(p);
    return *this;
  }

  T* get() const { return static_cast<T*>(FromObject(object())); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  static Object* ToObject(T* p) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return p;
    } else {
      return p ? dynamic_cast<Object*>(p) : nullptr;
    }
  }
  static T* FromObject(Object* o) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(o);
    } else {
      return o ? dynamic_cast<T*>(o) : nullptr;
    }
  }
};

// True when the handle points at a live object (the usual "is it there" test).
template <class T>
bool Alive(const Ref<T>& r) {
  return r.get() != nullptr;
}

}  // namespace engine
