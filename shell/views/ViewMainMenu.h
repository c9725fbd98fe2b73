#pragma once
// The title menu: five buttons that fly in on the first show, the music switch, the privacy and
// rate-us popups, and the three sounds every game plays through it.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "shell/views/UIView.h"

namespace Games::Lobby {

class ViewMainMenu : public UIView {
  ENGINE_COMPONENT(ViewMainMenu)
  ENGINE_OPS(ViewMainMenu, UIView, {"PrivayPolicyPopup", &ViewMainMenu::PrivayPolicyPopup},
             {"MusicButtonClicked", &ViewMainMenu::MusicButtonClicked},
             {"PlayButtonClicked", &ViewMainMenu::PlayButtonClicked},
             {"MoreAppsButtonClicked", &ViewMainMenu::MoreAppsButtonClicked},
             {"BadgeButtonClicked", &ViewMainMenu::BadgeButtonClicked}, {"RateUs", &ViewMainMenu::RateUs},
             {"MoreApps", &ViewMainMenu::MoreApps}, {"ButtonSound", &ViewMainMenu::ButtonSound})

 public:
  inline static engine::Ref<ViewMainMenu> instance;

  // The buttons that fly in, their start places and their places on the menu.
  engine::Ref<engine::Node> playButton, moreAppButton, shareButton, musicButton, moreAppsButton;
  engine::Ref<engine::Node> playBasePosition, moreAppPosition, sharePosition, musicBasePosition, moreAppsBasePosition;
  engine::Ref<engine::Node> playTargetPosition, moreAppTargetPosition, shareTargetPosition, musicTargetPosition,
      moreAppsTargetPosition;
  float baseWaitOffset = 0.1f;  // pause between two buttons of the fly-in, seconds
  float speed = 0.5f;           // length of one button's flight, seconds

  bool isEffectsAlreadyShown = false;

  // Preferences key of the music switch (0: sound on, 1: sound off).
  static constexpr const char* musicBrookvale = "MusicBrookvale";
  engine::Ref<engine::ui::Image> musicImage;
  std::shared_ptr<engine::Sprite> musicOnSprite, musicOffSprite;

  std::string moreAppLink;

  // Set on the lobby object; no operation uses them.
  std::vector<engine::Ref<engine::ParticleSystem>> particleList;
  std::vector<engine::Ref<engine::anim::Animator>> animators;

  void Show() override;

  void SetMusicStatus();
  void MusicButtonClicked();
  void PrivayPolicyPopup();
  void PlayButtonClicked();
  void MoreAppsButtonClicked();
  void BadgeButtonClicked();
  void RateUs();
  void MoreApps();
  void FadeIn();
  void FadeOut();
  void ButtonSound();
  void GameOverParticleSound();
  void GameOverPopupSound();
  void ShowRateUs() {}
  void EnableEffects() {}
  void DisableEffects() {}

 protected:
  void OnStart() override;

 private:
  engine::Routine FlyIn();
};

}  // namespace Games::Lobby
