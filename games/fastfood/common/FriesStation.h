#pragma once
// The fries station of both modes: the manager (its pictures and button, the fryer, the scoop, the
// hints of the fries steps and the part of a reset both modes do), the empty box, the raw fries and
// the scoop. Each mode declares its own classes from these, bound to the classes its `Mode` names
// (see StationMode.h):
//
//   class FrechFriesManager : public Games::FastFood::FriesStation<FrechFriesManager, LevelStations> {
//     ENGINE_COMPONENT(FrechFriesManager)
//    public:
//     void FriesServe();
//     void ResetFries();
//   };
//
// What the modes do their own way their classes say:
//   manager    void FriesServe(), void ResetFries() (calling ClearStation()); it may hide
//              FriesSouceTutorial() to show the bottle's hint less often
//   box        void OnSpot(Manager*): the phase the box on its spot sets; void Placed() (optional):
//              after the box's step, before the box leaves the shelf
//   raw fries  static constexpr double kFryerHintDelay: the wait before the fryer button's hint
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Image.h"
#include "games/fastfood/common/StationMode.h"
#include "shell/kit/DragPiece.h"

namespace Games::FastFood {

// The raw fries frying: brown at once, golden 1 s later, the button usable 1 s after that.
template <class Manager>
engine::Routine FriesBoil(const engine::Ref<Manager>& instance, engine::Ref<engine::ui::Image> friesImg) {
  Manager* manager = instance.get();
  if (!manager) co_return;
  if (auto* chips = manager->largeFriesChips.get()) {
    chips->SetEnabled(true);
    chips->catchesTouches = false;
    chips->sprite = manager->brownFries;
  }
  if (auto* img = friesImg.get()) img->SetEnabled(false);
  co_await engine::Wait(1.0);
  manager = instance.get();
  if (!manager) co_return;
  if (auto* chips = manager->largeFriesChips.get()) chips->sprite = manager->friesOil;
  co_await engine::Wait(1.0);
  manager = instance.get();
  if (manager)
    if (auto* b = manager->friesBtn.get()) b->interactable = true;
}

// The scoop's half second over the box: full fries, the sparkle, both bottles free, the scoop gone.
template <class Manager, class Controller>
engine::Routine FillBox(const engine::Ref<Manager>& instance, const engine::Ref<Controller>& controller,
                        engine::Ref<engine::Node> scoop) {
  co_await engine::Wait(0.5);
  Manager* manager = instance.get();
  Controller* m = controller.get();
  if (!manager || !m) co_return;
  if (auto* box = manager->largeFriesBox.get()) {
    box->sprite = manager->friesWithBowl;
    m->SuccessSound();
    Kit::PlayAt(m->doneParticle.get(), box->node()->position());
  }
  Kit::SetDragOf(manager->friesredSouce.get(), true);
  Kit::SetDragOf(manager->friesgreenSouce.get(), true);
  if (engine::Node* n = scoop.get()) n->SetActive(false);
}

template <class Self, class Mode>
class FriesStation : public engine::Component {
 public:
  using Bottle = typename Mode::FriesSouce;

  inline static engine::Ref<Self> Instance;

  int FrechFriesCurrentPhase = 0;
  // The shelf slot: the shelf shown for the current dish.
  engine::Ref<engine::Node> friesObj;
  engine::Ref<engine::ui::Image> largeFriesBox;
  engine::Ref<engine::ui::Image> largeFriesChips;
  std::shared_ptr<engine::Sprite> brownFries;
  std::shared_ptr<engine::Sprite> friesOil;
  std::shared_ptr<engine::Sprite> friesWithBowl;
  std::shared_ptr<engine::Sprite> emptyBox;
  engine::Ref<engine::Node> friesScoop;
  engine::Ref<engine::Node> ScoopObj;
  engine::Ref<engine::ui::Button> friesBtn;
  engine::Ref<Bottle> friesredSouce;
  engine::Ref<Bottle> friesgreenSouce;
  int friesRandomSouce = 0;

  // The fryer's button: the oil stops, the fries leave the fryer, the scoop is put up.
  void TapFriesTool() {
    if (auto* m = ControllerOf<Mode>())
      if (auto* p = m->friesOilPaticle.get()) p->node()->SetActive(false);
    if (auto* img = largeFriesChips.get()) img->SetEnabled(false);
    StopTutorial();
    CreateFriesScoopBox();
    if (auto* b = friesBtn.get()) b->interactable = false;
    FrechFriesCurrentPhase += 1;
  }

  void StopTutorial() { StopHint<Mode>(); }

