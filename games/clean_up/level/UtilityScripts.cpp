/*
 * Handles events from animation clips and, separately, places authored objects as the scene
 * starts. The star counters are static, so all receivers share them and creating another receiver
 * sets them back to 0.
 */
#include "games/clean_up/level/UtilityScripts.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "games/clean_up/level/MenuManager.h"

namespace Games::CleanUp {

// ---------------------------------------------------------------- AnimationEvents

void AnimationEvents::OnCreate() {
  starsPlayed = 0;
  starsToPlay = 0;
}

void AnimationEvents::OnStart() {
  engine::Scene* own = node()->scene();
  engine::Node* n = own ? own->Find("Canvas") : nullptr;
  // The receiver's own scene is searched first; a canvas elsewhere is only the fallback.
  if (!n) n = engine::FindNode("Canvas");
  if (n) canvas = n->Get<MenuManager>();
}

void AnimationEvents::SelfDestroy() { engine::Destroy(node()); }

void AnimationEvents::ActivateBiteMode() {
  if (auto* menu = canvas.get())
    if (auto* animator = menu->node()->Get<engine::anim::Animator>()) animator->SetTrigger("ActivateBiteMode");
}

void AnimationEvents::PlayStarSoundFromAnim() {
  engine::Log::Write("Stars to play: " + std::to_string(starsToPlay) + "Stars Played: " + std::to_string(starsPlayed));
  starsPlayed += 1;
  // Counts in pairs: the calls log 0, then 1 as played, and the second clears both counters, so a
  // third logs 0 again.
  if (starsPlayed == 2) {
    starsPlayed = 0;
    starsToPlay = 0;
  }
}

void AnimationEvents::PlayMixerFromAnim() { engine::Log::Write("PlayMixerFromAnim called"); }

void AnimationEvents::StopMixerFromAnim() { engine::Log::Write("StopMixerFromAnim called"); }

// ---------------------------------------------------------------- PositionChnager

void PositionChnager::OnStart() {
  ObjectMapper& m = positionChanger;
  if (usingPos) {
    // A null object adds a zero place, so that the positions after it keep the index of their
    // object.
    if (AutoPosition)
      for (const auto& o : m.obj) m.pos.push_back(o ? o->localPosition() : engine::Vec3{});
    for (size_t i = 0; i < m.pos.size() && i < m.obj.size(); ++i)
      if (engine::Node* o = m.obj[i].get()) o->SetLocalPosition(m.pos[i]);
    return;
  }
  for (size_t i = 0; i < m.parent.size() && i < m.obj.size(); ++i) {
    engine::Node* o = m.obj[i].get();
    if (!o) continue;
    o->SetParent(m.parent[i].get(), false);
    // Place and scale are reset under the new parent; the rotation is not set here.
    o->SetLocalPosition({0, 0, 0});
    o->SetLocalScale({1, 1, 1});
  }
}

}  // namespace Games::CleanUp
