/*
 * Turns a property name into a binding on one node and then reads and writes values through it.
 * Names built into the node map to direct Node calls, while the rest are searched in a
 * process-wide table that registration fills. The typed setters check validity and kind, merge a
 * partial value with the current one, and pass the result to Write. A binding holds the node and
 * component weakly but shares ownership of its table entry.
 */
#include "engine/anim/Property.h"

#include "engine/anim/ModuleProperties.h"

#include <algorithm>
#include <vector>

namespace engine::anim {
namespace {

// A function-local static exists from its first use, so registration also works during static
// initialisation. Entries are shared pointers, so bindings keep theirs when the vector grows.
std::vector<std::shared_ptr<const PropertyAccess>>& Table() {
  static std::vector<std::shared_ptr<const PropertyAccess>> table;
  return table;
}

// The other modules' properties join the table before the first lookup.
const std::vector<std::shared_ptr<const PropertyAccess>>& Lookup() {
  // The static initialiser runs the registration once. That registration must reach the table
  // through Table(), not Lookup(), or it would re-enter this initialiser.
  static const bool once = (RegisterModuleProperties(), true);
  (void)once;
  return Table();
}

int ComponentIndex(char c) {
  switch (c) {
    case 'x': case 'r': return 0;
    case 'y': case 'g': return 1;
    case 'z': case 'b': return 2;
    case 'w': case 'a': return 3;
    default: return -1;
  }
}

}  // namespace

void RegisterProperty(PropertyAccess access) {
  Table().push_back(std::make_shared<const PropertyAccess>(std::move(access)));
}

PropertyBinding PropertyBinding::Resolve(Node& target, std::string_view property) {
  PropertyBinding b;
  std::string_view base = property;
  int sub = -1;
  if (auto dot = property.rfind('.'); dot != std::string_view::npos) {
    // Exactly one character may follow the last dot: "color.a" has its dot at 5 and size 7, while
    // "color." and "color.xy" fail.
    if (dot + 2 != property.size()) return {};
    sub = ComponentIndex(property[dot + 1]);
    if (sub < 0) return {};
    base = property.substr(0, dot);
  }
  b.node_ = &target;
  if (base == "position") b.builtin_ = Builtin::Position;
  else if (base == "rotation") b.builtin_ = Builtin::Rotation;
  else if (base == "scale") b.builtin_ = Builtin::Scale;
  else if (base == "active") b.builtin_ = Builtin::Active;
  if (b.builtin_ != Builtin::None) {
    b.kind_ = b.builtin_ == Builtin::Active ? PropertyKind::Flag : PropertyKind::Floats;
    b.components_ = b.builtin_ == Builtin::Active ? 1 : 3;
  } else {
    for (const auto& a : Lookup()) {
      if (a->name != base) continue;
      // Several component types can share a name, so an entry whose type is absent from the node
      // is passed over.
      if (Component* c = a->find(target)) {
        b.access_ = a;
        b.component_ = c;
        b.kind_ = a->kind;
        b.components_ = a->components;
        break;
      }
    }
    if (!b.access_) return {};
  }
  if (sub >= 0) {
    if (b.kind_ != PropertyKind::Floats || sub >= b.components_) return {};
    // Writing one component means reading the others first, which needs a getter. Built-ins have
    // no access_ and can be read directly.
    if (b.access_ && !b.access_->get) return {};
    b.sub_ = sub;
  }
  return b;
}

bool PropertyBinding::valid() const {
  if (builtin_ != Builtin::None) return node_.get() != nullptr;
  return access_ && component_.get() != nullptr;
}

void PropertyBinding::Read(PropertyValue& out) const {
  Node* n = node_.get();
  if (!n) return;
  auto put = [&](Vec3 v) { out.v = {v.x, v.y, v.z, 0}; };
  switch (builtin_) {
    case Builtin::Position: put(n->localPosition()); return;
    case Builtin::Rotation: put(n->localEulerAngles()); return;
    case Builtin::Scale: put(n->localScale()); return;
    case Builtin::Active: out.flag = n->activeSelf(); return;
    case Builtin::None: break;
  }
  // Without a getter `out` keeps its contents, which leaves zeros in SetFloats.
  if (Component* c = component_.get(); c && access_->get) access_->get(*c, out);
}

void PropertyBinding::Write(const PropertyValue& v) const {
  Node* n = node_.get();
  if (!n) return;
  const Vec3 v3{v.v[0], v.v[1], v.v[2]};
  switch (builtin_) {
    case Builtin::Position: n->SetLocalPosition(v3); return;
    case Builtin::Rotation: n->SetLocalEulerAngles(v3); return;
    case Builtin::Scale: n->SetLocalScale(v3); return;
    case Builtin::Active:
      // Skips SetActive when the flag already matches, as curves may write the same value
      // repeatedly.
      if (n->activeSelf() != v.flag) n->SetActive(v.flag);
      return;
    case Builtin::None: break;
  }
  if (Component* c = component_.get()) access_->set(*c, v);
}

void PropertyBinding::SetFloats(const float* value, int count) const {
  if (!valid() || kind_ != PropertyKind::Floats) return;
  PropertyValue cur;
  const int first = sub_ >= 0 ? sub_ : 0;
  const int n = std::min(count, components());
  // A write covering all components skips the read. For "position.y" on (3, 4, 5), first is 1 and
  // n is 1, so writing 9 reads the vector, replaces entry 1 and writes (3, 9, 5).
  const bool whole = first == 0 && n >= components_;
  if (!whole) Read(cur);
  for (int i = 0; i < n; ++i) cur.v[first + i] = value[i];
  Write(cur);
}

void PropertyBinding::SetFlag(bool value) const {
  if (!valid() || kind_ != PropertyKind::Flag) return;
  PropertyValue v;
  v.flag = value;
  Write(v);
}

void PropertyBinding::SetText(const std::string& value) const {
  if (!valid() || kind_ != PropertyKind::Text) return;
  PropertyValue v;
  v.text = value;
  Write(v);
}

}  // namespace engine::anim