  // A copy of the scoop on its base spot, and its hint.
  void CreateFriesScoopBox() {
    auto* a = AnchorsOf<Mode>();
    if (!a || !friesScoop.get()) return;
    engine::Node* scoop = engine::Node::Clone(*friesScoop.get(), a->frechFriesScoopParent.get());
    scoop->SetActive(true);
    scoop->SetLocalScale({1, 1, 1});
    Kit::PlaceWorld(scoop, Kit::WorldPos(a->friesScoopBasePos.get()));
    ScoopObj = scoop;
    FriesScoopTutorial();
  }

  void FriesBoxTutorial() {
    if (auto* a = AnchorsOf<Mode>(); a && Mode::FriesBox::Instance.get())
      Hint<Mode>(Kit::WorldPos(Mode::FriesBox::Instance.get()), Kit::WorldPos(a->frechFriesBoxPos.get()));
  }

  void FriesTutorial() {
    if (auto* a = AnchorsOf<Mode>(); a && Mode::Friesitem::Instance.get())
      Hint<Mode>(Kit::WorldPos(Mode::Friesitem::Instance.get()), Kit::WorldPos(a->frechFriesPos.get()));
  }

  void TapFriesMachienTutorial() {
    if (auto* m = ControllerOf<Mode>(); m && friesBtn.get()) m->TapHint(Kit::WorldPos(friesBtn.get()));
  }

  void FriesScoopTutorial() {
    if (auto* a = AnchorsOf<Mode>())
      Hint<Mode>(Kit::WorldPos(a->friesScoopBasePos.get()), Kit::WorldPos(a->friesScoopTargetPos.get()));
  }

  // The hand from the ordered bottle to the fries.
  void FriesSouceTutorial() {
    if (auto* a = AnchorsOf<Mode>())
      OrderedBottleHint<Mode>(friesredSouce.get(), friesgreenSouce.get(), friesRandomSouce, a->frechFriesSouce.get());
  }

 protected:
  void OnCreate() override { Instance = static_cast<Self*>(this); }
  // No fries, no big box, the button off, both bottles held.
  void OnStart() override {
    if (auto* img = largeFriesChips.get()) img->SetEnabled(false);
    if (auto* img = largeFriesBox.get()) img->SetEnabled(false);
    if (auto* b = friesBtn.get()) b->interactable = false;
    Kit::SetDragOf(friesredSouce.get(), false);
    Kit::SetDragOf(friesgreenSouce.get(), false);
  }

  // The part of a reset both modes do: the box back beside the scoop, hidden and empty, no fries,
  // the button off, each bottle back on its rest place standing as it stands there (not tilted as
  // it poured), the oil off.
  void ClearStation() {
    auto* m = ControllerOf<Mode>();
    auto* a = AnchorsOf<Mode>();
    if (auto* box = largeFriesBox.get()) {
      if (a) box->node()->SetParent(a->frechFriesScoopParent.get());
      box->SetEnabled(false);
      box->sprite = emptyBox;
    }
    if (auto* img = largeFriesChips.get()) img->SetEnabled(false);
    if (auto* b = friesBtn.get()) b->interactable = false;
    auto home = [a](Bottle* bottle, engine::Node* spot) {
      if (!bottle || !a) return;
      engine::Node* n = bottle->node();
      n->SetParent(a->friesSouceParent.get());
      Kit::PlaceWorld(n, Kit::WorldPos(spot));
      if (spot) n->SetRotation(spot->rotation());
    };
    home(friesgreenSouce.get(), a ? a->friesGreenPos.get() : nullptr);
    home(friesredSouce.get(), a ? a->friesRedPos.get() : nullptr);
    if (m)
      if (auto* p = m->friesOilPaticle.get()) p->node()->SetActive(false);
  }
};

// The empty fries box on the start shelf: onto its spot beside the fryer, where the big box shows.
template <class Self, class Mode>
class FriesBoxOf : public Kit::PicturePiece<Self, 2> {
 public:
  void OnDrag(const engine::ui::DragGesture& g) {
    auto* a = AnchorsOf<Mode>();
    auto* fries = Mode::Fries::Instance.get();
    auto* m = ControllerOf<Mode>();
    if (!a || !fries || !m) return;
    Self* self = static_cast<Self*>(this);
    const Kit::StationDrop onSpot{.target = a->frechFriesBoxPos.get(),
                                  .withRotation = false,
                                  .hidePicture = false,
                                  .sound = [m] { m->DoneSound(); },
                                  .particles = m->doneParticle.get(),
                                  .stopHint = [fries] { fries->StopTutorial(); },
                                  .nextLayer =
                                      [self, fries] {
                                        if (auto* img = fries->largeFriesBox.get()) img->SetEnabled(true);
                                        self->OnSpot(fries);
                                        Kit::SetDragOf(Mode::Friesitem::Instance.get(), true);
                                      },
                                  .nextHint = [fries] { fries->FriesTutorial(); }};
    if (!Kit::DropOnStation(self, g, onSpot)) return;
    self->Placed();
    this->node()->SetActive(false);
  }

