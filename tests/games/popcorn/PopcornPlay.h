#pragma once
// The gestures of one popcorn box, shared by the tests of both modes: the box on the stand, the
// corn scooped and poured into the machine, the machine's button, the popcorn scooped and poured
// into the box, and the topping, with the waits the stations' own timings need (pieces slide in
// 0.5 s, the scoop dips 1 s, the pours take 1.5 s, the machine pops 1.8 s).
#include <string>

#include "engine/core/Scene.h"
#include "support/Harness.h"
#include "support/Touch.h"

namespace popcorn_play {

using testing_support::Harness;

// The waits between gestures step in frames of 1/30 s (the gestures themselves at 60 frames a
// second): every timing the play waits for is a good deal longer than a frame.
inline void Wait(Harness& h, double seconds) { h.Seconds(seconds, 1.0 / 30); }

// The row's boxes by box code.
inline std::string BoxName(int code) { return code == 0 ? "Large" : code == 1 ? "Medium" : "Small"; }

inline void Put(Harness& h, const engine::Scene* scene, const std::string& from, const std::string& to) {
  testing_support::DragTo(h, from, to, 0.4, scene);
}

// Phases 0 to 4: `box` on the stand, the corn, the machine, the popcorn in the second scoop.
inline void ToPour(Harness& h, const engine::Scene* scene, int box) {
  Put(h, scene, BoxName(box), "BoxStand");
  Wait(h, 0.6);
  Put(h, scene, "ScoopPhaseOne(Clone)", "CornTubTarget");
  Wait(h, 1.1);
  Put(h, scene, "ScoopPhaseTwo(Clone)", "MachineInlet");
  Wait(h, 1.6);
  testing_support::TapOn(h, "PopcornButton", scene);
  Wait(h, 2.5);
  Put(h, scene, "ScoopPhaseFour(Clone)", "MachineOutlet");
  Wait(h, 0.1);
}

// Phase 5: the popcorn poured into the box; the topping set has slid in after it.
inline void Pour(Harness& h, const engine::Scene* scene) {
  Put(h, scene, "ScoopPhaseFive(Clone)", "BoxOnStand");
  Wait(h, 1.6 + 0.6);
}

// Phase 6: the topping (1 cheese: the grater, then the cheese; 0 the masala shaker), done after
// `seconds` of grating or shaking.
inline void AddTopping(Harness& h, const engine::Scene* scene, int topping, double seconds) {
  if (topping == 1) {
    Put(h, scene, "Grater", "ToppingSpot");
    Put(h, scene, "Cheese", "ToppingSpot");
  } else {
    Put(h, scene, "Chat", "ToppingSpot");
  }
  Wait(h, seconds + 0.1);
}

// A whole box, ready to serve.
inline void MakeBox(Harness& h, const engine::Scene* scene, int box, int topping, double toppingSeconds) {
  ToPour(h, scene, box);
  Pour(h, scene);
  AddTopping(h, scene, topping, toppingSeconds);
}

}  // namespace popcorn_play
