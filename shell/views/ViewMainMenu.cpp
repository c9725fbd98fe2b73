/*
 * Runs the title menu: a one-time fly-in of the buttons, a stored sound switch, and button
 * handlers that open other views or raise lobby requests. The stored preference is the source of
 * the sound state, and SetMusicStatus applies it to the icon and the listener. Play swaps the menu
 * for the map inside the screen fade's callback. Other singletons are looked up at the time of the
 * call and skipped when absent.
 */
#include "shell/views/ViewMainMenu.h"

#include "engine/audio/Audio.h"
#include "engine/render/Platform.h"
#include "engine/store/Preferences.h"
#include "engine/store/SecurePreferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Tweens.h"
#include "shell/catalogue/GameManager.h"
#include "shell/views/Neighbours.h"
#include "shell/views/PrivacyPolicy.h"
#include "shell/views/RateUsPopup.h"
#include "shell/views/ViewBlink.h"

namespace Games::Lobby {

void ViewMainMenu::OnStart() {
  instance = engine::Ref<ViewMainMenu>(this);
  SetMusicStatus();
  // Runs by name after 1 s, so the method must stay listed in ENGINE_OPS.
  Invoke("PrivayPolicyPopup", 1.0f);
}

void ViewMainMenu::Show() {
  if (!isEffectsAlreadyShown) {
    const std::pair<engine::Ref<engine::Node>*, engine::Ref<engine::Node>*> starts[] = {
        {&playButton, &playBasePosition},
        {&moreAppButton, &moreAppPosition},
        {&shareButton, &sharePosition},
        {&musicButton, &musicBasePosition},
        {&moreAppsButton, &moreAppsBasePosition}};
    // The buttons are put at their start places now, because FlyIn moves them only from the next
    // frame on.
    for (auto& [button, base] : starts)
      if (button->get() && base->get()) (*button)->SetPosition((*base)->position());
    StartRoutine(FlyIn());
    isEffectsAlreadyShown = true;
  }
  UIView::Show();
  views_detail::ShowInterstitial();
}

engine::Routine ViewMainMenu::FlyIn() {
  co_await engine::NextFrame();
  auto fly = [this](const engine::Ref<engine::Node>& button, const engine::Ref<engine::Node>& target) {
    if (button && target) engine::Tween::Move(button.get(), target->position(), speed);
  };
  fly(playButton, playTargetPosition);
  co_await engine::Wait(baseWaitOffset);
  fly(moreAppButton, moreAppTargetPosition);
  co_await engine::Wait(baseWaitOffset);
  fly(shareButton, shareTargetPosition);
  co_await engine::Wait(baseWaitOffset);
  fly(musicButton, musicTargetPosition);
  co_await engine::Wait(baseWaitOffset);
  fly(moreAppsButton, moreAppsTargetPosition);
}

void ViewMainMenu::SetMusicStatus() {
  // A missing key reads 0, which means sound on. The listener's volume is what changes, so effects
  // fall silent along with the music.
  const bool off = engine::Preferences::GetInt(musicBrookvale, 0) != 0;
  if (auto* img = musicImage.get()) img->sprite = off ? musicOffSprite : musicOnSprite;
  engine::AudioListener::SetVolume(off ? 0.0f : 1.0f);
}

void ViewMainMenu::MusicButtonClicked() {
  // Stored before SetMusicStatus runs, because that reads the preference back.
  engine::Preferences::SetInt(musicBrookvale, engine::Preferences::GetInt(musicBrookvale, 0) == 1 ? 0 : 1);
  SetMusicStatus();
}

void ViewMainMenu::PrivayPolicyPopup() {
  if (engine::SecurePreferences::GetBool(PrivacyPolicy::kClickedKey, false)) return;
  if (auto* popup = PrivacyPolicy::ins.get()) popup->Show(true);
}

void ViewMainMenu::PlayButtonClicked() {
  auto* gm = Games::GameManager::instance.get();
  if (!gm) return;
  engine::Ref<ViewMainMenu> self(this);
  // The callback holds a Ref instead of a bare this, and still requests the map if the menu is
  // gone by then.
  gm->ScreenFadeIn([self] {
    if (auto* menu = self.get()) menu->Hide();
    LobbyRequests::showMap.Raise();
    if (auto* g = Games::GameManager::instance.get()) g->ScreenFadeOut([] {});
  });
}

void ViewMainMenu::MoreAppsButtonClicked() {
  LobbyRequests::openEndlessGames.Raise();
}

void ViewMainMenu::BadgeButtonClicked() {
  if (auto* album = ViewBadge::instance.get()) album->Show();
}

void ViewMainMenu::RateUs() {
  if (auto* popup = RateUsPopup::ins.get()) popup->Show(true);
}

void ViewMainMenu::MoreApps() { engine::Platform::OpenURL(moreAppLink); }

// Moves the blink layer's alpha directly, so no blink event is raised and isBlinking does not
// change.
void ViewMainMenu::FadeIn() {
  auto* blink = ViewBlink::instance.get();
  if (auto* t = blink ? blink->tint.get() : nullptr) engine::ui::TweenAlpha(t, 1.0f, 0.25f);
}

void ViewMainMenu::FadeOut() {
  auto* blink = ViewBlink::instance.get();
  if (auto* t = blink ? blink->tint.get() : nullptr) engine::ui::TweenAlpha(t, 0.0f, 0.25f);
}

void ViewMainMenu::ButtonSound() {
  if (auto* s = SoundController::instance.get()) s->LevelButtonSound();
}

void ViewMainMenu::GameOverParticleSound() {
  if (auto* s = SoundController::instance.get()) s->GameOverParticleSound();
}

void ViewMainMenu::GameOverPopupSound() {
  if (auto* s = SoundController::instance.get()) s->GameOverPopupSound();
}

}  // namespace Games::Lobby
