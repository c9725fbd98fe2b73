/*
 * Takes a candy from the button press to the catch and back to the pool. Click asks the
 * BoardManager for a candy; PopupCandy takes one from the ObjectPooler, names its node after the
 * colour and lets it fall. CandyTrigger compares that name with its plate's name and reports a
 * catch or a miss, while ParantChanger hangs a landed candy under the glass floor so that it rides
 * with the strip. The candy returns to the pool when its strip wraps round or when it enters the
 * kill zone. Node names, tags and parents are the state these steps share, so renaming or moving a
 * candy changes the game.
 */
#include "games/candy_collect/common/CandyBoard.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Tweens.h"
#include "shell/kit/VibrationController.h"
#include "shell/sound/SoundController.h"

namespace Games::CandyCollectBoard {

using engine::Node;

std::string ColourName(int code) {
  if (code < 0 || code >= kColourCount) return {};
  return kColourNames[static_cast<size_t>(code)];
}

// ---------------------------------------------------------------- the drop

void BoardManager::PopupCandy(int candyCode) {
  const std::string colour = ColourName(candyCode);
  auto* pool = ObjectPooler::Instance.get();
  Node* dropper = CandyPopupParent.get();
  // An empty colour means a code outside the range; nothing is taken from the pool for it.
  if (colour.empty() || !pool || !dropper) return;
  Node* candy = pool->GetPoolObject();
  if (!candy) return;
  Dropped(*candy);
  // Old landing state would stop the candy from attaching to a floor, and glasses that had tested
  // it would ignore it.
  if (auto* landing = candy->Get<ParantChanger>()) landing->ResetForDrop();
  candy->SetParent(dropper, false);
  candy->SetLocalPosition({0, 0.5f, 0});
  // A reused candy still has the tilt of its last fall.
  candy->SetRotation(node()->rotation());
  // Read from the template, because Return does not restore a used candy's own scale.
  const engine::Vec3 size = pool->poolObject->localScale();
  candy->name = colour;
  if (auto* look = candy->Get<engine::SpriteView>())
    if (static_cast<size_t>(candyCode) < candySprite.size()) look->sprite = candySprite[static_cast<size_t>(candyCode)];
  candy->SetActive(true);
  // Motion from the last fall is cleared, and gravity is switched on here because the template and
  // Return both leave it at 0.
  if (auto* body = candy->Get<engine::Body2D>()) {
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
    body->SetGravityScale(1);
  }
  // The drop: the candy pops out of the dropper's mouth.
  candy->SetLocalScale({size.x * 0.6f, size.y * 0.6f, size.z});
  // With the template's scale of 0.01 the candy grows from 0.006, passing full size briefly before
  // it settles.
  engine::Tween::Scale(candy, size, 0.15f).SetEase(engine::Ease::OutBack);
}

// Logs every problem found instead of stopping at the first, so one run shows them all.
bool BoardManager::CheckBoard() const {
  bool ok = true;
  if (candySprite.size() != static_cast<size_t>(kColourCount)) {
    engine::Log::Write("Candy board: " + std::to_string(candySprite.size()) + " candy pictures for " +
                       std::to_string(kColourCount) + " colours");
    ok = false;
  }
  if (plateSprite.empty()) {
    engine::Log::Write("Candy board: no plate pictures");
    ok = false;
  }
  // Candies are named from kColourNames, so a plate with any other name could not be matched by a
  // candy.
  for (const auto& p : plateSprite) {
    const bool named = p && std::find(kColourNames.begin(), kColourNames.end(), p->name()) != kColourNames.end();
    if (!named) {
      engine::Log::Write("Candy board: a plate picture is not named after a colour");
      ok = false;
    }
  }
  if (!CandyPopupParent) {
    engine::Log::Write("Candy board: no dropper");
    ok = false;
  }
  if (!ObjectPooler::Instance || !ObjectPooler::Instance->poolObject) {
    engine::Log::Write("Candy board: no candy pool");
    ok = false;
  }
  return ok;
}

// ---------------------------------------------------------------- pool

void ObjectPooler::OnCreate() { Instance = this; }

void ObjectPooler::OnStart() {
  poolObjects.clear();
  for (int i = 0; i < poolAmount; ++i) Make();
}

Node* ObjectPooler::Make() {
  const Node* templ = poolObject.get();
  if (!templ) return nullptr;
  Node* made = Node::Clone(*templ, node());
  made->SetActive(false);
  // The list keeps a reference to each candy wherever it hangs, under the dropper, a glass floor
  // or the pool itself.
  poolObjects.emplace_back(made);
  return made;
}

Node* ObjectPooler::GetPoolObject() {
  // A candy is free only when switched off itself. One that is merely hidden by an inactive parent
  // is still in use.
  for (const auto& ref : poolObjects)
    if (Node* n = ref.get(); n && !n->activeInHierarchy() && !n->activeSelf()) return n;
  // A fixed pool with no free candy gives null, and PopupCandy then drops nothing.
  if (!willGrow) return nullptr;
  return Make();
}

void ObjectPooler::Return(Node* candy) {
  if (!candy) return;
  candy->SetActive(false);
  candy->SetParent(node(), false);
  candy->SetLocalPosition({0, 0, 0});
  if (auto* landing = candy->Get<ParantChanger>()) landing->ResetForDrop();
  if (auto* body = candy->Get<engine::Body2D>()) body->SetGravityScale(0);
}

void ObjectPooler::ReturnAllUnder(Node* holder) {
  if (!holder) return;
  // Goes through the pool's list rather than the holder's children, because Return moves nodes to
  // another parent during the loop.
  for (const auto& ref : poolObjects)
    if (Node* n = ref.get(); n && n != holder && n->IsChildOf(holder)) Return(n);
}

// ---------------------------------------------------------------- landing

bool ParantChanger::TestedBy(const CandyTrigger* glass) {
  // Asks and records in one call: the first call for a glass gives false, later ones true until
  // ResetForDrop.
  for (const auto& r : testedBy_)
    if (r.get() == glass) return true;
  testedBy_.emplace_back(const_cast<CandyTrigger*>(glass));
  return false;
}

void ParantChanger::ResetForDrop() {
  isParentChange = false;
  testedBy_.clear();
}

void ParantChanger::OnCollisionEnter(engine::Collider2D& other) {
  // The first landing counts; later contacts do not move the candy to another floor.
  if (isParentChange) return;
  Node* o = other.node();
  engine::Log::Write("Collision Detected !!" + o->tag);
  if (o->tag == kFloorTag) {
    isParentChange = true;
    node()->SetParent(o, true);
    return;
  }
  // On a candy that has landed: the same glass floor. A candy still falling carries nobody.
  if (o->tag == kCandyTag) {
    auto* under = o->Get<ParantChanger>();
    if (under && under->isParentChange && o->parent()) {
      isParentChange = true;
      // Takes the lower candy's parent, not the candy itself, so returning the lower one to the
      // pool does not carry this one along.
      node()->SetParent(o->parent(), true);
      return;
    }
  }
  engine::Log::Write(std::string("<color=red> Parent Not Chnaged !! </color>") + (isParentChange ? "True" : "False") +
                     " " + o->name);
}

// ---------------------------------------------------------------- glass

void CandyTrigger::PlateUpdate() {
  auto* b = board.get();
  if (!b || b->plateSprite.empty()) return;
  const auto& chosen =
      b->plateSprite[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(b->plateSprite.size())))];
  if (!chosen) return;
  if (auto* view = plate.get()) view->sprite = chosen;
  // Has to change together with the picture, since OnTriggerEnter judges candies by this name.
  plateName = chosen->name();
}

