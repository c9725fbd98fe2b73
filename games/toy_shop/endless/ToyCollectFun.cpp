/*
 * Runs endless play as a loop between the managers, the play view and the parts on the belt, which
 * find one another through static instances. The spawner clones parts with pictures from a
 * shuffled bag; taking a wanted part raises the score and lowers its list entry, and the list
 * raises MakeUI so that the view refreshes its rows. A listed part that reaches the end takes a
 * heart through the view, and the last heart opens the dialog. GameState::InMenu holds the belt
 * and its parts still. Sprites are compared by pointer, so Picture has to return the same object
 * for the same item each time.
 */
#include "games/toy_shop/endless/ToyCollectFun.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/toy_shop/endless/GameOverDialog.h"
#include "shell/kit/VibrationController.h"
#include "shell/sound/SoundController.h"
#include "shell/views/ViewMainMenu.h"

namespace Games::ToyCollectMiniGame {

using engine::Node;

// ---- the shopping list

int ShoppingManager::DrawQuantity() const {
  // A quantity of 0 could never be served nor replaced: the smallest is 1.
  const int lo = std::max(1, minRange);
  // The upper end is excluded, so hi has to be at least lo + 1. Settings 1 and 4 give 1, 2 or 3;
  // settings 3 and 2 turn into 3 and 4 and give 3.
  const int hi = std::max(lo + 1, maxRange);
  return engine::Random::Range(lo, hi);
}

std::vector<int> ShoppingManager::UniqueRandomNoList(int maxRange, int count) {
  std::vector<int> out;
  // Only maxRange different numbers exist, so without this cap the loop would never end: 5 wanted
  // out of 3 gives 3.
  count = std::min(count, maxRange);
  while (static_cast<int>(out.size()) < count) {
    const int n = engine::Random::Range(0, maxRange);
    if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
  }
  return out;
}

// Appends without clearing, so it is meant to run once per shop, from OnStart; a second run would
// lengthen the list and could repeat items.
void ShoppingManager::GenerateRandomItemList() {
  for (int n : UniqueRandomNoList(Games::ToyShop::kItemCount, kListLength)) {
    const Item item = static_cast<Item>(n);
    inventoryList.emplace_back(item, DrawQuantity(), Games::ToyShop::Picture(item));
    randomItemgenerator.push_back(item);
  }
  // The member itself is raised, not a copy, because ViewGamePlay::MakeUI recognises its own
  // shop's list by address.
  MakeUI.Raise(inventoryList);
}

// The entry being replaced is still in the list during the draw, so a finished item is not a
// candidate to follow itself.
Inventory ShoppingManager::GenerateItem() {
  std::vector<int> candidates;
  for (int n = 0; n < Games::ToyShop::kItemCount; ++n)
    if (std::none_of(inventoryList.begin(), inventoryList.end(),
                     [n](const Inventory& e) { return static_cast<int>(e.item) == n; }))
      candidates.push_back(n);
  if (candidates.empty()) return inventoryList.empty() ? Inventory{} : inventoryList.front();
  // A part riding the belt now is left out while another can be drawn: it may be too near the
  // belt's end for a child to take it, and a listed part that reaches the end costs a heart.
  if (auto* belt = GameManager::instance.get()) {
    std::vector<int> offBelt;
    for (int n : candidates)
      if (!belt->Riding(static_cast<Item>(n))) offBelt.push_back(n);
    // With candidates 5, 6 and 7 and parts 5 and 6 riding, only 7 remains. If all three ride,
    // offBelt is empty and the three stay in the draw.
    if (!offBelt.empty()) candidates = std::move(offBelt);
  }
  const Item item =
      static_cast<Item>(candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))]);
  return Inventory(item, DrawQuantity(), Games::ToyShop::Picture(item));
}

// The null test keeps a part without a picture from matching an entry that has none either.
bool ShoppingManager::IsItemToBeCollected(const SpritePtr& sprite) const {
  return sprite && std::any_of(inventoryList.begin(), inventoryList.end(),
                               [&](const Inventory& e) { return e.sprite == sprite; });
}

