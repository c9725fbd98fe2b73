/*
 * Turns the shelf and recipe tables into sprites and order entries, and builds the scene pieces
 * both juice modes are assembled from. BuildStage comes first, since the other builders hang their
 * nodes under the play area or canvas it returns. Each builder hands back raw pointers to the
 * nodes and components it created, which the wiring templates then bind to a controller. Nothing
 * is kept here between calls. Among siblings, creation order is also drawing order, so the
 * sequence of calls inside a builder decides what covers what.
 */
#include "games/juice/common/JuiceStage.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/RectLayout.h"
#include "shell/kit/ParticlePresets.h"
#include "shell/kit/SceneMakers.h"

namespace Games::Juice {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::ui::Image;
using engine::ui::RectLayout;
using Kit::Box;
using Kit::Emoji;
using Kit::Picture;
using Kit::Shape;

std::shared_ptr<engine::Sprite> MilkSprite() { return Drawn("milk_carton"); }
std::shared_ptr<engine::Sprite> SoyaSprite() { return Drawn("soya_milk"); }

// The result points into the constant table, so it stays valid for the whole run. The match is
// exact and case-sensitive: "Lamon" is found, "lemon" and "" give null.
const FruitRow* FindFruit(const std::string& name) {
  for (const FruitRow& f : kShelfFruits)
    if (name == f.name) return &f;
  return nullptr;
}

std::shared_ptr<engine::Sprite> FruitSprite(const std::string& name) {
  const FruitRow* f = FindFruit(name);
  return f ? Emoji(f->emoji) : nullptr;
}

RecipePictures PicturesOf(const RecipeRow& recipe) {
  RecipePictures p;
  p.fruit = FruitSprite(recipe.fruitName1);
  // {"Strawbarry", "Banana", 2, 1} gives strawberry, banana, milk; {"Kiwi", "", 1, 2} gives kiwi,
  // milk, soya milk. With one fruit the second name is never looked up.
  if (recipe.fruitCount >= 2) {
    p.randomItem = FruitSprite(recipe.fruitName2);
    p.milk = recipe.milkCount >= 2 ? SoyaSprite() : MilkSprite();
  } else {
    p.randomItem = MilkSprite();
    p.milk = recipe.milkCount >= 2 ? SoyaSprite() : MilkSprite();
  }
  return p;
}

std::vector<MainItemsModel> AuthoredRecipes() {
  std::vector<MainItemsModel> list;
  for (const RecipeRow& row : kRecipes) {
    const RecipePictures pics = PicturesOf(row);
    // Filled by position: the three sprites share one type and so do the two counts, so a swapped
    // pair would still compile. Keep this order equal to the struct's.
    list.push_back({pics.fruit, pics.randomItem, pics.milk, row.juiceColor, row.fruitName1, row.fruitName2,
                    row.fruitCount, row.milkCount});
  }
  return list;
}

Stage BuildStage(const std::string& name) {
  Stage s;
  s.root = Node::Create(name);
  const Kit::SceneCanvas c = Kit::CameraAndCanvas(s.root, name, Color::Rgb(0xFFE7A0));
  s.canvasNode = c.canvasNode;
  s.canvasGroup = c.group;
  s.templates = Kit::Templates(s.canvasNode);
  // Made before the play area so that it lies behind it. It is larger than the 1920 x 1080
  // reference, leaving 240 units spare at each side and 135 above and below.
  Picture(s.canvasNode, "Background", Shape("bg_juice"), {0, 0}, {2400, 1350});
  s.play = Kit::Stretch(s.canvasNode, "PlayArea");
  return s;
}

void BuildCounter(Node* play) {
  // Tiles stand at x = -900, 0 and 900. Being 904 wide they overlap by 4 units, which hides the
  // seams, and together they span -1352 to 1352.
  for (int i = -1; i <= 1; ++i)
    Picture(play, "Counter" + std::to_string(i + 1), Shape("counter"), {900.0f * static_cast<float>(i), -420},
            {904, 262})
        ->preserveAspect = false;
}

void BuildWallShelf(Node* play, Vec2 pos, float width) {
  Picture(play, "WallShelf", Shape("shelf"), pos, {width, 130})->preserveAspect = false;
}

namespace {

Image* Filled(Node* parent, const std::string& name, std::shared_ptr<engine::Sprite> sprite, Vec2 pos, Vec2 size) {
  Image* img = Picture(parent, name, std::move(sprite), pos, size);
  img->type = engine::ui::ImageType::Filled;
  img->fillMethod = engine::ui::FillMethod::Vertical;
  img->fillOrigin = engine::ui::FillOrigin::Bottom;
  return img;
}

// The blender at rest and running: the jug (with its home parents) shakes and tilts a little.
std::shared_ptr<engine::anim::AnimatorController> BlenderAnimation(Vec2 jug) {
  namespace anim = engine::anim;
  // One key per curve holds the jug at its resting place and upright, which also undoes whatever
  // pose "Tap" left it in.
  auto idle = std::make_shared<anim::AnimationClip>("Idel", true);
  idle->AddCurve("Jug", "position").Key(0, {jug.x, jug.y, 0});
  idle->AddCurve("Jug", "rotation").Key(0, {0, 0, 0});
  idle->SetLength(1);
  auto tap = std::make_shared<anim::AnimationClip>("Tap", true);
  // For i = 0..8 this gives 0, 6, 0, -6, 0, 6, 0, -6, 0: a swing to each side with a return to the
  // middle between. The first and last keys match, so the clip can repeat without a jump.
  auto side = [](int i) { return (i % 2 == 0) ? 0.0f : (i % 4 == 1 ? 6.0f : -6.0f); };
  {
    auto& shake = tap->AddCurve("Jug", "position");
    for (int i = 0; i <= 8; ++i)
      shake.Key(0.05f * static_cast<float>(i), {jug.x + side(i), jug.y + (i % 2 == 0 ? 0.0f : 3.0f), 0});
  }
  {
    auto& wobble = tap->AddCurve("Jug", "rotation");
    // The tilt follows the same swing as the shift, at most 6 * 0.4 = 2.4 either way.
    for (int i = 0; i <= 8; ++i) wobble.Key(0.05f * static_cast<float>(i), {0, 0, side(i) * 0.4f});
  }
  // Equal to the time of the last key, 8 * 0.05; change the key count or spacing and this must
  // follow.
  tap->SetLength(0.4f);
  auto c = std::make_shared<anim::AnimatorController>();
  auto& layer = c->AddLayer("Base");
  layer.AddState("Idel", idle);
  layer.AddState("Tap", tap);
  return c;
}

}  // namespace

Blender BuildBlender(Node* play, Vec2 pos) {
  Blender b;
  Node* mixer = Box(play, "Mixer", pos, {300, 620});
  b.mixer = mixer->Add<engine::ui::Group>();
  Picture(mixer, "BlenderBase", Shape("blender_base"), {0, -200}, {300, 242});
  // The jug's body is left of the picture's middle (the handle is at the right).
  const Vec2 jugAt{24, 42};
  Node* jug = Box(mixer, "Jug", jugAt, {260, 275});
  // From here the jug's children are layered back to front: back wall, things inside, milk, juice,
  // front wall. Each movable part sits at {0, 0} in a home parent of the same size, so it can be
  // moved under the equally large cup and back without an offset.
  b.backParent = Box(jug, "JugBack", {0, 0}, {260, 275});
  b.backPart = Picture(b.backParent, "JugBackPart", Shape("jug"), {0, 0}, {260, 275})->node();
  b.inJug = Box(jug, "InJug", {-26, -40}, {150, 150});
  b.milk = Filled(jug, "JuiceMilk", Shape("jug_fill"), {0, 0}, {260, 275});
  b.milk->color = Color(1, 1, 0.97f, 0.95f);
  b.milk->fillAmount = 0;
  b.juiceParent = Box(jug, "JugJuice", {0, 0}, {260, 275});
  b.juice = Filled(b.juiceParent, "MixerJuice", Shape("jug_fill"), {0, 0}, {260, 275});
  b.juice->color.a = 0.92f;
  b.frontParent = Box(jug, "JugFront", {0, 0}, {260, 275});
  Image* front = Picture(b.frontParent, "JugFrontPart", Shape("jug"), {0, 0}, {260, 275});
  // Mostly transparent, so the contents show through the front wall.
  front->color.a = 0.35f;
  b.frontPart = front->node();
  // The handle for dragging the jug: over the jug, catching the touch when its drag is on.
  Image* cup = Picture(mixer, "CupDrag", nullptr, jugAt, {260, 275}, true);
  // Invisible, there only to give the drag a touch area.
  cup->color = Color(1, 1, 1, 0);
  cup->node()->Add<engine::ui::Canvas>();
  cup->node()->Add<engine::ui::Draggable>();
  b.cup = cup->node();
  // A child of the mixer rather than of the jug, so the shaking does not move it.
  b.lidSpot = Box(mixer, "LidSpot", {0, 170}, {10, 10});
  b.mouth = Box(mixer, "JugMouth", {0, 300}, {10, 10});
  {
    // Both buttons share one spot and both are left active here; which one shows is up to the
    // caller.
    Image* on = Picture(mixer, "PowerOn", Shape("machine_button_on"), {0, -215}, {100, 105}, true);
    b.powerOn = on->node()->Add<engine::ui::Button>();
    Image* off = Picture(mixer, "PowerOff", Shape("machine_button_off"), {0, -215}, {100, 105}, true);
    b.powerOff = off->node()->Add<engine::ui::Button>();
  }
  // The animator sits on the mixer because the curves address its child by the name "Jug"; rename
  // the two together.
  b.animator = mixer->Add<engine::anim::Animator>(BlenderAnimation(jugAt));
  return b;
}

engine::ui::Button* MakeLid(Node* parent, const std::string& name, Vec2 pos) {
  Image* lid = Picture(parent, name, Drawn("blender_lid"), pos, {220, 82}, true);
  return lid->node()->Add<engine::ui::Button>();
}

Node* MakeCarton(Node* parent, const std::string& name, bool soya, Vec2 pos) {
  return Kit::Piece(parent, name, soya ? SoyaSprite() : MilkSprite(), pos, {150, 220});
}

Glass MakeGlass(Node* parent, Vec2 pos) {
  Glass g;
  Image* touch = Picture(parent, "Glass", nullptr, pos, {150, 228}, true);
  touch->color = Color(1, 1, 1, 0);
  g.node = touch->node();
  g.node->Add<engine::ui::Canvas>();
  g.node->Add<engine::ui::Draggable>();
  g.group = g.node->Add<engine::ui::Group>();
  // The juice is made before the glass front so that the front is drawn over it; both follow the
  // touch node when it is dragged.
  g.juice = Filled(g.node, "GlassJuice", Shape("glass_fill"), {0, 0}, {150, 228});
  g.juice->fillAmount = 0;
  Picture(g.node, "GlassFront", Shape("glass_empty"), {0, 0}, {150, 228});
  return g;
}

ShelfFruit MakeShelfFruit(Node* shelf, const FruitRow& fruit, Vec2 pos, Vec2 size) {
  ShelfFruit f;
  f.sprite = Emoji(fruit.emoji);
  // The picture that stays on the shelf while the fruit is carried (it goes once the fruit is used).
  Picture(shelf, std::string(fruit.name) + "Stock", f.sprite, pos, size);
  f.node = Kit::Piece(shelf, fruit.name, f.sprite, pos, size);
  // Hidden because the stock picture already shows the fruit in this place; this node is what gets
  // dragged.
  f.node->Get<Image>()->color = Color(1, 1, 1, 0);
  // A child of the dragged node, so it travels along, 15% larger: a size of 100 becomes 115. Only
  // its alpha hides it, and the shelf piece's drag handlers switch that between 1 and 0.
  f.held = Picture(f.node, "Held", f.sprite, {0, 0}, size * 1.15f);
  f.held->color.a = 0;
  return f;
}

Image* MakeHand(Node* canvasNode) {
  Node* hand = Node::Create("TutorialHand", canvasNode);
  // The pivot is near the top of the picture, so placing the hand on a target puts its upper end
  // there, not its middle.
  hand->Add<RectLayout>()->Place({0.5f, 0.5f}, {0, 0}, {130, 130}, {0.45f, 0.96f});
  auto* handCanvas = hand->Add<engine::ui::Canvas>();
  handCanvas->overrideSorting = true;
  handCanvas->sortingOrder = 50;
  auto* img = hand->Add<Image>(Emoji("hand_up"));
  img->preserveAspect = true;
  // Otherwise the hand would catch the touches meant for the piece it points at.
  img->catchesTouches = false;
  img->SetEnabled(false);
  return img;
}

engine::ui::CanvasParticleSystem* DoneBurst(Node* parent) {
  return Kit::MakeParticles(parent, "DoneParticle", {0, 0}, Kit::kSuccessBurst);
}

engine::ui::CanvasParticleSystem* PourStream(Node* parent, const std::string& name, Vec2 pos, Color colour) {
  // At 40 a second and at most 0.6 s of life, about 24 drops are in the air at once. Both ends of
  // the colour range are equal, so all drops match.
  const Kit::ParticlePreset stream{
      .duration = 1.4f,
      .rateOverTime = 40,
      .lifetime = engine::MinMax(0.45f, 0.6f),
      .speed = engine::MinMax(40, 80),
      .size = engine::MinMax(18, 30),
      .colour = engine::ColorRange(colour, colour),
      .gravity = 900,
      .shape = engine::EmitShape::Box,
      .boxSize = {24, 6},
      .worldSpace = true,
      .picture = "particle_circle",
  };
  return Kit::MakeParticles(parent, name, pos, stream);
}

engine::ui::CanvasParticleSystem* Confetti(Node* parent) {
  return Kit::MakeParticles(parent, "GameOverParticle", {0, 500}, Kit::kConfetti);
}

}  // namespace Games::Juice
