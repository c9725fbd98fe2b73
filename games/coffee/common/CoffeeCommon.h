#pragma once
// What both coffee modes share: the game's own drawings, the cup kinds and the pictures of a cup
// object, the large cup that is filled, decorated and served, the customers' figure and order
// bubble, the pour streams, the coffee stream's setting per cup and the fade that puts a
// decoration on the coffee.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonImage.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasParticles.h"
#include "engine/render/Particles.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "shell/kit/CustomerFigure.h"
#include "shell/kit/DragPiece.h"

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

// ---- pieces of both scenes' builders (canvas units)

// An interface rectangle: a drop or serve area.
engine::ui::RectLayout* Area(engine::Node* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size);
// The shop counter across the bottom of the play area, its top at y + 130.
void CounterRow(engine::Node* play, float y);
// The decoration buttons in a row centred at `middle`: child i of the returned holder is the button
// of decoration i.
engine::Node* DecorationButtons(engine::Node* play, engine::Vec2 middle, float step, float size);
// The order lists of a controller: the decorations for the coffee and for the bubble, and the cup
// kinds.
void OrderLists(std::vector<SpritePtr>& coffeeDecorate, std::vector<SpritePtr>& decorationItemsList,
                std::vector<SpritePtr>& popupCup);

// A customer template's figure, rig and bubble set on its component (`who` has the fields of a
// coffee customer).
template <class Rig, class Who>
Rig* Dress(Who* who, const CustomerParts& parts, float cloudSeconds) {
  auto* rig = parts.figure->node()->template Add<Rig>();
  rig->character = parts.figure;
  rig->DelayInvok = 8;
  who->characterImg = parts.figure;
  who->sideCharacter = rig;
  who->delayCloudAnim = cloudSeconds;
  who->cloud1 = parts.cloud1;
  who->cloud2 = parts.cloud2;
  who->cloud3 = parts.cloud3;
  return rig;
}

// A large cup of one kind, the root of a cup object: it stands in the scene, inactive until a cup
// of its kind is to be filled at the machine; it shows its coffee and, once one is put on, its
// decoration (empty and transparent from its first frame). It is drawn above the play area while
// carried, put down on the spot it is served from (`ObjServePos`) and handed to a customer. How
// and when each mode's class says.
template <class Self>
class CupPiece : public Kit::DragPiece<Self> {
 public:
  static constexpr int kCarriedOrder = 20;
  engine::Ref<engine::ui::Image> coffee;
  engine::Ref<engine::ui::Image> decorationImg;
  engine::Vec2 ObjServePos;

 protected:
  void OnStart() override {
    Kit::DragPiece<Self>::OnStart();
    if (auto* img = decorationImg.get()) {
      img->color.a = 0;
      img->sprite = nullptr;
    }
  }

  // Put down on `target` with the log line `log`: snapped there, turned as the target, drawn in
  // its parent's order again.
  void PutOn(const engine::ui::RectLayout* target, const std::string& log) {
    engine::Log::Write(log);
    Kit::Snap(this->node(), target, true);
    Kit::OverrideSorting(this->node(), false);
  }
  // Handed to a customer: it shrinks to 0.6 in `seconds`.
  void Shrink(float seconds) { engine::Tween::Scale(this->node(), {0.6f, 0.6f, 0.6f}, seconds); }
};

// The cup objects of the seven kinds (settings) and how long the coffee stream's particles live for
// each, so that the stream reaches down into that cup; the glass has no value of its own and takes
// the green cup's.
class CupStreams : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> CoffeeParticleSystem;  // the machine's coffee stream
  engine::Ref<engine::Node> skycup;
  engine::Ref<engine::Node> pinkCup;
  engine::Ref<engine::Node> greenCup;
  engine::Ref<engine::Node> greenYellowCup;
  engine::Ref<engine::Node> blueCup;
  engine::Ref<engine::Node> YellowCup;
  engine::Ref<engine::Node> glass;
  float skyCupCoffee = 0.3f;
  float pinkCupCoffee = 0.3f;
  float greenCoffee = 0.3f;
  float GreenYellowCupCoffee = 0.3f;
  float blueCupCoffee = 0.3f;
  float yellowCupCoffee = 0.3f;

  // Sets the stream's start lifetime for the first active cup of the seven, in that order; false
  // (nothing set) when none is active.
  bool SetStreamFor(engine::ParticleSystem* stream) const;
  // The coffee stream set for the cup under the machine and played; nothing without a cup there.
  void SetCoffeeParticle();
  // The builder's settings: the seven cup objects in the order of kCupKinds, the lifetime of the
  // mugs' stream and of the green cup's.
  void SetCups(const std::vector<engine::Node*>& cups, float mugs, float green);

 protected:
  CupStreams() = default;
  CupStreams(const CupStreams&) = default;
};

}  // namespace Games::CoffeeShared
