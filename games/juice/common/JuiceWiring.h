#pragma once
// The pieces both juice scenes are made of (JuiceStage.h), bound to a mode's controller `Ctrl`
// (a JuiceController), its anchors and its station classes. Each helper makes its objects in the
// order both scenes made them; what a scene makes around them stays in the scene's builder.
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "games/juice/common/JuiceStage.h"
#include "shell/kit/CustomerFigure.h"
#include "shell/kit/SceneMakers.h"

namespace Games::Juice {

namespace Wiring {

template <class Ctrl>
void OnClick(engine::ui::Button* button, Ctrl* m, void (Ctrl::*op)()) {
  button->onClick.AddListener(m, op);
}

}  // namespace Wiring

// A customer template's figure: its body part on `root` (`size` large) with a figure of the first
// look and the rig `Rig`, bound to the customer component `c`.
template <class Rig, class Customer>
void MakeCustomerBody(Customer* c, engine::Node* root, engine::Vec2 size) {
  engine::Node* body = Kit::Box(root, "CharacterParent", {0, 0}, size);
  c->characterParent = body;
  engine::anim::SkeletonImage* figure = Games::MakeCustomerFigure(body, 0, {380, 600});
  figure->catchesTouches = false;
  auto* rig = figure->node()->Add<Rig>();
  rig->character = figure;
  rig->DelayInvok = 8;
  c->characterImg = figure;
  c->sideCharacter = rig;
}

// The shelf template's fruits: every fruit of kShelfFruits in a row on `root` (the first at
// `firstX`, `step` apart, at `y`, `size` large), each with the mode's shelf piece `Fruit`, listed
// in `list`.
template <class Fruit, class List>
std::vector<Fruit*> StockShelf(engine::Node* root, List* list, float firstX, float step, float y, engine::Vec2 size) {
  std::vector<Fruit*> fruits;
  const int count = static_cast<int>(std::size(kShelfFruits));
  for (int i = 0; i < count; ++i) {
    const FruitRow& row = kShelfFruits[i];
    const engine::Vec2 pos{firstX + step * static_cast<float>(i), y};
    ShelfFruit made = MakeShelfFruit(root, row, pos, size);
    auto* f = made.node->Add<Fruit>();
    f->fruitImg = made.held;
    f->fruit = made.sprite;
    f->fruitName = row.name;
    f->stock = root->Find(std::string(row.name) + "Stock")->Get<engine::ui::Image>();
    list->fruitShalfPhases.emplace_back(f);
    fruits.push_back(f);
  }
  return fruits;
}

// The serving glass at `at` with the mode's glass piece, and its home.
template <class Ctrl>
void TakeGlass(Ctrl* m, typename Ctrl::Targets* a, engine::Node* play, engine::Vec2 at) {
  Glass glass = MakeGlass(play, at);
  glass.node->Add<typename Ctrl::Glass>();
  m->glass = glass.node;
  m->glassJuice = glass.juice;
  a->glassBasePos = Kit::Box(play, "GlassBase", at, {10, 10});
}

// The blender at `at`, its parts the controller's; the jug's handle carries the mode's jug piece,
// with its home and the lid's place on the jug as anchors. The jug's home parents are the mode's
// anchors to set.
template <class Ctrl>
Blender TakeBlender(Ctrl* m, typename Ctrl::Targets* a, engine::Node* play, engine::Vec2 at) {
  Blender b = BuildBlender(play, at);
  m->mixer = b.mixer;
  m->mixerCupBackPart = b.backPart;
  m->mixerJuice = b.juice->node();
  m->mixerCupFrontPart = b.frontPart;
  m->juiceMilk = b.milk;
  m->juiceAnim = b.animator;
  m->machineBtnOn = b.powerOn;
  m->machineBtnOff = b.powerOff;
  a->cupDragObj = b.cup;
  b.cup->Add<typename Ctrl::Jug>();
  a->mixerDragBasePos = Kit::Box(b.mixer->node(), "JugHome", Local(b.cup), {10, 10});
  a->mixerTapTarget = b.lidSpot;
  return b;
}

// The blender's three lids (on the jug, waiting on the table at `lidTable` in the blender's units,
// and on the jug again after blending) and its power buttons, bound to the controller's steps.
template <class Ctrl>
void MakeLids(Ctrl* m, typename Ctrl::Targets* a, const Blender& b, engine::Vec2 lidTable) {
  engine::Node* mixerNode = b.mixer->node();
  a->mixerTabTableTaarget = Kit::Box(mixerNode, "LidTableSpot", lidTable, {10, 10});
  m->mixerTop = MakeLid(mixerNode, "MixerTop", Local(b.lidSpot));
  m->tableTopBtn = MakeLid(mixerNode, "TableTop", lidTable);
  m->mixerTopBtnCrush = MakeLid(mixerNode, "MixerTopCrush", Local(b.lidSpot));
  Wiring::OnClick<Ctrl>(m->mixerTop.get(), m, &Ctrl::MixerTopClick);
  Wiring::OnClick<Ctrl>(m->tableTopBtn.get(), m, &Ctrl::TableTopClick);
  Wiring::OnClick<Ctrl>(m->mixerTopBtnCrush.get(), m, &Ctrl::TapMixerCrushFruit);
  Wiring::OnClick<Ctrl>(m->machineBtnOn.get(), m, &Ctrl::MixerBtnOn);
  Wiring::OnClick<Ctrl>(m->machineBtnOff.get(), m, &Ctrl::MixerBtnOff);
}

// The milk and soya-milk cartons at their homes, with the mode's carton piece.
template <class Ctrl>
void TakeCartons(Ctrl* m, typename Ctrl::Targets* a, engine::Node* play, engine::Vec2 milkAt, engine::Vec2 soyaAt) {
  a->milkBasePos = Kit::Box(play, "MilkHome", milkAt, {10, 10});
  a->soyaMilkPos = Kit::Box(play, "SoyaHome", soyaAt, {10, 10});
  auto* milk = MakeCarton(play, "MilkCarton", false, milkAt)->Add<typename Ctrl::Carton>();
  milk->index = 0;
  auto* soya = MakeCarton(play, "SoyaCarton", true, soyaAt)->Add<typename Ctrl::Carton>();
  soya->index = 1;
  m->milkDrag = milk;
  m->soyamilk = soya;
}

// The milk's pour over the blender (the cartons are held over `cartonOverBlender`), the juice's
// pour into the glass at `glassAt`, and the step-done burst.
template <class Ctrl>
void MakePours(Ctrl* m, engine::Node* play, engine::Vec2 cartonOverBlender, engine::Vec2 glassAt) {
  m->milkParticle = PourStream(play, "MilkParticle", {cartonOverBlender.x - 90, 250}, engine::Color(1, 1, 1));
  m->juiceGlassParticle = PourStream(play, "JuiceGlassParticle", {glassAt.x + 20, -40}, engine::Color(1, 1, 1));
  m->doneParticle = DoneBurst(play);
}

}  // namespace Games::Juice
