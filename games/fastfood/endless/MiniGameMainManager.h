#pragma once
// The counter's scene controller: the reveal and the start 0.5 s after it, the tutorial customer,
// the two customer slots, lives, score, the game over and the revive, and the services the
// stations call (dish layers, the top-bread shelf, the dish's rest, the filling hints, sounds).
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "games/fastfood/endless/CounterData.h"
#include "shell/game/GameSceneController.h"

namespace Games::FastFoodMiniGame {

class StuffItems;

class MiniGameMainManager : public Games::Lobby::GameSceneController {
  ENGINE_COMPONENT(MiniGameMainManager)
  ENGINE_OPS(MiniGameMainManager, Games::Lobby::GameSceneController,
             {"CreateRightCustomer", &MiniGameMainManager::CreateRightCustomer},
             {"ReStart", &MiniGameMainManager::ReStart}, {"HomeButton", &MiniGameMainManager::HomeButton})

 public:
  inline static engine::Ref<MiniGameMainManager> Instance;

  MiniGameMainManager() : GameSceneController(Games::GameName::FastFoodMakerFun, Mode::Endless) {}
  MiniGameMainManager(const MiniGameMainManager&) = default;

  // ---- settings of the scene (the code never writes them) and the state beside them
  engine::Ref<engine::Node> leftCustomerObj;
  engine::Ref<engine::Node> rightCustomerObj;
  engine::Ref<engine::Node> leftCustomer;
  engine::Ref<engine::Node> rightCustomer;
  float callSecondCustomer = 3;
  float customerSwipAnim = 1.2f;
  float Delayanim = 0.5f;
  engine::Ref<engine::Node> foodShalfBox;
  engine::Ref<engine::Node> foodshalfBreadUpBox;
  engine::Ref<engine::Node> foodShalfBreadUpObj;
  engine::Ref<engine::ui::Image> tutorial;
  engine::Sequence TutorialSequence;
  float tutorialFadeAnim = 0.5f;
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
  std::vector<engine::Ref<StuffItems>> stuffItemsBtn;
  float delayBurn = 2;
  engine::Ref<engine::Node> alooTikkiBurn;
  engine::Ref<engine::Node> meatBurn;
  engine::Ref<engine::Node> alooTikkiBurnObj;
  engine::Ref<engine::Node> meatBurnObj;
  std::shared_ptr<engine::Sprite> alooTikkiBurnImg;
  std::shared_ptr<engine::Sprite> meatBurnImg;
  engine::Ref<engine::Node> sandwichCutItem;
  engine::Ref<engine::Node> sandwichCutItemObj;
  bool isTutorial = false;
  bool isFrechfries = false;
  bool isHotdog = false;
  bool isSandwich = false;
  bool isburger = false;
  bool isHotdogBreadDown = false;
  int popcornIndex = 0;
  int secondPopcornIndex = 0;
  bool _isFirstCustomer = false;
  bool _IsSecondCustomer = false;
  bool _IsGameOver = false;
  int lives = 3;
  engine::Ref<engine::ui::Label> livesCount;
  std::vector<engine::Ref<engine::ui::Image>> heartList;
  engine::Ref<engine::ui::Label> scorText;
  int score = 0;
  engine::Ref<engine::Node> leftCustomerCoinImg;
  engine::Ref<engine::Node> rightCustomerCoinImg;
  engine::Ref<engine::ui::Image> DustBin;
  engine::Ref<engine::ParticleSystem> friesOilPaticle;
  engine::Ref<engine::ParticleSystem> doneParticle;
  engine::Ref<engine::anim::Animator> redSouceAim;
  engine::Ref<engine::anim::Animator> greenSouceAnim;
  // (the scene's full-screen group, `canvas`, is the base's)
  engine::Ref<engine::ParticleSystem> gameOver;

  // ---- contract handlers
  void AppearCanvas();
  void OnSceneLoaded(engine::Scene* scene, engine::LoadMode mode);

  // ---- flow
  void CreateTutorialCustomer();
  void GameStart();
  void CreateLeftCustomer();
  void CreateRightCustomer();
  engine::Routine CreateFriesBox();
  engine::Routine GameOver();
  void LivesDrecreseText();
  void AddScore();
  void ResetRevive();

  // ---- services of the stations
  void CreateItems();
  void FoodShalfUpBread();
  void ResetDish();
  void ResetStuffItmes();
  void CreateAlooTikkiBurn();
  void CreateMeatBurn();
  void CabageTutorial();
  void CheeseTutorial();
  void EggTutorial();
  void OnionTutorial();
  void TomatoTutorial();
  void BitTutorial();

  // ---- sounds (each skipped without the sound facade)
  void CoinCollectSound();
  void RandomHappySound();
  void SuccessSound();
  void DoneSound();
  void UnHappySound();
  void CloudSound();

  // ---- buttons
  void ReStart();
  void HomeButton();

  // ---- the tutorial hand (every station's hints)
  // From the world point `from` to `to` in 1 s, then a fade out; again and again. The hand is
  // shown only in the tutorial (elsewhere the hint runs on the hidden hand).
  void DragHint(engine::Vec3 from, engine::Vec3 to);
  // On the point: fade out and in again; again and again (shown only in the tutorial).
  void TapHint(engine::Vec3 at);
  // Hides the hand and stops its sequence.
  void StopHint();

 protected:
  void RegisterInstance() override { Instance = this; }
  void SceneLoaded(engine::Scene* scene, engine::LoadMode mode) override { OnSceneLoaded(scene, mode); }
  void Reveal() override { AppearCanvas(); }

 private:
  engine::Routine DelayStart();
  // The shared steps of the two slots' customers.
  engine::Node* MakeCustomer(engine::Node* templ, engine::Node* base);
  void FillingHint(StuffItemType kind);
  // Play starts once per scene: the blink of the way home reveals the scene a second time.
  bool started_ = false;
};

}  // namespace Games::FastFoodMiniGame
