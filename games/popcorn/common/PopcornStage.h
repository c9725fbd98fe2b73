#pragma once
// The popcorn stations as both modes' scenes build them: the counter with the box stand, the
// popcorn machine with its button, the corn tub with the scoop's dip, the topping shelf with the
// grating and shaking animations, the filled boxes and toppings that are reused for every box, and
// the templates of the box row, the scoops, the topping set and the served box.
//
// Positions are interface units of the 1920 x 1080 reference under the node the stations are built
// in (the level builds them in its play area, the endless mode in a smaller copy of it between its
// two customers); the camera shows one unit per reference unit.
//
// `BuildStations<Pieces>(...)` wires the stations to a mode's controller and anchor holder, whose
// fields have the same names in both modes; `Pieces` names the mode's piece classes (Box, One, Two,
// Four, Five, Item, ItemsParent) and `AnchorSlots` where the mode keeps the anchors that the level
// holds on its controller and the endless mode on its anchor holder.
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "shell/kit/Art.h"
#include "shell/kit/SceneMakers.h"

namespace Games::Popcorn {

using SpritePtr = std::shared_ptr<engine::Sprite>;

// One of the game's own drawings (assets/art/popcorn, written by tools/art/make_popcorn.mjs).
inline SpritePtr Drawn(const std::string& name) { return Kit::Asset("art/popcorn/" + name); }

// Box sizes by code (0 large, 1 medium, 2 small): the drawings' size names and the row's object names.
inline const char* const kSizeNames[] = {"large", "medium", "small"};
inline const char* const kBoxNames[] = {"Large", "Medium", "Small"};

// The order pictures: the filled box of each size, and the shaker and the cheese for the toppings.
std::vector<SpritePtr> OrderBoxPictures();
std::vector<SpritePtr> OrderToppingPictures();

constexpr engine::Vec2 kRowBox{130, 150};      // a box standing in the row
constexpr engine::Vec2 kCarriedBox{200, 232};  // a box carried and on the stand
constexpr engine::Vec2 kFilledSize{220, 308};  // a filled box, and the served box around it

// The box drawings of the three sizes share one frame (200 x 280 for a filled box), each box standing
// on its bottom edge and drawn at its own scale in it (tools/art/make_popcorn.mjs), so that boxes
// drawn at one size still show their size.
inline constexpr float kBoxDrawnScale[] = {1.0f, 0.84f, 0.7f};

// Where a topping lies on a filled box of size `code` whose picture fills the rectangle `size`
// (centred at 0, y up): on the top of its heap of popcorn, and how large against the topping on
// the large box (its width follows the box's).
struct ToppingPlace {
  engine::Vec2 at;
  float scale = 1;
};
ToppingPlace ToppingOnBox(int code, engine::Vec2 size);

// The ordered box in a bubble is drawn smaller again for the smaller sizes than on the counter:
// with no other box beside it, a medium box must not look like a large one.
inline constexpr float kOrderBoxScale[] = {1.0f, 0.83f, 0.71f};

// The scene's camera, its canvas (with the group over the whole interface) and the inactive
// folder of templates, under `root`.
struct SceneCanvas {
  engine::Node* canvasNode = nullptr;
  engine::ui::Group* group = nullptr;
  engine::Node* templates = nullptr;
};
SceneCanvas BuildCameraAndCanvas(engine::Node* root, const std::string& prefix);

// The background and the play area over it.
engine::Node* BuildBackground(engine::Node* canvasNode);

// What BuildStationPictures makes, for the wiring.
struct StationParts {
  engine::ui::RectLayout* stand = nullptr;          // the box stand
  engine::ui::RectLayout* tub = nullptr;            // the corn tub
  engine::ui::RectLayout* inlet = nullptr;          // the machine's corn inlet
  engine::ui::RectLayout* outlet = nullptr;         // the machine's popcorn outlet
  engine::ui::RectLayout* boxOnStand = nullptr;     // the box on the stand, where popcorn is poured
  engine::ui::RectLayout* toppingTarget = nullptr;  // where the topping hints point
  engine::ui::RectLayout* toppingSpot = nullptr;    // where a topping item is put
  engine::Node* filledBoxPos = nullptr;
  engine::Node* serveBoxPos = nullptr;
  engine::Node* scoopBase = nullptr;   // where a fresh scoop is made
  engine::Node* scoopShown = nullptr;  // where it slides to
  engine::Node* itemsBase = nullptr;   // where the topping set is made
  engine::Node* itemsShown = nullptr;  // where it slides to
  engine::Node* toppingPos = nullptr;  // the topping as it lies on a box
  engine::anim::Animator* machine = nullptr;
  engine::anim::Animator* grating = nullptr;
  engine::anim::Animator* shaking = nullptr;
  engine::Node* dip = nullptr;
  engine::ui::Button* button = nullptr;
  engine::ui::Group* tapHint = nullptr;
  engine::ParticleSystem* machineDone = nullptr;
  engine::ParticleSystem* cornIn = nullptr;
  engine::ParticleSystem* popcornIn = nullptr;
  engine::ParticleSystem* redStars = nullptr;
  engine::ParticleSystem* boxBurst = nullptr;
  engine::Node* filled[3] = {nullptr, nullptr, nullptr};
  engine::ui::Image* chat = nullptr;
  engine::ui::Image* cheese = nullptr;
  engine::Node* stations = nullptr;  // the parent of every station clone, above the fixed stations
};

// The `i`-th piece of the counter from the middle of `play` ("Counter<i + 1>"): the stations stand
// on the pieces -1, 0 and 1; a wider play area adds more of them beside, in the same row.
engine::ui::Image* CounterPiece(engine::Node* play, int i);

// The stations' pictures, targets and animations in `play`, then the node of the station clones
// with the reused filled boxes and toppings in it.
StationParts BuildStationPictures(engine::Node* play);

// A station piece: its look catches the touch, its own canvas raises it while carried.
engine::Node* StationPiece(engine::Node* parent, const std::string& name, SpritePtr look, engine::Vec2 pos,
                           engine::Vec2 size);
// A scoop with its contents picture (emptied through its fill amount when poured), or none.
engine::Node* ScoopNode(engine::Node* templates, const std::string& name, SpritePtr contents,
                        engine::ui::Image** contentsOut);
// The served box: a touch area the size of a filled box with its own canvas, group and drag.
engine::Node* ServeBoxNode(engine::Node* templates);
// A hint hand picture drawn above the play area.
engine::ui::Image* Hand(engine::Node* parent, const std::string& name, engine::Vec2 pos);
// The success burst of every step, in `play`.
engine::ParticleSystem* DoneBurst(engine::Node* play);
// The confetti of the end.
engine::ParticleSystem* Confetti(engine::Node* canvasNode);

// Where a mode keeps the anchors of the stations.
struct AnchorSlots {
  engine::Ref<engine::Node>& popcornBoxPos;
  engine::Ref<engine::Node>& customerPopcornParentPos;
  engine::Ref<engine::Node>& scoopPhaseTwoBasePos;
  engine::Ref<engine::Node>& scoopPhaseTwoTargetPos;
  engine::Ref<engine::Node>& popcornItemsParentTarget;
  engine::Ref<engine::Node>& popcornItemsBasePos;
};

// Builds the stations and their templates in `play` and sets them on the mode's controller `m` and
// anchor holder `t`.
template <class Pieces, class Ctrl, class Targets>
void BuildStations(engine::Node* play, engine::Node* templates, Ctrl* m, Targets* t, AnchorSlots a) {
  const StationParts p = BuildStationPictures(play);
  engine::Node* stations = p.stations;
  t->popcornBoxTargetPos = p.stand;
  t->scoopPhaseOneTarget = p.tub;
  t->scoopPhaseTwoTarget = p.inlet;
  t->scoopPhaseFouraTrget = p.outlet;
  t->scoopPhaseFiveTarget = p.boxOnStand;
  t->popcornItemsTarget = p.toppingTarget;
  t->popcornItemsAnimPos = p.toppingSpot;
  a.popcornBoxPos = p.filledBoxPos;
  a.customerPopcornParentPos = p.serveBoxPos;
  a.scoopPhaseTwoBasePos = p.scoopBase;
  a.scoopPhaseTwoTargetPos = p.scoopShown;
  a.popcornItemsParentTarget = p.itemsShown;
  a.popcornItemsBasePos = p.itemsBase;
  m->dragbleParent = stations;
  m->masalaTargetPos = p.toppingPos;
  m->machineAnim = p.machine;
  m->cheeseAnim = p.grating;
  m->masalaBottleAnim = p.shaking;
  m->ScoopOneAnimation = p.dip;
  m->popcornBtn = p.button;
  p.button->onClick.AddListener(m, &Ctrl::PopcornBtnClick);
  m->tapTutorial = p.tapHint;
  m->machineDoneParticle = p.machineDone;
  m->cornPhaseTwo = p.cornIn;
  m->cornPhaseFive = p.popcornIn;
  m->RedPopcornBoxParrticle = p.redStars;
  m->popcornBoxParticle = p.boxBurst;
  m->largePopcornBox = p.filled[0];
  m->mediumPopcornBox = p.filled[1];
  m->smallPopcornBox = p.filled[2];
  m->chatMasala = p.chat;
  m->cheeseMasala = p.cheese;
  m->popcronBoxbaseWidth = static_cast<int>(kRowBox.x);
  m->popcornBoxbaseHeight = static_cast<int>(kRowBox.y);

  // The row of the three empty boxes.
  engine::Node* row = Kit::Stretch(templates, "PopcornBoxs");
  for (int i = 0; i < 3; ++i) {
    const SpritePtr look = Drawn(std::string("box_") + kSizeNames[i]);
    engine::Node* n = StationPiece(row, kBoxNames[i], look, {-40.0f + 150.0f * static_cast<float>(i), -240}, kRowBox);
    auto* box = n->Add<typename Pieces::Box>();
    box->largeBox = n->Get<engine::ui::Image>();
    box->LargeImg = look;
    box->originalImg = look;
    box->Targetwidth = static_cast<int>(kCarriedBox.x);
    box->Targetheight = static_cast<int>(kCarriedBox.y);
    box->index = i;
  }
  m->popcornBoxsObject = row;

  // The scoops.
  engine::ui::Image* contents = nullptr;
  {
    engine::Node* n = ScoopNode(templates, "ScoopPhaseOne", nullptr, &contents);
    auto* one = n->Add<typename Pieces::One>();
    one->scoopImg = n->Get<engine::ui::Image>();
    one->ScoopEmptyImg = Drawn("scoop_empty");
    one->scoopCorn = Drawn("scoop_corn");
    m->scoopPhaseOneObject = n;
  }
  {
    engine::Node* n = ScoopNode(templates, "ScoopPhaseTwo", Drawn("corn_fill"), &contents);
    n->Add<typename Pieces::Two>()->corn = contents;
    m->scoopPhaseTwoObject = n;
  }
  {
    engine::Node* n = ScoopNode(templates, "ScoopPhaseFour", nullptr, &contents);
    auto* four = n->Add<typename Pieces::Four>();
    four->scoopImg = n->Get<engine::ui::Image>();
    four->ScoopEmptyImg = Drawn("scoop_empty");
    four->scoopCorn = Drawn("scoop_popcorn");
    m->scoopPhaseFourObject = n;
  }
  {
    engine::Node* n = ScoopNode(templates, "ScoopPhaseFive", Drawn("popcorn_fill"), &contents);
    n->Add<typename Pieces::Five>()->corn = contents;
    m->scoopPhaseFiveObject = n;
  }

  // The topping set: the shaker (code 0) and the grater and the cheese (code 1).
  engine::Node* set = Kit::Box(templates, "PopcornItems", {0, 0}, {560, 260});
  auto* root = set->Add<typename Pieces::ItemsParent>();
  auto item = [&](const std::string& name, SpritePtr look, engine::Vec2 pos, engine::Vec2 size, int index) {
    engine::Node* n = StationPiece(set, name, std::move(look), pos, size);
    n->Add<typename Pieces::Item>()->index = index;
    return n;
  };
  root->chatBottle = item("Chat", Drawn("masala_shaker"), {-165, 90}, {120, 218}, 0);
  root->cheeseGrater = item("Grater", Drawn("grater"), {0, 94}, {140, 226}, 1);
  root->cheese = item("Cheese", Kit::Emoji("cheese"), {165, 56}, {150, 150}, 1);
  m->popcornItemsObject = set;

  // The cheese hand: a scene object, copied when a box is filled.
  engine::ui::Image* cheeseHand = Hand(stations, "CheeseTutorial", p.toppingSpot->anchoredPosition());
  cheeseHand->SetEnabled(false);
  m->cheeseTutorial = cheeseHand->node();
}

}  // namespace Games::Popcorn
