#pragma once
// The endless popcorn counter, "popcornMakerFun": customers come to a left and a right counter,
// each ordering a box size and a topping; one box is made at a time at the stations and dragged to
// the customer who ordered it. A correct serve adds 5 and sends coins; a wrong serve or a customer
// whose patience runs out costs a life. Every load begins with one tutorial customer shown step by
// step by the hand; after the last life the game-over dialog offers a revive.
//
// Codes: box size 0 large, 1 medium, 2 small; topping 0 chat masala, 1 cheese. Orders are lists of
// sprites compared by identity: the box's sprite first, the topping's second.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "games/popcorn/common/PopcornCustomers.h"
#include "games/popcorn/common/PopcornPieces.h"
#include "games/popcorn/common/StationState.h"
#include "shell/game/GameSceneController.h"
#include "shell/kit/Counter.h"
#include "shell/kit/CustomerRig.h"
#include "shell/views/EndlessGameOver.h"

namespace Games::PopcornRecipeMiniGame {

// The drop targets and the places of the counter.
class TargetObjects : public engine::Component {
  ENGINE_COMPONENT(TargetObjects)
 public:
  inline static engine::Ref<TargetObjects> Instance;

  engine::Ref<engine::ui::RectLayout> popcornBoxTargetPos;   // the stand; a wrongly served box goes back there
  engine::Ref<engine::ui::RectLayout> scoopPhaseOneTarget;   // the corn tub
  engine::Ref<engine::ui::RectLayout> scoopPhaseTwoTarget;   // the machine's corn inlet
  engine::Ref<engine::ui::RectLayout> scoopPhaseFouraTrget;  // the machine's popcorn outlet
  engine::Ref<engine::ui::RectLayout> scoopPhaseFiveTarget;  // the box on the stand
  engine::Ref<engine::ui::RectLayout> popcornItemsTarget;    // the topping spot
  engine::Ref<engine::ui::RectLayout> customerServeTarget;   // the left (and the tutorial) customer
  engine::Ref<engine::ui::RectLayout> rightCustomerTarget;   // the right customer
  engine::Ref<engine::ui::RectLayout> dustbinPocornTarget;   // the dustbin's opening
  // Where a placed topping item stands (the level's name for the topping spot).
  engine::Ref<engine::ui::RectLayout> popcornItemsAnimPos;

  engine::Ref<engine::Node> dragbleParent;
  engine::Ref<engine::Node> customerBasePos;
  engine::Ref<engine::Node> customerTargetPos;
  engine::Ref<engine::Node> rightCustomerBasePos;
  engine::Ref<engine::Node> rightCustomerTargetPos;
  engine::Ref<engine::Node> scoopPhaseTwoBasePos;
  engine::Ref<engine::Node> scoopPhaseTwoTargetPos;
  engine::Ref<engine::Node> popcornBoxPos;
  engine::Ref<engine::Node> popcornItemsParentTarget;
  engine::Ref<engine::Node> popcornItemsBasePos;
  engine::Ref<engine::Node> customerPopcornParentPos;
  engine::Ref<engine::Node> dustbinBasePos;
  engine::Ref<engine::Node> dustbinTargetPos;

 protected:
  void OnCreate() override { Instance = this; }
};

class CustomerPopUpManger : public Games::Lobby::GameSceneController, public Games::Popcorn::StationState {
  ENGINE_COMPONENT(CustomerPopUpManger)
  ENGINE_OPS(CustomerPopUpManger, Games::Lobby::GameSceneController,
             {"CreateSecondCustomer", &CustomerPopUpManger::CreateSecondCustomer},
             {"PopcornBtnClick", &CustomerPopUpManger::PopcornBtnClick}, {"ReStart", &CustomerPopUpManger::ReStart},
             {"HomeButton", &CustomerPopUpManger::HomeButton})

 public:
  inline static engine::Ref<CustomerPopUpManger> Instance;
  using Targets = TargetObjects;

  CustomerPopUpManger() : GameSceneController(Games::GameName::popcornMakerFun, Mode::Endless) {}
  CustomerPopUpManger(const CustomerPopUpManger&) = default;

