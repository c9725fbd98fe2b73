/*
 * Builds scene parts for the fast-food shelves, the order bubbles, the sauce squeezes and the
 * frying oil. Parts that wait for a drag or an order start at alpha 0, so they are in place before
 * anything shows them. SqueezeClip and SqueezeObject belong together: the clip's curves name the
 * child nodes that the object creates, and AnimController is what carries clips to its animator.
 */
#include "games/fastfood/common/SceneParts.h"

#include "games/fastfood/common/FastFoodArt.h"
#include "shell/kit/ParticlePresets.h"

namespace Games::FastFood {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::ui::Image;
using Kit::Box;
using Kit::Picture;
using Kit::Piece;
namespace anim = engine::anim;

// The picture has no sprite yet and is 1.12 times the piece's size: a piece of 100 by 50 gets one
// of 112 by 56.
Image* HeldPicture(Node* piece, Vec2 size) {
  Image* img = Picture(piece, "Held", nullptr, {0, 0}, size * 1.12f);
  img->color.a = 0;
  return img;
}

Node* ShelfNode(Node* shelf, const std::string& name, const SpritePtr& look, Vec2 pos, Vec2 size) {
  Node* n = Piece(shelf, name, nullptr, pos, size);
  n->Get<Image>()->color = Color(1, 1, 1, 0);
  Image* stock = Picture(n, "Stock", look, {0, 0}, size);
  // ShelfPiece finds this child by the name "Stock", so a new name must be changed there too.
  stock->node()->Add<PinnedPicture>();
  return n;
}

std::shared_ptr<anim::AnimatorController> AnimController(const std::vector<std::shared_ptr<anim::AnimationClip>>& clips,
                                                         bool idleFirst) {
  auto c = std::make_shared<anim::AnimatorController>();
  auto& layer = c->AddLayer("Base");
  if (idleFirst) layer.AddState("Idle", nullptr);
  // States take their clips' names, and a null clip in the list would be dereferenced here.
  for (const auto& clip : clips) layer.AddState(clip->name, clip);
  return c;
}

std::shared_ptr<anim::AnimationClip> SqueezeClip(const std::string& name, float length) {
  auto clip = std::make_shared<anim::AnimationClip>(name);
  // With a length of 1.5 a beat is 0.5: the first squeeze is deepest at 0.2 and over at 0.45.
  const float beat = length / 3;
  {
    auto& bottle = clip->AddCurve("Bottle", "scale");
    for (int i = 0; i < 3; ++i)
      bottle.Key(beat * i, {1, 1, 1}).Key(beat * (i + 0.4f), {1.12f, 0.9f, 1}).Key(beat * (i + 0.9f), {1, 1, 1});
  }
  {
    auto& drops = clip->AddCurve("Drops", "position");
    for (int i = 0; i < 3; ++i)
      drops.Key(beat * i, {0, -90, 0}).Key(beat * (i + 0.95f), {0, -190, 0}, anim::Interpolation::Step);
  }
  {
    // The drops turn transparent at 0.95 of a beat, just when they reach the bottom, so their jump
    // back to the top is not seen.
    auto& fade = clip->AddCurve("Drops", "color.a");
    for (int i = 0; i < 3; ++i)
      fade.Key(beat * i, {1}).Key(beat * (i + 0.7f), {1}).Key(beat * (i + 0.95f), {0}, anim::Interpolation::Step);
  }
  // The last key lies at 2.95 beats, so the full length has to be set by hand.
  clip->SetLength(length);
  return clip;
}

Node* SqueezeObject(Node* parent, const std::string& name, SpritePtr bottle, Color sauce, Vec2 pos,
                    const std::shared_ptr<anim::AnimatorController>& controller, engine::Ref<anim::Animator>& out) {
  Node* n = Box(parent, name, pos, {120, 240});
  Image* b = Picture(n, "Bottle", std::move(bottle), {0, 0}, {78, 176});
  // Only the bottle is turned. The drops are its sibling, so they still fall downwards.
  b->node()->SetLocalEulerAngles({0, 0, 180});
  Picture(n, "Drops", engine::Sprite::Circle(28, sauce), {0, -90}, {22, 30});
  out = n->Add<anim::Animator>(controller);
  return n;
}

namespace {

const Kit::ParticlePreset kOilBubbles{
    .loop = true,
    .playOnStart = true,
    .rateOverTime = 16,
    .lifetime = engine::MinMax(0.5f, 0.9f),
    .speed = engine::MinMax(40, 90),
    .size = engine::MinMax(10, 22),
    .colour = engine::ColorRange(Color(1, 0.97f, 0.8f, 0.9f), Color(1, 0.85f, 0.45f, 0.9f)),
    .shape = engine::EmitShape::Box,
    .boxSize = {200, 10},
    .picture = "particle_circle",
    .fadeOut = true,
};

}  // namespace

engine::ui::CanvasParticleSystem* OilBubbles(Node* parent, Vec2 pos) {
  return Kit::MakeParticles(parent, "FriesOil", pos, kOilBubbles);
}

Image* Bubble(Node* customer, const std::string& name, Vec2 at, bool puffsRight) {
  Image* cloud = Picture(customer, name, art::Shape("order_cloud"), at, {440, 300});
  cloud->color.a = 0;
  // Mirrors the puffs: the first lies at x -205 by default and at 205 with `puffsRight`.
  const float side = puffsRight ? -1.0f : 1.0f;
  Image* puff1 = Picture(cloud->node(), "Puff1", art::Shape("cloud_puff"), {-205 * side, -150}, {56, 42});
  Image* puff2 = Picture(cloud->node(), "Puff2", art::Shape("cloud_puff"), {-160 * side, -118}, {80, 60});
  puff1->color.a = 0;
  puff2->color.a = 0;
  return cloud;
}

Image* BubblePic(Node* bubble, const std::string& name, SpritePtr sprite, Vec2 pos, Vec2 size, bool active) {
  Image* img = Picture(bubble, name, std::move(sprite), pos, size);
  img->color.a = 0;
  // An inactive picture needs more than the fade: SetCustomerItems, for one, activates the
  // fillings it orders.
  if (!active) img->node()->SetActive(false);
  return img;
}

}  // namespace Games::FastFood
