#pragma once
// Scenes: a registry of builders by name, additive asynchronous loads and unloads, the active
// scene, and the scene-loaded notification.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {

class Node;

enum class LoadMode { Single = 0, Additive = 1 };

class Scene : public Object {
 public:
  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  int handle() const { return handle_; }
  std::vector<Node*> rootNodes() const;
  int rootCount() const { return static_cast<int>(roots_.size()); }
  // Active root or descendant with that name.
  Node* Find(std::string_view name) const;

 private:
  friend class Engine;
  friend struct EngineImpl;
  friend class Node;
  friend class SceneManager;
  friend std::vector<Node*> AllRootNodes();
  std::string name_;
  int handle_ = 0;
  bool loaded_ = false;
  bool persistent_ = false;
  std::vector<std::unique_ptr<Node>> roots_;
};

// A pending load or unload, polled each frame; done on a later frame than the request.
class AsyncOperation {
 public:
  bool isDone() const { return done_; }
  float progress() const { return done_ ? 1.0f : 0.0f; }
  // The scene that was loaded (for loads, once done).
  Scene* scene() const { return scene_.get(); }

 private:
  friend class Engine;
  friend struct EngineImpl;
  friend class SceneManager;
  bool done_ = false;
  Ref<Scene> scene_;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  // Registers how a scene is made. The builder creates the scene's nodes with Node::Create; their
  // creation and enable hooks run after the builder returns, before any first-frame hook.
  static void Register(std::string name, Builder builder);
  static bool IsRegistered(std::string_view name);
  // The names of every registered scene, in name order.
  static std::vector<std::string> RegisteredNames();

  // Loads a scene by name. An unknown name is logged and the operation never completes.
  static std::shared_ptr<AsyncOperation> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Additive);
  // Unloads the oldest loaded scene of that name (or the given scene).
  static std::shared_ptr<AsyncOperation> UnloadAsync(std::string_view name);
  static std::shared_ptr<AsyncOperation> UnloadAsync(Scene* scene);

  static bool SetActiveScene(Scene* scene);
  static Scene* GetActiveScene();
  // The newest loaded scene of that name (during a replay two may be loaded at once).
  static Scene* GetSceneByName(std::string_view name);
  static int sceneCount();
  static Scene* GetSceneAt(int index);

  // Keeps a root node alive across scene changes.
  static void KeepAcrossScenes(Node* node);

  // Raised when a load completes, after the new scene's components have run their creation and
  // enable hooks (so those that subscribed there hear it).
  static Event<Scene*, LoadMode>& sceneLoaded();
  static Event<Scene*>& sceneUnloaded();
};

}  // namespace engine
