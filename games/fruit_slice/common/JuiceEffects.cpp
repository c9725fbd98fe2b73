/*
 * Takes cut pieces to the jug and gives pictures and splashes their juice colour. A piece's flight
 * is a routine begun in OnStart: it waits, sets a point of the parabola once a frame, then reports
 * the fruit's number to the slicing controller and destroys its node. Pictures look their sprite
 * up by the controller's juice index, splashes their colour by the fruit's object name. The
 * controller is tested at each use, so a piece finishes its flight even when the controller has
 * gone.
 */
#include "games/fruit_slice/common/JuiceEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "games/fruit_slice/common/SlicingControllerBase.h"
#include "shell/sound/SoundController.h"

namespace Games::FruitSlice {

using engine::Vec2;
using engine::Vec3;

// ---------------------------------------------------------------- MathParabola

Vec3 MathParabola::Parabola(Vec3 start, Vec3 end, float height, float t) {
  // Zero at t = 0 and t = 1, and it keeps falling after that: height 3 at t = 1.5 gives -27 + 18 =
  // -9, below the end point.
  const float arc = -4 * height * t * t + 4 * height * t;
  const float c = std::clamp(t, 0.0f, 1.0f);
  const Vec3 m = start + (end - start) * c;
  return {m.x, arc + (start.y + (end.y - start.y) * c), m.z};
}

Vec2 MathParabola::Parabola(Vec2 start, Vec2 end, float height, float t) {
  const Vec3 p = Parabola(Vec3{start.x, start.y, 0}, Vec3{end.x, end.y, 0}, height, t);
  return {p.x, p.y};
}

// ---------------------------------------------------------------- ParabolaAnimation

void ParabolaAnimation::OnStart() {
  currentPos = node()->localPosition();
  if (SlicingControllerBase* c = controller.get(); c && c->FruitJuicePos) destinationPos = c->FruitJuicePos->position();
  dist = (node()->position() - destinationPos).Length();
  StartRoutine(MoveItem(destinationPos));
}

engine::Routine ParabolaAnimation::MoveItem(Vec3 end) {
  co_await engine::Wait(kStartDelay);
  // Read again because the piece's body has carried it on during the wait.
  currentPos = node()->localPosition();
  while ((node()->position() - end).Length() > kArrivalDistance) {
    animation = std::fmod(animation + engine::Time::deltaTime(), 8.0f);
    // The doubled clock makes the arc last half a second. The end is a world position but is set
    // as a local one, so the piece's parent has to stand unturned and unscaled at the world
    // origin.
    node()->SetLocalPosition(MathParabola::Parabola(currentPos, destinationPos, kArcHeight, animation * 2));
    dist = (node()->position() - destinationPos).Length();
    co_await engine::NextFrame();
  }
  node()->SetPosition(end);
  if (SlicingControllerBase* c = controller.get()) c->JuiceCaneUpdate(fruitId);
  engine::Destroy(node());
}

// ---------------------------------------------------------------- SpriteChnager

void SpriteChnager::OnStart() {
  obj = node();
  SlicingControllerBase* c = controller.get();
  auto* image = node()->Get<engine::ui::Image>();
  if (!c || !image) return;
  const auto& list = isJuice ? c->juiceSprite : c->glassSprite;
  const int index = c->JuiceIndex();
  // An index outside the list leaves the picture the scene gave it.
  if (index < 0 || index >= static_cast<int>(list.size())) return;
  if (!isJuice) engine::Log::Write("glass; ");
  image->sprite = list[static_cast<size_t>(index)];
}

// ---------------------------------------------------------------- ColorChnagerFruit

bool ColorChnagerFruit::ColourOf(const std::string& colorCode, engine::Color* colour) {
  engine::Color c;
  // The whole object name must match, "(Clone)" included; on false the caller's colour is left
  // untouched.
  if (colorCode == "Banana(Clone)" || colorCode == "Avocado(Clone)")
    c = {1, 0.8f, 0};
  else if (colorCode == "Pineapple(Clone)")
    c = {0.8f, 0.45f, 0};
  else if (colorCode == "Apple(Clone)")
    c = {0.7f, 0.15f, 0.1f};
  else
    return false;
  if (colour) *colour = c;
  return true;
}

void ColorChnagerFruit::ParticlePlay(const std::string& colorCode) {
  engine::Log::Write(colorCode);
  engine::Color c;
  if (ColourOf(colorCode, &c)) {
    engine::Log::Write("IN SIDE SDFSAF AS");
    for (engine::ParticleSystem* ps : {one.get(), two.get(), three.get()})
      if (ps) ps->startColor = engine::ColorRange(c);
  }
  // Only the first system is started here, after the colouring, so that its first particles
  // already have the new colour.
  if (one) one->Play();
  if (auto* sound = Games::Lobby::SoundController::instance.get()) sound->FruitSliceCutSound();
}

// ---------------------------------------------------------------- SparkleScript

void SparkleScript::OnStart() { ps = node()->Get<engine::ParticleSystem>(); }

void SparkleScript::OnUpdate() {
  if (ps && engine::Time::timeScale() < 0.1f) ps->Simulate(engine::Time::unscaledDeltaTime());
}

}  // namespace Games::FruitSlice
