/*
 * Clones the submenu template into the view on show and destroys the clone on the way back to the
 * map. The two small classes below register their instances, and SubMenuLost also hides its level
 * entries when enabled.
 */
#include "shell/views/ViewSubMenu.h"

#include "engine/core/Log.h"
#include "engine/ui/Group.h"
#include "shell/views/Neighbours.h"

void ViewSubMenu::OnStart() { instance = engine::Ref<ViewSubMenu>(this); }

void ViewSubMenu::Show() {
  engine::Log::Write("showing");
  if (auto* b = backBtn.get()) b->SetActive(true);
  // One content object at a time: a second show replaces the first content.
  engine::Destroy(obj);
  // Cleared so that obj does not go on referring to the destroyed content when no template or
  // parent is set.
  obj = engine::Ref<engine::Node>();
  if (submenu && transform) {
    engine::Node* made = engine::Node::Clone(*submenu, transform.get());
    made->SetLocalScale({1, 1, 1});
    made->SetLocalPosition({0, 0, 0});
    obj = engine::Ref<engine::Node>(made);
  }
  UIView::Show();
}

void ViewSubMenu::MiniGameShow() {
  engine::Log::Write("showing");
  if (auto* b = backBtn.get()) b->SetActive(false);
  UIView::Show();
}

void ViewSubMenu::Hide() {
  if (auto* b = backBtn.get()) b->SetActive(false);
  UIView::Hide();
}

void ViewSubMenu::BackScreen() {
  Hide();
  if (auto* b = backBtn.get()) b->SetActive(false);
  engine::Destroy(obj);
  // Raised last, so listeners run after the view is off and its content has been given up.
  Games::Lobby::LobbyRequests::mapBack.Raise();
}

void SubMenuLost::OnCreate() { instance = engine::Ref<SubMenuLost>(this); }

// Entries are made invisible and untouchable through their group, not deactivated; those without a
// group are skipped.
void SubMenuLost::OnEnable() {
  for (auto& ref : levelSelect) {
    auto* entry = ref.get();
    auto* group = entry ? entry->node()->Get<engine::ui::Group>() : nullptr;
    if (!group) continue;
    group->alpha = 0;
    group->interactable = false;
    group->catchesTouches = false;
  }
}

void LevelSelect::OnCreate() { instance = engine::Ref<LevelSelect>(this); }
