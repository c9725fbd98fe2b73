#pragma once
// The hot-dog station of both modes: the manager (its templates, the layers it made, its two sauce
// bottles, which every other dish but fries uses too, and the hints of its steps), the bottom
// bread, the raw sausage and its grill time, and the top bread. Each mode declares its own classes
// from these, bound to the classes its `Mode` names (see StationMode.h), as with the fries station.
//
// What the modes do their own way their classes say:
//   manager      the order, the top-bread shelf (HotDogBreadUp), the sauce hint, the reset; the
//                grilled sausage and the bottles are its mode's own classes
//   bottom bread, top bread   void OnDish(Controller*) (optional): the last part of the step, after
//                the layer and the next piece are set
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Image.h"
#include "games/fastfood/common/StationMode.h"
#include "shell/kit/DragPiece.h"

namespace Games::FastFood {

// The grill time: then the sausage is grilled and can be dragged, its hint runs and the start
// shelf goes.
template <class HotDog, class Controller, class Fries>
engine::Routine GrillSausage(const engine::Ref<HotDog>& hotDogs, const engine::Ref<Controller>& controller,
                             const engine::Ref<Fries>& fries, std::shared_ptr<engine::Sprite> grilled) {
  engine::Log::Write("burn:");
  Controller* m = controller.get();
  co_await engine::Wait(m ? m->delayBurn : 0);
  HotDog* hotDog = hotDogs.get();
  if (!hotDog) co_return;
  if (engine::Node* bun = hotDog->Bun.get()) {
    if (auto* img = bun->template Get<engine::ui::Image>()) img->sprite = grilled;
    Kit::SetDrag(bun->template Get<engine::ui::Draggable>(), true);
  }
  hotDog->BurnBunTutorial();
  if (Fries* f = fries.get()) engine::Destroy(f->friesObj);
}

template <class Self, class Mode>
class HotDogStation : public engine::Component {
 public:
  using Bottle = typename Mode::HotDogSouse;

  inline static engine::Ref<Self> Instance;

  int randomSouce = 0;
  engine::Ref<engine::Node> hotDogBreadDown;
  engine::Ref<engine::Node> BreadDown;
  engine::Ref<engine::Node> hotDogBun;
  engine::Ref<engine::Node> Bun;
  engine::Ref<engine::Node> hotDogBreadUp;
  engine::Ref<engine::Node> Breadup;
  engine::Ref<Bottle> redSouce;
  engine::Ref<Bottle> greenSouce;

  void StopTutorial() { StopHint<Mode>(); }

  void BreaddownTutorial() {
    if (auto* a = AnchorsOf<Mode>(); a && Mode::HotDogBreadDown::Instance.get())
      Hint<Mode>(Kit::WorldPos(Mode::HotDogBreadDown::Instance.get()), Kit::WorldPos(a->hotdogItems.get()));
  }

  void BunTutorial() {
    if (auto* a = AnchorsOf<Mode>(); a && Mode::HotDogBun::Instance.get())
      Hint<Mode>(Kit::WorldPos(Mode::HotDogBun::Instance.get()), Kit::WorldPos(a->hotDogBun.get()));
  }

  void BurnBunTutorial() {
    if (Bun.get()) Hint<Mode>(Kit::WorldPos(Bun.get()), AboveSpot<Mode>(10));
  }

  void BreadUpTutorial() {
    if (Mode::HotDogBreadUpDrag::Instance.get())
      Hint<Mode>(Kit::WorldPos(Mode::HotDogBreadUpDrag::Instance.get()), AboveSpot<Mode>(10));
  }

 protected:
  void OnCreate() override { Instance = static_cast<Self*>(this); }
  // Both bottles held.
  void OnStart() override {
    Kit::SetDragOf(redSouce.get(), false);
    Kit::SetDragOf(greenSouce.get(), false);
  }

