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
#include "games/popcorn/common/PopcornPieces.h"
#include "shell/game/GameSceneController.h"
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

class BoxDrag;

class CustomerPopUpManger : public Games::Lobby::GameSceneController {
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

  // ---- settings of the scene (the code never writes them) and the state beside them
  std::vector<std::shared_ptr<engine::Sprite>> PocornBoxlist;     // order boxes by code (the filled boxes' sprites)
  std::vector<std::shared_ptr<engine::Sprite>> popcornItemsList;  // topping pictures of the bubbles
  std::vector<std::shared_ptr<const engine::anim::SkeletonModel>> characters;
  std::vector<std::shared_ptr<engine::Sprite>> LeftCustomerItems;
  std::vector<std::shared_ptr<engine::Sprite>> RightCustomerItems;
  std::vector<std::shared_ptr<engine::Sprite>> servePopcorn;  // what the box being made holds
  int popcornIndex = 0;
  int secondPopcornIndex = 0;
  int popcornItemsIndex = 0;
  engine::Ref<engine::Node> tutorialCustomer;
  engine::Ref<engine::Node> leftCustomer;
  engine::Ref<engine::Node> rightCustomer;
  float customerSwipeAnim = 1;
  float callSecondChar = 3;
  engine::Ref<engine::Node> TutorialObject;
  engine::Ref<engine::Node> LeftCustomerObject;
  engine::Ref<engine::Node> RightCustomerObject;
  int currentPhase = 0;

  engine::Ref<engine::Node> popcornBoxsObject;
  engine::Ref<engine::Node> PopcornBoxs;
  int popcronBoxbaseWidth = 75;
  int popcornBoxbaseHeight = 102;
  engine::Ref<engine::Node> scoopPhaseOneObject;
  engine::Ref<engine::Node> scoopPhaseOne;
  float scoopAnim = 0.5f;
  engine::Ref<engine::Node> scoopPhaseTwoObject;
  engine::Ref<engine::Node> scoopPhaseTwo;
  engine::Ref<engine::ui::Image> corn;
  engine::Ref<engine::ui::Button> popcornBtn;
  engine::Ref<engine::Node> scoopPhaseFourObject;
  engine::Ref<engine::Node> scoopPhaseFour;
  engine::Ref<engine::Node> scoopPhaseFiveObject;
  engine::Ref<engine::Node> scoopPhaseFive;
  engine::Ref<engine::Node> largePopcornBox;
  engine::Ref<engine::Node> mediumPopcornBox;
  engine::Ref<engine::Node> smallPopcornBox;
  engine::Ref<engine::Node> popcornItemsObject;
  engine::Ref<engine::Node> popcornItems;
  std::shared_ptr<engine::Sprite> largePopcornImg;
  std::shared_ptr<engine::Sprite> mediumPopcornImg;
  std::shared_ptr<engine::Sprite> smallPopcornImg;
  engine::Ref<engine::ui::Image> chatMasala;
  engine::Ref<engine::ui::Image> cheeseMasala;
  engine::Ref<engine::Node> masalaTargetPos;
  engine::Ref<engine::Node> customerPopcornObject;
  engine::Ref<engine::Node> customerPopcornBox;

  engine::Ref<engine::ui::Image> tutorial;
  engine::Ref<engine::ui::Group> tapTutorial;
  engine::Ref<engine::Node> cheeseTutorial;
  engine::Ref<engine::Node> cheeseTutorialHand;
  engine::Sequence TutorialSequence;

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

  engine::Ref<engine::Node> ScoopOneAnimation;
  engine::Ref<engine::ParticleSystem> cornPhaseTwo;
  engine::Ref<engine::anim::Animator> machineAnim;
  engine::Ref<engine::ParticleSystem> RedPopcornBoxParrticle;
  engine::Ref<engine::ParticleSystem> cornPhaseFive;
  engine::Ref<engine::anim::Animator> cheeseAnim;
  engine::Ref<engine::anim::Animator> masalaBottleAnim;
  engine::Ref<engine::ParticleSystem> doneParticle;
  engine::Ref<engine::ParticleSystem> machineDoneParticle;
  engine::Ref<engine::ParticleSystem> popcornBoxParticle;
  float delayPopupClose = 0.5f;
  // (the scene's interface group, `canvas`, is the base's)
  engine::Ref<engine::ParticleSystem> gameOver;

  // The parent of the station clones (the anchor holder keeps it; the common stations set it here).
  engine::Ref<engine::Node> dragbleParent;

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
  void DleayPopcornBtnOn();
  void PopcornBtnClick();
  void DelayPopcornBoxOpen();
  void CreatePopcornBox();
  void CreateScoopPhaseOne();
  void CreateScoopPhaseTwo();
  void CreateScoopPhaseFour();
  void CreateScoopPhaseFive();
  void CreatePopcornItems();
  void CreateCustomerBox();
  void CreateCheeseTutorial();

  // ---- sounds (each skipped without the lobby)
  void CoinCollectSound();
  void RandomHappySound();
  void SuccessSound();
  void DoneSound();
  void UnHappySound();
  void CloudSound();
  void ButtonSound();

  // ---- scene contract
  void OnSceneLoaded(engine::Scene* scene, engine::LoadMode mode);
  void AppearCanvas();

  // ---- the hint hand
  void DragHint(engine::Vec3 from, engine::Vec3 to, float seconds, float turn);
  void StopHint();