  // ---- settings of the scene (the code never writes them) and the state beside them; the
  // stations' are the common station state's (the parent of the station clones, `dragbleParent`,
  // the anchor holder keeps too)
  std::vector<std::shared_ptr<engine::Sprite>> PocornBoxlist;  // order boxes by code (the filled boxes' sprites)
  std::vector<std::shared_ptr<engine::Sprite>> LeftCustomerItems;
  std::vector<std::shared_ptr<engine::Sprite>> RightCustomerItems;
  std::vector<std::shared_ptr<engine::Sprite>> servePopcorn;  // what the box being made holds
  int secondPopcornIndex = 0;
  engine::Ref<engine::Node> tutorialCustomer;
  engine::Ref<engine::Node> leftCustomer;
  engine::Ref<engine::Node> rightCustomer;
  float callSecondChar = 3;
  engine::Ref<engine::Node> TutorialObject;
  engine::Ref<engine::Node> LeftCustomerObject;
  engine::Ref<engine::Node> RightCustomerObject;

  engine::Ref<engine::ui::Image> corn;
  std::shared_ptr<engine::Sprite> largePopcornImg;
  std::shared_ptr<engine::Sprite> mediumPopcornImg;
  std::shared_ptr<engine::Sprite> smallPopcornImg;

  bool _IsTutorialCustomer = false;
  bool _IsFirstCustomer = false;
  bool _IsSEcondCustomer = false;
  bool _IsSmallBoxOn = false;
  bool _IsMediumBoxOn = false;
  bool _IsLargeBoxOn = false;

  engine::Ref<engine::ui::Label> scorText;
  int score = 0;
  int lives = 3;
  engine::Ref<engine::ui::Label> livesCount;
  std::vector<engine::Ref<engine::ui::Image>> heartList;
  engine::Ref<engine::ui::Image> leftDustBin;
  engine::Ref<engine::Node> leftCustomerCoinImg;
  engine::Ref<engine::Node> rightCustomerCoinImg;
  bool _IsGameOver = false;
  float delayPopupClose = 0.5f;

  // ---- play
  void GameStart();
  void AddScore();
  void LivesDrecreseText();
  engine::Routine GameOver();
  void ResetData();
  void ResetRevive();
  void DestroycharacterPrefab();
  void ReStart();
  void HomeButton();

  // ---- customers
  void CreateTutorialCustomer();
  void CreateFirstCustomer();
  void CreateSecondCustomer();

  // ---- the stations
  void NextPhase();
  void PopcornBtnClick();
  void DelayPopcornBoxOpen();
  void CreatePopcornBox();

  // ---- sounds (each skipped without the lobby; the stations' are the station state's)
  void CoinCollectSound();
  void UnHappySound();
  void ButtonSound();

  // ---- scene contract
  void OnSceneLoaded(engine::Scene* scene, engine::LoadMode mode);
  void AppearCanvas();

  // ---- what the station pieces ask (games/popcorn/common/PopcornPieces.h)
  bool InTutorial() const { return _IsTutorialCustomer; }

  // The dustbin is shown while its picture is on.
  bool DustbinShown() const;
  // Slides the dustbin out (shown) or away.
  void MoveDustbin(bool shown);
  // A ready box that no customer still waiting ordered (its customer has gone, or it was made for
  // nobody) can be thrown away without a wrong serve: the dustbin comes out for it.
  void OpenDustbinIfUnwanted();

 protected:
  void RegisterInstance() override { Instance = this; }
  void Reveal() override;
  void OnStart() override;

 private:
  engine::Routine DelayStart();
  // Draws a box code for one side, never the other side's latest.
  int DrawBox(int otherSide);

  bool playStarted_ = false;
};

// ---- the station pieces (games/popcorn/common), bound to this controller

class PopcornItemsParent;

// A box placed outside the tutorial tells its size to the controller.
class BoxDrag : public Games::Popcorn::BoxDragOf<BoxDrag, CustomerPopUpManger> {
  ENGINE_COMPONENT(BoxDrag)
 public:
  std::string largeBoxName = "Large";
  std::string mediumBoxName = "Medium";
  std::string smallBoxName = "Small";

