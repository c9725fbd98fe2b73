/*
 * Builds the endless counter in code: camera, canvas, customer templates, the draggable candy,
 * dustbin, coins, menus and touch guards. BuildScene makes each node and hands it to the fields of
 * the counter, the target manager or the scene manager component, which work from those references
 * during play. The managers come first because the counter's anchors are written into them, and
 * the coins get their destination only after the score panel exists. Customers are made here only
 * as templates; the counter clones them later. The wiring ends with a check that the counter has
 * the parts it needs.
 */
#include "games/cotton_candy/endless/CottonCandyFunScene.h"

#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollView.h"
#include "games/cotton_candy/endless/Counter.h"
#include "games/cotton_candy/endless/Customers.h"
#include "games/cotton_candy/endless/Manager.h"
#include "shell/catalogue/GameName.h"
#include "shell/game/GameScene.h"
#include "shell/kit/Art.h"
#include "shell/kit/CoinMove.h"
#include "shell/kit/CustomerFigure.h"
#include "shell/kit/CustomerRig.h"
#include "shell/kit/ParticlePresets.h"
#include "shell/kit/SceneMakers.h"
#include "shell/views/Builders.h"

namespace Games::CottonCandyMiniGame {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::ui::Image;
using engine::ui::RectLayout;

std::string SceneName() { return Games::ToString(Games::GameName::cottonCandyFun); }
// Registration stores the builder under the scene's name, so both must use SceneName for a load by
// that name to find it.
void RegisterScene() { engine::SceneManager::Register(SceneName(), &BuildScene); }

namespace {

SpritePtr Drawn(const std::string& name) { return Games::Kit::Asset("art/cotton_candy/" + name); }
SpritePtr Emoji(const std::string& name) { return Games::Kit::Emoji(name); }
SpritePtr Shape(const std::string& name) { return Games::Kit::Shape(name); }
Node* Box(Node* parent, const std::string& name, Vec2 pos, Vec2 size) { return Games::Kit::Box(parent, name, pos, size); }
Image* Pic(Node* parent, const std::string& name, SpritePtr s, Vec2 pos, Vec2 size, bool touches = false) {
  return Games::Kit::Picture(parent, name, std::move(s), pos, size, touches);
}
engine::ui::Group* GroupOn(Node* n, float alpha = 1) {
  auto* g = n->Add<engine::ui::Group>();
  g->alpha = alpha;
  return g;
}

constexpr float kCustomerY = -20;
constexpr float kSideX = 560;

// A customer's patience: the wait before each of its three hearts dims, and the dimming. A child
// takes about 25 s for a candy (ten taps and a drag, a look before each), and a customer waits at
// least 2.5 candies' time from the moment it can be served (the child may be making the other
// customer's candy first): 3 x 21 s from its hearts' showing, 62 s from its first chance of a candy.
constexpr float kEachHeart = 21;
constexpr float kHeartDimming = 0.5f;

// A customer template: the bobbing figure, the three cloud puffs (the last showing the order) and
// the patience hearts (not for the tutorial customer). `side` -1 left, +1 right.
template <class Cloud>
Node* CustomerTemplate(const std::string& name, float side, bool hearts) {
  // One template function serves three cloud types. What a type lacks is skipped at compile time
  // by the requires tests below, so a new cloud type only needs the cloud, order and figure
  // fields.
  Node* t = Node::CreateTemplate(name);
  t->Add<RectLayout>()->Place({0.5f, 0.5f}, {0, 0}, {400, 700});
  Node* bob = Box(t, "CharacterParent", {0, 0}, {300, 470});
  engine::anim::SkeletonImage* figure = Games::MakeCustomerFigure(bob, 0, {300, 470});
  // The casts give both branches one common type; the rig sits on the figure's node, and side
  // picks its class.
  CustomerRigBase* rig = side < 0 ? static_cast<CustomerRigBase*>(figure->node()->Add<LeftCustomerRig>())
                                  : static_cast<CustomerRigBase*>(figure->node()->Add<RightCustomerRig>());
  rig->character = figure;
  // For the left customer (side -1) toward is +1, putting the puffs at x 150, 190 and 250; the
  // right customer gets the same values negated.
  const float toward = -side;  // the cloud floats towards the middle
  Node* c1 = Pic(t, "Cloud1", Shape("cloud_puff"), {toward * 150, 190}, {60, 45})->node();
  Node* c2 = Pic(t, "Cloud2", Shape("cloud_puff"), {toward * 190, 235}, {90, 66})->node();
  Node* c3 = Pic(t, "Cloud3", Shape("order_cloud"), {toward * 250, 320}, {380, 260})->node();
  // The puffs start at zero scale, so a fresh clone shows no order until its cloud is scaled up.
  for (Node* c : {c1, c2, c3}) c->SetLocalScale({0, 0, 0});
  auto* cloud = t->Add<Cloud>();
  cloud->cloud1 = c1;
  cloud->cloud2 = c2;
  cloud->cloud3 = c3;
  // The five order pictures start without a sprite. SetOrder of the counter fills them on each
  // clone, so the template itself carries no order.
  cloud->stick = Pic(c3, "Stick", nullptr, {0, -55}, {30, 130});
  cloud->shape = Pic(c3, "Shape", nullptr, {0, 25}, {150, 150});
  cloud->candy = Pic(c3, "Candy", nullptr, {-40, 20}, {56, 56});
  cloud->fruit = Pic(c3, "Fruit", nullptr, {40, 30}, {56, 56});
  cloud->flower = Pic(c3, "Flower", nullptr, {0, 75}, {56, 56});
  // Only cloud types with a patience timer have these fields; for the others the block isn't
  // compiled at all.
  if constexpr (requires { cloud->delayCustomerLives; }) {
    cloud->delayCustomerLives = kEachHeart;
    cloud->delayHeartAnim = kHeartDimming;
  }
  cloud->sideCharacter = rig;
  cloud->character = figure;
  cloud->characterParent = bob;
  if constexpr (requires { cloud->healthPanel; }) {
    if (hearts) {
      Image* panel = Pic(t, "HealthPanel", Shape("panel"), {0, -175}, {260, 90});
      panel->preserveAspect = false;
      // Panel and hearts start transparent and the panel node inactive, so patience stays hidden
      // on a new clone. The hearts stand at x -75, 0 and 75.
      panel->color = {1, 1, 1, 0};
      GroupOn(panel->node());
      for (int i = 0; i < 3; ++i)
        Pic(panel->node(), "Heart" + std::to_string(i + 1), Emoji("heart"), {-75 + 75 * static_cast<float>(i), 0}, {64, 64})
            ->color = {1, 1, 1, 0};
      panel->node()->SetActive(false);
      cloud->healthPanel = panel->node();
    }
  }
  return t;
}

engine::ui::Button* RoundIcon(Node* parent, const std::string& name, SpritePtr icon, Vec2 pos, float size) {
  return Games::Kit::RoundButton(parent, name, std::move(icon), pos, size);
}

}  // namespace

void BuildScene(engine::Scene&) {
  Node* root = Node::Create("cottonCandyFun");
  Node* camNode = Node::Create("Main Camera", root);
  camNode->tag = "MainCamera";
  camNode->SetLocalPosition({0, 0, -10});
  auto* camera = camNode->Add<engine::Camera>();
  camera->backgroundColor = Color::Rgb(0xFFE3F1);
  Node* canvasNode = Node::Create("CottonFunCanvas", root);
  canvasNode->Add<RectLayout>();
  auto* canvas = canvasNode->Add<engine::ui::Canvas>();
  canvas->mode = engine::ui::CanvasMode::Camera;
  canvas->camera = camera;

  // These components exist before the counter's nodes because the code below stores anchors, menus
  // and groups in them as it goes.
  Node* managers = Node::Create("Managers", root);
  auto* manager = managers->Add<CottonCandyMiniGameManager>();
  manager->canvas = GroupOn(canvasNode);
  managers->Add<BlockClicks>();
  auto* targets = managers->Add<TargetManager>();

  Pic(canvasNode, "Background", Shape("bg_cotton_candy"), {0, 0}, {2400, 1350});
  Node* coreNode = Games::Kit::Stretch(canvasNode, "Counter");
  auto* core = coreNode->Add<DecorationsMenuScript>();

  // ---- the parts
  for (const char* s : {"white", "pink", "blue", "yellow", "green", "purple"}) core->stickes.push_back(Drawn(std::string("stick_") + s));
  // The order inside these lists matters: the tutorial orders by index, stick 2, shape 1, candy 2,
  // fruit 0 and flower 3, which here are blue, round, chocolate, strawberry and the sparkling
  // heart. Moving an entry changes the tutorial's order.
  for (const char* s : {"heart", "round", "star", "flower"}) core->shapes.push_back(Drawn(std::string("shape_") + s + "_coloured"));
  for (const char* s : {"candy", "lollipop", "chocolate", "cookie", "doughnut"}) core->decorateCandy.push_back(Emoji(s));
  for (const char* s : {"strawberry", "cherries", "blueberries", "grapes", "banana"}) core->decorateFruit.push_back(Emoji(s));
  for (const char* s : {"hibiscus", "tulip", "sunflower", "sparkling_heart"}) core->flower.push_back(Emoji(s));
  // The strip shows fruit and candy, while orders and the candy's parts are taken from
  // decorateFruit and decorateCandy. The copies keep one index meaning the same item in both.
  core->fruit = core->decorateFruit;
  core->candy = core->decorateCandy;

  // ---- the anchors and the customers' places
  targets->leftBaseMenu = Box(coreNode, "LeftBase", {-1300, kCustomerY}, {10, 10});
  targets->rightBaseMenu = Box(coreNode, "RightBase", {1300, kCustomerY}, {10, 10});
  targets->leftEndPoint = Box(coreNode, "LeftEndPoint", {-kSideX, kCustomerY}, {200, 330})->Get<RectLayout>();
  targets->rightEndPoint = Box(coreNode, "RightEndPoint", {kSideX, kCustomerY}, {200, 330})->Get<RectLayout>();
  targets->LeftCharacterCandy = Box(coreNode, "LeftCharacterCandy", {-kSideX, 0}, {360, 520})->Get<RectLayout>();
  targets->RightCharacterCandy = Box(coreNode, "RightCharacterCandy", {kSideX, 0}, {360, 520})->Get<RectLayout>();
  // The template's cloud type must match how the counter looks it up: NewCustomer asks for the
  // left, right or tutorial cloud to find the figure and the rig.
  core->leftTemplate = CustomerTemplate<LeftCloudAnim>("LeftCustomer", -1, true);
  core->rightTemplate = CustomerTemplate<RightCloudAnim>("RightCustomer", 1, true);
  core->tutorialTemplate = CustomerTemplate<TutorialLeftCloudAnim>("TutorialCustomer", -1, false);
  // Seconds: a customer slides in for 1.5, and the second one is created 3 after the endless game
  // starts, so the first has arrived by then.
  core->characterSwipDelay = 1.5f;
  core->callSecondChar = 3;
  core->regerateCustomer = 1;
  core->delayMenuAnim = 0.5f;

  // ---- the counter and the candy on it
  Image* counter = Pic(coreNode, "CounterFront", Shape("counter"), {0, -400}, {1200, 347});
  counter->preserveAspect = false;
  core->resetCandyPos = Box(coreNode, "CandyHome", {0, -200}, {10, 10});
  {
    // The candy's own picture is transparent but takes touches, so the whole 220 by 380 area can
    // be grabbed, even between the visible parts.
    Image* look = Pic(coreNode, "Candy", nullptr, {0, -200}, {220, 380}, true);
    look->color = {1, 1, 1, 0};
    Node* candy = look->node();
    candy->Add<engine::ui::Canvas>();
    candy->Add<engine::ui::Draggable>();
    GroupOn(candy);
    // Each part is a separate picture without a sprite; the counter cross-fades the chosen item
    // into it and clears it for the next candy.
    core->stickImg = Pic(candy, "StickPart", nullptr, {0, -80}, {44, 240});
    core->CottonBag = Pic(candy, "ShapePart", nullptr, {0, 60}, {220, 220});
    core->candyImg = Pic(candy, "CandyPart", nullptr, {-55, 60}, {80, 80});
    core->fruitImg = Pic(candy, "FruitPart", nullptr, {55, 80}, {80, 80});
    core->flowerImg = Pic(candy, "FlowerPart", nullptr, {0, 140}, {80, 80});
    candy->Add<DragAndDropCandy>()->delayScaleAnim = 0.4f;
    core->candyDoneObj = candy;
  }

  // ---- the dustbin and its hint
  targets->dustbinBasePos = Box(coreNode, "DustbinBase", {360, -800}, {10, 10});
  targets->dustbinTargetPos = Box(coreNode, "DustbinTarget", {360, -300}, {10, 10});
  Image* bin = Pic(coreNode, "Dustbin", Shape("dustbin_pink"), {360, -800}, {200, 264});
  bin->SetEnabled(false);
  core->leftDustBin = bin;
  // A child of the bin, so the spot for a dropped candy travels with it when the bin slides.
  targets->dustbinCandyTarget = Box(bin->node(), "DustbinCandyTarget", {0, 60}, {10, 10});
  Node* binHint = Pic(coreNode, "DustbinHint", Emoji("hand_up"), {0, -200}, {120, 120})->node();
  core->dustbinTutorial = GroupOn(binHint, 0);

  // ---- the coins
  for (int side : {-1, 1}) {
    // Five coins lie stacked on each customer's spot; the CoinMove on their parent holds the
    // timing and the destination.
    Node* coins = Box(coreNode, side < 0 ? "LeftCoins" : "RightCoins", {kSideX * static_cast<float>(side), 0}, {10, 10});
    for (int i = 0; i < 5; ++i) Pic(coins, "Coin" + std::to_string(i + 1), Emoji("coin"), {0, 0}, {70, 70});
    auto* move = coins->Add<CoinMove>();
    move->MoveDuration = 1500;
    move->MoveDelay = 0.08f;
    (side < 0 ? core->leftCustomerCoinImg : core->rightCustomerCoinImg) = coins;
  }

  // ---- the menu layer: the score, the lives and the two side panels
  Node* menu = Games::Kit::Stretch(canvasNode, "Menu");
  manager->canvasMenu = GroupOn(menu, 1);
  Image* scoreBack = Pic(menu, "ScorePanel", Shape("panel"), {0, 470}, {300, 110});
  scoreBack->preserveAspect = false;
  Pic(scoreBack->node(), "Coin", Emoji("coin"), {-90, 0}, {70, 70});
  core->scorText = Games::Lobby::MakeText(scoreBack->node(), "ScoreText", "0", {40, 0}, {180, 100}, 64, Color::Rgb(0xC2185B));
  // Set only now, since the score panel is made after the coins.
  for (auto* coins : {core->leftCustomerCoinImg.get(), core->rightCustomerCoinImg.get()})
    coins->Get<CoinMove>()->DestTrans = scoreBack->node();
  // The hearts stand at x 640, 720 and 800. CheckSceneData wants at least as many as the larger of
  // the starting lives and the revive lives, so raising either count means adding hearts here.
  for (int i = 0; i < 3; ++i)
    core->heartList.push_back(Pic(menu, "Life" + std::to_string(i + 1), Emoji("heart"), {640 + 80 * static_cast<float>(i), 470}, {70, 70}));
  core->livesCount = Games::Lobby::MakeText(menu, "LivesCount", "3", {900, 470}, {80, 80}, 52, Color::Rgb(0xC2185B));
  core->lives = 3;

  // At x -1150 and 200 wide, the panel ends at -1050, outside the visible edge of -960. Its target
  // at -850 brings it fully into view; the right panel mirrors this.
  Node* left = Box(menu, "LeftMenu", {-1150, -40}, {200, 880});
  Pic(left, "Panel", Shape("panel"), {0, 0}, {200, 880})->preserveAspect = false;
  auto* panel = left->Add<LeftPanelCandy>();
  struct GroupButton {
    const char* name;
    int group;
    SpritePtr icon;
  };
  // The second value is the group number that CreateDecorations switches on. The buttons run from
  // stick to flower in the order a candy is built, so the numbers aren't in sequence: 2, 1, 3, 4,
  // 5.
  const GroupButton groups[] = {{"StickButton", 2, Drawn("stick_pink")}, {"ShapeButton", 1, Drawn("shape_heart_coloured")},
                                {"FruitButton", 3, Emoji("strawberry")}, {"CandyButton", 4, Emoji("candy")},
                                {"FlowerButton", 5, Emoji("hibiscus")}};
  for (int i = 0; i < 5; ++i) {
    engine::ui::Button* b = RoundIcon(left, groups[i].name, groups[i].icon, {0, 340 - 170 * static_cast<float>(i)}, 150);
    const int g = groups[i].group;
    // The group number is captured by value, so each button keeps its own after the loop moves on.
    b->onClick.AddListener([core, g] { core->ButtonDecorationsGroupClicked(g); });
    Image* icon = b->node()->Find("Icon")->Get<Image>();
    switch (g) {
      case 2: panel->stickBtn = b, panel->stickIcon = icon; break;
      case 1: panel->shapeBtn = b, panel->shapeIcon = icon; break;
      case 3: panel->fruitBtn = b, panel->fruitIcon = icon; break;
      case 4: panel->candyBtn = b, panel->candyIcon = icon; break;
      default: panel->flowerBtn = b, panel->flowerIcon = icon; break;
    }
  }
  core->leftMenu = left;
  targets->leftTargetMenu = Box(menu, "LeftTarget", {-850, -40}, {10, 10});

  Node* right = Box(menu, "RightMenu", {1150, -40}, {200, 880});
  Pic(right, "Panel", Shape("panel"), {0, 0}, {200, 880})->preserveAspect = false;
  Node* viewport = Box(right, "Viewport", {0, 0}, {180, 850});
  auto* scroll = viewport->Add<engine::ui::ScrollView>();
  scroll->horizontal = false;
  Node* strip = Node::Create("DecorationsButtonsHolder", viewport);
  auto* stripRect = strip->Add<RectLayout>();
  // The strip hangs from the viewport's top centre, so it grows downwards when CreateDecorations
  // sets its height to 130 per item.
  stripRect->Place({0.5f, 1}, {0, 0}, {100, 130}, {0.5f, 1});
  scroll->content = stripRect;
  scroll->viewport = viewport->Get<RectLayout>();
  core->scrollRect = scroll;
  core->DecorationsButtonsHolder = strip;
  core->rightMenu = right;
  targets->rightTargetMenu = Box(menu, "RightTarget", {850, -40}, {10, 10});
  // The pool of unused item buttons, parked far below the view. CreateDecorations moves buttons
  // between here and the strip instead of making new ones.
  Node* spare = Box(menu, "HiddenButtonsHolder", {0, -2000}, {10, 10});
  core->HiddenButtonsHolder = spare;
  // Eight buttons cover the largest group, the six sticks. A group larger than the pool would show
  // only as many items as there are buttons.
  for (int i = 0; i < 8; ++i) {
    Image* bg = Pic(spare, "Item" + std::to_string(i + 1), Shape("round_button"), {0, 0}, {120, 124}, true);
    auto* b = bg->node()->Add<engine::ui::Button>();
    // The order of these children is part of the contract: the counter fetches the icon as child 1
    // and the lock as child 2, so Shine must stay child 0.
    Pic(bg->node(), "Shine", Shape("glow"), {0, 0}, {110, 110})->color = {1, 1, 1, 0.3f};
    Image* icon = Pic(bg->node(), "Icon", nullptr, {0, 4}, {84, 84});
    Pic(bg->node(), "Lock", Emoji("lock"), {36, 36}, {44, 44})->node()->SetActive(false);
    auto* own = bg->node()->Add<DecorateBtns>();
    own->btnImg = bg;
    own->icon = icon;
    // The orange sprite marks the chosen button; the plain one is what the others go back to.
    own->redBtnImg = Shape("round_button_orange");
    own->blueBtnImg = Shape("round_button");
    (void)b;
  }

  // ---- the tutorial's hand and pointer, the touch guards, the end
  core->tutorialHandObj = Pic(canvasNode, "TutorialHand", Emoji("hand_up"), {0, -200}, {140, 140})->node();
  core->tutorialHandObj->SetActive(false);
  // The pointer starts invisible on the canvas; the tutorial later moves it under the icon of the
  // item to tap.
  core->tutorialObj = GroupOn(Pic(canvasNode, "Pointer", Emoji("hand_up"), {0, 0}, {90, 90})->node(), 0);
  // Transparent guard over the screen while the scene settles; DelayStart switches it off after
  // half a second.
  Image* guard = Games::Kit::Stretch(canvasNode, "BlockImage")->Add<Image>();
  guard->color = {1, 1, 1, 0};
  core->blockImg = guard;
  core->gameOver = Games::Kit::MakeParticles(canvasNode, "GameOverParticle", {0, 560}, Games::Kit::kConfetti);
  // InputBlocker finds this layer by the name BlockAll, so the name must stay. It starts by
  // letting touches through.
  Node* block = Games::Kit::Stretch(canvasNode, "BlockAll");
  block->Add<Image>()->color = {1, 1, 1, 0};
  block->Add<engine::ui::Group>()->catchesTouches = false;
  Games::Lobby::BuildEndlessGameOver<GameOverMiniGameCotton>(root);
  // Runs last, when every list and reference has been filled. A failed check is logged and the
  // scene still opens.
  core->CheckSceneData();
}

}  // namespace Games::CottonCandyMiniGame

SNACK_GAME_SCENE(game_cotton_candy_endless, Games::CottonCandyMiniGame::RegisterScene)
