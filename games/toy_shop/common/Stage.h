#pragma once
// What both toy-shop scenes are built of: the play view with its canvas, the belt across the middle with its path and
// the dustbin at its right end, the cart (basket) sliding in at the bottom left, the list board sliding down at the
// top, the hint, the holder of the belt's parts, the end tint and the particles; and the template of a belt part. Each
// mode adds its own components and settings.
//
// One world unit is one interface unit: the cameras show 1920 x 1080 units (orthographic size
// 540), and the belt's figures (path, distances) are in those units.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "games/toy_shop/common/BeltPart.h"
#include "games/toy_shop/common/Widgets.h"
#include "shell/views/Builders.h"

namespace Games::ToyShop {

struct Stage {
  Games::Lobby::ViewFrame play;              // the play view (camera depth 0, clearing)
  engine::ui::Group* canvasGroup = nullptr;  // over the whole play canvas
  engine::Node* content = nullptr;           // the play view's content
  engine::Node* belt = nullptr;
  engine::ui::Image* beltTop = nullptr;
  engine::ui::Image* beltUnder = nullptr;
  engine::ui::Image* beltWheel = nullptr;
  std::vector<engine::Node*> path;  // start, middle, end
  engine::ui::Image* dustbin = nullptr;
  engine::Node* cartLoad = nullptr;  // the parts taken into the cart, drawn behind its wire
  engine::ui::Image* cart = nullptr;
  MenuAnimation* cartSlide = nullptr;
  engine::ui::RectLayout* cartDrop = nullptr;
  engine::Node* fallBack = nullptr;
  engine::Node* board = nullptr;  // the list board
  MenuAnimation* boardSlide = nullptr;
  engine::ui::Image* hint = nullptr;                   // filled in; its words are a child label
  engine::Node* beltParts = nullptr;                   // where belt parts ride and are carried
  engine::ui::Image* tint = nullptr;                   // the end tint (inactive)
  engine::ParticleSystem* captured = nullptr;          // over the cart
  engine::ParticleSystem* dustbinParticles = nullptr;  // over the dustbin
  engine::ParticleSystem* confetti = nullptr;          // the end shower
};

// Builds the stage under `root`. Call Finish once the mode's own pieces are added (the tint goes
// above them).
Stage BuildStage(engine::Node* root, const std::string& hint);
void FinishStage(Stage& stage);

// The mode's belt scroller on the stage's belt, with the belt's pictures and its wheel's turn.
template <class Scroller>
Scroller* AddBeltScroller(Stage& stage) {
  auto* scroller = stage.belt->Add<Scroller>();
  scroller->upside = stage.beltTop;
  scroller->downSide = stage.beltUnder;
  scroller->halfCircle = stage.beltWheel;
  scroller->rotateSpeed = -90;
  return scroller;
}

// The mode's belt on the stage: its spawner (a part every 4 s along the stage's path, carried in
// the belt parts' holder, laid in the cart's load when taken and binned at the dustbin, with the
// slide-ins of the cart and the list), its belt picture `Scroller`, and the play view's cart,
// fall-back point and bounce zone (the dustbin's area, the view's `*bounce`).
template <class Scroller, class Spawner, class View>
void SetUpBelt(Stage& stage, Spawner* belt, View* view, engine::Ref<engine::ui::RectLayout> View::*bounce) {
  belt->timeInterval = 4;
  for (engine::Node* n : stage.path) belt->PathNode.emplace_back(n);
  belt->target = stage.dustbin->node();
  belt->basketAnimation = stage.cartSlide;
  belt->menuAnimation = stage.boardSlide;
  belt->parent = stage.beltParts;
  belt->cartLoad = stage.cartLoad;
  AddBeltScroller<Scroller>(stage);
  view->target = stage.cartDrop;
  view->fallBackPosition = stage.fallBack;
  view->*bounce = stage.dustbin->node()->Get<engine::ui::RectLayout>();
}

// FinishStage, then the play view's end tint, its particles over the cart and the dustbin and its
// confetti.
template <class View>
void FinishStage(Stage& stage, View* view) {
  FinishStage(stage);
  view->tintOverLay = stage.tint;
  view->itemCapturedParticles = stage.captured;
  view->dustBinParticle = stage.dustbinParticles;
  view->gameOver = stage.confetti;
}

// A row of a shopping list: a card with the part's picture, " x <quantity>" and its tick (with a
// TickMark) over the picture.
struct ListRow {
  engine::ui::Image* card = nullptr;
  engine::ui::Image* picture = nullptr;
  engine::ui::Label* text = nullptr;
  engine::ui::Image* tick = nullptr;
};
inline constexpr float kRowWidth = 250;
ListRow MakeListRow(engine::Node* parent, const std::string& name, engine::Vec2 pos,
                    std::shared_ptr<engine::Sprite> picture, int quantity);
// The place of row j of n, centred.
inline engine::Vec2 RowPlace(int j, int n) {
  return {(static_cast<float>(j) - static_cast<float>(n - 1) / 2) * kRowWidth, 0};
}

// The size of a belt part's picture.
inline constexpr float kBeltPart = 190;

// The draggable picture of a belt part ("Part", with its "Hover") under the part's root.
void MakeBeltPicture(engine::Node* root, std::shared_ptr<engine::Sprite> picture, BeltPartBase* follower);

// A belt part's template under `holder`: a root with the mode's part component, and its
// draggable picture "Part" with the hover picture "Hover". Returns the root's component.
template <class Follower>
Follower* BeltPartTemplate(engine::Node* holder, const std::string& name, std::shared_ptr<engine::Sprite> picture) {
  engine::Node* root = engine::Node::Create(name, holder);
  root->Add<engine::ui::RectLayout>()->Place({0.5f, 0.5f}, {0, 0}, {kBeltPart, kBeltPart});
  auto* follower = root->Add<Follower>();
  MakeBeltPicture(root, std::move(picture), follower);
  return follower;
}
}  // namespace Games::ToyShop