  void BoxPlaced();
};

class ScoopePhaseOneDrag : public Games::Popcorn::ScoopOneOf<ScoopePhaseOneDrag, CustomerPopUpManger> {
  ENGINE_COMPONENT(ScoopePhaseOneDrag)
};

class ScoopPhaseTwoDrag : public Games::Popcorn::ScoopTwoOf<ScoopPhaseTwoDrag, CustomerPopUpManger> {
  ENGINE_COMPONENT(ScoopPhaseTwoDrag)
};

// The popcorn scooped at the outlet sounds as a done step.
class ScoopePhaseFourDrag : public Games::Popcorn::ScoopFourOf<ScoopePhaseFourDrag, CustomerPopUpManger> {
  ENGINE_COMPONENT(ScoopePhaseFourDrag)
 public:
  void OutletSound() {
    if (auto* m = CustomerPopUpManger::Instance.get()) m->DoneSound();
  }
};

class ScoopePhaseFiveDrag : public Games::Popcorn::ScoopFiveOf<ScoopePhaseFiveDrag, CustomerPopUpManger> {
  ENGINE_COMPONENT(ScoopePhaseFiveDrag)
};

// The topping goes into the served box's list, which the serve compares with the order; the
// tutorial's cheese is grated in 1 s.
class PopcornItemsDrag
    : public Games::Popcorn::ItemsDragOf<PopcornItemsDrag, CustomerPopUpManger, PopcornItemsParent> {
  ENGINE_COMPONENT(PopcornItemsDrag)
  ENGINE_OPS(PopcornItemsDrag, Kit::DragPiece<PopcornItemsDrag>,
             {"DelayChatMasalOpen", &PopcornItemsDrag::DelayChatMasalOpen},
             {"DelayCheeseMasalaOPen", &PopcornItemsDrag::DelayCheeseMasalaOPen})
 public:
  void ToppingAdded(const std::shared_ptr<engine::Sprite>& sprite) {
    if (auto* m = CustomerPopUpManger::Instance.get()) m->servePopcorn.push_back(sprite);
  }
  float CheeseTime() const {
    auto* m = CustomerPopUpManger::Instance.get();
    return m && m->_IsTutorialCustomer ? 1.0f : 2.0f;
  }
};

class PopcornItemsParent : public Games::Popcorn::ItemsParentOf<PopcornItemsParent, PopcornItemsDrag> {
  ENGINE_COMPONENT(PopcornItemsParent)
};

// The counter's piece classes, for the stations' builder and the phases.
struct Pieces {
  using Box = BoxDrag;
  using One = ScoopePhaseOneDrag;
  using Two = ScoopPhaseTwoDrag;
  using Four = ScoopePhaseFourDrag;
  using Five = ScoopePhaseFiveDrag;
  using Item = PopcornItemsDrag;
  using ItemsParent = PopcornItemsParent;
};

// ---- customers

// What the counter customers share: the common customer.
class CounterCustomer : public Games::Popcorn::CustomerOf<CustomerPopUpManger> {
 protected:
  CounterCustomer() = default;
  CounterCustomer(const CounterCustomer&) = default;
};

// A customer of the left or the right counter, with patience hearts; its arrival brings them.
class SideCustomer : public CounterCustomer {
 public:
  float delayCustomerLives = 5;
  float delayHeartAnim = 0.5f;
  engine::Ref<engine::Node> healthPanel;
  bool _DoneCustomerProgess = false;
  float delayRegenaratetime = 2;

  engine::Routine PopupAnimaion();
  engine::Routine DelayCustomerOn();
  engine::Routine CustomerProgress();
  engine::Routine RemoveCustomerLiveAll();
  void removeLives();
  engine::Routine PopupCloseAnimaion();
  engine::Routine RegenerateCharacter();
  void MoveCustomer();
  // The customer at its place: it leaves once (served, out of patience or at the game over), and
  // from then on its patience no longer counts and it takes no box; it is replaced once.
  Kit::CustomerSlot slot;

