/*
 * Turns the held pointer into cuts and runs the jug, the effects and the start of play. The fixed
 * step classifies the pointer's movement into vectorIndex, and the frame update hands that class
 * to SpriteSlicer2D::ShatterSprite for the body under the pointer. ShatterSprite calls back into
 * CutRules, and each piece that reaches the jug later calls JuiceCaneUpdate. GameStart prepares
 * the scene, then disables this component and stops time behind the tutorial.
 */
#include "games/fruit_slice/common/SlicingControllerBase.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Particles.h"
#include "engine/tween/Tween.h"
#include "games/fruit_slice/common/FruitSpawner.h"
#include "games/fruit_slice/common/JuiceEffects.h"
#include "games/fruit_slice/common/SpriteSlicer2D.h"
#include "shell/sound/SoundController.h"

namespace Games::FruitSlice {

using engine::Node;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kStartDelay = 0.5f;
constexpr float kTimeStopDelay = 0.2f;
constexpr float kTrailZ = -9;
constexpr float kStraightLimit = 7;  // pixels
constexpr float kSplatFade = 0.9f;
}  // namespace

int SlicingControllerBase::SwipeClass(Vec2 d) {
  // The height is tested first, so a short move in both directions counts as level: (5, 5) gives
  // 2, (3, 40) gives 3, (20, 30) gives 0 and (20, -30) gives 1. No movement gives 3, the same as
  // the field's initial value.
  if (d.x == 0 && d.y == 0) return 3;
  if (std::fabs(d.y) <= kStraightLimit) return 2;
  if (std::fabs(d.x) <= kStraightLimit) return 3;
  // Screen y runs down: equal signs are up-left or down-right on the screen, the diagonal from
  // top left to bottom right.
  return (d.x > 0) == (d.y > 0) ? 0 : 1;
}

void SlicingControllerBase::OnFixedStep() {
  const Vec2 pointer = engine::Input::pointerPosition();
  // (0, 0) stands for no earlier position, so the first step measures no movement instead of a
  // jump from the screen's corner.
  if (lastPos.x == 0 && lastPos.y == 0) lastPos = pointer;
  currentPos = pointer;
  dif = currentPos - lastPos;
  lastPos = currentPos;
  vectorIndex = SwipeClass(dif);
}

void SlicingControllerBase::OnUpdate() {
  if (engine::Input::pointerHeld()) {
    const Vec2 screen = engine::Input::pointerPosition();
    const Vec3 world = sceneCamera ? sceneCamera->ScreenToWorld(screen) : engine::Input::ScreenToWorld(screen);
    if (engine::Collider2D* hit = engine::PhysicsWorld::OverlapPoint(world.xy(), sliceLayerMask)) {
      if (engine::Body2D* body = hit->attachedBody()) {
        // The body's node is cut, not the collider's, which may be a different node. The swipe
        // class is the one from the latest fixed step.
        SpriteSlicer2D::ShatterSprite(body->node(), kExplosionForce, true, &m_SlicedSpriteInfo, vectorIndex, this);
        if (m_SlicedSpriteInfo.size() > kMaxSliceRecords)
          m_SlicedSpriteInfo.erase(m_SlicedSpriteInfo.begin(),
                                   m_SlicedSpriteInfo.end() - static_cast<std::ptrdiff_t>(kMaxSliceRecords));
      }
    }
    if (engine::TrailView* trail = m_TrailRenderer.get()) {
      trail->node()->SetPosition(Vec3{world.x, world.y, kTrailZ});
      // A new touch starts a new trail (no streak from where the last one ended).
      if (engine::Input::pointerDown()) trail->Clear();
    }
  }
  if (fillComplete && juiceImage) {
    // A full jug drains in waitTime seconds, so waitTime must be above 0; fillComplete starts the
    // draining and is cleared once the jug is empty.
    juiceImage->fillAmount -= engine::Time::deltaTime() / waitTime;
    if (juiceImage->fillAmount <= 0) {
      juiceImage->fillAmount = 0;
      fillComplete = false;
    }
  }
}

