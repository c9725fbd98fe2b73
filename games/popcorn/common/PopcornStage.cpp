#include "games/popcorn/common/PopcornStage.h"

#include <algorithm>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Draggable.h"
#include "shell/kit/ParticlePresets.h"

namespace Games::Popcorn {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::ui::Image;
using engine::ui::RectLayout;
using Kit::Box;
using Kit::Picture;
using Kit::Stretch;
namespace anim = engine::anim;

namespace {

// ---- where the stations stand
namespace place {
constexpr float kCounterY = -410;
constexpr Vec2 kStand{-300, -290};       // the plate the box stands on
constexpr Vec2 kBoxOnStand{-300, -170};  // where a box on the stand stands
constexpr Vec2 kFilledBox{-300, -150};   // the filled box (a little taller than the empty one)
constexpr Vec2 kTopping{-300, -40};      // the topping as it lies on the filled box
constexpr Vec2 kToppingSpot{-300, 90};   // where a topping item is put, over the box
constexpr Vec2 kMachine{480, 10};
constexpr Vec2 kInlet{480, 215};    // the machine's corn inlet, on its top
constexpr Vec2 kOutlet{440, -150};  // the outlet at its foot
constexpr Vec2 kButton{690, 90};    // beside the dome
constexpr Vec2 kTub{790, -280};
constexpr Vec2 kScoopBase{1200, 20};   // where an empty scoop is made, off to the right
constexpr Vec2 kScoopShown{790, -70};  // where it slides to, over the tub
constexpr Vec2 kShelf{60, 300};
constexpr Vec2 kItemsBase{1300, 350};
constexpr Vec2 kItemsShown{60, 320};
}  // namespace place

constexpr Vec2 kScoop{260, 163};

RectLayout* Target(Node* parent, const std::string& name, Vec2 pos, Vec2 size) {
  return Box(parent, name, pos, size)->Get<RectLayout>();
}

Node* Anchor(Node* parent, const std::string& name, Vec2 pos) { return Box(parent, name, pos, {10, 10}); }

// ---- animations

std::shared_ptr<anim::AnimatorController> Controller(const std::vector<std::shared_ptr<anim::AnimationClip>>& clips) {
  auto c = std::make_shared<anim::AnimatorController>();
  auto& layer = c->AddLayer("Base");
  for (const auto& clip : clips) layer.AddState(clip->name, clip);
  return c;
}

// The machine at rest: nothing popped yet.
std::shared_ptr<anim::AnimationClip> MachineIdleClip() {
  auto clip = std::make_shared<anim::AnimationClip>("Machin");
  clip->AddCurve("Body/Popped", "scale").Key(0, {0, 0, 1});
  clip->AddCurve("Body", "rotation").Key(0, {0, 0, 0});
  clip->SetLength(0.5f);
  return clip;
}

// The button pressed: the machine shakes and the dome fills with popcorn.
std::shared_ptr<anim::AnimationClip> MachineTapClip() {
  auto clip = std::make_shared<anim::AnimationClip>("Tap");
  auto& shake = clip->AddCurve("Body", "rotation");
  for (int i = 0; i < 8; ++i) shake.Key(0.2f * static_cast<float>(i), {0, 0, i % 2 ? 2.5f : -2.5f});
  shake.Key(1.7f, {0, 0, 0});
  clip->AddCurve("Body/Popped", "scale")
      .Key(0, {0, 0, 1})
      .Key(0.3f, {0.2f, 0.2f, 1})
      .Key(1.5f, {1.05f, 1.05f, 1}, anim::Interpolation::Smooth)
      .Key(1.7f, {1, 1, 1});
  clip->SetLength(1.8f);
  return clip;
}

// The popcorn scooped out at the outlet: the dome empties.
std::shared_ptr<anim::AnimationClip> MachineEmptyClip() {
  auto clip = std::make_shared<anim::AnimationClip>("Empty");
  clip->AddCurve("Body/Popped", "scale").Key(0, {1, 1, 1}).Key(0.4f, {0, 0, 1});
  clip->AddCurve("Body", "rotation").Key(0, {0, 0, 0});
  clip->SetLength(0.5f);
  return clip;
}

// The empty scoop dips into the tub and comes up full.
std::shared_ptr<anim::AnimationClip> DipClip() {
  auto clip = std::make_shared<anim::AnimationClip>("Dip");
  clip->AddCurve("Scoop", "position").Key(0, {0, 160, 0}).Key(0.4f, {0, 20, 0}).Key(0.9f, {0, 160, 0});
  clip->AddCurve("Scoop", "rotation").Key(0, {0, 0, 0}).Key(0.4f, {0, 0, -25}).Key(0.9f, {0, 0, 0});
  clip->SetLength(1.0f);
  return clip;
}

// The grater goes up and down over the box, cheese falling from it.
std::shared_ptr<anim::AnimationClip> GrateClip() {
  auto clip = std::make_shared<anim::AnimationClip>("Tap", true);
  clip->AddCurve("Cheese", "position").Key(0, {30, 60, 0}).Key(0.25f, {30, -10, 0}).Key(0.5f, {30, 60, 0});
  clip->AddCurve("Shreds", "position").Key(0, {0, -60, 0}).Key(0.5f, {0, -130, 0});
  clip->AddCurve("Shreds", "color.a").Key(0, {1}).Key(0.5f, {0});
  clip->SetLength(0.5f);
  return clip;
}

// The shaker tilted over the box, shaking masala out.
std::shared_ptr<anim::AnimationClip> ShakeClip() {
  auto clip = std::make_shared<anim::AnimationClip>("Loop", true);
  clip->AddCurve("Shaker", "rotation").Key(0, {0, 0, 150}).Key(0.2f, {0, 0, 170}).Key(0.4f, {0, 0, 150});
  clip->AddCurve("Specks", "position").Key(0, {0, -40, 0}).Key(0.4f, {0, -120, 0});
  clip->AddCurve("Specks", "color.a").Key(0, {1}).Key(0.4f, {0});
  clip->SetLength(0.4f);
  return clip;
}

// ---- particles

const Kit::ParticlePreset kKernels{
    .duration = 0.8f,
    .rateOverTime = 30,
    .lifetime = engine::MinMax(0.4f, 0.7f),
    .speed = engine::MinMax(40, 120),
    .size = engine::MinMax(14, 22),
    .colour = engine::ColorRange(Color::Rgb(0xFFC928), Color::Rgb(0xFFE27A)),
    .gravity = -600,
    .shape = engine::EmitShape::Box,
    .boxSize = {120, 10},
    .picture = "particle_circle",
};

const Kit::ParticlePreset kPopcornFall{
    .duration = 1.2f,
    .rateOverTime = 26,
    .lifetime = engine::MinMax(0.5f, 0.8f),
    .speed = engine::MinMax(30, 90),
    .size = engine::MinMax(24, 36),
    .colour = engine::ColorRange(Color::Rgb(0xFFF8E6), Color::Rgb(0xFFE9A8)),
    .gravity = -500,
    .shape = engine::EmitShape::Box,
    .boxSize = {140, 10},
    .picture = "particle_circle",
};

const Kit::ParticlePreset kPops{
    .burst = engine::MinMax(24, 30),
    .lifetime = engine::MinMax(0.6f, 1.0f),
    .speed = engine::MinMax(220, 420),
    .size = engine::MinMax(26, 40),
    .colour = engine::ColorRange(Color::Rgb(0xFFF8E6), Color::Rgb(0xFFD54F)),
    .gravity = -700,
    .radius = 40,
    .picture = "particle_circle",
    .fadeOut = true,
};

const Kit::ParticlePreset kRedStars{
    .burst = engine::MinMax(18, 24),
    .lifetime = engine::MinMax(0.6f, 1.0f),
    .speed = engine::MinMax(200, 360),
    .size = engine::MinMax(26, 40),
    .rotation = engine::MinMax(0, 360),
    .colour = engine::ColorRange(Color::Rgb(0xF0413C), Color::Rgb(0xFFD23F)),
    .gravity = -500,
    .radius = 30,
    .picture = "particle_star",
    .fadeOut = true,
};

}  // namespace

ToppingPlace ToppingOnBox(int code, Vec2 size) {
  const float s = kBoxDrawnScale[std::clamp(code, 0, 2)];
  // The frame is drawn at the scale `f`; the box stands on y 276 of it, 200 s high, and its heap of
  // popcorn rises about 70 s over its rim: the topping lies over the heap, its middle 33 s over the
  // rim (frame y counts down from the top).
  const float f = std::min(size.x / 200, size.y / 280);
  const float onHeap = 276 - 233 * s;
  return {{0, (140 - onHeap) * f}, s};
}

std::vector<SpritePtr> OrderBoxPictures() {
  std::vector<SpritePtr> out;
  for (const char* size : kSizeNames) out.push_back(Drawn(std::string("popcorn_box_") + size));
  return out;
}

std::vector<SpritePtr> OrderToppingPictures() { return {Drawn("masala_shaker"), Kit::Emoji("cheese")}; }

SceneCanvas BuildCameraAndCanvas(Node* root, const std::string& prefix) {
  const Kit::SceneCanvas kit = Kit::CameraAndCanvas(root, prefix, Color::Rgb(0xFFE3B0));
  SceneCanvas c;
  c.canvasNode = kit.canvasNode;
  c.group = kit.group;
  c.templates = Kit::Templates(c.canvasNode);
  return c;
}

Node* BuildBackground(Node* canvasNode) {
  Picture(canvasNode, "Background", Kit::Shape("bg_popcorn"), {0, 0}, {2400, 1350});
  return Stretch(canvasNode, "PlayArea");
}

Image* CounterPiece(Node* play, int i) {
  Image* piece = Picture(play, "Counter" + std::to_string(i + 1), Kit::Shape("counter"),
                         {900.0f * static_cast<float>(i), place::kCounterY}, {904, 262});
  piece->preserveAspect = false;
  return piece;
}

StationParts BuildStationPictures(Node* play) {
  StationParts p;
  // The counter and the stand.
  for (int i = -1; i <= 1; ++i) CounterPiece(play, i);
  Picture(play, "Stand", Kit::Shape("plate"), place::kStand, {300, 130});
  p.stand = Target(play, "BoxStand", place::kBoxOnStand, {260, 280});
  p.filledBoxPos = Anchor(play, "FilledBoxPos", place::kFilledBox);
  p.serveBoxPos = Anchor(play, "ServeBoxPos", place::kFilledBox);
  p.boxOnStand = Target(play, "BoxOnStand", place::kBoxOnStand + Vec2{0, 60}, {280, 260});

  // The machine with its glass dome, the popped corn in it, its inlet, outlet and button.
  Node* machine = Box(play, "Machine", place::kMachine, {380, 480});
  Image* body = Picture(machine, "Body", Kit::Shape("popcorn_machine"), {0, 0}, {380, 480});
  Node* popped = Box(body->node(), "Popped", {0, 60}, {260, 200});
  popped->SetLocalScale({0, 0, 1});
  Picture(popped, "PopLow", Drawn("popcorn_fill"), {0, -40}, {300, 188});
  Picture(popped, "PopHigh", Drawn("popcorn_fill"), {10, 30}, {240, 150});
  p.machine = machine->Add<anim::Animator>(Controller({MachineIdleClip(), MachineTapClip(), MachineEmptyClip()}));
  p.inlet = Target(play, "MachineInlet", place::kInlet, {260, 160});
  p.outlet = Target(play, "MachineOutlet", place::kOutlet, {260, 160});
  Image* btnImg = Picture(play, "PopcornButton", Kit::Shape("machine_button_on"), place::kButton, {130, 136}, true);
  p.button = btnImg->node()->Add<engine::ui::Button>();
  p.machineDone = Kit::MakeParticles(play, "MachineDone", place::kMachine + Vec2{0, 80}, kPops);
  p.cornIn = Kit::MakeParticles(play, "CornIntoMachine", place::kInlet, kKernels);

  // The tub of corn and the dip of the empty scoop into it.
  Picture(play, "CornTub", Drawn("corn_tub"), place::kTub, {300, 230});
  p.tub = Target(play, "CornTubTarget", place::kTub + Vec2{0, 40}, {320, 260});
  Node* dip = Box(play, "ScoopOneAnimation", place::kTub, {300, 300});
  Picture(dip, "Scoop", Drawn("scoop_corn"), {0, 160}, kScoop);
  dip->Add<anim::Animator>(Controller({DipClip()}));
  p.dip = dip;
  p.scoopBase = Anchor(play, "ScoopBase", place::kScoopBase);
  p.scoopShown = Anchor(play, "ScoopShown", place::kScoopShown);
  // The hint of the machine's button: a tapping hand below it.
  Node* tap = Box(play, "TapTutorial", place::kButton + Vec2{30, -90}, {130, 130});
  p.tapHint = tap->Add<engine::ui::Group>();
  Picture(tap, "Hand", Kit::Emoji("hand_tap"), {0, 0}, {130, 130});

  // The topping shelf, the drop spot over the box and the two topping animations.
  Picture(play, "ToppingShelf", Kit::Shape("shelf"), place::kShelf, {520, 106});
  p.itemsShown = Anchor(play, "ItemsShown", place::kItemsShown);
  p.itemsBase = Anchor(play, "ItemsBase", place::kItemsBase);
  p.toppingTarget = Target(play, "ToppingTarget", place::kToppingSpot, {280, 280});
  p.toppingSpot = Target(play, "ToppingSpot", place::kToppingSpot, {280, 280});
  Node* grate = Box(play, "CheeseAnim", place::kToppingSpot, {300, 300});
  Picture(grate, "Grater", Drawn("grater"), {0, 0}, {140, 226});
  Picture(grate, "Cheese", Kit::Emoji("cheese"), {30, 60}, {120, 120});
  Picture(grate, "Shreds", Drawn("cheese_topping"), {0, -60}, {120, 54});
  p.grating = grate->Add<anim::Animator>(Controller({GrateClip()}));
  Node* shake = Box(play, "MasalaBottleAnim", place::kToppingSpot, {300, 300});
  Image* shaker = Picture(shake, "Shaker", Drawn("masala_shaker"), {0, 40}, {120, 218});
  shaker->node()->SetLocalEulerAngles({0, 0, 150});
  Picture(shake, "Specks", Drawn("masala_topping"), {0, -40}, {120, 54});
  p.shaking = shake->Add<anim::Animator>(Controller({ShakeClip()}));

  // Every station clone and the reused filled boxes and toppings live here, above the stations.
  p.stations = Stretch(play, "Stations");
  for (int i = 0; i < 3; ++i)
    p.filled[i] = Picture(p.stations, std::string("Filled") + kBoxNames[i],
                          Drawn(std::string("popcorn_box_") + kSizeNames[i]), place::kFilledBox, kFilledSize)
                      ->node();
  p.toppingPos = Anchor(play, "ToppingPos", place::kTopping);
  p.chat = Picture(p.stations, "ChatMasala", Drawn("masala_topping"), place::kTopping, {170, 76});
  p.cheese = Picture(p.stations, "CheeseMasala", Drawn("cheese_topping"), place::kTopping, {170, 76});
  p.boxBurst = Kit::MakeParticles(play, "PopcornBoxParticle", place::kFilledBox, Kit::kSuccessBurst);
  p.popcornIn = Kit::MakeParticles(play, "PopcornIntoBox", place::kBoxOnStand + Vec2{0, 120}, kPopcornFall);
  p.redStars = Kit::MakeParticles(play, "RedPopcornBox", place::kBoxOnStand + Vec2{0, 60}, kRedStars);
  return p;
}

Node* StationPiece(Node* parent, const std::string& name, SpritePtr look, Vec2 pos, Vec2 size) {
  return Kit::Piece(parent, name, std::move(look), pos, size);
}

Node* ScoopNode(Node* templates, const std::string& name, SpritePtr contents, Image** contentsOut) {
  Node* n = StationPiece(templates, name, Drawn("scoop_empty"), {0, 0}, kScoop);
  *contentsOut = nullptr;
  if (contents) {
    Image* fill = Picture(n, "Contents", std::move(contents), {0, 0}, kScoop);
    fill->type = engine::ui::ImageType::Filled;
    fill->fillMethod = engine::ui::FillMethod::Vertical;
    *contentsOut = fill;
  }
  return n;
}

Node* ServeBoxNode(Node* templates) {
  Image* touch = Picture(templates, "ServeBox", nullptr, {0, 0}, kFilledSize + Vec2{20, 20}, true);
  touch->color = Color(1, 1, 1, 0);
  Node* n = touch->node();
  n->Add<engine::ui::Canvas>();
  n->Add<engine::ui::Group>();
  n->Add<engine::ui::Draggable>();
  return n;
}

Image* Hand(Node* parent, const std::string& name, Vec2 pos) {
  Node* hand = Node::Create(name, parent);
  hand->Add<RectLayout>()->Place({0.5f, 0.5f}, pos, {130, 130}, {0.45f, 0.96f});
  auto* handCanvas = hand->Add<engine::ui::Canvas>();
  handCanvas->overrideSorting = true;
  handCanvas->sortingOrder = 50;
  auto* img = hand->Add<Image>(Kit::Emoji("hand_up"));
  img->preserveAspect = true;
  img->catchesTouches = false;
  return img;
}

engine::ParticleSystem* DoneBurst(Node* play) { return Kit::MakeParticles(play, "DoneParticle", {0, 0}, Kit::kSuccessBurst); }

engine::ParticleSystem* Confetti(Node* canvasNode) {
  return Kit::MakeParticles(canvasNode, "GameOverParticle", {0, 500}, Kit::kConfetti);
}

}  // namespace Games::Popcorn
