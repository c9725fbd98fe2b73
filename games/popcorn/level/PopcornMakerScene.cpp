#include "games/popcorn/level/PopcornMakerScene.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "games/popcorn/level/CustomerPopUpManger.h"
#include "games/popcorn/level/PopcornCustomers.h"
#include "games/popcorn/level/PopcornPieces.h"
#include "shell/catalogue/GameName.h"
#include "shell/game/GameScene.h"
#include "shell/kit/Art.h"
#include "shell/kit/CustomerFigure.h"
#include "shell/kit/CustomerRig.h"
#include "shell/kit/ParticlePresets.h"
#include "shell/kit/SceneMakers.h"
#include "shell/views/Builders.h"
#include "shell/views/GameOverCleanUp.h"

namespace Games::PopcornRecipe {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::ui::Image;
using engine::ui::RectLayout;
using Kit::Box;
using Kit::Picture;
using Kit::Piece;
using Kit::Stretch;
using SpritePtr = std::shared_ptr<engine::Sprite>;
namespace anim = engine::anim;

std::string SceneName() { return Games::ToString(Games::GameName::PopcornMaker); }

void RegisterScene() { engine::SceneManager::Register(SceneName(), &BuildScene); }

namespace {

// The game's own drawings (assets/art/popcorn, written by tools/art/make_popcorn.mjs).
SpritePtr Drawn(const std::string& name) { return Kit::Asset("art/popcorn/" + name); }

// The box sizes by code.
const char* const kSizeNames[] = {"large", "medium", "small"};
// The object names of the three boxes of the row.
const char* const kBoxNames[] = {"Large", "Medium", "Small"};

// ---- where things stand: interface units of the 1920 x 1080 reference, origin at the middle, y up
// (the camera shows one unit per reference unit)
namespace place {
constexpr Vec2 kCustomerBase{-1400, -40};
constexpr Vec2 kCustomerTarget{-700, -40};
constexpr float kCounterY = -410;
constexpr Vec2 kStand{-300, -290};       // the plate the box stands on
constexpr Vec2 kBoxOnStand{-300, -170};  // where a box on the stand stands
constexpr Vec2 kFilledBox{-300, -150};   // the filled box (a little taller than the empty one)
constexpr Vec2 kTopping{-300, -40};      // the topping as it lies on the filled box
constexpr Vec2 kToppingSpot{-300, 90};   // where a topping item is put, over the box
constexpr float kRowFirstX = -40;        // the box row on the counter
constexpr float kRowStep = 150;
constexpr float kRowY = -240;
constexpr Vec2 kMachine{480, 10};
constexpr Vec2 kInlet{480, 215};    // the machine's corn inlet, on its top
constexpr Vec2 kOutlet{440, -150};  // the outlet at its foot
constexpr Vec2 kButton{690, 90};   // beside the dome
constexpr Vec2 kTub{790, -280};
constexpr Vec2 kScoopBase{1200, 20};   // where an empty scoop is made, off to the right
constexpr Vec2 kScoopShown{790, -70};  // where it slides to, over the tub
constexpr Vec2 kShelf{60, 300};
constexpr Vec2 kItemsBase{1300, 350};
constexpr Vec2 kItemsShown{60, 320};
}  // namespace place

constexpr Vec2 kRowBox{130, 150};      // a box standing in the row
constexpr Vec2 kCarriedBox{200, 232};  // a box carried and on the stand
constexpr Vec2 kFilledSize{220, 308};
constexpr Vec2 kScoop{260, 163};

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

// ---- what the builders share while the scene is made

struct Level {
  Node* root = nullptr;
  Node* canvasNode = nullptr;
  engine::ui::Group* canvasGroup = nullptr;
  Node* templates = nullptr;
  Node* play = nullptr;
  CustomerPopUpManger* main = nullptr;
  TargetObjects* targets = nullptr;
};

RectLayout* Target(Node* parent, const std::string& name, Vec2 pos, Vec2 size) {
  return Box(parent, name, pos, size)->Get<RectLayout>();
}

Node* Anchor(Node* parent, const std::string& name, Vec2 pos) { return Box(parent, name, pos, {10, 10}); }

void BuildCameraAndCanvas(Level& l) {
  Node* camNode = Node::Create("PopcornCamera", l.root);
  auto* camera = camNode->Add<engine::Camera>();
  camera->depth = 0;
  camera->backgroundColor = Color::Rgb(0xFFE3B0);
  l.canvasNode = Node::Create("PopcornCanvas", l.root);
  l.canvasNode->Add<RectLayout>();
  auto* canvas = l.canvasNode->Add<engine::ui::Canvas>();
  canvas->mode = engine::ui::CanvasMode::Camera;
  canvas->camera = camera;
  l.canvasGroup = l.canvasNode->Add<engine::ui::Group>();
  l.templates = Node::Create("Templates", l.canvasNode);
  l.templates->Add<RectLayout>();
  l.templates->SetActive(false);
}

void BuildManagers(Level& l) {
  Node* managers = Node::Create("Managers", l.root);
  l.targets = managers->Add<TargetObjects>();
  l.main = managers->Add<CustomerPopUpManger>();
  CustomerPopUpManger* m = l.main;
  m->canvas = l.canvasGroup;
  m->customerSwipeAnim = 1.2f;
  m->scoopAnim = 0.5f;
  m->popcronBoxbaseWidth = static_cast<int>(kRowBox.x);
  m->popcornBoxbaseHeight = static_cast<int>(kRowBox.y);
  m->characters = Games::CustomerLooks();
  for (const char* size : kSizeNames) m->popcornBox.push_back(Drawn(std::string("popcorn_box_") + size));
  m->popcornItemsList = {Drawn("masala_shaker"), Kit::Emoji("cheese")};
}

void BuildBackground(Level& l) {
  Picture(l.canvasNode, "Background", Kit::Shape("bg_popcorn"), {0, 0}, {2400, 1350});
  l.play = Stretch(l.canvasNode, "PlayArea");
}

void BuildCustomerPlace(Level& l) {
  l.main->customerBasePos = Box(l.play, "CustomerBase", place::kCustomerBase, {460, 720});
  l.main->customerTargetPos = Anchor(l.play, "CustomerTarget", place::kCustomerTarget);
  l.targets->customerServeTarget = Target(l.play, "CustomerServeTarget", place::kCustomerTarget, {440, 660});
}

void BuildCounter(Level& l) {
  for (int i = -1; i <= 1; ++i)
    Picture(l.play, "Counter" + std::to_string(i + 1), Kit::Shape("counter"),
            {900.0f * static_cast<float>(i), place::kCounterY}, {904, 262})
        ->preserveAspect = false;
  Picture(l.play, "Stand", Kit::Shape("plate"), place::kStand, {300, 130});
  l.targets->popcornBoxTargetPos = Target(l.play, "BoxStand", place::kBoxOnStand, {260, 280});
  l.main->popcornBoxPos = Anchor(l.play, "FilledBoxPos", place::kFilledBox);
  l.main->customerPopcornParentPos = Anchor(l.play, "ServeBoxPos", place::kFilledBox);
  l.targets->scoopPhaseFiveTarget = Target(l.play, "BoxOnStand", place::kBoxOnStand + Vec2{0, 60}, {280, 260});
}

// The popcorn machine with its glass dome, the popped corn in it, its inlet, outlet and button.
void BuildMachine(Level& l) {
  Node* machine = Box(l.play, "Machine", place::kMachine, {380, 480});
  Image* body = Picture(machine, "Body", Kit::Shape("popcorn_machine"), {0, 0}, {380, 480});
  Node* popped = Box(body->node(), "Popped", {0, 60}, {260, 200});
  popped->SetLocalScale({0, 0, 1});
  Picture(popped, "PopLow", Drawn("popcorn_fill"), {0, -40}, {300, 188});
  Picture(popped, "PopHigh", Drawn("popcorn_fill"), {10, 30}, {240, 150});
  l.main->machineAnim = machine->Add<anim::Animator>(Controller({MachineIdleClip(), MachineTapClip()}));
  l.targets->scoopPhaseTwoTarget = Target(l.play, "MachineInlet", place::kInlet, {260, 160});
  l.targets->scoopPhaseFouraTrget = Target(l.play, "MachineOutlet", place::kOutlet, {260, 160});
  Image* btnImg = Picture(l.play, "PopcornButton", Kit::Shape("machine_button_on"), place::kButton, {130, 136}, true);
  auto* button = btnImg->node()->Add<engine::ui::Button>();
  button->onClick.AddListener(l.main, &CustomerPopUpManger::PopcornBtnClick);
  l.main->popcornBtn = button;
  l.main->machineDoneParticle = Kit::MakeParticles(l.play, "MachineDone", place::kMachine + Vec2{0, 80}, kPops);
  l.main->cornPhaseTwo = Kit::MakeParticles(l.play, "CornIntoMachine", place::kInlet, kKernels);
}

// The tub of corn and the dip of the empty scoop into it.
void BuildCornTub(Level& l) {
  Picture(l.play, "CornTub", Drawn("corn_tub"), place::kTub, {300, 230});
  l.targets->scoopPhaseOneTarget = Target(l.play, "CornTubTarget", place::kTub + Vec2{0, 40}, {320, 260});
  Node* dip = Box(l.play, "ScoopOneAnimation", place::kTub, {300, 300});
  Picture(dip, "Scoop", Drawn("scoop_corn"), {0, 160}, kScoop);
  dip->Add<anim::Animator>(Controller({DipClip()}));
  l.main->ScoopOneAnimation = dip;
  l.main->scoopPhaseTwoBasePos = Anchor(l.play, "ScoopBase", place::kScoopBase);
  l.main->scoopPhaseTwoTargetPos = Anchor(l.play, "ScoopShown", place::kScoopShown);
  // The hint of the machine's button: a tapping hand below it.
  Node* tap = Box(l.play, "TapTutorial", place::kButton + Vec2{30, -90}, {130, 130});
  l.main->tapTutorial = tap->Add<engine::ui::Group>();
  Picture(tap, "Hand", Kit::Emoji("hand_tap"), {0, 0}, {130, 130});
}

// The filled boxes and the two toppings laid on them (shown when an order gets them).
void BuildFilledBoxes(Level& l, Node* stations) {
  CustomerPopUpManger* m = l.main;
  engine::Ref<Node>* slots[] = {&m->largePopcornBox, &m->mediumPopcornBox, &m->smallPopcornBox};
  for (int i = 0; i < 3; ++i)
    *slots[i] = Picture(stations, std::string("Filled") + kBoxNames[i], Drawn(std::string("popcorn_box_") + kSizeNames[i]),
                        place::kFilledBox, kFilledSize)
                    ->node();
  m->masalaTargetPos = Anchor(l.play, "ToppingPos", place::kTopping);
  m->chatMasala = Picture(stations, "ChatMasala", Drawn("masala_topping"), place::kTopping, {170, 76});
  m->cheeseMasala = Picture(stations, "CheeseMasala", Drawn("cheese_topping"), place::kTopping, {170, 76});
  m->popcornBoxParticle = Kit::MakeParticles(l.play, "PopcornBoxParticle", place::kFilledBox, Kit::kSuccessBurst);
  m->cornPhaseFive = Kit::MakeParticles(l.play, "PopcornIntoBox", place::kBoxOnStand + Vec2{0, 120}, kPopcornFall);
  m->RedPopcornBoxParrticle = Kit::MakeParticles(l.play, "RedPopcornBox", place::kBoxOnStand + Vec2{0, 60}, kRedStars);
}

// The topping shelf, the drop spot over the box and the two topping animations.
void BuildToppings(Level& l) {
  Picture(l.play, "ToppingShelf", Kit::Shape("shelf"), place::kShelf, {520, 106});
  l.main->popcornItemsParentTarget = Anchor(l.play, "ItemsShown", place::kItemsShown);
  l.main->popcornItemsBasePos = Anchor(l.play, "ItemsBase", place::kItemsBase);
  l.targets->popcornItemsTarget = Target(l.play, "ToppingTarget", place::kToppingSpot, {280, 280});
  l.targets->popcornItemsAnimPos = Target(l.play, "ToppingSpot", place::kToppingSpot, {280, 280});

  Node* grate = Box(l.play, "CheeseAnim", place::kToppingSpot, {300, 300});
  Picture(grate, "Grater", Drawn("grater"), {0, 0}, {140, 226});
  Picture(grate, "Cheese", Kit::Emoji("cheese"), {30, 60}, {120, 120});
  Picture(grate, "Shreds", Drawn("cheese_topping"), {0, -60}, {120, 54});
  l.main->cheeseAnim = grate->Add<anim::Animator>(Controller({GrateClip()}));

  Node* shake = Box(l.play, "MasalaBottleAnim", place::kToppingSpot, {300, 300});
  Image* shaker = Picture(shake, "Shaker", Drawn("masala_shaker"), {0, 40}, {120, 218});
  shaker->node()->SetLocalEulerAngles({0, 0, 150});
  Picture(shake, "Specks", Drawn("masala_topping"), {0, -40}, {120, 54});
  l.main->masalaBottleAnim = shake->Add<anim::Animator>(Controller({ShakeClip()}));
}

// ---- templates

// A station piece: its look catches the touch, its own canvas raises it while carried.
Node* StationPiece(Node* parent, const std::string& name, SpritePtr look, Vec2 pos, Vec2 size) {
  Node* n = Piece(parent, name, std::move(look), pos, size);
  return n;
}

Node* BoxRowTemplate(Level& l) {
  Node* row = Stretch(l.templates, "PopcornBoxs");
  for (int i = 0; i < 3; ++i) {
    const SpritePtr look = Drawn(std::string("box_") + kSizeNames[i]);
    Node* n = StationPiece(row, kBoxNames[i], look,
                           {place::kRowFirstX + place::kRowStep * static_cast<float>(i), place::kRowY}, kRowBox);
    auto* box = n->Add<BoxDrag>();
    box->largeBox = n->Get<Image>();
    box->LargeImg = look;
    box->originalImg = look;
    box->Targetwidth = static_cast<int>(kCarriedBox.x);
    box->Targetheight = static_cast<int>(kCarriedBox.y);
    box->index = i;
  }
  return row;
}

// A scoop with its contents image (emptied through its fill amount when poured).
template <class Drag>
Node* ScoopTemplate(Level& l, const std::string& name, SpritePtr look, SpritePtr contents, Drag** out) {
  Node* n = StationPiece(l.templates, name, std::move(look), {0, 0}, kScoop);
  auto* drag = n->Add<Drag>();
  if (contents) {
    Image* fill = Picture(n, "Contents", std::move(contents), {0, 0}, kScoop);
    fill->type = engine::ui::ImageType::Filled;
    fill->fillMethod = engine::ui::FillMethod::Vertical;
    if constexpr (requires { drag->corn; }) drag->corn = fill;
  }
  *out = drag;
  return n;
}

void BuildScoopTemplates(Level& l) {
  CustomerPopUpManger* m = l.main;
  ScoopePhaseOneDrag* one = nullptr;
  m->scoopPhaseOneObject = ScoopTemplate(l, "ScoopPhaseOne", Drawn("scoop_empty"), nullptr, &one);
  one->scoopImg = one->node()->Get<Image>();
  one->ScoopEmptyImg = Drawn("scoop_empty");
  one->scoopCorn = Drawn("scoop_corn");
  ScoopPhaseTwoDrag* two = nullptr;
  m->scoopPhaseTwoObject = ScoopTemplate(l, "ScoopPhaseTwo", Drawn("scoop_empty"), Drawn("corn_fill"), &two);
  ScoopePhaseFourDrag* four = nullptr;
  m->scoopPhaseFourObject = ScoopTemplate(l, "ScoopPhaseFour", Drawn("scoop_empty"), nullptr, &four);
  four->scoopImg = four->node()->Get<Image>();
  four->ScoopEmptyImg = Drawn("scoop_empty");
  four->scoopCorn = Drawn("scoop_popcorn");
  ScoopePhaseFiveDrag* five = nullptr;
  m->scoopPhaseFiveObject = ScoopTemplate(l, "ScoopPhaseFive", Drawn("scoop_empty"), Drawn("popcorn_fill"), &five);
}

Node* ToppingSetTemplate(Level& l) {
  Node* set = Box(l.templates, "PopcornItems", {0, 0}, {560, 260});
  auto* root = set->Add<PopcornItemsParent>();
  auto item = [&](const std::string& name, SpritePtr look, Vec2 pos, Vec2 size, int index) {
    Node* n = StationPiece(set, name, std::move(look), pos, size);
    n->Add<PopcornItemsDrag>()->index = index;
    return n;
  };
  root->chatBottle = item("Chat", Drawn("masala_shaker"), {-165, 90}, {120, 218}, 0);
  root->cheeseGrater = item("Grater", Drawn("grater"), {0, 94}, {140, 226}, 1);
  root->cheese = item("Cheese", Kit::Emoji("cheese"), {165, 56}, {150, 150}, 1);
  return set;
}

// The box handed to the customer: the filled box and its topping are put into it.
Node* ServeBoxTemplate(Level& l) {
  Image* touch = Picture(l.templates, "ServeBox", nullptr, {0, 0}, kFilledSize + Vec2{20, 20}, true);
  touch->color = Color(1, 1, 1, 0);
  Node* n = touch->node();
  n->Add<engine::ui::Canvas>();
  n->Add<engine::ui::Group>();
  n->Add<engine::ui::Draggable>();
  n->Add<CustomerServePopcorn>();
  return n;
}

// A customer: the figure with its rig, and the order bubble with the box, the topping, the extra
// cheese and a popcorn.
template <class Anim, class Rig>
Node* CustomerTemplate(Level& l, const std::string& name) {
  Node* root = Box(l.templates, name, {0, 0}, {460, 720});
  auto* c = root->Add<Anim>();
  Node* body = Box(root, "CharacterParent", {0, 0}, {460, 720});
  c->characterParent = body;
  engine::anim::SkeletonImage* figure = Games::MakeCustomerFigure(body, 0, {440, 690});
  figure->catchesTouches = false;
  auto* rig = figure->node()->template Add<Rig>();
  rig->character = figure;
  rig->DelayInvok = 8;
  c->characterImg = figure;
  c->sideCharacter = rig;
  c->popupAnim = 0.4f;
  Image* cloud = Picture(root, "Bubble", Kit::Shape("order_cloud"), {250, 340}, {440, 300});
  c->popUpImg = cloud;
  c->popcornBoxImg = Picture(cloud->node(), "OrderBox", nullptr, {-80, -4}, {150, 210});
  c->cheeseImg = Picture(cloud->node(), "OrderCheese", Drawn("cheese_topping"), {-80, 70}, {120, 54});
  c->popcornItemImg = Picture(cloud->node(), "OrderTopping", nullptr, {95, -10}, {120, 150});
  c->cornImg = Picture(cloud->node(), "OrderPopcorn", Kit::Emoji("popcorn"), {40, 90}, {60, 60});
  for (Image* img : {cloud, c->popcornBoxImg.get(), c->cheeseImg.get(), c->popcornItemImg.get(), c->cornImg.get()})
    img->color.a = 0;
  c->cheeseImg->SetEnabled(false);
  return root;
}

void BuildTemplates(Level& l) {
  CustomerPopUpManger* m = l.main;
  m->popcornBoxsObject = BoxRowTemplate(l);
  BuildScoopTemplates(l);
  m->popcornItemsObject = ToppingSetTemplate(l);
  m->customerPopcornObject = ServeBoxTemplate(l);
  m->firstCustomer = CustomerTemplate<CharacterAnim, LeftCustomerRig>(l, "FirstCustomer");
  m->secondCustomer = CustomerTemplate<SecondCharacterAnim, RightCustomerRig>(l, "SecondCustomer");
  m->thirdCustomer = CustomerTemplate<ThirdCharacterAnim, RightCustomerRig>(l, "ThirdCustomer");
}

// A hand picture above the play area (drawn over the pieces).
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

void BuildHands(Level& l, Node* stations) {
  l.main->tutorial = Hand(l.canvasNode, "TutorialHand", {0, 0});
  // The cheese hand: a template in the scene, copied when a box is filled.
  Image* cheeseHand = Hand(stations, "CheeseTutorial", place::kToppingSpot);
  cheeseHand->SetEnabled(false);
  l.main->cheeseTutorial = cheeseHand->node();
}

void BuildIntroAndEnd(Level& l) {
  CustomerPopUpManger* m = l.main;
  m->doneParticle = Kit::MakeParticles(l.play, "DoneParticle", {0, 0}, Kit::kSuccessBurst);
  Games::Lobby::BuildIntro(l.canvasNode, "Let's make yummy popcorn for my friends!");
  m->gameOver = Kit::MakeParticles(l.canvasNode, "GameOverParticle", {0, 500}, Kit::kConfetti);
  if (GameOverCleanUp* done = Games::Lobby::BuildGameOverCleanUp(l.root)) {
    Node* popupRoot = done->node();
    if (auto* b = Games::Lobby::FindButton(popupRoot, "ReplayButton"))
      b->onClick.AddListener(m, &CustomerPopUpManger::ReStart);
    if (auto* b = Games::Lobby::FindButton(popupRoot, "HomeButton"))
      b->onClick.AddListener(m, &CustomerPopUpManger::Lobby);
    if (auto* b = Games::Lobby::FindButton(popupRoot, "NextButton"))
      b->onClick.AddListener(m, &CustomerPopUpManger::NextButton);
  }
}

// The scene data the play relies on, checked once: one order picture per box size and topping.
void CheckSceneData(const Level& l) {
  if (l.main->popcornBox.size() < 3 || l.main->popcornItemsList.size() < 2)
    engine::Log::Write("popcorn level: the order pictures are incomplete; missing ones stay empty");
  if (l.main->characters.empty()) engine::Log::Write("popcorn level: no customer looks; customers keep their own");
}

}  // namespace

// The scene, back to front: each builder adds its objects in drawing order.
void BuildScene(engine::Scene&) {
  Level l;
  l.root = Node::Create("PopcornMaker");
  BuildCameraAndCanvas(l);
  BuildManagers(l);
  BuildBackground(l);
  BuildCustomerPlace(l);
  BuildCounter(l);
  BuildMachine(l);
  BuildCornTub(l);
  BuildToppings(l);
  // Every station clone and the reused filled boxes live here, above the fixed stations.
  Node* stations = Stretch(l.play, "Stations");
  l.main->dragbleParent = stations;
  BuildFilledBoxes(l, stations);
  BuildTemplates(l);
  BuildHands(l, stations);
  BuildIntroAndEnd(l);
  CheckSceneData(l);
}

}  // namespace Games::PopcornRecipe

SNACK_GAME_SCENE(game_popcorn_level, Games::PopcornRecipe::RegisterScene)
