#pragma once
// What both juice scene controllers share: the recipe table, the anchors both scenes have, and the
// controller's station settings and steps (the blender's lids and power buttons, the hint hand,
// the sounds and the end buttons). Each mode derives its own classes from these and names the
// classes of its stations in a parts list:
//
//   struct LevelParts {
//     using Targets = JuiceMakerTargetManager;  // the anchors
//     using Recipes = JuiceMakerGameManager;    // the recipe table
//     using Carton = MilkDrag;                  // the milk and soya-milk cartons
//     using Jug = MixerCupDrag;                 // the blender's jug
//     using Glass = GlassDrag;                  // the serving glass
//   };
//   class JuiceMakerManager : public Games::Juice::JuiceController<JuiceMakerManager, LevelParts> {
//     ENGINE_COMPONENT(JuiceMakerManager)
//     ...
//   };
//
// What the modes do differently their controllers say in the overrides below; the steps whose
// order differs between the modes each mode makes of the shared parts (TableTopClick, MixerBtnOn,
// MixerBtnOff). The shared steps are defined in JuiceControllerSteps.h: the mode's controller
// source includes it with its stations and instantiates the controller there,
//
//   template class Games::Juice::JuiceController<JuiceMakerManager, LevelParts>;
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/render/Particles.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "games/juice/common/JuiceStage.h"
#include "shell/game/GameSceneController.h"

namespace Games::Juice {

// The recipe table: the recipes of the scene (the level draws from it without repeats).
template <class Self>
class RecipeTable : public engine::Component {
 public:
  using MainItemsModel = Juice::MainItemsModel;
  inline static engine::Ref<Self> instance;

  std::vector<MainItemsModel> mainItemsModelList;

 protected:
  void OnCreate() override { instance = static_cast<Self*>(this); }
};

// The anchors both scenes have (the marked ones are rectangles a drop is tested against); each
// mode's anchor holder adds its own.
template <class Self>
class StationAnchors : public engine::Component {
 public:
  inline static engine::Ref<Self> instance;

  engine::Ref<engine::Node> fruitShalfTarget;
  engine::Ref<engine::ui::RectLayout> fruitTableTarget;
  engine::Ref<engine::ui::RectLayout> bowlTarget;
  engine::Ref<engine::Node> mixerTabTableTaarget;  // where a lid waits on the table
  engine::Ref<engine::ui::RectLayout> bowlMixerTarert;
  engine::Ref<engine::ui::RectLayout> bowlMixerBasePos;
  engine::Ref<engine::Node> milkBasePos;
  engine::Ref<engine::Node> soyaMilkPos;
  engine::Ref<engine::Node> mixerTapTarget;  // the lid's place on the jug
  engine::Ref<engine::Node> cupDragObj;
  engine::Ref<engine::ui::RectLayout> mixerCupTarget;
  engine::Ref<engine::Node> mixerDragBasePos;
  engine::Ref<engine::ui::RectLayout> customerServe;
  engine::Ref<engine::Node> glassBasePos;

 protected:
  void OnCreate() override { instance = static_cast<Self*>(this); }
};

template <class Self, class Parts>
class JuiceController : public Games::Lobby::GameSceneController {
 public:
  using Targets = typename Parts::Targets;
  using Recipes = typename Parts::Recipes;
  using Carton = typename Parts::Carton;
  using Jug = typename Parts::Jug;
  using Glass = typename Parts::Glass;
  using MainItemsModel = Juice::MainItemsModel;

  inline static engine::Ref<Self> instance;

  // ---- settings of the scene (the code never writes them) and the state beside them
  int characterSwipDelay = 2;
  float delayAnim = 0.5f;
  engine::Ref<engine::Node> fruitShalfObj;
  engine::Ref<engine::Node> fruitShalf;
  engine::Ref<engine::ui::Button> mixerTop;
  engine::Ref<engine::ui::Group> mixer;
  engine::Ref<engine::ui::Button> tableTopBtn;
  engine::Ref<Carton> milkDrag;
  engine::Ref<engine::ui::Button> machineBtnOn;
  engine::Ref<engine::ui::Button> machineBtnOff;
  engine::Ref<Carton> soyamilk;
  float MixerAnim = 2;
  engine::Ref<engine::ui::Button> mixerTopBtnCrush;
  engine::Ref<engine::Node> glass;
  engine::Ref<engine::ui::Image> glassJuice;
  engine::Ref<engine::Node> mixerCupBackPart;
  engine::Ref<engine::Node> mixerCupFrontPart;
  engine::Ref<engine::Node> mixerJuice;
  int randomfruit = 0;
  engine::Ref<engine::ui::Image> tutorial;
  engine::Sequence TutorialSequence;
  float tutorialFadeAnim = 0.5f;
  bool isMilkDone = false;
  bool _IsGameOver = false;
  // (the scene's interface, `canvas`, is the base's)
  engine::Ref<engine::ParticleSystem> gameOver;
  engine::Ref<engine::ParticleSystem> milkParticle;
  engine::Ref<engine::ui::Image> juiceMilk;
  engine::Ref<engine::anim::Animator> juiceAnim;
  engine::Ref<engine::ParticleSystem> juiceGlassParticle;
  engine::Ref<engine::ParticleSystem> doneParticle;

  JuiceController(const JuiceController&) = default;

  void OnSceneLoaded(engine::Scene* scene, engine::LoadMode mode);
  // A new shelf of fruits from its template, at its place.
  void CreateFruitShalf();
  // The recipe at an index of the table (null outside it).
  const MainItemsModel* RecipeAt(int index) const;

  // ---- the blender's lids: the lid off the jug onto the table, and the lid taken off the jug
  // after blending (the jug can then be carried)
  void MixerTopClick();
  void TapMixerCrushFruit();

  // ---- the tutorial hand
  void StopTutorial();
  void DragHint(engine::Vec3 from, engine::Vec3 to);
  void TapHint(engine::Vec3 at);
  void FruitShalfTutorial();
  void TapMixerClickTutorial();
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

  // ---- end buttons bound in the scene
  void ReStart();
  void Lobby();

 protected:
  JuiceController(Games::GameName game, Mode mode) : Games::Lobby::GameSceneController(game, mode) {}

  void RegisterInstance() override { instance = static_cast<Self*>(this); }
  void OnDisable() override;

  // ---- the parts of the blender's steps
  // At the start: the off button hidden, neither power button answering, the lid to take off after
  // blending hidden.
  void BlenderWaits();
  // The lid waiting on the table is carried onto the jug; then the on button can be pressed.
  void CloseBlender();
  // The click and the machine's start, its loop 0.5 s later.
  void StartBlenderSound();
  // The jug shakes, the on button gives way to the off button, the cartons rest.
  void BlenderRuns();
  // The off button answers once the blending time is over.
  engine::Routine DelayBtnOff();
  // The click and the machine's end.
  void StopBlenderSound();
  // The off button gives way to the on button, which waits for the next dish.
  void BlenderStops();
  // The lid to take off the jug shows in place of the one on the table.
  void OfferCrushLid();

  // ---- what the modes do differently
  // The first lid is on the table (the level's bowl can be poured then).
  virtual void MixerTopOnTable() {}
  // The lid on the jug after blending is lifted, before it is carried to the table.
  virtual void CrushLidLifted() {}
  // That lid is on the table and the jug can be carried: the glass shows.
  virtual void ShowGlass() = 0;
  // A hint of the hand has just started.
  virtual void HintStarted() {}

 private:
  engine::Routine MixerLoop();
};

}  // namespace Games::Juice
