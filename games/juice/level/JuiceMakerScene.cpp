/*
 * Builds the whole level scene in code and registers the builder under the game's name. BuildScene
 * passes one Level through the build steps: the managers come first, and the later steps store the
 * nodes they make in the controller and the anchors, which is how the play code finds them. The
 * customer, the shelf and the cut pieces are built as templates under the stage's templates node,
 * to be copied during play. A final check logs recipes that the built scene cannot serve.
 */
#include "games/juice/level/JuiceMakerScene.h"

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "games/juice/common/JuiceStage.h"
#include "games/juice/common/JuiceWiring.h"
#include "games/juice/level/CharacterAnim.h"
#include "games/juice/level/JuiceMakerManager.h"
#include "games/juice/level/Stations.h"
#include "shell/catalogue/GameName.h"
#include "shell/game/GameScene.h"
#include "shell/kit/CustomerFigure.h"
#include "shell/kit/CustomerRig.h"
#include "shell/kit/SceneMakers.h"
#include "shell/views/Builders.h"
#include "shell/views/GameOverCleanUp.h"

namespace Games::JuiceMakerRecipe {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::ui::Image;
using engine::ui::RectLayout;
using Kit::Box;
using Kit::Emoji;
using Kit::Picture;
using Kit::Shape;
using SpritePtr = std::shared_ptr<engine::Sprite>;
using Kind = JuiceMakerGameManager::JuiceMaker;

std::string SceneName() { return Games::ToString(Games::GameName::JuiceMaker); }

void RegisterScene() { engine::SceneManager::Register(SceneName(), &BuildScene); }

namespace {

// ---- where things stand (play-area units, origin at the middle, y up)
namespace place {
// Base and target are the two ends of a slide. The customer moves 640 units along x, from -1340 to
// -700, at a constant y; the panel comes down 280, from 720 to 440, at a constant x.
constexpr Vec2 kCustomerBase{-1340, -40};
constexpr Vec2 kCustomerTarget{-700, -40};
constexpr Vec2 kCustomerSize{420, 640};
constexpr Vec2 kPanelBase{150, 720};
constexpr Vec2 kPanelTarget{150, 440};
constexpr Vec2 kShelf{430, 220};
constexpr Vec2 kBoard{-300, -300};
constexpr Vec2 kBowl{0, -290};
constexpr Vec2 kGlass{190, -262};
constexpr Vec2 kBlender{470, -10};
constexpr Vec2 kMilk{700, -200};
constexpr Vec2 kSoya{835, -200};
// Given in play-area units like the others, although the lids are placed relative to the blender;
// BuildStations subtracts kBlender for that.
constexpr Vec2 kLidOnTable{330, -450};
constexpr Vec2 kBowlOverBlender{600, 285};
constexpr Vec2 kCartonOverBlender{610, 300};
constexpr Vec2 kJugOverGlass{320, -20};
}  // namespace place

// ---- the customer

Node* CustomerTemplate(Node* templates) {
  // CreateCustomer clones this node and resets the clone's position and scale, so the position
  // given here does not matter in play.
  Node* root = Box(templates, "Customer", {0, 0}, place::kCustomerSize);
  auto* c = root->Add<CharacterAnim>();
  c->delayCloudAnim = 0.3f;
  Juice::MakeCustomerBody<LeftCustomerRig>(c, root, place::kCustomerSize);
  auto cloud = [&](const std::string& name, const char* shape, Vec2 pos, Vec2 size) {
    Image* img = Picture(root, name, Shape(shape), pos, size);
    // The clouds start at scale 0 because CloudAnimaion only scales them up to 1, and
    // CloudCloseAnimaion brings them back to 0.
    img->node()->SetLocalScale({0, 0, 0});
    return img->node();
  };
  c->cloud1 = cloud("Cloud1", "cloud_puff", {150, 240}, {60, 46});
  c->cloud2 = cloud("Cloud2", "cloud_puff", {215, 300}, {96, 72});
  Node* big = cloud("Cloud3", "order_cloud", {350, 400}, {300, 206});
  c->cloud3 = big;
  // Has the same place and size as the empty glass below, so the fill matches its outline.
  // CloudAnimaion tints only this picture with the recipe's juice colour.
  Image* juice = Picture(big, "Juice", Shape("glass_fill"), {0, 6}, {90, 136});
  c->juice = juice;
  Picture(big, "JuiceGlass", Shape("glass_empty"), {0, 6}, {90, 136});
  Picture(big, "Straw", Emoji("cup_with_straw"), {200, 200}, {0, 0});
  return root;
}

// ---- the shelf of fruits, copied for every customer

Node* ShelfTemplate(Node* templates) {
  Node* root = Box(templates, "FruitShelf", {0, 0}, {820, 10});
  auto* list = root->Add<FruitCupShalfListParent>();
  const std::vector<FruitShalfPhase*> fruits =
      Juice::StockShelf<FruitShalfPhase>(root, list, -345, 115, 62, {104, 104});
  // Each fruit is cut in the popup of its kind.
  for (size_t i = 0; i < fruits.size(); ++i) fruits[i]->juiceMaker = static_cast<Kind>(Juice::kShelfFruits[i].kind);
  return root;
}

// ---- cutting

// The cut fruit: three smaller pieces of the fruit, laid in its rectangle (they shrink with it).
Node* CutPieceTemplate(Node* templates, const Juice::FruitRow& fruit) {
  // The root is a fully transparent picture that takes the touches for the whole piece. The slices
  // below have catchesTouches off, so a drag that starts on a slice still reaches the Draggable on
  // this node.
  Image* touch = Picture(templates, std::string(fruit.name) + "Piece", nullptr, {0, 0}, {170, 150}, true);
  touch->color = Color(1, 1, 1, 0);
  Node* n = touch->node();
  n->Add<engine::ui::Canvas>();
  n->Add<engine::ui::Draggable>();
  auto* piece = n->Add<FruitCuttingDrag>();
  // The same numbers as the touch picture's size above; change them together.
  piece->width = 170;
  piece->height = 150;
  const SpritePtr sprite = Emoji(fruit.emoji);
  struct Part {
    Vec2 min, max;
    float turn;
  };
  // The corners are fractions of the piece's rectangle, and the zero size delta below makes each
  // slice fill exactly its share. In the 170 by 150 piece the first slice is 98.6 by 93; in the
  // popup's 340 by 300 copy it is 197.2 by 186. The ranges overlap, so the slices lie over one
  // another as a heap.
  const Part parts[] = {{{0.0f, 0.0f}, {0.58f, 0.62f}, -24}, {{0.42f, 0.05f}, {1.0f, 0.67f}, 18},
                        {{0.2f, 0.38f}, {0.8f, 1.0f}, -4}};
  int i = 0;
  for (const Part& p : parts) {
    Node* slice = Node::Create("Slice" + std::to_string(++i), n);
    auto* r = slice->Add<RectLayout>();
    r->SetAnchors(p.min, p.max);
    r->SetSizeDelta({0, 0});
    r->SetAnchoredPosition({0, 0});
    slice->SetLocalEulerAngles({0, 0, p.turn});
    auto* img = slice->Add<Image>(sprite);
    img->preserveAspect = true;
    img->catchesTouches = false;
  }
  return n;
}

// The knife chops three times over the fruit; the whole fruit gives way to its pieces.
std::shared_ptr<engine::anim::AnimatorController> ChopAnimation() {
  namespace anim = engine::anim;
  // The curves name their targets "Knife", "Whole" and "Pieces", the children BuildCuttingPopups
  // makes under the node that carries the Animator. Renaming one there without changing it here
  // would leave its curve without a target.
  auto tap = std::make_shared<anim::AnimationClip>("Tap");
  {
    auto& knife = tap->AddCurve("Knife", "position");
    // Each chop takes 0.9 s and strikes halfway, at 0.45, 1.35 and 2.25 s. The strikes land at x
    // 120, 10 and -100, moving leftward across the fruit, and between them the knife is raised to
    // y 260 and 140 units to the right.
    for (int i = 0; i < 3; ++i) {
      const float t = 0.9f * static_cast<float>(i);
      const float x = 120.0f - 110.0f * static_cast<float>(i);
      knife.Key(t, {x + 140, 260, 0}).Key(t + 0.45f, {x, 80, 0}).Key(t + 0.9f, {x + 140, 260, 0});
    }
  }
  {
    auto& turn = tap->AddCurve("Knife", "rotation");
    // Uses the same times as the position keys, so the blade is tilted by 28 degrees exactly at
    // each strike.
    for (int i = 0; i < 3; ++i) {
      const float t = 0.9f * static_cast<float>(i);
      turn.Key(t, {0, 0, 0}).Key(t + 0.45f, {0, 0, 28}).Key(t + 0.9f, {0, 0, 0});
    }
  }
  // The whole fruit shrinks from 1.8 to 2.4 s, around the last strike at 2.25 s, while the pieces
  // grow from 1.9 s, overshoot to 1.1 at 2.6 s and settle at 2.9 s. The two overlap so that the
  // board is not empty in between.
  tap->AddCurve("Whole", "scale").Key(0, {1, 1, 1}).Key(1.8f, {1, 1, 1}).Key(2.4f, {0, 0, 1});
  tap->AddCurve("Pieces", "scale").Key(0, {0, 0, 1}).Key(1.9f, {0, 0, 1}).Key(2.6f, {1.1f, 1.1f, 1},
                                                                               anim::Interpolation::Smooth)
      .Key(2.9f, {1, 1, 1});
  // Longer than the last key at 2.9 s, which leaves the finished pieces in view for another half
  // second.
  tap->SetLength(3.4f);
  auto c = std::make_shared<anim::AnimatorController>();
  auto& layer = c->AddLayer("Base");
  // Idle has no clip and so moves nothing; the chop belongs to the Tap state alone.
  layer.AddState("Idle", nullptr);
  layer.AddState("Tap", tap);
  return c;
}

// Makes one popup per row of kShelfFruits, each hidden, and lists them in fruitcuttingObjParent. A
// popup is matched to its shelf fruit by kind: popupJuiceMaker here and juiceMaker in
// ShelfTemplate both come from the same row. The chop animation and the cutting sound are made
// once and shared by all the popups.
void BuildCuttingPopups(Node* canvasNode, Node* templates, JuiceMakerManager* main) {
  Node* layer = Kit::Stretch(canvasNode, "CuttingPopups");
  auto* cutting = layer->Add<FruitCuttingParent>();
  Image* tint = Picture(layer, "Tint", nullptr, {0, 0}, {2600, 1600}, true);
  tint->color = Color(0.2f, 0.1f, 0.05f, 0.55f);
  // The tint covers the play area and takes touches, so it has to stay off until a popup is open.
  tint->SetEnabled(false);
  cutting->tint = tint;
  main->parent = cutting;
  const auto chop = ChopAnimation();
  const auto cutSound = engine::Audio::LoadClip("Sounds/Types/FruitCut");
  for (const Juice::FruitRow& row : Juice::kShelfFruits) {
    Image* board = Picture(layer, std::string(row.name) + "Popup", Juice::Drawn("cutting_board"), {0, -20}, {900, 500});
    Node* popupNode = board->node();
    auto* popup = popupNode->Add<JuiceMakerPopup>();
    popup->popupJuiceMaker = static_cast<Kind>(row.kind);
    Node* cut = Box(popupNode, "Cutting", {0, 0}, {900, 500});
    Picture(cut, "Whole", Emoji(row.emoji), {-20, 30}, {300, 300});
    Node* pieces = Box(cut, "Pieces", {-20, 10}, {360, 300});
    // Matches the first key of the "Pieces" curve, so the pieces are already hidden before the
    // chop starts.
    pieces->SetLocalScale({0, 0, 1});
    // The piece is built twice per fruit. This one is only a picture inside the popup, so its
    // dragging, its touches and its drag component are switched off; the one stored in fruitPart
    // below keeps them on and serves as a template.
    Node* look = CutPieceTemplate(pieces, row);
    look->Get<engine::ui::Draggable>()->SetEnabled(false);
    look->Get<Image>()->catchesTouches = false;
    look->Get<FruitCuttingDrag>()->SetEnabled(false);
    // Twice the piece's normal 170 by 150; the slices grow with it because they are anchored by
    // fractions.
    look->Get<RectLayout>()->SetSizeDelta({340, 300});
    Picture(cut, "Knife", Emoji("kitchen_knife"), {260, 260}, {240, 240});
    popup->poupAnim = cut->Add<engine::anim::Animator>(chop);
    auto* source = popupNode->Add<engine::AudioSource>();
    source->clip = cutSound;
    popup->audioClip = source;
    popup->fruitPart = CutPieceTemplate(templates, row);
    popupNode->SetActive(false);
    cutting->fruitcuttingObjParent.emplace_back(popup);
  }
}

// ---- the order panel

void BuildOrderPanel(Node* play, JuiceMakerManager* main, JuiceMakerTargetManager* anchors) {
  // Two small markers for the ends of the panel's slide. The panel itself is built at the base,
  // and CharacterAnim moves it between the markers' positions.
  anchors->panelBasePos = Box(play, "PanelBase", place::kPanelBase, {10, 10});
  anchors->panelTargetPos = Box(play, "PanelTarget", place::kPanelTarget, {10, 10});
  Image* back = Picture(play, "OrderPanel", Shape("panel"), place::kPanelBase, {600, 190});
  // Lets the picture stretch to the full 600 by 190 whatever its own proportions are.
  back->preserveAspect = false;
  Node* panel = back->node();
  main->panel = panel;
  // Takes the controller's own fields by reference and fills them, so CreateCustomer can swap the
  // picture and ResetData can clear the tick later.
  auto slot = [&](const std::string& name, float x, engine::Ref<Image>& picture, engine::Ref<Image>& done) {
    picture = Picture(panel, name, nullptr, {x, 4}, {124, 124});
    Image* mark = Picture(panel, name + "Done", Emoji("check_mark"), {x + 48, -46}, {70, 70});
    // The fill settings are what give fillAmount its effect: 0 hides the tick and 1 shows all of
    // it. The same 0 is restored by ResetData for each new customer.
    mark->type = engine::ui::ImageType::Filled;
    mark->fillMethod = engine::ui::FillMethod::Radial360;
    mark->fillOrigin = engine::ui::FillOrigin::RadialTop;
    mark->fillAmount = 0;
    done = mark;
  };
  slot("PanelFruit", -210, main->panelfruit, main->panelFruitDone);
  slot("PanelRandomItem", -70, main->panelrandomitem, main->panelRandomDone);
  slot("PanelMilk", 70, main->panelmilk, main->panelMilkDone);
  main->juiceColor = Picture(panel, "PanelJuiceColor", Shape("glass_fill"), {205, 2}, {90, 136});
  Picture(panel, "PanelGlass", Shape("glass_empty"), {205, 2}, {90, 136});
}

// ---- the stations

struct Level {
  // Carries plain pointers between the build steps and is dropped when BuildScene returns; the
  // components belong to their nodes and live on.
  Juice::Stage stage;
  JuiceMakerGameManager* data = nullptr;
  JuiceMakerTargetManager* anchors = nullptr;
  JuiceMakerManager* main = nullptr;
};

void BuildManagers(Level& l) {
  Node* managers = Node::Create("Managers", l.stage.root);
  l.data = managers->Add<JuiceMakerGameManager>();
  // The pool is filled once per scene and shrinks by one recipe with each departing customer, so
  // it has to hold at least totalCustomer entries.
  l.data->mainItemsModelList = Juice::AuthoredRecipes();
  l.anchors = managers->Add<JuiceMakerTargetManager>();
  l.main = managers->Add<JuiceMakerManager>();
  JuiceMakerManager* m = l.main;
  m->canvas = l.stage.canvasGroup;
  m->characterList = Games::CustomerLooks();
  // Serves both as the length of the customer's walk and as CloudAnimaion's first wait, so the
  // clouds open just as the customer arrives, whatever the value.
  m->characterSwipDelay = 2;
  m->delayAnim = 0.5f;
  m->tutorialFadeAnim = 0.4f;
  m->MixerAnim = 2;
  m->totalCustomer = 3;
}

void BuildStations(Level& l) {
  Node* play = l.stage.play;
  JuiceMakerTargetManager* a = l.anchors;
  JuiceMakerManager* m = l.main;

  // The customer's place, behind the counter.
  a->customerBasePos = Box(play, "CustomerBase", place::kCustomerBase, place::kCustomerSize);
  a->customerTargetPos = Box(play, "CustomerTarget", place::kCustomerTarget, place::kCustomerSize)->Get<RectLayout>();
  // The glass is served on the very rectangle where the customer stands, so moving or resizing
  // that place changes the drop area too.
  a->customerServe = a->customerTargetPos;
  Juice::BuildCounter(play);
  Juice::BuildWallShelf(play, {place::kShelf.x, place::kShelf.y}, 860);
  // The same place and size as the root of ShelfTemplate, so the fruit positions laid out there
  // fit over the wall shelf.
  a->fruitShalfTarget = Box(play, "ShelfItems", place::kShelf, {820, 10});

  // The cutting board, with the spot where the cut piece lies.
  Picture(play, "CuttingBoard", Juice::Drawn("cutting_board"), place::kBoard, {340, 190});
  a->fruitTableTarget = Box(play, "FruitTable", place::kBoard, {340, 210})->Get<RectLayout>();
  a->cuttingFruitParent = Box(play, "CutPieces", {place::kBoard.x, place::kBoard.y + 16}, {10, 10});

  // The bowl: the cut pieces gather in its holder; it goes back to the same place after pouring.
  Node* bowl = Kit::Piece(play, "Bowl", Emoji("bowl"), place::kBowl, {230, 200});
  auto* bowlDrag = bowl->Add<BowlDrag>();
  (void)bowlDrag;
  // These two places belong to the play area and stay put while the bowl is carried. The target,
  // the base and the holder below are children of the bowl and travel with it.
  a->bowlPos = Box(play, "BowlPos", place::kBowl, {10, 10});
  a->bowlMixerBasePos = Box(play, "BowlHome", place::kBowl, {230, 200})->Get<RectLayout>();
  a->bowlTarget = Box(bowl, "BowlTarget", {0, 0}, {250, 220})->Get<RectLayout>();
  a->fruitBowlTargetParent = bowl;
  a->fruitBowlBasePos = Box(bowl, "BowlFruitBase", {0, 34}, {10, 10});
  // The holder starts at the same offset as BowlFruitBase, the spot to which ResetData returns it.
  // MixerBtnOn destroys the holder's children but never the holder, which is used again for the
  // next customer.
  a->bowlFruitItem1 = Box(bowl, "BowlFruitItem", {0, 34}, {10, 10});

  // The glass, waiting at its place.
  Juice::TakeGlass(m, a, play, place::kGlass);

  // The blender with its jug, lids and power buttons.
  Juice::Blender b = Juice::TakeBlender(m, a, play, place::kBlender);
  // The blender's own parents for the jug's back, juice and front. ResetData hangs the three parts
  // under them again, so they must be the nodes the parts started under.
  a->mixerBackParent = b.backParent;
  a->mixerAnimParent = b.juiceParent;
  a->mixerFrontParent = b.frontParent;
  a->bowlFruitPosPathOne = b.mouth;
  a->bowlFruitPosPathTwo = b.inJug;
  a->mixerParticle = Box(b.mixer->node(), "MixerParticle", {0, 150}, {10, 10});
  // Turns the lid's resting place into blender coordinates: (330, -450) minus (470, -10) gives
  // (-140, -440).
  Juice::MakeLids(m, a, b, place::kLidOnTable - place::kBlender);
  a->bowlMixerTarert = Box(play, "BowlOverBlender", place::kBowlOverBlender, {280, 240})->Get<RectLayout>();
  a->milkTargetPos = Box(play, "CartonOverBlender", place::kCartonOverBlender, {280, 260})->Get<RectLayout>();
  a->mixerCupTarget = Box(play, "JugOverGlass", place::kJugOverGlass, {280, 280})->Get<RectLayout>();

  // The cartons, the pours and the step-done burst.
  Juice::TakeCartons(m, a, play, place::kMilk, place::kSoya);
  // Gets the same constants as the carton's drop area and the glass, so moving either place moves
  // its pour along with it.
  Juice::MakePours(m, play, place::kCartonOverBlender, place::kGlass);
}

void BuildIntroAndEnd(Level& l) {
  JuiceMakerManager* m = l.main;
  Games::Lobby::BuildIntro(l.stage.canvasNode, "Let's make yummy fruit juice for my friends!");
  m->gameOver = Juice::Confetti(l.stage.canvasNode);
  if (GameOverCleanUp* done = Games::Lobby::BuildGameOverCleanUp(l.stage.root)) {
    Node* popupRoot = done->node();
    // A button the popup does not have is simply left unwired. ReStart and Lobby are inherited, so
    // their member pointers have a base class's type; the listener's class is named outright here,
    // while NextButton is the level's own and lets it be deduced.
    if (auto* b = Games::Lobby::FindButton(popupRoot, "ReplayButton"))
      b->onClick.AddListener<JuiceMakerManager>(m, &JuiceMakerManager::ReStart);
    if (auto* b = Games::Lobby::FindButton(popupRoot, "HomeButton"))
      b->onClick.AddListener<JuiceMakerManager>(m, &JuiceMakerManager::Lobby);
    if (auto* b = Games::Lobby::FindButton(popupRoot, "NextButton"))
      b->onClick.AddListener(m, &JuiceMakerManager::NextButton);
  }
}

}  // namespace

// Logs each problem and returns how many there were, without stopping the scene. A missing
// controller or table counts as one problem and ends the check, as the rest reads both.
int CheckSceneData(const JuiceMakerManager* main, const JuiceMakerGameManager* data) {
  int problems = 0;
  auto report = [&](const std::string& what) {
    engine::Log::Write("JuiceMaker scene data: " + what);
    ++problems;
  };
  if (!main || !data) {
    report("the controller or the recipe table is missing");
    return problems;
  }
  // Each customer uses up one recipe. With two recipes for three customers, CreateCustomer would
  // find the pool empty at the third and end the level early.
  if (static_cast<int>(data->mainItemsModelList.size()) < main->totalCustomer)
    report(std::to_string(data->mainItemsModelList.size()) + " recipes for " + std::to_string(main->totalCustomer) +
           " customers");
  const FruitCuttingParent* popups = main->parent.get();
  // Without a popup list the answer is no for every kind, so each known fruit is reported; empty
  // entries in the list are passed over.
  auto hasPopup = [&](int kind) {
    if (!popups) return false;
    for (const auto& p : popups->fruitcuttingObjParent)
      if (p && static_cast<int>(p->popupJuiceMaker) == kind) return true;
    return false;
  };
  for (const auto& r : data->mainItemsModelList) {
    if (r.fruitCount < 1 || r.fruitCount > 2) report(r.fruitName1 + ": " + std::to_string(r.fruitCount) + " fruits");
    if (r.milkCount < 1 || r.milkCount > 2) report(r.fruitName1 + ": " + std::to_string(r.milkCount) + " cartons");
    // A recipe has just two name fields, hence the second bound: a fruitCount of 3 is reported
    // above, and still only two names are looked up. With a count of 1 the second name is not
    // read.
    for (int i = 0; i < r.fruitCount && i < 2; ++i) {
      const std::string& name = i == 0 ? r.fruitName1 : r.fruitName2;
      const Juice::FruitRow* f = Juice::FindFruit(name);
      // A name that is not on the shelf has no kind to look up, so it gives one report and the
      // popup test is skipped.
      if (!f)
        report("no shelf fruit \"" + name + "\"");
      else if (!hasPopup(f->kind))
        report("no cutting popup for \"" + name + "\"");
    }
  }
  return problems;
}

void BuildScene(engine::Scene&) {
  Level l;
  l.stage = Juice::BuildStage("JuiceMaker");
  // Has to run before the other steps, since they all write through the controller or the anchors
  // made here.
  BuildManagers(l);
  BuildStations(l);
  BuildOrderPanel(l.stage.play, l.main, l.anchors);
  l.main->customer = CustomerTemplate(l.stage.templates);
  l.main->fruitShalf = ShelfTemplate(l.stage.templates);
  BuildCuttingPopups(l.stage.canvasNode, l.stage.templates, l.main);
  l.main->tutorial = Juice::MakeHand(l.stage.canvasNode);
  BuildIntroAndEnd(l);
  // Comes last because it needs both the recipe pool and the finished popups. The returned count
  // is not used here; the log lines are the result.
  CheckSceneData(l.main, l.data);
}

}  // namespace Games::JuiceMakerRecipe

SNACK_GAME_SCENE(game_juice_level, Games::JuiceMakerRecipe::RegisterScene)
