#include "games/cotton_candy/level/CottonCandyScene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/Audio.h"
#include "engine/core/Node.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollView.h"
#include "games/cotton_candy/level/BlockClicks.h"
#include "games/cotton_candy/level/CottonCandyManager.h"
#include "games/cotton_candy/level/CottonStick.h"
#include "games/cotton_candy/level/Decorations.h"
#include "games/cotton_candy/level/EatCotton.h"
#include "games/cotton_candy/level/GameData.h"
#include "games/cotton_candy/level/Gameplay.h"
#include "shell/catalogue/GameName.h"
#include "shell/game/GameScene.h"
#include "shell/kit/Art.h"
#include "shell/kit/ParticlePresets.h"
#include "shell/kit/SceneMakers.h"
#include "shell/views/Builders.h"
#include "shell/views/GameOverCleanUp.h"

namespace Games::CottonCandyShop {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Image;
using engine::ui::RectLayout;
namespace anim = engine::anim;
using SpritePtr = std::shared_ptr<engine::Sprite>;

std::string SceneName() { return Games::ToString(Games::GameName::CottonCandy); }
void RegisterScene() { engine::SceneManager::Register(SceneName(), &BuildScene); }

namespace {

constexpr int kCaptureLayer = 8;
constexpr int kStickLayer = 11;

SpritePtr Drawn(const std::string& name) { return Games::Kit::Asset("art/cotton_candy/" + name); }
SpritePtr Emoji(const std::string& name) { return Games::Kit::Emoji(name); }
SpritePtr Shape(const std::string& name) { return Games::Kit::Shape(name); }

// The candy shapes, numbered from 1 in this order, and the colour of each on its card (each its
// own, so that two cloud-like shapes are told apart).
const char* const kShapes[] = {"round", "heart", "star", "flower"};
constexpr int kShapeCount = 4;
const Color kShapeColours[kShapeCount] = {Color::Rgb(0x6EC6FF), Color::Rgb(0xFF7DB8), Color::Rgb(0xFFD54A),
                                          Color::Rgb(0xB58CFF)};

struct Flavour {
  const char* name;   // its drawings: cream_<name>, label_<name>
  const char* fruit;  // the emoji on its label
  Color colour;       // the sugar colour (its particles' start colour)
};
// Button numbers from 1; number 4 is the magic flavour.
const Flavour kFlavours[] = {{"pink", "strawberry", Color::Rgb(0xFF7DB8)}, {"blue", "blueberries", Color::Rgb(0x6EC6FF)},
                             {"yellow", "banana", Color::Rgb(0xFFD54A)},  {"magic", "rainbow", Color::Rgb(0xE8D8FF)},
                             {"green", "green_apple", Color::Rgb(0x8BE08B)}, {"purple", "grapes", Color::Rgb(0xB58CFF)}};
const char* const kSticks[] = {"white", "pink", "blue", "yellow", "green", "purple"};
const char* const kBagColours[] = {"pink", "blue", "yellow", "green", "purple", "orange", "red", "mint"};

// Pictures of the decoration groups.
const char* const kPearls[] = {"sparkles", "star", "glowing_star", "gem", "coin", "white_heart"};
const char* const kFruitsCakes[] = {"strawberry", "cherries", "blueberries", "grapes", "cupcake", "doughnut", "cookie",
                                    "chocolate"};
const char* const kHeartsFlowers[] = {"heart", "sparkling_heart", "hibiscus", "tulip", "sunflower", "butterfly",
                                      "rainbow", "lollipop"};
const char* const kToys[] = {"teddy_bear", "unicorn", "balloon", "doll", "robot", "magic_wand", "crown", "gift"};

Node* Box(Node* parent, const std::string& name, Vec2 pos, Vec2 size) { return Games::Kit::Box(parent, name, pos, size); }
Image* Pic(Node* parent, const std::string& name, SpritePtr sprite, Vec2 pos, Vec2 size, bool touches = false) {
  return Games::Kit::Picture(parent, name, std::move(sprite), pos, size, touches);
}
engine::ui::Group* GroupOn(Node* n, float alpha = 1) {
  auto* g = n->Add<engine::ui::Group>();
  g->alpha = alpha;
  return g;
}

// ---------------------------------------------------------------- animations

std::shared_ptr<anim::AnimationClip> Clip(const std::string& name, float length, bool loop = false) {
  auto c = std::make_shared<anim::AnimationClip>(name, loop);
  c->SetLength(length);
  return c;
}

// A screen that pops in: scale and alpha of the animator's own object.
std::shared_ptr<anim::AnimatorController> ScreenArrival(const std::string& state) {
  auto arrive = Clip(state, 0.6f);
  arrive->AddCurve("", "scale").Key(0, {0.6f, 0.6f, 1}).Key(0.4f, {1.06f, 1.06f, 1}, anim::Interpolation::Smooth).Key(0.6f, {1, 1, 1});
  arrive->AddCurve("", "alpha").Key(0, {0}).Key(0.3f, {1});
  auto c = std::make_shared<anim::AnimatorController>();
  c->AddLayer("Base").AddState(state, arrive);
  return c;
}

// A chosen item bounces (a trigger starts it).
std::shared_ptr<anim::AnimatorController> ItemBounce(const std::string& trigger) {
  auto idle = Clip("Idle", 1);
  auto chosen = Clip("Selected", 0.5f);
  chosen->AddCurve("", "scale").Key(0, {1, 1, 1}).Key(0.2f, {1.2f, 1.2f, 1}, anim::Interpolation::Smooth).Key(0.5f, {1, 1, 1});
  auto c = std::make_shared<anim::AnimatorController>();
  c->AddTrigger(trigger);
  auto& base = c->AddLayer("Base");
  base.AddState("Idle", idle);
  base.AddState("Selected", chosen);
  base.AddTransition(anim::kAnyState, "Selected").WhenTrigger(trigger);
  return c;
}

// The flavour screen: its items, then hidden on "tHideGame".
std::shared_ptr<anim::AnimatorController> FlavourScreen() {
  auto shown = Clip("Shown", 1);
  auto hide = Clip("Hide", 0.4f);
  hide->AddCurve("", "alpha").Key(0, {1}).Key(0.4f, {0});
  auto c = std::make_shared<anim::AnimatorController>();
  c->AddTrigger("tHideGame");
  auto& base = c->AddLayer("Base");
  base.AddState("Shown", shown);
  base.AddState("Hide", hide);
  base.AddTransition("Shown", "Hide").WhenTrigger("tHideGame");
  return c;
}

// The spinning cotton in the machine's bowl: seven puffs round the rim's ellipse (190 by 40 units)
// and one in the middle; a turn takes 0.8 s.
constexpr int kSpinPuffs = 7;
constexpr int kSpinKeys = 12;
constexpr float kSpinTurn = 0.8f;
float SpinAngle(int puff) { return static_cast<float>(puff) / kSpinPuffs * 6.2831853f; }
Vec2 SpinPlace(float angle) { return {190 * std::cos(angle), 40 * std::sin(angle)}; }

// Around the candy on the decorating place: the frame the toys stay in (half its width and height)
// and the places new toys take, beside the candy and apart from each other.
constexpr Vec2 kToyFrame{480, 330};
const Vec2 kToyPlaces[] = {{260, -160}, {-260, -160}, {280, 120}, {-280, 120}};
// The places new decorations take on the candy: three round its middle, each this far out (less
// where the shape is narrow, so that each stays well inside its edge), far enough apart that none
// hides another.
constexpr float kDecorationRing = 85;
constexpr float kInsideEdge = 25;
// A decoration stands in a place when its middle is inside this square around it.
constexpr Vec2 kPlaceSize{110, 110};

// The machine's switch, on its front below the white base, and its hint's hand, whose fingertip
// (up and right of the picture's middle) presses on the switch's middle.
constexpr Vec2 kSwitchAt{-20, -450};
constexpr Vec2 kSwitchHandAt{kSwitchAt.x - 45, kSwitchAt.y - 45};

// The machine: it rolls in and takes the jar (the jar is in at 2.4 s), its hint, its start and its
// finish.
std::shared_ptr<anim::AnimatorController> MachineClips() {
  auto idle = Clip("Idle", 1, true);
  idle->AddCurve("Hand", "alpha").Key(0, {0});
  auto arrive = Clip("GameplayArrivalAnimation", 2.6f);
  arrive->AddCurve("", "position").Key(0, {1500, 0, 0}).Key(1.0f, {0, 0, 0}, anim::Interpolation::Smooth);
  arrive->AddCurve("Jar", "position").Key(0, {0, 520, 0}).Key(1.2f, {0, 520, 0}).Key(2.2f, {150, 150, 0}, anim::Interpolation::Smooth);
  arrive->AddCurve("Hand", "alpha").Key(0, {0});
  arrive->AddEvent(2.4f, "InsertFlavorAnimationFinished");
  auto hint = Clip("MachineTutorial", 1.2f, true);
  hint->AddCurve("Hand", "alpha").Key(0, {1});
  hint->AddCurve("Hand", "scale").Key(0, {1, 1, 1}).Key(0.4f, {0.8f, 0.8f, 1}).Key(0.8f, {1, 1, 1});
  hint->AddCurve("Hand", "position").Key(0, {kSwitchHandAt.x, kSwitchHandAt.y, 0});
  auto start = Clip("ScaleUp", 1.2f);
  start->AddCurve("Hand", "alpha").Key(0, {0});
  start->AddCurve("Bowl", "scale").Key(0, {1, 1, 1}).Key(0.5f, {1.08f, 1.08f, 1}, anim::Interpolation::Smooth).Key(1.0f, {1, 1, 1});
  start->AddEvent(1.0f, "MachineStartingAnimationFinished");
  auto running = Clip("Running", kSpinTurn, true);
  running->AddCurve("Hand", "alpha").Key(0, {0});
  // The puffs go round the bowl on its rim's ellipse, each from its own place.
  for (int i = 0; i < kSpinPuffs; ++i) {
    auto& puff = running->AddCurve("Bowl/Spin/Cotton" + std::to_string(i), "position");
    for (int k = 0; k <= kSpinKeys; ++k) {
      const float t = static_cast<float>(k) / kSpinKeys;
      const Vec2 at = SpinPlace(SpinAngle(i) - t * 6.2831853f);
      puff.Key(t * kSpinTurn, {at.x, at.y, 0});
    }
  }
  auto done = Clip("AddCottonFinished", 1.0f);
  done->AddCurve("Hand", "alpha").Key(0, {0});
  done->AddCurve("Bowl/Spin", "scale").Key(0, {1, 1, 1}).Key(1.0f, {0, 0, 1});
  auto c = std::make_shared<anim::AnimatorController>();
  auto& base = c->AddLayer("Base");
  base.AddState("Idle", idle);
  base.AddState("GameplayArrivalAnimation", arrive);
  base.AddState("MachineTutorial", hint);
  base.AddState("ScaleUp", start);
  base.AddState("Running", running);
  base.AddState("AddCottonFinished", done);
  base.AddTransition("GameplayArrivalAnimation", "Idle").AtExitTime(1);
  base.AddTransition("ScaleUp", "Running").AtExitTime(1);
  return c;
}

// The stick: its hint (a hand that twirls it, then TutorialCottonStickAnimationFinished), the spun
// cotton while "AddCotton" is on, and its finish.
std::shared_ptr<anim::AnimatorController> StickClips() {
  auto still = Clip("Default", 1, true);
  still->AddCurve("Hand", "alpha").Key(0, {0});
  still->AddCurve("AddCotton", "color.a").Key(0, {0});
  auto hint = Clip("tutorial", 3.0f);
  hint->AddCurve("Hand", "alpha").Key(0, {0}).Key(0.2f, {1}).Key(2.8f, {1}).Key(3.0f, {0});
  hint->AddCurve("Hand", "position").Key(0, {0, -60, 0}).Key(0.75f, {-90, -60, 0}).Key(1.5f, {60, -60, 0}).Key(2.25f, {-90, -60, 0}).Key(3.0f, {0, -60, 0});
  hint->AddEvent(3.0f, "TutorialCottonStickAnimationFinished");
  auto spin = Clip("Spin", 0.6f, true);
  spin->AddCurve("Hand", "alpha").Key(0, {0});
  spin->AddCurve("AddCotton", "color.a").Key(0, {0.9f});
  spin->AddCurve("AddCotton", "rotation").Key(0, {0, 0, 0}).Key(0.6f, {0, 360, 0});  // round the stick
  auto done = Clip("AddCottonFinished", 0.6f);
  done->AddCurve("Hand", "alpha").Key(0, {0});
  done->AddCurve("AddCotton", "color.a").Key(0, {0});
  done->AddCurve("Cotton", "scale").Key(0, {1, 1, 1}).Key(0.3f, {1.12f, 1.12f, 1}).Key(0.6f, {1, 1, 1});
  auto c = std::make_shared<anim::AnimatorController>();
  c->AddBool("AddCotton");
  auto& base = c->AddLayer("Base");
  base.AddState("Default", still);
  base.AddState("tutorial", hint);
  base.AddState("Spin", spin);
  base.AddState("AddCottonFinished", done);
  base.AddTransition("tutorial", "Default").AtExitTime(1);
  base.AddTransition("Default", "Spin").WhenBool("AddCotton", true);
  base.AddTransition("Spin", "Default").WhenBool("AddCotton", false);
  return c;
}

// The decoration menu: the item strip pops in or blinks when the group changes.
std::shared_ptr<anim::AnimatorController> MenuClips() {
  auto idle = Clip("Idle", 1);
  auto bottom = Clip("ShowDecorationsBottom", 0.4f);
  bottom->AddCurve("LeftMenu", "alpha").Key(0, {0}).Key(0.4f, {1});
  auto top = Clip("ShowDecorationsTop", 0.4f);
  top->AddCurve("RightMenu", "alpha").Key(0, {0}).Key(0.4f, {1});
  auto again = Clip("HideAndShowDecorationsTop", 0.4f);
  again->AddCurve("RightMenu", "alpha").Key(0, {1}).Key(0.15f, {0.2f}).Key(0.4f, {1});
  auto c = std::make_shared<anim::AnimatorController>();
  auto& base = c->AddLayer("Base");
  base.AddState("Idle", idle);
  base.AddState("ShowDecorationsBottom", bottom);
  base.AddState("ShowDecorationsTop", top);
  base.AddState("HideAndShowDecorationsTop", again);
  base.AddState("ShowDecorationsBottom1", bottom);
  base.AddState("ShowDecorationsBottom2", bottom);
  return c;
}

std::shared_ptr<anim::AnimatorController> WrapClips() {
  auto idle = Clip("Idle", 1);
  auto unwrap = Clip("unwrap", 1.0f);
  unwrap->AddCurve("", "position").Key(0, {0, 0, 0}).Key(1.0f, {0, 700, 0}, anim::Interpolation::Smooth);
  unwrap->AddCurve("", "alpha").Key(0, {1}).Key(1.0f, {0});
  auto c = std::make_shared<anim::AnimatorController>();
  auto& base = c->AddLayer("Base");
  base.AddState("Idle", idle);
  base.AddState("unwrap", unwrap);
  return c;
}

// ---------------------------------------------------------------- the scene's parts

// Sparkles rising from an open jar, in the flavour's colour.
const Games::Kit::ParticlePreset kJarSparkles = [] {
  Games::Kit::ParticlePreset p;
  p.loop = true;
  p.playOnStart = false;
  p.rateOverTime = 10;
  p.lifetime = {0.8f, 1.4f};
  p.speed = {40, 90};
  p.size = {14, 26};
  p.shape = engine::EmitShape::Circle;
  p.radius = 50;
  p.gravity = -40;
  p.fadeOut = true;
  return p;
}();

// A kit preset as it looks in the other games (a world unit here is kUnitsPerWorld interface units).
Games::Kit::ParticlePreset InWorldUnits(const Games::Kit::ParticlePreset& p) {
  return Games::Kit::InWorldUnits(p, 1 / kUnitsPerWorld);
}

// The jar's "Particle System", with a second one as its first child.
void JarParticles(Node* jar, Color colour) {
  auto* main = Games::Kit::MakeParticles(jar, "Particle System", {0, 60}, kJarSparkles);
  main->startColor = colour;
  auto* inner = Games::Kit::MakeParticles(main->node(), "Sparkle", {0, 0}, kJarSparkles);
  inner->startColor = Color::White();
}

struct Level {
  Node* root = nullptr;
  Node* eatCanvas = nullptr;  // the eat screen's own canvas (the game canvas is hidden while eating)
  Node* topCanvas = nullptr;  // the home button and the input blocker, above both
  engine::Camera* camera = nullptr;
  Node* canvasNode = nullptr;
  engine::ui::Canvas* canvas = nullptr;
  Node* game = nullptr;
  CottonCandyManager* manager = nullptr;
  Gameplay* play = nullptr;
  CaptureCottonStickImg* capture = nullptr;
  DecorationsMenuScript* menu = nullptr;
  DecorationTransform* gizmo = nullptr;
  CottonStick* stick = nullptr;
  Node* machineScreen = nullptr;
  Node* decorationsHolder = nullptr;
  Node* candyPos = nullptr;
};

void Title(Node* parent, const std::string& text) {
  Games::Lobby::MakeText(parent, "Title", text, {0, 400}, {1400, 140}, 84, Color::Rgb(0xC2185B));
}

// A button filling a card, bound to `onClick`.
engine::ui::Button* CardButton(Node* parent, const std::string& name, Vec2 pos, Vec2 size) {
  Image* card = Pic(parent, name, Shape("panel"), pos, size, true);
  card->preserveAspect = false;
  return card->node()->Add<engine::ui::Button>();
}

void BuildCamera(Level& l) {
  Node* camNode = Node::Create("Main Camera", l.root);
  camNode->tag = "MainCamera";
  camNode->SetLocalPosition({0, 0, -10});
  l.camera = camNode->Add<engine::Camera>();
  l.camera->orthographicSize = 1080.0f / 2 / kUnitsPerWorld;
  l.camera->backgroundColor = Color::Rgb(0xFFE3F1);
  l.play = camNode->Add<Gameplay>();
  l.capture = camNode->Add<CaptureCottonStickImg>();

  l.canvasNode = Node::Create("CottonCanvas", l.root);
  l.canvasNode->Add<RectLayout>();
  l.canvas = l.canvasNode->Add<engine::ui::Canvas>();
  l.canvas->mode = engine::ui::CanvasMode::Camera;
  l.canvas->camera = l.camera;
  Node* managers = Node::Create("Managers", l.root);
  l.manager = managers->Add<CottonCandyManager>();
  managers->Add<BlockClicks>();
  l.manager->canvas = GroupOn(l.canvasNode);
  Node* transition = Node::Create("LevelTransition");
  transition->Add<LevelTransition>();

  Pic(l.canvasNode, "Background", Shape("bg_cotton_candy"), {0, 0}, {2400, 1350});
  auto canvasOnCamera = [&l](const std::string& name, int order) {
    Node* n = Node::Create(name, l.root);
    n->Add<RectLayout>();
    auto* c = n->Add<engine::ui::Canvas>();
    c->mode = engine::ui::CanvasMode::Camera;
    c->camera = l.camera;
    c->sortingOrder = order;
    return n;
  };
  l.eatCanvas = canvasOnCamera("CandyEatCanvas", 5);
  l.topCanvas = canvasOnCamera("TopCanvas", 10);
  l.game = Games::Kit::Stretch(l.canvasNode, "Game");
}

// The shape screen: four big cards, each with its candy shape.
void BuildShapeScreen(Level& l) {
  Node* screen = Games::Kit::Stretch(l.game, "ShapeScreen");
  Node* menu = Games::Kit::Stretch(screen, "ShapeMenu");
  GroupOn(menu);
  auto* a = menu->Add<anim::Animator>(ScreenArrival("ChooseShapeScreenArrival"));
  l.play->AnimMiniGames[0] = a;
  Title(menu, "Pick a shape!");
  Node* shapes = Games::Kit::Stretch(menu, "Shapes");
  l.play->ParticlesSelectShape =
      Games::Kit::MakeParticles(shapes, "ParticlesSelectShape", {0, 0}, InWorldUnits(Games::Kit::kSuccessBurst));
  for (int i = 1; i <= kShapeCount; ++i) {
    const float x = -630 + 420 * static_cast<float>(i - 1);
    engine::ui::Button* b = CardButton(shapes, "Shape" + std::to_string(i), {x, -40}, {360, 420});
    Node* holder = Box(b->node(), "ShapeHolder1", {0, 0}, {300, 300});
    Image* icon = Pic(holder, "ShapeIcon", Drawn(std::string("shape_") + kShapes[i - 1]), {0, 0}, {300, 300});
    icon->color = kShapeColours[i - 1];
    Gameplay* play = l.play;
    b->onClick.AddListener([play, i] { play->ButtonChooseShapeClicked(i); });
  }
}

// The stick screen: six cards; the item of each card (its first child) carries the stick picture
// as child 4 and the lock badge as child 5.
void BuildStickScreen(Level& l) {
  Node* screen = Games::Kit::Stretch(l.game, "StickScreen");
  Node* menu = Games::Kit::Stretch(screen, "StickMenu");
  GroupOn(menu, 0);
  l.play->AnimMiniGames[1] = menu->Add<anim::Animator>(ScreenArrival("StickScreenArrival"));
  Title(menu, "Pick a stick!");
  for (int i = 1; i <= 6; ++i) {
    const float x = -700 + 280 * static_cast<float>(i - 1);
    engine::ui::Button* b = CardButton(menu, "Stick" + std::to_string(i), {x, -40}, {240, 520});
    Node* item = Box(b->node(), "Item", {0, 0}, {240, 520});
    item->Add<anim::Animator>(ItemBounce("tStickSelected"));
    Pic(item, "Glow", Shape("glow"), {0, 0}, {260, 260})->color = Color{1, 1, 1, 0.5f};
    Box(item, "Shadow", {0, -230}, {120, 30});
    Box(item, "Top", {0, 200}, {100, 40});
    Box(item, "Bottom", {0, -200}, {100, 40});
    Pic(item, "StickPicture", Drawn(std::string("stick_") + kSticks[i - 1]), {0, 0}, {60, 400});
    Pic(item, "Lock", Emoji("lock"), {70, 200}, {70, 70})->node()->SetActive(false);
    Gameplay* play = l.play;
    b->onClick.AddListener([play, i] { play->ButtonChooseStickClicked(i); });
  }
}

// The flavour screen: six jars; each jar (the first child of its card) has the children
// "FlavorCream", "Label", "Text" and "Particle System", and the lock badge as child 8.
void BuildFlavourScreen(Level& l) {
  Node* screen = Games::Kit::Stretch(l.game, "FlavorScreen");
  GroupOn(screen);
  screen->Add<anim::Animator>(FlavourScreen());
  Node* menu = Games::Kit::Stretch(screen, "FlavorMenu");
  GroupOn(menu, 0);
  l.play->AnimMiniGames[2] = menu->Add<anim::Animator>(ScreenArrival("FlavorScreenArrival"));
  Title(menu, "Pick a flavour!");
  for (int i = 1; i <= 6; ++i) {
    const Flavour& f = kFlavours[i - 1];
    const float x = -700 + 280 * static_cast<float>(i - 1);
    engine::ui::Button* b = CardButton(menu, "Flavor" + std::to_string(i), {x, -40}, {250, 420});
    Node* jar = Box(b->node(), "Jar", {0, 0}, {180, 240});
    jar->Add<anim::Animator>(ItemBounce("tFlavorSelected"));
    Pic(jar, "Glass", Drawn("jar_glass"), {0, 0}, {180, 240});                                   // 0
    Pic(jar, "FlavorCream", Drawn(std::string("cream_") + f.name), {0, 0}, {180, 240});          // 1
    Pic(jar, "Label", Drawn(std::string("label_") + f.name), {0, -10}, {120, 80});               // 2
    Pic(jar, "Text", Emoji(f.fruit), {0, -10}, {64, 64});                                          // 3
    JarParticles(jar, f.colour);                                                                   // 4
    Box(jar, "Lid", {0, 100}, {110, 30});                                                          // 5
    Box(jar, "Shine", {-50, 0}, {20, 150});                                                        // 6
    Box(jar, "Glow", {0, 0}, {200, 260});                                                          // 7
    Pic(jar, "Lock", Emoji("lock"), {70, 100}, {70, 70})->node()->SetActive(false);                // 8
    Gameplay* play = l.play;
    b->onClick.AddListener([play, i] { play->ButtonChooseFlavorClicked(i); });
  }
}

// An outline around the origin, r(angle) in interface units, as a closed line of points.
template <class Radius>
std::vector<Vec2> Outline(Radius radius) {
  std::vector<Vec2> points;
  for (int i = 0; i <= 48; ++i) {
    const float a = static_cast<float>(i) / 48.0f * 6.2831853f;
    const float r = radius(a);
    points.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return points;
}

// A round puff of a candy shape's picture: its middle (x right, y down from the picture's top-left
// corner) and radius, in units of the 300 x 300 picture.
struct Puff {
  float x, y, r;
};
// The puffs the shape pictures are drawn with (tools/art/make_cotton_candy.mjs), in kShapes' order.
const std::vector<Puff> kShapePuffs[kShapeCount] = {
    {{150, 150, 110}, {80, 120, 60}, {220, 120, 60}, {110, 70, 56}, {190, 70, 56}, {150, 220, 70}, {90, 200, 56},
     {210, 200, 56}},
    {{100, 100, 62}, {200, 100, 62}, {150, 150, 70}, {115, 175, 52}, {185, 175, 52}, {150, 225, 42}, {70, 130, 44},
     {230, 130, 44}},
    {{150, 160, 70}, {150, 62, 38}, {62, 125, 38}, {238, 125, 38}, {95, 235, 38}, {205, 235, 38}, {150, 105, 46},
     {105, 140, 46}, {195, 140, 46}, {120, 200, 44}, {180, 200, 44}},
    {{150, 150, 56}, {150, 62, 48}, {150, 238, 48}, {62, 150, 48}, {238, 150, 48}, {88, 88, 44}, {212, 88, 44},
     {88, 212, 44}, {212, 212, 44}},
};

// How far the candy of that shape reaches from its middle in a direction (the picture drawn 300
// units wide): the farthest point of its puffs along the ray.
float ShapeReach(const std::vector<Puff>& puffs, float angle) {
  const Vec2 d{std::cos(angle), std::sin(angle)};
  float reach = 0;
  for (const Puff& p : puffs) {
    const Vec2 c{p.x - 150, 150 - p.y};
    const float along = c.x * d.x + c.y * d.y;
    const float across = c.x * c.x + c.y * c.y - along * along;
    if (across <= p.r * p.r) reach = std::max(reach, along + std::sqrt(p.r * p.r - across));
  }
  return reach;
}

// The three places for decorations on a candy of that shape, in the order they are taken: to the
// right, the upper left, then below. Each lies clear of the corner handles (upper left, lower
// right) of the gizmo on a decoration put at a later one.
std::vector<Vec2> DecorationPlaces(const std::vector<Puff>& puffs) {
  std::vector<Vec2> places;
  for (const float degrees : {15.0f, 135.0f, 255.0f}) {
    const float a = degrees * 3.14159265f / 180;
    const float r = std::min(kDecorationRing, ShapeReach(puffs, a) - kInsideEdge);
    places.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return places;
}

// The machine screen: the machine (it rolls in with the jar), the stick, the decorating place with
// the edge colliders of every shape, and the decoration gizmo.
void BuildMachineScreen(Level& l) {
  Node* screen = Games::Kit::Stretch(l.game, "MachineScreen");
  l.machineScreen = screen;
  Node* holder = Games::Kit::Stretch(screen, "MachineHolder");
  Node* machine = Box(holder, "Machine", {0, 0}, {1920, 1080});
  auto* machineAnim = machine->Add<anim::Animator>(MachineClips());
  machineAnim->keepStateOnDisable = true;  // held for a second during its arrival
  machine->Add<AnimationEvents>();
  l.play->AnimMiniGames[3] = machineAnim;
  Pic(machine, "Body", Shape("cotton_candy_machine"), {-20, -340}, {760, 646});
  Node* bowl = Pic(machine, "Bowl", Drawn("bowl"), {-20, -40}, {620, 238})->node();
  l.play->CottonSpriteSugar = Pic(bowl, "Sugar", Shape("glow"), {0, -30}, {300, 120});
  Node* spin = Box(bowl, "Spin", {0, -10}, {10, 10});
  const SpritePtr puffs[] = {Drawn("puff_1"), Drawn("puff_2"), Drawn("puff_3")};
  const SpritePtr magic[] = {Drawn("puff_1_magic"), Drawn("puff_2_magic"), Drawn("puff_3_magic")};
  for (int i = 0; i < 7; ++i) {
    l.play->WhiteCottonSprites.push_back(puffs[i % 3]);
    l.play->MagicCottonSprites.push_back(magic[i % 3]);
  }
  for (int i = 0; i <= kSpinPuffs; ++i) {
    const Vec2 at = i == kSpinPuffs ? Vec2{0, 0} : SpinPlace(SpinAngle(i));
    l.play->CottonImages.push_back(Pic(spin, "Cotton" + std::to_string(i), puffs[i % 3], at, {170, 106}));
  }
  // The jar on the machine's side: it copies the chosen one.
  Node* jar = Box(machine, "Jar", {330, 520}, {180, 240});
  Pic(jar, "Glass", Drawn("jar_glass"), {0, 0}, {180, 240});
  l.play->FlavorCream = Pic(jar, "FlavorCream", nullptr, {0, 0}, {180, 240});
  l.play->JarLabel = Pic(jar, "JarLabel", nullptr, {0, -10}, {120, 80});
  l.play->JarText = Pic(jar, "JarText", nullptr, {0, -10}, {64, 64});
  auto* ps = Games::Kit::MakeParticles(jar, "PSFlavor", {0, 60}, kJarSparkles);
  ps->playOnStart = true;
  l.play->PSFlavor = ps;
  l.play->psHolder = Box(machine, "PSHolder", {-20, -40}, {10, 10});
  Games::Kit::ParticlePreset rainbow = kJarSparkles;
  rainbow.playOnStart = true;
  rainbow.colour = {Color::Rgb(0xFF6B8B), Color::Rgb(0x74C0FC)};
  l.play->PSFlavorMagic = Games::Kit::MakeParticles(holder, "PSFlavorMagic", {0, 2000}, rainbow);
  // The switch, off until the jar is in.
  engine::ui::Button* on = Games::Kit::RoundButton(machine, "ButtonMachineOn", Emoji("play"), kSwitchAt, 170);
  on->SetEnabled(false);
  auto* onCollider = on->node()->Add<engine::CircleCollider>(85.0f);
  onCollider->SetEnabled(false);
  on->node()->layer = kStickLayer;
  l.play->ButtonMachineOn = on;
  l.play->ButtonMachineOnCollider = onCollider;
  {
    Gameplay* play = l.play;
    on->onClick.AddListener([play] { play->ButtonMachineOnClicked(); });
  }
  Node* hand = Pic(machine, "Hand", Emoji("hand_tap"), kSwitchHandAt, {150, 150})->node();
  GroupOn(hand, 0);
  l.play->psAddCottonFinished =
      Games::Kit::MakeParticles(holder, "PSAddCottonFinished", {-100, -40}, InWorldUnits(Games::Kit::kSuccessBurst))->node();
  l.play->psAddCottonFinished->SetActive(false);

  // The bag behind the decorating place, transparent until one is chosen.
  Image* bag = Pic(screen, "CottonBag", nullptr, {-100, -60}, {420, 540});
  bag->color = {1, 1, 1, 0};

  // The decorating place: the stick comes here as its first child; new decorations go under its
  // last four children (the bow, the toys, the edge colliders, the candy position).
  Node* decorations = Games::Kit::Stretch(screen, "DecorationsHolder");
  l.decorationsHolder = decorations;

  // The stick, its pivot at the candy's middle: the cotton point 120 below.
  Node* area = Games::Kit::Stretch(screen, "StickArea");
  Node* stickNode = Box(area, "StickHolder", {-20, 120}, {300, 300});
  stickNode->Add<engine::ui::Draggable>();
  auto* stick = stickNode->Add<CottonStick>();
  l.stick = stick;
  l.play->cottonStick = stick;
  Image* stickBack = Pic(stickNode, "Stick", Drawn("stick_white"), {0, -260}, {48, 320}, true);  // 0
  stickBack->node()->Add<engine::RectCollider>(Vec2{90, 340});
  stickBack->node()->layer = kStickLayer;
  Image* cotton = Pic(stickNode, "Cotton", Drawn("shape_round"), {0, 0}, {300, 300});           // 1
  cotton->SetEnabled(false);
  cotton->node()->SetLocalScale({0.3f, 0.3f, 0.3f});
  Image* spun = Pic(stickNode, "AddCotton", Drawn("puff_1"), {0, -120}, {160, 100});            // 2
  spun->color = {1, 1, 1, 0};
  Pic(stickNode, "StickTop", Drawn("stick_white"), {0, -260}, {48, 320}, true);                 // 3
  Node* point = Box(stickNode, "AddCottonTarget", {0, -120}, {10, 10});                        // 4
  Node* stickHand = Pic(stickNode, "Hand", Emoji("hand_up"), {0, -60}, {140, 140})->node();
  GroupOn(stickHand, 0);
  // A finger's width around the thin stick, from below its end to the cotton: the stick's touch.
  Image* touch = Pic(stickNode, "StickTouch", nullptr, {0, -210}, {220, 500}, true);
  touch->color = {1, 1, 1, 0};
  stick->touchArea = touch;
  stick->CottonShape = cotton;
  stick->AddCottonImage = spun;
  stick->AddCottonTarget = point;
  stick->animCottonStick = stickNode->Add<anim::Animator>(StickClips());

  // The fixed children of the decorating place.
  Image* bow = Pic(decorations, "Bow", nullptr, {-100, -200}, {150, 104});
  bow->color = {1, 1, 1, 0};
  Node* toys = Games::Kit::Stretch(decorations, "ToysHolder");
  Node* edges = Games::Kit::Stretch(decorations, "EdgeColliders");
  l.candyPos = Box(decorations, "CandyPos", {-100, -40}, {10, 10});
  stick->candyPos = l.candyPos;
  // Each shape's edge follows its picture, so that what is put on the candy stays on it; the
  // default edges are a square around it.
  for (int i = 0; i < 5; ++i) {
    Node* e = Box(edges, "Edges" + std::to_string(i + 1), {-100, -40}, {10, 10});
    if (i < kShapeCount) {
      e->Add<engine::EdgeCollider>()->SetPoints(Outline([i](float a) { return ShapeReach(kShapePuffs[i], a); }));
      for (const Vec2 at : DecorationPlaces(kShapePuffs[i])) Box(e, "DecorationSpot", at, kPlaceSize);
    } else {
      e->Add<engine::EdgeCollider>()->SetPoints(
          Outline([](float a) { return 300.0f / std::max(std::fabs(std::cos(a)), std::fabs(std::sin(a))); }));
    }
    e->SetActive(i == 4);
    l.play->shapeEdgeColliders.push_back(e);
  }
  // The toys stand beside the candy: around it and outside its edge, inside a wide frame that
  // keeps them off the menus.
  Node* toyFrame = Box(edges, "ToyEdges", {-100, -40}, {10, 10});
  toyFrame->Add<engine::EdgeCollider>()->SetPoints(Outline([](float a) {
    return 1.0f / std::max(std::fabs(std::cos(a)) / kToyFrame.x, std::fabs(std::sin(a)) / kToyFrame.y);
  }));
  for (const Vec2 at : kToyPlaces) Box(toyFrame, "ToySpot", at, kPlaceSize);

  // The gizmo: a frame, the rotate-and-scale handle at its lower right, the delete button at its
  // upper left.
  Node* gizmoNode = Box(screen, "DecorationTransform", {-100, -40}, {10, 10});
  GroupOn(gizmoNode, 0);
  Image* frame = Pic(gizmoNode, "Box", Shape("panel"), {0, 0}, {150, 150});
  frame->preserveAspect = false;
  frame->color = {1, 1, 1, 0.35f};
  engine::ui::Button* scale = Games::Kit::RoundButton(frame->node(), "ButtonScale", Emoji("replay"), {0, 0}, 80);
  scale->node()->Get<RectLayout>()->Place({1, 0}, {0, 0}, {80, 82});
  scale->node()->Add<engine::ui::Draggable>();
  scale->node()->Add<engine::CircleCollider>(40.0f);
  scale->node()->layer = kDecorationTransformLayer;
  engine::ui::Button* del = Games::Kit::RoundButton(frame->node(), "ButtonDelete", Emoji("cross"), {0, 0}, 80);
  del->node()->Get<RectLayout>()->Place({0, 1}, {0, 0}, {80, 82});
  del->node()->Add<engine::CircleCollider>(40.0f);
  del->node()->layer = kDecorationTransformLayer;
  auto* gizmo = gizmoNode->Add<DecorationTransform>();
  gizmo->BoxImage = frame;
  gizmo->ButtonScale = scale->node();
  gizmo->ButtonDelete = del->node();
  del->onClick.AddListener(gizmo, &DecorationTransform::ButtonDeleteClicked);
  l.gizmo = gizmo;
  l.play->decorationTransform = gizmo;

  // The decoration template.
  Node* prefab = Node::CreateTemplate(kDecorationName);
  prefab->layer = kDecorationLayer;
  prefab->Add<RectLayout>()->Place({0.5f, 0.5f}, {0, 0}, {130, 130});
  prefab->Add<Image>()->preserveAspect = true;
  auto* body = prefab->Add<engine::Body2D>();
  body->SetBodyType(engine::BodyType::Kinematic);
  body->SetGravityScale(0);
  body->SetFixedRotation(true);
  prefab->Add<engine::CircleCollider>(130.0f * 60 / 180)->SetTrigger(true);
  prefab->Add<engine::ui::Draggable>();
  prefab->Add<Decoration>();

  // The menu's pictures and places of the bag and bow.
  l.menu->CottonBag = bag;
  l.menu->Bow = bow;
  l.menu->ToysHolder = toys;
  l.menu->StickDecorationsHolder = decorations;
  l.menu->prefabDecotation = prefab;
  l.menu->candyPos = l.candyPos;
  l.menu->placesHolder = edges;
  l.menu->decorationTransform = gizmo;
  gizmo->decorationsMenu = l.menu;
  l.play->decorationsMenu = l.menu;
  screen->SetActive(false);
}

// The decoration menu: six group buttons on the left, the item strip at the top, the Next button.
void BuildDecorationsMenu(Level& l) {
  Node* menuNode = Games::Kit::Stretch(l.game, "DecorationsMenu");
  auto* menu = menuNode->Add<DecorationsMenuScript>();
  menuNode->Add<anim::Animator>(MenuClips());
  l.menu = menu;
  for (const char* n : kPearls) menu->Pearls.push_back(Emoji(n));
  for (const char* n : kFruitsCakes) menu->FruitsCakes.push_back(Emoji(n));
  for (const char* n : kHeartsFlowers) menu->HeartsFlowers.push_back(Emoji(n));
  for (const char* n : kToys) menu->ToysSpites.push_back(Emoji(n));
  for (const char* c : kBagColours) menu->CottonBagSpites.push_back(Drawn(std::string("bag_") + c));
  for (const char* c : kBagColours) menu->BowSpites.push_back(Drawn(std::string("bow_") + c));

  Node* left = Box(menuNode, "LeftMenu", {-1250, -20}, {200, 980});
  GroupOn(left);
  Pic(left, "Panel", Shape("panel"), {0, 0}, {200, 980})->preserveAspect = false;
  Node* content = Box(left, "Content", {0, 0}, {200, 980});
  const char* const groupIcons[] = {"sparkles", "strawberry", "heart", "shopping_bags", "ribbon", "teddy_bear"};
  for (int g = 1; g <= 6; ++g) {
    engine::ui::Button* b = Games::Kit::RoundButton(content, "ButtonDecoration" + std::to_string(g),
                                                    Emoji(groupIcons[g - 1]), {0, 400 - 160 * static_cast<float>(g - 1)},
                                                    140);
    b->onClick.AddListener([menu, g] { menu->ButtonDecorationsGroupClicked(g); });
  }
  menu->leftMenu = left;
  menu->leftPanelContent = content;
  menu->leftBaseMenu = Box(menuNode, "LeftBase", {-1250, -20}, {10, 10});
  menu->leftTargetMenu = Box(menuNode, "LeftTarget", {-840, -20}, {10, 10});

  Node* right = Box(menuNode, "RightMenu", {40, 760}, {1400, 170});
  GroupOn(right);
  Pic(right, "Panel", Shape("panel"), {0, 0}, {1400, 170})->preserveAspect = false;
  Node* viewport = Box(right, "Viewport", {0, 0}, {1360, 150});
  auto* scroll = viewport->Add<engine::ui::ScrollView>();
  scroll->vertical = false;
  Node* strip = Node::Create("DecorationsButtonsHolder", viewport);
  auto* stripRect = strip->Add<RectLayout>();
  stripRect->Place({0, 0.5f}, {0, 0}, {130, 130}, {0, 0.5f});
  scroll->content = stripRect;
  scroll->viewport = viewport->Get<RectLayout>();
  menu->DecorationsButtonsHolder = strip;
  menu->scrollRect = scroll;
  menu->rightMenu = right;
  menu->rightBaseMenu = Box(menuNode, "RightBase", {40, 760}, {10, 10});
  menu->rightTargetMenu = Box(menuNode, "RightTarget", {40, 420}, {10, 10});

  Node* spare = Box(menuNode, "HiddenButtonsHolder", {0, -2000}, {10, 10});
  menu->HiddenButtonsHolder = spare;
  for (int i = 0; i < 10; ++i) {
    Image* bg = Pic(spare, "Item" + std::to_string(i + 1), Shape("round_button"), {0, 0}, {120, 124}, true);
    auto* b = bg->node()->Add<engine::ui::Button>();
    Pic(bg->node(), "Shine", Shape("glow"), {0, 0}, {110, 110})->color = {1, 1, 1, 0.3f};  // 0
    Image* icon = Pic(bg->node(), "Icon", nullptr, {0, 4}, {84, 84});                        // 1
    Pic(bg->node(), "Lock", Emoji("lock"), {36, 36}, {44, 44})->node()->SetActive(false);   // 2
    auto* own = bg->node()->Add<DecorateBtns>();
    own->btnImg = bg;
    own->icon = icon;
    own->redBtnImg = Shape("round_button_orange");
    own->blueBtnImg = Shape("round_button");
    b->onClick.AddListener(own, &DecorateBtns::btnClick);
  }
}

void BuildOverlays(Level& l) {
  Node* vignette = Games::Kit::Stretch(l.game, "Vignete");
  Image* dark = vignette->Add<Image>();
  dark->color = {0.15f, 0.05f, 0.2f, 0.75f};
  dark->catchesTouches = false;
  l.play->Vignete = GroupOn(vignette, 0);
  Node* held = Games::Kit::Stretch(l.game, "SelectedItemHolder");
  l.play->SelectedItemHolder = GroupOn(held, 0);

  engine::ui::Button* next = Games::Lobby::MakePillButton(l.game, "ButtonNext", "green", "next", "Next", {760, -420},
                                                          {360, 150});
  l.play->ButtonNext = GroupOn(next->node(), 0);
  next->onClick.AddListener(l.play, &Gameplay::ButtonNextClicked);

  Node* top = Games::Kit::Stretch(l.topCanvas, "TopBar");
  l.manager->canvasIntro = GroupOn(top);
  // Home, in the top right corner clear of the decoration menus; it asks before the candy is left.
  engine::ui::Button* home = Games::Lobby::MakeRoundButton(top, "ButtonHome", false, "home", {860, 440}, 140);
  home->onClick.AddListener(l.manager, &CottonCandyManager::ButtonHomeAsked);
  l.manager->homeBtn = home->node();
}

// The eat screen: the bag, the stick, the candy drawn through its bite mask, the bow, the toys, the
// wrapping and the tap-to-eat button.
void BuildEatScreen(Level& l) {
  Node* screen = Games::Kit::Stretch(l.eatCanvas, "CandyEat");
  auto* eat = screen->Add<GamepalyEatCotton>();
  Pic(screen, "Background", Shape("bg_cotton_candy"), {0, 0}, {2400, 1350});
  eat->ImageCottonBag = Pic(screen, "Bag", nullptr, {-100, -60}, {420, 540});
  eat->ImageStick = Pic(screen, "Stick", Drawn("stick_white"), {-100, -300}, {48, 320});
  Node* candy = Games::Kit::Stretch(screen, "Cotton");
  eat->cottonImage = candy->Add<engine::ui::TextureImage>();
  eat->cottonImage->catchesTouches = false;
  eat->ImageBow = Pic(screen, "Bow", nullptr, {-100, -200}, {150, 104});
  Node* toys = Games::Kit::Stretch(screen, "Toys");
  eat->toysImage = toys->Add<engine::ui::TextureImage>();
  eat->toysImage->catchesTouches = false;
  Node* wrap = Pic(screen, "Wrapping", Drawn("wrap"), {-100, -40}, {460, 570})->node();
  GroupOn(wrap);
  eat->animCottonWrapping = wrap->Add<anim::Animator>(WrapClips());
  engine::ui::Button* tap = Games::Lobby::MakePillButton(screen, "ButtonTapToEat", "pink", "face_yum", "Eat it!",
                                                         {0, -420}, {520, 170});
  tap->onClick.AddListener(eat, &GamepalyEatCotton::ButtonTapToEatClicked);
  eat->ButtonTapToEat = tap->node();
  eat->BiteTex = GamepalyEatCotton::MakeBiteStamp();
  eat->Bite = screen->Add<engine::AudioSource>();
  eat->Bite->clip = engine::Audio::LoadClip("Sounds/Types/FruitCut");
  l.manager->candyEat = screen;
}

// The capture camera far to the right, seeing only its own canvas.
void BuildCapture(Level& l) {
  Node* camNode = Node::Create("CaptureCamera", l.root);
  camNode->SetLocalPosition({100, 0, -10});
  auto* cam = camNode->Add<engine::Camera>();
  cam->orthographicSize = l.camera->orthographicSize;
  cam->clear = false;
  cam->cullingMask = 1u << kCaptureLayer;
  cam->SetEnabled(false);
  Node* canvasNode = Node::Create("CaptureCanvas", l.root);
  canvasNode->layer = kCaptureLayer;
  canvasNode->Add<RectLayout>();
  auto* canvas = canvasNode->Add<engine::ui::Canvas>();
  canvas->mode = engine::ui::CanvasMode::Camera;
  canvas->camera = cam;
  Pic(canvasNode, "Cotton", nullptr, {-100, -40}, {300, 300});
  Games::Kit::Stretch(canvasNode, "DecorationsHolder");
  Games::Kit::Stretch(canvasNode, "ToysHolder");
  canvasNode->SetActive(false);
  camNode->SetActive(false);
  l.capture->camera2 = cam;
  l.capture->canvas1 = l.canvas;
  l.capture->canvas2 = canvas;
  l.capture->RTDecorationHolder = l.decorationsHolder;
}

void BuildIntroAndEnd(Level& l) {
  l.manager->gameOver =
      Games::Kit::MakeParticles(l.canvasNode, "GameOverParticle", {0, 560}, InWorldUnits(Games::Kit::kConfetti));
  Games::Lobby::BuildIntro(l.canvasNode, "Let's make a yummy cotton candy!");
  Node* block = Games::Kit::Stretch(l.topCanvas, "BlockAll");
  block->Add<Image>()->color = {1, 1, 1, 0};
  block->Add<engine::ui::Group>()->catchesTouches = false;
  if (GameOverCleanUp* done = Games::Lobby::BuildGameOverCleanUp(l.root)) {
    Node* popupRoot = done->node();
    if (auto* b = Games::Lobby::FindButton(popupRoot, "ReplayButton"))
      b->onClick.AddListener(l.manager, &CottonCandyManager::ButtonReplayClicked);
    if (auto* b = Games::Lobby::FindButton(popupRoot, "HomeButton"))
      b->onClick.AddListener(l.manager, &CottonCandyManager::ButtonHomeClicked);
    if (auto* b = Games::Lobby::FindButton(popupRoot, "NextButton"))
      b->onClick.AddListener(l.manager, &CottonCandyManager::NextButton);
  }
}

}  // namespace

// The scene, back to front.
void BuildScene(engine::Scene& scene) {
  Level l;
  l.root = Node::Create("CottonCandy");
  BuildCamera(l);
  BuildShapeScreen(l);
  BuildStickScreen(l);
  BuildFlavourScreen(l);
  BuildDecorationsMenu(l);
  BuildMachineScreen(l);
  // The menu draws above the machine screen.
  if (Node* menu = l.menu ? l.menu->node() : nullptr) menu->SetAsLastSibling();
  for (const Flavour& f : kFlavours) (void)f;
  for (const char* s : kShapes) {
    l.play->ShapeSprites.push_back(Drawn(std::string("shape_") + s));
    l.play->ShapeSpritesMagic.push_back(Drawn(std::string("shape_") + s + "_magic"));
  }
  BuildOverlays(l);
  BuildEatScreen(l);
  BuildCapture(l);
  BuildIntroAndEnd(l);

  engine::PhysicsSettings physics;
  physics.unitsPerMeter = 1;
  physics.gravity = {0, 0};
  for (int other : {kCaptureLayer, kStickLayer, kDecorationTransformLayer})
    physics.SetLayerCollision(kDecorationLayer, other, false);
  engine::PhysicsWorld::SetSceneSettings(scene, physics);

  l.play->CheckSceneData();
  l.menu->CheckSceneData();
}

}  // namespace Games::CottonCandyShop

SNACK_GAME_SCENE(game_cotton_candy_level, Games::CottonCandyShop::RegisterScene)
