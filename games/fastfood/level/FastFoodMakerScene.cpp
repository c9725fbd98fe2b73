/*
 * Builds the fast food level as a tree of nodes and wires the pieces to the managers that run
 * them. BuildScene keeps a Level on the stack and passes it from builder to builder; a builder
 * reads what earlier ones left there and stores its own nodes in the Level or in the managers'
 * fields. The managers are therefore made straight after the canvas, and the filling buttons
 * before the cut popups that look them up. The order of the calls is also the drawing order, since
 * later siblings lie over earlier ones. Objects needed in copies during play are made once under a
 * templates node and handed to the managers as fields.
 */
#include "games/fastfood/level/FastFoodMakerScene.h"

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasParticles.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "games/fastfood/level/BurgerStations.h"
#include "games/fastfood/level/Customer.h"
#include "games/fastfood/common/FastFoodArt.h"
#include "games/fastfood/common/OrderBubbles.h"
#include "games/fastfood/common/SceneParts.h"
#include "games/fastfood/common/Shelves.h"
#include "games/fastfood/level/FastFoodMainManager.h"
#include "games/fastfood/level/FriesStation.h"
#include "games/fastfood/level/HotDogStation.h"
#include "games/fastfood/level/LevelData.h"
#include "games/fastfood/level/StationCommon.h"
#include "shell/catalogue/GameName.h"
#include "shell/game/GameScene.h"
#include "shell/kit/CustomerFigure.h"
#include "shell/kit/CustomerRig.h"
#include "shell/kit/ParticlePresets.h"
#include "shell/kit/SceneMakers.h"
#include "shell/views/Builders.h"
#include "shell/views/GameOverCleanUp.h"

