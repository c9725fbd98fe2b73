/*
 * Turns finger drags into stirring. The drag events only record the touch and raise flags, and the
 * frame update then does the moving and growing. A drag sets bDrag, a moving finger sets
 * bAddCotton and zeroes timeStop, and OnUpdate reads all three. When percent reaches 1, the update
 * shuts the input off and starts a routine that carries the stick to the candy position and
 * messages the camera's node.
 */
#include "games/cotton_candy/level/CottonStick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "games/cotton_candy/level/GameData.h"
#include "shell/sound/SoundController.h"

namespace Games::CottonCandyShop {

using engine::Node;
using engine::Vec3;
using Games::Lobby::SoundController;

void CottonStick::OnStart() {
  // The stick (decoration) moves by its own step, not with the finger: only the events are taken.
  if (auto* drag = node()->Get<engine::ui::Draggable>()) {
    drag->onDragStart.AddListener([this](const engine::ui::DragGesture& e) { OnDragStart(e); });
    drag->onDrag.AddListener([this](const engine::ui::DragGesture& e) { OnDrag(e); });
    drag->onDragEnd.AddListener([this](const engine::ui::DragGesture& e) { OnDragEnd(e); });
  }
}

void CottonStick::SetAddCotton(bool on) {
  if (auto* a = animCottonStick.get()) a->SetBool("AddCotton", on);
}

void CottonStick::EnableStickCollider(bool on) {
  if (Node* stick = node()->Find("Stick"))
    if (auto* c = stick->Get<engine::RectCollider>()) c->SetEnabled(on);
  if (auto* area = touchArea.get()) area->catchesTouches = on;
}

void CottonStick::StartTutorial() {
  bTutorial = true;
  bEnableDrag = true;
  if (auto* a = animCottonStick.get()) {
    a->SetEnabled(true);
    a->Play("tutorial");
  }
}

void CottonStick::TutorialCottonStickAnimationFinished() {
  if (auto* a = animCottonStick.get()) a->SetEnabled(true);
  bTutorial = false;
  bEnableDrag = true;
  EnableStickCollider(true);
  CancelInvoke("StartTutorial");
  Invoke("StartTutorial", kHintAgainAfter);
}

void CottonStick::OnDragStart(const engine::ui::DragGesture& e) {
  if (bTutorial) {
    EnableStickCollider(true);
    bTutorial = false;
    if (auto* a = animCottonStick.get()) a->Play("Default");
  }
  // Any touch puts off the hint, even one that the test below refuses.
  CancelInvoke("StartTutorial");
  x = e.position.x;
  y = e.position.y;
  if (!bEnableDrag || bDrag || bFinished) return;
  bDrag = true;
  SetAddCotton(true);
}

void CottonStick::OnDrag(const engine::ui::DragGesture& e) {
  x = e.position.x;
  y = e.position.y;
  if (!bDrag) return;
  // A drag step comes every frame the finger is held; only a moving finger counts as stirring.
  if (e.deltaPosition.x != 0 || e.deltaPosition.y != 0) {
    bAddCotton = true;
    timeStop = 0;
  }
}

void CottonStick::OnDragEnd(const engine::ui::DragGesture&) {
  if (!bDrag || bFinished) return;
  SetAddCotton(false);
  bDrag = false;
  bAddCotton = false;
}

void CottonStick::ColourStep() {
  // The turn is decided after the step, so 250 still goes on to 255 and turns there, and 10 goes
  // down to 5 and turns there. The starts of 0, 120 and 240 keep the three channels out of phase.
  auto step = [](int& channel, int& dir) {
    channel += dir;
    if (channel > 250)
      dir = -5;
    else if (channel <= 9)
      dir = 5;
  };
  step(g, dirG);
  step(r, dirR);
  step(b, dirB);
  if (auto* img = AddCottonImage.get())
    img->color = engine::Color32{static_cast<uint8_t>(std::clamp(r, 0, 255)), static_cast<uint8_t>(std::clamp(g, 0, 255)),
                                 static_cast<uint8_t>(std::clamp(b, 0, 255)), 255}
                     .ToColor();
}

void CottonStick::OnUpdate() {
  if (!bDrag || !bEnableDrag) return;
  engine::Camera* cam = engine::Camera::main();
  Node* point = AddCottonTarget.get();
  if (!cam || !point) return;
  const float dt = engine::Time::deltaTime();
  const Vec3 offset = point->position() - node()->position();
  // The node follows the finger, but the limits hold for the cotton point, so the offset is added
  // before the clamp and taken off after it. With an offset of 0.2 and the finger at x 0.9, the
  // point wants 1.1, is held at 0.6, and the node's goal is 0.4.
  Vec3 target = cam->ScreenToWorld(Vec3{x, y, 10}) + offset;
  target.x = std::clamp(target.x, kMinX, kMaxX);
  target.y = kLineY;
  target.z = point->position().z;
  const Vec3 goal = target - offset;
  const Vec3 here = node()->position();
  // The stick follows, but does not move nearer than the rest distance. The stirring is the
  // finger's: it grows the candy while the finger moves, however near the stick already is (a
  // swinging finger keeps the stick just behind it).
  if ((here - goal).Length() >= kRestDistance)
    node()->SetPosition(Vec3::Lerp(here, goal, std::min(1.0f, dt * static_cast<float>(mouseFollowSpeed))));

  // OnDrag zeroes timeStop and the end of this method adds to it, so it measures the dragging time
  // since the finger last moved.
  if (timeStop > kStopAfter) {
    bAddCotton = false;
    SetAddCotton(false);
  } else if (bAddCotton && point->position().y < 3) {
    percent += dt * addCottonSpeed;
    SetAddCotton(true);
    if (percent >= 1) {
      // The flags are settled before the routine starts, so no later frame or drag event can
      // finish the candy a second time.
      bFinished = true;
      SetAddCotton(false);
      bDrag = false;
      bAddCotton = false;
      bEnableDrag = false;
      EnableStickCollider(false);
      StartAddCottonFinished();
    } else {
      if (auto* shape = CottonShape.get()) {
        if (percent > 0.35f) shape->SetEnabled(true);
        shape->node()->SetLocalScale({percent, percent, percent});
      }
      if (auto* img = AddCottonImage.get()) img->node()->SetPosition(point->position());
    }
  } else {
    SetAddCotton(false);
  }
  if (GameData::SelectedFlavor == 4) ColourStep();
  timeStop += dt;
}

void CottonStick::StartAddCottonFinished() { StartRoutine("AddCottonFinished", AddCottonFinished()); }

engine::Routine CottonStick::AddCottonFinished() {
  if (auto* a = animCottonStick.get()) a->Play("AddCottonFinished");
  if (auto* s = SoundController::instance.get()) s->StopCottonCandyMachineMusic();
  co_await engine::Wait(0.5f);
  Node* grand = node()->parent() ? node()->parent()->parent() : nullptr;
  if (Node* holder = grand ? grand->Find("DecorationsHolder") : nullptr) {
    node()->SetParent(holder, true);
    node()->SetAsFirstSibling();
  }
  const Vec3 end = candyPos ? candyPos->position() : node()->position();
  co_await engine::Wait(0.2f);
  float u = 0;
  while (u < 1) {
    co_await engine::NextFrame();
    u += 3 * engine::Time::deltaTime();
    // Each step starts from the current place with a growing factor, and the last factor is
    // exactly 1, which lands the stick on the end point. At 3 per second the move takes about a
    // third of a second.
    node()->SetPosition(Vec3::Lerp(node()->position(), end, std::min(u, 1.0f)));
  }
  if (auto* cam = engine::Camera::main()) cam->node()->SendMessage("AddCottonFinished");
  if (auto* s = SoundController::instance.get()) s->CottonCandyDoneSound();
  co_await engine::Wait(4.6f);
  if (auto* a = animCottonStick.get()) a->SetEnabled(false);
}

}  // namespace Games::CottonCandyShop
