/*
 * Switches one marker node on and off, and lets other code reach the component through a shared
 * handle set at creation.
 */
#pragma once
// A marker object that can be switched on and off.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace Games::Lobby {

class Indicator : public engine::Component {
  ENGINE_COMPONENT(Indicator)
  ENGINE_OPS(Indicator, engine::Component, {"Show", &Indicator::Show}, {"Hide", &Indicator::Hide})

 public:
  inline static engine::Ref<Indicator> ins;
  engine::Ref<engine::Node> indicator;

  void Show() {
    if (auto* n = indicator.get()) n->SetActive(true);
  }
  void Hide() {
    if (auto* n = indicator.get()) n->SetActive(false);
  }

 protected:
  // A second Indicator takes over ins, so the last one created is the one reached.
  void OnCreate() override { ins = engine::Ref<Indicator>(this); }
};

}  // namespace Games::Lobby
