#pragma once
// The station pieces both juice modes share: the shelf and its fruits, the milk and soya-milk
// cartons, the blender's jug and the serving glass. Each mode declares its own classes from these,
// bound to its scene controller `Ctrl` (a JuiceController, whose parts name the anchors and the
// station classes):
//
//   class MixerCupDrag : public Games::Juice::JugOf<MixerCupDrag, JuiceMakerManager> {
//     ENGINE_COMPONENT(MixerCupDrag)
//     ...
//   };
//
// What the modes do differently the piece classes say in their own handlers and in the overrides
// below (the first hint of a fruit, the mark of the order's milk, the jug's pour).
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Tweens.h"
#include "games/juice/common/JuiceMoves.h"
#include "shell/kit/DragPiece.h"

namespace Games::Juice {

// Fills an image (a done mark, the milk in the jug) to `to` in `seconds` (nothing when absent).
inline void Fill(const engine::Ref<engine::ui::Image>& image, float to, float seconds) {
  if (auto* img = image.get()) engine::ui::TweenFillAmount(img, to, seconds);
}

// What the pieces share: the controller and its anchors.
template <class Self, class Ctrl>
class StationPiece : public Kit::DragPiece<Self> {
 protected:
  static Ctrl* Main() { return Ctrl::instance.get(); }
  static typename Ctrl::Targets* Anchors() { return Ctrl::Targets::instance.get(); }
};

// A piece with an instance of its own (the last one made) that waits with its drag off until
// its step comes.
template <class Self, class Ctrl>
class WaitingPiece : public StationPiece<Self, Ctrl> {
 public:
  inline static engine::Ref<Self> instance;

 protected:
  void OnCreate() override {
    Kit::DragPiece<Self>::OnCreate();
    instance = static_cast<Self*>(this);
  }
  void OnStart() override {
    Kit::DragPiece<Self>::OnStart();
    Kit::SetDrag(this->quickDrag.get(), false);
  }
};

// ---- the shelf

// The shelf template's root: the fruits of the shelf.
template <class Self, class Fruit>
class ShelfOf : public engine::Component {
 public:
  inline static engine::Ref<Self> instance;
  std::vector<engine::Ref<Fruit>> fruitShalfPhases;

 protected:
  void OnCreate() override { instance = static_cast<Self*>(this); }
};

// One fruit on the shelf (its shelf list is `List`): carried, it shows its picture; let go
// anywhere it may not be put down, the picture goes and the fruit goes back.
template <class Self, class Ctrl, class List>
class ShelfFruitOf : public StationPiece<Self, Ctrl> {
  using Base = StationPiece<Self, Ctrl>;

 public:
  engine::Ref<engine::ui::Image> fruitImg;  // the picture shown while dragged
  std::shared_ptr<engine::Sprite> fruit;
  engine::Color color;
  std::string fruitName;
  bool isFruitOne = false;  // called as the recipe's second fruit

  void OnDragStart(const engine::ui::DragGesture&) {
    if (auto* img = fruitImg.get()) {
      img->sprite = fruit;
      img->color.a = 1;
      color = img->color;
    }
    this->ObjFirstPos = this->node()->position().xy();
  }

  void OnDragEnd(const engine::ui::DragGesture&) {
    Kit::SetAlpha(fruitImg.get(), 0);
    if (this->wrongPos) Kit::GoHome(this->node(), this->ObjFirstPos);
  }

  // The hand shows the way from this fruit to the table; not once the fruit has been taken (its
  // first hint comes a moment after the shelf, and a quick child may have taken it by then).
  void ShowHand() {
    auto* main = Base::Main();
    auto* a = Base::Anchors();
    const bool onShelf = this->quickDrag && this->quickDrag->enabled();
    if (main && a && onShelf) main->DragHint(Kit::WorldPos(this), Kit::WorldPos(a->fruitTableTarget.get()));
  }

  // Calls the recipe's second fruit: it may be dropped now, and the hand shows it.
  static void FruitShalfTutorialTow() {
    auto* main = Base::Main();
    auto* shelf = List::instance.get();
    const auto* recipe = main ? main->RecipeAt(main->randomfruit) : nullptr;
    if (!recipe || !shelf) return;
    for (const auto& ref : shelf->fruitShalfPhases) {
      Self* f = ref.get();
      if (!f || f->fruitName != recipe->fruitName2) continue;
      f->isFruitOne = true;
      f->ShowHand();
    }
  }

 protected:
  void OnStart() override {
    Kit::DragPiece<Self>::OnStart();
    this->StartRoutine(FruitShalfTutorial());
  }
  // The hand's first hint, when it is this fruit's turn.
  virtual engine::Routine FruitShalfTutorial() = 0;
};

// ---- the cartons

// A carton: the milk (index 0) or the soya milk (any other index), drawn above the play area while
// carried and poured over the blender.
template <class Self, class Ctrl>
class CartonOf : public StationPiece<Self, Ctrl> {
  using Base = StationPiece<Self, Ctrl>;

 public:
  float index = 0;

  void OnDragStart(const engine::ui::DragGesture&) { Kit::CarriedDragStart(this, IsMilk() ? 1 : 2); }

 protected:
  bool IsMilk() const { return index == 0; }
  // The other carton.
  Self* Other() const {
    auto* main = Base::Main();
    if (!main) return nullptr;
    return IsMilk() ? main->soyamilk.get() : main->milkDrag.get();
  }