void CandyTrigger::OnTriggerEnter(engine::Collider2D& other) {
  Node* candy = other.node();
  if (candy->tag != kCandyTag) return;
  // A candy that bounces out of a glass and back in is judged once per drop, though another glass
  // can still judge it.
  if (auto* landing = candy->Get<ParantChanger>())
    if (landing->TestedBy(this)) return;
  if (auto* sound = Games::Lobby::SoundController::instance.get()) sound->CandyCollectGlassSound();
  auto* b = board.get();
  if (plateName == candy->name) {
    if (auto* p = glassParticle.get()) p->Play();
    if (b) b->CandyCaught(*this, *candy);
  } else {
    engine::Log::Write("Wrong Glass !!!");
    if (b) b->CandyMissed(*this, *candy);
  }
}

// ---------------------------------------------------------------- kill zone

void CandyDestroy::OnTriggerEnter(engine::Collider2D& other) {
  Node* candy = other.node();
  if (candy->tag != kCandyTag) return;
  if (auto* pool = ObjectPooler::Instance.get())
    pool->Return(candy);
  else
    candy->SetActive(false);
}

// ---------------------------------------------------------------- conveyor

void ScrollingObject::OnStart() { rb2d = node()->Get<engine::Body2D>(); }

void ScrollingObject::OnFixedStep() {
  const float dt = engine::Time::fixedDeltaTime();
  // Movement depends on the step's length: at velocity 1.2 a step of 0.02 s moves the node 0.024
  // units.
  node()->SetPosition(node()->position() + engine::Vec3{velocity.x * dt, velocity.y * dt, 0});
}

