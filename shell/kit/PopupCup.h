#pragma once
// A popup's cup picture with its number; scenes carry it, nothing reads it.
#include "engine/core/Component.h"

class PopupCup : public engine::Component {
  ENGINE_COMPONENT(PopupCup)
 public:
  int id = 0;
};
