/*
 * Requests ads from the network service, shows them when asked and passes a granted reward on to
 * ReviveClick. Enabling subscribes to the shared rewarded video and disabling or destroying
 * unsubscribes, while each interstitial is a new object with its own handlers. An interstitial's
 * close is posted to the main thread, where the used ad is destroyed and the next requested. The
 * rewarded video is reloaded right after each attempt to show it. A separate button component
 * keeps an overlay in step with its button.
 */
#include "shell/services/AdManager.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "shell/services/RemoteConfigManager.h"

namespace Games::Lobby {

// ---------------------------------------------------------------------------------------------
// Start-up

void AdManager::OnCreate() {
  instance = this;
  // Shared so that a callback on the service's thread copies just the shared pointer; the Ref
  // inside is read on the main thread, in the posted work.
  self_ = std::make_shared<engine::Ref<AdManager>>(this);
  AdPanel::Build(node());
}

// Subscribes before requesting, so the answer to this first load reaches the handlers. The manager
// itself is the key under which UnsubscribeRewardBasedVideo later removes them.
void AdManager::OnEnable() {
  rewardBasedVideo = AdNetwork::Get()->RewardBasedVideo();
  RewardBasedVideoAd& video = *rewardBasedVideo;
  video.OnAdLoaded.Subscribe([this] { HandleRewardBasedVideoLoaded(); }, this);
  video.OnAdFailedToLoad.Subscribe([this](const std::string& m) { HandleRewardBasedVideoFailedToLoad(m); }, this);
  video.OnAdOpening.Subscribe([this] { HandleRewardBasedVideoOpened(); }, this);
  video.OnAdStarted.Subscribe([this] { HandleRewardBasedVideoStarted(); }, this);
  video.OnAdRewarded.Subscribe([this] { HandleRewardBasedVideoRewarded(); }, this);
  video.OnAdClosed.Subscribe([this] { HandleRewardBasedVideoClosed(); }, this);
  video.OnAdLeavingApplication.Subscribe([this] { HandleRewardBasedVideoLeftApplication(); }, this);
  RequestRewardBasedVideo();
}

void AdManager::OnStart() {
  AdNetwork::Get()->Initialize(android_app_id);
  RequestInterstitial();
  // Repeats the request made on enabling. The local service ignores it while the video is loading
  // or loaded.
  RequestRewardBasedVideo();
  HideBoxBanner();
}

void AdManager::OnDisable() { UnsubscribeRewardBasedVideo(); }

void AdManager::OnDestroy() { UnsubscribeRewardBasedVideo(); }

// Waits for a handler of this manager that the service is running right now, so none runs after.
void AdManager::UnsubscribeRewardBasedVideo() {
  if (!rewardBasedVideo) return;
  RewardBasedVideoAd& video = *rewardBasedVideo;
  video.OnAdLoaded.Unsubscribe(this);
  video.OnAdFailedToLoad.Unsubscribe(this);
  video.OnAdOpening.Unsubscribe(this);
  video.OnAdStarted.Unsubscribe(this);
  video.OnAdRewarded.Unsubscribe(this);
  video.OnAdClosed.Unsubscribe(this);
  video.OnAdLeavingApplication.Unsubscribe(this);
}

// ---------------------------------------------------------------------------------------------
// Interstitials

bool AdManager::isInterstitialShow() const { return RemoteConfigManager::IsInterstitialShow(); }

void AdManager::ShowInterstitial() {
  engine::Log::Write("ShowInterstitial");
  if (!isInterstitialShow()) return;
  if (!interstitial) {
    engine::Log::Write("interstitial ad is not loaded");
    return;
  }
  if (interstitial->IsLoaded()) interstitial->Show();
  engine::Log::Write("interstitial ad is Show");
}

bool AdManager::IsInterstitialLoaded() const { return interstitial && interstitial->IsLoaded(); }

// Keeps an interstitial that is ready. Otherwise it replaces the current one, even if that is
// still loading, because an ad object of the local service loads just once.
void AdManager::RequestInterstitial() {
  if (interstitial && interstitial->IsLoaded()) return;
  interstitial = AdNetwork::Get()->CreateInterstitial(android_interstitial_id);
  engine::Log::Write("interstitial id:" + android_interstitial_id);
  // Subscribed before the load starts, so that a quick answer is not missed. None of these
  // handlers touches the manager on the service's thread.
  std::weak_ptr<InterstitialAd> weak = interstitial;
  interstitial->OnAdLoaded.Subscribe([] { engine::Log::Write("OnAdLoaded event received."); }, this);
  interstitial->OnAdFailedToLoad.Subscribe(
      [](const std::string& message) { engine::Log::Write("Interstitial Failed to load: " + message); }, this);
  // The handler holds the ad weakly: a strong pointer stored in the ad's own event would keep the
  // ad alive through itself.
  interstitial->OnAdClosed.Subscribe(
      [self = self_, weak] {
        engine::MainThreadQueue::Post([self, weak] {
          // Both checks run on the main thread, so a manager or an ad that has gone by then makes
          // the posted work do nothing.
          auto shown = weak.lock();
          if (auto* manager = self->get(); manager && shown) manager->HandleOnAdClosed(shown);
        });
      },
      this);
  interstitial->LoadAd(CreateAdRequest());
}

void AdManager::HandleOnAdClosed(const std::shared_ptr<InterstitialAd>& shown) {
  shown->Destroy();
  // A newer interstitial may have taken the place of the shown one. It must not be dropped here,
  // and if it is loaded the request below keeps it.
  if (interstitial == shown) interstitial.reset();
  RequestInterstitial();
}

// ---------------------------------------------------------------------------------------------
// The rewarded video

bool AdManager::isRewardedAdLoaded() const { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }

// Showing uses up the loaded video, so the request at the end starts loading the next one while
// this one still plays. If none was ready, the same request starts the load that was lacking.
void AdManager::ShowRewardBasedVideo() {
  if (isRewardedAdLoaded()) {
    rewardBasedVideo->Show();
  } else {
    engine::Log::Write("Reward based video ad is not ready yet");
  }
  RequestRewardBasedVideo();
}

void AdManager::RequestRewardBasedVideo() {
  engine::Log::Write("rewarded video id:" + android_rewardedVideo_id);
  if (rewardBasedVideo) rewardBasedVideo->LoadAd(CreateAdRequest(), android_rewardedVideo_id);
  // Cleared on the request, before the reward of the video now showing can arrive; the reward then
  // sets it to true.
  isRewarded = false;
}

AdRequest AdManager::CreateAdRequest() const {
  AdRequest request;
  for (const std::string& device : testDeviceIds) request.testDevices.push_back(device);
  return request;
}

void AdManager::Reward() {
  engine::Log::Write("Reward Here");
  if (ReviveClick.HasSubscribers()) ReviveClick.Raise();
}

void AdManager::HandleRewardBasedVideoLoaded() { engine::Log::Write("HandleRewardBasedVideoLoaded event received"); }

void AdManager::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  engine::Log::Write("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
}

void AdManager::HandleRewardBasedVideoOpened() { engine::Log::Write("HandleRewardBasedVideoOpened event received"); }

void AdManager::HandleRewardBasedVideoStarted() { engine::Log::Write("HandleRewardBasedVideoStarted event received"); }

// Sets the flag before raising the event, so a subscriber that looks at it already sees true.
void AdManager::HandleRewardBasedVideoRewarded() {
  isRewarded = true;
  Reward();
}

void AdManager::HandleRewardBasedVideoLeftApplication() {
  engine::Log::Write("HandleRewardBasedVideoLeftApplication event received");
}

// ---------------------------------------------------------------------------------------------
// RewardedAdButton

void RewardedAdButton::OnEnable() { InvokeRepeating("CheckAdAvailability", 1, 1); }

// Checks at once, since the repeating check first runs a second after enabling.
void RewardedAdButton::OnStart() {
  button = node()->Get<engine::ui::Button>();
  CheckAdAvailability();
}

void RewardedAdButton::OnDisable() {
  if (IsInvoking("CheckAdAvailability")) CancelInvoke("CheckAdAvailability");
}

// Goes by the button's interactable state and does not ask the ad manager. Without a button the
// overlay shows.
void RewardedAdButton::CheckAdAvailability() {
  auto* b = button.get();
  if (b && b->interactable) {
    engine::Log::Write("ad available");
    if (auto* o = overlay.get()) o->SetActive(false);
  } else {
    engine::Log::Write("ad not available");
    if (auto* o = overlay.get()) o->SetActive(true);
  }
}

}  // namespace Games::Lobby
