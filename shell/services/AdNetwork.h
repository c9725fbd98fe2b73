#pragma once
// The ad network service, behind one interface so that a platform SDK can take the place of our
// local one (LocalAdNetwork) without touching the ad manager.
//
// Shape (that of the usual mobile ad SDKs): the service is started with the application
// identifier; an interstitial is an object made per placement request, loaded with an ad request,
// shown once and destroyed; the rewarded video is one object for the whole run, loaded again
// before every show. Every callback of either kind arrives on a thread of the service, never on
// the main loop: handlers must only log, set atomic flags or hand work to engine::MainThreadQueue.
//
// Threads: the ad manager calls in from the main thread only.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Games::Lobby {

// The ad service's events: raised on the service's own threads while game objects subscribe and
// unsubscribe on the main thread.
template <class... Args>
using AdEvent = engine::LockedEvent<Args...>;

// What every ad request carries.
struct AdRequest {
  // Devices that get test ads.
  std::vector<std::string> testDevices;
};

// One interstitial placement request. Loaded once; shown once; then destroyed.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;

  AdEvent<> OnAdLoaded;
  AdEvent<std::string> OnAdFailedToLoad;  // the service's message
  AdEvent<> OnAdClosed;

  virtual const std::string& unitId() const = 0;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  // Shows the ad when it has loaded; nothing otherwise.
  virtual void Show() = 0;
  // Releases the ad; no callback follows.
  virtual void Destroy() = 0;
};

// The rewarded video of the service: one object for the run, loaded before each show.
class RewardBasedVideoAd {
 public:
  virtual ~RewardBasedVideoAd() = default;

  AdEvent<> OnAdLoaded;
  AdEvent<std::string> OnAdFailedToLoad;  // the service's message
  AdEvent<> OnAdOpening;
  AdEvent<> OnAdStarted;
  AdEvent<> OnAdRewarded;
  AdEvent<> OnAdClosed;
  AdEvent<> OnAdLeavingApplication;

  // Loads an ad for the placement; a request while one loads or one is ready changes nothing.
  virtual void LoadAd(const AdRequest& request, const std::string& unitId) = 0;
  virtual bool IsLoaded() const = 0;
  // Shows the loaded ad (it is used up by this); nothing when none has loaded.
  virtual void Show() = 0;
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual void Initialize(const std::string& appId) = 0;
  // A new interstitial object for the placement (not loaded yet).
  virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
  // The single rewarded-video object of the service.
  virtual std::shared_ptr<RewardBasedVideoAd> RewardBasedVideo() = 0;

  // The service the ad manager uses; call from the main thread. Without one installed, a
  // LocalAdNetwork with its default settings is made on first use.
  static std::shared_ptr<AdNetwork> Get();
  // Replaces the service (null: back to the default on next use). The old one is released here.
  static void Install(std::shared_ptr<AdNetwork> network);
};

namespace ad_detail {
struct Core;
}

// Our own ad service, kept on the device. Ads "load" after a delay and are shown as a full-screen
// interface panel (AdPanel): a dimmed background, an "Ad" card, a countdown and a big close
// button. An interstitial closes itself when its countdown runs out (or on the close button); the
// rewarded video grants its reward when its countdown runs out and then closes, while closing it
// early grants nothing.
//
// One worker thread delivers every callback. Delays run on the engine's unscaled clock, which the
// network reads once a frame (an engine system it installs), so they are exact in tests and do
// not stop while the game's time scale is 0.
class LocalAdNetwork : public AdNetwork {
 public:
  struct Settings {
    double interstitialLoadSeconds = 1.0;
    double rewardedLoadSeconds = 2.0;
    // Length of the countdown of each kind of ad on the panel.
    double interstitialShowSeconds = 5.0;
    double rewardedShowSeconds = 10.0;
    // Not empty: every load fails with this message (a device without a connection).
    std::string loadError;
  };

  LocalAdNetwork();
  explicit LocalAdNetwork(Settings settings);
  // Stops the worker; callbacks not delivered yet are dropped.
  ~LocalAdNetwork() override;
  LocalAdNetwork(const LocalAdNetwork&) = delete;
  LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

  void Initialize(const std::string& appId) override;
  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
  std::shared_ptr<RewardBasedVideoAd> RewardBasedVideo() override;

  const Settings& settings() const;
  bool initialized() const;
  std::string appId() const;
  // Blocks until every callback that is due on the clock seen so far has been delivered (false
  // when that takes longer than `timeout`).
  bool WaitIdle(std::chrono::milliseconds timeout = std::chrono::seconds(5));

 private:
  std::shared_ptr<ad_detail::Core> core_;
  std::shared_ptr<RewardBasedVideoAd> rewarded_;
};

// The full-screen panel on which the local service shows its ads. The ad manager builds it under
// its own object (AdPanel::Build); it stays hidden until an ad shows. Runs on the main thread.
class AdPanel : public engine::Component {
  ENGINE_COMPONENT(AdPanel)
 public:
  enum class Kind { Interstitial, Rewarded };

  inline static engine::Ref<AdPanel> instance;

  // Draws above every other canvas.
  static constexpr int kSortingOrder = 30000;

  engine::Ref<engine::Node> panel;  // the canvas, active while an ad shows
  engine::Ref<engine::ui::Label> title;
  engine::Ref<engine::ui::Label> countdown;
  engine::Ref<engine::ui::Button> closeButton;

  // Makes the panel's objects under `parent`, hidden.
  static AdPanel* Build(engine::Node* parent);

  // Shows an ad for `seconds`. `onReward` runs when the countdown of a rewarded ad runs out;
  // `onClosed` when the panel closes, by itself or by its button. False (and nothing shown)
  // while another ad is showing.
  bool Present(Kind kind, double seconds, std::function<void()> onReward, std::function<void()> onClosed);
  // Hides the panel (bound to the close button); nothing when no ad shows.
  void Close();

  bool isShowing() const { return showing_; }
  Kind kind() const { return kind_; }

 protected:
  void OnCreate() override;

 private:
  engine::Routine Countdown(double seconds);
  bool showing_ = false;
  Kind kind_ = Kind::Interstitial;
  std::function<void()> onReward_, onClosed_;
  engine::RoutineHandle countdownRoutine_;
};

}  // namespace Games::Lobby
