#pragma once
// The privacy question of the first launch. It remembers in the enciphered store that the player
// accepted it or opened the page.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "shell/views/UIPopUPMenu.h"

class PrivacyPolicy : public UIPopUPMenu {
  ENGINE_COMPONENT(PrivacyPolicy)
  ENGINE_OPS(PrivacyPolicy, UIPopUPMenu, {"privacyPolicy", &PrivacyPolicy::privacyPolicy},
             {"AccpetBtn", &PrivacyPolicy::AccpetBtn})

 public:
  static constexpr const char* kClickedKey = "IsrivacyPolicyClicked";

  inline static engine::Ref<PrivacyPolicy> ins;
  std::string privacyPolicyLink;
  engine::Ref<engine::ui::Label> privacyPolicyTxt;  // not used

  // Opens the page; the popup stays open.
  void privacyPolicy();
  void AccpetBtn();

 protected:
  void OnCreate() override;
};
