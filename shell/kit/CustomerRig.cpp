/*
 * Plays customer animations by filling track 0 of a skeleton figure and timing the next refill.
 * The public methods go through the small Set and Add helpers, which find the tracks and do
 * nothing when there are none. Each look-around method replaces the track with Idle, queues
 * further animations and then schedules itself by name. HomeScreenRig does not derive from
 * CustomerRigBase, but uses the same helpers and the same pattern with a shorter queue.
 */
#include "shell/kit/CustomerRig.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

using Games::SpinCharacterAnimation;

namespace {

// The figure's tracks, built first when the figure has not been initialised yet (an object that
// was never enabled). Null without a figure or skeleton data.
engine::anim::AnimationTracks* TracksOf(const engine::Ref<engine::anim::SkeletonImage>& character) {
  auto* figure = character.get();
  if (!figure) return nullptr;
  // False is passed here, unlike the forced rebuild in MakeCustomerFigure, and only a figure that
  // is not yet valid gets this far.
  if (!figure->valid()) figure->Initialize(false);
  return figure->tracks();
}

void Set(const engine::Ref<engine::anim::SkeletonImage>& character, SpinCharacterAnimation anim) {
  if (auto* tracks = TracksOf(character)) tracks->SetAnimation(0, Games::ToString(anim), true);
}

void Add(const engine::Ref<engine::anim::SkeletonImage>& character, SpinCharacterAnimation anim) {
  // The last argument is a delay of 0: the entry follows straight on from the one before it.
  if (auto* tracks = TracksOf(character)) tracks->AddAnimation(0, Games::ToString(anim), true, 0);
}

}  // namespace

void CustomerRigBase::SetAnimation(SpinCharacterAnimation anim) { Set(character, anim); }

void CustomerRigBase::AddAnimation(SpinCharacterAnimation anim) { Add(character, anim); }

void CustomerRigBase::IdelAnim() {
  // The draw gives 0, 1 or 2, so the default branch stands for 2.
  switch (engine::Random::Range(0, 3)) {
    case 0:
      engine::Log::Write("zero ");
      CharacterAnimOne();
      break;
    case 1:
      engine::Log::Write("one ");
      CharacterAnimTwo();
      break;
    default:
      engine::Log::Write("two ");
      CharacterAnimThree();
      break;
  }
}

void CustomerRigBase::HappyAnim() { SetAnimation(SpinCharacterAnimation::Happy); }

void CustomerRigBase::AngryAnim() { SetAnimation(SpinCharacterAnimation::Tap_8_Angry); }

void CustomerRigBase::CharacterAnimOne() {
  SetAnimation(SpinCharacterAnimation::Idle);
  AddAnimation(SpinCharacterAnimation::Looking_Right_Cross_Down);
  AddAnimation(SpinCharacterAnimation::Idle);
  AddAnimation(SpinCharacterAnimation::Looking_Left);
  AddAnimation(SpinCharacterAnimation::Idle);
  AddAnimation(SpinCharacterAnimation::Looking_Right);
  AddAnimation(SpinCharacterAnimation::Idle);
  AddAnimation(SpinCharacterAnimation::Looking_Left_Cross_Down);
  AddAnimation(SpinCharacterAnimation::Idle);
  // The string must match the name listed in ENGINE_OPS, so rename both together. DelayInvok is
  // read on each pass, so a new value counts from the next pass on. If the queue runs out sooner,
  // its last Idle keeps looping until then; if the queue is longer, the next SetAnimation cuts it
  // off.
  Invoke("CharacterAnimOne", DelayInvok);
}

void CustomerRigBase::CharacterAnimTwo() {
  SetAnimation(SpinCharacterAnimation::Idle);
  AddAnimation(SpinCharacterAnimation::Looking_Left_Cross_Down);
  AddAnimation(SpinCharacterAnimation::Idle);
  AddAnimation(SpinCharacterAnimation::Looking_Left);
  AddAnimation(SpinCharacterAnimation::Idle);
  AddAnimation(SpinCharacterAnimation::Looking_Right);
  AddAnimation(SpinCharacterAnimation::Idle);
  AddAnimation(SpinCharacterAnimation::Looking_Right_Cross_Down);
  AddAnimation(SpinCharacterAnimation::Idle);
  Invoke("CharacterAnimTwo", DelayInvok);
}

void CustomerRigBase::CharacterAnimThree() {
  SetAnimation(SpinCharacterAnimation::Idle);
  AddAnimation(SpinCharacterAnimation::Looking_Down);
  AddAnimation(SpinCharacterAnimation::Idle);
  AddAnimation(SpinCharacterAnimation::Looking_Right);
  AddAnimation(SpinCharacterAnimation::Idle);
  AddAnimation(SpinCharacterAnimation::Looking_Left);
  AddAnimation(SpinCharacterAnimation::Idle);
  AddAnimation(SpinCharacterAnimation::Looking_Left_Cross_Down);
  AddAnimation(SpinCharacterAnimation::Idle);
  // Each loop names itself here, so the variant drawn by IdelAnim repeats without a new draw.
  Invoke("CharacterAnimThree", DelayInvok);
}

void HomeScreenRig::OnStart() { CharacterAnimOne(); }

// Idle has to come first through Set, which clears what the previous pass left; using Add there
// would let entries pile up behind a looping track.
void HomeScreenRig::CharacterAnimOne() {
  Set(character, SpinCharacterAnimation::Idle);
  Add(character, SpinCharacterAnimation::Happy);
  Add(character, SpinCharacterAnimation::Idle);
  Invoke("CharacterAnimOne", DelayInvok);
}