void RepeatingBackground::OnCreate() {
  groundCollider = node()->Get<engine::RectCollider>();
  const float width = groundCollider ? groundCollider->size().x : 0;
  // The board's strips have a collider 24 + 1.3 wide, so the wrap length comes out as 24. The
  // collider is measured even though it is disabled.
  groundHorizontalLength = isCandyCollect ? width - 1.3f : width;
}

void RepeatingBackground::OnUpdate() {
  const float x = node()->position().x;
  if (isCandyCollect && x > groundHorizontalLength) {
    if (node()->name == "Empty")
      node()->SetActive(false);
    else
      RepositionBackground();
  } else if (!isCandyCollect && x < 2 - groundHorizontalLength) {
    RepositionBackground();
  }
}

void RepeatingBackground::RepositionBackground() {
  // Two lengths, because two strips follow each other: one passing 24 goes back 48 to about -24,
  // just behind the other, now near 0.
  const float offset = 2 * groundHorizontalLength;
  engine::Vec3 p = node()->position();
  if (isCandyCollect) {
    // Subtracting keeps the overshoot, so 24.01 becomes -23.99 and the spacing between the strips
    // does not drift.
    p.x -= offset;
    // The candies on its glasses go back to the pool: the glasses come round empty.
    if (auto* pool = ObjectPooler::Instance.get()) pool->ReturnAllUnder(node());
  } else {
    p.x += offset;
    if (node()->childCount() > 0 && node()->GetChild(0)->childCount() > 0)
      for (const auto& child : node()->GetChild(0)->GetChild(0)->children())
        if (auto* box = child->Get<engine::RectCollider>()) box->SetEnabled(true);
  }
  p.z = 0;
  node()->SetPosition(p);
}

// ---------------------------------------------------------------- colour buttons

void Click::OnPointerDown() {
  auto* b = board.get();
  // A refused press leaves pressed_ false, so the matching release does nothing either.
  if (b && !b->AcceptsPresses()) return;
  pressed_ = true;
  if (auto* sound = Games::Lobby::SoundController::instance.get()) sound->CandyCollectTapSound();
  if (b) b->PopupCandy(code);
  if (auto* view = node()->Get<engine::SpriteView>()) engine::ui::TweenColor(view, pressColor, 0.1f);
  if (node()->childCount() > 0) {
    Node* picture = node()->GetChild(0);
    engine::Tween::Scale(picture, 1.15f, 0.1f).SetEase(engine::Ease::InOutBack);
    if (auto* look = picture->Get<engine::SpriteView>()) engine::ui::TweenAlpha(look, 0.5f, 0.5f);
  }
  if (auto* haptics = Games::Lobby::VibrationController::instance.get()) haptics->Impact();
}

void Click::OnPointerUp() {
  if (!pressed_) return;
  pressed_ = false;
  if (auto* view = node()->Get<engine::SpriteView>()) engine::ui::TweenColor(view, normalColor, 0.1f);
  if (node()->childCount() > 0) {
    Node* picture = node()->GetChild(0);
    // Must equal the picture's scale set in BuildBoard, or the button would change size after its
    // first press.
    engine::Tween::Scale(picture, 1.35f, 0.1f).SetEase(engine::Ease::InOutBack);
    if (auto* look = picture->Get<engine::SpriteView>()) engine::ui::TweenAlpha(look, 1, 0.5f);
  }
  if (auto* b = board.get()) FadeCaptionOut(b->textTutorial.get());
}

// ---------------------------------------------------------------- caption

void CaptionWords::OnLateUpdate() {
  auto* p = picture.get();
  auto* w = words.get();
  if (!p || !w) return;
  // The words stay hidden until the picture is 60% filled, then fade in: a fill of 0.8 gives half
  // strength. Multiplying by the picture's alpha makes them vanish with it in FadeCaptionOut.
  w->color.a = p->color.a * std::clamp((p->fillAmount - 0.6f) / 0.4f, 0.0f, 1.0f);
}

void WriteCaptionIn(engine::ui::Image* caption) {
  // Only the fill is animated; CaptionWords derives the words' alpha from it.
  if (caption) engine::ui::TweenFillAmount(caption, 1, 0.5f);
}

void FadeCaptionOut(engine::ui::Image* caption) {
  if (caption) engine::ui::TweenAlpha(caption, 0, 0.1f);
}

}  // namespace Games::CandyCollectBoard
