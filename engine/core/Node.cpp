/*
 * Implements the scene tree: creating, copying, moving, searching and activating nodes, and
 * deriving their world poses. Each node is owned by one list, which is its parent's children, a
 * scene's roots or the engine's templates, and Detach and Attach hand that ownership over as a
 * unique_ptr. Two global counters record changes: one makes cached activity stale, the other tells
 * outside caches that a parent changed. World matrices are cached per node and marked stale down
 * the subtree. Component hooks either run at once or are queued while the engine is in a batch, so
 * code that loops around them holds weak handles.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/EngineImpl.h"
#include "engine/core/Log.h"

namespace engine {

CloneContext* CloneContext::current = nullptr;

// Redirects recorded handles whose target was copied too. A handle to something outside the
// subtree has no entry in the map and keeps its target. This has to run while the recorded handles
// still exist, since refs holds raw pointers to them.
void CloneContext::Remap() {
  for (RefBase* r : refs) {
    auto it = map.find(r->obj_);
    if (it != map.end()) {
      r->obj_ = it->second;
      // The life token must change with the pointer; otherwise the handle would read as null once
      // the original died, though the copy still lived.
      r->life_ = it->second->life();
    }
  }
}

Scene* Engine::Impl::DefaultSceneForNewRoots() { return building ? building : active; }

Node* Node::Create(std::string name, Node* parent) {
  auto& I = Engine::Get().impl();
  std::unique_ptr<Node> n(new Node());
  n->name = std::move(name);
  Node* raw = n.get();
  if (parent) {
    parent->Attach(std::move(n));
  } else {
    Scene* s = I.DefaultSceneForNewRoots();
    raw->scene_ = s;
    s->roots_.push_back(std::move(n));
  }
  return raw;
}

Node* Node::CreateTemplate(std::string name) {
  auto& I = Engine::Get().impl();
  std::unique_ptr<Node> n(new Node());
  n->name = std::move(name);
  // The flag on the root makes activeInHierarchy false for the whole subtree. Attach clears it if
  // the node is later put under a parent.
  n->isTemplate_ = true;
  ActivationChanged();
  Node* raw = n.get();
  I.templates.push_back(std::move(n));
  return raw;
}

Node::~Node() {
  // Children go first, then components (their destructors unregister themselves).
  children_.clear();
  components_.clear();
}

// Copies fields, components and children, recording each original and its copy in ctx.map. Scene,
// parent of the top node and the template flag are left at their defaults, so a copy of a template
// is an ordinary node that the caller still has to place.
std::unique_ptr<Node> Node::CopyTree(const Node& src, CloneContext& ctx) {
  std::unique_ptr<Node> n(new Node());
  n->name = src.name;
  n->tag = src.tag;
  n->layer = src.layer;
  n->activeSelf_ = src.activeSelf_;
  n->localPosition_ = src.localPosition_;
  n->localEuler_ = src.localEuler_;
  n->localScale_ = src.localScale_;
  ctx.map[&src] = n.get();
  for (auto& c : src.components_) {
    auto copy = c->CloneComponent();
    ctx.map[c.get()] = copy.get();
    copy->node_ = n.get();
    n->components_.push_back(std::move(copy));
  }
  for (auto& ch : src.children_) {
    auto child = CopyTree(*ch, ctx);
    child->parent_ = n.get();
    n->children_.push_back(std::move(child));
  }
  return n;
}

Node* Node::Clone(const Node& original, Node* parent, bool worldPositionStays) {
  Engine& e = Engine::Get();
  auto& I = e.impl();
  // Hooks wait for the end of the batch, so they see the copy already attached, posed and with its
  // references remapped.
  e.BeginBatch();
  CloneContext ctx;
  CloneContext* outer = CloneContext::current;
  // Copied handles register with the current context, so it must be set before CopyTree. The
  // previous one is restored afterwards, on the exception path too, because ctx lives on this
  // stack frame.
  CloneContext::current = &ctx;
  std::unique_ptr<Node> copy;
  try {
    copy = CopyTree(original, ctx);
  } catch (...) {
    CloneContext::current = outer;
    e.EndBatch();
    throw;
  }
  CloneContext::current = outer;
  ctx.Remap();
  copy->name = original.name + "(Clone)";
  Node* raw = copy.get();
  const Vec3 worldPos = original.position();
  const Quat worldRot = original.rotation();
  if (parent) {
    parent->Attach(std::move(copy));
  } else {
    Scene* s = I.DefaultSceneForNewRoots();
    // CopyTree leaves scene_ null on the whole subtree. Attach fills it in on the other path; here
    // it is done by hand.
    raw->SetSceneRecursive(s);
    s->roots_.push_back(std::move(copy));
  }
  // Position and rotation are matched to the original's world pose, while the scale stays the
  // copied local one.
  if (worldPositionStays) {
    raw->SetPosition(worldPos);
    raw->SetRotation(worldRot);
  }
  // Queue the copied components for the batch's hooks in tree order.
  std::vector<Component*> all;
  raw->Collect(all, true);
  for (auto* c : all) I.batchComponents.emplace_back(c);
  e.EndBatch();
  return raw;
}

Node* Node::Clone(const Node& original, Vec3 position, Node* parent) {
  // Place before the hooks run, so creation hooks see the final position.
  Engine& e = Engine::Get();
  e.BeginBatch();
  Node* n = Clone(original, parent, false);
  n->SetPosition(position);
  e.EndBatch();
  return n;
}

namespace {
// Starts at 1 while a new node's stamp is 0, so a fresh node never takes its unset cache for a
// valid answer.
unsigned long long gActivation = 1;
}
void Node::ActivationChanged() { ++gActivation; }

// A node is active when it and all its ancestors have their own flag set and the root is a
// non-template in a loaded scene. The answer is cached against the global counter.
bool Node::activeInHierarchy() const {
  if (activeStamp_ == gActivation) return activeCached_;
  activeStamp_ = gActivation;
  const Node* n = this;
  for (; n; n = n->parent_) {
    if (!n->activeSelf_) return activeCached_ = false;
    // Stops with n on the root, whose template flag and scene are tested below.
    if (!n->parent_) break;
  }
  if (!n || n->isTemplate_) return activeCached_ = false;
  return activeCached_ = n->scene_ && n->scene_->loaded_;
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Must be read before the flag changes. Under an inactive parent both readings are false, so the
  // flag is stored and no hooks run.
  const bool before = activeInHierarchy();
  activeSelf_ = active;
  // Without this bump the second reading would return the cached first one and the change would go
  // unnoticed.
  ActivationChanged();
  const bool after = activeInHierarchy();
  if (before != after) PropagateActivation(after);
}

// Hooks may destroy or move components, children or this node, so the lists are first copied into
// weak handles and each is checked before use.
void Node::PropagateActivation(bool nowActive) {
  auto& I = Engine::Get().impl();
  Ref<Node> self(this);
  // Components first, then children that follow this node's activity.
  std::vector<Ref<Component>> comps;
  comps.reserve(components_.size());
  for (auto& c : components_) comps.emplace_back(c.get());
  for (auto& r : comps) {
    Component* c = r.get();
    if (!c) continue;
    if (nowActive) {
      // Activation is put off during a batch. Outside one, activity is tested again for each
      // component, since an earlier hook may have switched the node off. Deactivation is immediate
      // in both cases.
      if (Engine::Get().inBatch())
        I.batchComponents.emplace_back(c);
      else if (activeInHierarchy())
        I.Activate(c);
    } else {
      I.Deactivate(c);
      I.StopRoutinesOf(c);
    }
    if (!self) return;
  }
  // Gathered after the component hooks, so children those hooks added are included. Children with
  // their own flag off are skipped because they were inactive before and remain so.
  std::vector<Ref<Node>> kids;
  kids.reserve(children_.size());
  for (auto& ch : children_) kids.emplace_back(ch.get());
  for (auto& k : kids)
    if (Node* ch = k.get(); ch && ch->activeSelf_) ch->PropagateActivation(nowActive);
}

Node* Node::root() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  return n;
}

Node* Node::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)].get();
}

int Node::GetSiblingIndex() const {
  const auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (!list) return 0;
  for (size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == this) return static_cast<int>(i);
  return 0;
}

// The index counts positions after the node has been taken out. Moving A to 2 in A, B, C, D leaves
// B, C, D and then gives B, C, A, D. Out-of-range values are clamped, and a template root, having
// no sibling list here, is left alone.
void Node::SetSiblingIndex(int index) {
  auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (!list) return;
  const int cur = GetSiblingIndex();
  auto owned = std::move((*list)[static_cast<size_t>(cur)]);
  list->erase(list->begin() + cur);
  index = std::clamp(index, 0, static_cast<int>(list->size()));
  list->insert(list->begin() + index, std::move(owned));
}

void Node::SetAsLastSibling() {
  auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (list) SetSiblingIndex(static_cast<int>(list->size()) - 1);
}

namespace {
unsigned long long gStructureVersion = 1;
}
unsigned long long Node::structureVersion() { return gStructureVersion; }

// Takes the node out of its owning list and returns the ownership, or null if no list held it.
// Dropping the result destroys the subtree. scene_ is left as it was, so the caller has to set it
// when placing the node.
std::unique_ptr<Node> Node::Detach() {
  ++gStructureVersion;
  ActivationChanged();
  auto* list = parent_ ? &parent_->children_ : nullptr;
  if (!list && isTemplate_) {
    auto& t = Engine::Get().impl().templates;
    list = &t;
  }
  if (!list && scene_) list = &scene_->roots_;
  std::unique_ptr<Node> owned;
  if (list) {
    for (auto it = list->begin(); it != list->end(); ++it)
      if (it->get() == this) {
        owned = std::move(*it);
        list->erase(it);
        break;
      }
  }
  parent_ = nullptr;
  // The cached world matrix included the old parent, so it is stale once the link is cut.
  Moved();
  return owned;
}

void Node::SetSceneRecursive(Scene* s) {
  ActivationChanged();
  scene_ = s;
  for (auto& ch : children_) ch->SetSceneRecursive(s);
}

// Takes ownership and links the child, then passes this node's scene to its whole subtree. A
// negative index, or one past the end, appends. No hooks run here; callers deal with activity.
void Node::Attach(std::unique_ptr<Node> child, int index) {
  ++gStructureVersion;
  ActivationChanged();
  Node* c = child.get();
  c->parent_ = this;
  c->Moved();
  c->isTemplate_ = false;
  c->SetSceneRecursive(scene_);
  if (index < 0 || index > childCount())
    children_.push_back(std::move(child));
  else
    children_.insert(children_.begin() + index, std::move(child));
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // Such a move would make a loop of owners, and every walk up parent_ would never end.
  if (parent && (parent == this || parent->IsChildOf(this))) {
    Log::Write("SetParent: a node can't become a child of itself or of its descendants");
    return;
  }
  // These values depend on the old ancestors, so they must all be read before Detach.
  const bool before = activeInHierarchy();
  const Vec3 wp = position();
  const Quat wr = rotation();
  const Vec3 ws = lossyScale();
  const Vec3 ls = localScale_;
  Scene* oldScene = scene_;
  auto owned = Detach();
  if (!owned) return;
  if (parent) {
    parent->Attach(std::move(owned));
  } else {
    // A node from inside a template has no scene, so it becomes a root of the active one.
    Scene* s = oldScene ? oldScene : Engine::Get().impl().active;
    SetSceneRecursive(s);
    s->roots_.push_back(std::move(owned));
  }
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
    // An axis the old parents squashed to 0 (2D objects scaled (1, 1, 0)) has no world size to
    // keep: the node keeps its own scale on it.
    auto keep = [](float world, float parent, float own) {
      if (std::fabs(world) <= 1e-9f && std::fabs(own) > 1e-9f) return own;
      // World scale is the parent's times the local one: a world scale of 6 under a parent of 2
      // needs a local 3. For a parent axis near 0 the world value is used as it is, to avoid
      // dividing by zero.
      return std::fabs(parent) > 1e-9f ? world / parent : world;
    };
    SetLocalScale({keep(ws.x, ps.x, ls.x), keep(ws.y, ps.y, ls.y), keep(ws.z, ps.z, ls.z)});
  }
  const bool after = activeInHierarchy();
  if (before != after) PropagateActivation(after);
}

// Walks one name per step: "Body/Arm" looks for a child "Body", then for "Arm" below it. The first
// child with a matching name is taken, with no return to a later namesake if the rest of the path
// fails. An empty path gives null, not this node.
Node* Node::Find(std::string_view path) const {
  const Node* cur = this;
  while (!path.empty() && cur) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    for (auto& ch : cur->children_)
      if (ch->name == part) {
        next = ch.get();
        break;
      }
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Node*>(cur == this ? nullptr : cur);
}

Node* Node::FindDeep(std::string_view n) const {
  for (auto& ch : children_) {
    if (ch->name == n) return ch.get();
    if (Node* d = ch->FindDeep(n)) return d;
  }
  return nullptr;
}

bool Node::IsChildOf(const Node* other) const {
  for (const Node* n = this; n; n = n->parent_)
    if (n == other) return true;
  return false;
}

// Builds the matrix on demand, asking the parent first. A valid matrix therefore implies valid
// ones on all ancestors, which is what lets MarkWorldStale skip children that are already stale.
Mat4 Node::localToWorld() const {
  if (!worldValid_) {
    const Mat4 m = Mat4::TRS(localPosition_, localRotation(), localScale_);
    world_ = parent_ ? parent_->localToWorld() * m : m;
    worldValid_ = true;
  }
  return world_;
}

void Node::MarkWorldStale() {
  worldValid_ = false;
  for (auto& ch : children_)
    if (ch->worldValid_) ch->MarkWorldStale();
}

// localPosition_ is in the parent's space, so the parent's matrix is enough and this node's own
// need not be built.
Vec3 Node::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Node::SetPosition(Vec3 world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Quat Node::rotation() const {
  Quat q = localRotation();
  return parent_ ? parent_->rotation() * q : q;
}

void Node::SetRotation(Quat world) {
  // Solves parent * local = world for local by multiplying with the parent's inverse on the left;
  // the order matters.
  SetLocalRotation(parent_ ? parent_->rotation().Inverse() * world : world);
}

// Multiplies scales axis by axis up the chain and ignores rotation, so it is inexact when a
// rotated node sits under an unevenly scaled one.
Vec3 Node::lossyScale() const {
  Vec3 s = localScale_;
  return parent_ ? Vec3::Scale(parent_->lossyScale(), s) : s;
}

// The owner is set before any hook can run. On an inactive node outside a batch no hook is called
// now; PropagateActivation does that when the node becomes active.
Component* Node::AddComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->node_ = this;
  components_.push_back(std::move(c));
  Engine& e = Engine::Get();
  if (e.inBatch())
    e.impl().batchComponents.emplace_back(raw);
  else if (activeInHierarchy())
    e.impl().Activate(raw);
  return raw;
}

// Lists a node before its descendants. An inactive node ends the walk there, since everything
// below it is inactive as well.
void Node::Collect(std::vector<Component*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return;
  for (auto& c : components_) out.push_back(c.get());
  for (auto& ch : children_) ch->Collect(out, includeInactive);
}

bool Node::SendMessage(std::string_view op) {
  bool any = false;
  std::vector<Ref<Component>> comps;
  for (auto& c : components_) comps.emplace_back(c.get());
  for (auto& r : comps)
    if (Component* c = r.get()) any = c->CallOp(op) || any;
  return any;
}

// Loaded scenes come first and the persistent one last, which decides the winner when a lookup by
// name or tag has several matches. Templates are not listed.
std::vector<Node*> AllRootNodes() {
  std::vector<Node*> out;
  auto& I = Engine::Get().impl();
  for (auto& s : I.scenes)
    for (auto& r : s->roots_) out.push_back(r.get());
  for (auto& r : I.persistent->roots_) out.push_back(r.get());
  return out;
}

namespace {
Node* FindActive(Node* n, std::string_view name, bool byTag) {
  // Inactivity passes down the tree, so the whole branch can be skipped.
  if (!n->activeInHierarchy()) return nullptr;
  if ((byTag ? n->tag : n->name) == name) return n;
  for (auto& ch : n->children())
    if (Node* f = FindActive(ch.get(), name, byTag)) return f;
  return nullptr;
}
void FindAllActive(Node* n, std::string_view tag, std::vector<Node*>& out) {
  if (!n->activeInHierarchy()) return;
  if (n->tag == tag) out.push_back(n);
  for (auto& ch : n->children()) FindAllActive(ch.get(), tag, out);
}
}  // namespace

Node* FindNode(std::string_view name) {
  for (Node* r : AllRootNodes())
    if (Node* f = FindActive(r, name, false)) return f;
  return nullptr;
}

Node* FindWithTag(std::string_view tag) {
  for (Node* r : AllRootNodes())
    if (Node* f = FindActive(r, tag, true)) return f;
  return nullptr;
}

std::vector<Node*> FindAllWithTag(std::string_view tag) {
  std::vector<Node*> out;
  for (Node* r : AllRootNodes()) FindAllActive(r, tag, out);
  return out;
}

}  // namespace engine
