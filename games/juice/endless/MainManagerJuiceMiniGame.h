#pragma once
// The endless juice counter: its scene controller (the start with one guided dish, the customers on
// both sides, the dish check when the blender starts, lives, score, the station reset, the game
// over and the revive), its recipe table, its order book, its anchors and its game-over dialog.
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
#include "shell/views/EndlessGameOver.h"

class MilkDragMiniGame;

// The order book: both customers' orders, the items of the dish being made and the colours.
class CustomerListManager : public engine::Component {
  ENGINE_COMPONENT(CustomerListManager)
 public:
  inline static engine::Ref<CustomerListManager> instance;

  std::vector<std::shared_ptr<const engine::anim::SkeletonModel>> characterList;
  std::vector<std::shared_ptr<engine::Sprite>> leftCustomer;
  std::vector<std::shared_ptr<engine::Sprite>> rightCustomer;
  std::vector<std::shared_ptr<engine::Sprite>> serveCustomer;
  engine::Color tutorialCustomerJuiceColor;
  engine::Color leftCustomerJuiceColor;
  engine::Color rightCustomerJuiceColor;
  engine::Color serveCustomerJuiceColor;
  engine::Color wrongFruitColor = engine::Color::Rgb(0x9C8A6B);

 protected:
  void OnCreate() override { instance = this; }
};

// The scene's anchors (the marked ones are rectangles a drop is tested against).
class TargetManagerJuiceMiniGame : public engine::Component {
  ENGINE_COMPONENT(TargetManagerJuiceMiniGame)
 public:
  inline static engine::Ref<TargetManagerJuiceMiniGame> instance;

  engine::Ref<engine::ui::RectLayout> TutorialCustomerTargetPos;
  engine::Ref<engine::Node> leftCustomerBasePos;
  engine::Ref<engine::ui::RectLayout> leftCustomerTargetPos;
  engine::Ref<engine::Node> rightCustomerBasePos;
  engine::Ref<engine::ui::RectLayout> rightCustomerTargetPos;
  engine::Ref<engine::Node> fruitShalfTarget;
  engine::Ref<engine::ui::RectLayout> fruitTableTarget;
  engine::Ref<engine::ui::RectLayout> bowlTarget;
  engine::Ref<engine::Node> mixerTabTableTaarget;
  engine::Ref<engine::ui::RectLayout> bowlMixerTarert;
  engine::Ref<engine::ui::RectLayout> bowlMixerBasePos;
  engine::Ref<engine::Node> milkBasePos;
  engine::Ref<engine::Node> soyaMilkPos;
  engine::Ref<engine::Node> mixerTapTarget;
  engine::Ref<engine::Node> cupDragObj;
  engine::Ref<engine::ui::RectLayout> mixerCupTarget;
  engine::Ref<engine::Node> mixerDragBasePos;
  engine::Ref<engine::ui::RectLayout> customerServe;
  engine::Ref<engine::Node> cupFruitTarget;
  engine::Ref<engine::Node> mixerBackPartParent;
  engine::Ref<engine::Node> mixerJuiceParent;
  engine::Ref<engine::Node> mixerFrontPartParent;
  engine::Ref<engine::Node> dustbinTarget;
  engine::Ref<engine::Node> dustbinAnimBasePos;
  engine::Ref<engine::Node> glassBasePos;
  engine::Ref<engine::Node> topMixerServeObjPos;

 protected:
  void OnCreate() override { instance = this; }
};

namespace Games::JuiceMakerMiniGame {

class GameManagerJuiceMiniGame : public engine::Component {
  ENGINE_COMPONENT(GameManagerJuiceMiniGame)
 public:
  inline static engine::Ref<GameManagerJuiceMiniGame> instance;

  enum class DishResult : int32_t { LeftCustomer = 0, RightCustomer = 1, Wrong = 2 };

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

class MainManagerJuiceMiniGame : public Games::Lobby::GameSceneController {
  ENGINE_COMPONENT(MainManagerJuiceMiniGame)
  ENGINE_OPS(MainManagerJuiceMiniGame, Games::Lobby::GameSceneController,
             {"AppearCanvas", &MainManagerJuiceMiniGame::AppearCanvas},
             {"CreateRightCustomer", &MainManagerJuiceMiniGame::CreateRightCustomer},
             {"TableTopClick", &MainManagerJuiceMiniGame::TableTopClick},
             {"MixerBtnOn", &MainManagerJuiceMiniGame::MixerBtnOn},
             {"MixerBtnOff", &MainManagerJuiceMiniGame::MixerBtnOff},
             {"TapMixerCrushFruit", &MainManagerJuiceMiniGame::TapMixerCrushFruit},
             {"MixerTopClick", &MainManagerJuiceMiniGame::MixerTopClick},
             {"ReStart", &MainManagerJuiceMiniGame::ReStart}, {"Lobby", &MainManagerJuiceMiniGame::Lobby})

 public:
  using DishResult = GameManagerJuiceMiniGame::DishResult;
  inline static engine::Ref<MainManagerJuiceMiniGame> instance;

  MainManagerJuiceMiniGame() : GameSceneController(Games::GameName::JuiceMakerFun, Mode::Endless) {}
  MainManagerJuiceMiniGame(const MainManagerJuiceMiniGame&) = default;

