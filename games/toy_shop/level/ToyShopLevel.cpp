/*
 * Runs the level from the thought cloud to the end dialog. SetData draws a toy index, and
 * StartGame then clones that toy's order list, subscribes to order changes and starts the belt.
 * Placements lower the quantities in the shared order rows and raise MakeUI, which refreshes the
 * labels and ticks. Once the order is complete, DelayOpentoyPanel opens the matching assembly
 * panel, and ItemCollected counts snaps until the goal hands over to ViewGameOver. The same
 * randomPanel index selects the cloud picture, order list and panel, so those scene lists must
 * share one order.
 */
#include "games/toy_shop/level/ToyShopLevel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Tweens.h"
#include "games/toy_shop/level/ConveyorBelt.h"
#include "shell/catalogue/GameHandler.h"
#include "shell/services/AdManager.h"
#include "shell/sound/SoundController.h"
#include "shell/views/ViewMainMenu.h"

namespace Games::ToyCollect {

using engine::Node;

// ---- the order book

bool ShoppingManager::isItemExistInOrder(const std::string& name) {
  isExist = std::any_of(inventoryList.begin(), inventoryList.end(),
                        [&](const auto& row) { return row && row->menuName == name; });
  return isExist;
}

int ShoppingManager::GetQuantity(const std::string& name) const {
  for (const auto& row : inventoryList)
    if (row && row->menuName == name) return row->quantity;
  return 0;
}

// Every row of this name with something left is lowered, and the check keeps quantities from going
// below zero. The event is raised even when no row changed.
void ShoppingManager::PlaceItem(const std::string& name) {
  for (const auto& row : inventoryList)
    if (row && row->menuName == name && row->quantity > 0) --row->quantity;
  MakeUI.Raise(inventoryList);
}

int ShoppingManager::GetRemainingItemToCollect() const {
  int sum = 0;
  for (const auto& row : inventoryList)
    if (row) sum += row->quantity;
  return sum;
}

void ShoppingManager::DelayTextTutorial() { Games::ToyShop::FillInHint(TextTutorial.get()); }

// Keeping names unique lets RemoveFromBelt clear a name by erasing a single entry.
void ShoppingManager::AddOnBelt(const std::string& name) {
  if (!OnBelt(name)) randomItemgenerator.push_back(name);
}

void ShoppingManager::RemoveFromBelt(const std::string& name) {
  auto it = std::find(randomItemgenerator.begin(), randomItemgenerator.end(), name);
  if (it != randomItemgenerator.end()) randomItemgenerator.erase(it);
}

bool ShoppingManager::OnBelt(const std::string& name) const {
  return std::find(randomItemgenerator.begin(), randomItemgenerator.end(), name) != randomItemgenerator.end();
}

// ---- the play view

void ViewGamePlay::OnCreate() {
  UIView::OnCreate();
  instance = this;
}

void ViewGamePlay::OnDisable() {
  // The event is static and its handler captures this view, so it must not stay registered once
  // the view is disabled. Clearing the flag lets a later StartGame subscribe again.
  ShoppingManager::MakeUI.Unsubscribe(static_cast<const void*>(this));
  subscribed_ = false;
  if (auto* ads = Games::Lobby::AdManager::instance.get()) ads->HideBanner();
}

void ViewGamePlay::Show() {
  if (auto* tint = tintOverLay.get()) tint->node()->SetActive(false);
  UIView::Show();
}

// Puffs start one after another, and those beyond the third are left alone. With the default tween
// length of 0.4 s the last one ends at 0.5 + 0.4 = 0.9 s, inside the 1 s that StartGame waits
// after closing the cloud.
void ViewGamePlay::PuffsTo(float scale) {
  const float delays[] = {0.3f, 0.4f, 0.5f};
  for (size_t i = 0; i < cloudAnim.size() && i < 3; ++i)
    if (Node* puff = cloudAnim[i].get())
      engine::Tween::Scale(puff, engine::Vec3{scale, scale, 1}, offsetcloudToy)
          .SetEase(engine::Ease::Linear)
          .SetDelay(delays[i]);
}

engine::Routine ViewGamePlay::SetData() {
  co_await engine::Wait(0.5);
  // Only a toy that can be finished is drawn (the scene's data check made the list).
  if (playableToys.empty()) {
    engine::Log::Write("ToyShop: no toy can be built with this scene's data");
    co_return;
  }
  randomPanel = playableToys[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(playableToys.size())))];
  if (auto* sound = Games::Lobby::SoundController::instance.get()) sound->ThinkingCloueSound();
  engine::Log::Write("panel: " + std::to_string(randomPanel));
  PuffsTo(1);
  if (randomPanel < static_cast<int>(cloudPopUpToy.size()))
    if (auto* toy = cloudPopUpToy[static_cast<size_t>(randomPanel)].get()) toy->node()->SetActive(true);
  StartRoutine(StartGame());
}

