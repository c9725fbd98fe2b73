#pragma once
// The endless coffee counter: one tutorial customer served with the hand on every step, then a left
// and a right customer at the counter, each with a random order of a cup, a decoration and
// sometimes an ice cream; 5 points a correct serve, a life lost by a wrong serve or a customer out
// of patience, the game over after the last life and play again after a revive. The scene
// controller and the holder of the scene's anchors.
#include <memory>
#include <string>
#include <vector>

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
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "shell/game/GameSceneController.h"

namespace Games::CoffeeMakerMiniGame {

class LargeCupObjectParent;

class CoffeeManager : public Games::Lobby::GameSceneController {
  ENGINE_COMPONENT(CoffeeManager)
  ENGINE_OPS(CoffeeManager, Games::Lobby::GameSceneController, {"AppearCanvas", &CoffeeManager::AppearCanvas},
             {"GameStart", &CoffeeManager::GameStart}, {"CreateFirstCustomer", &CoffeeManager::CreateFirstCustomer},
             {"CreateSecondCustomer", &CoffeeManager::CreateSecondCustomer},
             {"TapOnMachineBtn", &CoffeeManager::TapOnMachineBtn}, {"ReStart", &CoffeeManager::ReStart},
             {"HomeButton", &CoffeeManager::HomeButton})

 public:
  inline static engine::Ref<CoffeeManager> Instance;

  CoffeeManager() : GameSceneController(Games::GameName::CoffeeMakerFun, Mode::Endless) {}
  CoffeeManager(const CoffeeManager&) = default;

  // ---- settings of the scene (the code never writes them) and the state beside them
  std::vector<std::shared_ptr<engine::Sprite>> coffeeDecorate;
  std::vector<std::shared_ptr<engine::Sprite>> decorationItemsList;
  std::vector<std::shared_ptr<const engine::anim::SkeletonModel>> characterList;
  std::vector<std::shared_ptr<engine::Sprite>> popupCup;
  // An empty entry: an order without ice cream.
  std::vector<std::shared_ptr<engine::Sprite>> IceCreamList;
  std::vector<std::shared_ptr<engine::Sprite>> leftCustomer;
  std::vector<std::shared_ptr<engine::Sprite>> rightCustomer;
  std::vector<std::shared_ptr<engine::Sprite>> serveItems;
  engine::Ref<engine::Node> cupShalfObject;
  engine::Ref<LargeCupObjectParent> parent;
  engine::Ref<engine::Node> Cupshalf;
  engine::Ref<engine::ui::Button> machineBtn;
  std::shared_ptr<engine::Sprite> btnOnImg;
  std::shared_ptr<engine::Sprite> btnOffImg;
  float coffeeFillAnim = 1.5f;
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::Node> DecorationsButtonsHolder;
  int characterSwipDelay = 1;
  float delayAnim = 0.5f;
  engine::Ref<engine::Node> Tutorialcustomer;
  engine::Ref<engine::Node> TutorialCustomerObj;
  engine::Ref<engine::Node> Leftcustomer;
  engine::Ref<engine::Node> leftCustomerObj;
  engine::Ref<engine::Node> Rightcustomer;
  engine::Ref<engine::Node> rightCustomerObj;
  float callSecondchar = 2;
  int randomDecoration = 0;
  bool _IsFillCup = false;
  bool _IsTutorial = false;
  bool _IsFirstCustomer = false;
  bool _IsSecondCustomer = false;
  engine::Ref<engine::ui::Image> tutorial;
  engine::Sequence TutorialSequence;
  float tutorialFadeAnim = 0.4f;
  // The hand's move time (the kit's hints move in 1 s; the scene sets 1).
  float tutorialAnim = 1;
  int RandomCupGenerate = 0;
  int RightRandomCupGenerate = 0;
  bool _IsDecoration = false;
  engine::Ref<engine::Node> iceCreamObj;
  engine::Ref<engine::ui::Label> scorText;
  int score = 0;
  bool _IsGameOver = false;
  int lives = 3;
  engine::Ref<engine::ui::Label> livesCount;
  std::vector<engine::Ref<engine::ui::Image>> heartList;
  engine::Ref<engine::ui::Image> DustBin;
  engine::Ref<engine::Node> leftCustomerCoinImg;
  engine::Ref<engine::Node> rightCustomerCoinImg;
  engine::Ref<engine::ParticleSystem> coffeeParticle;
  engine::Ref<engine::ParticleSystem> doneParticle;
  engine::Ref<engine::ParticleSystem> iceCreamParticle;
  engine::Ref<engine::ParticleSystem> gameOver;
  // (the scene's interface, `canvas`, is the base's)

