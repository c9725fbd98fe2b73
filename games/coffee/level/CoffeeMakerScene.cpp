/*
 * Builds the coffee level's node tree in code and wires its components together. BuildScene passes
 * one Level record through the builders: the first ones store the canvas, the play area and the
 * manager components in it, and the later ones read these to parent their pictures and to fill in
 * the managers' fields. The order of calls therefore matters twice, for drawing and because a
 * builder uses pointers that an earlier one has set. Buttons are tied to CoffeManager methods
 * here, while the drop areas stored in TargetObjects are what the draggable items test against
 * during play.
 */
#include "games/coffee/level/CoffeeMakerScene.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasParticles.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "games/coffee/common/CoffeeCommon.h"
#include "games/coffee/level/CoffeManager.h"
#include "games/coffee/level/CoffeeStations.h"
#include "shell/catalogue/GameName.h"
#include "shell/game/GameScene.h"
#include "shell/kit/Art.h"
#include "shell/kit/CustomerFigure.h"
#include "shell/kit/CustomerRig.h"
#include "shell/kit/ParticlePresets.h"
#include "shell/kit/SceneMakers.h"
#include "shell/views/Builders.h"
#include "shell/views/GameOverCleanUp.h"

namespace Games::CoffeeMaker {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::ui::Image;
using engine::ui::RectLayout;
using Kit::Box;
using Kit::Picture;
using Kit::Piece;
using Kit::Stretch;
using SpritePtr = std::shared_ptr<engine::Sprite>;

namespace {

using CoffeeShared::Drawn;

// ---- where things stand: canvas units, origin at the screen's middle, y up
namespace place {
// A centred figure 380 wide standing here has its right edge at -1400 + 190 = -1210, just beyond
// the background's left edge at -1200, so the customer starts out of the picture. The y matches
// kCustomerTarget, which keeps the walk level.
constexpr Vec2 kCustomerBase{-1400, -40};  // where a customer walks in from
constexpr Vec2 kCustomerTarget{-700, -40};  // where a customer stands to order
constexpr Vec2 kCustomerSize{380, 600};
constexpr float kCounterY = -410;
constexpr Vec2 kBeansBowl{-420, -240};
constexpr Vec2 kMixerBase{-170, -190};
constexpr Vec2 kMixerJar{-170, 20};
// BuildMixer gives the lid a width of 220 and a pivot on its left edge, so its middle falls at
// -280 + 110 = -170, which is kMixerLidMiddle and also the jar's x. Move the hinge, the middle and
// the jar together.
constexpr Vec2 kMixerLidHinge{-280, 160};  // the lid turns about its left end
constexpr Vec2 kMixerLidMiddle{-170, 160};
constexpr Vec2 kBeansPourSpot{-40, 230};    // the beans bowl tilts here, over the jar
// The beans are taken anywhere over the jar or the pour spot above it.
constexpr Vec2 kBeansDropMin{-300, -60};
constexpr Vec2 kBeansDropMax{100, 360};
constexpr Vec2 kGroundCoffeeBowl{70, -250};
constexpr Vec2 kDecorationSpot{280, -235};
constexpr Vec2 kMachine{560, -30};
constexpr Vec2 kMachineButton{715, 40};
// Shares its x with kNozzle and lies 105 units below it, so the stream falls into the cup. Moving
// the machine means moving its button, this place, the nozzle and the machine top as well, since
// none of them is derived from kMachine.
constexpr Vec2 kCupUnderMachine{560, -185};
constexpr Vec2 kNozzle{560, -80};
constexpr Vec2 kGroundCoffeePourSpot{650, 320};
constexpr Vec2 kSugarPourSpot{690, 290};
constexpr Vec2 kMilkPourSpot{660, 340};
constexpr Vec2 kMachineTop{560, 215};
// The shelf picture is 640 wide, from x -70 to 570. The sugar spoon at 140 and the milk at 380
// both lie within that span and above the shelf's middle.
constexpr Vec2 kWallShelf{250, 190};
constexpr Vec2 kSugarSpoon{140, 250};
constexpr Vec2 kMilk{380, 275};
constexpr Vec2 kDecorationRow{350, 435};
constexpr float kDecorationStep = 132;
}  // namespace place

// What the builders share while the scene is made.
struct Level {
  // These are plain pointers that own nothing, null until a builder sets them. The builders use
  // them without a null test, so a builder moved ahead of the one that fills its pointer would
  // crash.
  Node* root = nullptr;
  Node* canvasNode = nullptr;
  engine::ui::Group* canvasGroup = nullptr;
  Node* templates = nullptr;
  // Set by BuildBackground, not with the canvas, because the play area has to be added after the
  // background picture to be drawn over it.
  Node* play = nullptr;
  CoffeManager* main = nullptr;
  TargetObjects* anchors = nullptr;
  CoffeeLargeCupParent* cups = nullptr;
  CoffeeParticle* stream = nullptr;
};


using CoffeeShared::Pour;

void BuildCameraAndCanvas(Level& l) {
  const Kit::SceneCanvas c = Kit::CameraAndCanvas(l.root, "Coffee", Color::Rgb(0xFFE3C2));
  l.canvasNode = c.canvasNode;
  l.canvasGroup = c.group;
  l.templates = Kit::Templates(l.canvasNode);
}

void BuildManagers(Level& l) {
  Node* managers = Node::Create("Managers", l.root);
  // The anchors are still empty here. The customer, mixer, machine, cup and station builders fill
  // them in later, and the drag handlers fetch the component through TargetObjects::Instance.
  l.anchors = managers->Add<TargetObjects>();
  l.cups = managers->Add<CoffeeLargeCupParent>();
  l.main = managers->Add<CoffeManager>();
  l.stream = managers->Add<CoffeeParticle>();
  CoffeManager* m = l.main;
  m->canvas = l.canvasGroup;
  m->parent = l.cups;
  // Paces the pour items: it is the wait after a drop and the length of most of their tilts. Their
  // routines mix it with fixed waits, so a change here shifts some steps against others.
  m->delayAnim = 0.5f;
  m->characterSwipDelay = 1;
  m->tutorialFadeAnim = 0.4f;
  // This is a wish, not a guarantee: CheckData may lower it once the order lists are known.
  m->totalCustomer = 3;
  m->characterList = Games::CustomerLooks();
  // CheckData later takes the size of popupCup as the number of cup kinds, so this has to run
  // before it.
  CoffeeShared::OrderLists(m->coffeeDecorate, m->decorationItemsList, m->popupCup);
  m->btnOnImg = Kit::Shape("machine_button_on");
  m->btnOffImg = Kit::Shape("machine_button_off");
}

void BuildBackground(Level& l) {
  Picture(l.canvasNode, "Background", Kit::Shape("bg_coffee"), {0, 0}, {2400, 1350});
  l.play = Stretch(l.canvasNode, "PlayArea");
}

void BuildCustomerPlace(Level& l) {
  // The two customer places are boxes without a picture. They carry a position and a size, and add
  // nothing to what is drawn.
  l.anchors->customerBasePosition = Box(l.play, "CustomerBase", place::kCustomerBase, place::kCustomerSize);
  l.anchors->customerTargetPosition = Box(l.play, "CustomerTarget", place::kCustomerTarget, place::kCustomerSize);
  l.anchors->TargetCustomerServe = CoffeeShared::Area(l.play, "CustomerServe", place::kCustomerTarget, {360, 560});
}

void BuildCounterAndShelf(Level& l) {
  CoffeeShared::CounterRow(l.play, place::kCounterY);
  Picture(l.play, "WallShelf", Kit::Shape("shelf"), place::kWallShelf, {640, 130});
  // The plate of the decoration spot, under the cup.
  Picture(l.play, "DecorationPlate", Kit::Shape("plate"), {place::kDecorationSpot.x, place::kDecorationSpot.y - 70},
          {260, 112});
}

// The mixer: its base with the button, the jar with the beans inside and the lid that opens.
void BuildMixer(Level& l) {
  CoffeManager* m = l.main;
  Picture(l.play, "MixerJar", Kit::Shape("jug"), place::kMixerJar, {240, 254});
  Image* beans = Picture(l.play, "MixerBeans", Kit::Shape("coffee_beans"), {place::kMixerJar.x - 5, place::kMixerJar.y - 50},
                         {150, 118});
  // The beans lie in the jar from the start but cannot be seen. CoffeeBeansBowl raises this alpha
  // to 1 while its own contents drain, which looks like the beans moving across.
  beans->color.a = 0;
  m->coffeeBeansImgMixer = beans;
  Image* base = Picture(l.play, "MixerBase", Kit::Shape("blender_base"), place::kMixerBase, {260, 210});
  // A child of the base, so its offset is relative: it stands at y -190 - 20 = -210 in the play
  // area and moves along with the base.
  Image* btn = Picture(base->node(), "MixerButton", Kit::Shape("machine_button_off"), {0, -20}, {96, 100}, true);
  m->mixerBtnImg = btn->node()->Add<engine::ui::Button>();
  m->mixerBtnImg->onClick.AddListener(m, &CoffeManager::TapOnMixerBtn);

  // The pivot {0, 0.5} puts the turning point at the left edge, so that rotating the node swings
  // the lid open about its hinge and not about its middle.
  Node* lid = Box(l.play, "MixerGlassTop", place::kMixerLidHinge, {220, 70}, {0, 0.5f});
  auto* lidImg = lid->Add<Image>(Drawn("mixer_lid"));
  lidImg->preserveAspect = true;
  m->mixerGlassTop = lid->Add<engine::ui::Button>();
  m->mixerGlassTop->onClick.AddListener(m, &CoffeManager::TapOnGlassTop);
  m->mixerGlassTopTutorial = Box(l.play, "MixerGlassTopHint", place::kMixerLidMiddle, {10, 10});
  {
    // The drop area covers the jar and the pour spot; the bowl is put at the pour spot.
    const Vec2 size = place::kBeansDropMax - place::kBeansDropMin;
    // Lets one box serve as both drop area and resting point. The size is 400 by 420, and the
    // pivot is (-40 + 300) / 400 = 0.65 across and (230 + 60) / 420, about 0.69, up. Placed at the
    // pour spot with that pivot, the box spans exactly kBeansDropMin to kBeansDropMax, while its
    // position stays the spot where the bowl tilts.
    const Vec2 pivot{(place::kBeansPourSpot.x - place::kBeansDropMin.x) / size.x,
                     (place::kBeansPourSpot.y - place::kBeansDropMin.y) / size.y};
    l.anchors->targerCoffeBenasBowl =
        Box(l.play, "BeansTarget", place::kBeansPourSpot, size, pivot)->Get<RectLayout>();
  }
  m->coffeebeansBowl = Pour(l.play, "BeansPour", {place::kMixerJar.x + 20, place::kMixerJar.y + 120},
                            Color::Rgb(0x8A5230), Color::Rgb(0x5A3118), 30, 14);
  m->curshCoffeeParticle = Pour(l.play, "MixerGrind", {place::kGroundCoffeeBowl.x, place::kGroundCoffeeBowl.y + 90},
                                Color::Rgb(0x7A4A2A), Color::Rgb(0x4E2C15), 14, 40);
  m->doneGlassTapParticle = Kit::MakeParticles(l.play, "LidTapParticle", place::kMixerLidMiddle, Kit::kSuccessBurst);
}

// The coffee machine with its button, the cup place under the nozzle and its stream.
void BuildMachine(Level& l) {
  CoffeManager* m = l.main;
  Picture(l.play, "CoffeeMachine", Kit::Shape("coffee_machine"), place::kMachine, {400, 490});
  Image* btn = Picture(l.play, "MachineButton", Kit::Shape("machine_button_off"), place::kMachineButton, {100, 105}, true);
  m->machineBtnImg = btn->node()->Add<engine::ui::Button>();
  m->machineBtnImg->onClick.AddListener(m, &CoffeManager::TapOnMachineBtn);
  l.anchors->coffeeCupPos = Box(l.play, "CupUnderMachine", place::kCupUnderMachine, {10, 10});
  // The three drop areas around the machine's top overlap widely. That causes no mix-up, because
  // the ground coffee, the sugar and the milk each test their own target in OnDrag and no other.
  l.anchors->targetCrushCoffeeBowl = CoffeeShared::Area(l.play, "GroundCoffeeTarget", place::kGroundCoffeePourSpot, {300, 240});
  l.anchors->targetSugerSpoon = CoffeeShared::Area(l.play, "SugarTarget", place::kSugarPourSpot, {300, 240});
  l.anchors->targetMilk = CoffeeShared::Area(l.play, "MilkTarget", place::kMilkPourSpot, {300, 260});
  m->crushMachineBowlParticle = Pour(l.play, "GroundCoffeePour", place::kMachineTop, Color::Rgb(0x7A4A2A),
                                     Color::Rgb(0x4E2C15), 14, 40);
  m->sugerParticle =
      Pour(l.play, "SugarPour", place::kMachineTop, Color::White(), Color::Rgb(0xE8EEF5), 12, 40);
  m->milkParticle = Pour(l.play, "MilkPour", place::kMachineTop, Color::White(), Color::Rgb(0xFFF7E8), 22, 50);
  m->coffeeParticle = Pour(l.play, "CoffeeStream", place::kNozzle, CoffeeShared::CoffeeBrown(), Color::Rgb(0x5A3118), 18, 60);
  // CoffeeParticle::OnStart takes the same system from the manager again, so the two assignments
  // must keep naming one object.
  l.stream->CoffeeParticleSystem = m->coffeeParticle;
}

// One cup object of each kind, under the machine, inactive until ordered.
void BuildCups(Level& l) {
  l.anchors->targetCoffeeCup = CoffeeShared::Area(l.play, "DecorationSpot", place::kDecorationSpot, {220, 220});
  std::vector<Node*> made;
  for (const auto& kind : CoffeeShared::kCupKinds) {
    Node* n = Piece(l.play, kind.id, nullptr, place::kCupUnderMachine, kind.size);
    // The node's own image has no sprite and is fully transparent; the cup that is seen comes from
    // the pictures added by AddCupPictures.
    n->Get<Image>()->color = Color(1, 1, 1, 0);
    auto* c = n->Add<CoffeeFillCupPhase>();
    // This id is the key by which DragMilk finds the ordered cup: it is compared with the name of
    // the manager's current cup node. Both must use the same spelling, or no cup appears under the
    // machine.
    c->fillCupId = kind.id;
    const CoffeeShared::CupPictures pictures = CoffeeShared::AddCupPictures(n, kind);
    c->coffee = pictures.coffee;
    c->decorationImg = pictures.decoration;
    n->SetActive(false);
    // The list keeps the inactive cups reachable, so that DragMilk can switch the ordered one on
    // later. `made` holds the same cups in the same order.
    l.cups->largeCupParent.push_back(c);
    made.push_back(n);
  }
  l.stream->SetCups(made, 0.32f, 0.3f);
  // The cup on the counter in front of the customer is not used by this level's play.
  l.main->customerCup = Box(l.play, "CustomerCup", {place::kCustomerTarget.x + 200, -250}, {10, 10});
  // Added after the cups so that it is drawn over them. It sits at y -235 + 40 = -195, a little
  // above the middle of the decoration spot, and has no sprite yet.
  Image* onCup = Picture(l.play, "CoffeeDecoration", nullptr, {place::kDecorationSpot.x, place::kDecorationSpot.y + 40},
                         {80, 80});
  l.main->coffeeDecoration = onCup;
}

// The places of the four pour items.
void BuildStationPlaces(Level& l) {
  // The 10 by 10 boxes mark positions; the items themselves are built as templates, away from the
  // play area.
  l.anchors->coffeeBeansBowlParent = Box(l.play, "BeansBowlPlace", place::kBeansBowl, {10, 10});
  l.anchors->mixerBowlParent = Box(l.play, "GroundCoffeeBowlPlace", place::kGroundCoffeeBowl, {10, 10});
  l.anchors->sugerSpoonParent = Box(l.play, "SugarSpoonPlace", place::kSugarSpoon, {10, 10});
  l.anchors->milkParent = Box(l.play, "MilkPlace", place::kMilk, {10, 10});
}

// The decoration buttons, in a row at the top.
void BuildDecorationButtons(Level& l) {
  l.main->DecorationsButtonsHolder =
      CoffeeShared::DecorationButtons(l.play, place::kDecorationRow, place::kDecorationStep, 120);
}

// A pour item's template: its look catches the touch, a group fades it out.
Node* PourTemplate(Level& l, const std::string& name, SpritePtr look, Vec2 size) {
  // The group is what FadeAway fades. A template without it would still work, but its item would
  // vanish at once instead of over a second.
  Node* n = Piece(l.templates, name, std::move(look), {0, 0}, size);
  n->Add<engine::ui::Group>();
  return n;
}

// Makes the part of an item that drains. The fill is counted from the bottom: 1 shows the whole
// picture, 0.5 its lower half and 0 nothing. The picture lies at the item's middle and is given
// the item's own size, so that it covers the bowl or spoon exactly. The pour routines lower
// fillAmount to 0.
Image* Contents(Node* item, const std::string& name, SpritePtr look, Vec2 size, float fill) {
  Image* img = Picture(item, name, std::move(look), {0, 0}, size);
  img->type = engine::ui::ImageType::Filled;
  img->fillMethod = engine::ui::FillMethod::Vertical;
  img->fillOrigin = engine::ui::FillOrigin::Bottom;
  img->fillAmount = fill;
  return img;
}

void BuildPourTemplates(Level& l) {
  CoffeManager* m = l.main;
  {
    Node* n = PourTemplate(l, "CoffeeBeansBowl", Drawn("bowl"), {220, 150});
    auto* c = n->Add<CoffeeBeansBowl>();
    c->coffeeBeansBowlImg = Contents(n, "Beans", Drawn("bowl_beans"), {220, 150}, 1);
    m->coffeeBeansBowl = n;
  }
  {
    Node* n = PourTemplate(l, "CrushCoffeeBowl", Drawn("bowl"), {220, 150});
    auto* c = n->Add<CrushCoffeeBowl>();
    // Starts empty, unlike the beans and the sugar, which start full: the ground coffee has to be
    // made first.
    c->crushCoffeeImg = Contents(n, "GroundCoffee", Drawn("bowl_ground_coffee"), {220, 150}, 0);
    m->mixerBowl = n;
  }
  {
    Node* n = PourTemplate(l, "SugerSpoon", Drawn("spoon"), {260, 110});
    auto* c = n->Add<SugerSpoon>();
    c->sugerSpoon = Contents(n, "Sugar", Drawn("spoon_sugar"), {260, 110}, 1);
    m->sugerSpoon = n;
  }
  {
    Node* n = PourTemplate(l, "DragMilk", Kit::Emoji("milk"), {170, 170});
    // The milk has no Contents picture, so its pour shows as tilt and particles alone and DragMilk
    // has no fill to lower.
    n->Add<DragMilk>();
    m->milk = n;
  }
}

// The customer: the figure, its bobbing part and the bubble of three clouds with the order.
void BuildCustomerTemplate(Level& l) {
  // The root carries the component and the body is a child of its own, so the figure can bob
  // without moving the root that walks.
  Node* root = Box(l.templates, "Customer", {0, 0}, place::kCustomerSize);
  auto* c = root->Add<CharacterAnim>();
  Node* body = Box(root, "CharacterParent", {0, 0}, place::kCustomerSize);
  c->characterParent = body;
  // The bubble stands above the head, as at the counter, leaving the mixer's open lid and the pour
  // over the jar their room.
  const CoffeeShared::BubblePlace bubble{{70, 285}, {105, 330}, {0, 425}, {400, 275}};
  const CoffeeShared::CustomerParts parts = CoffeeShared::MakeCustomer(root, body, place::kCustomerSize, false, bubble);
  CoffeeShared::Dress<LeftCustomerRig>(c, parts, 0.3f);
  Node* big = parts.cloud3;
  // The two order pictures stand side by side in the third cloud: the cup covers x -145 to -5 and
  // the decoration 25 to 145, with 30 units between them. Their sprites are empty until an order
  // is shown.
  c->cupImg = Picture(big, "OrderCup", nullptr, {-75, -5}, {140, 150});
  c->decorationImg = Picture(big, "OrderDecoration", nullptr, {85, -5}, {120, 120});
  l.main->customerObject = root;
}

void BuildHandAndEffects(Level& l) {
  CoffeManager* m = l.main;
  // The position does not matter here, as PlayAt is given a new one for each burst. The sugar
  // burst below is played where it stands, so its place at the machine's top does count.
  m->doneParticle = Kit::MakeParticles(l.play, "DoneParticle", {0, 0}, Kit::kSuccessBurst);
  m->doneSugerParticle = Kit::MakeParticles(l.play, "DoneSugarParticle", place::kMachineTop, Kit::kSuccessBurst);
  m->tutorial = Kit::TutorialHandPicture(l.canvasNode);
}

void BuildIntroAndEnd(Level& l) {
  CoffeManager* m = l.main;
  Games::Lobby::BuildIntro(l.canvasNode, "Let's make yummy coffee for my friends!");
  m->gameOver = Kit::MakeParticles(l.canvasNode, "GameOverParticle", {0, 500}, Kit::kConfetti);
  // The popup and its buttons are looked up by name, and each may be absent. A missing one is
  // skipped without a message, so renaming a button in the popup leaves it without its action.
  if (GameOverCleanUp* done = Games::Lobby::BuildGameOverCleanUp(l.root)) {
    Node* popupRoot = done->node();
    if (auto* b = Games::Lobby::FindButton(popupRoot, "ReplayButton"))
      b->onClick.AddListener(m, &CoffeManager::ReStart);
    if (auto* b = Games::Lobby::FindButton(popupRoot, "HomeButton")) b->onClick.AddListener(m, &CoffeManager::Lobby);
    if (auto* b = Games::Lobby::FindButton(popupRoot, "NextButton"))
      b->onClick.AddListener(m, &CoffeManager::NextButton);
  }
}

// A level asking for more customers than it has cup kinds would run out of orders: it serves as
// many customers as it has kinds.
void CheckData(Level& l) {
  // The cut is made when the check fails and the count is the cause: with 3 customers and 2 kinds
  // the level serves 2. If the check fails with kinds enough, nothing is changed here.
  if (l.main->CheckSceneData()) return;
  const int kinds = static_cast<int>(l.main->popupCup.size());
  if (l.main->totalCustomer > kinds) {
    engine::Log::Write("CoffeeMaker scene: customers cut to " + std::to_string(kinds));
    l.main->totalCustomer = kinds;
  }
}

}  // namespace

std::string SceneName() { return Games::ToString(Games::GameName::CoffeeMaker); }

void RegisterScene() { engine::SceneManager::Register(SceneName(), &BuildScene); }

// The scene, back to front: each builder adds its objects in drawing order.
void BuildScene(engine::Scene&) {
  // Lives for this call alone, whereas the nodes it points to stay on. Listeners are therefore
  // given the manager itself, and nothing may keep a pointer to this record.
  Level l;
  l.root = Node::Create("CoffeeMaker");
  BuildCameraAndCanvas(l);
  // Has to follow the canvas, whose group it stores, and come before the builders that write to
  // l.main, l.anchors, l.cups or l.stream.
  BuildManagers(l);
  BuildBackground(l);
  BuildCustomerPlace(l);
  BuildCounterAndShelf(l);
  BuildMixer(l);
  BuildMachine(l);
  BuildStationPlaces(l);
  BuildCups(l);
  BuildDecorationButtons(l);
  BuildPourTemplates(l);
  BuildCustomerTemplate(l);
  BuildHandAndEffects(l);
  BuildIntroAndEnd(l);
  // Runs last, when the fields it checks have been filled in.
  CheckData(l);
}

}  // namespace Games::CoffeeMaker

SNACK_GAME_SCENE(game_coffee_level, Games::CoffeeMaker::RegisterScene)
