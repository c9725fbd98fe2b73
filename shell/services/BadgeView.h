#pragma once
// The badge album: a popup view with pages of badge slots, a counter of completed over all slots,
// page buttons, and a celebration that opens the album on a badge's page and animates the badge.
//
// The album is a lobby view. Its view steps (the creation step, Show and Hide: camera and canvases
// of the view's object on or off, "UICanvas/ViewContent" back at the origin on Show) are its own
// here, in ViewStep*, and keep the lobby view base's behaviour.
//
// Two parts of the lobby that build on this library are reached through links the lobby installs
// (each skipped while unset): the popup that frames the album (popupMenu, shown and hidden with an
// "animated" flag) and the title menu's button click.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "shell/services/Badge.h"
#include "shell/services/BadgeUI.h"

namespace Games::Lobby {

class ViewBadge : public engine::Component {
  ENGINE_COMPONENT(ViewBadge)
  ENGINE_OPS(ViewBadge, engine::Component, {"Show", &ViewBadge::Show}, {"Hide", &ViewBadge::Hide},
             {"CloseButton", &ViewBadge::CloseButton}, {"NextButtonClick", &ViewBadge::NextButtonClick},
             {"PreviousButtonClick", &ViewBadge::PreviousButtonClick})
 public:
  enum class AnimationDirection { left = 0, right = 1 };
  using CompleteBadgeDelegate = std::function<void()>;

  // ---- links to the lobby (see the note at the top)
  inline static std::function<void(engine::Component* popup, bool animated)> ShowPopupMenu;
  inline static std::function<void(engine::Component* popup, bool animated)> HidePopupMenu;
  // The title menu's ButtonSound.
  inline static std::function<void()> MainMenuButtonSound;

  // ---- the view's own (collected on creation)
  engine::Ref<engine::Camera> cam;
  std::vector<engine::Ref<engine::ui::Canvas>> canvases;

  // Raised `speed` seconds after the album is shown.
  inline static engine::Event<> completedBadge;
  engine::Ref<engine::Node> viewContent;
  inline static engine::Ref<ViewBadge> instance;
  std::vector<engine::Ref<BadgeUI>> badgeUIList;
  float speed = 3;
  engine::Ref<engine::Component> popupMenu;  // the popup that frames the album
  bool isPopupShown = false;
  engine::Ref<engine::Node> closeButton;
  std::shared_ptr<engine::Sprite> activatedImage;    // slot background of a completed badge
  std::shared_ptr<engine::Sprite> deActivatedImage;  // slot background of an open badge
  engine::Ref<engine::ui::Label> badgeCount;
  int currentPack = 0;
  engine::Ref<engine::ui::Group> nextButton;
  engine::Ref<engine::ui::Group> previousButton;
  int totalPages = 3;
  std::vector<engine::Ref<engine::Node>> basePositionList;  // per page, where the holder stands
  engine::Ref<engine::Node> holder;                         // carries all pages
  float slideSpeed = 0.75f;
  engine::Ref<engine::Node> whiteSlider;               // the page-indicator highlight
  std::vector<engine::Ref<engine::Node>> hoverList;    // per page, the indicator (with an image)

  virtual void Show();
  virtual void ShowAnimated(AnimationDirection sourceDirection);
  virtual void HideAnimated(AnimationDirection getAwayDirection);
  virtual void Hide();

  void CloseButton();
  void NextButtonClick();
  void PreviousButtonClick();
  void ButtonSound();
  void SetUI();
  void SetButtons();
  void SetName();
  void GoToPage(int number);
  void OpenPage(int number);
  void ShowCustom();
  void ShowPreviousBadge();
  void BadgeAnimation(const Badge& badge);

 protected:
  void OnCreate() override;

  // The lobby view steps.
  void ViewStepCreate();
  void ViewStepShow();
  void ViewStepHide();

 private:
  engine::Routine Wait();
  engine::Routine AnimateBadge(Badge badge);
  void SlideTo(int page);
  void ShowPopup(bool animated);
  void HidePopup(bool animated);
  void SetPopUpAppeared(bool appeared);
  static void SetPageButton(engine::ui::Group* button, bool shown);
};

}  // namespace Games::Lobby
