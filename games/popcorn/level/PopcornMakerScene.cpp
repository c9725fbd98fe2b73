/*
 * Builds the whole popcorn scene in code and registers the builder under the game's name.
 * BuildScene passes one Level record through a chain of builders, and each of them reads what
 * earlier ones stored there and adds its own nodes. Most of the results end up in fields of the
 * controller and of TargetObjects, which is where the pieces and customers find them during play.
 */
#include "games/popcorn/level/PopcornMakerScene.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "games/popcorn/common/PopcornCustomers.h"
#include "games/popcorn/common/PopcornStage.h"
#include "games/popcorn/level/CustomerPopUpManger.h"
#include "games/popcorn/level/PopcornCustomers.h"
#include "games/popcorn/level/PopcornPieces.h"
#include "shell/catalogue/GameName.h"
#include "shell/game/GameScene.h"
#include "shell/kit/CustomerRig.h"
#include "shell/kit/SceneMakers.h"
#include "shell/views/Builders.h"
#include "shell/views/GameOverCleanUp.h"

namespace Games::PopcornRecipe {

using engine::Node;
using engine::Vec2;
using engine::ui::RectLayout;
using Kit::Box;

std::string SceneName() { return Games::ToString(Games::GameName::PopcornMaker); }

void RegisterScene() { engine::SceneManager::Register(SceneName(), &BuildScene); }

namespace {

// ---- where the customers stand: interface units of the 1920 x 1080 reference, origin at the
// middle, y up (the camera shows one unit per reference unit); the stations are the common ones
namespace place {
// The reference picture's left edge is at x = -960, so the base point lies 440 units outside it
// and the target 260 units inside. Customers leave towards the base point.
constexpr Vec2 kCustomerBase{-1400, -40};
constexpr Vec2 kCustomerTarget{-700, -40};
}  // namespace place

// ---- what the builders share while the scene is made

struct Level {
  // Lives only while BuildScene runs. The pointers stay null until their builder has run, and the
  // builders don't test them, so the call order matters.
  Node* root = nullptr;
  Games::Popcorn::SceneCanvas canvas;
  Node* play = nullptr;
  CustomerPopUpManger* main = nullptr;
  TargetObjects* targets = nullptr;
};

void BuildManagers(Level& l) {
  Node* managers = Node::Create("Managers", l.root);
  l.targets = managers->Add<TargetObjects>();
  l.main = managers->Add<CustomerPopUpManger>();
  CustomerPopUpManger* m = l.main;
  // Needs the canvas to be built already.
  m->canvas = l.canvas.group;
  // Seconds of a customer's walk. The leave routines and the first box hint wait this long too, so
  // a change here shifts them all.
  m->customerSwipeAnim = 1.2f;
  m->scoopAnim = 0.5f;
  m->characters = Games::CustomerLooks();
  m->popcornBox = Games::Popcorn::OrderBoxPictures();
  m->popcornItemsList = Games::Popcorn::OrderToppingPictures();
}

void BuildCustomerPlace(Level& l) {
  l.main->customerBasePos = Box(l.play, "CustomerBase", place::kCustomerBase, {460, 720});
  l.main->customerTargetPos = Box(l.play, "CustomerTarget", place::kCustomerTarget, {10, 10});
  // Has the same centre as the 10 by 10 walk target but nearly the size of a customer, because the
  // served box is tested against this rectangle: the touch may be anywhere over the figure.
  l.targets->customerServeTarget = Box(l.play, "CustomerServeTarget", place::kCustomerTarget, {440, 660})->Get<RectLayout>();
}

void BuildStations(Level& l) {
  CustomerPopUpManger* m = l.main;
  // The six controller fields in braces are matched by position, so their order must not change on
  // its own.
  Games::Popcorn::BuildStations<Pieces>(
      l.play, l.canvas.templates, m, l.targets,
      {m->popcornBoxPos, m->customerPopcornParentPos, m->scoopPhaseTwoBasePos, m->scoopPhaseTwoTargetPos,
       m->popcornItemsParentTarget, m->popcornItemsBasePos});
  Node* serve = Games::Popcorn::ServeBoxNode(l.canvas.templates);
  // Serving is this level's own behaviour, so the component is added to the common box node here.
  serve->Add<CustomerServePopcorn>();
  m->customerPopcornObject = serve;
}

// A customer: the figure with its rig, and the order bubble with the box, the topping, the extra
// cheese and a popcorn.
constexpr Games::Popcorn::CustomerLayout kCustomer{
    .size = {460, 720},
    .figure = {440, 690},
    .bubble = {250, 340},
    .bubbleSize = {440, 300},
    .box = {-80, -4},
    .boxSize = {150, 210},
    .cheeseSize = {120, 54},
    .topping = {95, -10},
    .toppingSize = {120, 150},
    .popcorn = {40, 90},
    .popcornSize = {60, 60},
};

// The customers are built under the templates node, and the controller keeps their nodes, not
// their components. The rig type given for each class is the type of its sideCharacter field.
void BuildCustomers(Level& l) {
  CustomerPopUpManger* m = l.main;
  Node* templates = l.canvas.templates;
  using Games::Popcorn::BuildCustomer;
  m->firstCustomer = BuildCustomer<CharacterAnim, LeftCustomerRig>(templates, "FirstCustomer", kCustomer)->node();
  m->secondCustomer = BuildCustomer<SecondCharacterAnim, RightCustomerRig>(templates, "SecondCustomer", kCustomer)->node();
  m->thirdCustomer = BuildCustomer<ThirdCharacterAnim, RightCustomerRig>(templates, "ThirdCustomer", kCustomer)->node();
}

void BuildIntroAndEnd(Level& l) {
  CustomerPopUpManger* m = l.main;
  m->doneParticle = Games::Popcorn::DoneBurst(l.play);
  m->tutorial = Games::Popcorn::Hand(l.canvas.canvasNode, "TutorialHand", {0, 0});
  Games::Lobby::BuildIntro(l.canvas.canvasNode, "Let's make yummy popcorn for my friends!");
  // This field holds the confetti that the third customer plays on leaving; the level-complete
  // popup is built separately below.
  m->gameOver = Games::Popcorn::Confetti(l.canvas.canvasNode);
  // Buttons are found by name. If the popup or a button isn't found, its listener is skipped and
  // building goes on, so a renamed button would do nothing when pressed.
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
  // Only a log entry is written and the scene is still used. For example, two box pictures with
  // two topping pictures are reported, since three box sizes are expected.
  if (l.main->popcornBox.size() < 3 || l.main->popcornItemsList.size() < 2)
    engine::Log::Write("popcorn level: the order pictures are incomplete; missing ones stay empty");
  if (l.main->characters.empty()) engine::Log::Write("popcorn level: no customer looks; customers keep their own");
}

}  // namespace

// The scene, back to front: each builder adds its objects in drawing order.
void BuildScene(engine::Scene&) {
  Level l;
  l.root = Node::Create("PopcornMaker");
  l.canvas = Games::Popcorn::BuildCameraAndCanvas(l.root, "Popcorn");
  // Comes after the canvas, whose group it stores, and before the builders below, which write
  // through l.main and l.targets.
  BuildManagers(l);
  // The later builders hang the customer's place, the stations and the success burst on this node.
  l.play = Games::Popcorn::BuildBackground(l.canvas.canvasNode);
  BuildCustomerPlace(l);
  BuildStations(l);
  BuildCustomers(l);
  BuildIntroAndEnd(l);
  CheckSceneData(l);
}

}  // namespace Games::PopcornRecipe

SNACK_GAME_SCENE(game_popcorn_level, Games::PopcornRecipe::RegisterScene)
