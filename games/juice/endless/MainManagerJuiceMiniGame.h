#pragma once
// The endless juice counter: its scene controller (the start with one guided dish, the customers on
// both sides, the juice's colour and the orders' check when the blender starts, lives, score, the
// station reset, the game over and the revive), its recipe table, its order book, its anchors and
// its game-over dialog.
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
#include "shell/views/EndlessGameOver.h"

class MilkDragMiniGame;
class MixerCupDragMiniGame;
class GlassDragMiniGame;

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

// The scene's anchors (the marked ones are rectangles a drop is tested against): the ones both
// juice scenes have, and the counter's own.
class TargetManagerJuiceMiniGame : public Games::Juice::StationAnchors<TargetManagerJuiceMiniGame> {
  ENGINE_COMPONENT(TargetManagerJuiceMiniGame)
 public:
  engine::Ref<engine::ui::RectLayout> TutorialCustomerTargetPos;
  engine::Ref<engine::Node> leftCustomerBasePos;
  engine::Ref<engine::ui::RectLayout> leftCustomerTargetPos;
  engine::Ref<engine::Node> rightCustomerBasePos;
  engine::Ref<engine::ui::RectLayout> rightCustomerTargetPos;
  engine::Ref<engine::Node> cupFruitTarget;
  engine::Ref<engine::Node> mixerBackPartParent;
  engine::Ref<engine::Node> mixerJuiceParent;
  engine::Ref<engine::Node> mixerFrontPartParent;
  engine::Ref<engine::Node> dustbinTarget;
  engine::Ref<engine::Node> dustbinAnimBasePos;
  engine::Ref<engine::Node> topMixerServeObjPos;
};

namespace Games::JuiceMakerMiniGame {

class GameManagerJuiceMiniGame : public Juice::RecipeTable<GameManagerJuiceMiniGame> {
  ENGINE_COMPONENT(GameManagerJuiceMiniGame)
 public:
  enum class DishResult : int32_t { LeftCustomer = 0, RightCustomer = 1, Wrong = 2 };
};

class MainManagerJuiceMiniGame;

// The counter's station classes, as the shared controller and stations name them.
struct CounterParts {
  using Targets = ::TargetManagerJuiceMiniGame;
  using Recipes = GameManagerJuiceMiniGame;
  using Carton = ::MilkDragMiniGame;
  using Jug = ::MixerCupDragMiniGame;
  using Glass = ::GlassDragMiniGame;
};

class MainManagerJuiceMiniGame : public Juice::JuiceController<MainManagerJuiceMiniGame, CounterParts> {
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

  MainManagerJuiceMiniGame() : JuiceController(Games::GameName::JuiceMakerFun, Mode::Endless) {}
  MainManagerJuiceMiniGame(const MainManagerJuiceMiniGame&) = default;

  // ---- settings of the scene (the code never writes them), templates and state; the stations'
  // are the shared controller's
  engine::Ref<engine::Node> tutorialCustomerObj;
  engine::Ref<engine::Node> tutorialCustomer;
  engine::Ref<engine::Node> leftCustomerObj;
  engine::Ref<engine::Node> leftCustomer;
  float callSecondCustomer = 3;
  engine::Ref<engine::Node> rightCustomerObj;
  engine::Ref<engine::Node> righrCustomer;
  bool isTutorial = false;
  bool _IsFirstCustomer = false;
  bool _IsSEcondCustomer = false;
  int popcornIndex = -1;
  int secondPopcornIndex = -1;
  int Milkcount = 0;
  // The blender's verdict on the orders at the counter when it started (logged); a serve is judged
  // again when the glass is dropped on a customer.
  DishResult dishResult = DishResult::Wrong;
  int lives = 3;
  engine::Ref<engine::ui::Label> livesCount;
  std::vector<engine::Ref<engine::ui::Image>> heartList;
  engine::Ref<engine::ui::Label> scorText;
  int score = 0;
  engine::Ref<engine::Node> leftCustomerCoinImg;
  engine::Ref<engine::Node> rightCustomerCoinImg;
  engine::Ref<engine::ui::Image> DustBin;
  // The lives a revive gives back.
  static constexpr int kReviveLives = 3;

  // ---- the start, the customers and the stations
  void AppearCanvas();
  void CreateTutorialCustomer();
  void GameStart();
  void CreateLeftCustomer();
  void CreateRightCustomer();
  void ResetJuiceData();
  void LivesDrecreseText();
  void AddScore();
  void ResetRevive();
  engine::Routine GameOver();
  // The guided dish's recipe.
  const GameManagerJuiceMiniGame::MainItemsModel* TutorialRecipe() const { return RecipeAt(randomfruit); }
  // The recipe whose order the dish in the jug is (null when it is none).
  const GameManagerJuiceMiniGame::MainItemsModel* RecipeMade() const;

  // ---- the blender's lid and power buttons (the other lids are the shared controller's)
  void TableTopClick();
  void MixerBtnOn();
  void MixerBtnOff();

  // ---- sounds (the others are the shared controller's)
  void PlayUnHappySound();
  void CoinCollectSound();

 protected:
  void SceneLoaded(engine::Scene* scene, engine::LoadMode mode) override { OnSceneLoaded(scene, mode); }
  void Reveal() override { AppearCanvas(); }
  // The glass shows; it takes touches all along.
  void ShowGlass() override;
  // The hint runs on the hidden hand outside the guided dish.
  void HintStarted() override;

 private:
  engine::Routine DelayStart();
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
