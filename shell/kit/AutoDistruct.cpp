/*
 * Polls the node's particle system from a routine started on enable and retires the node once
 * nothing is alive.
 */
#include "shell/kit/AutoDistruct.h"

#include "engine/core/Node.h"
#include "engine/render/Particles.h"

void AutoDistruct::OnEnable() { StartRoutine("CheckIfAlive", CheckIfAlive()); }

engine::Routine AutoDistruct::CheckIfAlive() {
  while (true) {
    co_await engine::Wait(0.5);
    auto* particles = node()->Get<engine::ParticleSystem>();
    // A node without a particle system counts as played out, so it goes at the first check.
    if (!particles || !particles->IsAlive(true)) {
      if (OnlyDeactivate)
        node()->SetActive(false);
      else
        engine::Destroy(node());
      break;
    }
  }
}
