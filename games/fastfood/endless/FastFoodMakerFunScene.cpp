/*
 * Builds the endless snack-counter scene in code: camera, canvas, managers with their data, the
 * room, the stations, the score display and the templates that play works from. BuildScene runs
 * the builders in a fixed order and hands them one Counter, where earlier builders leave the
 * pointers that later ones read. That order also sets what is drawn in front of what. Most of the
 * work is wiring: a builder makes a node, then stores it in a manager or in the anchors, so play
 * finds its objects through those fields. CheckScene runs last and logs data that falls short of
 * what play assumes.
 */
#include "games/fastfood/endless/FastFoodMakerFunScene.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "games/fastfood/common/FastFoodArt.h"
#include "games/fastfood/common/OrderBubbles.h"
#include "games/fastfood/common/SceneParts.h"
#include "games/fastfood/common/Shelves.h"
#include "games/fastfood/endless/Customers.h"
#include "games/fastfood/endless/GameOverMiniGameFood.h"
#include "games/fastfood/endless/MiniGameMainManager.h"
#include "games/fastfood/endless/Stations.h"
#include "shell/catalogue/GameName.h"
#include "shell/game/GameScene.h"
#include "shell/kit/CoinMove.h"
#include "shell/kit/CustomerFigure.h"
#include "shell/kit/CustomerRig.h"
#include "shell/kit/ParticlePresets.h"
#include "shell/kit/SceneMakers.h"
#include "shell/views/Builders.h"

