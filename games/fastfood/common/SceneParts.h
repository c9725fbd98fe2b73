#pragma once
// Scene parts that the fast-food level's and the counter's builders both make: the pieces of a
// shelf, the order bubbles, the sauce squeezes over the dish and the fryer's bubbles.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasParticles.h"
#include "engine/ui/Image.h"
#include "shell/kit/SceneMakers.h"

namespace Games::FastFood {

using SpritePtr = std::shared_ptr<engine::Sprite>;

// A picture that stays where it stood on its first frame while its parent moves: the stock of a
// shelf piece, which stays on the shelf while one is carried away.
class PinnedPicture : public engine::Component {
  ENGINE_COMPONENT(PinnedPicture)
 protected:
  void OnStart() override { home_ = node()->position(); }
  void OnLateUpdate() override { node()->SetPosition(home_); }

 private:
  engine::Vec3 home_;
};

// The drag picture over a shelf piece: shown (bigger, the piece lifted) only while it is carried.
engine::ui::Image* HeldPicture(engine::Node* piece, engine::Vec2 size);

// A piece of a shelf: an invisible touch area over its stock picture ("Stock"), which stays on the
// shelf, and the drag picture, shown while one is carried.
engine::Node* ShelfNode(engine::Node* shelf, const std::string& name, const SpritePtr& look, engine::Vec2 pos,
                        engine::Vec2 size);

// A shelf piece with its drag class: the stock, the drag picture `boxImg` showing `box`.
template <class Item>
Item* ShelfPiece(engine::Node* shelf, const std::string& name, SpritePtr look, engine::Vec2 pos, engine::Vec2 size) {
  engine::Node* n = ShelfNode(shelf, name, look, pos, size);
  auto* item = n->Add<Item>();
  item->stock = n->Find("Stock")->Get<engine::ui::Image>();
  item->boxImg = HeldPicture(n, size);
  item->box = std::move(look);
  return item;
}

// An animator controller with one state per clip (and an empty "Idle" state first, when asked).
std::shared_ptr<engine::anim::AnimatorController> AnimController(
    const std::vector<std::shared_ptr<engine::anim::AnimationClip>>& clips, bool idleFirst);

// The bottle squeezes three times and drops fall (a sauce bottle's squeeze), `length` seconds.
std::shared_ptr<engine::anim::AnimationClip> SqueezeClip(const std::string& name, float length);

// The upside-down bottle that squeezes over the dish, with its animator (kept in `out`).
engine::Node* SqueezeObject(engine::Node* parent, const std::string& name, SpritePtr bottle, engine::Color sauce,
                            engine::Vec2 pos, const std::shared_ptr<engine::anim::AnimatorController>& controller,
                            engine::Ref<engine::anim::Animator>& out);

// The bubbles of the frying oil.
engine::ui::CanvasParticleSystem* OilBubbles(engine::Node* parent, engine::Vec2 pos);

// An order bubble: the thought cloud at `at` from the customer, with two puffs leading down to
// the customer's head (on the cloud's left, or on its right when `puffsRight`). Transparent until
// the order fades it in.
engine::ui::Image* Bubble(engine::Node* customer, const std::string& name, engine::Vec2 at, bool puffsRight = false);

// A picture in a bubble, transparent until the bubble fades in (inactive unless `active`).
engine::ui::Image* BubblePic(engine::Node* bubble, const std::string& name, SpritePtr sprite, engine::Vec2 pos,
                             engine::Vec2 size, bool active = true);

}  // namespace Games::FastFood
