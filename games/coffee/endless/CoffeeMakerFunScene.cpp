/*
 * Builds the endless coffee shop scene in code: canvas and managers, the shop and its machine, the
 * cups, the customers, the row at the top and the popups. BuildScene runs the steps in a fixed
 * order and passes one Counter through them; a step reads the nodes and components left there by
 * earlier ones and wires what it makes into the managers. The managers therefore come first, the
 * score must exist before the coins that fly to it, and CheckSceneData runs after the last step.
 * Cups, shelf slots and order pictures are matched by their place in kCupKinds.
 */
#include "games/coffee/endless/CoffeeMakerFunScene.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "games/coffee/common/CoffeeCommon.h"
#include "games/coffee/endless/CoffeeManager.h"
#include "games/coffee/endless/CounterCustomers.h"
#include "games/coffee/endless/CounterStations.h"
#include "games/coffee/endless/GameOverMiniGameCoffee.h"
#include "games/coffee/endless/MenuManager.h"
#include "shell/catalogue/GameName.h"
#include "shell/game/GameScene.h"
#include "shell/kit/Art.h"
#include "shell/kit/CoinMove.h"
#include "shell/kit/CustomerRig.h"
#include "shell/kit/ParticlePresets.h"
#include "shell/kit/SceneMakers.h"
#include "shell/views/Builders.h"

