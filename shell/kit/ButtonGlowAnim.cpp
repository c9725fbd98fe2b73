/*
 * Repeats a sideways sweep, from x -120 to 120 for example, then restores the stored start
 * position.
 */
#include "shell/kit/ButtonGlowAnim.h"

#include "engine/core/Node.h"
#include "engine/tween/Tween.h"

void ButtonGlowAnim::OnStart() {
  initPos = node()->localPosition();
  InvokeRepeating("Glow", 1, 2);
}

void ButtonGlowAnim::Glow() {
  // The sweep may outlive this component, so its callback checks a Ref.
  const engine::Ref<ButtonGlowAnim> self(this);
  engine::Tween::LocalMoveX(node(), -initPos.x, 0.5f).OnComplete([self] {
    if (auto* glow = self.get()) glow->node()->SetLocalPosition(glow->initPos);
  });
}
