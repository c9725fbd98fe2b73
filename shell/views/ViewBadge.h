#pragma once
// The badge album: a popup view with pages of badge slots, a counter of completed over all slots,
// page buttons, and a celebration that opens the album on a badge's page and animates the badge.
//
// A lobby view: the base's camera and canvases show and hide it; the album adds its popup frame
// (popupMenu), the popup flags of the global state and the close button on top. The stored
// completion state comes from BadgeInventory, which the lobby creates before the album.
//
// The field `viewContent` (the album's own setting) hides the base's viewContent() inside this
// class; the base's steps keep using their own.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "shell/services/Badge.h"
#include "shell/views/BadgeUI.h"
#include "shell/views/UIPopUPMenu.h"
#include "shell/views/UIView.h"

namespace Games::Lobby {

class ViewBadge : public UIView {
  ENGINE_COMPONENT(ViewBadge)
  ENGINE_OPS(ViewBadge, UIView, {"CloseButton", &ViewBadge::CloseButton},
             {"NextButtonClick", &ViewBadge::NextButtonClick},
             {"PreviousButtonClick", &ViewBadge::PreviousButtonClick})
 public:
  using CompleteBadgeDelegate = std::function<void()>;

  // Raised `speed` seconds after the album is shown.
  inline static engine::Event<> completedBadge;
  engine::Ref<engine::Node> viewContent;
  inline static engine::Ref<ViewBadge> instance;
  std::vector<engine::Ref<BadgeUI>> badgeUIList;
  float speed = 3;
  engine::Ref<UIPopUPMenu> popupMenu;  // the popup that frames the album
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
  engine::Ref<engine::Node> whiteSlider;             // the page-indicator highlight
  std::vector<engine::Ref<engine::Node>> hoverList;  // per page, the indicator (with an image)

  void Show() override;
  void ShowAnimated(AnimationDirection sourceDirection) override;
  void HideAnimated(AnimationDirection getAwayDirection) override;
  void Hide() override;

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

 private:
  engine::Routine Wait();
  engine::Routine AnimateBadge(Badge badge);
  void SlideTo(int page);
  static void SetPopUpAppeared(bool appeared);
  static void SetPageButton(engine::ui::Group* button, bool shown);
};

}  // namespace Games::Lobby
