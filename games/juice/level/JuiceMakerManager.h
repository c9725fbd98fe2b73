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
#include "games/juice/common/JuiceController.h"

class FruitCuttingParent;
class MilkDrag;
class MixerCupDrag;
class GlassDrag;

// The scene's anchors (the marked ones are rectangles a drop is tested against): the ones both
// juice scenes have, and the level's own.
class JuiceMakerTargetManager : public Games::Juice::StationAnchors<JuiceMakerTargetManager> {
  ENGINE_COMPONENT(JuiceMakerTargetManager)
 public:
  engine::Ref<engine::Node> customerBasePos;
  engine::Ref<engine::ui::RectLayout> customerTargetPos;
  engine::Ref<engine::Node> bowlFruitItem1;
  engine::Ref<engine::ui::RectLayout> milkTargetPos;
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
  engine::Ref<engine::Node> cuttingFruitParent;
};

namespace Games::JuiceMakerRecipe {

// The recipe table: the pool of recipes not yet drawn in this run of the scene.
class JuiceMakerGameManager : public Juice::RecipeTable<JuiceMakerGameManager> {
  ENGINE_COMPONENT(JuiceMakerGameManager)
 public:
  // The fruit kind that pairs a shelf fruit with its cutting popup.
  enum class JuiceMaker { Apple = 0, Guava = 1, Lamon = 2, Kiwi = 3, PineApple = 4, Strawbarry = 5, WaterMalon = 6,
                          Banana = 7, None = 8 };
};

class JuiceMakerManager;

// The level's station classes, as the shared controller and stations name them.
struct LevelParts {
  using Targets = ::JuiceMakerTargetManager;
  using Recipes = JuiceMakerGameManager;
  using Carton = ::MilkDrag;
  using Jug = ::MixerCupDrag;
  using Glass = ::GlassDrag;
};

class JuiceMakerManager : public Juice::JuiceController<JuiceMakerManager, LevelParts> {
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
  JuiceMakerManager() : JuiceController(Games::GameName::JuiceMaker, Mode::Level) {}
  JuiceMakerManager(const JuiceMakerManager&) = default;

  // ---- settings of the scene (the code never writes them) and the state beside them; the
  // stations' are the shared controller's
  engine::Ref<engine::Node> customerObj;
  engine::Ref<engine::Node> customer;
  std::vector<std::shared_ptr<const engine::anim::SkeletonModel>> characterList;
  engine::Ref<FruitCuttingParent> parent;
  engine::Ref<engine::ui::Image> panelfruit;
  engine::Ref<engine::ui::Image> panelrandomitem;
  engine::Ref<engine::ui::Image> panelmilk;
  engine::Ref<engine::ui::Image> juiceColor;
  engine::Ref<engine::Node> panel;
  engine::Ref<engine::ui::Image> panelFruitDone;
  engine::Ref<engine::ui::Image> panelRandomDone;
  engine::Ref<engine::ui::Image> panelMilkDone;
  int customerCount = 0;
  int totalCustomer = 3;

  // ---- play
  void StartGame();
  void AppearCanvas();
  void CreateCustomer();
  void ResetData();
  // Run on the departing customer: its recipe leaves the pool; after the last one the level ends.
  engine::Routine DelayCustomerMove();
  engine::Routine GameOver();

  // The current recipe (null when the pool has none at that index).
  const JuiceMakerGameManager::MainItemsModel* Recipe() const { return RecipeAt(randomfruit); }

  // ---- the blender's lid and power buttons (the other lids are the shared controller's)
  void TableTopClick();
  void MixerBtnOn();
  void MixerBtnOff();

  // ---- the tutorial hand (the other hints are the shared controller's)
  void BowlTutorial();

  // ---- the level-complete popup's buttons (Replay and Home are the shared controller's)
  void NextButton();

 protected:
  void IntroCompleted() override { StartGame(); }
  void OnStart() override;
  // The lid on the table: the bowl can be carried over the blender.
  void MixerTopOnTable() override;
  void CrushLidLifted() override;
  // The glass shows and takes touches (it takes none while it waits).
  void ShowGlass() override;

 private:
  engine::Routine DelayStart();
  // The station state at the start and after each reset.
  void InitialStationState();
};

}  // namespace Games::JuiceMakerRecipe
