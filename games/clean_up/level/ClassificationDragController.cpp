/*
 * Lets the player drag an item and drop it on the place that matches it. OnPress picks the item up
 * and OnUpdate moves it towards the pointer, while the trigger callbacks record in rightSpot and
 * target whether it is over its place. OnRelease reads those two: on a match Place settles the
 * item for good, otherwise Return gives it back to its old parent and OnUpdate glides it home.
 * isHoldingItem and returningToStartPosition choose between the two movements, and placed_ shuts
 * out further presses, releases and pauses.
 */
#include "games/clean_up/level/ClassificationDragController.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tweens.h"
#include "games/clean_up/level/ClassificationSceneManager.h"
#include "games/clean_up/level/ViewController.h"
#include "shell/sound/SoundController.h"

namespace Games::CleanUp {

using engine::Vec3;

namespace {

Vec3 Lerp(Vec3 a, Vec3 b, float t) {
  // The clamp prevents overshooting on a long frame: a speed of 10 and a frame of 0.2 s give t =
  // 2, which becomes 1 and lands exactly on b.
  t = std::clamp(t, 0.0f, 1.0f);
  return a + (b - a) * t;
}

bool IsSet(const std::string& tag) { return !tag.empty() && tag != "Untagged"; }

// A one-in-three chance (a random integer 0 to 2 that comes out 2).
bool OneInThree() { return engine::Random::Range(0, 3) == 2; }

Games::Lobby::SoundController* Sound() { return Games::Lobby::SoundController::instance.get(); }

}  // namespace

void ClassificationDragController::OnStart() {
  Init();
  if (auto* controller = ::ViewController::instance.get())
    if (auto* p = controller->redDustbinParticle.get()) p->Stop();
}

void ClassificationDragController::Init() {
  isHoldingItem = false;
  returningToStartPosition = false;
  startPosition = node()->localPosition();
  startingParent = node()->parent();
  // The first child is taken to be the shadow, so the order of the children matters; an item
  // without children has none.
  shadow = node()->children().empty() ? nullptr : node()->children().front().get();
}

// Equal tags or equal names make a match. A tag counts only if this item really has one, as
// otherwise any two untagged nodes would match; an untagged item can therefore match by name
// alone.
bool ClassificationDragController::Matches(const engine::Node* other) const {
  if (!other || other->Get<ClassificationDragController>()) return false;
  return (IsSet(node()->tag) && other->tag == node()->tag) || other->name == node()->name;
}

void ClassificationDragController::OnPress(const engine::ui::PointerEvent&) {
  if (placed_) return;
  isHoldingItem = true;
  // Must be read before SetParent below: a local position is relative to the parent, and
  // afterwards it would describe a place under topInCanvas.
  startPosition = node()->localPosition();
  if (auto* s = shadow.get()) s->SetActive(false);
  if (auto* manager = ClassificationSceneManager::Instance.get())
    if (auto* top = manager->topInCanvas.get()) node()->SetParent(top, true);
  if (scaleWhenGrabbed) node()->SetLocalScale(scaleVector);
}

void ClassificationDragController::OnUpdate() {
  const float dt = engine::Time::deltaTime();
  if (isHoldingItem) {
    const engine::Vec2 screen = engine::Input::pointerPosition() + offsetVector.xy();
    auto* canvas = node()->GetInParent<engine::ui::Canvas>(true);
    const engine::Vec2 world = canvas ? canvas->ScreenToWorld(screen) : engine::ui::DefaultScreenToWorld(screen);
    const Vec3 here = node()->position();
    // Each frame covers a share of the distance left, so the item trails the pointer and closes in
    // on it; its depth is kept.
    node()->SetPosition(Lerp(here, {world.x, world.y, here.z}, draggingSpeed * dt));
    return;
  }
  if (!returnToStartPosition || !returningToStartPosition) return;
  const Vec3 home{startPosition.x, startPosition.y, kReturnZ};
  const Vec3 next = Lerp(node()->localPosition(), home, draggingSpeed * dt / 1.5f);
  // Covering a share of the rest each frame gets ever closer without quite arriving, so within
  // kSnapDistance the item is put exactly on its place. Only then does the shadow come back.
  if ((next - home).Length() < kSnapDistance) {
    node()->SetLocalPosition(home);
    if (auto* s = shadow.get()) s->SetActive(true);
    returningToStartPosition = false;
  } else {
    node()->SetLocalPosition(next);
  }
}

void ClassificationDragController::OnRelease(const engine::ui::PointerEvent&) {
  // Released by a pause already (or placed): this lift of the finger is no drop.
  if (!isHoldingItem || placed_) return;
  isHoldingItem = false;
  if (scaleWhenGrabbed) node()->SetLocalScale({1, 1, 1});
  if (rightSpot && target) {
    Place();
  } else {
    if (auto* sound = Sound()) {
      sound->WrongSound();
      if (OneInThree()) sound->PlayRandomSadSound();
    }
    Return();
  }
  // Set after Place too. What keeps a placed item from gliding home is the SetEnabled(false) at
  // the end of Place, since OnUpdate does not look at placed_.
  returningToStartPosition = true;
}

// Changes only the parent; the caller must also set returningToStartPosition for the glide to
// begin. If the old parent is gone, the item stays where it hangs.
void ClassificationDragController::Return() {
  if (engine::Node* home = startingParent.get()) node()->SetParent(home, true);
}

void ClassificationDragController::Place() {
  placed_ = true;
  auto* controller = ::ViewController::instance.get();
  // isNextView selects the feedback: a success sound when set, otherwise the dustbin sound and the
  // burst that belongs to index.
  if (controller && controller->isNextView) {
    if (auto* sound = Sound()) sound->SuccessSound();
    if (OneInThree()) controller->RandomHappySound();
  } else {
    if (auto* sound = Sound()) sound->DustbinSound();
    if (OneInThree() && controller) controller->RandomHappySound();
    if (controller)
      if (auto* burst = controller->DustbinParticle(index)) burst->Play();
  }

  // Not checked for null here: OnRelease calls Place only with a target set.
  engine::Node* place = target.get();
  auto* box = place->Get<engine::RectCollider>();
  node()->SetParent(place, true);
  // The item is centred on the place's collider, not on its node: an offset of {0, 20} puts it at
  // {0, 20, 0}, and a place without a box gives {0, 0, 0}.
  const engine::Vec2 offset = box ? box->offset() : engine::Vec2{};
  node()->SetLocalPosition({offset.x, offset.y, 0});

  if (isFitOnObject) {
    engine::Tween::Scale(node(), 1.0f, kPlaceTime).SetEase(engine::Ease::OutBack);
  } else {
    engine::Tween::Scale(node(), Vec3{0, 0, 0}, kPlaceTime).SetEase(engine::Ease::OutCirc);
    // The item shrinks to nothing first, so kDestroyDelay should not be shorter than kPlaceTime,
    // or the shrinking is cut off.
    Invoke("DestroyItem", kDestroyDelay);
  }

  if (needToChnage) {
    if (auto* image = place->Get<engine::ui::Image>()) engine::ui::TweenColor(image, engine::Color::White(), kTintTime);
    if (controller)
      if (auto* burst = controller->matchShadow.get()) {
        const Vec3 at = place->position();
        engine::Node* b = burst->node();
        // Only x and y follow the place; the burst keeps its own depth.
        b->SetPosition({at.x, at.y, b->position().z});
        burst->Play();
      }
    // With its collider off, the place can no longer be entered, so it takes no second item.
    if (box) box->SetEnabled(false);
  }

  if (auto* manager = ClassificationSceneManager::Instance.get()) manager->IsGameOver();
  if (auto* circle = node()->Get<engine::CircleCollider>()) circle->SetEnabled(false);
  SetEnabled(false);
}

void ClassificationDragController::DestroyItem() { engine::Destroy(node()); }

void ClassificationDragController::OnTriggerEnter(engine::Collider2D& other) {
  engine::Node* n = other.node();
  if (n && n->Get<ClassificationDragController>()) return;  // another item is never a place
  if (Matches(n)) {
    rightSpot = true;
    target = n;
  } else {
    rightSpot = false;
  }
}

void ClassificationDragController::OnTriggerExit(engine::Collider2D& other) {
  // Leaving some other collider changes nothing; only leaving a matching place makes the item
  // forget its target.
  if (!Matches(other.node())) return;
  rightSpot = false;
  target = nullptr;
}

// The argument is ignored, so pausing and resuming are treated alike: an item not yet placed is
// sent home.
void ClassificationDragController::OnPause(bool) {
  if (placed_) return;
  // A held item goes back to the parent it was picked up from, so that it glides to its own start
  // place (its start position is a place under that parent).
  if (isHoldingItem) Return();
  isHoldingItem = false;
  if (scaleWhenGrabbed) node()->SetLocalScale({1, 1, 1});
  returningToStartPosition = true;
}

}  // namespace Games::CleanUp
