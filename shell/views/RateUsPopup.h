#pragma once
// The rate-us popup: opens the game's store page and remembers that it did.
#include <string>

#include "engine/core/Object.h"
#include "shell/views/UIPopUPMenu.h"

class RateUsPopup : public UIPopUPMenu {
  ENGINE_COMPONENT(RateUsPopup)
  ENGINE_OPS(RateUsPopup, UIPopUPMenu, {"RateUsButton_OnClick", &RateUsPopup::RateUsButton_OnClick})

 public:
  static constexpr const char* kClickedKey = "IsRateUsClicked";

  inline static engine::Ref<RateUsPopup> ins;
  // The store page address; the application's identifier follows it.
  std::string storePageLink = "https://play.google.com/store/apps/details?id=";
  std::string applicationIdentifier = "com.snackislands.kitchen";

  void RateUsButton_OnClick();

 protected:
  void OnCreate() override;
};