namespace Games::CoffeeMakerMiniGame {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::ui::Image;
using engine::ui::RectLayout;
using Kit::Box;
using Kit::Picture;
using Kit::Piece;
using Kit::Stretch;
namespace shared = Games::CoffeeShared;

std::string SceneName() { return Games::ToString(Games::GameName::CoffeeMakerFun); }

void RegisterScene() { engine::SceneManager::Register(SceneName(), &BuildScene); }

namespace {

// ---- where things stand: canvas units, origin at the screen's middle, y up
namespace place {
// The bases lie out of sight: a customer 380 wide at 1400 begins at 1210, past the background's
// edge at 1200. The targets are where the customers stand, on both sides of the machine.
constexpr Vec2 kLeftBase{-1400, -40};
constexpr Vec2 kLeftTarget{-700, -40};
constexpr Vec2 kRightBase{1400, -40};
constexpr Vec2 kRightTarget{700, -40};
constexpr Vec2 kCustomerSize{380, 600};
constexpr float kCounterY = -410;
constexpr Vec2 kMachine{0, -50};
constexpr Vec2 kMachineButton{115, 20};
constexpr Vec2 kCupOnMachine{0, -185};
// Just above the cup's rim: a mug 187 high at scale 0.88, centred at -185, ends at about -102.7.
constexpr Vec2 kNozzle{0, -95};
constexpr float kLargeCupScale = 0.88f;
constexpr Vec2 kShelf{0, 160};  // just over the machine: its cups stand clear of the decoration buttons
constexpr float kShelfCupY = 62;  // above the shelf's middle
constexpr float kShelfCupStep = 105;
constexpr Vec2 kCarpet{-330, -235};
constexpr Vec2 kBottle{330, -200};
constexpr Vec2 kBottleTarget{-430, 40};
// Has the x of kCarpet, so that the ice cream falls onto the cup standing there; move the two
// together.
constexpr Vec2 kIceCreamStream{-330, 110};
constexpr Vec2 kDustbin{455, -315};
constexpr Vec2 kDecorationRow{0, 362};  // between the shelf cups and the hearts, pause and score
constexpr float kDecorationStep = 120;
// The top row is tight: hearts from -340 to -40, pause from -25 to 85, score from 100 to 360, with
// gaps of 15 units.
constexpr Vec2 kHearts{-190, 492};
constexpr Vec2 kPause{30, 476};  // between the hearts and the score, wholly on the screen
constexpr Vec2 kScore{230, 492};
}  // namespace place

constexpr int kPatienceHearts = 5;

// What the building steps hand to one another. It lives only while BuildScene runs, so listeners
// and components must keep the pointers they need, not a reference to this struct.
struct Counter {
  Node* root = nullptr;
  Node* canvasNode = nullptr;
  engine::ui::Group* canvasGroup = nullptr;
  Node* templates = nullptr;
  Node* play = nullptr;
  CoffeeManager* main = nullptr;
  TargetObjects* anchors = nullptr;
  LargeCupObjectParent* cups = nullptr;
  CoffeeParticles* streams = nullptr;
  MenuManager* menus = nullptr;
  Node* scoreNode = nullptr;
};


void BuildCanvasAndManagers(Counter& c) {
  const Kit::SceneCanvas sc = Kit::CameraAndCanvas(c.root, "CoffeeFun", Color::Rgb(0xFFE3C2));
  c.canvasNode = sc.canvasNode;
  c.canvasGroup = sc.group;
  c.templates = Kit::Templates(c.canvasNode);

  Node* managers = Node::Create("Managers", c.root);
  c.anchors = managers->Add<TargetObjects>();
  c.main = managers->Add<CoffeeManager>();
  c.streams = managers->Add<CoffeeParticles>();
  c.menus = managers->Add<MenuManager>();
  CoffeeManager* m = c.main;
  m->canvas = c.canvasGroup;
  m->characterSwipDelay = 1;
  m->delayAnim = 0.5f;
  m->coffeeFillAnim = 1.5f;
  m->callSecondchar = 2;
  m->tutorialFadeAnim = 0.4f;
  m->tutorialAnim = 1;
  // Has to agree with the three hearts and the text "3" that BuildHud makes.
  m->lives = 3;
  m->characterList = Games::CustomerLooks();
  // popupCup comes out in the order of kCupKinds, as do the large cups and the shelf slots, so one
  // index means the same kind in all three.
  shared::OrderLists(m->coffeeDecorate, m->decorationItemsList, m->popupCup);
  // Half the orders come with an ice cream.
  m->IceCreamList = {nullptr, Kit::Emoji("soft_ice_cream")};
  m->btnOnImg = Kit::Shape("machine_button_on");
  m->btnOffImg = Kit::Shape("machine_button_off");
}

void BuildBackgroundAndCounter(Counter& c) {
  Picture(c.canvasNode, "Background", Kit::Shape("bg_coffee"), {0, 0}, {2400, 1350});
  c.play = Stretch(c.canvasNode, "PlayArea");
  TargetObjects* a = c.anchors;
  // These four places are made before the counter row, so whatever is put under them is drawn
  // behind the counter.
  a->leftCustomerBasePos = Box(c.play, "LeftCustomerBase", place::kLeftBase, place::kCustomerSize);
  a->rightCustomerBasePos = Box(c.play, "RightCustomerBase", place::kRightBase, place::kCustomerSize);
  a->leftCustomrtTargetPos = shared::Area(c.play, "LeftCustomerTarget", place::kLeftTarget, {360, 560});
  a->rightCustomrtTargetPos = shared::Area(c.play, "RightCustomerTarget", place::kRightTarget, {360, 560});
  shared::CounterRow(c.play, place::kCounterY);
  Picture(c.play, "WallShelf", Kit::Shape("shelf"), place::kShelf, {800, 130});
  a->cupShalfTarget = Box(c.play, "CupShelfPlace", place::kShelf, {10, 10});
  // The plate is 70 units lower than the area, under the foot of a large cup centred there: the
  // foot is at about -317, and the plate reaches from -361 to -249.
  Picture(c.play, "CarpetPlate", Kit::Shape("plate"), {place::kCarpet.x, place::kCarpet.y - 70}, {260, 112});
  a->cupCarpetTarget = shared::Area(c.play, "Carpet", place::kCarpet, {220, 220});
}

void BuildMachine(Counter& c) {
  CoffeeManager* m = c.main;
  Picture(c.play, "CoffeeMachine", Kit::Shape("coffee_machine"), place::kMachine, {360, 440});
  Image* btn = Picture(c.play, "MachineButton", Kit::Shape("machine_button_off"), place::kMachineButton, {96, 100}, true);
  m->machineBtn = btn->node()->Add<engine::ui::Button>();
  m->machineBtn->onClick.AddListener(m, &CoffeeManager::TapOnMachineBtn);
  // Wider and higher than a large cup, which is about 150 by 165 after scaling, so a drop need not
  // be exact.
  c.anchors->fillCupTarget = shared::Area(c.play, "MachineCupSpot", {0, -120}, {300, 340});
  c.anchors->largeCupTargetPos = Box(c.play, "LargeCupRest", place::kCupOnMachine, {10, 10});
  m->coffeeParticle =
      shared::Pour(c.play, "CoffeeStream", place::kNozzle, shared::CoffeeBrown(), Color::Rgb(0x5A3118), 18, 60);
  m->iceCreamParticle =
      shared::Pour(c.play, "IceCreamStream", place::kIceCreamStream, Color::White(), Color::Rgb(0xFFE1EC), 26, 50);
}

// The large cups, one per kind, resting under the machine until a shelf cup puts one there.
void BuildLargeCups(Counter& c) {
  Node* holder = Box(c.play, "LargeCups", {0, 0}, {10, 10});
  holder->SetLocalScale({place::kLargeCupScale, place::kLargeCupScale, 1});
  c.cups = holder->Add<LargeCupObjectParent>();
  c.main->parent = c.cups;
  std::vector<Node*> made;
  for (const auto& kind : shared::kCupKinds) {
    // The holder's scale applies to its children's positions too, so the position is divided by it
    // first: -185 / 0.88 is about -210.2, which the holder brings back to -185.
    Node* n = Piece(holder, kind.id, nullptr, place::kCupOnMachine / place::kLargeCupScale, kind.size);
    n->Get<Image>()->color = Color(1, 1, 1, 0);
    n->Add<engine::ui::Group>();
    auto* cup = n->Add<FillCupPhase>();
    cup->fillCupName = kind.id;
    // Made before the cup pictures, so it lies behind them. On a mug it is centred at about 103
    // and is 120 high, so its foot at about 43 is hidden below the rim at 93.5.
    Image* ice = Picture(n, "IceCream", Kit::Emoji("soft_ice_cream"), {0, kind.size.y * 0.55f}, {120, 120});
    ice->type = engine::ui::ImageType::Filled;
    ice->fillMethod = engine::ui::FillMethod::Vertical;
    ice->fillOrigin = engine::ui::FillOrigin::Bottom;
    ice->fillAmount = 0;
    const shared::CupPictures pictures = shared::AddCupPictures(n, kind);
    cup->coffee = pictures.coffee;
    cup->decorationImg = pictures.decoration;
    cup->fullCup = pictures.cup;
    cup->IceCream = ice;
    Image* chosen = Picture(n, "ChosenDecoration", nullptr, {0, 0}, {10, 10});
    chosen->color.a = 0;
    chosen->SetEnabled(false);
    cup->fullDecorateImg = chosen;
    // CupStreams takes the first active cup for the one at the machine, so all of them must start
    // inactive.
    n->SetActive(false);
    c.cups->largeCupParent.push_back(cup);
    made.push_back(n);
  }
  CoffeeParticles* s = c.streams;
  // SetCups pairs by position, and this list follows kCupKinds. The green mug and the glass get
  // 0.28, the other five mugs 0.3.
  s->SetCups(made, 0.3f, 0.28f);
  s->skyBlueIceCream = 0.55f;
  s->cupIceCream = 0.5f;
}

// The cup shelf's template: one cup of each kind standing on the shelf.
void BuildShelfTemplate(Counter& c) {
  Node* shelf = Box(c.templates, "CupShelf", {0, 0}, {800, 10});
  // Centres the row: half of six steps of 105 puts the first cup at -315 and the seventh at 315.
  const float first = -place::kShelfCupStep * (shared::kCupKindCount - 1) / 2.0f;
  for (int i = 0; i < shared::kCupKindCount; ++i) {
    const auto& kind = shared::kCupKinds[i];
    const engine::Vec2 size = kind.size * 0.5f;
    // Adding half the height puts the foot of each cup on one line whatever its size: a mug 93.5
    // high is centred at 78.75 and the glass, 94.5 high, at 79.25, and both end at 32.
    Node* n = Piece(shelf, std::string("Shelf_") + kind.id, shared::CupPicture(kind),
                    {first + place::kShelfCupStep * static_cast<float>(i), place::kShelfCupY + size.y / 2 - 30}, size);
    auto* slot = n->Add<CupShalfPhase>();
    Image* carried = Picture(n, "Carried", shared::CupPicture(kind), {0, 0}, size * 1.25f);
    carried->color.a = 0;
    slot->cupImg = carried;
    slot->cup = shared::CupPicture(kind);
    slot->color = Color(1, 1, 1, 0);
    // The same id is the large cup's fillCupName, and the index below is that cup's place in
    // largeCupParent.
    slot->cupShalfName = kind.id;
    slot->index = i;
  }
  c.main->cupShalfObject = shelf;
}

void BuildDecorationButtons(Counter& c) {
  // With a step of 120 and buttons of 110, neighbours are 10 units apart.
  c.main->DecorationsButtonsHolder = shared::DecorationButtons(c.play, place::kDecorationRow, place::kDecorationStep, 110);
}

void BuildBottleAndDustbin(Counter& c) {
  Node* bottle = Piece(c.play, "IceCreamBottle", Kit::Shape("sauce_bottle_yellow"), place::kBottle, {96, 216});
  bottle->Add<IceCreameDragBottle>();
  c.main->iceCreamObj = bottle;
  c.anchors->iceCreamTarget = shared::Area(c.play, "IceCreamTarget", place::kBottleTarget, {220, 260});
  Image* bin = Picture(c.play, "Dustbin", Kit::Shape("dustbin_pink"), place::kDustbin, {150, 198});
  c.main->DustBin = bin;
  c.anchors->dustbinPocornTarget = Box(c.play, "DustbinSpot", place::kDustbin, {10, 10});
}

// The hearts, the pause button and the score, in a row at the top.
void BuildHud(Counter& c) {
  CoffeeManager* m = c.main;
  Node* hearts = Box(c.play, "Hearts", place::kHearts, {300, 96});
  Picture(hearts, "HeartsPanel", Kit::Shape("panel"), {0, 0}, {300, 100})->preserveAspect = false;
  for (int i = 0; i < 3; ++i)
    m->heartList.emplace_back(Picture(hearts, "Heart" + std::to_string(i), Kit::Emoji("heart"),
                                      {-90.0f + 90.0f * static_cast<float>(i), 0}, {76, 76}));
  m->livesCount = Games::Lobby::MakeText(hearts, "LivesCount", "3", {0, -70}, {100, 40}, 30, Color::Rgb(0x8A3A12));
  m->livesCount->node()->SetActive(false);
  Node* score = Box(c.play, "Score", place::kScore, {260, 96});
  Picture(score, "ScorePanel", Kit::Shape("panel"), {0, 0}, {260, 100})->preserveAspect = false;
  Picture(score, "ScoreCoin", Kit::Emoji("coin"), {-80, 0}, {72, 72});
  m->scorText = Games::Lobby::MakeText(score, "ScoreText", "0", {40, 0}, {160, 90}, 60, Color::Rgb(0x8A3A12));
  // Kept for Coins, which reads it as the destination, so this step has to run before
  // BuildCustomers.
  c.scoreNode = score;
  auto* pause = Games::Lobby::MakeRoundButton(c.play, "PauseButton", true, "pause", place::kPause, 110);
  // The cast makes the object and the method belong to the same class, the base that PauseGame is
  // named from.
  pause->onClick.AddListener(static_cast<Games::Lobby::MenuManagerBase*>(c.menus), &Games::Lobby::MenuManagerBase::PauseGame);
}

// The coins that fly from a served customer to the score.
Node* Coins(Counter& c, const std::string& name, Vec2 at) {
  Node* n = Box(c.play, name, at, {10, 10});
  for (int i = 0; i < 5; ++i) Picture(n, "Coin" + std::to_string(i), Kit::Emoji("coin"), {0, 0}, {70, 70});
  auto* move = n->Add<CoinMove>();
  move->DestTrans = c.scoreNode;
  move->MoveDuration = 1400;
  move->MoveDelay = 0.08f;
  n->SetActive(false);
  return n;
}

// A customer's template: figure, bubble with the order (cup, decoration, ice cream), and for the
// left and right customers the patience hearts beside the head.
template <class Customer, class Rig>
Node* CustomerTemplate(Counter& c, const std::string& name, bool bubbleLeft, bool patience) {
  Node* root = Box(c.templates, name, {0, 0}, place::kCustomerSize);
  auto* who = root->Add<Customer>();
  Node* body = Box(root, "CharacterParent", {0, 0}, place::kCustomerSize);
  who->characterParent = body;
  const shared::BubblePlace bubble{{70, 285}, {105, 330}, {0, 425}, {380, 250}};
  const shared::CustomerParts parts = shared::MakeCustomer(root, body, place::kCustomerSize, bubbleLeft, bubble);
  shared::Dress<Rig>(who, parts, 0.3f);
  // With patience, three pictures share the cloud, at -105, 10 and 120; without it, two stand at
  // -60 and 60.
  who->cupImg = Picture(parts.cloud3, "OrderCup", nullptr, {patience ? -105.0f : -60.0f, 0}, {110, 120});
  who->decorationImg = Picture(parts.cloud3, "OrderDecoration", nullptr, {patience ? 10.0f : 60.0f, 0}, {96, 96});
  // Decided by the customer type, not by the patience argument: a type with an iceCream field gets
  // the ice cream and the hearts. The argument must agree with the type, or the cup and decoration
  // are spaced for the other case.
  if constexpr (requires { who->iceCream; }) {
    who->iceCream = Picture(parts.cloud3, "OrderIceCream", nullptr, {120, 0}, {96, 96});
    who->popupAnim = 0.3f;
    // Patient enough for a child: a careful child's slowest cup (shelf cup, machine, carpet,
    // decoration, ice cream and serve, a look before each step) takes about 19 s, and a customer
    // waits two and a half of those from the moment it can be served (5 hearts of 10 s: 49 s), as
    // the child may be making the other customer's cup first.
    who->delayCustomerLives = 10;
    who->delayHeartAnim = 0.5f;
    who->delayRegenaratetime = 1;
    // The hearts stand on the side of the bubble: 250 to the right of the left customer, so at x
    // -450 once it is at its target, and 250 to the left of the right one, at 450.
    const float side = bubbleLeft ? -1.0f : 1.0f;
    Node* panel = Box(root, "HealthPanel", {250 * side, 225}, {96, 300});
    auto* panelImg = panel->Add<Image>(Kit::Shape("panel"));
    panelImg->catchesTouches = false;
    panel->Add<engine::ui::Group>();
    // Centred in the panel from top to bottom, the first heart at y 112 and the fifth at -112.
    for (int i = 0; i < kPatienceHearts; ++i)
      Picture(panel, "Heart" + std::to_string(i), Kit::Emoji("heart"), {0, 112.0f - 56.0f * static_cast<float>(i)},
              {50, 50});
    panel->SetActive(false);
    who->healthPanel = panel;
  }
  return root;
}

void BuildCustomers(Counter& c) {
  CoffeeManager* m = c.main;
  // The tutorial customer has the left customer's rig and, like it, the bubble on the right; only
  // the right customer's parts are mirrored, toward the middle of the screen.
  m->TutorialCustomerObj = CustomerTemplate<TutorialCharacterAnim, LeftCustomerRig>(c, "TutorialCustomer", false, false);
  m->leftCustomerObj = CustomerTemplate<LeftCustomer, LeftCustomerRig>(c, "LeftCustomer", false, true);
  m->rightCustomerObj = CustomerTemplate<RightCustomer, RightCustomerRig>(c, "RightCustomer", true, true);
  m->leftCustomerCoinImg = Coins(c, "LeftCoins", place::kLeftTarget);
  m->rightCustomerCoinImg = Coins(c, "RightCoins", place::kRightTarget);
}

void BuildHandAndEffects(Counter& c) {
  CoffeeManager* m = c.main;
  m->doneParticle = Kit::MakeParticles(c.play, "DoneParticle", {0, 0}, Kit::kSuccessBurst);
  m->tutorial = Kit::TutorialHandPicture(c.canvasNode);
  m->gameOver = Kit::MakeParticles(c.canvasNode, "GameOverParticle", {0, 500}, Kit::kConfetti);
}

// The pause popup over everything: Play resumes, Home leaves for the map.
void BuildPausePopup(Counter& c) {
  Node* popups = Stretch(c.canvasNode, "Popups");
  // Drawn above the tutorial hand's own canvas: the hand stays under an open popup.
  auto* above = popups->Add<engine::ui::Canvas>();
  above->overrideSorting = true;
  above->sortingOrder = Kit::kTutorialHandSorting + 10;
  c.menus->popups = popups;
  Games::Lobby::PopupFrame f = Games::Lobby::MakePopupFrame(popups, "PausePopUp", "Paused", {1000, 700});
  // The tint takes the touches around the panel, so that they do not reach the play area behind an
  // open popup.
  if (auto* tint = f.tint) {
    tint->color.a = 1;
    tint->catchesTouches = true;
  }
  Picture(f.body, "PauseIcon", Kit::Emoji("coffee"), {0, 80}, {200, 200});
  // Copied out so that the listeners capture the pointer itself; a captured reference to c would
  // dangle once BuildScene returns.
  MenuManager* menus = c.menus;
  auto* resume = Games::Lobby::MakePillButton(f.panel, "ResumeButton", "green", "play", "Play", {220, -230}, {360, 0});
  resume->onClick.AddListener([menus] { menus->UnpauseGame(); });
  auto* home = Games::Lobby::MakeRoundButton(f.panel, "PauseHomeButton", false, "home", {-220, -230}, 180);
  home->onClick.AddListener([menus] { menus->HomeButton(); });
  f.root->Add<Manu>();
  f.root->SetActive(false);
  menus->pausePopUp = f.root;
}

}  // namespace

void BuildScene(engine::Scene&) {
  Counter c;
  c.root = Node::Create("CoffeeMakerFun");
  BuildCanvasAndManagers(c);
  BuildBackgroundAndCounter(c);
  BuildMachine(c);
  BuildLargeCups(c);
  BuildShelfTemplate(c);
  BuildDecorationButtons(c);
  BuildBottleAndDustbin(c);
  BuildHud(c);
  BuildCustomers(c);
  BuildHandAndEffects(c);
  BuildPausePopup(c);
  Games::Lobby::BuildEndlessGameOver<GameOverMiniGameCoffee>(c.root);
  // Runs last, when the fields that the steps above fill are set.
  c.main->CheckSceneData();
}

}  // namespace Games::CoffeeMakerMiniGame

SNACK_GAME_SCENE(game_coffee_endless, Games::CoffeeMakerMiniGame::RegisterScene)
