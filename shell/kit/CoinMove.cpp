/*
 * Launches the child coins one by one from a routine and hides them again for the next round. The
 * member index links the two: MoveCoin continues from it and ResetCoins sets it to 0, so a reset
 * must come before each further round, or the loop finds no coin left to launch.
 */
#include "shell/kit/CoinMove.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Tweens.h"

void CoinMove::OnEnable() {
  engine::Log::Write("coin Enable: ");
  index = 0;
  ResetCoins();
}

void CoinMove::ResetCoins() {
  index = 0;
  for (const auto& child : node()->children()) {
    engine::Node* coin = child.get();
    // A flight or fade still running from the last round would undo the reset.
    engine::Tweens::Kill(coin);
    coin->SetLocalPosition({0, 0, 0});
    coin->SetActive(false);
    if (auto* image = coin->Get<engine::ui::Graphic>()) {
      engine::Tweens::Kill(image);
      image->color.a = 1;
    }
  }
}

void CoinMove::CollectCoins(bool disableObj) { StartRoutine(MoveCoin(disableObj)); }

engine::Routine CoinMove::MoveCoin(bool disableObj) {
  const engine::Ref<CoinMove> self(this);
  // The component can be destroyed during a wait, so self is tested before index is read.
  while (self && index < node()->childCount()) {
    engine::Node* coin = node()->GetChild(index);
    coin->SetActive(true);
    if (engine::Node* dest = DestTrans.get()) {
      const engine::Ref<engine::ui::Graphic> image(coin->Get<engine::ui::Graphic>());
      // With speed-based timing the duration argument is a speed: 600 units at 300 take 2 s.
      engine::Tween::Move(coin, dest->position(), MoveDuration)
          .SetSpeedBased()
          .SetEase(ease)
          .OnComplete([image] {
            if (auto* g = image.get()) engine::ui::TweenAlpha(g, 0, 0.5f);
          });
    }
    ++index;
    co_await engine::Wait(MoveDelay);
  }
  if (self && disableObj) node()->SetActive(false);
}