 protected:
  SideCustomer() = default;
  SideCustomer(const SideCustomer&) = default;
  void OnStart() override;

  // The side's parts.
  virtual bool IsLeft() const = 0;
};

class LeftCharacterAnim : public SideCustomer {
  ENGINE_COMPONENT(LeftCharacterAnim)
 public:
  inline static engine::Ref<LeftCharacterAnim> Instance;
  engine::Ref<LeftCustomerRig> sideCharacter;
  CustomerRigBase* Rig() const override { return sideCharacter.get(); }

 protected:
  void OnCreate() override { Instance = this; }
  bool IsLeft() const override { return true; }
};

class RightCharacterAnim : public SideCustomer {
  ENGINE_COMPONENT(RightCharacterAnim)
 public:
  inline static engine::Ref<RightCharacterAnim> Instance;
  engine::Ref<RightCustomerRig> sideCharacter;
  CustomerRigBase* Rig() const override { return sideCharacter.get(); }

 protected:
  void OnCreate() override { Instance = this; }
  bool IsLeft() const override { return false; }
};

// The customer every load begins with: no hearts, no patience, served without a check; it arrives
// the plain way (CustomerOf::PopupAnimaion).
class TutorialCharacterAnim : public CounterCustomer {
  ENGINE_COMPONENT(TutorialCharacterAnim)
 public:
  inline static engine::Ref<TutorialCharacterAnim> Instance;
  engine::Ref<LeftCustomerRig> sideCharacter;
  CustomerRigBase* Rig() const override { return sideCharacter.get(); }

  // Leaves (run on the served box), then the two counters start.
  engine::Routine PopupCloseAnimaion();

 protected:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
};

// The box handed to a customer; also thrown into the dustbin.
class CustomerServePopcorn : public Kit::DragPiece<CustomerServePopcorn> {
  ENGINE_COMPONENT(CustomerServePopcorn)
  ENGINE_OPS(CustomerServePopcorn, Kit::DragPiece<CustomerServePopcorn>,
             {"DelayPopcornTutorialAnim", &CustomerServePopcorn::DelayPopcornTutorialAnim},
             {"ResetdustbinCandy", &CustomerServePopcorn::ResetdustbinCandy})
 public:
  int ObjFirstLayer = 0;
  bool _IsDragStart = false;

  void OnDragStart(const engine::ui::DragGesture& g);
  void OnDrag(const engine::ui::DragGesture& g);
  void OnDragEnd(const engine::ui::DragGesture& g);
  void DelayServeTutorial();
  engine::Routine DelayPopcornAnim();
  engine::Routine LeftCustomerCoinOn();
  engine::Routine RightCustomerCoinOn();
  engine::Routine DelayLeftIdleWrong();
  engine::Routine DelayRightIdleWrong();
  engine::Routine DelayDustbinMove();
  engine::Routine DelaydustbinTutorial();
  engine::Routine DelayDustbinCandyDown();
  void DelayPopcornTutorialAnim();
  void ResetdustbinCandy();

 private:
  // A correct serve to one side; a wrong serve to one side.
  void ServeRight(bool left, const engine::ui::RectLayout* target);
  void ServeWrong(bool left, const engine::ui::RectLayout* target);
};

// ---- the game-over dialog

class GameOverMiniGamePopcorn : public Games::GameOver::EndlessGameOver {
  ENGINE_COMPONENT(GameOverMiniGamePopcorn)
 public:
  inline static engine::Ref<GameOverMiniGamePopcorn> instance;
  GameOverMiniGamePopcorn() : EndlessGameOver(Games::GameName::popcornMakerFun) {}
  GameOverMiniGamePopcorn(const GameOverMiniGamePopcorn&) = default;

 protected:
  void RegisterInstance() override { instance = this; }
  int CurrentScore() const override;
  void ApplyRevive() override;
};

}  // namespace Games::PopcornRecipeMiniGame