  // ---- what the station pieces ask (games/popcorn/common/PopcornPieces.h)
  static constexpr bool kLogsEveryPhase = false;
  bool InTutorial() const { return _IsTutorialCustomer; }
  void BoxPlaced(BoxDrag& box);
  void ToppingAdded(const std::shared_ptr<engine::Sprite>& sprite) { servePopcorn.push_back(sprite); }
  void OutletSound() { DoneSound(); }
  bool CheeseFreeFromStart() const { return false; }
  float CheeseTime() const { return _IsTutorialCustomer ? 1.0f : 2.0f; }

  // The dustbin is shown while its picture is on.
  bool DustbinShown() const;
  // Slides the dustbin out (shown) or away.
  void MoveDustbin(bool shown);

 protected:
  void RegisterInstance() override { Instance = this; }
  void Reveal() override;
  void OnStart() override;

 private:
  engine::Routine DelayStart();
  // Everything hidden that waits for its phase.
  void HideStations();
  engine::Node* MakeStation(engine::Node* templ, const engine::Node* at);
  void SlideIn(engine::Node* piece, engine::Node* to, std::function<void()> arrived);
  void SwitchRowDrags(bool on);
  // Makes a customer from `templ` under `base`, walking to `target`, with a random look.
  engine::Node* MakeCustomer(engine::Node* templ, engine::Node* base, engine::Node* target);
  // Draws a box code for one side, never the other side's latest.
  int DrawBox(int otherSide);

  bool playStarted_ = false;
};

// ---- the station pieces (games/popcorn/common), bound to this controller

class PopcornItemsParent;

class BoxDrag : public Games::Popcorn::BoxDragOf<BoxDrag, CustomerPopUpManger> {
  ENGINE_COMPONENT(BoxDrag)
 public:
  std::string largeBoxName = "Large";
  std::string mediumBoxName = "Medium";
  std::string smallBoxName = "Small";
};

class ScoopePhaseOneDrag : public Games::Popcorn::ScoopOneOf<ScoopePhaseOneDrag, CustomerPopUpManger> {
  ENGINE_COMPONENT(ScoopePhaseOneDrag)
};

class ScoopPhaseTwoDrag : public Games::Popcorn::ScoopTwoOf<ScoopPhaseTwoDrag, CustomerPopUpManger> {
  ENGINE_COMPONENT(ScoopPhaseTwoDrag)
};

class ScoopePhaseFourDrag : public Games::Popcorn::ScoopFourOf<ScoopePhaseFourDrag, CustomerPopUpManger> {
  ENGINE_COMPONENT(ScoopePhaseFourDrag)
};

class ScoopePhaseFiveDrag : public Games::Popcorn::ScoopFiveOf<ScoopePhaseFiveDrag, CustomerPopUpManger> {
  ENGINE_COMPONENT(ScoopePhaseFiveDrag)
};

class PopcornItemsDrag
    : public Games::Popcorn::ItemsDragOf<PopcornItemsDrag, CustomerPopUpManger, PopcornItemsParent> {
  ENGINE_COMPONENT(PopcornItemsDrag)
  ENGINE_OPS(PopcornItemsDrag, Kit::DragPiece<PopcornItemsDrag>,
             {"DelayChatMasalOpen", &PopcornItemsDrag::DelayChatMasalOpen},
             {"DelayCheeseMasalaOPen", &PopcornItemsDrag::DelayCheeseMasalaOPen})
};

class PopcornItemsParent : public Games::Popcorn::ItemsParentOf<PopcornItemsParent, PopcornItemsDrag> {
  ENGINE_COMPONENT(PopcornItemsParent)
};

// ---- customers

// What the counter customers share: the bubble, the figure and its bob.
class CounterCustomer : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> popcornBoxImg;
  engine::Ref<engine::ui::Image> popcornItemImg;
  engine::Ref<engine::anim::SkeletonImage> characterImg;
  engine::Ref<engine::ui::Image> cheeseImg;
  engine::Ref<engine::ui::Image> cornImg;
  engine::Ref<engine::ui::Image> popUpImg;
  float popupAnim = 0.5f;
  engine::Ref<engine::Node> characterParent;
  engine::Sequence Sequence;

  virtual CustomerRigBase* Rig() const = 0;
  // The bob: up 3 and down 3 units, 0.3 s each, again and again.
  void DelayFourTutorial();

 protected:
  CounterCustomer() = default;
  CounterCustomer(const CounterCustomer&) = default;
  // The four order pictures (not the bubble) fade to `alpha`.
  void FadeOrder(float alpha);
};

// A customer of the left or the right counter, with patience hearts.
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
  // Whether this customer has begun to leave (it no longer waits, its patience no longer counts).
  bool leaving() const { return leaving_; }

 protected:
  SideCustomer() = default;
  SideCustomer(const SideCustomer&) = default;
  void OnStart() override;

  // The side's parts.
  virtual bool IsLeft() const = 0;

 private:
  bool leaving_ = false;
  bool replaced_ = false;
  std::vector<engine::ui::Image*> Hearts() const;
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

// The customer every load begins with: no hearts, no patience, served without a check.
class TutorialCharacterAnim : public CounterCustomer {
  ENGINE_COMPONENT(TutorialCharacterAnim)
 public:
  inline static engine::Ref<TutorialCharacterAnim> Instance;
  engine::Ref<LeftCustomerRig> sideCharacter;
  CustomerRigBase* Rig() const override { return sideCharacter.get(); }

  engine::Routine PopupAnimaion();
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
