#pragma once
// The coffee level: one customer at a time orders a cup kind and a decoration; the drink is made in
// ten guided actions (lid, beans, mixer, ground coffee, sugar, milk, machine, decoration spot,
// decoration, serve) with the tutorial hand on each. The scene controller, the customer, the
// holder of the scene's anchors and the spare serve drag.
#include <memory>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonImage.h"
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
#include "engine/ui/Draggable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "shell/game/GameSceneController.h"
#include "shell/kit/CustomerRig.h"
#include "shell/kit/DragPiece.h"

namespace Games::CoffeeMaker {

class CoffeeLargeCupParent;

class CoffeManager : public Games::Lobby::GameSceneController {
  ENGINE_COMPONENT(CoffeManager)
  ENGINE_OPS(CoffeManager, Games::Lobby::GameSceneController, {"StartGame", &CoffeManager::StartGame},
             {"AppearCanvas", &CoffeManager::AppearCanvas}, {"CreateCustomer", &CoffeManager::CreateCustomer},
             {"TapOnGlassTop", &CoffeManager::TapOnGlassTop}, {"TapOnMixerBtn", &CoffeManager::TapOnMixerBtn},
             {"TapOnMachineBtn", &CoffeManager::TapOnMachineBtn}, {"ReStart", &CoffeManager::ReStart},
             {"Lobby", &CoffeManager::Lobby}, {"NextButton", &CoffeManager::NextButton})

 public:
  inline static engine::Ref<CoffeManager> Instance;

  CoffeManager() : GameSceneController(Games::GameName::CoffeeMaker, Mode::Level) {}
  CoffeManager(const CoffeManager&) = default;

  // ---- settings of the scene (the code never writes them)
  std::vector<std::shared_ptr<engine::Sprite>> coffeeDecorate;
  std::vector<std::shared_ptr<engine::Sprite>> decorationItemsList;
  std::vector<std::shared_ptr<const engine::anim::SkeletonModel>> characterList;
  // The cup kinds still to be ordered in this run of the level: the served kind leaves the list.
  std::vector<std::shared_ptr<engine::Sprite>> popupCup;
  engine::Ref<engine::ui::Button> mixerGlassTop;
  float delayAnim = 0.5f;
  engine::Ref<engine::ui::Button> mixerBtnImg;
  std::shared_ptr<engine::Sprite> btnOnImg;
  std::shared_ptr<engine::Sprite> btnOffImg;
  engine::Ref<engine::ui::Button> machineBtnImg;
  engine::Ref<engine::ui::Image> coffeeDecoration;
  engine::Ref<engine::Node> DecorationsButtonsHolder;
  engine::Ref<engine::Node> customerCup;
  engine::Ref<engine::Node> customerObject;
  int characterSwipDelay = 1;
  engine::Ref<engine::ui::Image> tutorial;
  engine::Ref<engine::Node> mixerGlassTopTutorial;
  float tutorialFadeAnim = 0.5f;
  engine::Ref<engine::ParticleSystem> coffeebeansBowl;
  engine::Ref<engine::ParticleSystem> curshCoffeeParticle;
  engine::Ref<engine::ParticleSystem> sugerParticle;
  engine::Ref<engine::ParticleSystem> crushMachineBowlParticle;
  engine::Ref<engine::ParticleSystem> milkParticle;
  engine::Ref<engine::ParticleSystem> coffeeParticle;
  engine::Ref<engine::ParticleSystem> doneParticle;
  engine::Ref<engine::ParticleSystem> doneGlassTapParticle;
  engine::Ref<engine::ParticleSystem> doneSugerParticle;
  // (the level's whole interface, `canvas`, is the base's)
  engine::Ref<engine::ParticleSystem> gameOver;
  int totalCustomer = 3;
  engine::Ref<engine::Node> coffeeBeansBowl;
  engine::Ref<engine::Node> mixerBowl;
  engine::Ref<engine::Node> sugerSpoon;
  engine::Ref<engine::Node> milk;
  engine::Ref<engine::ui::Image> coffeeBeansImgMixer;
  engine::Ref<CoffeeLargeCupParent> parent;

  // ---- state of the run
  int randomDecoration = 0;
  engine::Ref<engine::Node> customer;
  engine::Ref<engine::ui::Button> button;
  engine::Sequence TutorialSequence;
  int customerCount = 0;
  engine::Ref<engine::Node> coffeeBeansBowlObj;
  engine::Ref<engine::Node> mixerBowlObj;
  engine::Ref<engine::Node> sugerSpoonObj;
  engine::Ref<engine::Node> milkObj;
  bool isDecoration = false;
  bool isCoffeReady = false;
  int RandomCupGenerate = 0;
  bool _IsGameOver = false;
  std::shared_ptr<engine::Sprite> cup;

