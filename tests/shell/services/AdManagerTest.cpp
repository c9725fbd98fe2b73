/*
 * Drives the ad manager against a local ad network with known delays and checks loading, showing,
 * closing, rewards and failed loads. A test installs its network first, then loads the lobby,
 * which notes the start time, and from there moves the clock with RunUntil() and Settle(). The
 * network delivers its events on a thread of its own, so these helpers wait for it to go idle
 * before results are read. Outcomes are seen in the log's lines, in the state of the ad panel and
 * in ReviveDialog, which stands for the listener to the reward.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "ServicesFixture.h"
#include "engine/core/Time.h"
#include "shell/services/AdManager.h"
#include "support/Touch.h"

using namespace services_test;
using Games::Lobby::AdManager;
using Games::Lobby::AdNetwork;
using Games::Lobby::AdPanel;
using Games::Lobby::LocalAdNetwork;
using Games::Lobby::RewardedAdButton;
using engine::Log;

namespace {

// The four times differ so that a moment tells what has happened: at 1.05 s the interstitial has
// loaded and the rewarded video has not, at 2.05 s both have. The show times are also the
// countdowns' first texts, "3" and "5".
LocalAdNetwork::Settings TestSettings() {
  LocalAdNetwork::Settings s;
  s.interstitialLoadSeconds = 1;
  s.rewardedLoadSeconds = 2;
  s.interstitialShowSeconds = 3;
  s.rewardedShowSeconds = 5;
  return s;
}

// Counting these exact log lines tells how many requests of each kind have been made.
const std::string kInterstitialRequest = "interstitial id:snackislands-interstitial-local";
const std::string kRewardedRequest = "rewarded video id:snackislands-rewarded-local";

// An endless game's game-over dialog as far as the revive goes: its ReviveClick handler only sets
// a flag, and its next frame turns the flag into the revive.
struct ReviveDialog : engine::Component {
  ENGINE_COMPONENT(ReviveDialog)
 public:
  ReviveDialog() = default;
  // Atomics and a mutex cannot be copied, so a defaulted copy constructor would be deleted. This
  // one copies the base and leaves the copy with fresh flags and counters.
  ReviveDialog(const ReviveDialog& o) : engine::Component(o) {}

  // The handler writes these on the ad service's thread while the main thread reads them, hence
  // atomic. The plain fields below are written in OnUpdate().
  std::atomic<bool> reviveFlag{false};
  std::atomic<int> raised{0};
  int revives = 0;
  long long revivedFrame = -1;
  std::thread::id revivedOn;

  std::thread::id raisedOn() {
    std::lock_guard lock(mutex_);
    return raisedOn_;
  }

 protected:
  void OnEnable() override {
    AdManager::ReviveClick.Subscribe(
        [this] {
          {
            std::lock_guard lock(mutex_);
            raisedOn_ = std::this_thread::get_id();
          }
          // Counted after the thread's id is stored, so a test that sees the count can read the id
          // that belongs to it.
          ++raised;
          reviveFlag = true;
        },
        this);
  }
  // Removes the subscription made under the same key, this, so a disabled dialog hears of no
  // reward.
  void OnDisable() override { AdManager::ReviveClick.Unsubscribe(this); }
  void OnUpdate() override {
    // Reads and clears the flag in one step. A reward is therefore turned into one revive, and one
    // raised by the other thread just after this is kept for the next frame.
    if (!reviveFlag.exchange(false)) return;
    ++revives;
    revivedFrame = engine::Time::frameCount();
    revivedOn = std::this_thread::get_id();
  }

 private:
  std::mutex mutex_;
  std::thread::id raisedOn_;
};

struct AdManagerTest : ServicesTest {
  testing_support::Harness h;
  std::shared_ptr<LocalAdNetwork> network;
  engine::Ref<AdManager> ads;
  double startTime = 0;  // unscaled time of the lobby's first frame
  const std::thread::id mainThread = std::this_thread::get_id();

  void SetUp() override {
    ServicesTest::SetUp();
    UseNetwork(TestSettings());
  }
  void TearDown() override {
    AdNetwork::Install(nullptr);
    ServicesTest::TearDown();
  }

  // Call this before LoadLobby(), because the ad manager asks for its ads during the lobby's first
  // frame. A second call replaces the network that SetUp() installed.
  void UseNetwork(LocalAdNetwork::Settings settings) {
    network = std::make_shared<LocalAdNetwork>(std::move(settings));
    AdNetwork::Install(network);
  }

  // The lobby with the ad manager and the analytics and remote-config managers; its first frame
  // has run.
  void LoadLobby() {
    engine::SceneManager::Register("Lobby", [this](engine::Scene&) {
      ads = engine::Node::Create("AdManager")->Add<AdManager>();
      engine::Node::Create("AnalyticsManager")->Add<AnalyticsManager>();
      engine::Node::Create("RemoteConfigManager")->Add<RemoteConfigManager>();
    });
    ASSERT_NE(h.LoadScene("Lobby"), nullptr);
    ASSERT_TRUE(ads.get());
    startTime = engine::Time::unscaledTime();
  }

  // Steps frames until `t` seconds after the lobby's first frame, then waits for the ad service to
  // deliver what has fallen due.
  void RunUntil(double t) {
    // The time counts from the lobby's start and not from now: with 0.95 s gone, RunUntil(1.05)
    // steps just 0.1 s more.
    h.Seconds(startTime + t - engine::Time::unscaledTime());
    ASSERT_TRUE(network->WaitIdle());
  }
  // One more frame, in which the main loop takes what the ad service handed over.
  void Settle() {
    // The wait has to come first: a frame run before the service has delivered would find nothing
    // to take.
    ASSERT_TRUE(network->WaitIdle());
    h.Frame();
  }

  // The remote-config client applies "is_interstitial_show" after the fetch.
  void ApplyRemoteFlag(const std::string& value) {
    // The steps depend on their order. The frame after the first answer lets the client act on it
    // before the fetch is completed, and the last frame applies the flag.
    service->AnswerDependencies(services::DependencyStatus::Available);
    h.Frame();
    services::ConfigInfo info;
    info.lastFetchStatus = services::LastFetchStatus::Success;
    service->CompleteFetch(1, services::TaskOutcome::Completed, info, {{"is_interstitial_show", value}});
    h.Frame();
  }

  AdPanel& panel() { return *AdPanel::instance.get(); }
  // Returns the lines the action adds, without clearing the log, so counts over the whole test
  // still work.
  std::vector<std::string> LinesOf(std::function<void()> action) {
    const size_t before = Log::Lines().size();
    action();
    return LinesFrom(before);
  }
};

TEST_F(AdManagerTest, FirstFrameStartsTheServiceAndRequestsBothKindsOfAd) {
  LoadLobby();
  EXPECT_EQ(AdManager::instance.get(), ads.get());
  EXPECT_TRUE(network->initialized());
  EXPECT_EQ(network->appId(), "snackislands-app-local");
  EXPECT_EQ(Log::Count(kRewardedRequest), 2) << "once when enabled, once on the first frame";
  EXPECT_EQ(Log::Count(kInterstitialRequest), 1);
  ASSERT_TRUE(ads->interstitial);
  EXPECT_EQ(ads->CreateAdRequest().testDevices.size(), 6u);
  ASSERT_TRUE(AdPanel::instance.get());
  EXPECT_FALSE(panel().panel->activeSelf());
}

// The gate: off before the remote flag arrives, and after it exactly as the flag says.
struct InterstitialGateTest : AdManagerTest, ::testing::WithParamInterface<std::pair<std::string, bool>> {};

TEST_P(InterstitialGateTest, InterstitialsStayOffUntilTheRemoteFlagIsAppliedAfterTheFetch) {
  const auto [remoteValue, shows] = GetParam();
  LoadLobby();
  // The interstitial takes 1 s to load. With it loaded, a show that fails below is down to the
  // gate and not to a missing ad.
  RunUntil(1.1);
  ASSERT_TRUE(ads->IsInterstitialLoaded());

  // With the gate closed the call logs its own name and stops; the second line, "interstitial ad
  // is Show", appears once the gate is open.
  EXPECT_EQ(LinesOf([&] { ads->ShowInterstitial(); }), std::vector<std::string>{"ShowInterstitial"});
  EXPECT_FALSE(panel().isShowing());

  // The fetch completes on the service's thread; the flag is applied at the end of the next frame.
  service->AnswerDependencies(services::DependencyStatus::Available);
  h.Frame();
  services::ConfigInfo info;
  info.lastFetchStatus = services::LastFetchStatus::Success;
  service->CompleteFetch(1, services::TaskOutcome::Completed, info, {{"is_interstitial_show", remoteValue}});
  EXPECT_EQ(LinesOf([&] { ads->ShowInterstitial(); }), std::vector<std::string>{"ShowInterstitial"});
  EXPECT_FALSE(panel().isShowing());

  h.Frame();
  if (shows) {
    EXPECT_EQ(LinesOf([&] { ads->ShowInterstitial(); }),
              (std::vector<std::string>{"ShowInterstitial", "interstitial ad is Show"}));
    EXPECT_TRUE(panel().isShowing());
    EXPECT_EQ(panel().kind(), AdPanel::Kind::Interstitial);
  } else {
    EXPECT_EQ(LinesOf([&] { ads->ShowInterstitial(); }), std::vector<std::string>{"ShowInterstitial"});
    EXPECT_FALSE(panel().isShowing());
  }
}

// The "false" case shows that a completed fetch alone does not open the gate; the value has to say
// so.
INSTANTIATE_TEST_SUITE_P(RemoteValues, InterstitialGateTest,
                         ::testing::Values(std::make_pair(std::string("true"), true),
                                           std::make_pair(std::string("false"), false)));

TEST_F(AdManagerTest, InterstitialLoadsAfterItsDelayShowsOnThePanelAndIsReplacedWhenClosed) {
  LoadLobby();
  ApplyRemoteFlag("true");

  // Still loading: the show is logged, nothing shows.
  EXPECT_EQ(LinesOf([&] { ads->ShowInterstitial(); }),
            (std::vector<std::string>{"ShowInterstitial", "interstitial ad is Show"}));
  // The second line is logged once the gate is open, whether or not an ad is loaded, so the panel
  // has to be asked if one really shows.
  EXPECT_FALSE(panel().isShowing());

  // The looks at 0.95 s and 1.05 s bracket the load time of 1 s.
  RunUntil(0.95);
  EXPECT_FALSE(ads->IsInterstitialLoaded());
  EXPECT_FALSE(Log::Contains("OnAdLoaded event received."));
  RunUntil(1.05);
  EXPECT_TRUE(ads->IsInterstitialLoaded());
  EXPECT_EQ(Log::Count("OnAdLoaded event received."), 1);

  // Shown on the full-screen panel, above everything, with its countdown.
  const auto first = ads->interstitial;
  ads->ShowInterstitial();
  ASSERT_TRUE(panel().isShowing());
  EXPECT_TRUE(panel().panel->activeInHierarchy());
  EXPECT_EQ(panel().countdown->text, "3");
  EXPECT_FALSE(ads->IsInterstitialLoaded()) << "an interstitial shows once";

  // The close button: the shown interstitial is destroyed and the next one requested.
  h.Frame();
  // A tap at the button's place on the screen, unlike Press(), also needs the touch to reach the
  // button through the interface.
  testing_support::Tap(h, testing_support::ScreenPointOf(panel().closeButton->node()));
  EXPECT_FALSE(panel().isShowing());
  EXPECT_FALSE(panel().panel->activeSelf());
  // The close goes to the ad service and comes back through the main loop, so the new request is
  // looked for after this.
  Settle();
  EXPECT_EQ(Log::Count(kInterstitialRequest), 2);
  ASSERT_TRUE(ads->interstitial);
  EXPECT_NE(ads->interstitial, first);
  EXPECT_FALSE(ads->IsInterstitialLoaded());

  // The next one loads after the delay and closes by itself when its countdown runs out.
  const double requested = engine::Time::unscaledTime() - startTime;
  RunUntil(requested + 1.05);
  ASSERT_TRUE(ads->IsInterstitialLoaded());
  ads->ShowInterstitial();
  ASSERT_TRUE(panel().isShowing());
  const double shown = engine::Time::unscaledTime() - startTime;
  RunUntil(shown + 2.1);
  EXPECT_TRUE(panel().isShowing());
  // With 2.1 s of 3 gone, 0.9 s is left, and the countdown rounds it up to "1".
  EXPECT_EQ(panel().countdown->text, "1");
  RunUntil(shown + 3.05);
  EXPECT_FALSE(panel().isShowing());
  Settle();
  EXPECT_EQ(Log::Count(kInterstitialRequest), 3);
}

TEST_F(AdManagerTest, RewardIsRaisedOnTheAdThreadAndTheDialogRevivesOnItsNextFrame) {
  LoadLobby();
  auto dialog = engine::Ref<ReviveDialog>(engine::Node::Create("GameOverDialog")->Add<ReviveDialog>());
  RunUntil(2.05);
  ASSERT_TRUE(ads->isRewardedAdLoaded());
  EXPECT_EQ(Log::Count("HandleRewardBasedVideoLoaded event received"), 1);

  const size_t atShow = Log::Lines().size();
  ads->ShowRewardBasedVideo();
  ASSERT_TRUE(panel().isShowing());
  EXPECT_EQ(panel().kind(), AdPanel::Kind::Rewarded);
  EXPECT_EQ(panel().countdown->text, "5");
  ASSERT_TRUE(network->WaitIdle());
  const auto shownLines = LinesFrom(atShow);
  EXPECT_EQ(std::count(shownLines.begin(), shownLines.end(), kRewardedRequest), 1) << "the next is asked for at once";
  EXPECT_EQ(std::count(shownLines.begin(), shownLines.end(), "HandleRewardBasedVideoOpened event received"), 1);
  EXPECT_EQ(std::count(shownLines.begin(), shownLines.end(), "HandleRewardBasedVideoStarted event received"), 1);
  EXPECT_FALSE(ads->isRewarded);

  const double shown = engine::Time::unscaledTime() - startTime;
  RunUntil(shown + 4.9);
  EXPECT_FALSE(Log::Contains("Reward Here"));
  EXPECT_EQ(dialog->raised, 0);

  // The countdown runs out: the reward reaches the dialog's handler on the ad service's thread...
  while (panel().isShowing() && engine::Time::unscaledTime() - startTime < shown + 5.1) h.Frame();
  EXPECT_FALSE(panel().isShowing());
  EXPECT_NEAR(engine::Time::unscaledTime() - startTime, shown + 5, 0.02);
  // Waits for the service's thread but runs no frame, so the reward has been raised once while the
  // dialog has not revived yet.
  ASSERT_TRUE(network->WaitIdle());
  EXPECT_EQ(Log::Count("Reward Here"), 1);
  EXPECT_TRUE(ads->isRewarded);
  EXPECT_EQ(dialog->raised, 1);
  EXPECT_NE(dialog->raisedOn(), mainThread);
  EXPECT_EQ(dialog->revives, 0) << "the handler only sets the flag";

  // ...and the dialog turns it into the revive on its next frame, on the main thread.
  const long long frame = engine::Time::frameCount();
  h.Frame();
  EXPECT_EQ(dialog->revives, 1);
  EXPECT_EQ(dialog->revivedFrame, frame + 1);
  EXPECT_EQ(dialog->revivedOn, mainThread);
  // Further frames must not revive again, as the flag was cleared when it was read.
  h.Frames(3);
  EXPECT_EQ(dialog->revives, 1);
}

TEST_F(AdManagerTest, NoReviveWhenTheVideoClosesEarlyOrNoDialogListens) {
  LoadLobby();
  auto dialog = engine::Ref<ReviveDialog>(engine::Node::Create("GameOverDialog")->Add<ReviveDialog>());

  // Closed before the end of its countdown: no reward.
  RunUntil(2.05);
  ads->ShowRewardBasedVideo();
  ASSERT_TRUE(panel().isShowing());
  h.Seconds(1);
  panel().closeButton->Press();
  EXPECT_FALSE(panel().isShowing());
  Settle();
  h.Frames(2);
  EXPECT_FALSE(Log::Contains("Reward Here"));
  EXPECT_EQ(dialog->raised, 0);
  EXPECT_EQ(dialog->revives, 0);

  // Rewarded while the dialog is disabled (the player went home): nothing happens.
  const double requested = engine::Time::unscaledTime() - startTime;
  // The next video was requested when the first was shown, so a full load time counted from here
  // is enough.
  RunUntil(requested + 2.05);
  ASSERT_TRUE(ads->isRewardedAdLoaded());
  dialog->node()->SetActive(false);
  // Deactivating the node ran OnDisable(), which took away the one listener.
  EXPECT_FALSE(AdManager::ReviveClick.HasSubscribers());
  ads->ShowRewardBasedVideo();
  h.Seconds(5.1);
  Settle();
  EXPECT_EQ(Log::Count("Reward Here"), 1);
  // The reward was raised while nobody listened, and subscribing again must not deliver it late.
  dialog->node()->SetActive(true);
  h.Frames(2);
  EXPECT_EQ(dialog->raised, 0);
  EXPECT_EQ(dialog->revives, 0);
}

TEST_F(AdManagerTest, RevivingBeforeTheVideoHasLoadedLogsAndAsksForTheNextEachTime) {
  LoadLobby();
  auto dialog = engine::Ref<ReviveDialog>(engine::Node::Create("GameOverDialog")->Add<ReviveDialog>());
  h.Seconds(0.5);
  const auto lines = LinesOf([&] {
    ads->ShowRewardBasedVideo();
    ads->ShowRewardBasedVideo();
  });
  EXPECT_EQ(lines, (std::vector<std::string>{"Reward based video ad is not ready yet", kRewardedRequest,
                                             "Reward based video ad is not ready yet", kRewardedRequest}));
  EXPECT_FALSE(panel().isShowing());
  RunUntil(2.05);
  h.Frames(2);
  // Asking again at 0.5 s does not restart the load: counted from there it would end at 2.5 s, yet
  // the video is ready at 2.05 s. The early taps are not remembered either, so it does not show by
  // itself.
  EXPECT_TRUE(ads->isRewardedAdLoaded());
  EXPECT_FALSE(Log::Contains("Reward Here"));
  EXPECT_EQ(dialog->revives, 0);

  // Once loaded, the same tap shows it.
  ads->ShowRewardBasedVideo();
  EXPECT_TRUE(panel().isShowing());
}

TEST_F(AdManagerTest, FailedLoadsAreLoggedAndInterstitialsThenStayOff) {
  auto settings = TestSettings();
  settings.loadError = "No fill";
  UseNetwork(settings);
  LoadLobby();
  // The gate is opened so that the missing show below comes from the failed load.
  ApplyRemoteFlag("true");
  RunUntil(2.05);
  EXPECT_EQ(Log::Count("Interstitial Failed to load: No fill"), 1);
  // Two rewarded requests go out at the start, but one failure is reported.
  EXPECT_EQ(Log::Count("HandleRewardBasedVideoFailedToLoad event received with message: No fill"), 1);

  EXPECT_EQ(LinesOf([&] { ads->ShowInterstitial(); }),
            (std::vector<std::string>{"ShowInterstitial", "interstitial ad is Show"}));
  EXPECT_FALSE(panel().isShowing());
  // Three times the interstitial's load time, enough for a repeated request to show up in the log.
  h.Seconds(3);
  EXPECT_EQ(Log::Count(kInterstitialRequest), 1) << "no new request after a failed load";
}

TEST_F(AdManagerTest, RewardedAdButtonShowsItsOverlayWhileTheButtonCannotBePressed) {
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::Node> overlay;
  engine::Ref<RewardedAdButton> watcher;
  h.engine().BeginBatch();
  engine::Node* node = engine::Node::Create("ReviveButton");
  button = node->Add<engine::ui::Button>();
  button->interactable = false;
  overlay = engine::Node::Create("Overlay", node);
  overlay->SetActive(false);
  watcher = node->Add<RewardedAdButton>();
  watcher->overlay = overlay;
  h.engine().EndBatch();

  h.Frame();  // the first frame checks at once
  EXPECT_TRUE(overlay->activeSelf());
  EXPECT_EQ(Log::Count("ad not available"), 1);
  button->interactable = true;
  // The button became pressable just after the first check, so the overlay stays until the next
  // one: still there at 0.9 s, gone at 1.1 s.
  h.Seconds(0.9);
  EXPECT_TRUE(overlay->activeSelf());
  h.Seconds(0.2);
  EXPECT_FALSE(overlay->activeSelf()) << "checked again after 1 s";
  EXPECT_EQ(Log::Count("ad available"), 1);
  button->interactable = false;
  // The checks fall at about 0, 1 and 2 s; this moves from 1.1 s to 2.1 s and so passes the third.
  h.Seconds(1);
  EXPECT_TRUE(overlay->activeSelf());

  // Disabled: the checks stop.
  watcher->SetEnabled(false);
  button->interactable = true;
  // Long enough for two more checks, either of which would have hidden the overlay; it stays as
  // the last check left it.
  h.Seconds(2.5);
  EXPECT_TRUE(overlay->activeSelf());
}

}  // namespace
