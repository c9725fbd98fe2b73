/*
 * Builds the whole level in code: camera, canvas, managers, the two-part play field, popups, intro
 * and end. RegisterScene hands BuildScene to the scene manager under the game's name, and
 * BuildScene creates the nodes and wires them to the level's manager and the view controller. The
 * first part has to be built before the second, because both append to the manager's set lists and
 * the position in those lists is the set's number. What lies below PlayWorld is measured in world
 * units, while the rest of the canvas uses reference units.
 */
#include "games/clean_up/level/CleanUpScene.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Node.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "games/clean_up/level/ClassificationDragController.h"
#include "games/clean_up/level/ClassificationSceneManager.h"
#include "games/clean_up/level/CleanUpContent.h"
#include "games/clean_up/level/MenuManager.h"
#include "games/clean_up/level/UtilityScripts.h"
#include "games/clean_up/level/ViewController.h"
#include "shell/catalogue/GameName.h"
#include "shell/game/GameScene.h"
#include "shell/kit/Art.h"
#include "shell/kit/ParticlePresets.h"
#include "shell/kit/SceneMakers.h"
#include "shell/kit/TutorialHand.h"
#include "shell/views/Builders.h"
#include "shell/views/GameOverCleanUp.h"

namespace Games::CleanUp {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Image;
using engine::ui::RectLayout;
namespace anim = engine::anim;

namespace {

// The play field is in world units: the camera shows 1280 x 720 of them (orthographic size 360),
// two thirds of the interface's reference units. The content's figures are in reference units and
// are converted here, once.
constexpr float kWorldPerUnit = static_cast<float>(kPlayFieldOrthographicSize) / 540.0f;
// With an orthographic size of 360 the factor is 360 / 540, or two thirds: a width of 1920 becomes
// 1280. Apply it once per figure, since a second pass would shrink the result again.
constexpr Vec2 W(Vec2 v) { return {v.x * kWorldPerUnit, v.y * kWorldPerUnit}; }
constexpr float W(float v) { return v * kWorldPerUnit; }

// ---- small makers on the kit's

using Games::Kit::Box;
using Games::Kit::Stretch;

// A picture of the art folder by its path below "art/" ("shapes/dustbin_red"); none for "".
Image* Pic(Node* parent, const std::string& name, const std::string& art, Vec2 pos, Vec2 size, bool touches = false) {
  // An empty path gives an image without a sprite, which serves as a bare touch area or gets its
  // sprite from the caller.
  return Games::Kit::Picture(parent, name, art.empty() ? nullptr : Games::Kit::Asset("art/" + art), pos, size, touches);
}

// ---- bursts, in the play field's world units

Games::Kit::ParticlePreset BinBurst(Color a, Color b) {
  // Works on a copy, so the shared preset stays as it is for its other users. Speeds, sizes,
  // gravity and radius are lengths and go through W; the lifetimes are seconds and do not.
  Games::Kit::ParticlePreset p = Games::Kit::kSuccessBurst;
  p.colour = engine::ColorRange(a, b);
  p.speed = engine::MinMax(W(300), W(600));
  p.size = engine::MinMax(W(48), W(84));
  p.gravity = W(700);
  p.radius = W(40);
  p.lifetime = engine::MinMax(0.45f, 0.75f);
  p.fadeOut = false;  // bright to the end: short lives instead
  return p;
}

// ---- the popup's animator: "IsOpen" drives the open and the closed state

std::shared_ptr<anim::AnimatorController> PopupController() {
  // The panel grows from 0.3 past its full size to 1.08 at 0.22 s and settles at 1 at 0.32 s.
  auto open = std::make_shared<anim::AnimationClip>("Open");
  open->AddCurve("Panel", "scale")
      .Key(0, {0.3f, 0.3f, 1})
      .Key(0.22f, {1.08f, 1.08f, 1}, anim::Interpolation::Smooth)
      .Key(0.32f, {1, 1, 1});
  open->AddCurve("Tint", "color.a").Key(0, {0}).Key(0.25f, {1});
  // The length follows the longer curve: the scale ends at 0.32 s, the tint already at 0.25 s.
  open->SetLength(0.32f);
  auto closed = std::make_shared<anim::AnimationClip>("Closed");
  closed->AddCurve("Panel", "scale").Key(0, {1, 1, 1}).Key(0.25f, {0, 0, 1}, anim::Interpolation::Smooth);
  closed->AddCurve("Tint", "color.a").Key(0, {1}).Key(0.25f, {0});
  closed->SetLength(0.25f);
  auto c = std::make_shared<anim::AnimatorController>();
  c->AddBool("IsOpen");
  auto& layer = c->AddLayer("Base");
  layer.AddState("Closed", closed);
  layer.AddState("Open", open);
  // The two transitions test the same bool for opposite values, so the popup can turn round
  // whenever the value changes and rests while it stays the same.
  layer.AddTransition("Closed", "Open").WhenBool("IsOpen", true);
  layer.AddTransition("Open", "Closed").WhenBool("IsOpen", false);
  return c;
}

// ---- the pieces

// An item the child drags: an invisible touch area, its shadow (the first child) and its picture,
// a trigger circle on a body moved by its transform.
ClassificationDragController* Item(Node* parent, const std::string& name, const std::string& tag,
                                   const std::string& art, Vec2 refPos, Vec2 refSize) {
  // Callers pass reference units; from here on everything in the item is in world units. A waste
  // piece of 190 becomes about 127.
  const Vec2 pos = W(refPos), size = W(refSize);
  Image* area = Pic(parent, name, "", pos, size, true);
  area->color = Color(1, 1, 1, 0);
  Node* n = area->node();
  n->tag = tag;
  Image* shadow = Pic(n, "Shadow", "", {0, -size.y * 0.42f}, {size.x * 0.8f, size.y * 0.2f});
  shadow->sprite = engine::Sprite::Circle(64, Color(0.2f, 0.15f, 0.3f, 0.28f));
  // The sprite is a circle but its box is four times as wide as high (0.8 to 0.2 of a square
  // item), so the aspect must be free for it to become a flat oval.
  shadow->preserveAspect = false;
  Pic(n, "Picture", art, {0, 0}, size);
  auto* body = n->Add<engine::Body2D>();
  body->SetBodyType(engine::BodyType::Kinematic);
  // The circle covers 76% of the picture's width, so the edge of the picture can overlap a place
  // before there is contact. For a waste piece the radius is about 48 world units.
  auto* circle = n->Add<engine::CircleCollider>(size.x * 0.38f);
  circle->SetTrigger(true);
  auto* item = n->Add<ClassificationDragController>();
  // These replace the controller's defaults of speed 10 and no enlarging. The callers set
  // isFitOnObject and needToChnage, which differ between the two parts.
  item->draggingSpeed = 18;
  item->scaleWhenGrabbed = true;
  item->scaleVector = {1.15f, 1.15f, 1};
  item->returnToStartPosition = true;
  return item;
}

// A place: its picture and a box the items touch.
Node* Place(Node* parent, const std::string& name, const std::string& tag, const std::string& art, Vec2 refPos,
            Vec2 refSize, Vec2 refBox, Vec2 refBoxOffset = {}) {
  Image* img = Pic(parent, name, art, W(refPos), W(refSize));
  Node* n = img->node();
  n->tag = tag;
  // The contact box has its own size and offset, apart from the picture's. A bin of 330 x 400 gets
  // a box of 300 x 330, set 20 lower than its centre.
  auto* collider = n->Add<engine::RectCollider>(W(refBox));
  collider->SetOffset(W(refBoxOffset));
  return n;
}

// Builds set 0 and appends its bins and waste together, so both get the same index in the
// manager's lists. It has to be the first to append, because the manager starts with set 0.
void BuildFirstPart(Node* part, ClassificationSceneManager* manager, ::ViewController* controller, Node* effects) {
  Node* bins = Stretch(part, "Dustbins");
  for (const content::Bin& bin : content::Bins()) {
    // The bins stand 560 apart with boxes 300 wide, which leaves gaps of 260. An item's circle is
    // about 144 across, or 166 when enlarged by 1.15, so it cannot touch two bins at once.
    Node* place = Place(bins, bin.name, bin.tag, bin.picture, bin.pos, content::kBinSize, {300, 330}, {0, -20});
    // What goes in, on the front of the bin.
    Image* hint = Pic(place, "Hint", bin.hint, W(Vec2{0, -40}), W(Vec2{130, 130}));
    (void)hint;
    const Color colours[] = {Color::Rgb(0xFF5252), Color::Rgb(0x40A9FF), Color::Rgb(0xFF7EC8)};
    // The burst sits 140 above the bin's centre, at 290 reference units, a little below the bin's
    // top edge at 350. It hangs below the effects node and not the bin, which works because the
    // first part lies at the field's origin.
    engine::ParticleSystem* burst = Games::Kit::MakeParticles(effects, bin.name + "Particle", W(bin.pos + Vec2{0, 140}),
                                                              BinBurst(colours[bin.index], Color::Rgb(0xFFE066)));
    engine::Ref<engine::ParticleSystem>* slot[] = {&controller->redDustbinParticle, &controller->blueDustbinParticle,
                                                   &controller->pinkDustbinParticle};
    *slot[bin.index] = burst;
  }
  // The manager takes the number of children as the number of items to place, so nothing but items
  // belongs in this node.
  Node* waste = Stretch(part, "Waste");
  for (const content::Waste& w : content::WasteItems()) {
    ClassificationDragController* item = Item(waste, w.name, w.tag, w.picture, w.pos, content::kWasteSize);
    item->isFitOnObject = false;  // thrown into the bin
    item->needToChnage = false;
    // Gives the item the number of the bin with its tag, the same number that picks the burst's
    // slot above.
    for (const content::Bin& bin : content::Bins())
      if (bin.tag == w.tag) item->index = bin.index;
  }
  manager->targetSets.push_back(bins);
  manager->itemSets.push_back(waste);
}

// Builds the three matching sets and appends each one's places and items as a pair. The numbering
// starts at 1 because set 0 is already in the lists, so the node names agree with the manager's
// set numbers.
void BuildSecondPart(Node* part, ClassificationSceneManager* manager) {
  int number = 1;
  for (const content::MatchingSet& set : content::MatchingSets()) {
    const std::string n = std::to_string(number++);
    Node* places = Stretch(part, "Places" + n);
    Image* shelf = Pic(places, "Shelf", "shapes/shelf", W(Vec2{0, 110}), W(Vec2{1500, 300}));
    shelf->preserveAspect = false;
    Games::Lobby::MakeText(places, "Sign", set.shelf, W(Vec2{0, 400}), W(Vec2{900, 130}), W(96), Color::Rgb(0x5B3A99));
    for (const content::SetPiece& piece : set.pieces) {
      // Place and piece are both untagged, which leaves the name as the only thing that can match.
      // A real tag shared by the set would let each piece fit on each place.
      Node* place = Place(places, piece.name, "Untagged", piece.picture, piece.place, content::kPlaceSize, {190, 190});
      // The outline of the piece, filled with its colours once the piece is put there.
      place->Get<Image>()->color = Color(0.25f, 0.22f, 0.45f, 0.4f);
    }
    // The shelf and the sign are kept with the places on purpose: in this node they would be
    // counted as items, and the counter would never reach zero.
    Node* items = Stretch(part, "Set" + n);
    for (const content::SetPiece& piece : set.pieces) {
      ClassificationDragController* item =
          Item(items, piece.name, "Untagged", piece.picture, piece.pos, content::kPieceSize);
      item->isFitOnObject = true;
      item->needToChnage = true;
    }
    // All three sets start hidden; UnlockMiniGame switches on the pair it has drawn.
    places->SetActive(false);
    items->SetActive(false);
    manager->targetSets.push_back(places);
    manager->itemSets.push_back(items);
  }
}

Node* BuildTutorialPopup(Node* popups, MenuManager* menu) {
  Games::Lobby::PopupFrame f = Games::Lobby::MakePopupFrame(popups, "TutorialPopup", "Clean up!", {1100, 820});
  // The tint takes the touches beside the panel, so the items behind it cannot be picked up while
  // the popup is open.
  f.tint->catchesTouches = true;
  Node* body = f.body;
  Games::Lobby::MakePicture(body, "Litter", "art/emoji/litter_in_bin", {-230, 100}, {250, 250});
  Games::Lobby::MakePicture(body, "Bin", "art/shapes/dustbin_blue", {230, 100}, {210, 260});
  Games::Lobby::MakePicture(body, "Arrow", "art/emoji/next", {0, 100}, {140, 140});
  Games::Lobby::MakeText(body, "Message", "Drag each piece into its bin!", {0, -90}, {900, 110}, 62,
                         Color::Rgb(0x5B3A99));
  engine::ui::Button* ok =
      Games::Lobby::MakePillButton(f.panel, "TutorialOkButton", "green", "check", "OK", {0, -335}, {380, 150});
  // The listener keeps handles and not plain pointers, because a handle goes empty when its object
  // is gone, and the manager is tested before use.
  ok->onClick.AddListener([m = engine::Ref<MenuManager>(menu), popup = engine::Ref<Node>(f.root)] {
    if (auto* manager = m.get()) manager->ClosePopUpMenu(popup.get());
  });
  f.root->Add<anim::Animator>(PopupController());
  f.root->Add<Menu>();
  return f.root;
}

// The next-part button and the hand that points at it, shown when the first part is done.
Node* BuildNextPart(Node* canvasNode, ClassificationSceneManager* manager) {
  // Button and hand share one parent, so the manager shows and hides them together through its
  // handAnim handle.
  Node* next = Box(canvasNode, "NextPart", {0, -300}, {400, 400});
  engine::ui::Button* button = Games::Lobby::MakeRoundButton(next, "NextPartButton", false, "next", {0, 0}, 280);
  button->onClick.AddListener(manager, &ClassificationSceneManager::NextGamePlay);
  Image* hand = Pic(next, "Hand", "emoji/hand_up", {120, -150}, {190, 190});
  Games::Kit::Bob(hand->node(), 45, 0.6f);
  // Stays hidden until PartDone activates it at the end of the first part; NextGamePlay hides it
  // again.
  next->SetActive(false);
  return next;
}

}  // namespace

std::string SceneName() { return Games::ToString(Games::GameName::CleanUp); }

// Only the function is handed over here; no node is created until BuildScene is called.
void RegisterScene() { engine::SceneManager::Register(SceneName(), &BuildScene); }

void BuildScene(engine::Scene&) {
  Node* root = Node::Create("CleanUp");

  // ---- the camera
  Node* camNode = Node::Create("CleanUpCamera", root);
  auto* camera = camNode->Add<engine::Camera>();
  camera->depth = 0;
  camera->backgroundColor = Color::Rgb(0xBDE8FF);
  // The orthographic size is half the visible height, so 360 shows 720 world units. W is derived
  // from the same constant, so the field's figures follow when it changes.
  camera->orthographicSize = kPlayFieldOrthographicSize;

  Node* canvasNode = Node::Create("Canvas", root);
  canvasNode->Add<RectLayout>();
  auto* canvas = canvasNode->Add<engine::ui::Canvas>();
  canvas->mode = engine::ui::CanvasMode::Camera;
  canvas->camera = camera;
  auto* canvasGroup = canvasNode->Add<engine::ui::Group>();
  auto* menu = canvasNode->Add<MenuManager>();

  // ---- the level's managers
  Node* managers = Node::Create("Managers", root);
  auto* controller = managers->Add<::ViewController>();
  controller->canvas = canvasGroup;
  controller->unlockNextGame = Games::GameName::CleanUp;
  auto* manager = managers->Add<ClassificationSceneManager>();
  manager->menuManager = menu;
  managers->Add<OpenNextView>();
  managers->Add<StopwatchScript>();
  managers->Add<AnimationEvents>();

  // ---- the picture behind everything
  Image* background = Pic(canvasNode, "Background", "shapes/bg_clean_up", {0, 0}, {2400, 1350});
  background->preserveAspect = false;

  // ---- the play field, in world units (one interface unit is two thirds of one): both parts side
  // by side, the second 1400 units to the right of the first
  const Vec2 view = W(Vec2{1920, 1080});
  Node* world = Box(canvasNode, "PlayWorld", {0, 0}, view);
  // The scale of 1.5 cancels the canvas's two thirds, so one unit below this node is one world
  // unit. The view of 1280 x 720 then fills 1920 x 1080 of the canvas.
  world->SetLocalScale({1 / kWorldPerUnit, 1 / kWorldPerUnit, 1});
  Node* field = Box(world, "GameDesign", {0, 0}, view);
  manager->gameDesign = field;
  Node* first = Box(field, "FirstPart", {0, 0}, view);
  // The distance is not passed through W: it is 1400 world units, beyond the view's 1280, so a gap
  // of 120 keeps the second part out of sight until the slide.
  Node* second = Box(field, "SecondPart", {content::kSecondPartX, 0}, view);
  // An item being carried is drawn above both parts, the bursts above everything of the field.
  manager->topInCanvas = Stretch(world, "TopInCanvas");
  // Like TopInCanvas, this is a sibling of the field and not its child, so the slide does not move
  // it.
  Node* effects = Stretch(world, "Effects");
  BuildFirstPart(first, manager, controller, effects);
  BuildSecondPart(second, manager);
  controller->matchShadow =
      Games::Kit::MakeParticles(effects, "MatchShadow", {0, 0}, BinBurst(Color::Rgb(0xFFD93D), Color::Rgb(0x7CF29A)));
  // The button is a child of the canvas, so its figures are plain reference units and it does not
  // move with the field.
  manager->handAnim = BuildNextPart(canvasNode, manager);

  // ---- popups, the intro, the end
  Node* popups = Stretch(canvasNode, "Popups");
  menu->popups = popups;
  // Menu and manager get the same node; the manager's Reset passes it to ShowPopUpMenu once the
  // starting delay is over.
  Node* tutorial = BuildTutorialPopup(popups, menu);
  menu->tutorial = tutorial;
  manager->tutorial = tutorial;

  Games::Lobby::BuildIntro(canvasNode, "Let's tidy up! Help me put everything where it belongs!");
  // The position is in canvas units, and 600 lies above the top edge at 540, so the confetti
  // starts out of view. The preset's own figures are converted to world units separately.
  controller->gameOver = Games::Kit::MakeParticles(canvasNode, "GameOverParticle", {0, 600},
                                                    Games::Kit::InWorldUnits(Games::Kit::kConfetti, kWorldPerUnit));
  // The end popup comes from a shared builder, so the result and each button are tested before
  // they are wired to the view controller.
  if (GameOverCleanUp* done = Games::Lobby::BuildGameOverCleanUp(root)) {
    Node* popupRoot = done->node();
    if (auto* b = Games::Lobby::FindButton(popupRoot, "ReplayButton"))
      b->onClick.AddListener(controller, &::ViewController::ReloadGame);
    if (auto* b = Games::Lobby::FindButton(popupRoot, "HomeButton"))
      b->onClick.AddListener(controller, &::ViewController::Lobby);
    if (auto* b = Games::Lobby::FindButton(popupRoot, "NextButton"))
      b->onClick.AddListener(controller, &::ViewController::NextButton);
  }

  // Has to come last, when all sets and handles are filled in. It only logs what it finds, and the
  // scene opens either way.
  manager->CheckSceneData();
}

}  // namespace Games::CleanUp

SNACK_GAME_SCENE(game_clean_up_level, Games::CleanUp::RegisterScene)