engine::Routine ViewGamePlay::StartGame() {
  co_await engine::Wait(4.0);
  PuffsTo(0);
  co_await engine::Wait(1.0);
  auto* shop = ShoppingManager::instance.get();
  if (shop) shop->DelayTextTutorial();
  _isBeltCheck = true;
  // Must come before the tick loop and the belt start: it clones the list whose rows are read
  // below, and Spawn does nothing while the view has no order.
  SetRandomList();
  if (auto* list = TaskUiListObject::Instance.get())
    for (auto& row : list->taskUIlist)
      if (row)
        if (auto* tick = row->CheckList.get()) tick->node()->SetActive(false);
  // A second subscription would run MakeUI twice per placement and so count `temp` twice.
  if (!subscribed_) {
    ShoppingManager::MakeUI.Subscribe([this](const auto& rows) { MakeUI(rows); }, this);
    subscribed_ = true;
  }
  if (auto* gm = GameManager::instance.get()) gm->StartGame();
}

void ViewGamePlay::SetRandomList() {
  if (randomPanel < 0 || randomPanel >= static_cast<int>(allMenu.size())) return;
  MenuObj = allMenu[static_cast<size_t>(randomPanel)];
  Node* templ = MenuObj.get();
  if (!templ) return;
  Node* made = Node::Clone(*templ, manuParent.get());
  made->SetActive(true);
  obj = made;
  // Inside this class MenuItemsName is the member holding the order list, which is why the row
  // type below is written with its full namespace.
  MenuItemsName = made->Get<TaskUiListObject>();
  // Outside the truck, every direct child of the list counts as one assembly step, so a child that
  // is not a row would raise the goal. The truck has fewer rows than pieces and takes the fixed 5.
  totalItemsToAchieve = randomPanel == kTruckToy ? 5 : made->childCount();
  engine::Log::Write("totalItemsToAchieve: " + std::to_string(totalItemsToAchieve));
  auto* shop = ShoppingManager::instance.get();
  for (const auto& child : made->children())
    if (auto* row = child->Get<Games::ToyCollect::MenuItemsName>()) {
      if (shop) shop->inventoryList.emplace_back(row);
      if (auto* label = row->text.get()) label->text = " x " + std::to_string(row->quantity);
    }
}

// Rows are paired by index, so taskUIlist must hold them in the same order in which SetRandomList
// appended the children to inventoryList.
void ViewGamePlay::MakeUI(const std::vector<engine::Ref<Games::ToyCollect::MenuItemsName>>& list) {
  ++temp;
  auto* order = TaskUiListObject::Instance.get();
  if (!order) return;
  for (size_t i = 0; i < order->taskUIlist.size(); ++i) {
    Games::ToyCollect::MenuItemsName* row = order->taskUIlist[i].get();
    if (!row || i >= list.size() || !list[i]) continue;
    const int quantity = list[i]->quantity;
    if (auto* label = row->text.get()) label->text = " x " + std::to_string(quantity);
    TotalItem = quantity;
    if (quantity == 0)
      if (auto* tick = row->CheckList.get()) {
        tick->node()->SetActive(true);
        if (auto* mark = tick->node()->Get<TickMark>()) mark->Animate();
      }
    // `temp` is 1 only during the first raise, so the hint fades and the banner appears with the
    // first placement.
    if (temp == 1) {
      if (auto* shop = ShoppingManager::instance.get())
        if (auto* hint = shop->TextTutorial.get(); hint && hint->node()->activeInHierarchy())
          Games::ToyShop::FadeOutHint(hint);
      if (auto* ads = Games::Lobby::AdManager::instance.get()) ads->ShowTopBanner();
    }
  }
}