// An unlisted sprite gives 0, the same answer as an entry with nothing left; Wanted refuses both.
int ShoppingManager::GetQuantity(const SpritePtr& sprite) const {
  for (const Inventory& e : inventoryList)
    if (e.sprite == sprite) return e.quantity;
  return 0;
}

// A new entry takes the index of the finished one, so the other rows keep their places. The event
// comes after the replacement: an entry at 1 drops to 0, is replaced, and the view receives the
// new part. An unlisted sprite changes nothing but still raises the event.
void ShoppingManager::PlaceItem(const SpritePtr& sprite) {
  std::vector<size_t> finished;
  for (size_t i = 0; i < inventoryList.size(); ++i) {
    Inventory& e = inventoryList[i];
    if (e.sprite != sprite) continue;
    if (e.quantity > 0) --e.quantity;
    if (e.quantity == 0) finished.push_back(i);
  }
  // Each finished entry makes way for a part that is on none of the five entries.
  for (size_t i : finished) inventoryList[i] = GenerateItem();
  MakeUI.Raise(inventoryList);
}

void ShoppingManager::DelayTextTutorial() { Games::ToyShop::FillInHint(TextTutorial.get()); }

// ---- the belt's spawner

engine::Routine GameManager::SetData() {
  // The state is still InMenu during this wait, at the first start and after a revive alike, so
  // the belt stands until StartGame.
  co_await engine::Wait(0.5);
  engine::Input::SetMultiTouchEnabled(false);
  StartGame();
  _IsTutorial = true;
}

void GameManager::StartGame() {
  StartSpawning(ShoppingManager::instance.get());
  gameState = GameState::InGame;
}

void GameManager::Spawn() {
  Node* templ = conveyorObject.get();
  if (!templ) return;
  Node* made = Node::Clone(*templ, parent.get());
  made->SetActive(true);
  // Reset empties this list; until then it may hold parts that have already gone, so readers must
  // test each Ref.
  productList.emplace_back(made);
  if (!PathNode.empty() && PathNode.front()) made->SetPosition(PathNode.front()->position());
  if (made->childCount() > 0)
    if (auto* look = made->GetChild(0)->Get<engine::ui::Image>()) look->sprite = GetImage();
}

// A part that has reached its last node or is in the basket may still have a live node, so a
// non-null Ref alone does not mean it is riding.
bool GameManager::Riding(Item item) const {
  const SpritePtr picture = Games::ToyShop::Picture(item);
  for (const auto& ref : productList)
    if (Node* n = ref.get())
      if (auto* part = n->Get<PathFollower>();
          part && !part->isReachedLastNode && !part->inCart() && part->Sprite() == picture)
        return true;
  return false;
}

// Taking from a bag shows each item once before the next refill, so a listed item cannot stay away
// for long. The same item can still come twice running, as the last of one bag and the first of
// the next.
SpritePtr GameManager::GetImage() {
  if (randomInts.empty()) RegenerateList();
  const int n = randomInts.front();
  randomInts.erase(randomInts.begin());
  return Games::ToyShop::Picture(static_cast<Item>(n));
}

// The last pass shuffles the complete bag. GetImage calls this only when the bag is empty;
// leftovers would be mixed in and make an item appear twice in one bag.
void GameManager::RegenerateList() {
  for (int n = 0; n < Games::ToyShop::kItemCount; ++n) {
    randomInts.push_back(n);
    Games::ToyShop::Shuffle(randomInts);
  }
}

void ScoreManager::AddScore() {
  ++score;
  // The event carries the new total, not the gain, so SetScore overwrites its number.
  ScoreAdded.Raise(score);
}

// ---- the play view

void ViewGamePlay::OnCreate() {
  UIView::OnCreate();
  instance = this;
}

