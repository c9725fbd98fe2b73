#pragma once
// The toy-shop level, scene "ToyShop": a thought cloud shows the toy to build, its order list is
// filled from the conveyor belt into the cart, the toy is assembled on its panel, and the level
// ends with the unlocks and the toy shop's own end dialog.
//
//   ViewController   the scene controller: reveal, start of play on the intro's done button, views,
//                    the end dialog's Home, Replay and Next
//   ViewGamePlay     the play view: the cloud, the order list, the assembly steps and the end
//   ViewGameOver     the end view with its dialog
//   ShoppingManager  the order book of the current toy
//   MenuItemsName    an order row (and the name tag of each belt part)
//   TaskUiListObject an order-list template and its rows
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/render/Particles.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "games/toy_shop/common/SceneController.h"
#include "games/toy_shop/common/Widgets.h"
#include "shell/game/GameSceneController.h"
#include "shell/views/GameOverUIView.h"
#include "shell/views/UIPopUPMenu.h"

namespace Games::ToyCollect {

using UIView = Games::GameOver::UIView;
using AnimationDirection = Games::GameOver::AnimationDirection;
using TickMark = Games::ToyShop::TickMark;

// One row of an order list, or the name tag on a belt part's picture.
class MenuItemsName : public engine::Component {
  ENGINE_COMPONENT(MenuItemsName)
 public:
  std::string menuName;                      // the part's name (a belt template's own name)
  engine::Ref<engine::ui::Label> text;       // " x <quantity>"
  engine::Ref<engine::ui::Image> CheckList;  // the tick (with a TickMark)
  int quantity = 1;                          // row: still to be put in the cart; template: the start of `collected`
  int collected = 0;                         // template: how many more the belt's general pool may offer
};

class TaskUiListObject : public engine::Component {
  ENGINE_COMPONENT(TaskUiListObject)
 public:
  inline static engine::Ref<TaskUiListObject> Instance;  // the list made last (the current order)
  std::vector<engine::Ref<MenuItemsName>> taskUIlist;    // the rows, in row order

 protected:
  void OnCreate() override { Instance = this; }
};

class ShoppingManager : public engine::Component {
  ENGINE_COMPONENT(ShoppingManager)
  ENGINE_OPS(ShoppingManager, engine::Component, {"DelayTextTutorial", &ShoppingManager::DelayTextTutorial})
 public:
  inline static engine::Ref<ShoppingManager> instance;
  // Raised with the order rows after each placement.
  inline static engine::Event<const std::vector<engine::Ref<MenuItemsName>>&> MakeUI;

  std::vector<engine::Ref<MenuItemsName>> inventoryList;  // the rows of the current order
  std::vector<std::string> randomItemgenerator;           // names of the parts on the belt, oldest first
  bool isExist = false;
  engine::Ref<engine::ui::Image> TextTutorial;  // the hint, filled in

  bool isItemExistInOrder(const std::string& name);
  int GetQuantity(const std::string& name) const;
  void PlaceItem(const std::string& name);
  int GetRemainingItemToCollect() const;
  void DelayTextTutorial();

  // The on-belt list: add a name unless it is there; remove one entry of a name.
  void AddOnBelt(const std::string& name);
  void RemoveFromBelt(const std::string& name);
  bool OnBelt(const std::string& name) const;

 protected:
  void OnCreate() override { instance = this; }
};

class ViewGamePlay : public UIView {
  ENGINE_COMPONENT(ViewGamePlay)
 public:
  inline static engine::Ref<ViewGamePlay> instance;

  // ---- settings of the scene
  engine::Ref<engine::ui::RectLayout> target;  // the cart's drop area
  engine::Ref<engine::ParticleSystem> itemCapturedParticles;
  engine::Ref<engine::Node> fallBackPosition;
  engine::Ref<engine::ui::Image> tintOverLay;
  engine::Ref<engine::Node> manuParent;                       // where the order list is placed
  std::vector<engine::Ref<engine::Node>> allMenu;             // order-list templates, one per toy
  std::vector<engine::Ref<engine::Node>> allPanelToy;         // outline containers, one per toy
  std::vector<engine::Ref<engine::ui::Image>> cloudPopUpToy;  // the toys in the cloud
  std::vector<engine::Ref<engine::Node>> cloudAnim;           // the cloud's puffs
  float offsetcloudToy = 0.4f;                                // length of each puff's scale tween
  engine::Ref<engine::ui::Image> parentPanel;                 // the backdrop of the assembly panels
  engine::Ref<engine::ParticleSystem> dustBinParticle;
  engine::Ref<engine::ui::RectLayout> wrongItemBounce;
  engine::Ref<engine::ParticleSystem> gameOver;
  engine::Ref<engine::ui::RectLayout> truckTaregetOne;
  engine::Ref<engine::ui::RectLayout> truckTaregetTwo;
  // The toy whose goal is five assembly steps whatever its rows (the truck).
  static constexpr int kTruckToy = 3;

  // ---- state
  int TotalItem = 0;
  int temp = 0;  // MakeUI raises so far
  engine::Ref<engine::Node> MenuObj;
  engine::Ref<engine::Node> obj;
  engine::Ref<TaskUiListObject> MenuItemsName;
  engine::Ref<engine::Node> currntPanelDragToy;
  int itemCollected = 0;
  int totalItemsToAchieve = 0;
  int randomPanel = 0;
  std::vector<int> playableToys;  // toys the draw may choose (set when the scene is built)
  bool _isBeltCheck = false;

  engine::Routine SetData();
  engine::Routine StartGame();
  void SetRandomList();
  void MakeUI(const std::vector<engine::Ref<Games::ToyCollect::MenuItemsName>>& list);
  void ItemCollected();
  void GameOver();
  void CompleteAnimation();
  void DelayGameOver();
  void MakeItemCaptureParticle();
  engine::ui::RectLayout* FindElement(const std::string& name) const;
  // Opens the assembly panel of the chosen toy 1 s after the order is complete.
  engine::Routine DelayOpentoyPanel();
  // The level has ended (the end sequence has run).
  bool ended() const { return ended_; }

  void Show() override;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void PuffsTo(float scale);
  bool ended_ = false;
  bool subscribed_ = false;
};

class ViewGameOver : public UIView {
  ENGINE_COMPONENT(ViewGameOver)
 public:
  inline static engine::Ref<ViewGameOver> instance;
  engine::Ref<UIPopUPMenu> gameOverPopUp;

  void Show() override;
  void Hide() override;
  void ShowAnimated(AnimationDirection direction) override;
  void HideAnimated(AnimationDirection direction) override;
  engine::Routine DelayedGameOver();
  engine::Routine DelayGameOver();

 protected:
  void OnCreate() override;
};

class ViewController : public Games::ToyShop::SceneController {
  ENGINE_COMPONENT(ViewController)
 public:
  inline static engine::Ref<ViewController> instance;

  ViewController() : SceneController(Games::GameName::ToyShop, Mode::Level) {}
  ViewController(const ViewController&) = default;

  void StartGame();
  void ReloadGame();
  void Lobby();
  void NextButton();

 protected:
  void RegisterInstance() override { instance = this; }
  void IntroCompleted() override { StartGame(); }
};

}  // namespace Games::ToyCollect