  // ---- settings of the scene (the code never writes them), templates, stations and state
  engine::Ref<engine::Node> tutorialCustomerObj;
  engine::Ref<engine::Node> tutorialCustomer;
  engine::Ref<engine::Node> leftCustomerObj;
  engine::Ref<engine::Node> leftCustomer;
  float callSecondCustomer = 3;
  engine::Ref<engine::Node> rightCustomerObj;
  engine::Ref<engine::Node> righrCustomer;
  int characterSwipDelay = 2;
  float delayAnim = 0.5f;
  engine::Ref<engine::Node> fruitShalfObj;
  engine::Ref<engine::Node> fruitShalf;
  engine::Ref<engine::ui::Button> mixerTop;
  engine::Ref<engine::ui::Group> mixer;
  engine::Ref<engine::ui::Button> tableTopBtn;
  engine::Ref<MilkDragMiniGame> milkDrag;
  engine::Ref<engine::ui::Button> machineBtnOn;
  engine::Ref<engine::ui::Button> machineBtnOff;
  engine::Ref<MilkDragMiniGame> soyamilk;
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
  bool isTutorial = false;
  bool _IsFirstCustomer = false;
  bool _IsSEcondCustomer = false;
  int popcornIndex = -1;
  int secondPopcornIndex = -1;
  int Milkcount = 0;
  DishResult dishResult = DishResult::Wrong;
  int lives = 3;
  engine::Ref<engine::ui::Label> livesCount;
  std::vector<engine::Ref<engine::ui::Image>> heartList;
  engine::Ref<engine::ui::Label> scorText;
  int score = 0;
  engine::Ref<engine::Node> leftCustomerCoinImg;
  engine::Ref<engine::Node> rightCustomerCoinImg;
  engine::Ref<engine::ui::Image> DustBin;
  bool _IsGameOver = false;
  // (the scene's interface, `canvas`, is the base's)
  engine::Ref<engine::anim::Animator> juiceAnim;
  engine::Ref<engine::ui::Image> juiceMilk;
  engine::Ref<engine::ParticleSystem> milkParticle;
  engine::Ref<engine::ParticleSystem> doneParticle;
  engine::Ref<engine::ParticleSystem> juiceGlassParticle;
  engine::Ref<engine::ParticleSystem> gameOver;

  // ---- the start, the customers and the stations
  void OnSceneLoaded(engine::Scene* scene, engine::LoadMode mode);
  void AppearCanvas();
  void CreateTutorialCustomer();
  void GameStart();
  void CreateLeftCustomer();
  void CreateRightCustomer();
  void CreateFruitShalf();
  void ResetJuiceData();
  void LivesDrecreseText();
  void AddScore();
  void ResetRevive();
  engine::Routine GameOver();
  // The recipe at an index of the table (null outside it).
  const GameManagerJuiceMiniGame::MainItemsModel* RecipeAt(int index) const;
  // The guided dish's recipe.
  const GameManagerJuiceMiniGame::MainItemsModel* TutorialRecipe() const { return RecipeAt(randomfruit); }

  // ---- the blender's lids and power buttons
  void TableTopClick();
  void MixerBtnOn();
  void MixerBtnOff();
  void TapMixerCrushFruit();
  void MixerTopClick();

  // ---- the tutorial hand
  void StopTutorial();
  void MilkTutorialOne();
  void SoyaMilkTutorial();
  void CupTutorial();
  void CutomerServeTutorial();
  void FruitShalfTutorial();
  void TapMixerBtnOn();
  void MixterTableClikTutorial();
  void MixerCrushClickTutorial();
  void TapMixerClickTutorial();
  // A drag hint (from, to) or a tap hint (at) on the hand; the hand shows only during the guided dish.
  void DragHint(engine::Vec3 from, engine::Vec3 to);
  void TapHint(engine::Vec3 at);
  void BurstAt(engine::Vec3 at);

  // ---- buttons bound in the scene and sounds
  void ReStart();
  void Lobby();
  void ButtonSound();
  void HappySound();
  void SuccessSound();
  void DoneSound();
  void MilkSound();
  void PlayUnHappySound();
  void CoinCollectSound();

 protected:
  void RegisterInstance() override { instance = this; }
  void SceneLoaded(engine::Scene* scene, engine::LoadMode mode) override { OnSceneLoaded(scene, mode); }
  void Reveal() override { AppearCanvas(); }
  void OnDisable() override;

 private:
  engine::Routine DelayStart();
  engine::Routine MixerLoop();
  engine::Routine DelayBtnOff();
  // One dish check against one side's order; true when it matches.
  static bool Matches(const std::vector<std::shared_ptr<engine::Sprite>>& served,
                      const std::vector<std::shared_ptr<engine::Sprite>>& order);
  int DrawRecipe(int otherSide, const char* logName);
  void ShowLives();
  bool started_ = false;
};

}  // namespace Games::JuiceMakerMiniGame

// The endless juice game's game-over dialog: the score, the best score kept under
// "BestScoreJuiceMakerMiniGame", the revive (three new lives, the orders and customers cleared,
// play again) and Home and Replay.
class GameOverMiniGameJuice : public Games::GameOver::EndlessGameOver {
  ENGINE_COMPONENT(GameOverMiniGameJuice)
 public:
  inline static engine::Ref<GameOverMiniGameJuice> instance;

  GameOverMiniGameJuice() : EndlessGameOver(Games::GameName::JuiceMakerFun) {}
  GameOverMiniGameJuice(const GameOverMiniGameJuice&) = default;

 protected:
  void RegisterInstance() override { instance = this; }
  int CurrentScore() const override;
  void ApplyRevive() override;
};
