/*
 * Advances the running time, samples the curve there and adds the scaled result to the current y
 * angle.
 */
#include "shell/kit/Rotator.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"

void Rotator::OnUpdate() {
  time += engine::Time::deltaTime();
  const float v = curve.Evaluate(time);
  const float y = node()->eulerAngles().y;
  node()->SetEulerAngles({0, y + v * speed, 0});
}
