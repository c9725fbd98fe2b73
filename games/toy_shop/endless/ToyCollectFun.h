#pragma once
// The toy shop's endless mode, scene "ToyCollectFun": a shopping list of five different parts is
// shown and every interval a part comes along the belt; a listed part dragged into the basket
// scores 1 and lowers its quantity (an entry that reaches 0 is replaced at once by a new part, one
// not riding the belt when another can be drawn); a listed part that reaches the end of the belt
// costs one of three hearts. After the last heart the game-over dialog shows the score and the
// best score; a rewarded video revives with three hearts.
//
//   ViewController  the scene controller: reveal and start of play, views, Home and Replay
//   ViewGamePlay    the play view: the list rows, hearts, score and the end of play
//   ShoppingManager the shopping list
//   GameManager     the belt's spawner and the bag of parts
//   ScoreManager    the score
//   PathFollower    a part on the belt
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "games/toy_shop/common/BeltPart.h"
#include "games/toy_shop/common/SceneController.h"
#include "games/toy_shop/common/Spawner.h"
#include "games/toy_shop/common/ToyParts.h"
#include "games/toy_shop/common/Widgets.h"
#include "shell/views/GameOverUIView.h"

namespace Games::ToyCollectMiniGame {

using Item = Games::ToyShop::Item;
using UIView = Games::GameOver::UIView;
using AnimationDirection = Games::GameOver::AnimationDirection;
using TickMark = Games::ToyShop::TickMark;
using MenuAnimation = Games::ToyShop::MenuAnimation;
using SpritePtr = std::shared_ptr<engine::Sprite>;

enum class GameState { InGame = 0, InMenu = 1 };

// One entry of the shopping list.
struct Inventory {
  Item item = Item::Toy1_part1;
  int quantity = 1;  // still wanted
  SpritePtr sprite;  // the part's picture
  Inventory() = default;
  Inventory(Item i, int q, SpritePtr s) : item(i), quantity(q), sprite(std::move(s)) {}
};

// The widgets of one list row.
struct TaskUIList {
  engine::Ref<engine::ui::Image> image;
  engine::Ref<engine::ui::Label> text;
  engine::Ref<engine::ui::Image> tickMark;
};

class ShoppingManager : public engine::Component {
  ENGINE_COMPONENT(ShoppingManager)
  ENGINE_OPS(ShoppingManager, engine::Component, {"DelayTextTutorial", &ShoppingManager::DelayTextTutorial})
 public:
  inline static engine::Ref<ShoppingManager> instance;
  inline static engine::Event<const std::vector<Inventory>&> MakeUI;
  static constexpr int kListLength = 5;

  std::vector<Inventory> inventoryList;
  // A new entry's quantity is drawn from minRange up to but not including maxRange; never 0.
  int minRange = 1;
  int maxRange = 4;
  std::vector<Item> randomItemgenerator;  // the first five items
  engine::Ref<engine::ui::Image> TextTutorial;

  void GenerateRandomItemList();
  // `count` different numbers from 0 up to `maxRange` (excluded), in drawing order.
  static std::vector<int> UniqueRandomNoList(int maxRange, int count);
  Inventory GenerateItem();
  bool IsItemToBeCollected(const SpritePtr& sprite) const;
  bool isItemExistInOrder(const SpritePtr& sprite) const { return IsItemToBeCollected(sprite); }
  int GetQuantity(const SpritePtr& sprite) const;
  void PlaceItem(const SpritePtr& sprite);
  void DelayTextTutorial();

 protected:
  void OnCreate() override { instance = this; }
  void OnStart() override { GenerateRandomItemList(); }

 private:
  int DrawQuantity() const;
};

class GameManager : public Games::ToyShop::SpawnerBase {
  ENGINE_COMPONENT(GameManager)
 public:
  inline static engine::Ref<GameManager> instance;

  // ---- settings of the scene (with the spawner's)
  engine::Ref<engine::Node> conveyorObject;  // the belt part's template

  // ---- state
  std::vector<int> randomInts;  // the bag: part numbers still to come
  bool _IsTutorial = false;
  std::vector<engine::Ref<engine::Node>> productList;  // every part spawned
  GameState gameState = GameState::InMenu;

