#pragma once
// What both belt spawners share: a part every `timeInterval` seconds (the first one interval
// after the start), and the slide-ins of the cart and the list with the hint a second later.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "games/toy_shop/common/Widgets.h"

namespace Games::ToyShop {

class SpawnerBase : public engine::Component {
 public:
  // ---- settings of the scene
  std::vector<engine::Ref<engine::Node>> PathNode;  // the belt's path, start to end
  float timeInterval = 4;                           // seconds between two spawns
  engine::Ref<engine::Node> parent;                 // where spawned and dragged parts go
  engine::Ref<engine::Node> Tutorial;
  engine::Ref<MenuAnimation> basketAnimation;
  engine::Ref<MenuAnimation> menuAnimation;
  engine::Ref<engine::Node> target;    // the dustbin
  engine::Ref<engine::Node> cartLoad;  // where parts taken into the cart lie

  SpawnerBase() = default;
  SpawnerBase(const SpawnerBase&) = default;

  engine::Routine StartMoving();
  void StopMoving();
  // One spawn.
  virtual void Spawn() = 0;
  bool spawning() const { return spawner_.running(); }

 protected:
  // The spawner (stopping one that runs), the slide-ins, and `hintOwner`'s DelayTextTutorial 1 s
  // later.
  void StartSpawning(engine::Component* hintOwner);

 private:
  engine::RoutineHandle spawner_;
};

}  // namespace Games::ToyShop