float SlicingControllerBase::RaiseJug() {
  if (!juiceImage) return 0;
  const float x = juiceImage->fillAmount + kJugStep;
  // The picture stops at 1 but the caller gets the sum before the limit: from 0.98 it shows 1 and
  // returns 1.03, which tells an overfull jug from one just short of it.
  juiceImage->fillAmount = std::fmin(std::fmax(x, 0.0f), 1.0f);
  if (Node* drop = dropParticle.get())
    if (auto* ps = drop->Get<engine::ParticleSystem>()) ps->Play();
  if (juiceJugAnimation) juiceJugAnimation->SetTrigger("JugVibrate");
  return x;
}

void SlicingControllerBase::Splash(Vec3 position, const std::string& name) {
  Node* parent = effectsParent.get();
  if (!splashes.empty()) {
    const Node* templ =
        splashes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(splashes.size())))].get();
    if (templ) {
      Node* splat = Node::Clone(*templ, position, parent);
      splat->SetActive(true);
      // The stain fades while its drops fall; the clone goes with its particles.
      if (auto* view = splat->Get<engine::SpriteView>()) {
        engine::Color faded = view->color;
        faded.a = 0;
        engine::Tween::To(
            engine::Ref<engine::Object>(view), [view] { return view->color; },
            [view](engine::Color c) { view->color = c; }, faded, kSplatFade);
      }
    }
  }
  if (splaceParticle) {
    Node* clone = Node::Clone(*splaceParticle, position, parent);
    clone->SetActive(true);
    // The name goes into the colour table of ColorChnagerFruit, so it has to be the thrown
    // object's full name.
    if (auto* colour = clone->Get<ColorChnagerFruit>()) colour->ParticlePlay(name);
  }
}

void SlicingControllerBase::Boom(Vec3 position) {
  if (explosion) Node::Clone(*explosion, position, effectsParent.get())->SetActive(true);
}

void SlicingControllerBase::DelayGlassTable() {
  // Plays at once; any wait has to come from the caller.
  if (auto* sound = Games::Lobby::SoundController::instance.get()) sound->FruitSliceGlassTableSound();
}

engine::Routine SlicingControllerBase::GameStart() {
  engine::Ref<SlicingControllerBase> self(this);
  co_await engine::Wait(kStartDelay);
  // The controller may have been destroyed during the wait, so no member may be touched before
  // this test.
  if (!self) co_return;
  if (Node* spawner = SpawnerObject()) spawner->SetActive(true);
  PlayPrepared();
  if (!m_TrailRenderer) m_TrailRenderer = node()->GetInChildren<engine::TrailView>(true);
  if (cloudBlastPrefeb && FruitJuicePos) {
    // The drop effect sprays in the plane of the screen: it takes no turn about x, which would lay
    // its pictures flat.
    Node* drop = Node::Clone(*cloudBlastPrefeb, FruitJuicePos->position(), effectsParent.get());
    drop->SetActive(true);
    // Kept so that RaiseJug can play the same effect again for every arriving piece.
    dropParticle = drop;
    const int index = JuiceIndex();
    if (index >= 0 && index < static_cast<int>(splashColor.size())) {
      const engine::Color c = splashColor[static_cast<size_t>(index)];
      if (auto* ps = drop->Get<engine::ParticleSystem>()) ps->startColor = engine::ColorRange(c);
      for (int i = 0; i < 2 && i < drop->childCount(); ++i)
        if (auto* ps = drop->GetChild(i)->Get<engine::ParticleSystem>()) ps->startColor = engine::ColorRange(c);
    }
  }
  if (juiceImage) juiceImage->fillAmount = 0;
  ShowTutorial();
  // With the component off, the pointer cuts nothing while the popup is up. Play goes on only when
  // both this switch and the time scale that DelayTime sets to 0 are set back.
  SetEnabled(false);
  StartRoutine(DelayTime());
  // Set before time has stopped: it tells that the start sequence has run, not that the player
  // closed the popup.
  isTutorialDone = true;
}

engine::Routine SlicingControllerBase::DelayTime() {
  co_await engine::Wait(kTimeStopDelay);
  engine::Time::SetTimeScale(0);
  TimeStopped();
}

}  // namespace Games::FruitSlice
