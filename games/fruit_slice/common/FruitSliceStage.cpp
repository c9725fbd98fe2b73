/*
 * Builds the node tree of a fruit-slice scene in code and then wires it to a mode's controller and
 * menu. Build comes first and returns a Stage of pointers; Configure reads that Stage and looks up
 * the jug and the glasses by node name. The same names are the paths of the animation curves, so a
 * renamed node has to be changed in all these places. Fruits, bomb and effects are made as
 * templates: the thrower clones its own, and the effect templates are handed to the controller.
 */
#include "games/fruit_slice/common/FruitSliceStage.h"

#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Views.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "games/fruit_slice/common/FruitArt.h"
#include "games/fruit_slice/common/FruitMenus.h"
#include "games/fruit_slice/common/FruitSpawner.h"
#include "games/fruit_slice/common/JuiceEffects.h"
#include "games/fruit_slice/common/SlicingControllerBase.h"
#include "shell/kit/SceneMakers.h"
#include "shell/views/Builders.h"
#include "shell/views/UIPopUPMenu.h"

namespace Games::FruitSlice::stage {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Image;
using engine::ui::RectLayout;
namespace anim = engine::anim;

namespace {

// ---- settings of the thrower (world units, kg, seconds)
constexpr float kFruitMass = 8;
// One physics step of this force gives a fruit about 12.5 units/s upwards: it rises to between
// about 0.5 and 3.5 units above the middle of the screen.
constexpr float kFruitSpeed = 5000;
// Largest change of the throwing force either way: 4520 to 5480, which turns the 12.5 units/s into
// about 11.3 to 13.7 and so gives the range of heights above.
constexpr float kVelOffset = 480;
// The thrower adds a random -0.6 to 0.2 s to this, so fruits follow each other after about 0.5 to
// 1.3 s, subject to its lower limit.
constexpr float kFruitSpawnDelay = 1.1f;
// With the thrower's random part of -1 to 2 s, bombs are due 4 to 7 s apart.
constexpr float kBombSpawnDelay = 5;
// Side of the square picture. The collision shapes are given apart from it and are a little
// smaller, such as a radius of 0.72 against half a side of 0.8.
constexpr float kFruitSize = 1.6f;

using Games::Kit::Box;

Image* Pic(Node* parent, const std::string& name, std::shared_ptr<engine::Sprite> sprite, Vec2 pos, Vec2 size) {
  return Games::Kit::Picture(parent, name, std::move(sprite), pos, size);
}

// One squash and stretch: wide and low at 0.08 s, narrow and tall at 0.16 s. It ends at scale 1 so
// that the jug is not left deformed.
std::shared_ptr<anim::AnimationClip> JugShake() {
  auto clip = std::make_shared<anim::AnimationClip>("JugVibrate");
  clip->AddCurve("", "scale")
      .Key(0, {1, 1, 1})
      .Key(0.08f, {1.06f, 0.95f, 1})
      .Key(0.16f, {0.97f, 1.04f, 1})
      .Key(0.26f, {1, 1, 1});
  return clip;
}

// The glasses row: "Glass_<i>" fills glass i and keeps the ones before it full; "Endless" fills
// the one glass and empties it again.
std::shared_ptr<anim::AnimatorController> GlassesController(int glassCount) {
  auto c = std::make_shared<anim::AnimatorController>();
  auto& layer = c->AddLayer("Base");
  // This state has no clip; the glasses start with the fill of 0 that Build gives them.
  layer.AddState("Empty", nullptr);
  for (int i = 1; i <= glassCount; ++i) {
    const std::string trigger = "Glass_" + std::to_string(i);
    auto clip = std::make_shared<anim::AnimationClip>(trigger);
    // For i = 3 the clip holds Glass1 and Glass2 at 1 while Glass3 rises from 0 to 1, so the row
    // is right whichever state was left before.
    for (int j = 1; j < i; ++j) clip->AddCurve("Glass" + std::to_string(j) + "/Juice", "fillAmount").Key(0, {1});
    const std::string glass = "Glass" + std::to_string(i);
    clip->AddCurve(glass + "/Juice", "fillAmount").Key(0, {0}).Key(0.9f, {1});
    // The scale rests at 1 until the fill is complete at 0.9 s; then the glass pops to 1.2 and
    // settles.
    clip->AddCurve(glass, "scale")
        .Key(0, {1, 1, 1})
        .Key(0.9f, {1, 1, 1})
        .Key(1.1f, {1.2f, 1.2f, 1})
        .Key(1.35f, {1, 1, 1});
    c->AddTrigger(trigger);
    layer.AddState(trigger, clip);
    // Starting from any state lets a glass be triggered without passing through the others in
    // order.
    layer.AddTransition(anim::kAnyState, trigger).WhenTrigger(trigger);
  }
  // The glass is full at 0.8 s, pops while it stays full until 1.6 s, and is empty again at 1.9 s.
  // The clip names Glass1 only, which exists for any row of at least one glass.
  auto endless = std::make_shared<anim::AnimationClip>("Endless");
  endless->AddCurve("Glass1/Juice", "fillAmount").Key(0, {0}).Key(0.8f, {1}).Key(1.6f, {1}).Key(1.9f, {0});
  endless->AddCurve("Glass1", "scale")
      .Key(0, {1, 1, 1})
      .Key(0.8f, {1, 1, 1})
      .Key(1.0f, {1.25f, 1.25f, 1})
      .Key(1.3f, {1, 1, 1});
  c->AddTrigger("Endless");
  layer.AddState("Endless", endless);
  layer.AddTransition(anim::kAnyState, "Endless").WhenTrigger("Endless");
  return c;
}

std::shared_ptr<anim::AnimatorController> JugController() {
  auto c = std::make_shared<anim::AnimatorController>();
  auto& layer = c->AddLayer("Base");
  layer.AddState("Idle", nullptr);
  c->AddTrigger("JugVibrate");
  layer.AddState("JugVibrate", JugShake());
  layer.AddTransition(anim::kAnyState, "JugVibrate").WhenTrigger("JugVibrate");
  // The way back needs no trigger; it is taken by exit time, after which the jug waits in Idle for
  // the next JugVibrate.
  layer.AddTransition("JugVibrate", "Idle").AtExitTime(1);
  return c;
}

// Adds a one-shot particle system to the node. With a rate of 0, its particles come from the
// single burst at time 0. It does not start by itself unless the caller sets playOnStart, and
// callers also override shape and sorting order on the returned system.
engine::ParticleSystem* Burst(Node* n, int count, engine::MinMax speed, engine::MinMax size, engine::MinMax life,
                              engine::ColorRange colour, float gravity) {
  auto* p = n->Add<engine::ParticleSystem>();
  p->loop = false;
  p->playOnStart = false;
  p->duration = 0.5f;
  p->rateOverTime = 0;
  p->bursts = {engine::Burst{0, engine::MinMax(static_cast<float>(count)), 1, 0.01f}};
  p->startSpeed = speed;
  p->startSize = size;
  p->startLifetime = life;
  p->startColor = colour;
  p->gravity = gravity;
  p->shape = engine::EmitShape::Circle;
  p->radius = 0.2f;
  // Particles already emitted stay where they are in the world if their node moves on.
  p->space = engine::SimulationSpace::World;
  // White to transparent white changes only the opacity over a particle's life, so the start
  // colour keeps its hue.
  p->colorOverLifetime = engine::Gradient::Linear(Color::White(), Color(1, 1, 1, 0));
  p->sortingOrder = 20;
  return p;
}

// Makes a template for something to be thrown. A radius above 0 gives a circle and boxSize is
// ignored; otherwise the box is used. Apple passes an empty box and 0.72, Banana a box of 1.3 by
// 1.4 and a radius of 0.
Node* Thrown(const std::string& name, const std::string& tag, const std::string& picture, Vec2 boxSize, float radius) {
  Node* n = Node::CreateTemplate(name);
  n->tag = tag;
  // The controller's slice mask selects this layer, so a thrown object on another layer would not
  // be covered by it.
  n->layer = kFruitLayer;
  auto* view = n->Add<engine::SpriteView>(art::WorldPicture(picture, {kFruitSize, kFruitSize}));
  view->sortingOrder = 10;
  auto* body = n->Add<engine::Body2D>();
  body->SetMass(kFruitMass);
  if (radius > 0)
    n->Add<engine::CircleCollider>(radius);
  else
    n->Add<engine::RectCollider>(boxSize);
  return n;
}

// The effect templates of the slicing controller.
void BuildEffects(SlicingControllerBase& c, const Stage& s) {
  const std::vector<Color> splatColours = {Color(1, 0.93f, 0.7f, 1), Color(1, 0.85f, 0.85f, 1)};
  for (size_t i = 0; i < splatColours.size(); ++i) {
    Node* splat = Node::CreateTemplate("Splash" + std::to_string(i + 1));
    auto* v = splat->Add<engine::SpriteView>(art::WorldPicture("art/fruit_slice/splat", {1.8f, 1.8f}));
    v->color = splatColours[i];
    v->sortingOrder = 5;
    auto* drops = Burst(splat, 8, {1, 2.5f}, {0.1f, 0.2f}, {0.4f, 0.8f}, engine::ColorRange(splatColours[i]), 6);
    // The drops belong to the splat and start with it, unlike the default of Burst.
    drops->playOnStart = true;
    splat->Add<AutoDistructFruit>();
    c.splashes.emplace_back(splat);
  }
  {
    Node* one = Node::CreateTemplate("SplashParticle");
    // The three systems share one starting orange and are handed to ColorChnagerFruit as one, two
    // and three. Their playOnStart stays off, so they have to be played from outside.
    auto* p1 = Burst(one, 18, {2, 5}, {0.15f, 0.32f}, {0.5f, 0.9f}, engine::ColorRange(Color(1, 0.55f, 0.2f)), 9);
    Node* twoNode = Node::Create("Drops", one);
    auto* p2 = Burst(twoNode, 10, {1, 3}, {0.08f, 0.16f}, {0.4f, 0.7f}, engine::ColorRange(Color(1, 0.55f, 0.2f)), 7);
    Node* threeNode = Node::Create("Mist", one);
    auto* p3 =
        Burst(threeNode, 6, {0.3f, 1}, {0.4f, 0.7f}, {0.3f, 0.5f}, engine::ColorRange(Color(1, 0.55f, 0.2f, 0.6f)), 0);
    auto* colour = one->Add<ColorChnagerFruit>();
    colour->one = p1;
    colour->two = p2;
    colour->three = p3;
    one->Add<AutoDistructFruit>();
    c.splaceParticle = one;
  }
  {
    Node* blast = Node::CreateTemplate("Explosion");
    auto* fire = Burst(blast, 40, {3, 8}, {0.3f, 0.7f}, {0.5f, 1.0f},
                       engine::ColorRange(Color::Rgb(0xFFD23F), Color::Rgb(0xFF6B1A)), 2);
    fire->playOnStart = true;
    fire->sortingOrder = 30;
    Node* smoke = Node::Create("Smoke", blast);
    // The negative gravity lets the smoke rise, while the fire's particles are pulled down.
    auto* puff = Burst(smoke, 14, {0.5f, 2}, {0.8f, 1.4f}, {0.8f, 1.3f},
                       engine::ColorRange(Color(0.55f, 0.55f, 0.6f, 0.8f)), -1);
    puff->playOnStart = true;
    Node* picture = Node::Create("Bang", blast);
    auto* bang = picture->Add<engine::SpriteView>(art::WorldPicture("art/emoji/collision", {3.2f, 3.2f}));
    // One above the fire's 30, so the picture is drawn over the flames, and the smoke at Burst's
    // 20 lies behind both.
    bang->sortingOrder = 31;
    blast->Add<AutoDistructFruit>();
    c.explosion = blast;
  }
  {
    // The drops at the jug's mouth: a spray and two smaller ones, coloured after the juice.
    Node* drop = Node::CreateTemplate("JuiceDrop");
    auto* p = Burst(drop, 6, {1.2f, 2.4f}, {0.14f, 0.24f}, {0.3f, 0.5f}, engine::ColorRange(Color::White()), 6);
    // The cone replaces the circle set by Burst, so the drops leave in a direction instead of to
    // all sides.
    p->shape = engine::EmitShape::Cone;
    p->coneAngle = 35;
    p->maxParticles = 200;
    Node* a = Node::Create("Drops", drop);
    auto* pa = Burst(a, 4, {0.6f, 1.6f}, {0.08f, 0.14f}, {0.3f, 0.5f}, engine::ColorRange(Color::White()), 5);
    pa->shape = engine::EmitShape::Cone;
    Node* b = Node::Create("Ring", drop);
    auto* pb = Burst(b, 5, {0.2f, 0.6f}, {0.25f, 0.4f}, {0.2f, 0.3f}, engine::ColorRange(Color::White()), 0);
    // Replaces the opaque white passed to Burst, so the ring is fainter than the drops.
    pb->startColor = engine::ColorRange(Color(1, 1, 1, 0.7f));
    c.cloudBlastPrefeb = drop;
  }
  (void)s;
}

}  // namespace

// Index i must mean the same juice here as in JuiceNames, because Configure fills the splash
// colours from this list and the sprites from the names. Index 1, for example, pairs 0xE63946 with
// jug_juice_red and glass_juice_red.
std::vector<Color> JuiceColours() {
  return {Color::Rgb(0xFF9F1C), Color::Rgb(0xE63946), Color::Rgb(0xFFD60A), Color::Rgb(0x7BD389)};
}

// A name added here needs a jug and a glass drawing as well as a colour at the same index in
// JuiceColours.
std::vector<std::string> JuiceNames() { return {"orange", "red", "yellow", "green"}; }

// The order of the sections matters in places: the thrower needs the Play node as parent for its
// clones, and the canvas needs the camera.
Stage Build(engine::Scene& scene, const std::string& rootName, int glassCount, const std::string& tutorialText) {
  Stage s;
  s.root = Node::Create(rootName);

  engine::PhysicsSettings physics;
  physics.unitsPerMeter = 1;
  physics.gravity = {0, -9.81f};
  // Fruits and bombs pass through one another, so crossing throws do not knock each other off
  // course. The destroyer's edges are not put on this layer and so are not covered by this.
  physics.SetLayerCollision(kFruitLayer, kFruitLayer, false);
  engine::PhysicsWorld::SetSceneSettings(scene, physics);

  // ---- camera and the board
  Node* camNode = Node::Create("FruitSliceCamera", s.root);
  camNode->SetLocalPosition({0, 0, -10});
  s.camera = camNode->Add<engine::Camera>();
  s.camera->orthographicSize = kOrthographicSize;
  s.camera->backgroundColor = Color::Rgb(0xF6D29C);
  Node* board = Node::Create("Board", s.root);
  board->SetLocalPosition({0, 0, 5});
  // The view is 10.8 units high, so a board of 24 by 13.5 fills screens up to an aspect of about
  // 2.2 to 1. The low sorting order keeps it behind everything else.
  board->Add<engine::SpriteView>(art::WorldPicture("art/shapes/bg_fruit_slice", {24, 13.5f}))->sortingOrder = -100;

  s.play = Node::Create("Play", s.root);

  // ---- the thrower and its templates
  s.spawnerObj = Node::Create("FruitSpawner", s.root);
  // The node is switched off before the thrower is added, and the settings follow. FruitSpawner's
  // OnCreate computes its first timers from the two delays, so it must not run before they are
  // set.
  s.spawnerObj->SetActive(false);
  s.spawner = s.spawnerObj->Add<FruitSpawner>();
  s.spawner->fruitSpeed = kFruitSpeed;
  s.spawner->velOffset = kVelOffset;
  s.spawner->fruitSpawnDelay = kFruitSpawnDelay;
  s.spawner->bombSpawnDelay = kBombSpawnDelay;
  // Clones go under Play and not under the thrower, so switching off the thrower's node does not
  // take the fruits in flight with it.
  s.spawner->thrownParent = s.play;
  // The thrower picks an index at random, so each of these five has an equal chance, and an entry
  // listed twice would come twice as often.
  s.spawner->fruit = {engine::Ref<Node>(Thrown("Apple", "Fruits", "art/emoji/apple", {}, 0.72f)),
                      engine::Ref<Node>(Thrown("Banana", "Fruits", "art/emoji/banana", {1.3f, 1.4f}, 0)),
                      engine::Ref<Node>(Thrown("Pineapple", "Fruits", "art/emoji/pineapple", {1.1f, 1.5f}, 0)),
                      engine::Ref<Node>(Thrown("Orange", "Fruits", "art/emoji/orange", {}, 0.72f)),
                      engine::Ref<Node>(Thrown("Watermelon", "Fruits", "art/emoji/watermelon", {1.5f, 1.2f}, 0))};
  s.spawner->bombPrefab = engine::Ref<Node>(Thrown("Bomb", "Bomb", "art/emoji/bomb", {}, 0.68f));

  // ---- the destroyer round the play area (below and at the sides)
  Node* destroyer = Node::Create("FruitDestroyer", s.root);
  // The view ends at y = -5.4 and, at 16:9, at x = 9.6 either way. The bottom strip covers y from
  // -10.5 to -7.5 and the sides begin at 11.5, so objects vanish out of sight. There is no edge at
  // the top, since what flies out there falls back.
  const Vec2 places[] = {{0, -9}, {-13, 0}, {13, 0}};
  const Vec2 sizes[] = {{40, 3}, {3, 30}, {3, 30}};
  for (int i = 0; i < 3; ++i) {
    Node* side = Node::Create("Edge" + std::to_string(i + 1), destroyer);
    side->SetLocalPosition({places[i].x, places[i].y, 0});
    // As triggers the edges report a contact to FruitDestroyer without pushing the fruit back.
    side->Add<engine::RectCollider>(sizes[i])->SetTrigger(true);
    side->Add<FruitDestroyer>();
  }

  // ---- the slicing controller's object and the finger's trail
  s.controllerNode = Node::Create("FruitSliceController", s.root);
  Node* trailNode = Node::Create("Trail", s.controllerNode);
  auto* trail = trailNode->Add<engine::TrailView>();
  trail->time = 0.22f;
  trail->startWidth = 0.34f;
  trail->endWidth = 0.02f;
  trail->startColor = Color(1, 1, 1, 0.95f);
  trail->endColor = Color(0.75f, 0.95f, 1, 0);
  trail->minVertexDistance = 0.04f;
  // Above the fruits at 10 and the explosion at up to 31, but below the final confetti at 60.
  trail->sortingOrder = 40;

  // ---- the interface
  s.canvasNode = Node::Create("FruitSliceCanvas", s.root);
  s.canvasNode->Add<RectLayout>();
  auto* canvas = s.canvasNode->Add<engine::ui::Canvas>();
  canvas->mode = engine::ui::CanvasMode::Camera;
  canvas->camera = s.camera;
  s.canvasGroup = s.canvasNode->Add<engine::ui::Group>();

  s.hud = Node::Create("Hud", s.canvasNode);
  s.hud->Add<RectLayout>()->Stretch();

  // The jug (bottom right) and the glasses (top right).
  Node* jug = Box(s.hud, "Jug", {760, -330}, {300, 318});
  jug->Add<anim::Animator>(JugController());
  // The juice over the jug's pale glass, so that it shows its full colour.
  Pic(jug, "JugGlass", art::Shape("jug"), {0, 0}, {300, 318});
  Image* juice = Pic(jug, "JugJuice", art::Drawn("jug_juice_orange"), {0, 0}, {300, 318});
  // Filled with a vertical method makes fillAmount the level of the juice: 0 shows none, 0.5 half
  // of the 318 units of height.
  juice->type = engine::ui::ImageType::Filled;
  juice->fillMethod = engine::ui::FillMethod::Vertical;
  juice->fillAmount = 0;
  // The flag tells the jug's changer from those of the glasses, which get false. The controller it
  // works with is set later by Configure.
  juice->node()->Add<SpriteChnager>()->isJuice = true;
  // An empty box that only marks a position; Configure hands it to the controller.
  Box(jug, "FruitJuicePos", {-25, 110}, {10, 10});

  Node* glasses = Box(s.hud, "Glasses", {glassCount > 1 ? 640.0f : 820.0f, 410}, {600, 170});
  glasses->Add<anim::Animator>(GlassesController(glassCount));
  for (int i = 1; i <= glassCount; ++i) {
    // Five glasses stand at -240, -120, 0, 120 and 240, centred on the row's node. A single glass
    // stands on the node itself, which is then placed further right.
    const float x = glassCount > 1 ? -240.0f + 120.0f * static_cast<float>(i - 1) : 0.0f;
    // The number has to match the Glass paths in GlassesController, which also count from 1.
    Node* g = Box(glasses, "Glass" + std::to_string(i), {x, 0}, {105, 160});
    Pic(g, "Cup", art::Shape("glass_empty"), {0, 0}, {105, 160});
    Image* fill = Pic(g, "Juice", art::Drawn("glass_juice_orange"), {0, 0}, {105, 160});
    fill->type = engine::ui::ImageType::Filled;
    fill->fillMethod = engine::ui::FillMethod::Vertical;
    fill->fillAmount = 0;
    fill->node()->Add<SpriteChnager>()->isJuice = false;
  }
  // The text ends just left of the first glass: at 325 against 347.5 for the row of five, and at
  // 765 against 767.5 for the single glass.
  s.scoreText = Games::Lobby::MakeText(s.hud, "ScoreText", "0", {glassCount > 1 ? 250.0f : 690.0f, 410}, {150, 110}, 84,
                                       Color::Rgb(0x7A3E12));

  // The countdown (top middle), the pause button (top left) and the hearts (beside the pause).
  s.timer = Box(s.hud, "Timer", {0, 450}, {360, 140});
  Pic(s.timer, "TimerIcon", art::Emoji("stopwatch"), {-110, 0}, {120, 120});
  s.timerText = Games::Lobby::MakeText(s.timer, "TimerText", "", {60, 0}, {220, 120}, 84, Color::Rgb(0x7A3E12));
  // Hidden from the start, so a mode with a countdown has to switch it on.
  s.timer->SetActive(false);
  s.pauseButton = Games::Lobby::MakeRoundButton(s.hud, "PauseButton", false, "pause", {-840, 420}, 170);
  s.hearts = Box(s.hud, "Hearts", {-420, 430}, {560, 120});
  // The hearts are stored from left to right, at -220 to 220 in steps of 110.
  for (int i = 0; i < 5; ++i)
    s.heartImages.push_back(
        Pic(s.hearts, "Heart" + std::to_string(i + 1), art::Emoji("heart"), {-220.0f + 110.0f * i, 0}, {100, 100}));

  // ---- the popups
  s.popups = Node::Create("Popups", s.canvasNode);
  s.popups->Add<RectLayout>()->Stretch();
  {
    auto f = Games::Lobby::MakePopupFrame(s.popups, "TutorialPopUp", "Slice!", {1100, 760});
    s.tutorialPopUp = f.root;
    Pic(f.body, "TutorialFruit", art::Emoji("watermelon"), {-230, 90}, {230, 230});
    Pic(f.body, "TutorialHand", art::Emoji("hand_tap"), {-120, 20}, {170, 170});
    Pic(f.body, "TutorialJug", art::Shape("jug"), {220, 90}, {200, 212});
    Pic(f.body, "TutorialArrow", art::Emoji("next"), {20, 90}, {110, 110});
    Games::Lobby::MakeText(f.body, "TutorialText", tutorialText, {0, -120}, {900, 136}, 50, Color::Rgb(0x5B2A86));
    s.tutorialButton =
        Games::Lobby::MakePillButton(f.panel, "TutorialOkButton", "green", "play", "Go!", {0, -300}, {380, 0});
    f.root->SetActive(false);
  }
  {
    auto f = Games::Lobby::MakePopupFrame(s.popups, "PausePopUp", "Paused", {1000, 700});
    s.pausePopUp = f.root;
    Pic(f.body, "PauseIcon", art::Emoji("pause"), {0, 80}, {200, 200});
    s.pauseHomeButton = Games::Lobby::MakeRoundButton(f.panel, "PauseHomeButton", false, "home", {-300, -230}, 180);
    s.pauseReplayButton = Games::Lobby::MakeRoundButton(f.panel, "PauseReplayButton", true, "replay", {-70, -230}, 180);
    s.resumeButton =
        Games::Lobby::MakePillButton(f.panel, "ResumeButton", "green", "play", "Play", {230, -230}, {360, 0});
    f.root->SetActive(false);
  }

  // ---- the celebration of the end: a shower from the top, in world units (the camera's canvas
  // is scaled to the world, so the interface's confetti sizes would be a hundred times too big)
  Node* confetti = Node::Create("GameOverParticle", s.root);
  confetti->SetLocalPosition({0, 5.6f, 0});
  s.gameOver = Burst(confetti, 90, {3, 7}, {0.2f, 0.4f}, {1.5f, 2.5f},
                     engine::ColorRange(Color::Rgb(0xFFD93D), Color::Rgb(0xFF6FA8)), 4);
  // A flat strip just above the upper edge of the view at 5.4 and almost as wide as the 19.2 units
  // of a 16:9 screen, so the pieces fall into view across it.
  s.gameOver->shape = engine::EmitShape::Box;
  s.gameOver->boxSize = {18, 0.2f};
  s.gameOver->sortingOrder = 60;
  return s;
}

// Meant to run once for a stage: it appends to the controller's lists and adds listeners and
// components, so a second call would double them. The menu and the sprite changers refer to the
// controller afterwards.
void Configure(SlicingControllerBase& c, MenuManagerCore& menu, const Stage& s) {
  menu.pausePopUp = s.pausePopUp;
  menu.tutorialPopUp = s.tutorialPopUp;
  menu.popups = s.popups;
  menu.FruitSliceController = &c;
  for (Node* popup : {s.tutorialPopUp, s.pausePopUp}) {
    // Each popup gets an animator controller of its own, whose IsOpen parameter is the one named
    // by MenuPanel.
    popup->Add<anim::Animator>(PopupPanelAnimation());
    popup->Add<Games::Lobby::MenuPanel>();
  }
  // The cast gives the listener the class that declares PauseGame, so that object and method
  // pointer match. The Home and Replay buttons of the pause popup are not bound here; the Stage
  // offers them to the mode.
  s.pauseButton->onClick.AddListener(static_cast<Games::Lobby::MenuManagerBase*>(&menu),
                                     &Games::Lobby::MenuManagerBase::PauseGame);
  s.resumeButton->onClick.AddListener(static_cast<Games::Lobby::MenuManagerBase*>(&menu),
                                      &Games::Lobby::MenuManagerBase::UnpauseGame);
  s.tutorialButton->onClick.AddListener(&menu, &MenuManagerCore::CloseTutorial);

  c.sceneCamera = s.camera;
  // The mask has one bit per layer: layer 8 gives 1 << 8 = 256.
  c.sliceLayerMask = 1 << kFruitLayer;
  c.effectsParent = s.play;
  c.fruitSpawner = s.spawner;
  c.LifeObject = s.hearts;
  c.scoreText = s.scoreText;
  c.tutorial = s.tutorialPopUp;
  c.waitTime = 1;
  // The results of these lookups are used without a check, so the nodes and components made by
  // Build must be in place.
  Node* jug = s.hud->Find("Jug");
  c.juiceImage = jug->Find("JugJuice")->Get<Image>();
  c.juiceJugAnimation = jug->Get<anim::Animator>();
  c.FruitJuicePos = jug->Find("FruitJuicePos");
  c.juiceAnim = s.hud->Find("Glasses")->Get<anim::Animator>();
  for (const std::string& juice : JuiceNames()) {
    c.juiceSprite.push_back(art::Drawn("jug_juice_" + juice));
    c.glassSprite.push_back(art::Drawn("glass_juice_" + juice));
  }
  c.splashColor = JuiceColours();
  // Build added the changers before a controller was known: one in the jug and one in each glass.
  for (SpriteChnager* changer : s.hud->GetAllInChildren<SpriteChnager>(true)) changer->controller = &c;
  BuildEffects(c, s);
}

// Builds the frame and its content, but leaves both buttons without listeners, to be bound by the
// caller.
Node* BuildDialog(Node* parent, const std::string& name, const std::string& title, const std::string& emoji,
                  const std::string& message, UIPopUPMenu** popupOut) {
  Games::Lobby::ViewFrame f = Games::Lobby::MakeViewFrame(parent, name, Games::Lobby::ViewDepth::GameDialog);
  Games::Lobby::PopupFrame p = Games::Lobby::MakePopupFrame(f.content, name + "Popup", title, {1040, 780});
  auto* popup = p.panel->Add<UIPopUPMenu>();
  Games::Lobby::AttachTint(popup, p);
  Pic(p.body, "Picture", art::Emoji(emoji), {0, 110}, {260, 260});
  Games::Lobby::MakeText(p.body, "Message", message, {0, -80}, {880, 110}, 52, Color::Rgb(0x5B2A86));
  Games::Lobby::MakeRoundButton(p.panel, "HomeButton", false, "home", {-170, -250}, 190);
  Games::Lobby::MakeRoundButton(p.panel, "ReplayButton", true, "replay", {170, -250}, 190);
  // Only the camera and the canvas are switched off, not the root node, so showing the dialog
  // means enabling both again.
  f.camera->SetEnabled(false);
  f.canvas->SetEnabled(false);
  // The caller may pass null if it does not need the popup.
  if (popupOut) *popupOut = popup;
  return f.root;
}

}  // namespace Games::FruitSlice::stage
