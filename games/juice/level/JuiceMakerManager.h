#pragma once
// The juice level's scene controller, its recipe table and its anchors: the start from the intro,
// the customers one at a time with a recipe drawn without repeats, the order panel, the station
// reset between customers, the tutorial hand, the blender's lid and power buttons, the level end
// with its unlocks and the level-complete popup's buttons.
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
#include "engine/core/Scene.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "shell/game/GameSceneController.h"

class FruitCuttingParent;
class MilkDrag;

// The scene's anchors (the marked ones are rectangles a drop is tested against).
class JuiceMakerTargetManager : public engine::Component {
  ENGINE_COMPONENT(JuiceMakerTargetManager)
 public:
  inline static engine::Ref<JuiceMakerTargetManager> instance;

  engine::Ref<engine::Node> customerBasePos;
  engine::Ref<engine::ui::RectLayout> customerTargetPos;
  engine::Ref<engine::Node> fruitShalfTarget;
  engine::Ref<engine::ui::RectLayout> fruitTableTarget;
  engine::Ref<engine::ui::RectLayout> bowlTarget;
  engine::Ref<engine::Node> bowlFruitItem1;
  engine::Ref<engine::Node> mixerTabTableTaarget;
  engine::Ref<engine::ui::RectLayout> bowlMixerTarert;
  engine::Ref<engine::ui::RectLayout> bowlMixerBasePos;
  engine::Ref<engine::Node> milkBasePos;
  engine::Ref<engine::Node> soyaMilkPos;
  engine::Ref<engine::Node> mixerTapTarget;
  engine::Ref<engine::Node> cupDragObj;
  engine::Ref<engine::ui::RectLayout> mixerCupTarget;
  engine::Ref<engine::Node> mixerDragBasePos;
  engine::Ref<engine::ui::RectLayout> milkTargetPos;
  engine::Ref<engine::ui::RectLayout> customerServe;
  engine::Ref<engine::Node> bowlPos;
  engine::Ref<engine::Node> panelBasePos;
  engine::Ref<engine::Node> panelTargetPos;
  engine::Ref<engine::Node> mixerParticle;
  engine::Ref<engine::Node> bowlFruitPosPathOne;
  engine::Ref<engine::Node> bowlFruitPosPathTwo;
  engine::Ref<engine::Node> fruitBowlTargetParent;
  engine::Ref<engine::Node> fruitBowlBasePos;
  engine::Ref<engine::Node> mixerFrontParent;
  engine::Ref<engine::Node> mixerBackParent;
  engine::Ref<engine::Node> mixerAnimParent;
  engine::Ref<engine::Node> glassBasePos;
  engine::Ref<engine::Node> cuttingFruitParent;

 protected:
  void OnCreate() override { instance = this; }
};

namespace Games::JuiceMakerRecipe {

// The recipe table: the pool of recipes not yet drawn in this run of the scene.
class JuiceMakerGameManager : public engine::Component {
  ENGINE_COMPONENT(JuiceMakerGameManager)
 public:
  inline static engine::Ref<JuiceMakerGameManager> instance;

  // The fruit kind that pairs a shelf fruit with its cutting popup.
  enum class JuiceMaker { Apple = 0, Guava = 1, Lamon = 2, Kiwi = 3, PineApple = 4, Strawbarry = 5, WaterMalon = 6,
                          Banana = 7, None = 8 };

  struct MainItemsModel {
    std::shared_ptr<engine::Sprite> fruit;
    std::shared_ptr<engine::Sprite> randomItem;
    std::shared_ptr<engine::Sprite> milk;
    engine::Color juiceColor;
    std::string fruitName1;
    std::string fruitName2;
    int fruitCount = 1;
    int milkCount = 1;
  };

  std::vector<MainItemsModel> mainItemsModelList;

 protected:
  void OnCreate() override { instance = this; }
};

class JuiceMakerManager : public Games::Lobby::GameSceneController {
  ENGINE_COMPONENT(JuiceMakerManager)
  ENGINE_OPS(JuiceMakerManager, Games::Lobby::GameSceneController, {"StartGame", &JuiceMakerManager::StartGame},
             {"AppearCanvas", &JuiceMakerManager::AppearCanvas},
             {"CreateCustomer", &JuiceMakerManager::CreateCustomer},
             {"MixerTopClick", &JuiceMakerManager::MixerTopClick},
             {"TableTopClick", &JuiceMakerManager::TableTopClick}, {"MixerBtnOn", &JuiceMakerManager::MixerBtnOn},
             {"MixerBtnOff", &JuiceMakerManager::MixerBtnOff},
             {"TapMixerCrushFruit", &JuiceMakerManager::TapMixerCrushFruit},
             {"ReStart", &JuiceMakerManager::ReStart}, {"Lobby", &JuiceMakerManager::Lobby},
             {"NextButton", &JuiceMakerManager::NextButton})

