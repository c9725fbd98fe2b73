#pragma once
// The endless cotton-candy counter. Two customers (left and right) each order a candy of five
// parts (stick, shape, candy piece, fruit, flower) shown in their thought cloud, under a row of
// patience hearts. The player builds the candy on the parts panel - groups open in the chain
// stick, shape, fruit, candy piece, flower - and drags it to a customer: the five ordered parts
// score 5 with a coin flight, anything else costs a life (and opens the dustbin when a part is not
// in the order); a customer whose patience runs out costs a life too, and a finished candy that
// no customer still waiting has ordered may then go into the dustbin. The first customer of every
// scene load is a tutorial customer with a fixed order and a guided panel. After the last life the
// game-over dialog shows the score and the best score; a revive gives 3 lives and keeps the score.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonImage.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollView.h"
#include "games/cotton_candy/common/Shared.h"

namespace Games::CottonCandyMiniGame {

using SpritePtr = std::shared_ptr<engine::Sprite>;

// The endless mode's own item lock flags (the level's defaults; nothing loads or saves them here).
class GameData {
 public:
  static std::vector<bool> UnlockedPearls, UnlockedFruitsCakes, UnlockedHeartsFlowers, UnlockedCottonBags,
      UnlockedBows, UnlockedToys;
  inline static int SelectedShape = 0, SelectedStick = 0, SelectedFlavor = 0;
};

// The full-screen input blocker of the counter (the scene object "BlockAll").
class BlockClicks : public Games::CottonCandyCommon::InputBlocker {
  ENGINE_COMPONENT(BlockClicks)
 public:
  inline static engine::Ref<BlockClicks> Instance;
  BlockClicks() = default;
  BlockClicks(const BlockClicks&) = default;

 protected:
  void RegisterInstance() override { Instance = this; }
};

// The scene's anchor points.
class TargetManager : public engine::Component {
  ENGINE_COMPONENT(TargetManager)
 public:
  inline static engine::Ref<TargetManager> Instance;
  engine::Ref<engine::Node> leftBaseMenu, rightBaseMenu;
  engine::Ref<engine::ui::RectLayout> leftEndPoint, rightEndPoint;
  engine::Ref<engine::ui::RectLayout> LeftCharacterCandy, RightCharacterCandy;
  engine::Ref<engine::Node> leftTargetMenu, rightTargetMenu;
  engine::Ref<engine::Node> dustbinBasePos, dustbinTargetPos, dustbinCandyTarget;
  TargetManager() = default;
  TargetManager(const TargetManager&) = default;

 protected:
  void OnCreate() override { Instance = this; }
};

// The five group buttons of the panel and their icons.
class LeftPanelCandy : public engine::Component {
  ENGINE_COMPONENT(LeftPanelCandy)
 public:
  inline static engine::Ref<LeftPanelCandy> Instance;
  engine::Ref<engine::ui::Button> stickBtn, shapeBtn, fruitBtn, candyBtn, flowerBtn;
  engine::Ref<engine::ui::Image> stickIcon, shapeIcon, fruitIcon, candyIcon, flowerIcon;
  LeftPanelCandy() = default;
  LeftPanelCandy(const LeftPanelCandy&) = default;

 protected:
  void OnCreate() override { Instance = this; }
};

// An item button's look: its background (normal or selected) and its icon.
class DecorateBtns : public engine::Component {
  ENGINE_COMPONENT(DecorateBtns)
 public:
  inline static engine::Ref<DecorateBtns> Instance;
  engine::Ref<engine::ui::Image> btnImg, icon;
  SpritePtr redBtnImg, blueBtnImg;
  DecorateBtns() = default;
  DecorateBtns(const DecorateBtns&) = default;
  void btnClick();

 protected:
  void OnCreate() override { Instance = this; }
};

// The counter core: the flow, the orders, the lives and the parts panel.
class DecorationsMenuScript : public engine::Component {
  ENGINE_COMPONENT(DecorationsMenuScript)
  ENGINE_OPS(DecorationsMenuScript, engine::Component,
             {"CreateSecondCharacter", &DecorationsMenuScript::CreateSecondCharacter},
             {"DelayStickTutorialHand", &DecorationsMenuScript::DelayStickTutorialHand})
 public:
  inline static engine::Ref<DecorationsMenuScript> Instance;
  static constexpr int kServeScore = 5;
  static constexpr int kReviveLives = 3;