  // The hand from the ordered bottle to the sauce spot.
  void SauceHint() { DishSauceHint<Mode>(redSouce.get(), greenSouce.get(), randomSouce); }
};

// The hot dog's bottom bread on the start shelf: onto the dish, where its layer lies; the raw
// sausage can then be dragged.
template <class Self, class Mode>
class HotDogBreadDownOf : public Kit::PicturePiece<Self, 2> {
 public:
  void OnDrag(const engine::ui::DragGesture& g) {
    auto* a = AnchorsOf<Mode>();
    auto* m = ControllerOf<Mode>();
    auto* hotDog = Mode::HotDog::Instance.get();
    if (!a || !m || !hotDog) return;
    Self* self = static_cast<Self*>(this);
    Kit::DropOnStation(self, g,
                       {.target = a->hotdogItems.get(),
                        .sound = [m] { m->DoneSound(); },
                        .particles = m->doneParticle.get(),
                        .stopHint = [hotDog] { hotDog->StopTutorial(); },
                        .nextLayer =
                            [&] {
                              if (engine::Node* layer = Mode::MakeLayer(hotDog->hotDogBreadDown.get())) {
                                Kit::PlaceWorld(layer, Kit::WorldPos(a->hotdogItems.get()));
                                hotDog->BreadDown = layer;
                              }
                              Kit::SetDragOf(Mode::HotDogBun::Instance.get(), true);
                              self->OnDish(m);
                            },
                        .nextHint = [hotDog] { hotDog->BunTutorial(); }});
  }

 protected:
  void OnDish(typename Mode::Controller*) {}
};

// The raw sausage on the start shelf; it can be dragged once the bottom bread is on the dish. Over
// the grill its layer on the dish is made, which lies on the grill and cannot be dragged until the
// grill time is over.
template <class Self, class Mode>
class HotDogBunOf : public Kit::PicturePiece<Self, 2> {
  using Piece = Kit::PicturePiece<Self, 2>;

 public:
  std::shared_ptr<engine::Sprite> bunBurn;

  void OnDrag(const engine::ui::DragGesture& g) {
    auto* a = AnchorsOf<Mode>();
    auto* m = ControllerOf<Mode>();
    auto* hotDog = Mode::HotDog::Instance.get();
    if (!a || !m || !hotDog) return;
    Self* self = static_cast<Self*>(this);
    const Kit::StationDrop onGrill{.target = a->hotDogBun.get(),
                                   .sound = [m] { m->RandomHappySound(); },
                                   .stopHint = [hotDog] { hotDog->StopTutorial(); },
                                   .nextLayer = [&] {
                                     if (engine::Node* layer = Mode::MakeLayer(hotDog->hotDogBun.get())) {
                                       Kit::PlaceWorld(layer, Kit::WorldPos(a->hotDogBun.get()));
                                       Kit::SetDrag(layer->template Get<engine::ui::Draggable>(), false);
                                       hotDog->Bun = layer;
                                     }
                                   }};
    if (Kit::DropOnStation(self, g, onGrill)) self->StartRoutine(self->DelayBunBurn());
  }

  engine::Routine DelayBunBurn() {
    return GrillSausage(Mode::HotDog::Instance, Mode::Controller::Instance, Mode::Fries::Instance, bunBurn);
  }

 protected:
  void OnStart() override {
    Piece::OnStart();
    Kit::SetDrag(this->quickDrag.get(), false);
  }
};

// The hot dog's top bread on the top-bread shelf: onto the dish, above the sausage; the bottles
// can then be dragged.
template <class Self, class Mode>
class HotDogBreadUpDragOf : public Kit::PicturePiece<Self, 2> {
 public:
  void OnDrag(const engine::ui::DragGesture& g) {
    auto* a = AnchorsOf<Mode>();
    auto* m = ControllerOf<Mode>();
    auto* hotDog = Mode::HotDog::Instance.get();
    if (!a || !m || !hotDog) return;
    Self* self = static_cast<Self*>(this);
    Kit::DropOnStation(self, g,
                       {.target = a->hotdogItems.get(),
                        .withRotation = false,
                        .sound = [m] { m->DoneSound(); },
                        .particles = m->doneParticle.get(),
                        .stopHint = [hotDog] { hotDog->StopTutorial(); },
                        .nextLayer =
                            [&] {
                              if (engine::Node* layer = Mode::MakeLayer(hotDog->hotDogBreadUp.get())) {
                                Kit::PlaceWorld(layer, AboveSpot<Mode>(20));
                                hotDog->Breadup = layer;
                              }
                              Kit::SetDragOf(hotDog->redSouce.get(), true);
                              Kit::SetDragOf(hotDog->greenSouce.get(), true);
                              self->OnDish(m);
                            },
                        .nextHint = [hotDog] { hotDog->SouceTutorial(); }});
  }

 protected:
  void OnDish(typename Mode::Controller*) {}
};

}  // namespace Games::FastFood