 public:
  inline static engine::Ref<JuiceMakerManager> instance;

  JuiceMakerManager() : GameSceneController(Games::GameName::JuiceMaker, Mode::Level) {}
  JuiceMakerManager(const JuiceMakerManager&) = default;

  // ---- settings of the scene (the code never writes them) and the state beside them
  engine::Ref<engine::Node> customerObj;
  engine::Ref<engine::Node> customer;
  std::vector<std::shared_ptr<const engine::anim::SkeletonModel>> characterList;
  int characterSwipDelay = 2;
  float delayAnim = 0.5f;
  engine::Ref<engine::Node> fruitShalfObj;
  engine::Ref<engine::Node> fruitShalf;
  engine::Ref<FruitCuttingParent> parent;
  engine::Ref<engine::ui::Button> mixerTop;
  engine::Ref<engine::ui::Group> mixer;
  engine::Ref<engine::ui::Button> tableTopBtn;
  engine::Ref<MilkDrag> milkDrag;
  engine::Ref<engine::ui::Button> machineBtnOn;
  engine::Ref<engine::ui::Button> machineBtnOff;
  engine::Ref<MilkDrag> soyamilk;
  float MixerAnim = 2;
  engine::Ref<engine::ui::Button> mixerTopBtnCrush;
  engine::Ref<engine::Node> glass;
  engine::Ref<engine::ui::Image> glassJuice;
  engine::Ref<engine::Node> mixerCupBackPart;
  engine::Ref<engine::Node> mixerCupFrontPart;
  engine::Ref<engine::Node> mixerJuice;
  int randomfruit = 0;
  engine::Ref<engine::ui::Image> panelfruit;
  engine::Ref<engine::ui::Image> panelrandomitem;
  engine::Ref<engine::ui::Image> panelmilk;
  engine::Ref<engine::ui::Image> juiceColor;
  engine::Ref<engine::ui::Image> tutorial;
  engine::Sequence TutorialSequence;
  float tutorialFadeAnim = 0.5f;
  engine::Ref<engine::Node> panel;
  engine::Ref<engine::ui::Image> panelFruitDone;
  engine::Ref<engine::ui::Image> panelRandomDone;
  engine::Ref<engine::ui::Image> panelMilkDone;
  bool isMilkDone = false;
  // (the scene's interface, `canvas`, is the base's)
  engine::Ref<engine::ParticleSystem> gameOver;
  engine::Ref<engine::ParticleSystem> milkParticle;
  engine::Ref<engine::ui::Image> juiceMilk;
  engine::Ref<engine::anim::Animator> juiceAnim;
  engine::Ref<engine::ParticleSystem> juiceGlassParticle;
  engine::Ref<engine::ParticleSystem> doneParticle;
  int customerCount = 0;
  int totalCustomer = 3;
  bool _IsGameOver = false;

  // ---- play
  void StartGame();
  void OnSceneLoaded(engine::Scene* scene, engine::LoadMode mode);
  void AppearCanvas();
  void CreateCustomer();
  void CreateFruitShalf();
  void ResetData();
  // Run on the departing customer: its recipe leaves the pool; after the last one the level ends.
  engine::Routine DelayCustomerMove();
  engine::Routine GameOver();

  // The current recipe (null when the pool has none at that index).
  const JuiceMakerGameManager::MainItemsModel* Recipe() const;

  // ---- the blender's lid and power buttons
  void MixerTopClick();
  void TableTopClick();
  void MixerBtnOn();
  void MixerBtnOff();
  void TapMixerCrushFruit();

  // ---- the tutorial hand
  void StopTutorial();
  void DragHint(engine::Vec3 from, engine::Vec3 to);
  void TapHint(engine::Vec3 at);
  void FruitShalfTutorial();
  void TapMixerClickTutorial();
  void BowlTutorial();
  void MilkTutorialOne();
  void SoyaMilkTutorial();
  void MixterTableClikTutorial();
  void TapMixerBtnOn();
  void MixerCrushClickTutorial();
  void CupTutorial();
  void CutomerServeTutorial();
  // The step-done burst at a world point.
  void BurstAt(engine::Vec3 at);

  // ---- sounds (each does nothing when its lobby object is absent)
  void ButtonSound();
  void HappySound();
  void SuccessSound();
  void DoneSound();
  void MilkSound();

  // ---- the level-complete popup's buttons
  void ReStart();
  void Lobby();
  void NextButton();

 protected:
  void RegisterInstance() override { instance = this; }
  void IntroCompleted() override { StartGame(); }
  void OnDisable() override;
  void OnStart() override;

 private:
  engine::Routine DelayStart();
  engine::Routine MixerLoop();
  engine::Routine DelayBtnOff();
  // The station state at the start and after each reset.
  void InitialStationState();
};

}  // namespace Games::JuiceMakerRecipe