engine::Routine ViewGamePlay::DelayOpentoyPanel() {
  if (auto* ads = Games::Lobby::AdManager::instance.get()) ads->HideBanner();
  co_await engine::Wait(1.0);
  if (auto* backdrop = parentPanel.get()) backdrop->node()->SetActive(true);
  if (randomPanel >= 0 && randomPanel < static_cast<int>(allPanelToy.size()))
    if (Node* outlines = allPanelToy[static_cast<size_t>(randomPanel)].get()) {
      if (Node* panel = outlines->parent()) panel->SetActive(true);
      // From here on FindElement can resolve outline names; it searches only the direct children
      // of this node.
      currntPanelDragToy = outlines;
    }
}

engine::ui::RectLayout* ViewGamePlay::FindElement(const std::string& name) const {
  Node* outlines = currntPanelDragToy.get();
  if (!outlines) return nullptr;
  for (const auto& child : outlines->children())
    if (child->name == name) return child->Get<engine::ui::RectLayout>();
  return nullptr;
}

// With a goal of 5, the first four snaps return at the comparison and the fifth ends the level.
void ViewGamePlay::ItemCollected() {
  // Steps after the goal (a late snap) change nothing: the end runs once.
  if (ended_) return;
  ++itemCollected;
  if (itemCollected < totalItemsToAchieve) return;
  ended_ = true;
  if (auto* sound = Games::Lobby::SoundController::instance.get()) sound->PlayRandomHappySound();
  GameOver();
}

void ViewGamePlay::GameOver() {
  if (auto* tint = tintOverLay.get()) tint->node()->SetActive(true);
  CompleteAnimation();
}

void ViewGamePlay::CompleteAnimation() {
  engine::Log::Write("game over: ");
  DelayGameOver();
}

void ViewGamePlay::DelayGameOver() {
  if (auto* end = ViewGameOver::instance.get()) end->Show();
}

void ViewGamePlay::MakeItemCaptureParticle() {
  if (auto* p = itemCapturedParticles.get()) p->Play();
}

// ---- the end view

void ViewGameOver::OnCreate() {
  UIView::OnCreate();
  instance = this;
}

// Starts the timed ending: particles and end sound after 1 s, then the dialog another 2.5 s later,
// 3.5 s in total. ShowAnimated opens the dialog at once instead.
void ViewGameOver::Show() {
  if (Games::Lobby::GameHandler::instance) {
    engine::Log::Write("sdfsdfsd");
    if (auto* controller = ViewController::instance.get()) controller->UnlockAfterLevel({.logUnlock = false});
  }
  StartRoutine(DelayedGameOver());
  UIView::Show();
}

void ViewGameOver::Hide() {
  if (auto* popup = gameOverPopUp.get()) popup->Hide(true);
  UIView::Hide();
}

void ViewGameOver::ShowAnimated(AnimationDirection direction) {
  if (auto* popup = gameOverPopUp.get()) popup->Show(true);
  UIView::ShowAnimated(direction);
}

void ViewGameOver::HideAnimated(AnimationDirection direction) {
  if (auto* popup = gameOverPopUp.get()) popup->Hide(true);
  UIView::HideAnimated(direction);
}

engine::Routine ViewGameOver::DelayedGameOver() {
  co_await engine::Wait(1.0);
  if (auto* view = ViewGamePlay::instance.get())
    if (auto* p = view->gameOver.get()) p->Play();
  Games::Lobby::GameSceneController::PlayEndSound();
  StartRoutine(DelayGameOver());
}

engine::Routine ViewGameOver::DelayGameOver() {
  co_await engine::Wait(2.5);
  if (auto* popup = gameOverPopUp.get()) popup->Show(true);
  if (auto* menu = Games::Lobby::ViewMainMenu::instance.get()) menu->GameOverPopupSound();
}

// ---- the scene controller

void ViewController::StartGame() {
  if (auto* view = ViewGamePlay::instance.get()) StartRoutine(view->SetData());
}

void ViewController::ReloadGame() {
  engine::Log::Write("reloading");
  Replay();
}

void ViewController::Lobby() { GoHome(); }

void ViewController::NextButton() { GoNext(); }

}  // namespace Games::ToyCollect
