#pragma once
// The sandwich and burger stations: the two managers (order, filling sequencer, top-bread shelf,
// hints, reset), the filling buttons, the patty drags and the bread drags.
#include <memory>
#include <random>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Image.h"
#include "games/fastfood/common/BreadStations.h"
#include "games/fastfood/common/Fillings.h"
#include "games/fastfood/level/HotDogStation.h"
#include "games/fastfood/level/LevelData.h"
#include "games/fastfood/level/LevelStations.h"
#include "shell/kit/DragPiece.h"

namespace Games::FastFoodMaker {

// The fillings' generator and its draw, shared with the counter.
using Games::FastFood::FillingSeed;
using Games::FastFood::GenerateFillings;
using Games::FastFood::NextInt;

class BurgerManager : public Games::FastFood::BreadStation<LevelStations> {
  ENGINE_COMPONENT(BurgerManager)
  ENGINE_OPS(BurgerManager, engine::Component, {"DoNextStuff", &BurgerManager::DoNextStuff},
             {"FoodShalfUpBread", &BurgerManager::FoodShalfUpBread})

 public:
  inline static engine::Ref<BurgerManager> Instance;

  engine::Ref<engine::Node> breadUp;
  engine::Ref<engine::Node> breadUpObj;

  void SetBurgerItems();
  void BreaddownTutorial();
  void DoNextStuff();
  void FoodShalfUpBread();
  void AlooTikkiTutorial();
  void MeatTutorial();
  void BreadUpTutorial();
  void SouceTutorial();
  void ResetData();

 protected:
  void OnCreate() override { Instance = this; }
};

class SandwichManager : public Games::FastFood::BreadStation<LevelStations> {
  ENGINE_COMPONENT(SandwichManager)
  ENGINE_OPS(SandwichManager, engine::Component, {"DoNextStuff", &SandwichManager::DoNextStuff},
             {"FoodShalfUpBread", &SandwichManager::FoodShalfUpBread})

 public:
  inline static engine::Ref<SandwichManager> Instance;

  engine::Ref<engine::Node> sandwichBreadUp;
  engine::Ref<engine::Node> sandwichBreadup;

  void SetSandwichItems();
  void BreaddownTutorial();
  void DoNextStuff();
  void FoodShalfUpBread();
  void AlooTikkiTutorial();
  void MeatTutorial();
  void BreadUpTutorial();
  void SouceTutorial();
  void ResetSandwich();

 protected:
  void OnCreate() override { Instance = this; }
};

// A filling button: tapped fillings play their popup; the two patties are dragged from it.
class StuffItems : public engine::Component {
  ENGINE_COMPONENT(StuffItems)
 public:
  inline static engine::Ref<StuffItems> Instance;

  StuffItemsModel model;
  engine::Ref<engine::ui::Button> button;
  bool isDragabble = false;
  engine::Ref<engine::Node> dragPrefab;
  engine::Ref<engine::anim::Animator> popup;
  engine::Ref<engine::Node> popupImg;
  engine::Ref<engine::Node> dragObj;

  void TapOnStuff();
  void CreatDragObj();
  void ResetData();

 protected:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
  // Leaving the level during the tap animation stops the egg's or the cheese's loop.
  void OnDisable() override;

 private:
  void StopLoop();
  bool loopOn_ = false;
};

// The raw veggie patty (a filling button's drag object).
class AlooTikki : public Kit::PicturePiece<AlooTikki, 2> {
  ENGINE_COMPONENT(AlooTikki)
 public:
  void OnDrag(const engine::ui::DragGesture& g);
};

// The raw meat patty (a filling button's drag object).
class Meat : public Kit::PicturePiece<Meat, 2> {
  ENGINE_COMPONENT(Meat)
 public:
  void OnDrag(const engine::ui::DragGesture& g);
};

// The cooked veggie patty on the grill.
class AlooTikkiBurn : public Kit::DragPiece<AlooTikkiBurn> {
  ENGINE_COMPONENT(AlooTikkiBurn)
 public:
  void OnDrag(const engine::ui::DragGesture& g);
  float width = 200;
  float height = 70;
};

// The cooked meat patty on the grill.
class MeatBurn : public Kit::DragPiece<MeatBurn> {
  ENGINE_COMPONENT(MeatBurn)
 public:
  void OnDrag(const engine::ui::DragGesture& g);
  float width = 200;
  float height = 70;
};

// The sandwich's bottom bread on the ingredient shelf.
class SandwichBreadDown : public Kit::PicturePiece<SandwichBreadDown, 2> {
  ENGINE_COMPONENT(SandwichBreadDown)
 public:
  void OnDrag(const engine::ui::DragGesture& g);
};

// The burger's bottom bun on the ingredient shelf.
class BurgerBreadDown : public Kit::PicturePiece<BurgerBreadDown, 2> {
  ENGINE_COMPONENT(BurgerBreadDown)
 public:
  void OnDrag(const engine::ui::DragGesture& g);
};

// The sandwich's top bread on the top-bread shelf.
class SandWichBreadUpDrag : public Kit::PicturePiece<SandWichBreadUpDrag, 2> {
  ENGINE_COMPONENT(SandWichBreadUpDrag)
 public:
  void OnDrag(const engine::ui::DragGesture& g);
};

// The burger's top bun on the top-bread shelf.
class BurgerBreadUpDrag : public Kit::PicturePiece<BurgerBreadUpDrag, 2> {
  ENGINE_COMPONENT(BurgerBreadUpDrag)
 public:
  void OnDrag(const engine::ui::DragGesture& g);
};

}  // namespace Games::FastFoodMaker