  // ---- settings: the parts (an order takes one of each) and the panel's icons
  std::vector<SpritePtr> stickes, shapes, decorateCandy, decorateFruit, flower;
  std::vector<SpritePtr> fruit, candy, ToysSpites;  // icons of the fruit and candy groups (index-aligned)
  // ---- the candy on the counter
  engine::Ref<engine::Node> candyDoneObj;
  engine::Ref<engine::ui::Image> stickImg, CottonBag, candyImg, fruitImg, flowerImg;
  engine::Ref<engine::Node> resetCandyPos;
  // ---- customers
  engine::Ref<engine::Node> leftTemplate, rightTemplate, tutorialTemplate;
  // ---- timings
  float characterSwipDelay = 1.5f;
  float callSecondChar = 3;
  float regerateCustomer = 1;
  float delayMenuAnim = 0.5f;
  // ---- score, lives and the other scene objects
  engine::Ref<engine::ui::Label> scorText, livesCount;
  int lives = 3;
  std::vector<engine::Ref<engine::ui::Image>> heartList;
  engine::Ref<engine::ui::Image> leftDustBin;
  engine::Ref<engine::ui::Image> blockImg;
  engine::Ref<engine::ParticleSystem> gameOver;
  engine::Ref<engine::Node> leftMenu, rightMenu;
  engine::Ref<engine::Node> tutorialHandObj;
  engine::Ref<engine::ui::Group> tutorialObj;
  engine::Ref<engine::ui::Group> dustbinTutorial;
  engine::Ref<engine::Node> leftCustomerCoinImg, rightCustomerCoinImg;
  engine::Ref<engine::ui::ScrollView> scrollRect;
  engine::Ref<engine::Node> DecorationsButtonsHolder, HiddenButtonsHolder;

  // ---- state
  engine::Ref<engine::Node> firstCaracterCandy, secondCaracterCandy, tutorialfirstCaracterCandy;
  std::vector<SpritePtr> leftCustomer, rightCustomer, selectedCandy;
  SpritePtr RandomStick, RandomShape, RandomCandy, RandomFruit, RandomFlower;
  int score = 0;
  bool _IsFirstCustomer = false, _IsSecondCustomer = false, _IsTutorial = false, _IsGameOver = false;
  engine::Ref<engine::anim::Animator> animDecorations;
  engine::Sequence TutorialSequence;
  int selectedGroup = 0;
  std::vector<SpritePtr> items;
  std::vector<bool> unlocked;
  engine::Ref<engine::ui::Button> button;
  bool bTopMenuVisible = false;
  int MenuNo = 1;
  std::string scrollMenu;
  float speedSubMenu = 1;

  DecorationsMenuScript() = default;
  DecorationsMenuScript(const DecorationsMenuScript&) = default;

  // ---- the flow
  engine::Routine DelayStart();
  void CreateTutorialCharacter();
  engine::Routine PanelAnim();
  void GameStart();
  void CreateFirstCharacter();
  void CreateSecondCharacter();
  engine::Routine GameOver();
  void ResetRevive();
  void ReloadScene();
  void HomeButton();
  // ---- the sounds (nothing without the lobby)
  void SuccessSound();
  void UnHappySound();
  void CloudSound();
  void CoinCollectSound();
  static void ButtonSound();

  // ---- the panel
  void ButtonDecorationsGroupClicked(int group);
  void CreateDecorations();
  void ButtonSelectDecoration(int index);
  engine::Routine ChangeSpite(engine::Ref<engine::ui::Image> image, SpritePtr sprite);
  void ResetCandyColor();
  void BtnDisable();
  engine::Routine ResetPanelAndCandy();
  engine::Routine DelayTutorialOpen();
  void DelayStickTutorialHand();
  void DelayTutorialHandObj();

  // The scene data the counter assumes (the tutorial's parts, enough hearts and spare buttons),
  // checked once when the scene is built.
  bool CheckSceneData() const;

 protected:
  void OnCreate() override { Instance = this; }

 private:
  // A new customer of a side: cloned, walked in, given a look and an order.
  engine::Node* NewCustomer(engine::Node* templ, engine::Node* base, engine::Node* end, bool right, bool tutorial);
  void SetOrder(engine::Node* customer, std::vector<SpritePtr>& order, const SpritePtr parts[5]);
  void SwitchGroupButton(engine::ui::Button* b, engine::ui::Image* icon, bool on);
  engine::Node* ItemButton(int i) const;
};

}  // namespace Games::CottonCandyMiniGame
