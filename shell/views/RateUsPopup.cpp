/*
 * Sets the clicked flag before opening the store page, then hides the popup without animation.
 */
#include "shell/views/RateUsPopup.h"

#include "engine/render/Platform.h"
#include "engine/store/SecurePreferences.h"

void RateUsPopup::OnCreate() {
  UIPopUPMenu::OnCreate();
  ins = engine::Ref<RateUsPopup>(this);
}

void RateUsPopup::RateUsButton_OnClick() {
  engine::SecurePreferences::SetBool(kClickedKey, true);
  engine::Platform::OpenURL(storePageLink + applicationIdentifier);
  Hide(false);
}