  // Put on `spot` over the blender, no longer draggable, and tilted; once tilted the milk's stream
  // and sound start and `poured` runs.
  void PourAt(const engine::ui::RectLayout* spot, std::function<void()> poured) {
    Kit::Snap(this->node(), spot, false);
    Tilt(this->node(), [this, poured = std::move(poured)] {
      auto* main = Base::Main();
      if (!main) return;
      if (auto* p = main->milkParticle.get()) p->Play();
      main->MilkSound();
      poured();
    });
    Kit::SetDrag(this->quickDrag.get(), false);
  }

  // Upright again and carried home; `atHome` runs there.
  void BackHome(std::function<void()> atHome) {
    auto* a = Base::Anchors();
    if (!a) return;
    UprightAndHome(this->node(), Kit::WorldPos(IsMilk() ? a->milkBasePos.get() : a->soyaMilkPos.get()), 1,
                   std::move(atHome));
  }

  // Back at its home after a pour of the guided recipe: the soya milk, or the lid when the
  // cartons are done, is called next.
  void GuidedPourDone() {
    auto* m = Base::Main();
    const auto* r = m ? m->RecipeAt(m->randomfruit) : nullptr;
    if (!r) return;
    if (IsMilk()) {
      if (r->milkCount == 1) {
        if (auto* b = m->tableTopBtn.get()) b->SetEnabled(true);
        MilkMarked();
        m->MixterTableClikTutorial();
      } else {
        Kit::SetDragOf(m->soyamilk.get(), true);
        m->isMilkDone = true;
        m->SoyaMilkTutorial();
      }
    } else {
      Kit::SetDragOf(m->milkDrag.get(), true);
      if (r->milkCount == 2) {
        if (auto* b = m->tableTopBtn.get()) b->SetEnabled(true);
        m->MixterTableClikTutorial();
      }
    }
  }

  // The order's milk is done: its mark fills.
  virtual void MilkMarked() = 0;
};

// ---- the jug

// The blender's jug: free once the lid is off after blending, carried over the glass it is tilted
// and pours; 3 s later it stands upright again, goes home, the blender fades and the glass can be
// served.
template <class Self, class Ctrl>
class JugOf : public WaitingPiece<Self, Ctrl> {
  using Base = WaitingPiece<Self, Ctrl>;

 public:
  void OnDrag(const engine::ui::DragGesture& g) {
    auto* main = Base::Main();
    auto* a = Base::Anchors();
    if (!main || !a) return;
    const Kit::StationDrop overGlass{.target = a->mixerCupTarget.get(),
                                     .withRotation = false,
                                     .stopHint = [main] { main->StopTutorial(); },
                                     .nextLayer =
                                         [this] {
                                           Tilt(this->node(), [this] { PourIntoGlass(); });
                                           Kit::OverrideSorting(this->node(), false);
                                         }};
    Kit::DropOnStation(this, g, overGlass);
  }

 protected:
  // Tilted over the glass: the jug pours.
  virtual void PourIntoGlass() = 0;

  // The juice's colour in the glass and in the pour's stream, which starts with its sound.
  void ColourThePour(engine::Color colour) {
    auto* main = Base::Main();
    if (auto* g = main->glassJuice.get()) g->color = colour;
    if (auto* p = main->juiceGlassParticle.get()) {
      p->startColor = engine::ColorRange(colour);
      p->Play();
    }
    main->MilkSound();
  }

  // The juice in the jug runs out in `seconds`.
  void EmptyJug(float seconds) {
    if (engine::Node* j = Base::Main()->mixerJuice.get())
      if (auto* img = j->Get<engine::ui::Image>()) engine::ui::TweenFillAmount(img, 0, seconds);
  }

  // The glass fills in 2 s; full, the step is done.
  void FillGlass() {
    if (auto* g = Base::Main()->glassJuice.get())
      engine::ui::TweenFillAmount(g, 1, 2).OnComplete([] {
        auto* m = Base::Main();
        if (!m) return;
        m->DoneSound();
        if (auto* g2 = m->glassJuice.get()) m->BurstAt(g2->node()->position());
      });
  }

  engine::Routine MixerCupAnim() {
    co_await engine::Wait(3.0);
    auto* a = Base::Anchors();
    if (!a) co_return;
    engine::Ref<Self> self(static_cast<Self*>(this));
    UprightAndHome(this->node(), Kit::WorldPos(a->mixerDragBasePos.get()), 0.5f, [self] {
      auto* m = Base::Main();
      if (!m) return;
      if (auto* group = m->mixer.get()) engine::ui::TweenAlpha(group, 0, 0.5f);
      m->CutomerServeTutorial();
      if (auto* glass = Ctrl::Glass::instance.get()) Kit::SetDrag(glass->quickDrag.get(), true);
      if (JugOf* me = self.get()) me->GlassReady();
    });
  }

  // The glass is full and can be carried now.
  virtual void GlassReady() {}
};

// ---- the glass

// The serving glass: it can be carried only once the jug has poured.
template <class Self, class Ctrl>
using GlassOf = WaitingPiece<Self, Ctrl>;

// Where a glass served to a customer stands: on the counter in front of the customer (the
// customer's place across, the glass's home height), below the customer's face.
inline engine::Vec3 ServedGlassSpot(const engine::ui::RectLayout* customer, const engine::Node* glassHome) {
  const engine::Vec3 at = Kit::WorldPos(customer ? customer->node() : nullptr);
  return {at.x, glassHome ? Kit::WorldPos(glassHome).y : at.y, at.z};
}

}  // namespace Games::Juice
