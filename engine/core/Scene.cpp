/*
 * Keeps the registry of scene builders and carries out loads and unloads in two steps. A request
 * queues an entry stamped with the current frame and returns an operation to poll; on a later
 * frame ProcessLoads or ProcessUnloads does the work and marks the operation done. The queues, the
 * scene list and the active scene live in Engine::Impl. The list owns the scenes, and each scene
 * owns its root nodes, so the pointers handed out here are borrowed.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/EngineImpl.h"
#include "engine/core/Log.h"

namespace engine {

std::vector<Node*> Scene::rootNodes() const {
  std::vector<Node*> out;
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

// An inactive root hides its whole tree. Roots are tried in order, each root's own name before its
// descendants.
Node* Scene::Find(std::string_view name) const {
  for (auto& r : roots_) {
    if (!r->activeInHierarchy()) continue;
    if (r->name == name) return r.get();
    if (Node* n = r->FindDeep(name); n && n->activeInHierarchy()) return n;
  }
  return nullptr;
}

// The event is created on the first call, so subscribers need not care about the order in which
// static objects are set up.
Event<Scene*, LoadMode>& SceneManager::sceneLoaded() {
  static Event<Scene*, LoadMode> e;
  return e;
}

Event<Scene*>& SceneManager::sceneUnloaded() {
  static Event<Scene*> e;
  return e;
}

namespace {
// The transparent comparison lets `find` take a string_view without building a string, and the
// map's ordering gives RegisteredNames its name order.
std::map<std::string, SceneManager::Builder, std::less<>>& Builders() {
  static std::map<std::string, SceneManager::Builder, std::less<>> b;
  return b;
}
}  // namespace

// Registering a name again replaces its builder.
void SceneManager::Register(std::string name, Builder builder) { Builders()[std::move(name)] = std::move(builder); }

bool SceneManager::IsRegistered(std::string_view name) { return Builders().find(name) != Builders().end(); }

std::vector<std::string> SceneManager::RegisteredNames() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : Builders()) names.push_back(name);
  return names;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadAsync(std::string_view name, LoadMode mode) {
  auto& I = Engine::Get().impl();
  auto op = std::make_shared<AsyncOperation>();
  if (!IsRegistered(name)) {
    Log::Write("Scene '" + std::string(name) + "' couldn't be loaded because no scene of that name is registered");
    return op;  // never done, as with any engine that can't find the scene
  }
  I.loads.push_back({std::string(name), mode, op, I.frame});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadAsync(std::string_view name) {
  auto& I = Engine::Get().impl();
  for (auto& s : I.scenes) {
    if (s->name_ != name || !s->loaded_) continue;
    // Scenes already queued are passed over. With two loaded scenes of one name, the first call
    // queues the older and a second call in the same frame queues the newer.
    bool pending = false;
    for (auto& u : I.unloads)
      if (u.scene.get() == s.get()) pending = true;
    if (!pending) return UnloadAsync(s.get());
  }
  Log::Write("Scene to unload is invalid: " + std::string(name));
  auto op = std::make_shared<AsyncOperation>();
  // Done at once, so that a caller waiting on it is not held up; LoadAsync treats an unknown name
  // the other way.
  op->done_ = true;
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadAsync(Scene* scene) {
  auto& I = Engine::Get().impl();
  auto op = std::make_shared<AsyncOperation>();
  if (!scene || !scene->loaded_ || scene->persistent_) {
    Log::Write("Scene to unload is invalid");
    op->done_ = true;
    return op;
  }
  I.unloads.push_back({Ref<Scene>(scene), op, I.frame});
  return op;
}

bool SceneManager::SetActiveScene(Scene* scene) {
  if (!scene || !scene->loaded_ || scene->persistent_) return false;
  Engine::Get().impl().active = scene;
  return true;
}

Scene* SceneManager::GetActiveScene() { return Engine::Get().impl().active; }

Scene* SceneManager::GetSceneByName(std::string_view name) {
  auto& v = Engine::Get().impl().scenes;
  for (auto it = v.rbegin(); it != v.rend(); ++it)
    if ((*it)->name_ == name && (*it)->loaded_) return it->get();
  return nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(Engine::Get().impl().scenes.size()); }

Scene* SceneManager::GetSceneAt(int index) {
  auto& v = Engine::Get().impl().scenes;
  if (index < 0 || index >= static_cast<int>(v.size())) return nullptr;
  return v[static_cast<size_t>(index)].get();
}

// Works on the root of the given node, so the whole tree moves together. A root that is already in
// the persistent scene is left alone.
void SceneManager::KeepAcrossScenes(Node* node) {
  if (!node) return;
  Node* root = node->root();
  auto& I = Engine::Get().impl();
  if (root->scene_ == I.persistent.get()) return;
  auto owned = root->Detach();
  if (!owned) return;
  root->SetSceneRecursive(I.persistent.get());
  I.persistent->roots_.push_back(std::move(owned));
}

void Engine::Impl::ProcessLoads() {
  if (loads.empty()) return;
  std::vector<PendingLoad> now, later;
  // A request made in frame 10 is carried out in frame 11 at the earliest.
  for (auto& l : loads) (l.frame < frame ? now : later).push_back(l);
  // The queue is swapped before any builder or handler runs, so requests they make land in the
  // live queue and do not disturb the loop below.
  loads.swap(later);
  Engine& e = Engine::Get();
  for (auto& l : now) {
    if (l.mode == LoadMode::Single) {
      while (!scenes.empty()) UnloadNow(scenes.back().get());
    }
    auto scene = std::make_unique<Scene>();
    scene->name_ = l.name;
    scene->handle_ = nextHandle++;
    scene->loaded_ = true;
    Node::ActivationChanged();
    Scene* raw = scene.get();
    // Listed before its builder runs, so the builder can already find the scene by name.
    scenes.push_back(std::move(scene));
    if (l.mode == LoadMode::Single || !active) active = raw;
    // The previous value is put back afterwards, also when the builder throws, so that new nodes
    // are not credited to the wrong scene.
    Scene* outer = building;
    building = raw;
    e.BeginBatch();
    try {
      Builders()[l.name](*raw);
    } catch (...) {
      building = outer;
      e.EndBatch();
      throw;
    }
    building = outer;
    e.EndBatch();
    l.op->scene_ = Ref<Scene>(raw);
    l.op->done_ = true;
    // Raised last, so handlers find the operation done and the batch closed.
    SceneManager::sceneLoaded().Raise(raw, l.mode);
  }
}

void Engine::Impl::UnloadNow(Scene* s) {
  Ref<Scene> keep(s);
  // The last root is looked up afresh each time; the loop relies on DestroyNodeNow taking it out
  // of `roots_`.
  while (!s->roots_.empty()) {
    Node* r = s->roots_.back().get();
    DestroyNodeNow(r);
  }
  s->loaded_ = false;
  Node::ActivationChanged();
  auto it = std::find_if(scenes.begin(), scenes.end(), [&](auto& p) { return p.get() == s; });
  if (active == s) active = nullptr;
  // Holds the scene past its removal from the list, so sceneUnloaded handlers still get a live
  // object; it is destroyed on return.
  std::unique_ptr<Scene> owned;
  if (it != scenes.end()) {
    owned = std::move(*it);
    scenes.erase(it);
  }
  // The oldest scene left takes over, before handlers run.
  if (!active && !scenes.empty()) active = scenes.front().get();
  if (owned) SceneManager::sceneUnloaded().Raise(owned.get());
}

void Engine::Impl::ProcessUnloads() {
  if (unloads.empty()) return;
  std::vector<PendingUnload> now, later;
  for (auto& u : unloads) (u.frame < frame ? now : later).push_back(u);
  unloads.swap(later);
  for (auto& u : now) {
    // The scene is checked again, since a Single load may have unloaded it after the request. The
    // operation completes either way.
    if (Scene* s = u.scene.get(); s && s->loaded_) UnloadNow(s);
    u.op->done_ = true;
  }
}

}  // namespace engine
