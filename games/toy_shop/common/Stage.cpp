/*
 * Lays out the play field in two steps and hands back plain pointers to its pieces for the modes
 * to wire up. BuildStage makes the background, belt, cart, board and hint; the mode adds its own
 * pieces; FinishStage then puts the tint and particles on top. Pieces made later under the same
 * parent are drawn over earlier ones, so the order of creation matters. Until FinishStage runs,
 * the tint and the three particle pointers are null.
 */
#include "games/toy_shop/common/Stage.h"

#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/Draggable.h"
#include "shell/kit/Art.h"
#include "shell/kit/ParticlePresets.h"
#include "shell/kit/SceneMakers.h"

namespace Games::ToyShop {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::ui::Image;
using engine::ui::RectLayout;

using Games::Kit::Box;
using Games::Kit::Emoji;
using Games::Kit::Picture;
using Games::Kit::Shape;

namespace {

// A grey-blue puff over the dustbin when a part lands in it.
const Games::Kit::ParticlePreset kDustbinPuff{
    .duration = 0.6f,
    .burst = engine::MinMax(14, 20),
    .lifetime = engine::MinMax(0.4f, 0.8f),
    .speed = engine::MinMax(160, 320),
    .size = engine::MinMax(24, 44),
    .colour = engine::ColorRange(Color::Rgb(0xB0BEC5), Color::Rgb(0x90CAF9)),
    .gravity = 300,
    .shape = engine::EmitShape::Circle,
    .radius = 30,
    .worldSpace = true,
    .fadeOut = true,
};

}  // namespace

// "Part" has to be the root's first child, because BeltPartBase::OnStart takes child 0 as the
// draggable one. "Hover" is a child of "Part" and so travels with it; the two are swapped by
// enabling their images, since deactivating the "Part" node would hide both. Hover gets its sprite
// only when a drag starts.
void MakeBeltPicture(Node* root, std::shared_ptr<engine::Sprite> picture, BeltPartBase* follower) {
  Image* look = Picture(root, "Part", std::move(picture), {0, 0}, {kBeltPart, kBeltPart}, true);
  look->node()->Add<engine::ui::Draggable>();
  look->node()->Add<BeltPicture>()->part = follower;
  Image* hover = Picture(look->node(), "Hover", nullptr, {0, 0}, {kBeltPart * 1.1f, kBeltPart * 1.1f});
  hover->node()->Add<engine::ui::Canvas>();
  hover->SetEnabled(false);
  // The stage's two segments then take 6.25 s together, and with a spawn every 4 s the parts
  // follow each other about 794 units apart.
  follower->MoveSpeed = 0.32f;
  follower->currentImage = look;
  follower->HoverImage = hover;
}

// The tick is made last so that it covers the picture, and it is not hidden here. Cards are 230
// wide at a step of 250, so five rows take 4 * 250 + 230 = 1230 units and still fit the 1300-unit
// board.
ListRow MakeListRow(Node* parent, const std::string& name, Vec2 pos, std::shared_ptr<engine::Sprite> picture,
                    int quantity) {
  ListRow r;
  r.card = Picture(parent, name, Shape("panel"), pos, {230, 160});
  r.card->preserveAspect = false;
  r.picture = Picture(r.card->node(), "Picture", std::move(picture), {-40, 0}, {130, 130});
  r.text = Games::Lobby::MakeText(r.card->node(), "Quantity", " x " + std::to_string(quantity), {62, -2}, {110, 90}, 52,
                                  Color::Rgb(0x5B2A86));
  r.tick = Picture(r.card->node(), "Tick", Emoji("check_mark"), {-40, -10}, {110, 110});
  r.tick->node()->Add<TickMark>();
  return r;
}

Stage BuildStage(Node* root, const std::string& hintText) {
  Stage s;
  s.play = Games::Lobby::MakeViewFrame(root, "ViewGamePlay", 0);
  s.play.camera->clear = true;
  s.play.camera->backgroundColor = Color::Rgb(0xBFE8FF);
  s.canvasGroup = s.play.canvas->node()->Add<engine::ui::Group>();
  s.content = s.play.content;
  Node* content = s.content;

  Picture(content, "Background", Shape("bg_toy_shop"), {0, 0}, {2400, 1350});

  // ---- the belt across the middle, the dustbin at its right end
  s.belt = Box(content, "Belt", {-100, -95}, {1320, 110});
  s.beltTop = Picture(s.belt, "BeltTop", Shape("conveyor"), {0, 0}, {1320, 110});
  s.beltTop->preserveAspect = false;
  // Both strips get the same uv width, 1320 / 256 or about 5.16, so equal offsets move them
  // equally far.
  s.beltTop->uvRect = {0, 0, 1320.0f / 256, 1};
  s.beltUnder = Picture(s.belt, "BeltUnder", Shape("conveyor"), {0, -70}, {1320, 36});
  s.beltUnder->preserveAspect = false;
  s.beltUnder->color = Color(0.75f, 0.75f, 0.85f, 1);
  s.beltUnder->uvRect = {0, 0, 1320.0f / 256, 1};
  s.beltWheel = Picture(s.belt, "BeltWheel", Emoji("gear"), {660, -20}, {130, 130});
  Picture(s.belt, "BeltWheelLeft", Emoji("gear"), {-660, -20}, {130, 130});
  // The order is the direction of travel. Both gaps are 620 units: progress is counted per
  // segment, so uneven gaps would make parts change speed at the middle node.
  for (const Vec2 at : {Vec2{-720, -10}, Vec2{-100, -10}, Vec2{520, -10}})
    s.path.push_back(Box(content, "PathNode" + std::to_string(s.path.size()), at, {10, 10}));
  s.dustbin = Picture(content, "Dustbin", Shape("dustbin_blue"), {780, -80}, {200, 264});

  // ---- the cart at the bottom left; it slides in when play starts
  Node* cartHome = Box(content, "CartBase", {-1380, -370}, {10, 10});
  // The cart waits with its right edge at -1380 + 180 = -1200, outside the view's left edge at
  // -960, and comes to rest at x -470.
  Node* cartPlace = Box(content, "CartTarget", {-470, -370}, {10, 10});
  // What has gone into the cart lies behind its wire (drawn before it), so it is seen inside.
  s.cartLoad = Box(content, "CartLoad", {0, 0}, {1920, 1080});
  s.cart = Picture(content, "Cart", Emoji("shopping_cart"), {-1380, -370}, {360, 320});
  s.cartSlide = s.cart->node()->Add<MenuAnimation>();
  s.cartSlide->baseTransform = cartHome;
  s.cartSlide->targetTransform = cartPlace;
  // A child of the cart, so the drop area slides in with it.
  s.cartDrop = Box(s.cart->node(), "CartDrop", {0, 20}, {380, 320})->Get<RectLayout>();
  // Fixed in the content, 220 units above the cart's resting place, so a taken part drops in from
  // above.
  s.fallBack = Box(content, "FallBack", {-470, -150}, {10, 10});

  // ---- the list board at the top; it slides down when play starts
  Node* boardHome = Box(content, "BoardBase", {-260, 720}, {10, 10});
  // At home the board's lower edge is 720 - 95 = 625, above the view's top at 540; in place it is
  // 305, clear of the hint, whose top is 275.
  Node* boardPlace = Box(content, "BoardTarget", {-260, 400}, {10, 10});
  s.board = Box(content, "OrderBoard", {-260, 720}, {1300, 190});
  s.boardSlide = s.board->Add<MenuAnimation>();
  s.boardSlide->baseTransform = boardHome;
  s.boardSlide->targetTransform = boardPlace;
  Image* back = Picture(s.board, "BoardBack", Shape("panel"), {0, 0}, {1300, 190});
  back->preserveAspect = false;
  back->color = Color::Rgb(0xFFE3F1);

  // ---- the hint under the board: its picture fills in, its words fade in with it
  s.hint = Picture(content, "TextTutorial", Shape("button_blue"), {-260, 215}, {980, 120});
  s.hint->preserveAspect = false;
  s.hint->type = engine::ui::ImageType::Filled;
  s.hint->fillMethod = engine::ui::FillMethod::Horizontal;
  s.hint->fillAmount = 0;
  // The words must stay below the hint's node, where FillInHint and FadeOutHint look for the
  // label.
  Games::Lobby::MakeText(s.hint->node(), "Words", hintText, {0, 4}, {900, 100}, 56, Color::White())->color.a = 0;

  // ---- the belt's parts ride here (and are carried here while dragged)
  s.beltParts = Box(content, "BeltParts", {0, 0}, {1920, 1080});

  return s;
}

void FinishStage(Stage& s) {
  // Larger than the 1920 x 1080 view, so the tint leaves no bare border.
  s.tint = Picture(s.content, "TintOverlay", nullptr, {0, 0}, {2600, 1600}, true);
  s.tint->color = Color(0.15f, 0.05f, 0.25f, 0.35f);
  s.tint->node()->SetActive(false);
  // The particles above everything of the play field.
  s.captured = Games::Kit::MakeParticles(s.content, "ItemCaptured", {-470, -330}, Games::Kit::kSuccessBurst);
  s.dustbinParticles = Games::Kit::MakeParticles(s.content, "DustbinParticle", {780, -20}, kDustbinPuff);
  s.confetti = Games::Kit::MakeParticles(s.content, "GameOverParticle", {0, 560}, Games::Kit::kConfetti);
}

}  // namespace Games::ToyShop
