// The scene of the endless popcorn counter, "popcornMakerFun": the popcorn stations in the middle
// (the level's stations at four fifths of their size), a customer's place on each side, the
// dustbin, the score and the lives, the coins, the hint hands and the game-over dialog.
#include "games/popcorn/endless/PopcornMakerFunScene.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "games/popcorn/common/PopcornCustomers.h"
#include "games/popcorn/common/PopcornStage.h"
#include "games/popcorn/endless/PopcornMiniGame.h"
#include "shell/catalogue/GameName.h"
#include "shell/game/GameScene.h"
#include "shell/kit/CoinMove.h"
#include "shell/kit/CustomerRig.h"
#include "shell/kit/SceneMakers.h"
#include "shell/views/Builders.h"

namespace Games::PopcornRecipeMiniGame {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::ui::Image;
using engine::ui::RectLayout;
using Kit::Box;
using Kit::Picture;

std::string SceneName() { return Games::ToString(Games::GameName::popcornMakerFun); }

void RegisterScene() { engine::SceneManager::Register(SceneName(), &BuildScene); }

namespace {

// ---- where things stand: interface units of the 1920 x 1080 reference, origin at the middle, y up
// (the camera shows one unit per reference unit, so the 100 and 200 units of the serve and the
// dustbin hold as they are)
namespace place {
constexpr float kStationsScale = 0.8f;
constexpr Vec2 kStations{-196, -100};  // the stations' origin (the level's middle, scaled)
constexpr Vec2 kLeftBase{-1400, -40};
constexpr Vec2 kLeftTarget{-770, -40};
constexpr Vec2 kRightBase{1400, -40};
constexpr Vec2 kRightTarget{770, -40};
constexpr Vec2 kDustbinShown{-110, -262};
constexpr Vec2 kDustbinAway{-110, -800};
constexpr Vec2 kBinOpening{-110, -110};
}  // namespace place

struct Counter {
  Node* root = nullptr;
  Games::Popcorn::SceneCanvas canvas;
  Node* play = nullptr;
  CustomerPopUpManger* main = nullptr;
  TargetObjects* targets = nullptr;
};

void BuildManagers(Counter& c) {
  Node* managers = Node::Create("Managers", c.root);
  c.targets = managers->Add<TargetObjects>();
  c.main = managers->Add<CustomerPopUpManger>();
  CustomerPopUpManger* m = c.main;
  m->canvas = c.canvas.group;
  m->customerSwipeAnim = 1.2f;
  m->callSecondChar = 3;
  m->scoopAnim = 0.5f;
  m->delayPopupClose = 0.5f;
  m->lives = 3;
  m->characters = Games::CustomerLooks();
  // The order boxes are the very sprites of the filled boxes: the serve compares them.
  m->PocornBoxlist = Games::Popcorn::OrderBoxPictures();
  m->largePopcornImg = m->PocornBoxlist[0];
  m->mediumPopcornImg = m->PocornBoxlist[1];
  m->smallPopcornImg = m->PocornBoxlist[2];
  m->popcornItemsList = Games::Popcorn::OrderToppingPictures();
}

// A customer's place on one side: the figure walks from `base` to `target`; the serve rectangle
// covers it.
void BuildPlaces(Counter& c) {
  TargetObjects* t = c.targets;
  t->customerBasePos = Box(c.play, "CustomerBase", place::kLeftBase, {460, 720});
  t->customerTargetPos = Box(c.play, "CustomerTarget", place::kLeftTarget, {10, 10});
  t->customerServeTarget = Box(c.play, "CustomerServeTarget", place::kLeftTarget, {420, 640})->Get<RectLayout>();
  t->rightCustomerBasePos = Box(c.play, "RightCustomerBase", place::kRightBase, {460, 720});
  t->rightCustomerTargetPos = Box(c.play, "RightCustomerTarget", place::kRightTarget, {10, 10});
  t->rightCustomerTarget = Box(c.play, "RightCustomerServeTarget", place::kRightTarget, {420, 640})->Get<RectLayout>();
}

void BuildStations(Counter& c) {
  CustomerPopUpManger* m = c.main;
  TargetObjects* t = c.targets;
  Node* area = Kit::Stretch(c.play, "StationArea");
  area->SetLocalPosition({place::kStations.x, place::kStations.y, 0});
  area->SetLocalScale({place::kStationsScale, place::kStationsScale, 1});
  // The counter goes on to the right edge, beyond the smaller stations: one more piece in their row.
  Games::Popcorn::CounterPiece(area, 2)->node()->name = "CounterEnd";
  Games::Popcorn::BuildStations<Pieces>(area, c.canvas.templates, m, t,
                                        {t->popcornBoxPos, t->customerPopcornParentPos, t->scoopPhaseTwoBasePos,
                                         t->scoopPhaseTwoTargetPos, t->popcornItemsParentTarget, t->popcornItemsBasePos});
  t->dragbleParent = m->dragbleParent;
  Node* serve = Games::Popcorn::ServeBoxNode(c.canvas.templates);
  serve->Add<CustomerServePopcorn>();
  m->customerPopcornObject = serve;
}

// The dustbin: away below the counter until a wrong serve brings it up onto the counter.
void BuildDustbin(Counter& c) {
  TargetObjects* t = c.targets;
  t->dustbinBasePos = Box(c.play, "DustbinBase", place::kDustbinAway, {10, 10});
  t->dustbinTargetPos = Box(c.play, "DustbinTarget", place::kDustbinShown, {10, 10});
  c.main->leftDustBin = Picture(c.play, "Dustbin", Kit::Shape("dustbin_red"), place::kDustbinAway, {200, 264});
  t->dustbinPocornTarget = Box(c.play, "DustbinOpening", place::kBinOpening, {240, 140})->Get<RectLayout>();
}

// A customer: the figure with its rig, the order bubble (on the side towards the stations), and
// for the counters the patience hearts.
template <class Anim, class Rig>
Node* CustomerTemplate(Counter& c, const std::string& name, bool right, bool hearts) {
  const float side = right ? -1.0f : 1.0f;
  const Games::Popcorn::CustomerLayout layout{
      .size = {440, 700},
      .figure = {420, 660},
      .bubble = {170 * side, 380},
      .bubbleSize = {400, 270},
      .box = {-70, -4},
      .boxSize = {130, 180},
      .cheeseSize = {104, 46},
      .topping = {85, -10},
      .toppingSize = {110, 130},
      .popcorn = {30, 80},
      .popcornSize = {54, 54},
  };
  Anim* a = Games::Popcorn::BuildCustomer<Anim, Rig>(c.canvas.templates, name, layout);
  Node* root = a->node();
  if constexpr (requires { a->healthPanel; }) {
    if (hearts) {
      Image* panel = Picture(root, "HealthPanel", Kit::Shape("panel"), {0, 230}, {300, 70});
      panel->preserveAspect = false;
      panel->color.a = 0;
      panel->node()->Add<engine::ui::Group>();
      for (int i = 0; i < 5; ++i) {
        Image* heart = Picture(panel->node(), "Heart" + std::to_string(i + 1), Kit::Emoji("heart"),
                               {-112.0f + 56 * static_cast<float>(i), 0}, {50, 50});
        heart->color.a = 0;
      }
      panel->node()->SetActive(false);
      a->healthPanel = panel->node();
      // Patience for a child: a box takes a young child about 32 s (a look before each of its
      // eight or nine steps), and a customer may wait while the other one's box is made first, so
      // from the moment it can be served it waits five hearts of 17 s (about 84 s), more than two
      // and a half boxes' time.
      a->delayCustomerLives = 17;
      a->delayHeartAnim = 0.5f;
      a->delayRegenaratetime = 2;
    }
  }
  return root;
}

void BuildCustomers(Counter& c) {
  CustomerPopUpManger* m = c.main;
  m->tutorialCustomer = CustomerTemplate<TutorialCharacterAnim, LeftCustomerRig>(c, "TutorialCustomer", false, false);
  m->leftCustomer = CustomerTemplate<LeftCharacterAnim, LeftCustomerRig>(c, "LeftCustomer", false, true);
  m->rightCustomer = CustomerTemplate<RightCharacterAnim, RightCustomerRig>(c, "RightCustomer", true, true);
}

// The score and the lives at the top, and the coins that fly to the score.
void BuildStatus(Counter& c) {
  CustomerPopUpManger* m = c.main;
  const Color ink = Color::Rgb(0x5B2A86);
  Image* back = Picture(c.play, "StatusBack", Kit::Shape("panel"), {0, 470}, {640, 120});
  back->preserveAspect = false;
  Node* star = Picture(c.play, "ScoreStar", Kit::Emoji("star"), {-250, 470}, {90, 90})->node();
  m->scorText = Games::Lobby::MakeText(c.play, "Score", "0", {-130, 470}, {160, 90}, 64, ink);
  for (int i = 0; i < 3; ++i) {
    const Vec2 at{60.0f + 100 * static_cast<float>(i), 470};
    Picture(c.play, "HeartSlot" + std::to_string(i + 1), Kit::Shape("heart_slot"), at, {90, 84});
    m->heartList.emplace_back(Picture(c.play, "Life" + std::to_string(i + 1), Kit::Emoji("heart"), at, {86, 86}));
  }
  m->livesCount = Games::Lobby::MakeText(c.play, "LivesCount", "3", {370, 470}, {80, 80}, 44, ink);
  auto coins = [&](const std::string& name, Vec2 at) {
    Node* n = Box(c.play, name, at, {10, 10});
    for (int i = 0; i < 5; ++i) Picture(n, "Coin" + std::to_string(i + 1), Kit::Emoji("coin"), {0, 0}, {70, 70});
    auto* move = n->Add<CoinMove>();
    move->DestTrans = star;
    move->MoveDuration = 1400;
    move->MoveDelay = 0.08f;
    n->SetActive(false);
    return n;
  };
  m->leftCustomerCoinImg = coins("LeftCoins", place::kLeftTarget + Vec2{0, 100});
  m->rightCustomerCoinImg = coins("RightCoins", place::kRightTarget + Vec2{0, 100});
}

void BuildHandsAndEnd(Counter& c) {
  CustomerPopUpManger* m = c.main;
  m->doneParticle = Games::Popcorn::DoneBurst(c.play);
  m->tutorial = Games::Popcorn::Hand(c.canvas.canvasNode, "TutorialHand", {0, 0});
  m->gameOver = Games::Popcorn::Confetti(c.canvas.canvasNode);
  Games::Lobby::BuildEndlessGameOver<GameOverMiniGamePopcorn>(c.root);
}

// The scene data the play relies on, checked once.
void CheckSceneData(const Counter& c) {
  const CustomerPopUpManger* m = c.main;
  if (m->PocornBoxlist.size() < 2)
    engine::Log::Write("popcorn counter: fewer than two order boxes; both counters may ask for the same size");
  if (m->popcornItemsList.size() < 2) engine::Log::Write("popcorn counter: the topping pictures are incomplete");
  if (static_cast<int>(m->heartList.size()) < m->lives)
    engine::Log::Write("popcorn counter: fewer hearts than lives; the missing ones are not shown");
}

}  // namespace

void BuildScene(engine::Scene&) {
  Counter c;
  c.root = Node::Create("popcornMakerFun");
  c.canvas = Games::Popcorn::BuildCameraAndCanvas(c.root, "PopcornCounter");
  BuildManagers(c);
  c.play = Games::Popcorn::BuildBackground(c.canvas.canvasNode);
  BuildPlaces(c);
  BuildStations(c);
  BuildDustbin(c);
  BuildCustomers(c);
  BuildStatus(c);
  BuildHandsAndEnd(c);
  CheckSceneData(c);
}

}  // namespace Games::PopcornRecipeMiniGame

SNACK_GAME_SCENE(game_popcorn_endless, Games::PopcornRecipeMiniGame::RegisterScene)
