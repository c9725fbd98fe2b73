#pragma once
// Animatable properties: what an animation curve may write on a node or on one of its components.
//
// A curve names a property ("position", "color", "sprite", ...) and optionally one component of it
// ("position.y", "color.a"). The node's own properties are built in:
//   position  (3 floats, local position)     rotation (3 floats, local Euler angles in degrees)
//   scale     (3 floats, local scale)        active   (flag, the node's own active flag)
// Every other property is registered by component type, usually by the module that owns the type:
//
//   anim::RegisterColorProperty<ui::Image>(
//       [](ui::Image& i, Color c) { i.color = c; }, [](const ui::Image& i) { return i.color; });
//   anim::RegisterSpriteProperty<ui::Image>([](ui::Image& i, const std::string& s) { i.SetSprite(s); });
//
// Resolving a property on a node tries the built-ins, then the registered types in the order they
// were registered; the first component of a registered type found on the node is used.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace engine::anim {

enum class PropertyKind { Floats, Flag, Text };

// A value of any property kind. Floats use the first `components` entries of `v`.
struct PropertyValue {
  std::array<float, 4> v{0, 0, 0, 0};
  bool flag = false;
  std::string text;
};

// How a registered property is written and read on a component.
struct PropertyAccess {
  std::string name;
  PropertyKind kind = PropertyKind::Floats;
  int components = 1;  // float components (1..4); 1 for flags and texts
  std::function<Component*(Node&)> find;
  std::function<void(Component&, const PropertyValue&)> set;
  std::function<void(const Component&, PropertyValue&)> get;  // may be empty
};

// Adds a property to the process-wide table. Registering the same name for the same access again
// adds another entry; keep registration in one place per type.
void RegisterProperty(PropertyAccess access);

template <class T>
void RegisterProperty(std::string name, PropertyKind kind, int components,
                      std::function<void(T&, const PropertyValue&)> set,
                      std::function<void(const T&, PropertyValue&)> get = {}) {
  PropertyAccess a;
  a.name = std::move(name);
  a.kind = kind;
  a.components = components;
  a.find = [](Node& n) -> Component* { return n.Get<T>(); };
  a.set = [set = std::move(set)](Component& c, const PropertyValue& v) { set(static_cast<T&>(c), v); };
  if (get) a.get = [get = std::move(get)](const Component& c, PropertyValue& v) { get(static_cast<const T&>(c), v); };
  RegisterProperty(std::move(a));
}

// A four-float "color" property (r, g, b, a).
template <class T>
void RegisterColorProperty(std::function<void(T&, Color)> set, std::function<Color(const T&)> get = {}) {
  std::function<void(const T&, PropertyValue&)> g;
  if (get)
    g = [get = std::move(get)](const T& t, PropertyValue& v) {
      Color c = get(t);
      v.v = {c.r, c.g, c.b, c.a};
    };
  RegisterProperty<T>(
      "color", PropertyKind::Floats, 4,
      [set = std::move(set)](T& t, const PropertyValue& v) { set(t, Color(v.v[0], v.v[1], v.v[2], v.v[3])); },
      std::move(g));
}

// A text "sprite" property: the setter receives the sprite's name.
template <class T>
void RegisterSpriteProperty(std::function<void(T&, const std::string&)> set) {
  RegisterProperty<T>("sprite", PropertyKind::Text, 1,
                      [set = std::move(set)](T& t, const PropertyValue& v) { set(t, v.text); });
}

// A property resolved on one node. It holds weak handles and reads as invalid once its target goes.
class PropertyBinding {
 public:
  PropertyBinding() = default;

  // Resolves "name" or "name.c" (c one of x y z w / r g b a) on `target`. Invalid when the node
  // has no such property or a single component is asked of a property that cannot be read.
  static PropertyBinding Resolve(Node& target, std::string_view property);

  bool valid() const;
  PropertyKind kind() const { return kind_; }
  // Float components this binding writes: 1 for a single component, else the property's count.
  int components() const { return sub_ >= 0 ? 1 : components_; }

  // Writes the first `count` floats of `value` starting at this binding's first component; the
  // other components keep their current value when the property can be read, else become 0.
  void SetFloats(const float* value, int count) const;
  void SetFlag(bool value) const;
  void SetText(const std::string& value) const;

 private:
  enum class Builtin { None, Position, Rotation, Scale, Active };
  void Read(PropertyValue& out) const;
  void Write(const PropertyValue& v) const;

  Ref<Node> node_;
  Ref<Component> component_;
  std::shared_ptr<const PropertyAccess> access_;
  Builtin builtin_ = Builtin::None;
  PropertyKind kind_ = PropertyKind::Floats;
  int components_ = 0;
  int sub_ = -1;  // single component index, or -1 for all
};

}  // namespace engine::anim