namespace Games::FastFoodMaker {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Image;
using engine::ui::RectLayout;
using SpritePtr = std::shared_ptr<engine::Sprite>;
namespace anim = engine::anim;

namespace art = Games::FastFood::art;
using Games::FastFood::AnimController;
using Games::FastFood::HeldPicture;
using Games::FastFood::OilBubbles;
using Games::FastFood::SqueezeClip;
using Games::FastFood::SqueezeObject;

namespace {

// Where the order bubble stands, from the middle of the customer.
constexpr Vec2 kBubbleAt{380, 330};

// The served tray's place, from the middle of the customer's place.
constexpr Vec2 kCustomerHands{0, -70};

// ---- small makers (the kit's)

using Kit::Box;
using Kit::Picture;
using Kit::Piece;
using Kit::RoundButton;
using Kit::Stretch;

// ---- animations

// A knife chops the whole item into its slices (a cut popup's animation).
std::shared_ptr<anim::AnimationClip> ChopClip(const std::string& name) {
  // The curves find their targets by the node names Knife, Whole and Pieces, which CutPopup gives
  // to the children of the animated node. Renaming one on either side breaks its motion. The knife
  // comes down three times, at 0.25, 0.7 and 1.15 s, each cut 80 units further left: x is 90, then
  // 10, then -70.
  auto clip = std::make_shared<anim::AnimationClip>(name);
  clip->AddCurve("Knife", "position")
      .Key(0, {300, 240, 0})
      .Key(0.25f, {90, 60, 0})
      .Key(0.45f, {220, 200, 0})
      .Key(0.7f, {10, 60, 0})
      .Key(0.9f, {160, 200, 0})
      .Key(1.15f, {-70, 60, 0})
      .Key(1.5f, {320, 260, 0});
  // The rotation keys share their times with the position keys, so the blade is tilted by 25
  // degrees at the bottom of each cut and upright again when raised.
  clip->AddCurve("Knife", "rotation")
      .Key(0, {0, 0, 0})
      .Key(0.25f, {0, 0, 25})
      .Key(0.45f, {0, 0, 0})
      .Key(0.7f, {0, 0, 25})
      .Key(0.9f, {0, 0, 0})
      .Key(1.15f, {0, 0, 25})
      .Key(1.5f, {0, 0, 0});
  // The whole item keeps its size until the second cut at 0.7 s and is gone at 1.05 s, shortly
  // before the third.
  clip->AddCurve("Whole", "scale").Key(0, {1, 1, 1}).Key(0.7f, {1, 1, 1}).Key(1.05f, {0, 0, 1});
  // The slices start to grow at 0.5 s, while the whole item still hides them, overshoot to 1.12
  // just as it vanishes at 1.05 s, and settle at full size at 1.25 s. The two curves have to be
  // retimed together, or the board shows a gap between item and slices.
  clip->AddCurve("Pieces", "scale")
      .Key(0, {0, 0, 1})
      .Key(0.5f, {0, 0, 1})
      .Key(1.05f, {1.12f, 1.12f, 1}, anim::Interpolation::Smooth)
      .Key(1.25f, {1, 1, 1});
  // The length equals the time of the last knife key, so the knife's way out plays in full and the
  // settled slices get another quarter of a second.
  clip->SetLength(1.5f);
  return clip;
}

// ---- particles

engine::ui::CanvasParticleSystem* DoneBurst(Node* parent) {
  return Kit::MakeParticles(parent, "DoneParticle", {0, 0}, Kit::kSuccessBurst);
}

// The emitter sits 500 units above the parent's middle, so the confetti begins high on the screen;
// the burst above starts at the middle itself.
engine::ui::CanvasParticleSystem* Confetti(Node* parent) {
  return Kit::MakeParticles(parent, "GameOverParticle", {0, 500}, Kit::kConfetti);
}

// ---- the customer

Node* CustomerTemplate(Node* templates) {
  // The figure hangs from a body node of its own under the root, so the body can be moved or
  // scaled without touching what else hangs from the root.
  Node* root = Box(templates, "CustomerObj", {0, 0}, {460, 720});
  auto* c = root->Add<CustomerAnim>();
  Node* body = Box(root, "CharacterParent", {0, 0}, {460, 720});
  c->characterParent = body;
  engine::anim::SkeletonImage* figure = Games::MakeCustomerFigure(body, 0, {460, 720});
  // The figure is 460 by 720 units and would otherwise take touches meant for things it overlaps.
  figure->catchesTouches = false;
  // The rig sits on the figure's node, not on the root with CustomerAnim, so CustomerAnim is given
  // pointers to both the figure and the rig below.
  auto* rig = figure->node()->Add<LeftCustomerRig>();
  rig->character = figure;
  rig->DelayInvok = 8;
  c->characterImg = figure;
  c->sideCharacter = rig;
  c->popupAnim = 0.4f;
  c->delayCustomerCall = 0.5f;

  // The bubbles are given the root rather than the body, and also the CustomerAnim that belongs to
  // this template.
  Games::FastFood::OrderBubbles(root, c, kBubbleAt, false, 1.0f, art::Drawn("bottle_green"));
  return root;
}

// ---- the shelves

Node* FoodShelfTemplate(Node* templates) {
  // Every piece stands on the plank (the shelf's origin).
  return Games::FastFood::StartShelf<FastFoodShlf>(templates, {.shelf = {820, 10},
                                                               .friesBox = {{-190, 66}, {112, 132}},
                                                               .friesitem = {{150, 62}, {140, 130}},
                                                               .hotDogBreadDown = {{-190, 30}, {270, 125}},
                                                               .hotDogBun = {{160, 20}, {270, 125}},
                                                               .sandwichBreadDown = {{0, 40}, {246, 72}},
                                                               .burgerBreadDown = {{0, 42}, {240, 80}}});
}

// The fries have no entry here, since of the four dishes just the hot dog, the sandwich and the
// burger are closed with a top bread.
Node* BreadUpShelfTemplate(Node* templates) {
  return Games::FastFood::TopBreadShelf<FastFoodShalfBreadUP>(templates, {.shelf = {820, 10},
                                                                          .hotDogBreadUp = {{0, 14}, {270, 125}},
                                                                          .sandwichBreadUp = {{0, 40}, {246, 72}},
                                                                          .burgerBreadUp = {{0, 56}, {240, 110}}});
}

// A layer of the dish, in the layer parent's units (a third of the screen's).
Image* Layer(Node* templates, const std::string& name, SpritePtr sprite, Vec2 size, bool touches = false) {
  // Sizes passed here are a third of what is seen. The hot dog layers of 90 by 41.5 show as 270 by
  // 124.5 once under the dish's layer node, which matches the 270 by 125 breads on the shelves.
  return Picture(templates, name, std::move(sprite), {0, 0}, size, touches);
}

// A cut popup: the board (the popup object) and, on it, the animator with the whole item, the knife
// and the slices. Returns the animator; `popup` gets the board.
anim::Animator* CutPopup(Node* layer, const std::string& name, SpritePtr whole, SpritePtr slices,
                         const std::shared_ptr<anim::AnimatorController>& controller, Node** popup) {
  // The caller gets two handles because they do different jobs: the board is switched on and off,
  // while the animator on its child plays the cut. With the board off, the child is hidden too, so
  // the board has to be active before the cut can be seen.
  Image* board = Picture(layer, name + "Popup", art::Drawn("cutting_board"), {0, -30}, {760, 456});
  board->node()->SetActive(false);
  *popup = board->node();
  Node* cut = Box(board->node(), name + "Cuting", {0, 0}, {760, 456});
  // The three pictures are made in drawing order: the slices cover the whole item and the knife
  // passes over both. Their names are the ones the chop clip looks for.
  Picture(cut, "Whole", std::move(whole), {0, 30}, {300, 300});
  Image* pieces = Picture(cut, "Pieces", std::move(slices), {0, 10}, {460, 100});
  // Same as the clip's first key, so the slices do not show through before the animation has
  // started.
  pieces->node()->SetLocalScale({0, 0, 1});
  // The start position repeats the clip's first knife key, so the knife does not jump when the cut
  // begins.
  Image* knife = Picture(cut, "Knife", art::Emoji("kitchen_knife"), {300, 240}, {230, 230});
  (void)knife;
  auto* animator = cut->Add<anim::Animator>(controller);
  return animator;
}

}  // namespace

// The name comes from the same enum value that FastFoodMainManager passes to its base, so the
// registered scene and its controller cannot drift apart.
std::string SceneName() { return Games::ToString(Games::GameName::FastFoodMaker); }

// Hands over the address of BuildScene under the scene's name; nothing is built at this point.
void RegisterScene() { engine::SceneManager::Register(SceneName(), &BuildScene); }

namespace {

// ---- where things stand: the play area's units, origin at the screen's middle, y up

namespace place {
// Both customer places share y = -100, so the walk is a straight 680 units sideways. A 460 wide
// customer centred on -1360 covers -1590 to -1130 and so stands mostly beyond the background's
// left edge at -1200.
constexpr Vec2 kCustomerBase{-1360, -100};   // where a customer walks in from
constexpr Vec2 kCustomerTarget{-680, -100};  // where a customer stands to order
constexpr float kCounterY = -410;            // three counter pieces, 900 apart
constexpr float kCounterStep = 900;
constexpr Vec2 kWallShelf{500, 168};
// Lies 60 units above the middle of the wall shelf (168 + 60 = 228). Move the two together, or the
// ingredients float off the plank.
constexpr Vec2 kShelfItems{500, 228};  // the ingredient shelf's plank
constexpr Vec2 kGrill{120, -205};
constexpr Vec2 kFryer{640, -185};
constexpr Vec2 kFriesScoopBase{500, -10};
constexpr Vec2 kFillingsBar{400, 456};
// With eight fillings the last button stands at -455 + 7 * 130 = 455, which centres the row in the
// bar. A filling more or less needs a new first x, and perhaps a new step: the buttons are 112
// wide, so 130 leaves gaps of 18.
constexpr float kFillingFirstX = -455;  // the first filling button, in the bar
constexpr float kFillingStep = 130;
constexpr Vec2 kToppingsPanel{0, 190};
// The two buttons lie 78 above and 78 below the panel's middle at 190. These are play area
// coordinates, not offsets in the panel, so moving the panel means changing all three.
constexpr Vec2 kCabbageButton{0, 268};
constexpr Vec2 kCheeseButton{0, 112};
// The bottles are 85 apart and 78 wide, which leaves a gap of 7; the fries bottles below, 77 apart
// and 70 wide, keep the same gap.
constexpr Vec2 kGreenSauce{360, -215};  // the hot-dog, sandwich and burger bottles
constexpr Vec2 kRedSauce{445, -215};
constexpr Vec2 kDish{-330, -300};
// Shares its x with the dish and lies 270 above it. The drop area and both squeeze animations use
// this point, so they stay together if it moves.
constexpr Vec2 kSauceSpot{-330, -30};  // over the dish: where a bottle is dropped and squeezes
constexpr Vec2 kFriesBoxSpot{-330, -190};
constexpr Vec2 kLargeFriesBox{-330, -196};
constexpr Vec2 kFriesScoopTarget{-300, -40};
constexpr Vec2 kFriesSauceSpot{-230, -60};
constexpr Vec2 kFriesGreenSauce{845, -228};
constexpr Vec2 kFriesRedSauce{922, -228};
}  // namespace place

// The fillings, in the order of the data models and of their buttons.
using FillingRow = Games::FastFood::FillingLook;
// A reference to the shared table, not a copy. Its row order decides the index of a filling in the
// models, in the button list and in the popup table, so a reordering there has to be followed in
// the table of whole items in BuildCutPopups.
constexpr const auto& kFillings = Games::FastFood::kFillingLooks;
// A plain cast without a range check: the numbers in the table have to keep step with the values
// of StuffItemType.
inline StuffItemType TypeOf(const FillingRow& f) { return static_cast<StuffItemType>(f.type); }

// What the builders share while the scene is made.
struct Level {
  // Plain pointers that own nothing and stay null until the builder in charge fills them. A
  // builder may therefore be moved only to a place after those whose fields it reads.
  Node* root = nullptr;
  Node* canvasNode = nullptr;
  engine::ui::Group* canvasGroup = nullptr;
  Node* templates = nullptr;
  Node* play = nullptr;
  FastFoodGameManager* data = nullptr;
  CustomerListManager* lists = nullptr;
  FrenchFriesTargetManager* anchors = nullptr;
  FoodCutingManager* cutting = nullptr;
  FastFoodMainManager* main = nullptr;
  FrechFriesManager* fries = nullptr;
  HotDogManager* hotDog = nullptr;
  SandwichManager* sandwich = nullptr;
  BurgerManager* burger = nullptr;
  // One picture per bottle colour, shared by the sauce lists, the bottles and the squeezes, so a
  // sauce looks the same wherever it appears.
  SpritePtr greenBottle;
  SpritePtr redBottle;
};

void BuildCameraAndCanvas(Level& l) {
  const Kit::SceneCanvas c = Kit::CameraAndCanvas(l.root, "FastFood", Color::Rgb(0xFFC7B4));
  l.canvasNode = c.canvasNode;
  l.canvasGroup = c.group;
  l.templates = Kit::Templates(l.canvasNode);
}

// The level's data (what each dish can hold) and its managers with their timings.
void BuildManagers(Level& l) {
  // All managers are components of one node under the root, apart from the canvas, so fading or
  // hiding parts of the canvas does not touch them.
  Node* managers = Node::Create("Managers", l.root);
  l.data = managers->Add<FastFoodGameManager>();
  {
    // The fries take no fillings, so their list stays empty; their sauces are held by the customer
    // lists further down.
    MainItemsModel fries{MainItemType::FrechFries, {}};
    MainItemsModel sandwich{MainItemType::Sandwich, {}};
    MainItemsModel burger{MainItemType::Burger, {}};
    // Sandwich and burger receive the same fillings in table order, which lets a filling button
    // take its model by its own index.
    for (const FillingRow& f : kFillings) {
      sandwich.stuffItemsModels.push_back({TypeOf(f), art::Drawn(f.slice)});
      burger.stuffItemsModels.push_back({TypeOf(f), art::Drawn(f.slice)});
    }
    MainItemsModel hotDog{MainItemType::HotDog,
                          {{StuffItemType::Cabage, art::Drawn("topping_cabbage")},
                           {StuffItemType::Cheese, art::Drawn("topping_cheese")}}};
    // The positions in this list matter: BuildFillingsBar reads entry 1, the sandwich, for the
    // models of its buttons.
    l.data->mainItemsModels = {fries, sandwich, burger, hotDog};
  }
  l.lists = managers->Add<CustomerListManager>();
  l.greenBottle = art::Drawn("bottle_green");
  l.redBottle = art::Shape("sauce_bottle_red");
  // Green is entry 0 and red entry 1 in the three lists, the same numbers that the bottles get as
  // their index. Swapping one side alone would exchange the sauces.
  l.lists->frechFriesSouce = {l.greenBottle, l.redBottle};
  l.lists->souceBottle = {l.greenBottle, l.redBottle};
  l.lists->burgerSouceBottle = {l.greenBottle, l.redBottle};
  l.anchors = managers->Add<FrenchFriesTargetManager>();
  l.cutting = managers->Add<FoodCutingManager>();
  l.main = managers->Add<FastFoodMainManager>();
  l.fries = managers->Add<FrechFriesManager>();
  l.hotDog = managers->Add<HotDogManager>();
  l.sandwich = managers->Add<SandwichManager>();
  l.burger = managers->Add<BurgerManager>();
  FastFoodMainManager* main = l.main;
  main->canvas = l.canvasGroup;
  main->FrechFriesManager = l.fries;
  main->HotDogManager = l.hotDog;
  main->sandwichManager = l.sandwich;
  // Two of these timings differ from the defaults in the class: the customer's 1.2 against 1.0 and
  // the hand's fade of 0.4 against 0.5. The other three repeat their defaults. The values set here
  // are the ones that count in this scene.
  main->customerSwipAnim = 1.2f;
  main->Delayanim = 0.5f;
  main->tutorialFadeAnim = 0.4f;
  main->souceAnim = 0.5f;
  main->delayBurn = 2.0f;
  main->characters = Games::CustomerLooks();
}

// The picture behind everything and the play area over it.
void BuildBackgroundAndPlayArea(Level& l) {
  Picture(l.canvasNode, "Background", art::Shape("bg_fast_food"), {0, 0}, {2400, 1350});
  l.play = Stretch(l.canvasNode, "PlayArea");
  // This group covers what hangs from the play area. The background, the cut popups and the
  // tutorial hand are siblings of that node, so fading the group leaves them as they are.
  l.main->canvasOverLay = l.play->Add<engine::ui::Group>();
}

// The customer's place behind the counter, and where the served tray is held: at the customer's
// hands, below the face.
void BuildCustomerPlace(Level& l) {
  Node* customerBase = Box(l.play, "CustomerBase", place::kCustomerBase, {460, 720});
  l.anchors->customerBasePos = customerBase;
  // The target is kept by its layout because its area matters as well as its middle; the starting
  // place above is kept as a plain node.
  l.anchors->cusomerTargetPos = Box(l.play, "CustomerTarget", place::kCustomerTarget, {420, 640})->Get<RectLayout>();
  // No field keeps this node, so it can be reached only through its parent, CustomerTarget. Keep
  // its name and its place in the tree. In the play area it comes out at y = -100 - 70 = -170.
  Box(l.anchors->cusomerTargetPos->node(), "CustomerHands", kCustomerHands, {10, 10});
}

// The counter across the bottom.
void BuildCounter(Level& l) {
  // The pieces stand at x = -900, 0 and 900 and are 904 wide, so neighbours overlap by 4 units and
  // no seam shows. They are made after the customer's place and so cover what stands there: a
  // customer reaches down to -460, while the counter's top edge is at -279.
  for (int i = -1; i <= 1; ++i)
    Picture(l.play, "Counter" + std::to_string(i + 1), art::Shape("counter"),
            {place::kCounterStep * static_cast<float>(i), place::kCounterY}, {904, 262})
        ->preserveAspect = false;
}

// The wall shelf with the ingredient shelf on its plank.
void BuildWallShelf(Level& l) {
  Picture(l.play, "Shelf", art::Shape("shelf"), place::kWallShelf, {800, 162});
  l.anchors->frechFriesItemsParent = Box(l.play, "ShelfItems", place::kShelfItems, {800, 10});
}

// The grill (the hot dog's sausage and the patties) on the counter.
void BuildGrill(Level& l) {
  Image* grill = Picture(l.play, "Grill", art::Shape("grill"), place::kGrill, {380, 250});
  // A child of the grill, so its offset moves with the picture. In the play area it lies at (120,
  // -143), an area of 320 by 120 on the upper part of the grill.
  l.anchors->hotDogBun = Box(grill->node(), "GrillTop", {0, 62}, {320, 120})->Get<RectLayout>();
}

// The fryer on the counter: its basket, the fries in the oil, the bubbles and its button.
void BuildFryer(Level& l) {
  Image* fryer = Picture(l.play, "Fryer", art::Shape("fryer"), place::kFryer, {310, 292});
  l.anchors->frechFriesPos = Box(fryer->node(), "FryerBasket", {-10, 98}, {250, 120})->Get<RectLayout>();
  // The chips begin with the same picture that is stored as brownFries just below; friesOil holds
  // the golden one for the change.
  Image* chips = Picture(fryer->node(), "LargeFriesChips", art::Drawn("fries_in_oil"), {-10, 104}, {230, 106});
  l.fries->largeFriesChips = chips;
  l.fries->brownFries = art::Drawn("fries_in_oil");
  l.fries->friesOil = art::Drawn("fries_golden");
  // Made after the chips, so the bubbles rise in front of them.
  l.main->friesOilPaticle = OilBubbles(fryer->node(), {-10, 110});
  // The last argument lets the picture catch touches, without which the button on it would get no
  // presses.
  Image* btnImg = Picture(fryer->node(), "FriesButton", art::Shape("machine_button_on"), {-10, -40}, {96, 100}, true);
  auto* button = btnImg->node()->Add<engine::ui::Button>();
  button->onClick.AddListener<FrechFriesManager>(l.fries, &FrechFriesManager::TapFriesTool);
  l.fries->friesBtn = button;
  // A bare node without a layout, unlike the boxes around it, so its position is set by hand.
  l.anchors->friesScoopBasePos = Node::Create("FriesScoopBase", l.play);
  l.anchors->friesScoopBasePos->SetLocalPosition({place::kFriesScoopBase.x, place::kFriesScoopBase.y, 0});
}

// The patty of a dragged filling: it lies on its button when offered and is dragged to the grill.
Node* RawPatty(Level& l, engine::ui::Button* button, bool meat, Vec2 pos) {
  // The position is the button's place within the bar, although the patty is made under the
  // templates. The same numbers put it exactly on its button once it hangs from the bar.
  Node* raw = Piece(l.templates, meat ? "Meat" : "AlooTikki", art::Drawn(meat ? "patty_meat_raw" : "patty_veg_raw"),
                    pos, {118, 118});
  raw->Get<RectLayout>()->SetAnchoredPosition(pos);
  raw->SetLocalPosition({pos.x, pos.y, 0});
  // Stays hidden until the filling is offered.
  raw->SetActive(false);
  if (meat) {
    auto* m = raw->Add<Meat>();
    m->boxImg = HeldPicture(raw, {118, 118});
    m->box = art::Drawn("patty_meat_raw");
    // The anchor points at the filling's button, not at the patty, so the place remains known
    // while the patty is being dragged.
    l.anchors->meatBunch = button->node();
  } else {
    auto* a = raw->Add<AlooTikki>();
    a->boxImg = HeldPicture(raw, {118, 118});
    a->box = art::Drawn("patty_veg_raw");
    l.anchors->alooTikkiBunch = button->node();
  }
  return raw;
}

// The filling buttons along the top: tapped ones open their cut popup, the two patties are dragged.
void BuildFillingsBar(Level& l) {
  Picture(l.play, "FillingsBar", art::Shape("panel"), place::kFillingsBar, {1060, 140})->preserveAspect = false;
  // A separate box over the panel picture, with the same place and size, so button positions count
  // from the bar's middle. For example, the fourth button (i = 3) stands at -455 + 390 = -65.
  Node* bar = Box(l.play, "Fillings", place::kFillingsBar, {1060, 140});
  for (size_t i = 0; i < std::size(kFillings); ++i) {
    const FillingRow& row = kFillings[i];
    const SpritePtr icon = Games::FastFood::IconOf(row);
    const Vec2 pos{place::kFillingFirstX + place::kFillingStep * static_cast<float>(i), 0};
    engine::ui::Button* button = RoundButton(bar, "Filling" + std::to_string(i), icon, pos, 112);
    // Buttons start switched off; a filling must be enabled during play before it can be tapped.
    button->interactable = false;
    auto* stuff = button->node()->Add<StuffItems>();
    // Entry 1 is the sandwich. The burger has the same fillings in the same order, so one button
    // serves both dishes.
    stuff->model = l.data->mainItemsModels[1].stuffItemsModels[i];
    stuff->isDragabble = TypeOf(row) == StuffItemType::AlooTikki || TypeOf(row) == StuffItemType::Meat;
    if (stuff->isDragabble) {
      // Never pressed itself (its raw patty is dragged instead): it looks like a button that is off.
      button->node()->Get<Image>()->color = button->colors.disabledColor;
      // The patties get a raw piece to drag and no tap listener; the other fillings get the
      // listener and no piece.
      stuff->dragPrefab = RawPatty(l, button, TypeOf(row) == StuffItemType::Meat, pos);
    } else {
      button->onClick.AddListener(stuff, &StuffItems::TapOnStuff);
    }
    // Patties are added too, so the position in this list equals the row in the table.
    // BuildCutPopups depends on that.
    l.main->stuffItemsBtn.push_back(stuff);
  }
}

// The hot dog's topping buttons, on a panel beside the shelf.
void BuildToppings(Level& l) {
  FastFoodMainManager* main = l.main;
  Picture(l.play, "ToppingsPanel", art::Shape("panel"), place::kToppingsPanel, {164, 320})->preserveAspect = false;
  main->cabageBtn = RoundButton(l.play, "CabageButton", art::Emoji("lettuce"), place::kCabbageButton, 126);
  main->cheeseBtn = RoundButton(l.play, "CheeseButton", art::Emoji("cheese"), place::kCheeseButton, 126);
  // Both toppings start off as well and have to be enabled when the hot dog is ready for them.
  main->cabageBtn->interactable = false;
  main->cheeseBtn->interactable = false;
  main->cabageBtn->onClick.AddListener(main, &FastFoodMainManager::Tapcabage);
  main->cheeseBtn->onClick.AddListener(main, &FastFoodMainManager::TapCheese);
}

// The sauce bottles of the hot dog, the sandwich and the burger, between the grill and the fryer.
void BuildSauceBottles(Level& l) {
  FrenchFriesTargetManager* anchors = l.anchors;
  // The homes are separate, unmoving nodes, so there is still a place to return a bottle to after
  // it has been dragged away.
  anchors->greenSoucePos = Box(l.play, "GreenSoucePos", place::kGreenSauce, {10, 10});
  anchors->redSoucePos = Box(l.play, "RedSoucePos", place::kRedSauce, {10, 10});
  anchors->hotdogSouce = Box(l.play, "SauceSpot", place::kSauceSpot, {280, 240})->Get<RectLayout>();
  // The bottle copies the local position of its home, which works because both hang from the play
  // area.
  auto bottle = [&](const std::string& name, SpritePtr look, Node* home, int index) {
    Node* n = Piece(l.play, name, std::move(look), home->localPosition().xy(), {78, 176});
    auto* b = n->Add<HotDogSouse>();
    b->index = index;
    return b;
  };
  l.hotDog->greenSouce = bottle("GreenSouce", l.greenBottle, anchors->greenSoucePos.get(), 0);
  l.hotDog->redSouce = bottle("RedSouce", l.redBottle, anchors->redSoucePos.get(), 1);
  // The three stations share the same two bottle objects. Whatever one of them does to a bottle,
  // such as moving or hiding it, is seen by the other two.
  l.sandwich->greenSouce = l.hotDog->greenSouce;
  l.sandwich->redSouce = l.hotDog->redSouce;
  l.burger->greenSouce = l.hotDog->greenSouce;
  l.burger->redSouce = l.hotDog->redSouce;
}

// The dish on the counter, with its layer parent (three interface units per layer unit).
void BuildDish(Level& l) {
  // Marks where the dish belongs, at the same point as the tray but not moving with it, since the
  // tray itself can be dragged.
  l.anchors->dishBasePos = Box(l.play, "DishBase", place::kDish, {10, 10});
  // Catches touches, which the Draggable added below needs. The group covers the tray with its
  // layers, so the dish can fade as one.
  Image* tray = Picture(l.play, "Dish", art::Shape("tray"), place::kDish, {400, 144}, true);
  Node* dish = tray->node();
  dish->Add<engine::ui::Draggable>();
  dish->Add<engine::ui::Group>();
  dish->Add<CustomerServe>();
  l.main->dish = dish;
  l.anchors->hotdogItems = Box(dish, "DishSpot", {0, 60}, {320, 180})->Get<RectLayout>();
  Node* layers = Box(dish, "DishLayers", {0, 60}, {100, 60});
  // Layers are sized for this scale: a filling layer of 80 by 17 shows as 240 by 51. A change here
  // resizes whatever is stacked on the dish.
  layers->SetLocalScale({3, 3, 1});
  l.anchors->dishPos = layers;
}

// The fries station's pieces: the large box on the dish, the scoop's place, the fries sauces.
void BuildFriesStation(Level& l) {
  FrenchFriesTargetManager* anchors = l.anchors;
  Node* scoopParent = Stretch(l.play, "FriesStation");
  anchors->frechFriesScoopParent = scoopParent;
  anchors->frechFriesBoxPos = Box(l.play, "FriesBoxSpot", place::kFriesBoxSpot, {240, 230})->Get<RectLayout>();
  l.fries->largeFriesBox =
      Picture(scoopParent, "LargeFriesBox", art::Drawn("fries_box_empty"), place::kLargeFriesBox, {150, 178});
  l.fries->emptyBox = art::Drawn("fries_box_empty");
  l.fries->friesWithBowl = art::Drawn("fries_box_full");
  Node* target = Box(l.play, "FriesScoopTarget", place::kFriesScoopTarget, {220, 170});
  // The spot carries a turn as well as a place, 35 degrees here and 140 for the sauce spot below,
  // so the angle belongs to the target and not to the thing brought there.
  target->SetLocalEulerAngles({0, 0, 35});
  anchors->friesScoopTargetPos = target->Get<RectLayout>();
  Node* sauce = Box(l.play, "FriesSauceSpot", place::kFriesSauceSpot, {220, 220});
  sauce->SetLocalEulerAngles({0, 0, 140});
  anchors->frechFriesSouce = sauce->Get<RectLayout>();
  // Both fries bottles hang from this node, so they can be shown or hidden together, apart from
  // the bottles of the other dishes.
  Node* friesSauces = Stretch(l.play, "FriesSauces");
  anchors->friesSouceParent = friesSauces;
  anchors->friesGreenPos = Box(l.play, "FriesGreenPos", place::kFriesGreenSauce, {10, 10});
  anchors->friesRedPos = Box(l.play, "FriesRedPos", place::kFriesRedSauce, {10, 10});
  // Here the home and the bottle have different parents. Copying the local position still works
  // because FriesSauces is stretched over the play area and shares its middle.
  auto friesBottle = [&](const std::string& name, SpritePtr look, Node* home, int index) {
    Node* n = Piece(friesSauces, name, std::move(look), home->localPosition().xy(), {70, 158});
    auto* b = n->Add<FriesSouce>();
    b->index = index;
    return b;
  };
  l.fries->friesgreenSouce = friesBottle("FriesGreenSouce", l.greenBottle, anchors->friesGreenPos.get(), 0);
  l.fries->friesredSouce = friesBottle("FriesRedSouce", l.redBottle, anchors->friesRedPos.get(), 1);
}

// The squeezes of the two bottles over the dish, and the burst of a finished step.
void BuildSqueezesAndBurst(Level& l) {
  // One controller serves both bottles, so a change to either clip shows in the green and the red
  // squeeze alike.
  auto squeeze = AnimController({SqueezeClip("Start_1", 1.0f), SqueezeClip("Start_2", 1.2f)}, true);
  SqueezeObject(l.play, "GreenSqueeze", l.greenBottle, Color::Rgb(0x43A047), place::kSauceSpot, squeeze,
                l.main->greenSouceAnim);
  SqueezeObject(l.play, "RedSqueeze", l.redBottle, Color::Rgb(0xE53935), place::kSauceSpot, squeeze,
                l.main->redSouceAim);
  // Made last in the play area, so the burst appears over the dish and the stations.
  l.main->doneParticle = DoneBurst(l.play);
}

// The cut popups over the play area: the hot dog's toppings and every tapped filling.
void BuildCutPopups(Level& l) {
  // A sibling made after the play area, so the popups cover it. The group starts at alpha 0 and
  // has to be faded in, in addition to switching on a board.
  Node* cuts = Stretch(l.canvasNode, "AnimationLayer");
  auto* cutsGroup = cuts->Add<engine::ui::Group>();
  cutsGroup->alpha = 0;
  l.main->canvasAnimation = cutsGroup;
  // Made before the boards, so it darkens the play area and not the popups. At 2600 by 1600 it
  // reaches past the background's 2400 by 1350 on each side.
  Image* dim = Picture(cuts, "Dim", nullptr, {0, 0}, {2600, 1600}, true);
  dim->color = Color(0.18f, 0.08f, 0.05f, 0.55f);
  auto chop = AnimController({ChopClip("Cut")}, false);
  // One variable takes the board of each topping in turn. It has to be stored before the next call
  // to CutPopup overwrites it.
  Node* popup = nullptr;
  l.cutting->cabageCuting =
      CutPopup(cuts, "Cabage", art::Emoji("lettuce"), art::Drawn("topping_cabbage"), chop, &popup);
  l.cutting->cabagePopup = popup;
  l.cutting->cheeseCuting = CutPopup(cuts, "Cheese", art::Emoji("cheese"), art::Drawn("topping_cheese"), chop, &popup);
  l.cutting->cheesePopup = popup;
  // The fillings use the same knife motion as the toppings under another clip name, Tap instead of
  // Cut, so code that plays a clip by name has to use the right one.
  auto tap = AnimController({ChopClip("Tap")}, true);
  // The whole item on the board, by filling (the patties have no popup).
  const std::vector<std::pair<std::string, SpritePtr>> wholes = {{"Egg", art::Emoji("egg")},
                                                                 {"AlooTikki", nullptr},
                                                                 {"Cabage", art::Emoji("lettuce")},
                                                                 {"Onion", art::Emoji("onion")},
                                                                 {"Tomato", art::Emoji("tomato")},
                                                                 {"Cheese", art::Emoji("cheese")},
                                                                 {"Meat", nullptr},
                                                                 {"Bit", art::Drawn("beet")}};
  // The table is read by the button's index, so it needs a row for each button in the same order.
  // The two patty rows are skipped and serve just to keep the count: without the AlooTikki row,
  // Cabage at index 2 would get the onion.
  for (size_t i = 0; i < l.main->stuffItemsBtn.size(); ++i) {
    StuffItems* stuff = l.main->stuffItemsBtn[i].get();
    if (stuff->isDragabble) continue;
    Node* board = nullptr;
    // The names are easy to mix up: popup holds the animator and popupImg the board to switch on.
    // The slices come from the filling's own model, so the popup shows the same picture as the
    // model holds.
    stuff->popup = CutPopup(cuts, "Filling" + wholes[i].first, wholes[i].second, stuff->model.sliceItems, tap, &board);
    stuff->popupImg = board;
  }
}

// The templates copied during play: the customer, the two shelves, the dish layers, the cooked
// patties and the fries scoop.
void BuildTemplates(Level& l) {
  FastFoodMainManager* main = l.main;
  Node* templates = l.templates;
  main->customerObj = CustomerTemplate(templates);
  main->foodShalfBox = FoodShelfTemplate(templates);
  main->foodshalfBreadUpBox = BreadUpShelfTemplate(templates);
  // One size for the breads, the sausage, the toppings and the sauces of the hot dog, so the
  // layers line up when stacked at the same point.
  const Vec2 hotDogLayer{90, 41.5f};
  l.hotDog->hotDogBreadDown = Layer(templates, "HotDogBreadDown", art::Drawn("hotdog_bun_bottom"), hotDogLayer)->node();
  {
    // Unlike the other layers this one catches touches, because the sausage is dragged.
    Image* bun = Layer(templates, "HotDogBunBurn", art::Drawn("sausage_raw"), hotDogLayer, true);
    bun->node()->Add<engine::ui::Draggable>();
    bun->node()->Add<HotDogBunBurn>();
    l.hotDog->hotDogBun = bun->node();
  }
  l.hotDog->hotDogBreadUp = Layer(templates, "HotDogBreadUp", art::Drawn("hotdog_bun_top"), hotDogLayer)->node();
  main->cabageStuffObj = Layer(templates, "CabageStuff", art::Drawn("topping_cabbage"), hotDogLayer)->node();
  main->cheeseStuffObj = Layer(templates, "CheeseStuff", art::Drawn("topping_cheese"), hotDogLayer)->node();
  // Sauce layers start fully transparent, so a fresh copy shows nothing until its alpha is raised.
  auto sauceLayer = [&](const std::string& name, const std::string& sprite, Vec2 size) {
    Image* img = Layer(templates, name, art::Drawn(sprite), size);
    img->color.a = 0;
    return img->node();
  };
  main->redSouce = sauceLayer("RedSouceLayer", "sauce_red", hotDogLayer);
  main->greenSouce = sauceLayer("GreenSouceLayer", "sauce_green", hotDogLayer);
  main->burgerRedSouce = sauceLayer("BurgerRedSouceLayer", "burger_sauce_red", {80, 15});
  main->burgerGreenSouce = sauceLayer("BurgerGreenSouceLayer", "burger_sauce_green", {80, 15});
  // Has no picture of its own: one template serves the different fillings, and each copy needs its
  // sprite set.
  main->sandwichCutItem = Layer(templates, "StuffLayer", nullptr, {80, 17})->node();
  l.burger->breadDown = Layer(templates, "BurgerBreadDownLayer", art::Drawn("bun_bottom"), {80, 27})->node();
  l.burger->breadUp = Layer(templates, "BurgerBreadUpLayer", art::Drawn("bun_top"), {80, 37})->node();
  l.sandwich->breadDown = Layer(templates, "SandwichBreadDownLayer", art::Drawn("toast_bottom"), {82, 24})->node();
  l.sandwich->sandwichBreadUp = Layer(templates, "SandwichBreadUpLayer", art::Drawn("toast_top"), {82, 24})->node();
  main->alooTikkiBurnImg = art::Drawn("slice_aloo_tikki");
  main->meatBurnImg = art::Drawn("slice_meat");
  auto cooked = [&](const std::string& name, const std::string& sprite) {
    Node* n = Piece(templates, name, art::Drawn(sprite), {0, 0}, {130, 130});
    // Piece has to supply this canvas, as the next two lines write to it. Its own sorting lifts a
    // cooked patty over the ordinary pictures whatever its place in the tree, yet leaves it below
    // the tutorial hand at 50.
    auto* canvasOfPiece = n->Get<engine::ui::Canvas>();
    canvasOfPiece->overrideSorting = true;
    canvasOfPiece->sortingOrder = 2;
    return n;
  };
  {
    Node* n = cooked("AlooTikkiBurn", "patty_veg_cooked");
    auto* p = n->Add<AlooTikkiBurn>();
    p->width = 76;
    p->height = 16;
    main->alooTikkiBurn = n;
  }
  {
    Node* n = cooked("MeatBurn", "patty_meat_cooked");
    auto* p = n->Add<MeatBurn>();
    p->width = 76;
    p->height = 16;
    main->meatBurn = n;
  }
  Image* scoop = Picture(templates, "FriesScoop", art::Drawn("fries_scoop"), {0, 0}, {230, 144}, true);
  // Picture is used here instead of Piece, so the canvas is added by hand. The picture catches
  // touches for the sake of the Draggable.
  scoop->node()->Add<engine::ui::Canvas>();
  scoop->node()->Add<engine::ui::Draggable>();
  scoop->node()->Add<FriesScoop>();
  l.fries->friesScoop = scoop->node();
}

// The tutorial hand, above everything of the play area.
void BuildTutorialHand(Level& l) {
  Node* hand = Node::Create("TutorialHand", l.canvasNode);
  // The last pair is the pivot, near the top of the picture and a little left of its middle. The
  // fingertip, not the centre of the hand, therefore lands on the point a hint is aimed at.
  hand->Add<RectLayout>()->Place({0.5f, 0.5f}, {0, 0}, {130, 130}, {0.45f, 0.96f});
  auto* handCanvas = hand->Add<engine::ui::Canvas>();
  handCanvas->overrideSorting = true;
  handCanvas->sortingOrder = 50;
  auto* img = hand->Add<Image>(art::Emoji("hand_up"));
  img->preserveAspect = true;
  // The hand lies right over the thing to press or drag, so it must let touches through to it.
  img->catchesTouches = false;
  l.main->tutorial = img;
}

// The intro and the level-complete popup with its confetti.
void BuildIntroAndEnd(Level& l) {
  FastFoodMainManager* main = l.main;
  // When the intro is over, the manager's IntroCompleted calls StartGame, so play begins from
  // there and not from this builder.
  Games::Lobby::BuildIntro(l.canvasNode, "Let's make yummy fast food for my friends!");
  main->gameOver = Confetti(l.canvasNode);
  // The popup may be missing, and so may any of its three buttons; what is not found is left
  // unwired and the level is still built.
  if (GameOverCleanUp* done = Games::Lobby::BuildGameOverCleanUp(l.root)) {
    Node* popupRoot = done->node();
    if (auto* b = Games::Lobby::FindButton(popupRoot, "ReplayButton"))
      b->onClick.AddListener(main, &FastFoodMainManager::ReStart);
    if (auto* b = Games::Lobby::FindButton(popupRoot, "HomeButton"))
      b->onClick.AddListener(main, &FastFoodMainManager::Lobby);
    if (auto* b = Games::Lobby::FindButton(popupRoot, "NextButton"))
      b->onClick.AddListener(main, &FastFoodMainManager::NextButton);
  }
}

}  // namespace

// The scene, back to front: each builder adds its objects in drawing order.
void BuildScene(engine::Scene&) {
  // The Level is gone when this function returns. What has to last must be in the node tree or in
  // a manager's field by then.
  Level l;
  // Made without a parent, as the root for both the managers and the canvas; the scene argument is
  // not used.
  l.root = Node::Create("FastFoodMaker");
  BuildCameraAndCanvas(l);
  BuildManagers(l);
  BuildBackgroundAndPlayArea(l);
  BuildCustomerPlace(l);
  BuildCounter(l);
  BuildWallShelf(l);
  BuildGrill(l);
  BuildFryer(l);
  BuildFillingsBar(l);
  BuildToppings(l);
  BuildSauceBottles(l);
  BuildDish(l);
  BuildFriesStation(l);
  BuildSqueezesAndBurst(l);
  // Has to follow BuildFillingsBar: it walks the button list filled there, and with an empty list
  // no filling would get its popup.
  BuildCutPopups(l);
  BuildTemplates(l);
  BuildTutorialHand(l);
  BuildIntroAndEnd(l);
}

}  // namespace Games::FastFoodMaker

// Stands outside the namespace, hence the full name of the function.
SNACK_GAME_SCENE(game_fastfood_level, Games::FastFoodMaker::RegisterScene)