  void OnDragEnd(const engine::ui::DragGesture&) {
    Kit::SetAlpha(this->boxImg.get(), 0);
    if (this->wrongPos) Kit::GoHome(this->node(), this->ObjFirstPos);
  }

 protected:
  void Placed() {}
};

// The raw fries on the start shelf: once the box is on its spot, into the oil, where they fry.
template <class Self, class Mode>
class FriesitemOf : public Kit::DragPiece<Self> {
  using Piece = Kit::DragPiece<Self>;

 public:
  engine::Ref<engine::ui::Image> friesImg;
  std::shared_ptr<engine::Sprite> fries;

  // Their drag picture shows and they are drawn above the counter.
  void OnDragStart(const engine::ui::DragGesture&) {
    this->ObjFirstPos = this->node()->position().xy();
    if (auto* img = friesImg.get()) {
      img->sprite = fries;
      Kit::SetAlpha(img, 1);
    }
    Kit::OverrideSorting(this->node(), true, 3);
  }

  void OnDrag(const engine::ui::DragGesture& g) {
    auto* a = AnchorsOf<Mode>();
    auto* manager = Mode::Fries::Instance.get();
    auto* m = ControllerOf<Mode>();
    if (!a || !manager || !m) return;
    Self* self = static_cast<Self*>(this);
    const Kit::StationDrop inOil{.target = a->frechFriesPos.get(),
                                 .allowed = manager->FrechFriesCurrentPhase == 1,
                                 .withRotation = false,
                                 .sound = [m] { m->DoneSound(); },
                                 .particles = m->doneParticle.get(),
                                 .stopHint = [manager] { manager->StopTutorial(); },
                                 .nextLayer =
                                     [self, m] {
                                       if (auto* oil = m->friesOilPaticle.get()) {
                                         oil->node()->SetActive(true);
                                         oil->Play();
                                       }
                                       self->StartRoutine(self->DelayFriesBoil());
                                     },
                                 .nextHint = [self] { self->StartRoutine(self->DelayTutorial()); }};
    Kit::DropOnStation(self, g, inOil);
  }

  void OnDragEnd(const engine::ui::DragGesture& g) {
    Kit::SetAlpha(friesImg.get(), 0);
    Piece::OnDragEnd(g);
  }

  engine::Routine DelayFriesBoil() { return FriesBoil(Mode::Fries::Instance, friesImg); }

  engine::Routine DelayTutorial() {
    co_await engine::Wait(Self::kFryerHintDelay);
    if (auto* manager = Mode::Fries::Instance.get()) manager->TapFriesMachienTutorial();
  }

 protected:
  // They can be dragged once the box is on its spot.
  void OnStart() override {
    Piece::OnStart();
    Kit::SetDrag(this->quickDrag.get(), false);
  }
};

// The scoop, put up by the fryer button: onto the box, which fills half a second later.
template <class Self, class Mode>
class FriesScoopOf : public Kit::DragPiece<Self> {
 public:
  void OnDrag(const engine::ui::DragGesture& g) {
    auto* a = AnchorsOf<Mode>();
    auto* manager = Mode::Fries::Instance.get();
    auto* m = ControllerOf<Mode>();
    if (!a || !manager || !m) return;
    Self* self = static_cast<Self*>(this);
    const Kit::StationDrop onBox{.target = a->friesScoopTargetPos.get(),
                                 .sound = [m] { m->RandomHappySound(); },
                                 .stopHint = [manager] { manager->StopTutorial(); },
                                 .nextLayer = [self] { self->StartRoutine(self->DelayOpenBox()); },
                                 .nextHint = [manager] { manager->FriesSouceTutorial(); }};
    if (!Kit::DropOnStation(self, g, onBox)) return;
    engine::Destroy(manager->friesObj);
  }

  engine::Routine DelayOpenBox() {
    return FillBox(Mode::Fries::Instance, Mode::Controller::Instance, engine::Ref<engine::Node>(this->node()));
  }
};

}  // namespace Games::FastFood
