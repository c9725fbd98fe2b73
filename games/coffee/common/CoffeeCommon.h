#pragma once
// What both coffee modes share: the game's own drawings, the cup kinds and the pictures of a cup
// object, the customers' figure and order bubble, the pour streams, the coffee stream's setting per
// cup and the fade that puts a decoration on the coffee.
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/anim/SkeletonImage.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasParticles.h"
#include "engine/ui/Image.h"
#include "shell/kit/CustomerFigure.h"

namespace Games::CoffeeShared {

using SpritePtr = std::shared_ptr<engine::Sprite>;

// One of the game's own drawings (assets/art/coffee/<name>.svg, written by
// tools/art/make_coffee.mjs).
SpritePtr Drawn(const std::string& name);

// A cup kind: its picture's name is the kind's id (and the name of its cup object).
struct CupKind {
  const char* id;
  const char* coffee;  // the coffee shape lying inside it
  bool shape;          // the pictures are shapes of the art folder (the glass), not drawings
  engine::Vec2 size;   // in the cup object
};
// The seven kinds, in the order of the coffee stream's table: sky, pink, green, green-yellow, blue
// and yellow mugs, and the glass.
inline constexpr CupKind kCupKinds[] = {
    {"cup_sky", "cup_coffee", false, {170, 187}},  {"cup_pink", "cup_coffee", false, {170, 187}},
    {"cup_green", "cup_coffee", false, {170, 187}}, {"cup_green_yellow", "cup_coffee", false, {170, 187}},
    {"cup_blue", "cup_coffee", false, {170, 187}},  {"cup_yellow", "cup_coffee", false, {170, 187}},
    {"glass_empty", "glass_fill", true, {124, 189}},
};
inline constexpr int kCupKindCount = static_cast<int>(std::size(kCupKinds));
SpritePtr CupPicture(const CupKind& kind);

// The decorations, the same emoji in an order, on its button and on the coffee.
inline constexpr const char* kDecorations[] = {"heart", "star", "cookie", "strawberry", "chocolate", "cherries"};

// The colour of coffee.
engine::Color CoffeeBrown();

// The pictures of a cup object: the coffee (filled from the bottom, empty), the cup, and the
// decoration on the coffee (no picture yet).
struct CupPictures {
  engine::ui::Image* coffee = nullptr;
  engine::ui::Image* cup = nullptr;
  engine::ui::Image* decoration = nullptr;
};
CupPictures AddCupPictures(engine::Node* cupObject, const CupKind& kind);

// A stream falling from `pos` of the parent canvas (the emitter turned upside down), for pours.
engine::ui::CanvasParticleSystem* Pour(engine::Node* parent, const std::string& name, engine::Vec2 pos,
                                       engine::Color a, engine::Color b, float size, float rate);

// The index of the first node of the list that is active in the hierarchy; -1 when none is.
int FirstActive(std::initializer_list<const engine::Node*> nodes);

// Fades the image out (5 alpha a second), puts the sprite in, fades it in (2 a second) and leaves
// it white, one step at the end of each frame; an image that starts transparent only fades in.
// Ends early when the image goes.
engine::Routine FadeToSprite(engine::Ref<engine::ui::Image> img, SpritePtr sprite);

// A customer's figure under `body` and its order bubble: two puffs and the big cloud (all at scale
// 0) up beside the head, on the right of the customer or, with `bubbleLeft`, on its left.
struct CustomerParts {
  engine::anim::SkeletonImage* figure = nullptr;
  engine::Node* cloud1 = nullptr;
  engine::Node* cloud2 = nullptr;
  engine::Node* cloud3 = nullptr;
};
// Where the bubble's clouds stand from the customer's middle (for a bubble on the right).
struct BubblePlace {
  engine::Vec2 cloud1{200, 215};
  engine::Vec2 cloud2{260, 275};
  engine::Vec2 cloud3{440, 380};
  engine::Vec2 bigCloud{400, 275};
};
CustomerParts MakeCustomer(engine::Node* root, engine::Node* body, engine::Vec2 size, bool bubbleLeft,
                           const BubblePlace& place = {});

}  // namespace Games::CoffeeShared
