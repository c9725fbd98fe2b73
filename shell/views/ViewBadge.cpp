/*
 * Marks badge slots from the inventory's completed entries and moves through the album by sliding
 * the page holder and the highlight to per-page anchor nodes. currentPack is the shared page
 * index: the handlers change it first, then SlideTo and SetButtons bring the screen in line with
 * it. Show and Hide keep the popup, isPopupShown and the global popup flag in step. A celebration
 * runs as a routine that opens the album without its buttons, turns to the badge's page and hides
 * the album again.
 */
#include "shell/views/ViewBadge.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "shell/catalogue/GameManager.h"
#include "shell/services/BadgeInventory.h"
#include "shell/sound/SoundController.h"
#include "shell/views/ViewMainMenu.h"

namespace Games::Lobby {

void ViewBadge::OnCreate() {
  instance = this;
  SetUI();
  UIView::OnCreate();
}

void ViewBadge::Show() {
  UIView::Show();
  SetUI();
  SetButtons();
  StartRoutine(Wait());
  if (auto* popup = popupMenu.get()) popup->Show(true);
  SetPopUpAppeared(true);
  isPopupShown = true;
  if (auto* b = closeButton.get()) b->SetActive(true);
}

void ViewBadge::Hide() {
  UIView::Hide();
  if (auto* popup = popupMenu.get()) popup->Hide(true);
  SetPopUpAppeared(false);
  isPopupShown = false;
}

void ViewBadge::ShowAnimated(AnimationDirection /*sourceDirection*/) {
  SetPopUpAppeared(true);
  isPopupShown = true;
}

void ViewBadge::HideAnimated(AnimationDirection /*getAwayDirection*/) {
  SetPopUpAppeared(false);
  isPopupShown = false;
}

void ViewBadge::CloseButton() { Hide(); }

void ViewBadge::NextButtonClick() {
  if (auto* menu = ViewMainMenu::instance.get()) menu->ButtonSound();
  currentPack += 1;
  SetName();
}

void ViewBadge::PreviousButtonClick() {
  if (auto* menu = ViewMainMenu::instance.get()) menu->ButtonSound();
  currentPack -= 1;
  SetName();
}

void ViewBadge::ButtonSound() {
  if (auto* sound = SoundController::instance.get()) sound->LevelButtonSound();
}

// Each completed entry marks the first slot with its name and stops there, so it adds at most one
// to the count. With 4 entries matched and 12 slots the label reads "4/12"; without an inventory
// it reads "0/12".
void ViewBadge::SetUI() {
  int count = 0;
  if (auto* inventory = BadgeInventory::instance.get()) {
    for (const Badge& entry : inventory->badgeList.badges) {
      if (!entry.isCompleted) continue;
      for (auto& slotRef : badgeUIList) {
        BadgeUI* slot = slotRef.get();
        if (slot && slot->badgeName == entry.badgeName) {
          slot->SetBadge();
          ++count;
          break;
        }
      }
    }
  }
  if (auto* text = badgeCount.get())
    text->text = std::to_string(count) + "/" + std::to_string(badgeUIList.size());
}

void ViewBadge::SetPageButton(engine::ui::Group* button, bool shown) {
  if (!button) return;
  button->alpha = shown ? 1.0f : 0.0f;
  button->interactable = shown;
}

// With 3 pages, page 0 shows only the next button, page 1 shows both, and page 2 hides next. The
// indicators get their touches back here, since OpenPage takes them away.
void ViewBadge::SetButtons() {
  for (auto& hover : hoverList)
    if (auto* h = hover.get())
      if (auto* image = h->Get<engine::ui::Image>()) image->catchesTouches = true;
  if (currentPack < totalPages - 1) {
    SetPageButton(nextButton.get(), true);
    SetPageButton(previousButton.get(), currentPack != 0);
  } else {
    SetPageButton(nextButton.get(), false);
  }
}

// The negative check must come before the cast, which would turn -1 into a huge index. A page past
// the end of a list moves nothing from that list, so the holder and the highlight are each checked
// on their own.
void ViewBadge::SlideTo(int page) {
  if (page < 0) return;
  const auto p = static_cast<size_t>(page);
  auto* h = holder.get();
  if (engine::Node* base = p < basePositionList.size() ? basePositionList[p].get() : nullptr; h && base)
    engine::Tween::Move(h, base->position(), slideSpeed);
  auto* slider = whiteSlider.get();
  if (engine::Node* hover = p < hoverList.size() ? hoverList[p].get() : nullptr; slider && hover)
    engine::Tween::Move(slider, hover->position(), slideSpeed);
}

void ViewBadge::SetName() {
  SlideTo(currentPack);
  SetButtons();
}

void ViewBadge::GoToPage(int number) {
  currentPack = number;
  SlideTo(currentPack);
  SetButtons();
}

void ViewBadge::OpenPage(int number) {
  for (auto& hover : hoverList)
    if (auto* h = hover.get())
      if (auto* image = h->Get<engine::ui::Image>()) image->catchesTouches = false;
  currentPack = number;
  SlideTo(currentPack);
}

void ViewBadge::ShowCustom() {
  UIView::Show();
  if (auto* popup = popupMenu.get()) popup->Show(true);
  SetPopUpAppeared(true);
  isPopupShown = true;
  if (auto* b = closeButton.get()) b->SetActive(false);
  SetPageButton(nextButton.get(), false);
  SetPageButton(previousButton.get(), false);
}

void ViewBadge::ShowPreviousBadge() {
  SetUI();
  if (auto* popup = popupMenu.get()) popup->Show(true);
}

void ViewBadge::BadgeAnimation(const Badge& badge) {
  ShowCustom();
  StartRoutine(AnimateBadge(badge));
}

engine::Routine ViewBadge::Wait() {
  co_await engine::Wait(speed);
  if (completedBadge.HasSubscribers()) completedBadge.Raise();
}

// The badge is taken by value because the routine goes on after the caller has returned, when a
// reference could be dead. The slot animates after 1 s and the album hides about 3 s later.
engine::Routine ViewBadge::AnimateBadge(Badge badge) {
  co_await engine::Wait(1);
  StartRoutine(Wait());
  if (auto* inventory = BadgeInventory::instance.get()) {
    // A copy, so the loop does not depend on the inventory's list staying unchanged while slots
    // animate.
    const std::vector<Badge> entries = inventory->badgeList.badges;
    for (const Badge& entry : entries) {
      if (entry.badgeName != badge.badgeName) continue;
      engine::Log::Write(ToString(entry.badgeName));
      for (auto& slotRef : badgeUIList) {
        BadgeUI* slot = slotRef.get();
        if (!slot || slot->badgeName != badge.badgeName) continue;
        slot->AnimateBadge();
        OpenPage(slot->pageNumber);
      }
    }
  }
  co_await engine::Wait(3);
  Hide();
  if (auto* popup = popupMenu.get()) popup->Hide(false);
}

void ViewBadge::SetPopUpAppeared(bool appeared) {
  if (auto* manager = Games::GameManager::instance.get()) manager->isPopUpAppeared = appeared;
}

}  // namespace Games::Lobby
