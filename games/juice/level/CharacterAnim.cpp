/*
 * Plays one customer's visit as two timed coroutines, one that opens the order and one that closes
 * it. The controller starts the walk in; OnStart adds the bob and waits out the same walk time
 * before the clouds open. Closing sends the customer back and then hands over through a delayed
 * call by name to RegenerateCharacter, which the header lists in ENGINE_OPS. The controller and
 * the anchors are reached through their instances and looked up again after waits.
 */
#include "games/juice/level/CharacterAnim.h"

#include "engine/core/Log.h"
#include "games/juice/level/JuiceMakerManager.h"
#include "shell/sound/SoundController.h"

namespace Games::JuiceMakerRecipe {

namespace {

engine::Tween ScaleCloud(const engine::Ref<engine::Node>& cloud, float to, float seconds) {
  if (engine::Node* c = cloud.get()) return engine::Tween::Scale(c, {to, to, to}, seconds);
  return {};
}

}  // namespace

void CharacterAnim::OnStart() {
  StartRoutine(CloudAnimaion());
  DelayFourTutorial();
}

// Repeats a 0.6 s cycle on characterParent until Sequence is killed, which CloudAnimaion does once
// the walk in is over.
void CharacterAnim::DelayFourTutorial() {
  engine::Node* part = characterParent.get();
  if (!part) return;
  Sequence = engine::Sequence::Create();
  Sequence.Append(engine::Tween::LocalMoveY(part, 3, 0.3f).SetEase(engine::Ease::Linear))
      .Append(engine::Tween::LocalMoveY(part, -3, 0.3f).SetEase(engine::Ease::Linear))
      .SetLoops(-1, engine::LoopType::Restart);
}

// The first wait equals the walk time CreateCustomer uses. With the scene's 2 s walk and 0.3 s
// clouds, the clouds start at 2.0, 2.3 and 2.6 s, and the shelf and panel follow at 2.6 s.
engine::Routine CharacterAnim::CloudAnimaion() {
  auto* main = JuiceMakerManager::instance.get();
  co_await engine::Wait(main ? static_cast<float>(main->characterSwipDelay) : 0.0f);
  if (auto* s = Games::Lobby::SoundController::instance.get()) s->ThinkingCloueSound();
  Sequence.Kill();
  ScaleCloud(cloud1, 1, delayCloudAnim);
  co_await engine::Wait(delayCloudAnim);
  ScaleCloud(cloud2, 1, delayCloudAnim);
  co_await engine::Wait(delayCloudAnim);
  ScaleCloud(cloud3, 1, delayCloudAnim);
  main = JuiceMakerManager::instance.get();
  if (!main) co_return;
  main->CreateFruitShalf();
  if (const auto* recipe = main->Recipe())
    if (auto* img = juice.get()) img->color = recipe->juiceColor;
  auto* anchors = JuiceMakerTargetManager::instance.get();
  if (engine::Node* p = main->panel.get(); p && anchors && anchors->panelTargetPos)
    engine::Tween::Move(p, anchors->panelTargetPos->position(), main->delayAnim);
}

void CharacterAnim::MoveCustomer() {
  engine::Log::Write("move customer");
  StartRoutine(CloudCloseAnimaion());
}

engine::Routine CharacterAnim::CloudCloseAnimaion() {
  engine::Log::Write("CloudCloseAnimaion  :");
  co_await engine::Wait(1.0);
  ScaleCloud(cloud3, 0, delayCloudAnim);
  engine::Log::Write("cloud3  :");
  co_await engine::Wait(delayCloudAnim);
  ScaleCloud(cloud2, 0, delayCloudAnim);
  co_await engine::Wait(delayCloudAnim);
  engine::Ref<CharacterAnim> self(this);
  // The tween may end after the customer is gone, so the callback holds a Ref and tests it instead
  // of capturing this.
  ScaleCloud(cloud1, 0, delayCloudAnim).OnComplete([self] {
    CharacterAnim* me = self.get();
    auto* main = JuiceMakerManager::instance.get();
    auto* anchors = JuiceMakerTargetManager::instance.get();
    if (!me || !main || !anchors) return;
    me->DelayFourTutorial();
    if (engine::Node* who = main->customerObj.get(); who && anchors->customerBasePos)
      engine::Tween::Move(who, anchors->customerBasePos->position(), static_cast<float>(main->characterSwipDelay));
  });
  auto* main = JuiceMakerManager::instance.get();
  auto* anchors = JuiceMakerTargetManager::instance.get();
  if (main && anchors)
    if (engine::Node* p = main->panel.get(); p && anchors->panelBasePos)
      engine::Tween::Move(p, anchors->panelBasePos->position(), main->delayAnim);
  co_await engine::Wait(1.0);
  main = JuiceMakerManager::instance.get();
  if (main) StartRoutine(main->DelayCustomerMove());
  // With 0.3 s clouds this is set 2.6 s after MoveCustomer and fires at 6.6 s. DelayCustomerMove,
  // started just before, waits only 1 s, so a level end is flagged before the next customer would
  // be made.
  Invoke("RegenerateCharacter", 4.0f);
}

void CharacterAnim::RegenerateCharacter() {
  auto* main = JuiceMakerManager::instance.get();
  if (!main || main->_IsGameOver) return;
  engine::Destroy(node());
  auto* anchors = JuiceMakerTargetManager::instance.get();
  engine::Node* base = anchors ? anchors->customerBasePos.get() : nullptr;
  if (base && base->childCount() > 0) {
    engine::Log::Write("child:");
    // CreateCustomer draws the new recipe first; ResetData then clears the ticks and puts the
    // stations back for it.
    main->CreateCustomer();
    main->ResetData();
  }
}

}  // namespace Games::JuiceMakerRecipe
