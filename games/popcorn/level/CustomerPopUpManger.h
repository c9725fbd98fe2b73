#pragma once
// The popcorn level's scene controller and its anchors. Three scripted customers come one after
// another; each order is made in eight steps, the phases 0 to 7 in `currentPhase`: the ordered box
// on its stand, the empty scoop into the corn, the corn into the machine, the machine button, a
// second empty scoop to the machine's outlet, the popcorn into the box, the topping, and the
// filled box handed to the customer. A tutorial hand shows every step; nothing can fail.
//
// Codes: box size 0 large, 1 medium, 2 small; topping 0 chat masala, 1 cheese.
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "games/popcorn/common/StationState.h"
#include "shell/game/GameSceneController.h"

namespace Games::PopcornRecipe {

// The drop targets of the stations, as interface rectangles.
class TargetObjects : public engine::Component {
  ENGINE_COMPONENT(TargetObjects)
 public:
  inline static engine::Ref<TargetObjects> Instance;

  engine::Ref<engine::ui::RectLayout> popcornBoxTargetPos;   // the box stand
  engine::Ref<engine::ui::RectLayout> scoopPhaseOneTarget;   // the corn tub
  engine::Ref<engine::ui::RectLayout> scoopPhaseTwoTarget;   // the machine's corn inlet
  engine::Ref<engine::ui::RectLayout> scoopPhaseFouraTrget;  // the machine's popcorn outlet
  engine::Ref<engine::ui::RectLayout> scoopPhaseFiveTarget;  // the box on its stand
  engine::Ref<engine::ui::RectLayout> popcornItemsTarget;    // where the topping hints point
  engine::Ref<engine::ui::RectLayout> customerServeTarget;   // the customer
  engine::Ref<engine::ui::RectLayout> popcornItemsAnimPos;   // where a placed topping item stands

 protected:
  void OnCreate() override { Instance = this; }
};

class CustomerPopUpManger : public Games::Lobby::GameSceneController, public Games::Popcorn::StationState {
  ENGINE_COMPONENT(CustomerPopUpManger)
  ENGINE_OPS(CustomerPopUpManger, Games::Lobby::GameSceneController, {"StartGame", &CustomerPopUpManger::StartGame},
             {"NextPhase", &CustomerPopUpManger::NextPhase}, {"ResetData", &CustomerPopUpManger::ResetData},
             {"PopcornBtnClick", &CustomerPopUpManger::PopcornBtnClick},
             {"DelayPopcornBoxOpen", &CustomerPopUpManger::DelayPopcornBoxOpen},
             {"ReStart", &CustomerPopUpManger::ReStart}, {"Lobby", &CustomerPopUpManger::Lobby},
             {"NextButton", &CustomerPopUpManger::NextButton})

 public:
  inline static engine::Ref<CustomerPopUpManger> Instance;
  using Targets = TargetObjects;

  CustomerPopUpManger() : GameSceneController(Games::GameName::PopcornMaker, Mode::Level) {}
  CustomerPopUpManger(const CustomerPopUpManger&) = default;

  // ---- settings of the scene (the code never writes them) and the state beside them; the
  // stations' are the common station state's
  std::vector<std::shared_ptr<engine::Sprite>> popcornBox;  // order pictures by box code

  engine::Ref<engine::Node> firstCustomer;
  engine::Ref<engine::Node> secondCustomer;
  engine::Ref<engine::Node> thirdCustomer;
  engine::Ref<engine::Node> customerBasePos;
  engine::Ref<engine::Node> customerTargetPos;
  engine::Ref<engine::Node> FirstCustomerObject;
  engine::Ref<engine::Node> SecondCustomerObject;
  engine::Ref<engine::Node> ThirdCustomerObject;

  // The anchors of the stations.
  engine::Ref<engine::Node> scoopPhaseTwoBasePos;
  engine::Ref<engine::Node> scoopPhaseTwoTargetPos;
  engine::Ref<engine::Node> popcornBoxPos;
  engine::Ref<engine::Node> popcornItemsParentTarget;
  engine::Ref<engine::Node> popcornItemsBasePos;
  engine::Ref<engine::Node> customerPopcornParentPos;

  bool IsFirstCustomer = false;
  bool IsSecondCustomer = false;
  bool IsThirdCustomer = false;
  bool IsReset = false;

  // ---- play
  void StartGame();
  void NextPhase();
  void ResetData();
  void PopcornBtnClick();
  void DelayPopcornBoxOpen();

  // ---- clone makers
  void CreatePopcornBox();
  void CreateFirstCustomer();
  void CreateSecondCustomer();
  void CreateThirdCustomer();

  // ---- the end popup's buttons
  void ReStart();
  void Lobby();
  void NextButton();

  // ---- sounds (each skipped without the lobby; the stations' are the station state's)
  void ButtonSound();

  // ---- scene contract
  void AppearCanvas();
  void OnSceneLoaded(engine::Scene* scene, engine::LoadMode mode);

  // ---- what the station pieces ask (games/popcorn/common/PopcornPieces.h): every step of the
  // level is shown by the hand and takes only the ordered piece
  bool InTutorial() const { return true; }

 protected:
  void RegisterInstance() override { Instance = this; }
  void IntroCompleted() override { StartGame(); }
  void OnDisable() override;
  void OnStart() override;

 private:
  engine::Routine DelayStart();
  // Makes a customer from `templ` at the base anchor, walking to the counter, with the order.
  engine::Node* MakeCustomer(engine::Node* templ, int box, int topping);
};

// The world position of a node (origin when absent).
engine::Vec3 PosOf(const engine::Node* n);

}  // namespace Games::PopcornRecipe
