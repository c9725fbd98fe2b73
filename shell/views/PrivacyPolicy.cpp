/*
 * Both buttons store true under the same key; accepting also hides the popup without animation,
 * using the canvas group the base OnCreate fetched.
 */
#include "shell/views/PrivacyPolicy.h"

#include "engine/render/Platform.h"
#include "engine/store/SecurePreferences.h"

void PrivacyPolicy::OnCreate() {
  UIPopUPMenu::OnCreate();
  ins = engine::Ref<PrivacyPolicy>(this);
}

void PrivacyPolicy::privacyPolicy() {
  engine::SecurePreferences::SetBool(kClickedKey, true);
  engine::Platform::OpenURL(privacyPolicyLink);
}

void PrivacyPolicy::AccpetBtn() {
  engine::SecurePreferences::SetBool(kClickedKey, true);
  Hide(false);
}
