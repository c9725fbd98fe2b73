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

class BoxDrag;

class CustomerPopUpManger : public Games::Lobby::GameSceneController {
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

  // ---- settings of the scene (the code never writes them) and the state beside them
  std::vector<std::shared_ptr<engine::Sprite>> popcornBox;       // order pictures by box code
  std::vector<std::shared_ptr<engine::Sprite>> popcornItemsList;  // order pictures by topping code
  std::vector<std::shared_ptr<const engine::anim::SkeletonModel>> characters;
  int popcornIndex = 0;
  int popcornItemsIndex = 0;
  engine::Ref<engine::Node> dragbleParent;

  engine::Ref<engine::Node> firstCustomer;
  engine::Ref<engine::Node> secondCustomer;
  engine::Ref<engine::Node> thirdCustomer;
  float customerSwipeAnim = 1;
  engine::Ref<engine::Node> customerBasePos;
  engine::Ref<engine::Node> customerTargetPos;
  engine::Ref<engine::Node> FirstCustomerObject;
  engine::Ref<engine::Node> SecondCustomerObject;
  engine::Ref<engine::Node> ThirdCustomerObject;

  int currentPhase = 0;

  engine::Ref<engine::Node> popcornBoxsObject;
  engine::Ref<engine::Node> PopcornBoxs;
  int popcronBoxbaseWidth = 75;
  int popcornBoxbaseHeight = 102;

  engine::Ref<engine::Node> scoopPhaseOneObject;
  engine::Ref<engine::Node> scoopPhaseOne;
  engine::Ref<engine::Node> scoopPhaseTwoBasePos;
  engine::Ref<engine::Node> scoopPhaseTwoTargetPos;
  float scoopAnim = 0.5f;
  engine::Ref<engine::Node> scoopPhaseTwoObject;
  engine::Ref<engine::Node> scoopPhaseTwo;

  engine::Ref<engine::ui::Button> popcornBtn;

  engine::Ref<engine::Node> scoopPhaseFourObject;
  engine::Ref<engine::Node> scoopPhaseFour;
  engine::Ref<engine::Node> scoopPhaseFiveObject;
  engine::Ref<engine::Node> scoopPhaseFive;

  engine::Ref<engine::Node> largePopcornBox;
  engine::Ref<engine::Node> mediumPopcornBox;
  engine::Ref<engine::Node> smallPopcornBox;
  engine::Ref<engine::Node> popcornBoxPos;

  engine::Ref<engine::Node> popcornItemsObject;
  engine::Ref<engine::Node> popcornItems;
  engine::Ref<engine::Node> popcornItemsParentTarget;
  engine::Ref<engine::Node> popcornItemsBasePos;

  engine::Ref<engine::ui::Image> chatMasala;
  engine::Ref<engine::ui::Image> cheeseMasala;
  engine::Ref<engine::Node> masalaTargetPos;

  engine::Ref<engine::Node> customerPopcornObject;
  engine::Ref<engine::Node> customerPopcornBox;
  engine::Ref<engine::Node> customerPopcornParentPos;

  engine::Ref<engine::ui::Image> tutorial;
  engine::Ref<engine::ui::Group> tapTutorial;
  engine::Ref<engine::Node> cheeseTutorial;
  engine::Ref<engine::Node> cheeseTutorialHand;
  engine::Sequence TutorialSequence;

  bool IsFirstCustomer = false;
  bool IsSecondCustomer = false;
  bool IsThirdCustomer = false;
  bool IsReset = false;

  engine::Ref<engine::Node> ScoopOneAnimation;
  engine::Ref<engine::anim::Animator> machineAnim;
  engine::Ref<engine::anim::Animator> cheeseAnim;
  engine::Ref<engine::anim::Animator> masalaBottleAnim;

  engine::Ref<engine::ParticleSystem> doneParticle;
  engine::Ref<engine::ParticleSystem> machineDoneParticle;
  engine::Ref<engine::ParticleSystem> cornPhaseTwo;
  engine::Ref<engine::ParticleSystem> cornPhaseFive;
  engine::Ref<engine::ParticleSystem> RedPopcornBoxParrticle;
  engine::Ref<engine::ParticleSystem> popcornBoxParticle;
  // (the scene's interface group, `canvas`, is the base's)
  engine::Ref<engine::ParticleSystem> gameOver;

  // ---- play
  void StartGame();
  void NextPhase();
  void ResetData();
  void PopcornBtnClick();
  void DelayPopcornBoxOpen();

  // ---- clone makers
  void CreatePopcornBox();
  void CreateScoopPhaseOne();
  void CreateScoopPhaseTwo();
  void CreateScoopPhaseFour();
  void CreateScoopPhaseFive();
  void CreatePopcornItems();
  void CreateCustomerBox();
  void CreateCheeseTutorial();
  void CreateFirstCustomer();
  void CreateSecondCustomer();
  void CreateThirdCustomer();

  // ---- the end popup's buttons
  void ReStart();
  void Lobby();
  void NextButton();

  // ---- sounds (each skipped without the lobby)
  void DoneSound();
  void SuccessSound();
  void RandomHappySound();
  void CloudSound();
  void ButtonSound();

  // ---- scene contract
  void AppearCanvas();
  void OnSceneLoaded(engine::Scene* scene, engine::LoadMode mode);

  // ---- what the station pieces ask (games/popcorn/common/PopcornPieces.h): every step of the
  // level is shown by the hand and takes only the ordered piece
  static constexpr bool kLogsEveryPhase = true;
  bool InTutorial() const { return true; }
  void BoxPlaced(BoxDrag&) {}
  void ToppingAdded(const std::shared_ptr<engine::Sprite>&) {}
  void OutletSound();
  bool CheeseFreeFromStart() const { return popcornItemsIndex == 0; }
  float CheeseTime() const { return 2; }

  // ---- the tutorial hand
  // Turns the hand by `turn` degrees about the view axis (on top of its turn so far), then moves it
  // from `from` to `to` in `seconds` and fades it out, again and again.
  void DragHint(engine::Vec3 from, engine::Vec3 to, float seconds, float turn);
  void StopHint();

 protected:
  void RegisterInstance() override { Instance = this; }
  void IntroCompleted() override { StartGame(); }
  void OnDisable() override;
  void OnStart() override;

 private:
  engine::Routine DelayStart();
  // Clones `templ` under `dragbleParent` at the world point `at` (kept where it is when null),
  // scale 1.
  engine::Node* MakeStation(engine::Node* templ, const engine::Node* at);
  // Makes a customer from `templ` at the base anchor, walking to the counter, with the order.
  engine::Node* MakeCustomer(engine::Node* templ, int box, int topping);
  // Slides a fresh scoop to its place; `arrived` runs at the end of the slide.
  void SlideIn(engine::Node* piece, engine::Node* to, std::function<void()> arrived);
  void DleayPopcornBtnOn();
  void SwitchRowDrags(bool on);
};

// The world position of a node (origin when absent).
engine::Vec3 PosOf(const engine::Node* n);

}  // namespace Games::PopcornRecipe
