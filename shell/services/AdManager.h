#pragma once
// The lobby's single door to the ad network service: it starts the service, keeps one
// interstitial ready and shows it at the lobby's navigation points while the remote flag allows
// it, keeps the rewarded video loaded and shows it on request, and turns the video's reward into
// the static event ReviveClick. Banner operations exist for the games to call and show nothing.
//
// Threads. The manager's operations run on the main thread. The service delivers its callbacks
// on its own thread:
//  - the rewarded video's handlers run there: they only log, set isRewarded and raise ReviveClick,
//    so ReviveClick's subscribers are called on the ad service's thread. A subscriber (a game-over
//    dialog) must only set a flag that is safe to set from another thread (std::atomic<bool>) and
//    apply it on its next frame; ReviveClick may be subscribed to and unsubscribed from while it
//    is being raised, and a handler is never called once its Unsubscribe has returned;
//  - the interstitial's handlers only log, except the closed one, which hands its work (destroy
//    the shown interstitial, request the next) to the main loop.
//
// The interstitial gate is the remote flag "is_interstitial_show", which the remote-config client
// applies once per launch after its fetch; until then it reads false and no interstitial shows.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "shell/services/AdNetwork.h"

namespace Games::Lobby {

// A flag written on the ad service's thread and read on the main thread; copies take the value.
class AdFlag {
 public:
  AdFlag(bool value = false) : value_(value) {}  // NOLINT: used as a bool
  AdFlag(const AdFlag& o) : value_(o.value_.load()) {}
  AdFlag& operator=(const AdFlag& o) {
    value_ = o.value_.load();
    return *this;
  }
  AdFlag& operator=(bool value) {
    value_ = value;
    return *this;
  }
  operator bool() const { return value_.load(); }  // NOLINT: used as a bool

 private:
  std::atomic<bool> value_;
};

class AdManager : public engine::Component {
  ENGINE_COMPONENT(AdManager)
 public:
  using ReviveDelegate = std::function<void()>;

  // Raised, without arguments, when a rewarded video grants its reward, on the ad service's
  // thread (see the note at the top).
  inline static AdEvent<> ReviveClick;
  inline static engine::Ref<AdManager> instance;

  // ---- settings of the build (the lobby builder may set others)
  std::string android_app_id = "snackislands-app-local";
  std::string android_interstitial_id = "snackislands-interstitial-local";
  std::string android_rewardedVideo_id = "snackislands-rewarded-local";
  // The test devices every ad request names.
  std::vector<std::string> testDeviceIds = {"snackislands-test-device-1", "snackislands-test-device-2",
                                            "snackislands-test-device-3", "snackislands-test-device-4",
                                            "snackislands-test-device-5", "snackislands-test-device-6"};

  // ---- state
  // The current interstitial, or none; replaced by every new request.
  std::shared_ptr<InterstitialAd> interstitial;
  // The service's single rewarded-video object, taken when the manager is enabled.
  std::shared_ptr<RewardBasedVideoAd> rewardBasedVideo;
  // False at each rewarded-video request, true when a reward is granted; nothing reads it.
  AdFlag isRewarded;
  // Whether interstitials may be shown: the remote flag, kept by the remote-config client.
  bool isInterstitialShow() const;

  // ---- called by others
  void ShowInterstitial();
  void ShowRewardBasedVideo();
  void HideBanner() {}
  void ShowTopBanner() {}
  void ShowTopLeftBanner() {}
  // No box banner is ever created, so there is none to hide.
  void HideBoxBanner() {}
  bool isRewardedAdLoaded() const;

  // ---- no caller in the game
  bool IsInterstitialLoaded() const;
  void LoadRewardedAd() { RequestRewardBasedVideo(); }
  void ShowRewardedAd() { ShowRewardBasedVideo(); }
  void RequestBanner() {}
  void RequestBoxBanner() {}
  void ShowBoxBanner() {}
  void ShowBottomBanner() {}
  void ShowBottomLeftBanner() {}
  void RemoveBanner() {}
  void HideBoxBannerLoaded() {}

  // ---- internal
  void RequestInterstitial();
  void RequestRewardBasedVideo();
  AdRequest CreateAdRequest() const;
  // On the ad service's thread.
  void Reward();

  // ---- rewarded-video callbacks (on the ad service's thread)
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(const std::string& message);
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoRewarded();
  void HandleRewardBasedVideoClosed() {}
  void HandleRewardBasedVideoLeftApplication();
  // The interstitial's closed callback, handed to the main loop.
  void HandleOnAdClosed(const std::shared_ptr<InterstitialAd>& shown);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void UnsubscribeRewardBasedVideo();
  // A handle to this manager that work handed to the main loop can test for presence.
  std::shared_ptr<engine::Ref<AdManager>> self_;
};

// Mirrors a button's interactable state in an overlay: while the button cannot be pressed the
// overlay shows (checked every second while enabled).
class RewardedAdButton : public engine::Component {
  ENGINE_COMPONENT(RewardedAdButton)
  ENGINE_OPS(RewardedAdButton, engine::Component, {"CheckAdAvailability", &RewardedAdButton::CheckAdAvailability})
 public:
  engine::Ref<engine::ui::Button> button;  // the button on the same object, taken on the first frame
  engine::Ref<engine::Node> overlay;       // scene setting; may be absent

  void CheckAdAvailability();

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
};

}  // namespace Games::Lobby
