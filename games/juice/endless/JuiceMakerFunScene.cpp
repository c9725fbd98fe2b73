/*
 * Builds the whole scene in code. BuildScene makes the stage, then passes one Counter through
 * BuildManagers, BuildStations and BuildHud; the managers come first because the later steps store
 * their nodes in the fields of the controller and the anchors. The customers are made once as
 * templates, which the controller clones for each arrival, and the shelf is a template beside
 * them. CheckSceneData runs last, over the finished controller and recipe table, and only logs
 * what it finds.
 */
#include "games/juice/endless/JuiceMakerFunScene.h"

#include <memory>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "games/juice/common/JuiceStage.h"
#include "games/juice/common/JuiceWiring.h"
#include "games/juice/endless/Customers.h"
#include "games/juice/endless/MainManagerJuiceMiniGame.h"
#include "games/juice/endless/StationsMiniGame.h"
#include "shell/catalogue/GameName.h"
#include "shell/game/GameScene.h"
#include "shell/kit/CoinMove.h"
#include "shell/kit/CustomerFigure.h"
#include "shell/kit/CustomerRig.h"
#include "shell/kit/SceneMakers.h"
#include "shell/views/Builders.h"

namespace Games::JuiceMakerMiniGame {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::ui::Image;
using engine::ui::RectLayout;
using Kit::Box;
using Kit::Emoji;
using Kit::Picture;
using Kit::Shape;

std::string SceneName() { return Games::ToString(Games::GameName::JuiceMakerFun); }

void RegisterScene() { engine::SceneManager::Register(SceneName(), &BuildScene); }

namespace {

// ---- where things stand (play-area units, origin at the middle, y up)
namespace place {
// Each customer walks from its base to its target at one height, 600 units; at the controller's 2
// s that is 300 units a second.
constexpr Vec2 kLeftBase{-1340, -40};
constexpr Vec2 kLeftTarget{-740, -40};
constexpr Vec2 kRightBase{1340, -40};
constexpr Vec2 kRightTarget{740, -40};
constexpr Vec2 kCustomerSize{420, 640};
constexpr Vec2 kShelf{0, 200};
constexpr Vec2 kBlender{0, -10};
constexpr Vec2 kGlass{-260, -262};
constexpr Vec2 kMilk{230, -200};
constexpr Vec2 kSoya{365, -200};
// Given in play-area units like the rest; BuildStations subtracts kBlender to get a position
// relative to the blender: (200, -450) - (0, -10) = (200, -440).
constexpr Vec2 kLidOnTable{200, -450};
constexpr Vec2 kCartonOverBlender{140, 300};
constexpr Vec2 kJugOverGlass{-130, -20};
constexpr Vec2 kDustbin{-470, -390};
constexpr Vec2 kLives{-170, 480};
constexpr Vec2 kScore{200, 480};
}  // namespace place

// Only the alpha goes to 0: the node stays as active as it was, so a later alpha fade is enough to
// show it. The picture must exist, as it is used without a test.
Image* Hidden(Image* img) {
  img->color.a = 0;
  return img;
}

// ---- the customers

struct Bubble {
  Image* bubble;
  Image* fruit;
  Image* randomItem;
  Image* milk;
  Image* juice;
};

// The order bubble beside the head (towards the middle of the screen, clear of the shelf's end
// fruits and of the customer's hearts), its three pictures and the small glass of the juice, the
// glass drawn over the juice's colour; all transparent until shown.
Bubble MakeBubble(Node* root, bool left) {
  const float side = left ? 1.0f : -1.0f;
  const Vec2 at{240 * side, 330};
  Bubble b;
  b.bubble = Hidden(Picture(root, "Bubble", Shape("speech_bubble"), at, {300, 240}));
  // Only the bubble's own picture is flipped. The order pictures are children of the root, not of
  // the bubble, so they are not mirrored with it.
  if (!left) b.bubble->node()->SetLocalScale({-1, 1, 1});
  // Made without a sprite; the controller's ShowOrder fills in the recipe's three. For the left
  // customer they stand at x 158, 240 and 322: a step of 82 for pictures 78 wide leaves 4 units
  // free between them.
  b.fruit = Hidden(Picture(root, "OrderFruit", nullptr, {at.x - 82, at.y + 42}, {78, 78}));
  b.randomItem = Hidden(Picture(root, "OrderRandomItem", nullptr, {at.x, at.y + 42}, {78, 78}));
  b.milk = Hidden(Picture(root, "OrderMilk", nullptr, {at.x + 82, at.y + 42}, {78, 78}));
  b.juice = Hidden(Picture(root, "OrderJuice", Shape("glass_fill"), {at.x, at.y - 36}, {44, 68}));
  Hidden(Picture(b.juice->node(), "OrderGlass", Shape("glass_empty"), {0, 0}, {44, 68}));
  return b;
}

// One builder for both sides. Customer is the side's component and Rig the rig of its figure; left
// only decides where the bubble and the hearts go, so it has to agree with Customer's IsLeft.
template <class Customer, class Rig>
Node* SideCustomerTemplate(Node* templates, const std::string& name, bool left) {
  Node* root = Box(templates, name, {0, 0}, place::kCustomerSize);
  auto* c = root->Add<Customer>();
  Juice::MakeCustomerBody<Rig>(c, root, place::kCustomerSize);
  const Bubble b = MakeBubble(root, left);
  c->popupImg = b.bubble;
  c->fruitImg = b.fruit;
  c->randomItemImg = b.randomItem;
  c->milkImg = b.milk;
  c->juiceColor = b.juice;
  // The patience hearts above the head.
  Image* panel = Hidden(Picture(root, "HealthPanel", Shape("panel"), {left ? -60.0f : 60.0f, 360}, {230, 84}));
  panel->preserveAspect = false;
  // The group starts at 0 and hides the panel together with its hearts; CloudAnimaion sets it to 1
  // once the bubble is open.
  panel->node()->Add<engine::ui::Group>()->alpha = 0;
  for (int i = 0; i < 3; ++i)
    Hidden(Picture(panel->node(), "Heart" + std::to_string(i + 1), Emoji("heart"), {-70.0f + 70 * i, 0}, {60, 60}));
  panel->node()->SetActive(false);
  c->healthPanel = panel->node();
  c->popupAnim = 0.4f;
  // Patience for a child: a careful four-year-old takes up to 38.1 s for one juice (a look before
  // every step, slow drags), and a customer may wait while the other one's juice is made first, so
  // from the moment it can be served (1.4 s after its bubble opens) to its time-out (0.5 s, then
  // the three hearts) it waits at least 2.5 times that: 33 s per heart.
  c->delayCustomerLives = 33;
  // By the sum above, 0.5 + 3 * 33 = 99.5 s less 1.4 s leaves 98.1 s, while 2.5 * 38.1 s is 95.25
  // s. At 32 s per heart only 95.1 s would be left, just short of it.
  c->delayHeartAnim = 1;
  // Longer than the leave itself, which takes 0.5 + 0.5 s of delayAnim and 2 s of walking, so a
  // customer out of patience is back at its base before it is replaced.
  c->delayRegenaratetime = 4;
  return root;
}

Node* TutorialCustomerTemplate(Node* templates) {
  Node* root = Box(templates, "TutorialCustomer", {0, 0}, place::kCustomerSize);
  auto* c = root->Add<TutorialCharacterAnim>();
  Juice::MakeCustomerBody<LeftCustomerRig>(c, root, place::kCustomerSize);
  const Bubble b = MakeBubble(root, true);
  c->popupImg = b.bubble;
  c->fruitImg = b.fruit;
  c->randomItemImg = b.randomItem;
  c->milkImg = b.milk;
  c->juiceColor = b.juice;
  // Puts a tick 30 units to the right of and below its picture, for example at (188, 342) for the
  // fruit at (158, 372). Unlike the order pictures the ticks are not made transparent: a
  // fillAmount of 0 keeps them out of sight, and raising it wipes the mark in around its centre
  // from the top.
  auto tick = [&](Image* over, const std::string& name) {
    const Vec2 at = Juice::Local(over->node());
    Image* mark = Picture(root, name, Emoji("check_mark"), {at.x + 30, at.y - 30}, {54, 54});
    mark->type = engine::ui::ImageType::Filled;
    mark->fillMethod = engine::ui::FillMethod::Radial360;
    mark->fillOrigin = engine::ui::FillOrigin::RadialTop;
    mark->fillAmount = 0;
    return mark;
  };
  c->fruitDone = tick(b.fruit, "FruitDone");
  c->randomItemDone = tick(b.randomItem, "RandomItemDone");
  c->milkDone = tick(b.milk, "MilkDone");
  c->popupAnim = 0.4f;
  return root;
}

// ---- the shelf

Node* ShelfTemplate(Node* templates) {
  Node* root = Box(templates, "FruitShelf", {0, 0}, {780, 10});
  auto* list = root->Add<FruitCupShalfParent>();
  Juice::StockShelf<FruitShalfPhaseMiniGame>(root, list, -270, 90, 56, {88, 88});
  return root;
}

// ---- the rest of the scene

struct Counter {
  Juice::Stage stage;
  GameManagerJuiceMiniGame* data = nullptr;
  CustomerListManager* book = nullptr;
  TargetManagerJuiceMiniGame* anchors = nullptr;
  MainManagerJuiceMiniGame* main = nullptr;
};

void BuildManagers(Counter& c) {
  Node* managers = Node::Create("Managers", c.stage.root);
  c.data = managers->Add<GameManagerJuiceMiniGame>();
  c.data->mainItemsModelList = Juice::AuthoredRecipes();
  c.book = managers->Add<CustomerListManager>();
  c.book->characterList = Games::CustomerLooks();
  c.book->wrongFruitColor = Color::Rgb(0x9C8A6B);
  c.anchors = managers->Add<TargetManagerJuiceMiniGame>();
  c.main = managers->Add<MainManagerJuiceMiniGame>();
  MainManagerJuiceMiniGame* m = c.main;
  m->canvas = c.stage.canvasGroup;
  m->callSecondCustomer = 3;
  // Used twice for each arrival, as the length of the walk and as the wait before the bubble
  // opens, so a change here keeps the two in step.
  m->characterSwipDelay = 2;
  m->delayAnim = 0.5f;
  m->MixerAnim = 2;
  m->tutorialFadeAnim = 0.4f;
  // Has to agree with the three hearts and the "3" that BuildHud makes; CheckSceneData reports it
  // when there are too few hearts.
  m->lives = 3;
  m->score = 0;
  // No recipe yet: -1 equals no index of the table, so the first customer's draw cannot clash with
  // the other side.
  m->popcornIndex = -1;
  m->secondPopcornIndex = -1;
}

void BuildStations(Counter& c) {
  Node* play = c.stage.play;
  TargetManagerJuiceMiniGame* a = c.anchors;
  MainManagerJuiceMiniGame* m = c.main;

  a->leftCustomerBasePos = Box(play, "LeftCustomerBase", place::kLeftBase, place::kCustomerSize);
  a->leftCustomerTargetPos = Box(play, "LeftCustomerTarget", place::kLeftTarget, place::kCustomerSize)->Get<RectLayout>();
  // The guided customer uses the left customer's place, which is free because the first left
  // customer comes only after the guided one has walked back.
  a->TutorialCustomerTargetPos = a->leftCustomerTargetPos;
  a->customerServe = a->leftCustomerTargetPos;
  a->rightCustomerBasePos = Box(play, "RightCustomerBase", place::kRightBase, place::kCustomerSize);
  a->rightCustomerTargetPos =
      Box(play, "RightCustomerTarget", place::kRightTarget, place::kCustomerSize)->Get<RectLayout>();
  Juice::BuildCounter(play);
  Juice::BuildWallShelf(play, place::kShelf, 680);
  a->fruitShalfTarget = Box(play, "ShelfItems", place::kShelf, {780, 10});

  // The dustbin, shown after a wrong serve.
  Image* bin = Picture(play, "DustBin", Shape("dustbin_blue"), place::kDustbin, {150, 198});
  m->DustBin = bin;
  a->dustbinTarget = Box(play, "DustbinTarget", place::kDustbin, {10, 10});
  a->dustbinAnimBasePos = Box(play, "DustbinBottom", {place::kDustbin.x, place::kDustbin.y - 70}, {10, 10});

  Juice::TakeGlass(m, a, play, place::kGlass);

  Juice::Blender b = Juice::TakeBlender(m, a, play, place::kBlender);
  a->mixerBackPartParent = b.backParent;
  a->mixerJuiceParent = b.juiceParent;
  a->mixerFrontPartParent = b.frontParent;
  a->topMixerServeObjPos = b.lidSpot;
  a->cupFruitTarget = b.inJug;
  // Fruits are dropped anywhere over the blender and fly into the jug.
  a->fruitTableTarget = Box(play, "FruitTable", {place::kBlender.x, place::kBlender.y + 60}, {340, 420})->Get<RectLayout>();
  // Shares the fruits' drop area, which is centred 60 above the blender at (0, 50) and spans x
  // from -170 to 170 and y from -160 to 260.
  a->bowlTarget = a->fruitTableTarget;
  Juice::MakeLids(m, a, b, place::kLidOnTable - place::kBlender);
  // No lid waits on the jug at the start: the fruits go straight in.
  m->mixerTop->node()->SetActive(false);
  a->bowlMixerTarert = Box(play, "CartonOverBlender", place::kCartonOverBlender, {280, 260})->Get<RectLayout>();
  a->bowlMixerBasePos = a->bowlMixerTarert;
  a->mixerCupTarget = Box(play, "JugOverGlass", place::kJugOverGlass, {280, 280})->Get<RectLayout>();

  Juice::TakeCartons(m, a, play, place::kMilk, place::kSoya);
  Juice::MakePours(m, play, place::kCartonOverBlender, place::kGlass);
}

// The lives (hearts and their number) at the top left, the score at the top right, and the coins
// that fly from each customer to the score.
void BuildHud(Counter& c) {
  Node* play = c.stage.play;
  MainManagerJuiceMiniGame* m = c.main;
  const Color ink = Color::Rgb(0x5B2A86);
  Picture(play, "LivesBack", Shape("panel"), place::kLives, {340, 112})->preserveAspect = false;
  for (int i = 0; i < 3; ++i) {
    const Vec2 at{place::kLives.x - 110 + 76.0f * static_cast<float>(i), place::kLives.y};
    // The slot is made before its heart and is not put into heartList, so it stays behind as the
    // empty place when the heart goes.
    Picture(play, "LifeSlot" + std::to_string(i + 1), Shape("heart_slot"), at, {68, 63});
    m->heartList.emplace_back(Picture(play, "Life" + std::to_string(i + 1), Emoji("heart"), at, {68, 68}));
  }
  m->livesCount = Games::Lobby::MakeText(play, "LivesCount", "3", {place::kLives.x + 120, place::kLives.y}, {70, 70},
                                         50, ink);
  Picture(play, "ScoreBack", Shape("panel"), place::kScore, {270, 112})->preserveAspect = false;
  Image* star = Picture(play, "ScoreStar", Emoji("star"), {place::kScore.x - 70, place::kScore.y}, {76, 76});
  m->scorText = Games::Lobby::MakeText(play, "Score", "0", {place::kScore.x + 45, place::kScore.y}, {150, 90}, 60, ink);
  auto coins = [&](const std::string& name, Vec2 at) {
    Node* n = Box(play, name, at, {10, 10});
    for (int i = 0; i < 5; ++i) {
      Image* coin = Picture(n, "Coin" + std::to_string(i + 1), Emoji("coin"), {0, 0}, {70, 70});
      coin->node()->SetActive(false);
    }
    auto* move = n->Add<CoinMove>();
    // The coins fly to the star, so the star has to be made before this helper is called.
    move->DestTrans = star->node();
    move->MoveDuration = 1400;
    move->MoveDelay = 0.08f;
    return n;
  };
  m->leftCustomerCoinImg = coins("LeftCoins", {place::kLeftTarget.x, place::kLeftTarget.y + 100});
  m->rightCustomerCoinImg = coins("RightCoins", {place::kRightTarget.x, place::kRightTarget.y + 100});
}

}  // namespace

int CheckSceneData(const MainManagerJuiceMiniGame* main, const GameManagerJuiceMiniGame* data) {
  int problems = 0;
  auto report = [&](const std::string& what) {
    engine::Log::Write("JuiceMakerFun scene data: " + what);
    ++problems;
  };
  if (!main || !data) {
    report("the controller or the recipe table is missing");
    return problems;
  }
  // With a single recipe DrawRecipe could not give the two sides different orders.
  if (data->mainItemsModelList.size() < 2)
    report(std::to_string(data->mainItemsModelList.size()) + " recipes; the orders need 2");
  const int hearts = static_cast<int>(main->heartList.size());
  const int needed = std::max(main->lives, MainManagerJuiceMiniGame::kReviveLives);
  if (hearts < needed) report(std::to_string(hearts) + " hearts for " + std::to_string(needed) + " lives");
  // Every picture of an order must be one a fruit or a carton adds to the dish.
  std::set<const engine::Sprite*> served;
  // Only addresses are collected and compared, so a recipe has to use the very same sprite object
  // as the fruit or the carton; a second copy of the same image would be reported.
  for (const Juice::FruitRow& f : Juice::kShelfFruits) served.insert(Juice::FruitSprite(f.name).get());
  for (const auto* carton : {main->milkDrag.get(), main->soyamilk.get()})
    if (carton) served.insert(carton->ServedSprite().get());
  // Reported per picture, so a recipe with two unknown pictures counts as two problems. A null
  // picture is caught before the lookup.
  for (const auto& r : data->mainItemsModelList)
    for (const auto& pic : {r.fruit, r.randomItem, r.milk})
      if (!pic || !served.count(pic.get())) report(r.fruitName1 + ": an order picture no fruit or carton adds");
  return problems;
}

void BuildScene(engine::Scene&) {
  Counter c;
  c.stage = Juice::BuildStage("JuiceMakerFun");
  BuildManagers(c);
  BuildStations(c);
  BuildHud(c);
  c.main->tutorialCustomer = TutorialCustomerTemplate(c.stage.templates);
  c.main->leftCustomer = SideCustomerTemplate<LeftCharacterAnim, LeftCustomerRig>(c.stage.templates, "LeftCustomer", true);
  c.main->righrCustomer =
      SideCustomerTemplate<RightCharacterAnim, RightCustomerRig>(c.stage.templates, "RightCustomer", false);
  c.main->fruitShalf = ShelfTemplate(c.stage.templates);
  c.main->tutorial = Juice::MakeHand(c.stage.canvasNode);
  c.main->gameOver = Juice::Confetti(c.stage.canvasNode);
  Games::Lobby::BuildEndlessGameOver<GameOverMiniGameJuice>(c.stage.root);
  // Comes last because it needs the recipes, the hearts and the cartons in place. The returned
  // number is not used here: a problem is logged and the scene stays as built.
  CheckSceneData(c.main, c.data);
}

}  // namespace Games::JuiceMakerMiniGame

SNACK_GAME_SCENE(game_juice_endless, Games::JuiceMakerMiniGame::RegisterScene)
