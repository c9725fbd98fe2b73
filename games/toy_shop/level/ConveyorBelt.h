#pragma once
// The level's conveyor belt: the spawner that chooses which part to send (GameManager), the part
// riding the belt (PathFollower) and the belt picture (BeltScroller).
//
// Which part comes: a part whose name is on the belt is never sent. When no part of the order is
// on the belt a coin decides between a still-needed part of the order and the general pool (the
// parts of all five toys whose pool count is left); otherwise the general pool is drawn.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "games/toy_shop/common/BeltPart.h"
#include "games/toy_shop/common/Spawner.h"
#include "games/toy_shop/common/Widgets.h"
#include "games/toy_shop/level/ToyShopLevel.h"

namespace Games::ToyCollect {

using MenuAnimation = Games::ToyShop::MenuAnimation;

class GameManager : public Games::ToyShop::SpawnerBase {
  ENGINE_COMPONENT(GameManager)
 public:
  inline static engine::Ref<GameManager> instance;

  // ---- settings of the scene (with the spawner's)
  std::vector<engine::Ref<engine::Node>> AllToysParts;  // part templates of all five toys

  // ---- state
  std::string temp;                                        // the name of the last spawned part
  engine::Ref<engine::Node> objGenerate;                   // the last clone
  std::vector<engine::Ref<engine::Node>> removeToysParts;  // candidates of the spawn being made

  GameManager() = default;
  GameManager(const GameManager&) = default;

  void StartGame();
  void Spawn() override;

  // The name tag on a template's picture (null when it has none).
  static class MenuItemsName* TagOf(const engine::Node* templ);

 protected:
  void OnCreate() override { instance = this; }
  void OnEnable() override;
};

// The level's bounce zone is the view's `wrongItemBounce`; the belt stands whenever it does not run.
class PathFollower : public Games::ToyShop::BeltPartOf<GameManager, ViewGamePlay, &ViewGamePlay::wrongItemBounce> {
  ENGINE_COMPONENT(PathFollower)
 public:
  inline static engine::Ref<PathFollower> Ins;

  PathFollower() = default;
  PathFollower(const PathFollower&) = default;

  // The name of this part (the tag on its picture).
  std::string PartName() const;
  void RemoveObject() override;

 protected:
  void OnCreate() override { Ins = this; }
  bool Halted() const override { return !BeltRuns(); }
  bool Wanted() const override;
  void TakeRightPart() override;
  void OnDragStarted() override;
  void OnReturned() override;
};

class BeltScroller : public Games::ToyShop::BeltScrollerOf<ViewGamePlay> {
  ENGINE_COMPONENT(BeltScroller)
 public:
  BeltScroller() = default;
  BeltScroller(const BeltScroller&) = default;
};

}  // namespace Games::ToyCollect