  // ---- flow
  void AppearCanvas();
  void OnSceneLoaded(engine::Scene* scene, engine::LoadMode mode);
  void CreateTutorialCustomer();
  void GameStart();
  void CreateFirstCustomer();
  void CreateSecondCustomer();
  void CreateCupShalf();
  void ResetData();
  void ResetRevive();

  // ---- machine and decorations
  void TapOnMachineBtn();
  void CreateDecoraion();
  void ButtonSelectDecoration(int decorationInex);
  engine::Routine ChangeSpite(engine::Ref<engine::ui::Image> img, std::shared_ptr<engine::Sprite> sprite);
  // Decoration button i (null when the holder's child i has none).
  engine::ui::Button* DecorationButton(int i) const;
  // Every decoration button interactable or not, white or grey.
  void SetDecorationButtons(bool interactable, bool grey);

  // ---- the tutorial hand
  void StopTutorial();
  void MichineBtnTutorial();
  void CarpetTargetTutorial();
  void IceCreamTutorial();
  void CustomerServeTutorial();
  // The hand from one world point to another (the shelf and dustbin hints use it too).
  void DragHint(engine::Vec3 from, engine::Vec3 to);

  // ---- score and lives
  void AddScore();
  void LivesDrecreseText();
  engine::Routine GameOver();
  void DestroycharacterPrefab();

  // ---- buttons and sounds
  void ReStart();
  void HomeButton();
  void ButtonSound();
  void CoinCollectSound();
  void RandomHappySound();
  void SuccessSound();
  void DoneSound();
  void UnHappySound();
  void CloudSound();

  // The data play relies on, checked once when the scene is built; each gap is logged
  // ("CoffeeMakerFun scene: ..."). False when there was one.
  bool CheckSceneData() const;

 protected:
  void RegisterInstance() override { Instance = this; }
  void Reveal() override;
  void OnEnable() override;

 private:
  engine::Routine DelayStart();
  engine::Routine DelayCoffeeFill();
  void TapHint(engine::Vec3 at);
  // The steps the three customer makers share; returns the made customer.
  engine::Node* MakeCustomer(engine::Node* templ, engine::Node* base, engine::Node* target);
  // Draws the order's decoration and ice cream into the order list (and the customer's pictures).
  void DrawDecoration(engine::ui::Image* shown, std::vector<std::shared_ptr<engine::Sprite>>& order);
  void DrawIceCream(engine::ui::Image* shown, std::vector<std::shared_ptr<engine::Sprite>>& order);
  bool started_ = false;
};

class TargetObjects : public engine::Component {
  ENGINE_COMPONENT(TargetObjects)
 public:
  inline static engine::Ref<TargetObjects> Instance;

  engine::Ref<engine::Node> cupShalfTarget;
  engine::Ref<engine::ui::RectLayout> fillCupTarget;
  engine::Ref<engine::ui::RectLayout> cupCarpetTarget;
  engine::Ref<engine::Node> leftCustomerBasePos;
  engine::Ref<engine::ui::RectLayout> leftCustomrtTargetPos;
  engine::Ref<engine::Node> rightCustomerBasePos;
  engine::Ref<engine::ui::RectLayout> rightCustomrtTargetPos;
  engine::Ref<engine::Node> largeCupTargetPos;
  engine::Ref<engine::ui::RectLayout> iceCreamTarget;
  engine::Ref<engine::Node> dustbinPocornTarget;

 protected:
  void OnCreate() override { Instance = this; }
};

}  // namespace Games::CoffeeMakerMiniGame
