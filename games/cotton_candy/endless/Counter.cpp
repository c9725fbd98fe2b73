/*
 * Runs the counter: it brings in customers with an order, shows the items of the chosen group, and
 * puts each chosen item on the candy. DelayStart opens with a tutorial customer whose order is set
 * in advance; GameStart then switches to random orders on both sides. The chosen group drives
 * everything in the strip: CreateDecorations refills the buttons for it, and a tap goes to
 * ButtonSelectDecoration, which fades the item in and leads on to the next group. The tutorial
 * flag is shared by these methods, so it must be set before the strip is filled. GameOver sends
 * the customers away, and ResetRevive clears their orders and restores the lives.
 */
#include "games/cotton_candy/endless/Counter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Tweens.h"
#include "games/cotton_candy/endless/Customers.h"
#include "games/cotton_candy/endless/Manager.h"
#include "shell/kit/Counter.h"
#include "shell/kit/CustomerFigure.h"
#include "shell/map/ViewMap.h"
#include "shell/sound/SoundController.h"
#include "shell/views/LobbyRequests.h"
#include "shell/views/ViewMainMenu.h"

namespace Games::CottonCandyMiniGame {

using engine::Color;
using engine::Node;
using Games::Lobby::SoundController;

namespace {
using Games::CottonCandyCommon::EvenFlags;
const Color kGray{0.55f, 0.55f, 0.55f, 1};

// White shows a picture in its own colours and grey marks it as disabled. A missing picture is
// ignored, so callers needn't test.
void SetWhite(engine::ui::Image* img, bool white) {
  if (img) img->color = white ? Color::White() : kGray;
}
}  // namespace

// One flag per item index, where true hides the lock picture. The lists also cap how many items a
// group shows, so each must be at least as long as its group; the pairing of list and group is
// made in CreateDecorations.
std::vector<bool> GameData::UnlockedPearls = EvenFlags(16);
std::vector<bool> GameData::UnlockedFruitsCakes = EvenFlags(16);
std::vector<bool> GameData::UnlockedHeartsFlowers = EvenFlags(24);
std::vector<bool> GameData::UnlockedCottonBags = EvenFlags(16);
std::vector<bool> GameData::UnlockedBows = EvenFlags(8);
std::vector<bool> GameData::UnlockedToys = EvenFlags(16);

void DecorateBtns::btnClick() {
  if (auto* core = DecorationsMenuScript::Instance.get()) {
    core->SuccessSound();
    // The whole strip is reset first and this button marked afterwards. The other way round, the
    // loop would wipe the mark, as this button is in the strip too.
    if (Node* holder = core->DecorationsButtonsHolder.get())
      for (const auto& child : holder->children())
        if (auto* b = child->Get<DecorateBtns>())
          if (auto* bg = b->btnImg.get()) bg->sprite = blueBtnImg;
  }
  if (auto* bg = btnImg.get()) bg->sprite = redBtnImg;
}

// ---------------------------------------------------------------- checks and sounds

bool DecorationsMenuScript::CheckSceneData() const {
  // The minimum sizes come from the tutorial's order, which reads stick 2, shape 1, candy 2, fruit
  // 0 and flower 3. The fruit and candy pairs must be equally long because the strip shows one
  // list and a tap reads the other at the same index.
  const bool parts = stickes.size() >= 3 && shapes.size() >= 2 && decorateCandy.size() >= 3 && !decorateFruit.empty() &&
                     flower.size() >= 4 && fruit.size() == decorateFruit.size() && candy.size() == decorateCandy.size();
  const size_t largest = std::max({stickes.size(), shapes.size(), fruit.size(), candy.size(), flower.size()});
  // Strip and pool are counted together, since buttons wander between them. The six sticks need at
  // least six in all.
  const size_t buttons = (DecorationsButtonsHolder ? DecorationsButtonsHolder->childCount() : 0) +
                         (HiddenButtonsHolder ? HiddenButtonsHolder->childCount() : 0);
  // A revive restores kReviveLives, which may exceed the starting lives, so the hearts must cover
  // the larger number.
  const bool ok = parts && heartList.size() >= static_cast<size_t>(std::max(lives, kReviveLives)) && buttons >= largest &&
                  leftTemplate && rightTemplate && tutorialTemplate && candyDoneObj;
  if (!ok)
    engine::Log::Write("cotton candy counter: the scene lacks the tutorial's parts, hearts, item buttons or a template");
  return ok;
}

// A jingle and a happy voice together; without a sound controller the call does nothing, as with
// the other sound helpers here.
void DecorationsMenuScript::SuccessSound() {
  if (auto* s = SoundController::instance.get()) {
    s->SuccessSound();
    s->PlayRandomHappySound();
  }
}
void DecorationsMenuScript::UnHappySound() {
  if (auto* s = SoundController::instance.get()) {
    s->WrongSound();
    s->PlayRandomSadSound();
  }
}
void DecorationsMenuScript::CloudSound() {
  if (auto* s = SoundController::instance.get()) s->ThinkingCloueSound();
}
void DecorationsMenuScript::CoinCollectSound() {
  if (auto* s = SoundController::instance.get()) s->CoinCollectSound();
}
void DecorationsMenuScript::ButtonSound() {
  if (auto* m = Games::Lobby::ViewMainMenu::instance.get()) m->ButtonSound();
}
void DecorationsMenuScript::ReloadScene() {
  if (auto* m = CottonCandyMiniGameManager::instance.get()) m->Replay();
}
void DecorationsMenuScript::HomeButton() {
  if (auto* m = CottonCandyMiniGameManager::instance.get()) m->GoHome();
}

// ---------------------------------------------------------------- the flow

engine::Routine DecorationsMenuScript::DelayStart() {
  co_await engine::Wait(0.5f);
  if (auto* b = blockImg.get()) b->SetEnabled(false);
  animDecorations = node()->Get<engine::anim::Animator>();
  // The parts have no sprite yet; at alpha 0 they also skip the fade-out when the first item
  // arrives.
  ResetCandyColor();
  if (Node* hand = tutorialHandObj.get()) hand->SetActive(false);
  if (auto* t = livesCount.get()) t->text = std::to_string(lives);
  Games::Kit::ShutDustbin(leftDustBin.get());
  // The customer comes before the strip is filled: this call sets the tutorial flag and the wanted
  // stick, and CreateDecorations and its delayed follow-up read both.
  CreateTutorialCharacter();
  ButtonDecorationsGroupClicked(2);
  if (auto* t = TargetManager::Instance.get())
    if (leftDustBin && t->dustbinBasePos) engine::Tween::Move(leftDustBin->node(), t->dustbinBasePos->position(), delayMenuAnim);
  // Leaves the stick button as the only open group, because a candy starts with its stick.
  BtnDisable();
}

// Clones the template under its off-screen base, slides it to the end point and gives it a random
// look. Returns null without a template or a base; without an end point the customer stays at the
// base.
Node* DecorationsMenuScript::NewCustomer(Node* templ, Node* base, Node* end, bool right, bool tutorial) {
  if (!templ || !base) return nullptr;
  Node* c = Node::Clone(*templ, base);
  c->SetActive(true);
  if (end) engine::Tween::Move(c, end->position(), characterSwipDelay);
  c->SetLocalScale({1, 1, 1});
  c->SetLocalPosition({0, 0, 0});
  // The lower limit of 1 keeps the range valid when there are no looks. If no look comes back, the
  // clone keeps the figure of its template.
  const auto look = Games::CustomerLook(engine::Random::Range(0, std::max<int>(1, static_cast<int>(Games::CustomerLooks().size()))));
  engine::anim::SkeletonImage* figure = nullptr;
  CustomerRigBase* rig = nullptr;
  // The figure and the rig are held by the cloud component, whose type differs for each kind of
  // customer, so the two flags must match the template passed in.
  if (tutorial) {
    if (auto* t = c->Get<TutorialLeftCloudAnim>()) figure = t->character.get(), rig = t->sideCharacter.get();
  } else if (right) {
    if (auto* r = c->Get<RightCloudAnim>()) figure = r->character.get(), rig = r->sideCharacter.get();
  } else if (auto* l = c->Get<LeftCloudAnim>()) {
    figure = l->character.get(), rig = l->sideCharacter.get();
  }
  if (figure && look) {
    // New skeleton data takes effect through the clear and forced rebuild; the idle animation is
    // started only after that, on the new figure.
    figure->skeletonData = look;
    figure->Clear();
    figure->Initialize(true);
  }
  if (rig) rig->IdelAnim();
  return c;
}

// Records an order and shows it in the customer's cloud. The parts must come as stick, shape,
// candy, fruit, flower. They are appended, so the list must be empty beforehand: a second call on
// a full list would leave ten entries. The Random fields hold only the latest order, so with two
// customers they describe the second.
void DecorationsMenuScript::SetOrder(Node* customer, std::vector<SpritePtr>& order, const SpritePtr parts[5]) {
  RandomStick = parts[0], RandomShape = parts[1], RandomCandy = parts[2], RandomFruit = parts[3], RandomFlower = parts[4];
  engine::ui::Image* images[5] = {};
  // The tutorial cloud and the endless clouds are reached through different types, hence two
  // lookups. With no customer the order is still recorded, only without pictures.
  if (auto* t = customer ? customer->Get<TutorialLeftCloudAnim>() : nullptr) {
    images[0] = t->stick.get(), images[1] = t->shape.get(), images[2] = t->candy.get(), images[3] = t->fruit.get(),
    images[4] = t->flower.get();
  } else if (auto* b = customer ? customer->Get<CloudAnimBase>() : nullptr) {
    images[0] = b->stick.get(), images[1] = b->shape.get(), images[2] = b->candy.get(), images[3] = b->fruit.get(),
    images[4] = b->flower.get();
  }
  for (int i = 0; i < 5; ++i) {
    order.push_back(parts[i]);
    if (images[i]) images[i]->sprite = parts[i];
  }
}

void DecorationsMenuScript::CreateTutorialCharacter() {
  auto* t = TargetManager::Instance.get();
  tutorialfirstCaracterCandy =
      NewCustomer(tutorialTemplate.get(), t ? t->leftBaseMenu.get() : nullptr, t && t->leftEndPoint ? t->leftEndPoint->node() : nullptr,
                  false, true);
  if (stickes.size() >= 3 && shapes.size() >= 2 && decorateCandy.size() >= 3 && !decorateFruit.empty() && flower.size() >= 4) {
    // Always the same order, because the tutorial's pointer aims at these very indices. Change
    // them together with DelayTutorialOpen, DelayStickTutorialHand and the minimum sizes in
    // CheckSceneData.
    const SpritePtr parts[5] = {stickes[2], shapes[1], decorateCandy[2], decorateFruit[0], flower[3]};
    SetOrder(tutorialfirstCaracterCandy.get(), leftCustomer, parts);
  }
  _IsTutorial = true;
}

// Half a second later, fills the strip with the sticks and slides both side panels to their
// targets.
engine::Routine DecorationsMenuScript::PanelAnim() {
  co_await engine::Wait(0.5f);
  ButtonDecorationsGroupClicked(2);
  if (auto* t = TargetManager::Instance.get()) {
    if (leftMenu && t->leftTargetMenu) engine::Tween::Move(leftMenu.get(), t->leftTargetMenu->position(), delayMenuAnim);
    if (rightMenu && t->rightTargetMenu) engine::Tween::Move(rightMenu.get(), t->rightTargetMenu->position(), delayMenuAnim);
  }
}

void DecorationsMenuScript::GameStart() {
  // The reset waits a second before it refills the strip. By then the tutorial flag below is
  // false, so the buttons come up ready to tap.
  StartRoutine(ResetPanelAndCandy());
  _IsTutorial = false;
  // The tutorial locks scrolling while it points at an item, so it has to be released here.
  if (auto* s = scrollRect.get()) s->SetEnabled(true);
  CreateFirstCharacter();
  // The tutorial switched the stick button off; the reset's BtnDisable touches only the other four
  // groups and wouldn't bring it back.
  if (auto* p = LeftPanelCandy::Instance.get()) SwitchGroupButton(p->stickBtn.get(), p->stickIcon.get(), true);
  // The method is invoked by its name as text, so a rename must change this string too.
  Invoke("CreateSecondCharacter", callSecondChar);
}

void DecorationsMenuScript::CreateFirstCharacter() {
  auto* t = TargetManager::Instance.get();
  firstCaracterCandy = NewCustomer(leftTemplate.get(), t ? t->leftBaseMenu.get() : nullptr,
                                   t && t->leftEndPoint ? t->leftEndPoint->node() : nullptr, false, false);
  // Each part is drawn independently, so all five lists must be non-empty. With 6 sticks, 4
  // shapes, 5 candies, 5 fruits and 4 flowers there are 2400 possible orders.
  const SpritePtr parts[5] = {stickes[engine::Random::Range(0, static_cast<int>(stickes.size()))],
                              shapes[engine::Random::Range(0, static_cast<int>(shapes.size()))],
                              decorateCandy[engine::Random::Range(0, static_cast<int>(decorateCandy.size()))],
                              decorateFruit[engine::Random::Range(0, static_cast<int>(decorateFruit.size()))],
                              flower[engine::Random::Range(0, static_cast<int>(flower.size()))]};
  SetOrder(firstCaracterCandy.get(), leftCustomer, parts);
}

// The right-hand twin of CreateFirstCharacter: its own template, base and end point, with the
// order going to rightCustomer.
void DecorationsMenuScript::CreateSecondCharacter() {
  auto* t = TargetManager::Instance.get();
  secondCaracterCandy = NewCustomer(rightTemplate.get(), t ? t->rightBaseMenu.get() : nullptr,
                                    t && t->rightEndPoint ? t->rightEndPoint->node() : nullptr, true, false);
  const SpritePtr parts[5] = {stickes[engine::Random::Range(0, static_cast<int>(stickes.size()))],
                              shapes[engine::Random::Range(0, static_cast<int>(shapes.size()))],
                              decorateCandy[engine::Random::Range(0, static_cast<int>(decorateCandy.size()))],
                              decorateFruit[engine::Random::Range(0, static_cast<int>(decorateFruit.size()))],
                              flower[engine::Random::Range(0, static_cast<int>(flower.size()))]};
  SetOrder(secondCaracterCandy.get(), rightCustomer, parts);
}

engine::Routine DecorationsMenuScript::GameOver() {
  // Set before the wait, so that code testing the flag sees the end of the game at once and not
  // half a second later.
  _IsGameOver = true;
  if (auto* serve = DragAndDropCandy::Instance.get()) serve->ResetdustbinCandy();
  co_await engine::Wait(0.5f);
  if (auto* dialog = GameOverMiniGameCotton::instance.get()) dialog->GameOver();
  // Both customers leave, those not already leaving after a serve or a time-out.
  if (Node* c = firstCaracterCandy.get())
    if (auto* l = c->Get<LeftCloudAnim>(); l && l->slot.Leave()) l->StartRoutine(l->CloudCloseAnimaion());
  if (Node* c = secondCaracterCandy.get())
    if (auto* r = c->Get<RightCloudAnim>(); r && r->slot.Leave()) r->StartRoutine(r->CloudCloseAnimaion());
  // Hides the unfinished candy and drops its sprites, then stops it from being dragged.
  // ResetPanelAndCandy is what enables the drag again.
  ResetCandyColor();
  for (auto* img : {CottonBag.get(), stickImg.get(), fruitImg.get(), candyImg.get(), flowerImg.get()})
    if (img) img->sprite = nullptr;
  if (candyDoneObj)
    if (auto* d = candyDoneObj->Get<engine::ui::Draggable>()) d->SetEnabled(false);
  if (auto* p = gameOver.get()) p->Play();
}

// Clears what is left of the lost round before play goes on. The order lists must be emptied
// because SetOrder appends to them. No new customers are made here; the caller has to bring them
// in.
void DecorationsMenuScript::ResetRevive() {
  leftCustomer.clear();
  rightCustomer.clear();
  selectedCandy.clear();
  if (Node* c = firstCaracterCandy.get()) engine::Destroy(c);
  if (Node* c = secondCaracterCandy.get()) engine::Destroy(c);
  Games::Kit::RestoreLives(lives, kReviveLives, livesCount.get(), heartList);
}

// ---------------------------------------------------------------- the panel

void DecorationsMenuScript::SwitchGroupButton(engine::ui::Button* b, engine::ui::Image* icon, bool on) {
  if (b) {
    b->interactable = on;
    SetWhite(b->node()->Get<engine::ui::Image>(), on);
  }
  SetWhite(icon, on);
}

// The strip's button at an index, or null when the strip is missing or shorter than that. Callers
// pass indices from 0 up.
Node* DecorationsMenuScript::ItemButton(int i) const {
  Node* holder = DecorationsButtonsHolder.get();
  return holder && i < holder->childCount() ? holder->GetChild(i) : nullptr;
}

// Opens a group: hides the tutorial pointer, which may still sit on an item of the old group, and
// refills the strip.
void DecorationsMenuScript::ButtonDecorationsGroupClicked(int group) {
  selectedGroup = group;
  if (auto* g = tutorialObj.get()) g->alpha = 0;
  bTopMenuVisible = true;
  CreateDecorations();
}

void DecorationsMenuScript::CreateDecorations() {
  // Both lists are copied as a pair, so an item and its lock flag share one index.
  switch (selectedGroup) {
    case 1: items = shapes, unlocked = GameData::UnlockedPearls; break;
    case 2: items = stickes, unlocked = GameData::UnlockedFruitsCakes; break;
    case 3: items = fruit, unlocked = GameData::UnlockedHeartsFlowers; break;
    case 4: items = candy, unlocked = GameData::UnlockedCottonBags; break;
    case 5: items = flower, unlocked = GameData::UnlockedBows; break;
    case 6: items = ToysSpites, unlocked = GameData::UnlockedToys; break;
    default: items = shapes; break;
  }
  Node* holder = DecorationsButtonsHolder.get();
  Node* spare = HiddenButtonsHolder.get();
  if (!holder || !spare) return;
  // The shorter list decides: 6 sticks with 16 flags give 6 buttons, and the strip becomes 6 x 130
  // = 780 high, which fits the 850 viewport without scrolling.
  const int count = static_cast<int>(std::min(items.size(), unlocked.size()));
  if (auto* r = holder->Get<engine::ui::RectLayout>()) r->SetSizeDelta({100, 130 * static_cast<float>(count)});
  auto* look = DecorateBtns::Instance.get();
  for (int i = 0; i < count; ++i) {
    Node* b = nullptr;
    // Buttons already in the strip are reused first, then taken from the pool. When both run out,
    // the remaining items are left off.
    if (holder->childCount() > i) {
      b = holder->GetChild(i);
    } else if (spare->childCount() > 0) {
      b = spare->GetChild(0);
      b->SetParent(holder, false);
      // Placed last, so that the button's child index equals i; ItemButton relies on that match.
      b->SetAsLastSibling();
    } else {
      break;
    }
    if (auto* r = b->Get<engine::ui::RectLayout>()) {
      r->SetAnchors({0.5f, 1}, {0.5f, 1});
      // Centres each button in its 130-high slot, measured from the top: the first at -65, the
      // second at -195, the sixth at -715.
      r->SetAnchoredPosition({0, -65 - 130 * static_cast<float>(i)});
    }
    if (Node* icon = b->GetChild(1))
      if (auto* img = icon->Get<engine::ui::Image>()) img->sprite = items[static_cast<size_t>(i)];
    if (Node* lock = b->GetChild(2)) lock->SetActive(!unlocked[static_cast<size_t>(i)]);
    auto* click = b->Get<engine::ui::Button>();
    if (click) {
      // A reused button still carries the listener of its former group; without the removal one
      // tap would choose two items.
      click->onClick.RemoveAllListeners();
      click->onClick.AddListener([this, i] { ButtonSelectDecoration(i); });
    }
    auto* own = b->Get<DecorateBtns>();
    if (own && own->btnImg && look) own->btnImg->sprite = look->blueBtnImg;
    // In the tutorial the buttons come up grey and locked; DelayTutorialOpen opens the wanted one
    // after a pause.
    const bool on = !_IsTutorial;
    if (_IsTutorial) StartRoutine(DelayTutorialOpen());
    if (click) click->interactable = on;
    if (own) {
      SetWhite(own->btnImg.get(), on);
      SetWhite(own->icon.get(), on);
    }
  }
  // Surplus buttons go back to the pool from the end, so a removal doesn't shift those still to be
  // visited. Going from 6 sticks to 4 shapes returns indices 5 and 4.
  for (int i = holder->childCount() - 1; i >= count; --i) {
    Node* b = holder->GetChild(i);
    b->SetParent(spare, false);
    b->SetLocalPosition({0, 0, 0});
  }
  if (auto* s = scrollRect.get()) s->SetVerticalNormalizedPosition(1);  // the top of the strip
}

void DecorationsMenuScript::ButtonSelectDecoration(int index) {
  if (auto* b = BlockClicks::Instance.get()) {
    // Touches stop at once, so a second tap can't choose another item during the change. The
    // delayed call then releases them after half a second, and cancels any earlier release still
    // waiting.
    b->SetBlockAll(true);
    b->SetBlockAllDelay(0.5f, false);
  }
  ButtonSound();
  if (auto* g = tutorialObj.get()) g->alpha = 0;
  auto* panel = LeftPanelCandy::Instance.get();
  const size_t i = static_cast<size_t>(index);
  // Opens the button of the next group. In the endless game the player moves on by tapping it; in
  // the tutorial the current group is closed and the next one is shown straight away.
  auto next = [&](engine::ui::Button* onBtn, engine::ui::Image* onIcon, engine::ui::Button* offBtn,
                  engine::ui::Image* offIcon, int nextGroup) {
    SwitchGroupButton(onBtn, onIcon, true);
    if (_IsTutorial) {
      SwitchGroupButton(offBtn, offIcon, false);
      ButtonDecorationsGroupClicked(nextGroup);
    }
  };
  // The steps run stick 2, shape 1, fruit 3, candy 4, flower 5. Each index is tested against its
  // list before use, as the strip may have been filled from another one.
  switch (selectedGroup) {
    case 1:
      if (i < shapes.size()) StartRoutine(ChangeSpite(CottonBag, shapes[i]));
      if (panel) next(panel->fruitBtn.get(), panel->fruitIcon.get(), panel->shapeBtn.get(), panel->shapeIcon.get(), 3);
      break;
    case 2:
      if (i < stickes.size()) StartRoutine(ChangeSpite(stickImg, stickes[i]));
      if (panel) next(panel->shapeBtn.get(), panel->shapeIcon.get(), panel->stickBtn.get(), panel->stickIcon.get(), 1);
      break;
    case 3:
      if (i < decorateFruit.size()) StartRoutine(ChangeSpite(fruitImg, decorateFruit[i]));
      if (panel) next(panel->candyBtn.get(), panel->candyIcon.get(), panel->fruitBtn.get(), panel->fruitIcon.get(), 4);
      break;
    case 4:
      if (i < decorateCandy.size()) StartRoutine(ChangeSpite(candyImg, decorateCandy[i]));
      if (panel) next(panel->flowerBtn.get(), panel->flowerIcon.get(), panel->candyBtn.get(), panel->candyIcon.get(), 5);
      break;
    case 5:
      if (i < flower.size()) StartRoutine(ChangeSpite(flowerImg, flower[i]));
      // The flower is the last step, so there is no next group. The tutorial now shows the drag to
      // the customer, and the flower just tapped is locked against a second tap.
      if (_IsTutorial) {
        DelayTutorialHandObj();
        if (Node* b = ItemButton(3))
          if (auto* click = b->Get<engine::ui::Button>()) click->interactable = false;
      }
      break;
    default: break;
  }
}

// Only creates the fade routine; it has to be passed to StartRoutine to run.
engine::Routine DecorationsMenuScript::ChangeSpite(engine::Ref<engine::ui::Image> image, SpritePtr sprite) {
  return Games::CottonCandyCommon::CrossFade(std::move(image), std::move(sprite));
}

// Makes the parts invisible but keeps their sprites. With alpha at 0, the next cross-fade skips
// its fade-out and takes the new sprite directly.
void DecorationsMenuScript::ResetCandyColor() {
  for (auto* img : {CottonBag.get(), stickImg.get(), fruitImg.get(), candyImg.get(), flowerImg.get()})
    if (img) img->color = {1, 1, 1, 0};
}

// Closes the four groups after the stick. They open again one at a time as ButtonSelectDecoration
// moves through the steps.
void DecorationsMenuScript::BtnDisable() {
  if (auto* p = LeftPanelCandy::Instance.get()) {
    SwitchGroupButton(p->shapeBtn.get(), p->shapeIcon.get(), false);
    SwitchGroupButton(p->fruitBtn.get(), p->fruitIcon.get(), false);
    SwitchGroupButton(p->candyBtn.get(), p->candyIcon.get(), false);
    SwitchGroupButton(p->flowerBtn.get(), p->flowerIcon.get(), false);
  }
}

// Prepares an empty candy after a one-second pause: clears the parts, puts the candy back at its
// home with its scale, rotation and visibility restored, and returns the panel to the stick step.
engine::Routine DecorationsMenuScript::ResetPanelAndCandy() {
  engine::Log::Write("reset candy:: ");
  co_await engine::Wait(1);
  ResetCandyColor();
  for (auto* img : {CottonBag.get(), stickImg.get(), fruitImg.get(), candyImg.get(), flowerImg.get()})
    if (img) img->sprite = nullptr;
  if (Node* c = candyDoneObj.get()) {
    if (resetCandyPos) c->SetPosition(resetCandyPos->position());
    c->SetLocalScale({1, 1, 1});
    c->SetLocalEulerAngles({0, 0, 0});
    // A served or ended candy may have been left undraggable and faded, so both states are set
    // back explicitly.
    if (auto* d = c->Get<engine::ui::Draggable>()) d->SetEnabled(true);
    if (auto* g = c->Get<engine::ui::Group>()) g->alpha = 1;
  }
  if (auto* b = blockImg.get()) b->SetEnabled(false);
  ButtonDecorationsGroupClicked(2);
  BtnDisable();
  selectedCandy.clear();
}

// Half a second after the strip is filled in the tutorial, closes all items and opens the one the
// customer ordered, with the pointer on it.
engine::Routine DecorationsMenuScript::DelayTutorialOpen() {
  co_await engine::Wait(0.5f);
  auto* panel = LeftPanelCandy::Instance.get();
  if (panel) {
    if (_IsTutorial && panel->stickBtn) panel->stickBtn->interactable = false;
    for (auto* b : {panel->shapeBtn.get(), panel->candyBtn.get(), panel->fruitBtn.get(), panel->flowerBtn.get()})
      if (b) b->interactable = false;
  }
  // Lights a button and puts the pointer under its icon, so it follows the button. The last line
  // can only enable: passing false leaves the button as it was, which the stick step needs for its
  // later opening.
  auto point = [this](Node* b, bool interactable) {
    if (!b) return;
    auto* own = b->Get<DecorateBtns>();
    if (auto* g = tutorialObj.get()) {
      g->alpha = 1;
      if (Node* icon = b->GetChild(1)) {
        g->node()->SetParent(icon, false);
        g->node()->SetLocalPosition({15, -70, 0});
      }
    }
    if (own) {
      SetWhite(own->btnImg.get(), true);
      SetWhite(own->icon.get(), true);
    }
    if (auto* click = b->Get<engine::ui::Button>()) click->interactable = interactable || click->interactable;
  };
  Node* holder = DecorationsButtonsHolder.get();
  for (int i = 0; holder && i < holder->childCount(); ++i) {
    if (auto* s = scrollRect.get()) s->SetEnabled(false);
    Node* b = holder->GetChild(i);
    auto* click = b->Get<engine::ui::Button>();
    auto* own = b->Get<DecorateBtns>();
    if (click) click->interactable = false;
    if (own) {
      SetWhite(own->btnImg.get(), false);
      SetWhite(own->icon.get(), false);
    }
    const auto* icon = own && own->icon ? own->icon.get() : nullptr;
    // The match is by sprite, which works because the order and the strip take theirs from the
    // same list. The stick is lit now but can be tapped only 1.3 seconds later.
    if (icon && icon->sprite && icon->sprite == RandomStick && selectedGroup == 2) {
      point(b, false);
      Invoke("DelayStickTutorialHand", 1.3f);
    } else if (icon && icon->sprite && icon->sprite == RandomShape && selectedGroup == 1) {
      if (Node* two = ItemButton(2))
        if (auto* c2 = two->Get<engine::ui::Button>()) c2->interactable = true;
      point(b, true);
    }
  }
  // For these groups the wanted item is known by its index in the tutorial's order: flower 3,
  // candy 2, fruit 0. Sticks and shapes give -1, as the loop above has dealt with them.
  const int target = selectedGroup == 5 ? 3 : selectedGroup == 4 ? 2 : selectedGroup == 3 ? 0 : -1;
  if (target >= 0) point(ItemButton(target), true);
}

// Runs by name from DelayTutorialOpen; index 2 is the stick of the tutorial's order.
void DecorationsMenuScript::DelayStickTutorialHand() {
  if (auto* g = tutorialObj.get()) g->alpha = 1;
  if (Node* b = ItemButton(2))
    if (auto* click = b->Get<engine::ui::Button>()) click->interactable = true;
}

// Shows the hand moving to the customer as a hint to drag the finished candy there. Does nothing
// without a hand or a customer.
void DecorationsMenuScript::DelayTutorialHandObj() {
  Node* hand = tutorialHandObj.get();
  Node* customer = tutorialfirstCaracterCandy.get();
  if (!hand || !customer) return;
  hand->SetActive(true);
  // Read once, so the hand heads for the place where the customer stands now, even if it moves
  // later.
  const engine::Vec3 to = customer->position();
  engine::Tween::Move(hand, to, 0.5f);
  // Ends an earlier loop first, or two sequences would pull at the same hand.
  TutorialSequence.Kill();
  auto* img = hand->Get<engine::ui::Image>();
  TutorialSequence = engine::Sequence::Create();
  TutorialSequence.Append(engine::Tween::Move(hand, to, 1.5f).SetEase(engine::Ease::Linear));
  if (img) TutorialSequence.Append(engine::ui::TweenAlpha(img, 0, 0.5f));
  // Repeats without end, each round being 1.5 seconds of movement and a half-second fade, until
  // the sequence is killed.
  TutorialSequence.SetLoops(-1);
}

}  // namespace Games::CottonCandyMiniGame