void ViewGamePlay::OnEnable() {
  engine::Log::Write("enble+++ ");
  livesCount = 3;
  if (auto* t = livesCountTxt.get()) t->text = std::to_string(livesCount);
  _isBeltCheck = true;
  for (TaskUIList& row : taskUIlist)
    if (auto* tick = row.tickMark.get()) tick->node()->SetActive(false);
  // These events are static and outlive the view, so OnDisable must remove both handlers, using
  // `this` as the key. The shop raises its first list from OnStart; a view that subscribed later
  // would miss it.
  ShoppingManager::MakeUI.Subscribe([this](const std::vector<Inventory>& list) { MakeUI(list); }, this);
  ScoreManager::ScoreAdded.Subscribe([this](int n) { SetScore(n); }, this);
}

void ViewGamePlay::OnDisable() {
  ShoppingManager::MakeUI.Unsubscribe(static_cast<const void*>(this));
  ScoreManager::ScoreAdded.Unsubscribe(static_cast<const void*>(this));
}

void ViewGamePlay::Show() {
  if (auto* tint = tintOverLay.get()) tint->node()->SetActive(false);
  UIView::Show();
}

void ViewGamePlay::MakeUI(const std::vector<Inventory>& list) {
  // Only the list of this copy's own shop: during a replay the old copy is still there when the new
  // shop raises its first list, and must neither count it nor fade the new copy's hint out.
  auto* own = ShoppingManager::instance.get();
  // `instance` is the shop created last, so an old view sees the new shop here and the address
  // test passes; the scene test is what turns the old view away.
  if (!own || &list != &own->inventoryList || own->node()->scene() != node()->scene()) return;
  ++temp;
  for (size_t i = 0; i < taskUIlist.size() && i < list.size(); ++i) {
    TaskUIList& row = taskUIlist[i];
    if (auto* img = row.image.get()) img->sprite = list[i].sprite;
    if (auto* t = row.text.get()) t->text = " x " + std::to_string(list[i].quantity);
    TotalItem = list[i].quantity;
    if (list[i].quantity == 0)
      if (auto* tick = row.tickMark.get()) {
        tick->node()->SetActive(true);
        if (auto* mark = tick->node()->Get<TickMark>()) mark->Animate();
      }
    // Raise 1 is the opening list and raise 2 follows the first part placed, so the hint leaves
    // after the first success.
    if (temp == 2)
      if (auto* shop = ShoppingManager::instance.get())
        if (auto* hint = shop->TextTutorial.get(); hint && hint->node()->activeInHierarchy())
          Games::ToyShop::FadeOutHint(hint);
  }
}

void ViewGamePlay::SetScore(int n) {
  if (auto* t = score.get()) t->text = std::to_string(n);
  ScoreInt = n;
  engine::Log::Write("score int :" + std::to_string(n));
}

void ViewGamePlay::ConsumeHeart() {
  // After the last heart nothing more is lost: no count below 0, no second game over.
  if (over_ || totalHeart <= 0) return;
  livesCount = std::max(0, livesCount - 1);
  if (auto* t = livesCountTxt.get()) t->text = std::to_string(livesCount);
  // Lowered before it serves as an index: 3 becomes 2 and switches off heartList[2], so hearts go
  // out from the end of the list.
  --totalHeart;
  if (totalHeart >= 0 && totalHeart < static_cast<int>(heartList.size()))
    if (auto* heart = heartList[static_cast<size_t>(totalHeart)].get()) heart->SetEnabled(false);
  if (totalHeart == 0) {
    // Both flags change before the dialog opens: over_ shuts out further losses, and _isBeltCheck
    // stops the belt picture through BeltRuns.
    over_ = true;
    _isBeltCheck = false;
    GameOver();
  }
}

void ViewGamePlay::GameOver() {
  if (auto* tint = tintOverLay.get()) tint->node()->SetActive(true);
  CompleteAnimation();
}

void ViewGamePlay::CompleteAnimation() {
  engine::Log::Write("game over: ");
  if (auto* p = gameOver.get()) p->Play();
  if (auto* dialog = ViewGameOver::instance.get()) dialog->GameOver();
}

