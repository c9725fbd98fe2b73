/*
 * Switches one badge slot from its open to its completed look and plays a delayed celebration for
 * it. Images and material are looked up through the slot's child order at each use, and the two
 * backgrounds come from the shared ViewBadge instance; when one of these is missing, its step is
 * left out.
 */
#include "shell/views/BadgeUI.h"

#include "engine/audio/Audio.h"
#include "engine/tween/Tween.h"
#include "shell/sound/SoundController.h"
#include "shell/views/ViewBadge.h"

namespace Games::Lobby {

engine::ui::Image* BadgeUI::Background() const {
  engine::Node* first = node()->childCount() > 0 ? node()->GetChild(0) : nullptr;
  return first ? first->Get<engine::ui::Image>() : nullptr;
}

BadgeMaterial* BadgeUI::Material() const {
  // Depends on child order: the first child of the first child must carry the BadgeMaterial, or
  // null comes back.
  engine::Node* first = node()->childCount() > 0 ? node()->GetChild(0) : nullptr;
  engine::Node* inner = first && first->childCount() > 0 ? first->GetChild(0) : nullptr;
  return inner ? inner->Get<BadgeMaterial>() : nullptr;
}

void BadgeUI::OnCreate() {
  if (auto* b = badge.get()) b->SetEnabled(false);
}

void BadgeUI::OnStart() {
  if (auto* m = Material()) m->SetFloat("_GrayScale", 0);
  if (auto* bg = Background())
    if (auto* view = ViewBadge::instance.get()) bg->sprite = view->deActivatedImage;
}

void BadgeUI::SetBadge() {
  if (auto* bg = Background())
    if (auto* view = ViewBadge::instance.get()) bg->sprite = view->activatedImage;
  if (auto* m = Material()) m->SetFloat("_GrayScale", 1);
  if (auto* b = badge.get()) b->SetEnabled(true);
}

void BadgeUI::AnimateBadge() { StartRoutine(Celebrate()); }

engine::Routine BadgeUI::Celebrate() {
  // The slot keeps its open look during this second.
  co_await engine::Wait(1);
  SetBadge();
  std::shared_ptr<engine::AudioClip> clip = engine::Audio::LoadClip("Sounds/Badge");
  auto* p = particle.get();
  auto* target = particleTarget.get();
  if (p && target) {
    // The copy goes under the target's parent, so the target's local position fits it unchanged;
    // the template itself stays as it is.
    engine::Node* copy = engine::Node::Clone(*p->node(), target->parent());
    copy->SetLocalPosition(target->localPosition());
    copy->SetAsFirstSibling();  // drawn behind the slot
  }
  if (clip)
    if (auto* sound = SoundController::instance.get()) sound->Custom(clip, false, 1);
  if (auto* b = badge.get()) engine::Tween::PunchScale(b->node(), {0.4f, 0.4f, 0}, 1, 5, 1);
  if (node()->childCount() > 0) engine::Tween::PunchScale(node()->GetChild(0), {0.2f, 0.2f, 0}, 1, 5, 1);
  co_await engine::NextFrame();
}

}  // namespace Games::Lobby