  GameManager() = default;
  GameManager(const GameManager&) = default;

  engine::Routine SetData();
  void StartGame();
  void Spawn() override;
  SpritePtr GetImage();
  void RegenerateList();
  // A part of that kind is riding the belt (neither binned nor in the basket).
  bool Riding(Item item) const;

 protected:
  void OnCreate() override { instance = this; }
};

class ScoreManager : public engine::Component {
  ENGINE_COMPONENT(ScoreManager)
 public:
  inline static engine::Ref<ScoreManager> instance;
  inline static engine::Event<int> ScoreAdded;
  int score = 0;
  void AddScore();

 protected:
  void OnCreate() override { instance = this; }
};

class ViewGamePlay : public UIView {
  ENGINE_COMPONENT(ViewGamePlay)
 public:
  inline static engine::Ref<ViewGamePlay> instance;

  // ---- settings of the scene
  std::vector<TaskUIList> taskUIlist;          // the five list rows
  engine::Ref<engine::ui::RectLayout> target;  // the basket's drop area
  engine::Ref<engine::ParticleSystem> itemCapturedParticles;
  engine::Ref<engine::Node> fallBackPosition;
  engine::Ref<engine::ui::Image> tintOverLay;
  engine::Ref<engine::ui::RectLayout> wrongItemsBounce;
  std::vector<engine::Ref<engine::ui::Image>> heartList;
  engine::Ref<engine::ui::Label> livesCountTxt;
  engine::Ref<engine::ui::Label> score;
  engine::Ref<engine::ParticleSystem> dustBinParticle;
  engine::Ref<engine::ParticleSystem> gameOver;

  // ---- state
  int TotalItem = 0;
  int temp = 0;  // MakeUI raises so far
  int livesCount = 3;
  int totalHeart = 3;
  int ScoreInt = 0;
  bool _isBeltCheck = false;

  void MakeUI(const std::vector<Inventory>& list);
  void SetScore(int n);
  // A listed part reached the end of the belt.
  void ConsumeHeart();
  void GameOver();
  void CompleteAnimation();
  void ResetRevive();
  void Reset();
  void MakeItemCaptureParticle();
  void ReloadButtonClicked();
  void HomeButtonClicked();
  // Play has ended (the last heart is gone) and not been revived yet.
  bool over() const { return over_; }

  void Show() override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool over_ = false;
};

// The counter's bounce zone is the view's `wrongItemsBounce`; the belt stands while the spawner is
// in the menu.
class PathFollower : public Games::ToyShop::BeltPartOf<GameManager, ViewGamePlay, &ViewGamePlay::wrongItemsBounce> {
  ENGINE_COMPONENT(PathFollower)
 public:
  inline static engine::Ref<PathFollower> Ins;
  bool isHeartConsumed = false;

  PathFollower() = default;
  PathFollower(const PathFollower&) = default;

  // The picture of this part (its identity).
  SpritePtr Sprite() const;

 protected:
  void OnCreate() override { Ins = this; }
  bool Halted() const override;
  bool Wanted() const override;
  void TakeRightPart() override;
  void AtBeltEnd() override;
};

class BeltScroller : public Games::ToyShop::BeltScrollerOf<ViewGamePlay> {
  ENGINE_COMPONENT(BeltScroller)
 public:
  BeltScroller() = default;
  BeltScroller(const BeltScroller&) = default;

 protected:
  bool Halted() const override;
};

class ViewController : public Games::ToyShop::SceneController {
  ENGINE_COMPONENT(ViewController)
 public:
  inline static engine::Ref<ViewController> instance;

  ViewController() : SceneController(Games::GameName::ToyCollectFun, Mode::Endless) {}
  ViewController(const ViewController&) = default;

  void ReloadGame();
  void Lobby();

 protected:
  void RegisterInstance() override { instance = this; }
  // The canvas fades in and play starts.
  void Reveal() override;

 private:
  bool started_ = false;
};

}  // namespace Games::ToyCollectMiniGame
