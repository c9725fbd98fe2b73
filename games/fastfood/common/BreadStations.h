#pragma once
// What the sandwich and burger stations of both modes share: the fields of a manager (the order's
// sauce and fillings, the generator that draws them, the filling sequencer's place, the bottom
// bread's template and layer, the bottles), the hints of the grill and of the breads, and the raw
// patty's step onto the grill. Each mode's managers derive from `BreadStation`, bound to the
// classes its `Mode` names (see StationMode.h); the order, the filling sequence, the patty hints,
// the sauce hint's moment and the reset are the mode's own. The two patties grill side by side: the
// veggie one on the grill's left half, the meat one on its right.
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/RectLayout.h"
#include "games/fastfood/common/Fillings.h"
#include "games/fastfood/common/StationMode.h"
#include "shell/kit/DragPiece.h"

namespace Games::FastFood {

// Where a patty lies on the grill, from the middle of the grill top in its own units: the veggie
// one in the middle of its left half, the meat one in the middle of its right half, so that both
// can grill at once and each is seen and taken.
inline engine::Vec3 PattyPlace(const engine::ui::RectLayout* grillTop, bool meat) {
  const float quarter = grillTop ? grillTop->size().x / 4 : 0;
  return {meat ? quarter : -quarter, 0, 0};
}

// That place as a world point.
template <class Mode>
engine::Vec3 GrillSpot(bool meat) {
  auto* a = AnchorsOf<Mode>();
  const engine::ui::RectLayout* top = a ? a->hotDogBun.get() : nullptr;
  return Kit::WorldPos(top) + PattyPlace(top, meat);
}

template <class Mode>
class BreadStation : public engine::Component {
 public:
  using Bottle = typename Mode::HotDogSouse;

  int randomSouce = 0;
  std::mt19937 rnd;
  std::vector<int> stuffIndexList;
  int currentStuffIndex = 0;
  int count = 0;
  engine::Ref<engine::Node> breadDown;
  engine::Ref<engine::Node> breadDownObj;
  engine::Ref<Bottle> redSouce;
  engine::Ref<Bottle> greenSouce;

  std::vector<int> GenerateRandom(int n) { return GenerateFillings(rnd, n); }

  // The hand from a cooked patty on the grill to the dish.
  void AlooTikkiBurnTutorial() { CookedHint(false); }
  void MeatBurnTutorial() { CookedHint(true); }

  void StopTutorial() { StopHint<Mode>(); }

 protected:
  // The sequencer at its start, both bottles held.
  void OnStart() override {
    currentStuffIndex = 0;
    Kit::SetDragOf(redSouce.get(), false);
    Kit::SetDragOf(greenSouce.get(), false);
  }

  // The hand from a bread piece on its shelf to the dish, `rise` above the spot there.
  template <class Piece>
  static void BreadHint(float rise = 0) {
    if (auto* a = AnchorsOf<Mode>(); a && Piece::Instance.get()) {
      const engine::Vec3 spot = Kit::WorldPos(a->hotdogItems.get());
      Hint<Mode>(Kit::WorldPos(Piece::Instance.get()), {spot.x, spot.y + rise, spot.z});
    }
  }

  // The hand from the ordered bottle to the sauce spot.
  void SauceHint() { DishSauceHint<Mode>(redSouce.get(), greenSouce.get(), randomSouce); }

 private:
  void CookedHint(bool meat) {
    if (auto* a = AnchorsOf<Mode>()) Hint<Mode>(GrillSpot<Mode>(meat), Kit::WorldPos(a->hotdogItems.get()));
  }
};

// A drag step of a raw patty (a filling button's drag object): over the grill it is taken, put on
// its place there and `grill()`, the mode's grill time, starts on it.
template <class Mode, class Raw, class Grill>
void PattyOnGrill(Raw* p, const engine::ui::DragGesture& g, bool meat, Grill grill) {
  auto* a = AnchorsOf<Mode>();
  auto* m = ControllerOf<Mode>();
  if (!a || !m) return;
  const Kit::StationDrop onGrill{.target = a->hotDogBun.get(),
                                 .hidePicture = false,
                                 .sound = [m] { m->RandomHappySound(); },
                                 .stopHint = [] { StopHint<Mode>(); }};
  if (!Kit::DropOnStation(p, g, onGrill)) return;
  Kit::PlaceWorld(p->node(), GrillSpot<Mode>(meat));
  p->StartRoutine(grill());
}

}  // namespace Games::FastFood