namespace Games::FastFoodMiniGame {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Image;
using engine::ui::RectLayout;
using Games::FastFood::SpritePtr;
namespace art = Games::FastFood::art;
namespace parts = Games::FastFood;
using Kit::Box;
using Kit::Picture;
using Kit::Piece;
using Kit::Stretch;

// The name comes from the game's enum value, so the key the scene is registered under follows the
// catalogue and is not typed a second time here.
std::string SceneName() { return Games::ToString(Games::GameName::FastFoodMakerFun); }

// Hands over the builder's address under the scene's name; nothing is built at this point.
void RegisterScene() { engine::SceneManager::Register(SceneName(), &BuildScene); }

namespace {

// ---- where things stand: interface units from the middle of the screen, y up (the world is the
// same shifted by (960, 540))

namespace place {
constexpr Vec2 kCameraLooksAt{960, 540};
// A customer's place: where it stands and where it is served, the part of it seen above the counter.
constexpr Vec2 kLeftBase{-1290, -60};  // where the left customers walk in from
// The walk-in covers 480 units, from x -1290 to -810. A 400-wide customer at the base ends at x
// -1090, outside a 1920-wide view, whose left edge is at -960. The right side mirrors these
// numbers.
constexpr Vec2 kLeftTarget{-810, -60};
constexpr Vec2 kRightBase{1290, -60};
constexpr Vec2 kRightTarget{810, -60};
constexpr Vec2 kServeSize{380, 440};
constexpr Vec2 kFigure{0, -60};   // the figure, from the middle of the place (its legs behind the counter)
constexpr Vec2 kHands{0, -150};   // where a served dish is held, from the middle of the place
constexpr Vec2 kBubble{300, 190};  // the order bubble, from the middle of the left customer's place
constexpr Vec2 kHearts{0, 310};    // the patience hearts, above the head
constexpr float kCounterY = -410;
// Slightly less than the 904 width of a counter piece, so neighbours overlap by 4 units and no gap
// shows between them.
constexpr float kCounterStep = 900;
constexpr Vec2 kWallShelf{0, 300};
constexpr Vec2 kShelfItems{0, 322};    // the plank of the start and top-bread shelves
constexpr Vec2 kFillingsBar{0, 478};
// Centres the row for eight buttons: the last one lands at -406 + 7 * 116 = 406. A different
// number of fillings needs a new first x or step, or the row sits off centre on its bar.
constexpr float kFillingFirstX = -406;
constexpr float kFillingStep = 116;
constexpr Vec2 kScore{-800, 478};
constexpr Vec2 kLives{800, 478};
constexpr Vec2 kDustbin{-850, -420};
// The fries sauces stand between the left customer and the tray: clear of the customer's body and
// of a dish served into its hands.
constexpr Vec2 kFriesGreenSauce{-650, -228};
constexpr Vec2 kFriesRedSauce{-575, -228};
// The sauce spot and the fries box spots below share this x of -290, so they line up over the
// tray. The tray is 400 wide and covers x -490 to -90.
constexpr Vec2 kDish{-290, -300};
constexpr Vec2 kSauceSpot{-290, -30};
constexpr Vec2 kFriesBoxSpot{-290, -190};
constexpr Vec2 kLargeFriesBox{-290, -196};
constexpr Vec2 kFriesScoopTarget{-260, -40};
constexpr Vec2 kFriesSauceSpot{-190, -60};
constexpr Vec2 kGrill{560, -212};  // clear of the right customer's body
constexpr Vec2 kGreenSauce{290, -215};
constexpr Vec2 kRedSauce{362, -215};
constexpr Vec2 kFryer{70, -185};
constexpr Vec2 kFriesScoopBase{-40, 60};
}  // namespace place

// The fillings, in the order of the data models and of their buttons.
using FillingRow = Games::FastFood::FillingLook;
// A reference to the shared table, not a copy. It keeps the array type, which lets std::size count
// the rows in BuildFillingShelf.
constexpr const auto& kFillings = Games::FastFood::kFillingLooks;
// The shared table stores its own kind value, and the cast carries the number over unchanged. The
// table's numbering and StuffItemType therefore have to agree.
StuffItemType TypeOf(const FillingRow& f) { return static_cast<StuffItemType>(f.type); }

// What the builders share while the scene is made.
struct Counter {
  // Pointers start null and are set by the builder that makes the object, so a builder may use
  // only what an earlier one has filled in. The struct is a local of BuildScene and is gone when
  // the scene is made; anything play needs later must also be stored in a manager.
  Node* root = nullptr;
  Node* canvasNode = nullptr;
  engine::ui::Group* canvasGroup = nullptr;
  Node* templates = nullptr;
  Node* play = nullptr;
  GameManager* data = nullptr;
  FastFoodCustomerListManager* lists = nullptr;
  MiniGameTargetManager* anchors = nullptr;
  MiniGameMainManager* main = nullptr;
  FrechFriesManager* fries = nullptr;
  HotDogManager* hotDog = nullptr;
  SandwichManager* sandwich = nullptr;
  MinGameBurgerManager* burger = nullptr;
  // One picture for each sauce colour, loaded once in BuildManagers and reused for the sauce
  // lists, the bottles and the squeeze effects, so a colour looks the same wherever it appears.
  SpritePtr greenBottle;
  SpritePtr redBottle;
  Node* scoreIcon = nullptr;
};

// A kind tag on a node.
StuffCompare* Tag(Node* n, StuffItemType type, SpritePtr picture = nullptr) {
  // Adds a new tag on each call without looking for an existing one, so call it once for a node.
  // Without a picture argument the model's picture is null and the tag carries just the kind.
  auto* tag = n->Add<StuffCompare>();
  tag->model = {type, std::move(picture)};
  return tag;
}

// The same node as Box makes, but handed back as its layout, for the anchor fields that hold a
// RectLayout and not a Node.
RectLayout* Rect(Node* parent, const std::string& name, Vec2 pos, Vec2 size) {
  return Box(parent, name, pos, size)->Get<RectLayout>();
}

// ---- camera, canvas, data and managers

void BuildCameraAndCanvas(Counter& c) {
  const Kit::SceneCanvas sc = Kit::CameraAndCanvas(c.root, "FastFoodFun", Color::Rgb(0xFFC7B4));
  // The camera node is looked up by the name given to CameraAndCanvas plus "Camera". The result is
  // used without a null check, so the two strings must change together.
  c.root->Find("FastFoodFunCamera")->SetLocalPosition({place::kCameraLooksAt.x, place::kCameraLooksAt.y, 0});
  c.canvasNode = sc.canvasNode;
  c.canvasGroup = sc.group;
  c.templates = Kit::Templates(c.canvasNode);
}

// Has to run before the other builders that fill manager fields: they write through c.main,
// c.anchors, c.fries and the rest, which are null until here. It needs only the root node.
void BuildManagers(Counter& c) {
  Node* managers = Node::Create("Managers", c.root);
  c.data = managers->Add<GameManager>();
  {
    // Fries take no fillings, so their model has an empty list; CheckScene asks only that the
    // model exists.
    MainItemsModel fries{MainItemType::FrechFries, {}};
    MainItemsModel sandwich{MainItemType::Sandwich, {}};
    MainItemsModel burger{MainItemType::Burger, {}};
    // Sandwich and burger get the same fillings, in table order. The shelf buttons are made from
    // the same table in the same order, so entry i of either model and button i are the same
    // filling.
    for (const FillingRow& f : kFillings) {
      sandwich.stuffItemsModels.push_back({TypeOf(f), art::Drawn(f.slice)});
      burger.stuffItemsModels.push_back({TypeOf(f), art::Drawn(f.slice)});
    }
    // The hot dog offers two toppings. Both kinds also occur among the shelf's fillings, but the
    // pictures here are the hot dog's own.
    MainItemsModel hotDog{MainItemType::HotDog,
                          {{StuffItemType::Cabage, art::Drawn("topping_cabbage")},
                           {StuffItemType::Cheese, art::Drawn("topping_cheese")}}};
    c.data->mainItemsModels = {fries, sandwich, burger, hotDog};
  }
  c.greenBottle = art::Drawn("bottle_green");
  c.redBottle = art::Shape("sauce_bottle_red");
  c.lists = managers->Add<FastFoodCustomerListManager>();
  // The sauce choices, in the bottles' index order: 0 green, 1 red.
  Node* sauces = Node::Create("SauceKinds", managers);
  StuffCompare* green = Tag(Node::Create("Green", sauces), StuffItemType::greenSouce, c.greenBottle);
  StuffCompare* red = Tag(Node::Create("Red", sauces), StuffItemType::redSouce, c.redBottle);
  c.lists->frechFriesSouce = {green, red};
  c.lists->souce = {green, red};
  // The pictures follow the order of the kinds above, so one index picks a matching pair: 0 gives
  // the green kind and the green bottle. CheckScene reports it when there are more pictures than
  // kinds.
  c.lists->souceBottle = {c.greenBottle, c.redBottle};
  c.lists->burgerSouceBottle = {c.greenBottle, c.redBottle};
  c.lists->character = Games::CustomerLooks();
  c.anchors = managers->Add<MiniGameTargetManager>();
  c.main = managers->Add<MiniGameMainManager>();
  c.fries = managers->Add<FrechFriesManager>();
  c.hotDog = managers->Add<HotDogManager>();
  c.sandwich = managers->Add<SandwichManager>();
  c.burger = managers->Add<MinGameBurgerManager>();
  managers->Add<FoodCutAudio>();
  MiniGameMainManager* m = c.main;
  m->canvas = c.canvasGroup;
  m->callSecondCustomer = 3;
  m->customerSwipAnim = 1.2f;
  m->Delayanim = 0.5f;
  m->tutorialFadeAnim = 0.4f;
  m->souceAnim = 0.5f;
  m->delayBurn = 2;
  // Goes together with the three life hearts and the "3" that BuildHud writes. Raising it to 4
  // without adding a heart makes CheckScene log too few hearts. The score below likewise starts at
  // the "0" shown in the panel.
  m->lives = 3;
  m->score = 0;
  m->popcornIndex = 0;
  // No dish kind to avoid for the first left customer after the tutorial.
  m->secondPopcornIndex = static_cast<int>(MainItemType::HotDog);
}

// ---- the room

void BuildBackgroundAndPlayArea(Counter& c) {
  // Reaches 1200 units to each side and 675 up and down, beyond the 960 by 540 of a 1920 by 1080
  // view, so a wider or taller screen still shows background at its edges.
  Picture(c.canvasNode, "Background", art::Shape("bg_fast_food"), {0, 0}, {2400, 1350});
  // Stretched over the canvas, so positions inside it are still counted from the middle of the
  // screen. The room, the stations and the score display go in here; the tutorial hand and the
  // closing confetti go on the canvas itself.
  c.play = Stretch(c.canvasNode, "PlayArea");
}

void BuildCustomerSlots(Counter& c) {
  MiniGameTargetManager* a = c.anchors;
  // The two bases are stored differently: the left one as a node, the right one as its layout.
  // That is why one line calls Box and the other Rect.
  a->leftCustomerBasePos = Box(c.play, "LeftCustomerBase", place::kLeftBase, {400, 640});
  a->rightCusomerBasePos = Rect(c.play, "RightCustomerBase", place::kRightBase, {400, 640});
  // Makes a serving place with a "CustomerHands" child. The child's position counts from the
  // middle of the place, so for the left customer the hands are at (-810, -210).
  auto target = [&](const std::string& name, Vec2 at) {
    RectLayout* r = Rect(c.play, name, at, place::kServeSize);
    Box(r->node(), "CustomerHands", place::kHands, {10, 10});
    return r;
  };
  a->leftCusomerTargetPos = target("LeftCustomerTarget", place::kLeftTarget);
  // The tutorial customer has an anchor of its own at the same spot as the left customer's. Moving
  // kLeftTarget moves both, and the left coins with them.
  a->tutorialCusomerTargetPos = target("TutorialCustomerTarget", place::kLeftTarget);
  a->rightCusomerTargetPos = target("RightCustomerTarget", place::kRightTarget);
}

void BuildCounterAndShelves(Counter& c) {
  // Gives pieces Counter0 to Counter2 with centres at x -900, 0 and 900, which together cover
  // -1352 to 1352.
  for (int i = -1; i <= 1; ++i)
    Picture(c.play, "Counter" + std::to_string(i + 1), art::Shape("counter"),
            {place::kCounterStep * static_cast<float>(i), place::kCounterY}, {904, 262})
        ->preserveAspect = false;
  // With the aspect not preserved, the picture fills the whole 1320 by 64 box whatever its own
  // proportions; the stretched panels further down do the same.
  Picture(c.play, "Shelf", art::Shape("shelf"), place::kWallShelf, {1320, 64})->preserveAspect = false;
  c.anchors->frechFriesItemsParent = Box(c.play, "ShelfItems", place::kShelfItems, {1300, 10});
  // Sits at the centre of the play area with no offset, so a child placed in it uses the same
  // coordinates as the play area.
  c.anchors->souceParent = Box(c.play, "SouceParent", {0, 0}, {10, 10});
}

void BuildGrill(Counter& c) {
  Image* grill = Picture(c.play, "Grill", art::Shape("grill"), place::kGrill, {300, 198});
  // A child of the grill, so it moves with it: the offset of 49 puts the cooking surface at (560,
  // -163) in the play area.
  c.anchors->hotDogBun = Rect(grill->node(), "GrillTop", {0, 49}, {264, 106});
}

void BuildFryer(Counter& c) {
  Image* fryer = Picture(c.play, "Fryer", art::Shape("fryer"), place::kFryer, {290, 272});
  // Also counted from its parent, the fryer, which puts the basket at (60, -93). The chips and
  // bubbles are fryer children too, so moving kFryer carries them all along.
  c.anchors->frechFriesPos = Rect(fryer->node(), "FryerBasket", {-10, 92}, {240, 120});
  Image* chips = Picture(fryer->node(), "LargeFriesChips", art::Drawn("fries_in_oil"), {-10, 98}, {216, 100});
  c.fries->largeFriesChips = chips;
  c.fries->brownFries = art::Drawn("fries_in_oil");
  c.fries->friesOil = art::Drawn("fries_golden");
  c.main->friesOilPaticle = parts::OilBubbles(fryer->node(), {-10, 104});
  // The bubbles are made here but start switched off, so the fryer is still when the scene opens.
  c.main->friesOilPaticle->node()->SetActive(false);
  // The last argument makes the picture catch touches, which the button on the same node needs in
  // order to be tapped.
  Image* btnImg = Picture(fryer->node(), "FriesButton", art::Shape("machine_button_on"), {-10, -36}, {96, 100}, true);
  auto* button = btnImg->node()->Add<engine::ui::Button>();
  // Binds the tap to the fries manager, so c.fries must already be set when this runs;
  // BuildManagers does that.
  button->onClick.AddListener<FrechFriesManager>(c.fries, &FrechFriesManager::TapFriesTool);
  c.fries->friesBtn = button;
  c.anchors->friesScoopBasePos = Box(c.play, "FriesScoopBase", place::kFriesScoopBase, {10, 10});
}

// ---- the filling shelf

// The drag object of a filling button: the filling's slice, dragged onto the dish.
// It shows the filling bright over its button (the button's own picture is faded) on its slice.
template <class Drag>
Node* FillingDragTemplate(Counter& c, const FillingRow& row, const char* name) {
  // The one slice picture goes to the node itself, to the drag component's box and to the tag. The
  // icon is a separate child drawn over the slice.
  const SpritePtr slice = art::Drawn(row.slice);
  Node* n = Piece(c.templates, name, slice, {0, 0}, {104, 104});
  n->Get<Image>()->preserveAspect = true;
  Picture(n, "Icon", parts::IconOf(row), {0, 10}, {76, 76});
  // Any class used as Drag must offer the boxImg and box fields that are set here.
  auto* d = n->Add<Drag>();
  d->boxImg = parts::HeldPicture(n, {120, 120});
  d->box = slice;
  // The kind comes from the same table row as the button's model, so the dragged piece and the
  // button it came from stand for the same filling.
  Tag(n, TypeOf(row), slice);
  return n;
}

// The patties' counterpart to FillingDragTemplate. The raw look takes the place of the slice,
// there is no icon child, and the tag gets no picture. The cooked patties are separate templates
// made in BuildTemplates.
template <class Raw>
Node* RawPattyTemplate(Counter& c, const char* name, const char* look, StuffItemType type) {
  Node* n = Piece(c.templates, name, art::Drawn(look), {0, 0}, {104, 104});
  auto* d = n->Add<Raw>();
  d->boxImg = parts::HeldPicture(n, {104, 104});
  d->box = art::Drawn(look);
  Tag(n, type);
  return n;
}

// Each filling kind has its own component class, so the kind in the data has to be turned into a
// type here. A kind without a case gives null, and that null goes straight into the button's
// dragPrefab: a new row in the filling table needs a new case.
Node* DragTemplateFor(Counter& c, const FillingRow& row) {
  switch (TypeOf(row)) {
    case StuffItemType::Egg: return FillingDragTemplate<EggStuff>(c, row, "EggStuff");
    case StuffItemType::Onion: return FillingDragTemplate<OnionStuff>(c, row, "OnionStuff");
    case StuffItemType::Tomato: return FillingDragTemplate<TomatoStuff>(c, row, "TomatoStuff");
    case StuffItemType::Bit: return FillingDragTemplate<BitStuff>(c, row, "BitStuff");
    case StuffItemType::Cabage: return FillingDragTemplate<CabageStuff>(c, row, "CabageStuff");
    case StuffItemType::Cheese: return FillingDragTemplate<CheeseStuff>(c, row, "CheeseStuff");
    case StuffItemType::AlooTikki:
      return RawPattyTemplate<AlooTikki>(c, "AlooTikki", "patty_veg_raw", StuffItemType::AlooTikki);
    case StuffItemType::Meat: return RawPattyTemplate<Meat>(c, "Meat", "patty_meat_raw", StuffItemType::Meat);
    default: return nullptr;
  }
}

void BuildFillingShelf(Counter& c) {
  Picture(c.play, "FillingsBar", art::Shape("panel"), place::kFillingsBar, {980, 128})->preserveAspect = false;
  Node* bar = Box(c.play, "Fillings", place::kFillingsBar, {980, 128});
  for (size_t i = 0; i < std::size(kFillings); ++i) {
    const FillingRow& row = kFillings[i];
    const SpritePtr icon = parts::IconOf(row);
    // Counted from the middle of the bar. For example, button 3 is at -406 + 3 * 116 = -58.
    const Vec2 pos{place::kFillingFirstX + place::kFillingStep * static_cast<float>(i), 0};
    Image* slot = Picture(bar, "Filling" + std::to_string(i), art::Shape("round_button"), pos, {108, 112});
    // The button's own icon is drawn at 55 percent opacity, while the icon on the drag template
    // keeps full strength and stands out over it.
    Picture(slot->node(), "Icon", icon, {0, 4}, {64, 64})->color.a = 0.55f;
    auto* stuff = slot->node()->Add<StuffItems>();
    stuff->model = {TypeOf(row), art::Drawn(row.slice)};
    stuff->dragPrefab = DragTemplateFor(c, row);
    c.main->stuffItemsBtn.push_back(stuff);
  }
}

// ---- the bottles, the dish, the fries pieces, the dustbin

void BuildSauceBottles(Counter& c) {
  MiniGameTargetManager* a = c.anchors;
  a->greenSoucePos = Box(c.play, "GreenSoucePos", place::kGreenSauce, {10, 10});
  a->redSoucePos = Box(c.play, "RedSoucePos", place::kRedSauce, {10, 10});
  a->hotdogSouce = Rect(c.play, "SauceSpot", place::kSauceSpot, {280, 240});
  // A bottle is placed with the same constant as its anchor above, so the anchor marks its resting
  // place. The index must be its position in the sauce lists: 0 green, 1 red.
  auto bottle = [&](const std::string& name, SpritePtr look, Vec2 at, int index) {
    Node* n = Piece(c.play, name, std::move(look), at, {78, 176});
    auto* b = n->Add<HotDogSouse>();
    b->index = index;
    return b;
  };
  c.hotDog->greenSouce = bottle("GreenSouce", c.greenBottle, place::kGreenSauce, 0);
  c.hotDog->redSouce = bottle("RedSouce", c.redBottle, place::kRedSauce, 1);
  // The sandwich and burger stations share the hot dog's two bottles and get none of their own, so
  // this loop must come after the two assignments above. The casts give both list entries one
  // type, which the braced list needs.
  for (BreadStationBase* s : {static_cast<BreadStationBase*>(c.sandwich), static_cast<BreadStationBase*>(c.burger)}) {
    s->greenSouce = c.hotDog->greenSouce;
    s->redSouce = c.hotDog->redSouce;
  }
}

void BuildDish(Counter& c) {
  c.anchors->dishBasePos = Box(c.play, "DishBase", place::kDish, {10, 10});
  // Stands exactly on the DishBase anchor and catches touches, since the tray itself is what is
  // dragged.
  Image* tray = Picture(c.play, "Dish", art::Shape("tray"), place::kDish, {400, 144}, true);
  Node* dish = tray->node();
  dish->Add<engine::ui::Draggable>();
  dish->Add<engine::ui::Group>();
  dish->Add<CustomerServe>();
  c.main->dish = dish;
  c.anchors->hotdogItems = Rect(dish, "DishSpot", {0, 60}, {320, 180});
  // The layers' parent: one of its units is three of the screen's.
  Node* layers = Box(dish, "DishLayers", {0, 60}, {100, 60});
  // Layer sizes in BuildTemplates are given in these small units: a burger layer 80 wide is 240 on
  // screen. Changing the scale resizes every layer put in here.
  layers->SetLocalScale({3, 3, 1});
  c.anchors->dishPos = layers;
}

void BuildFriesPieces(Counter& c) {
  MiniGameTargetManager* a = c.anchors;
  Node* scoopParent = Stretch(c.play, "FriesStation");
  a->frechFriesScoopParent = scoopParent;
  a->frechFriesBoxPos = Rect(c.play, "FriesBoxSpot", place::kFriesBoxSpot, {240, 230});
  // The box lies in the same stretched parent that is stored as the scoop's parent. It starts with
  // the empty picture; the empty and full looks are stored in the manager below.
  Image* box = Picture(scoopParent, "LargeFriesBox", art::Drawn("fries_box_empty"), place::kLargeFriesBox, {150, 178});
  Tag(box->node(), StuffItemType::frenchFriesBox);
  c.fries->largeFriesBox = box;
  c.fries->emptyBox = art::Drawn("fries_box_empty");
  c.fries->friesWithBowl = art::Drawn("fries_box_full");
  Node* target = Box(c.play, "FriesScoopTarget", place::kFriesScoopTarget, {220, 170});
  // The target itself is turned by 35 degrees and the sauce spot below by 140, so these two
  // anchors hold an angle as well as a position.
  target->SetLocalEulerAngles({0, 0, 35});
  a->friesScoopTargetPos = target->Get<RectLayout>();
  Node* sauce = Box(c.play, "FriesSauceSpot", place::kFriesSauceSpot, {220, 220});
  sauce->SetLocalEulerAngles({0, 0, 140});
  a->frechFriesSouce = sauce->Get<RectLayout>();
  Node* friesSauces = Stretch(c.play, "FriesSauces");
  a->friesSouceParent = friesSauces;
  a->friesGreenPos = Box(c.play, "FriesGreenPos", place::kFriesGreenSauce, {10, 10});
  a->friesRedPos = Box(c.play, "FriesRedPos", place::kFriesRedSauce, {10, 10});
  // Like the bottles in BuildSauceBottles, but these also carry a kind tag. Index and kind are
  // passed separately and must name the same sauce: 0 with green, 1 with red.
  auto bottle = [&](const std::string& name, SpritePtr look, Vec2 at, int index, StuffItemType kind) {
    Node* n = Piece(friesSauces, name, std::move(look), at, {70, 158});
    auto* b = n->Add<FriesSouce>();
    b->index = index;
    Tag(n, kind);
    return b;
  };
  c.fries->friesgreenSouce = bottle("FriesGreenSouce", c.greenBottle, place::kFriesGreenSauce, 0, StuffItemType::greenSouce);
  c.fries->friesredSouce = bottle("FriesRedSouce", c.redBottle, place::kFriesRedSauce, 1, StuffItemType::redSouce);
}

void BuildDustbin(Counter& c) {
  // Open: a glow behind the bin (the glow's picture is the dustbin's image, on while it is open).
  Image* glow = Picture(c.play, "DustBin", art::Shape("glow"), place::kDustbin + Vec2{0, 20}, {300, 300});
  glow->color = Color(1, 0.92f, 0.3f, 0.9f);
  // Switches off the image and not the node, so the glow's node stays active while the bin is
  // closed.
  glow->SetEnabled(false);
  c.main->DustBin = glow;
  // Added after the glow, so it covers the glow's middle and leaves a rim of light around the bin.
  Picture(c.play, "DustbinBody", art::Shape("dustbin_blue"), place::kDustbin, {170, 224});
  // 90 above the bin's centre, at (-850, -330). The body is 224 high, so this point is 22 units
  // below its top edge.
  c.anchors->dustbinDishTarget = Box(c.play, "DustbinMouth", place::kDustbin + Vec2{0, 90}, {10, 10});
}

void BuildSqueezesAndBurst(Counter& c) {
  // Both squeeze objects below get this one controller. They also stand on the same spot and start
  // switched off.
  auto squeeze = parts::AnimController({parts::SqueezeClip("Start_1", 1.0f), parts::SqueezeClip("Start_2", 1.2f)}, true);
  parts::SqueezeObject(c.play, "GreenSqueeze", c.greenBottle, Color::Rgb(0x43A047), place::kSauceSpot, squeeze,
                       c.main->greenSouceAnim)
      ->SetActive(false);
  parts::SqueezeObject(c.play, "RedSqueeze", c.redBottle, Color::Rgb(0xE53935), place::kSauceSpot, squeeze,
                       c.main->redSouceAim)
      ->SetActive(false);
  c.main->doneParticle = Kit::MakeParticles(c.play, "DoneParticle", {0, 0}, Kit::kSuccessBurst);
}

// ---- score, lives and coins

void BuildHud(Counter& c) {
  Picture(c.play, "ScorePanel", art::Shape("panel"), place::kScore, {300, 110})->preserveAspect = false;
  Image* star = Picture(c.play, "ScoreIcon", art::Emoji("star"), place::kScore + Vec2{-90, 0}, {80, 80});
  // Kept because the coins fly to this star; it must be set before the coins lambda below is
  // called.
  c.scoreIcon = star->node();
  c.main->scorText = Games::Lobby::MakeText(c.play, "ScoreText", "0", place::kScore + Vec2{40, 0}, {170, 90}, 64,
                                            Color::Rgb(0x6A3B1F));
  Picture(c.play, "LivesPanel", art::Shape("panel"), place::kLives, {300, 110})->preserveAspect = false;
  // Hearts stand at -100, -28 and 44 from the panel's centre, which leaves room for the number at
  // 110.
  for (int i = 0; i < 3; ++i)
    c.main->heartList.emplace_back(Picture(c.play, "Life" + std::to_string(i), art::Emoji("heart"),
                                           place::kLives + Vec2{-100.0f + 72.0f * static_cast<float>(i), 0}, {64, 64}));
  c.main->livesCount = Games::Lobby::MakeText(c.play, "LivesText", "3", place::kLives + Vec2{110, 0}, {70, 90}, 56,
                                              Color::Rgb(0x6A3B1F));
  // Five coins lie on one point at the customer's place, under a node that starts switched off.
  // Both sides get the same timing and the same destination, the score star.
  auto coins = [&](const std::string& name, Vec2 at) {
    Node* n = Box(c.play, name, at, {10, 10});
    for (int i = 0; i < 5; ++i) Picture(n, "Coin" + std::to_string(i), art::Emoji("coin"), {0, 0}, {64, 64});
    auto* move = n->Add<CoinMove>();
    move->DestTrans = c.scoreIcon;
    move->MoveDuration = 1400;
    move->MoveDelay = 0.08f;
    n->SetActive(false);
    return n;
  };
  c.main->leftCustomerCoinImg = coins("LeftCoins", place::kLeftTarget);
  c.main->rightCustomerCoinImg = coins("RightCoins", place::kRightTarget);
}

// ---- templates: customers, shelves, layers, cooked patties, the scoop

template <class Anim, class Rig>
Node* CustomerTemplate(Counter& c, const std::string& name, bool left) {
  // The Anim component sits on the root, while the figure with its Rig sits on a child body. The
  // bubble, the hearts and the figure are therefore separate children of the customer and can be
  // moved or faded apart from each other.
  Node* root = Box(c.templates, name, {0, 0}, {400, 640});
  auto* a = root->Add<Anim>();
  Node* body = Box(root, "CharacterParent", place::kFigure, {400, 640});
  a->characterParent = body;
  engine::anim::SkeletonImage* figure = Games::MakeCustomerFigure(body, 0, {400, 640});
  // The figure covers a 400 by 640 area, so it must let touches through or it would block what
  // lies beneath it.
  figure->catchesTouches = false;
  auto* rig = figure->node()->Add<Rig>();
  rig->character = figure;
  rig->DelayInvok = 8;
  a->characterImg = figure;
  a->sideCharacter = rig;
  a->popupAnim = 0.4f;
  // A child's patience: a four-year-old takes up to about 34 s for the longest dish (a burger with
  // both patties), and may be making the other customer's dish first, so a customer waits two and
  // a half times that from the moment it can be served (1.4 s after its order is up) to its
  // time-out: 0.5 s, then 29 s before each of its three hearts.
  a->delayCustomerLives = 29;
  a->delayHeartAnim = 1;
  a->delayRegenaratetime = 1.5f;

  // Mirrors the bubble so that it opens towards the middle of the screen: at x -810 + 300 = -510
  // for the left customer and 810 - 300 = 510 for the right.
  const float side = left ? 1.0f : -1.0f;
  parts::OrderBubbles(root, a, {place::kBubble.x * side, place::kBubble.y}, !left, 0.8f, c.greenBottle);
  // The order writes the kinds of the sauce and filling pictures into their tags.
  for (Image* img : {a->frechFriesSouce.get(), a->hotdogSouce.get(), a->sandwichSouce.get(), a->burgerSouce.get()})
    Tag(img->node(), StuffItemType::greenSouce);
  for (const auto* items : {&a->sandwichItem, &a->burgerItem})
    for (const auto& item : *items) Tag(item->node(), StuffItemType::Egg);
  // The patience hearts above the head, hidden until the order is up.
  Image* panel = Picture(root, "HealthPanel", art::Shape("panel"), place::kHearts, {230, 84});
  panel->preserveAspect = false;
  // The hearts are hidden twice: the panel's node is inactive, and the panel and each heart have
  // zero opacity. Showing them takes both steps, switching the node on and raising the opacities.
  panel->color.a = 0;
  for (int i = 0; i < 3; ++i)
    Picture(panel->node(), "Heart" + std::to_string(i), art::Emoji("heart"), {-70.0f + 70.0f * static_cast<float>(i), 0},
            {60, 60})
        ->color.a = 0;
  panel->node()->SetActive(false);
  a->healthPanel = panel->node();
  return root;
}

// The start shelf's six pieces side by side on the plank; the top breads likewise, since the
// shelf shows all three for a moment before it keeps the dish's own.
Node* StartShelfTemplate(Counter& c) {
  // Positions count from the middle of the plank. A piece's y is about half its height, so it
  // rests on the plank: the fries box is 112 high and sits at 56. The x values keep the six pieces
  // apart, from -588 to 625 on a shelf reaching 650 to each side.
  return parts::StartShelf<FastFoodShlf>(c.templates, {.shelf = {1300, 10},
                                                        .friesBox = {{-540, 56}, {96, 112}},
                                                        .friesitem = {{-370, 52}, {118, 110}},
                                                        .hotDogBreadDown = {{-150, 40}, {200, 92}},
                                                        .hotDogBun = {{80, 40}, {200, 92}},
                                                        .sandwichBreadDown = {{310, 30}, {190, 56}},
                                                        .burgerBreadDown = {{530, 34}, {190, 64}}});
}

Node* TopBreadShelfTemplate(Counter& c) {
  return parts::TopBreadShelf<FastFoodShalfBreadUP>(c.templates, {.shelf = {1300, 10},
                                                                   .hotDogBreadUp = {{-300, 46}, {220, 100}},
                                                                   .sandwichBreadUp = {{0, 34}, {210, 62}},
                                                                   .burgerBreadUp = {{300, 46}, {210, 96}}});
}

// A layer of the dish, in the layer parent's units, with its kind.
Node* Layer(Counter& c, const std::string& name, SpritePtr sprite, Vec2 size, StuffItemType kind, bool touches = false) {
  // Touches are off by default, so a layer lying on the tray does not take the touch that should
  // drag the dish. The sausage is the one layer here that asks for them.
  Image* img = Picture(c.templates, name, std::move(sprite), {0, 0}, size, touches);
  Tag(img->node(), kind);
  return img->node();
}

void BuildTemplates(Counter& c) {
  MiniGameMainManager* m = c.main;
  // The flag must agree with the Anim and Rig types, since it decides which way the bubble opens.
  m->leftCustomerObj = CustomerTemplate<LeftCustomerAnim, LeftCustomerRig>(c, "LeftCustomerObj", true);
  m->rightCustomerObj = CustomerTemplate<RightCustomerAnim, RightCustomerRig>(c, "RightCustomerObj", false);
  m->foodShalfBox = StartShelfTemplate(c);
  m->foodshalfBreadUpBox = TopBreadShelfTemplate(c);
  // Shared by the bread, the sausage and the hot dog's sauces, so they lie over one another
  // exactly. On the dish it comes to 270 by 124.5 screen units.
  const Vec2 hotDogLayer{90, 41.5f};
  c.hotDog->hotDogBreadDown =
      Layer(c, "HotDogBreadDownLayer", art::Drawn("hotdog_bun_bottom"), hotDogLayer, StuffItemType::hotdogBread);
  {
    // The only layer that is also a piece to drag: it catches touches and has a canvas and a
    // Draggable of its own.
    Node* bun = Layer(c, "HotDogBunBurn", art::Drawn("sausage_raw"), hotDogLayer, StuffItemType::hotdogBun, true);
    bun->Add<engine::ui::Canvas>();
    bun->Add<engine::ui::Draggable>();
    bun->Add<HotDogBunBurn>();
    c.hotDog->hotDogBun = bun;
  }
  c.hotDog->hotDogBreadUp =
      Layer(c, "HotDogBreadUpLayer", art::Drawn("hotdog_bun_top"), hotDogLayer, StuffItemType::hotdogBread);
  auto sauceLayer = [&](const std::string& name, const std::string& sprite, Vec2 size, StuffItemType kind) {
    Node* n = Layer(c, name, art::Drawn(sprite), size, kind);
    // Sauce layers start fully transparent, so a fresh copy shows nothing until its opacity is
    // raised.
    n->Get<Image>()->color.a = 0;
    return n;
  };
  m->redSouce = sauceLayer("RedSouceLayer", "sauce_red", hotDogLayer, StuffItemType::redSouce);
  m->greenSouce = sauceLayer("GreenSouceLayer", "sauce_green", hotDogLayer, StuffItemType::greenSouce);
  m->burgerRedSouce = sauceLayer("BurgerRedSouceLayer", "burger_sauce_red", {80, 15}, StuffItemType::redSouce);
  m->burgerGreenSouce = sauceLayer("BurgerGreenSouceLayer", "burger_sauce_green", {80, 15}, StuffItemType::greenSouce);
  // One template for the fillings of a sandwich or burger. It has no picture, and Egg is merely
  // its starting kind, so a copy needs both set before it stands for a filling.
  m->sandwichCutItem = Layer(c, "StuffLayer", nullptr, {80, 17}, StuffItemType::Egg);
  c.burger->breadDown = Layer(c, "BurgerBreadDownLayer", art::Drawn("bun_bottom"), {80, 27}, StuffItemType::burgerBread);
  c.burger->breadUp = Layer(c, "BurgerBreadUpLayer", art::Drawn("bun_top"), {80, 37}, StuffItemType::burgerBread);
  c.sandwich->breadDown =
      Layer(c, "SandwichBreadDownLayer", art::Drawn("toast_bottom"), {82, 24}, StuffItemType::sandwichBread);
  c.sandwich->sandwichBreadUp =
      Layer(c, "SandwichBreadUpLayer", art::Drawn("toast_top"), {82, 24}, StuffItemType::sandwichBread);
  m->alooTikkiBurnImg = art::Drawn("slice_aloo_tikki");
  m->meatBurnImg = art::Drawn("slice_meat");
  // A cooked patty carries the same kind as its raw drag piece, so cooking changes the picture and
  // the component but not what the patty counts as.
  auto cooked = [&](const std::string& name, const std::string& sprite, StuffItemType kind) {
    Node* n = Piece(c.templates, name, art::Drawn(sprite), {0, 0}, {120, 120});
    Tag(n, kind);
    return n;
  };
  {
    Node* n = cooked("AlooTikkiBurn", "patty_veg_cooked", StuffItemType::AlooTikki);
    auto* p = n->Add<AlooTikkiBurn>();
    // The component points at the image on its own node; the meat patty below is wired the same
    // way.
    p->alooTikkiBurnImg = n->Get<Image>();
    p->alooTikkioBurn = art::Drawn("patty_veg_cooked");
    m->alooTikkiBurn = n;
  }
  {
    Node* n = cooked("MeatBurn", "patty_meat_cooked", StuffItemType::Meat);
    auto* p = n->Add<MeatBurn>();
    p->meatBurnImg = n->Get<Image>();
    p->meatburn = art::Drawn("patty_meat_cooked");
    m->meatBurn = n;
  }
  // A template like the others: it lies at (0, 0) under the templates node, and its place on the
  // counter comes from the scoop anchors.
  Image* scoop = Picture(c.templates, "FriesScoop", art::Drawn("fries_scoop"), {0, 0}, {230, 144}, true);
  scoop->node()->Add<engine::ui::Canvas>();
  scoop->node()->Add<engine::ui::Draggable>();
  scoop->node()->Add<FriesScoop>();
  c.fries->friesScoop = scoop->node();
}

void BuildTutorialHand(Counter& c) {
  Node* hand = Node::Create("TutorialHand", c.canvasNode);
  // The last pair sets the pivot near the top of the picture, so positioning the hand puts its
  // raised fingertip, not its centre, on the spot it points at.
  hand->Add<RectLayout>()->Place({0.5f, 0.5f}, {0, 0}, {130, 130}, {0.45f, 0.96f});
  auto* handCanvas = hand->Add<engine::ui::Canvas>();
  // Gives the hand a sorting order of its own, so it stays above the play area whatever is added
  // there later.
  handCanvas->overrideSorting = true;
  handCanvas->sortingOrder = 50;
  auto* img = hand->Add<Image>(art::Emoji("hand_up"));
  img->preserveAspect = true;
  // The hand lies over the very thing the player should touch, so it must not take the touch
  // itself.
  img->catchesTouches = false;
  img->SetEnabled(false);
  c.main->tutorial = img;
}

void BuildEnd(Counter& c) {
  c.main->gameOver = Kit::MakeParticles(c.canvasNode, "GameOverParticle", {0, 500}, Kit::kConfetti);
  // The game-over part is built under the scene root, whereas the confetti above belongs to the
  // canvas.
  Games::Lobby::BuildEndlessGameOver<GameOverMiniGameFood>(c.root);
}

// Checks once that the authored data holds what play assumes; logs what is missing.
void CheckScene(const Counter& c) {
  // Writes to the log and nothing more: the scene is still used when something is missing.
  auto missing = [](const std::string& what) { engine::Log::Write("FastFoodMakerFun: scene data: " + what); };
  for (MainItemType dish : {MainItemType::FrechFries, MainItemType::Sandwich, MainItemType::Burger, MainItemType::HotDog})
    if (!c.data->ModelOf(dish)) missing("no model for a dish kind");
  // A missing model is already reported by the loop above, so it is skipped here and not logged
  // twice.
  for (MainItemType dish : {MainItemType::Sandwich, MainItemType::Burger})
    if (const MainItemsModel* m = c.data->ModelOf(dish); m && m->stuffItemsModels.size() < 8)
      missing("fewer than eight fillings");
  if (const MainItemsModel* m = c.data->ModelOf(MainItemType::HotDog); m && m->stuffItemsModels.size() < 2)
    missing("fewer than two hot-dog toppings");
  if (c.lists->souceBottle.size() > c.lists->souce.size() || c.lists->burgerSouceBottle.size() > c.lists->souce.size())
    missing("more sauce pictures than sauces");
  if (c.lists->character.empty()) missing("no customer looks");
  // Asks for at least three hearts even if lives is lower, and for more if it is higher: 5 lives
  // need 5 hearts. The cast keeps the comparison between unsigned values.
  if (c.main->heartList.size() < static_cast<size_t>(std::max(c.main->lives, 3))) missing("too few life hearts");
}

}  // namespace

// The scene, back to front: each builder adds its objects in drawing order.
void BuildScene(engine::Scene&) {
  Counter c;
  c.root = Node::Create("FastFoodMakerFun");
  BuildCameraAndCanvas(c);
  // Comes ahead of the room and the stations because they store their objects in the managers made
  // here.
  BuildManagers(c);
  BuildBackgroundAndPlayArea(c);
  // Placed before the counter, so whatever stands in the customer slots is drawn behind it.
  BuildCustomerSlots(c);
  BuildCounterAndShelves(c);
  BuildGrill(c);
  BuildFryer(c);
  BuildFillingShelf(c);
  BuildSauceBottles(c);
  // Goes before the dish, so a dish dragged to the bin is drawn in front of it.
  BuildDustbin(c);
  BuildDish(c);
  BuildFriesPieces(c);
  BuildSqueezesAndBurst(c);
  BuildHud(c);
  // Templates sit under their own node, so their place in this list does not affect the drawing
  // order of the play area. They do need the managers and the bottle pictures to exist.
  BuildTemplates(c);
  BuildTutorialHand(c);
  BuildEnd(c);
  // Must stay last: the life hearts it counts are not there until BuildHud has run.
  CheckScene(c);
}

}  // namespace Games::FastFoodMiniGame

// Passes RegisterScene to the shell under this game's identifier; the scene itself is built later,
// through the registered BuildScene.
SNACK_GAME_SCENE(game_fastfood_endless, Games::FastFoodMiniGame::RegisterScene)