// Restores the lives text, the belt picture and the tint only. The hearts and over_ belong to
// Reset, so a revive needs both calls.
void ViewGamePlay::ResetRevive() {
  engine::Log::Write("ResetRevive+++ ");
  livesCount = 3;
  _isBeltCheck = true;
  if (auto* t = livesCountTxt.get()) t->text = std::to_string(livesCount);
  if (auto* tint = tintOverLay.get()) tint->node()->SetActive(false);
}

void ViewGamePlay::Reset() {
  totalHeart = 3;
  over_ = false;
  for (auto& heart : heartList)
    if (heart) heart->SetEnabled(true);
  if (auto* gm = GameManager::instance.get()) {
    // Parts left on the belt must go, or a listed one near the end could cost a new heart right
    // after the revive.
    for (auto& item : gm->productList)
      if (Node* n = item.get()) engine::Destroy(n);
    gm->productList.clear();
  }
}

void ViewGamePlay::MakeItemCaptureParticle() {
  if (auto* p = itemCapturedParticles.get()) p->Play();
}

void ViewGamePlay::ReloadButtonClicked() {
  if (auto* c = ViewController::instance.get()) c->ReloadGame();
}

void ViewGamePlay::HomeButtonClicked() {
  if (auto* c = ViewController::instance.get()) c->Lobby();
}

// ---- a part on the belt

SpritePtr PathFollower::Sprite() const {
  // Without a childObject the first child is used, the same one Spawn gives the picture to. A
  // missing child or Image gives null, which counts as unlisted.
  Node* child = childObject.get();
  if (!child) child = node()->childCount() > 0 ? node()->GetChild(0) : nullptr;
  auto* look = child ? child->Get<engine::ui::Image>() : nullptr;
  return look ? look->sprite : nullptr;
}

namespace {

// The belt and its parts stand while the spawner is in the menu.
bool BeltHalted() {
  // A missing spawner counts as halted too.
  auto* gm = GameManager::instance.get();
  return !gm || gm->gameState == GameState::InMenu;
}

}  // namespace

bool PathFollower::Halted() const { return BeltHalted(); }

bool PathFollower::Wanted() const {
  auto* shop = ShoppingManager::instance.get();
  const SpritePtr sprite = Sprite();
  return shop && shop->isItemExistInOrder(sprite) && shop->GetQuantity(sprite) > 0;
}

void PathFollower::TakeRightPart() {
  if (auto* sound = Games::Lobby::SoundController::instance.get()) sound->PlayRandomHappySound();
  node()->SetLocalScale({1, 1, 1});
  FlyIntoCart();
  if (auto* scores = ScoreManager::instance.get()) scores->AddScore();
  if (auto* haptics = Games::Lobby::VibrationController::instance.get()) haptics->Impact();
  if (auto* shop = ShoppingManager::instance.get()) shop->PlaceItem(Sprite());
  if (auto* view = ViewGamePlay::instance.get()) view->MakeItemCaptureParticle();
  // Keeps AtBeltEnd from charging a heart for this part while its kind is still listed, as when 1
  // of 3 has been taken.
  isCollected = true;
}

// The list is read on arrival, not at spawn, so a part that became listed during its ride costs a
// heart. isHeartConsumed limits each part to one heart, even if this runs twice.
void PathFollower::AtBeltEnd() {
  auto* shop = ShoppingManager::instance.get();
  if (shop && shop->IsItemToBeCollected(Sprite())) {
    if (!isCollected && !isHeartConsumed)
      if (auto* view = ViewGamePlay::instance.get()) view->ConsumeHeart();
    isHeartConsumed = true;
  }
  RemoveAnimated();
}

bool BeltScroller::Halted() const { return BeltHalted(); }

// ---- the scene controller

void ViewController::Reveal() {
  SceneController::Reveal();
  // Play starts with the first reveal (later blinks are the way home).
  if (started_) return;
  // Without this flag a later reveal would run SetData again and set the game back to InGame.
  started_ = true;
  if (auto* gm = GameManager::instance.get()) StartRoutine(gm->SetData());
}

void ViewController::ReloadGame() {
  engine::Log::Write("reloading");
  Replay();
}

void ViewController::Lobby() { GoHome(); }

}  // namespace Games::ToyCollectMiniGame