  // ---- operations
  void StartGame();
  void AppearCanvas();
  void OnSceneLoaded(engine::Scene* scene, engine::LoadMode mode);
  void CreateCustomer();
  void CreateCoffeeBeansBowl();
  void CreateMixerBowl();
  void CreateMilk();
  void CreateSugerSpoon();
  void TapOnGlassTop();
  void TapOnMixerBtn();
  void TapOnMachineBtn();
  void CreateDecoration();
  void ButtonSelectDecoration(int decorationInex);
  engine::Routine ChangeSpite(engine::Ref<engine::ui::Image> img, std::shared_ptr<engine::Sprite> sprite);
  engine::Routine DelayCustomerMove();
  engine::Routine DelayGameOver();
  void ResetData();
  void ReStart();
  void Lobby();
  void NextButton();
  void ButtonSound();
  void SuccessSound();
  void RandomHappySound();
  void DoneSound();

  // ---- the tutorial hand
  void StopTutorial();
  void MixerGlassTopTutorial();
  void CoffeBeansTutorial();
  void MixerBtnTutorial();
  void CrushCoffeTutorial();
  void SugerSpoonTutorial();
  void MilkTutorial();
  void MachineBtnTutorial();
  void CoffeeTutorial();
  void CustomerServeTutorial();

  // The data the level's play relies on, checked once when the scene is built: every ordered cup
  // kind has a cup object of its name, there are enough cup kinds for the customers of a level,
  // a look and a decoration to draw from and a button and a cup picture for each decoration. Each
  // gap is logged ("CoffeeMaker scene: ..."); false when there was one.
  bool CheckSceneData() const;

 protected:
  void RegisterInstance() override { Instance = this; }
  void IntroCompleted() override { StartGame(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  engine::Routine DelayStart();
  void PrepareStations();
  engine::Routine DelayMixerBowlFill();
  engine::Routine DelayMachineCupFill();
  // Decoration buttons 0 to count - 1 of the holder (null where a child has no button).
  engine::ui::Button* DecorationButton(int i) const;
  engine::Node* Make(engine::Node* templ, engine::Node* at);
  void DragHint(engine::Vec3 from, engine::Vec3 to);
  void TapHint(engine::Vec3 at);
};

class CharacterAnim : public engine::Component {
  ENGINE_COMPONENT(CharacterAnim)
  ENGINE_OPS(CharacterAnim, engine::Component, {"RegenerateCharacter", &CharacterAnim::RegenerateCharacter},
             {"DelayFourTutorial", &CharacterAnim::DelayFourTutorial},
             {"MoveCustomer", &CharacterAnim::MoveCustomer})

 public:
  // The newest customer.
  inline static engine::Ref<CharacterAnim> Instace;

  engine::Ref<engine::ui::Image> decorationImg;
  engine::Ref<engine::Node> cloud1;
  engine::Ref<engine::Node> cloud2;
  engine::Ref<engine::Node> cloud3;
  float delayCloudAnim = 0.3f;
  engine::Ref<engine::anim::SkeletonImage> characterImg;
  engine::Ref<LeftCustomerRig> sideCharacter;
  engine::Ref<engine::Node> characterParent;
  engine::Sequence Sequence;
  engine::Ref<engine::ui::Image> cupImg;

  engine::Routine CloudAnimaion();
  engine::Routine CloudCloseAnimaion();
  void DelayFourTutorial();
  void MoveCustomer();
  void RegenerateCharacter();

 protected:
  void OnCreate() override { Instace = this; }
  void OnStart() override;
};

class TargetObjects : public engine::Component {
  ENGINE_COMPONENT(TargetObjects)
 public:
  inline static engine::Ref<TargetObjects> Instance;

  engine::Ref<engine::ui::RectLayout> targerCoffeBenasBowl;
  engine::Ref<engine::ui::RectLayout> targetCrushCoffeeBowl;
  engine::Ref<engine::ui::RectLayout> targetSugerSpoon;
  engine::Ref<engine::ui::RectLayout> targetMilk;
  engine::Ref<engine::ui::RectLayout> targetCoffeeCup;
  engine::Ref<engine::ui::RectLayout> TargetCustomerServe;
  engine::Ref<engine::Node> customerBasePosition;
  engine::Ref<engine::Node> customerTargetPosition;
  engine::Ref<engine::Node> coffeeBeansBowlParent;
  engine::Ref<engine::Node> mixerBowlParent;
  engine::Ref<engine::Node> sugerSpoonParent;
  engine::Ref<engine::Node> milkParent;
  engine::Ref<engine::Node> coffeeCupPos;

 protected:
  void OnCreate() override { Instance = this; }
};

// A serve drag for a cup that only goes to the customer (the level serves through its cup objects).
class CupServe : public Kit::DragPiece<CupServe> {
  ENGINE_COMPONENT(CupServe)
 public:
  void OnDrag(const engine::ui::DragGesture& g);
};

}  // namespace Games::CoffeeMaker
