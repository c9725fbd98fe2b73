#pragma once
// The level's scene controller: reveal and start of play, the four customers, the ingredient shelf
// and the first hint of each dish, the hot dog's cabbage and cheese cut popups, the layer makers of
// the stations, the navigation buttons and the sound wrappers.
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
#include "shell/game/GameSceneController.h"

namespace Games::FastFoodMaker {

class FrechFriesManager;
class HotDogManager;
class SandwichManager;
class StuffItems;

class FastFoodMainManager : public Games::Lobby::GameSceneController {
  ENGINE_COMPONENT(FastFoodMainManager)
  ENGINE_OPS(FastFoodMainManager, Games::Lobby::GameSceneController, {"StartGame", &FastFoodMainManager::StartGame},
             {"AppearCanvas", &FastFoodMainManager::AppearCanvas},
             {"CreateCustomer", &FastFoodMainManager::CreateCustomer},
             {"Tapcabage", &FastFoodMainManager::Tapcabage}, {"TapCheese", &FastFoodMainManager::TapCheese},
             {"ReStart", &FastFoodMainManager::ReStart}, {"Lobby", &FastFoodMainManager::Lobby},
             {"NextButton", &FastFoodMainManager::NextButton})

 public:
  inline static engine::Ref<FastFoodMainManager> Instance;

  FastFoodMainManager() : GameSceneController(Games::GameName::FastFoodMaker, Mode::Level) {}
  FastFoodMainManager(const FastFoodMainManager&) = default;

  // ---- settings of the scene (the code never writes them) and the state beside them
  engine::Ref<engine::Node> customerObj;
  engine::Ref<engine::Node> customer;
  std::vector<std::shared_ptr<const engine::anim::SkeletonModel>> characters;
  float customerSwipAnim = 1.0f;
  float Delayanim = 0.5f;
  engine::Ref<engine::Node> foodShalfBox;
  engine::Ref<engine::Node> foodshalfBreadUpBox;
  engine::Ref<engine::ui::Image> tutorial;
  engine::Sequence TutorialSequence;
  float tutorialFadeAnim = 0.5f;
  int modeCount = 0;
  engine::Ref<Games::FastFoodMaker::FrechFriesManager> FrechFriesManager;
  engine::Ref<Games::FastFoodMaker::HotDogManager> HotDogManager;
  engine::Ref<Games::FastFoodMaker::SandwichManager> sandwichManager;
  engine::Ref<engine::Node> cabageStuffObj;
  engine::Ref<engine::Node> cheeseStuffObj;
  engine::Ref<engine::Node> cabagestuff;
  engine::Ref<engine::Node> cheesestuff;
  engine::Ref<engine::Node> redSouce;
  engine::Ref<engine::Node> greenSouce;
  engine::Ref<engine::Node> RedSouceObj;
  engine::Ref<engine::Node> GreenSouceObj;
  engine::Ref<engine::Node> burgerRedSouce;
  engine::Ref<engine::Node> burgerGreenSouce;
  engine::Ref<engine::Node> burgerRedSouceObj;
  engine::Ref<engine::Node> burgerGreenSouceObj;
  float souceAnim = 0.5f;
  engine::Ref<engine::Node> dish;
  engine::Ref<engine::ui::Button> cabageBtn;
  engine::Ref<engine::ui::Button> cheeseBtn;
  std::vector<engine::Ref<StuffItems>> stuffItemsBtn;
  float delayBurn = 2.0f;
  engine::Ref<engine::Node> alooTikkiBurn;
  engine::Ref<engine::Node> meatBurn;
  engine::Ref<engine::Node> alooTikkiBurnObj;
  engine::Ref<engine::Node> meatBurnObj;
  engine::Ref<engine::Node> sandwichCutItem;
  engine::Ref<engine::Node> sandwichCutItemObj;
  std::shared_ptr<engine::Sprite> alooTikkiBurnImg;
  std::shared_ptr<engine::Sprite> meatBurnImg;
  engine::Ref<engine::ui::Group> canvasOverLay;
  engine::Ref<engine::ui::Group> canvasAnimation;
  engine::Ref<engine::anim::Animator> redSouceAim;
  engine::Ref<engine::anim::Animator> greenSouceAnim;
  engine::Ref<engine::ParticleSystem> friesOilPaticle;
  engine::Ref<engine::ParticleSystem> doneParticle;
  // (the whole game canvas, `canvas`, is the base's)
  engine::Ref<engine::ParticleSystem> gameOver;

  // ---- operations
  void StartGame();
  void OnSceneLoaded(engine::Scene* scene, engine::LoadMode mode);
  void AppearCanvas();
  void CreateCustomer();
  engine::Routine CreateFriesBox();
  void Tapcabage();
  void TapCheese();
  void TapCabageBtnTutorial();
  void TapCheeseBtnTutorial();
  void CreateAlooTikkiBurn();
  void CreateMeatBurn();
  void CreateItems();
  void ReStart();
  void Lobby();
  void NextButton();
  void ButtonSound();
  void RandomHappySound();
  void SuccessSound();
  void DoneSound();

  // ---- the tutorial hand (used by every station's hints)
  // From the world point `from` to `to` in 1 s, then a fade out; again and again.
  void DragHint(engine::Vec3 from, engine::Vec3 to);
  // On the point: fade out and in again; again and again.
  void TapHint(engine::Vec3 at);
  // Hides the hand and stops its sequence.
  void StopHint();

 protected:
  void RegisterInstance() override { Instance = this; }
  void IntroCompleted() override { StartGame(); }
  void OnDisable() override;
  void OnStart() override;

 private:
  engine::Routine DelayStart();
  // The shared half of the two topping taps.
  void TapTopping(engine::ui::Button* button, engine::Node* popup, engine::anim::Animator* cutting,
                  engine::Node* layerTemplate, engine::Ref<engine::Node>& layer);
};

// The dish layer made last under `parent` before `layer` (null when `layer` is the first).
engine::Node* LayerBefore(engine::Node* layer);

}  // namespace Games::FastFoodMaker
