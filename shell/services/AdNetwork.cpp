#include "shell/services/AdNetwork.h"

#include <cmath>
#include <condition_variable>
#include <limits>
#include <map>
#include <thread>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"

namespace Games::Lobby {

// ---------------------------------------------------------------------------------------------
// The service of the run

namespace {
std::shared_ptr<AdNetwork>& Installed() {
  static std::shared_ptr<AdNetwork> network;
  return network;
}
}  // namespace

// Creates the local service on first use if none has been installed. Installing null therefore
// makes the next call create a fresh local one.
std::shared_ptr<AdNetwork> AdNetwork::Get() {
  auto& network = Installed();
  if (!network) network = std::make_shared<LocalAdNetwork>();
  return network;
}

void AdNetwork::Install(std::shared_ptr<AdNetwork> network) {
  // The new service is in place before the old one is released. Destroying a local service waits
  // for its worker, and a callback that calls Get meanwhile already finds the new one.
  auto old = std::exchange(Installed(), std::move(network));
  old.reset();
}

// ---------------------------------------------------------------------------------------------
// The local service's worker: callbacks in order of their due time on the engine's unscaled clock

namespace ad_detail {

// The job queue and worker thread behind the local ads. It must be owned by a shared_ptr, because
// WatchClock takes a weak pointer to it.
struct Core : std::enable_shared_from_this<Core> {
  explicit Core(LocalAdNetwork::Settings s) : settings(std::move(s)) {}

  const LocalAdNetwork::Settings settings;

  std::mutex mutex;  // guards everything below
  std::condition_variable changed;
  std::condition_variable idle;
  double clock = 0;  // the engine's unscaled time, as last seen on the main thread
  // The order number is unique, so two jobs due at the same time both keep their place and run in
  // the order they were added.
  std::map<std::pair<double, uint64_t>, std::function<void()>> jobs;  // (due, order) -> work
  uint64_t order = 0;
  bool busy = false;
  bool stopping = false;
  bool initialized = false;
  std::string appId;
  std::string clockSystem;
  std::thread worker;

  void Start() {
    static std::atomic<uint64_t> counter{0};
    // A name of its own for each core, so that a second local service does not take the first
    // one's clock for its own.
    clockSystem = "ads.clock." + std::to_string(++counter);
    worker = std::thread([this] { Loop(); });
  }

  // Drops waiting jobs and waits for the one that is running. It must not be called from a job, as
  // the worker cannot join itself. Afterwards After and Deliver discard their work, so ads that
  // outlive the network do nothing more.
  void Stop() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
      jobs.clear();
    }
    changed.notify_all();
    if (worker.joinable()) worker.join();
    idle.notify_all();
  }

  // Main thread: reads the clock now, and from now on once a frame.
  void WatchClock() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    // Asks the current engine, so a core that outlives one engine registers with the next at its
    // next timed job.
    if (!e->HasSystem(clockSystem)) {
      // The engine's system holds the core weakly and does not keep it alive; once the core is
      // gone the tick does nothing.
      std::weak_ptr<Core> weak = weak_from_this();
      e->AddSystem(clockSystem, engine::Phase::Input, [weak] {
        if (auto core = weak.lock()) core->Tick(engine::Time::unscaledTime());
      }, -1000);
    }
    Tick(engine::Time::unscaledTime());
  }

  void Tick(double now) {
    {
      std::lock_guard lock(mutex);
      clock = now;
    }
    changed.notify_all();
  }

  // Main thread: `work` runs on the worker once `seconds` have passed on the unscaled clock.
  void After(double seconds, std::function<void()> work) {
    // Reads the clock first, so the delay counts from now and not from the last frame. This must
    // happen before the lock is taken, since Tick locks the same mutex.
    WatchClock();
    {
      std::lock_guard lock(mutex);
      if (stopping) return;
      // With the clock at 10, a job of 1.5 seconds is due at 11.5 and runs after the first tick
      // that reaches that time.
      jobs.emplace(std::make_pair(clock + seconds, ++order), std::move(work));
    }
    changed.notify_all();
  }

  // Any thread: `work` runs on the worker as soon as it can, after the work handed over before.
  void Deliver(std::function<void()> work) {
    {
      std::lock_guard lock(mutex);
      if (stopping) return;
      // Minus infinity sorts before every timed job and is due whatever the clock says. Among
      // delivered jobs the order number decides.
      jobs.emplace(std::make_pair(-std::numeric_limits<double>::infinity(), ++order), std::move(work));
    }
    changed.notify_all();
  }

  // The caller must hold the mutex. The map is sorted by due time, so looking at the first job is
  // enough.
  bool DueLocked() const { return !jobs.empty() && jobs.begin()->first.first <= clock; }

  void Loop() {
    std::unique_lock lock(mutex);
    for (;;) {
      changed.wait(lock, [&] { return stopping || DueLocked(); });
      if (stopping) return;
      auto work = std::move(jobs.begin()->second);
      jobs.erase(jobs.begin());
      busy = true;
      // The job runs unlocked, so it can itself call After or Deliver without blocking on this
      // mutex.
      lock.unlock();
      work();
      // Releases what the job captured, perhaps the last pointer to an ad, while the mutex is
      // still free and before the worker counts as idle.
      work = nullptr;
      lock.lock();
      busy = false;
      idle.notify_all();
    }
  }

  // Jobs not yet due do not count as work: with the clock at 10 and one job due at 11, this
  // returns true at once. It returns false if due work is still left when the timeout ends.
  bool WaitIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex);
    return idle.wait_for(lock, timeout, [&] { return stopping || (!busy && !DueLocked()); });
  }
};

}  // namespace ad_detail

namespace {

using ad_detail::Core;

// One interstitial, used once. Its state moves from New through Loading and Loaded to Shown and
// Closed, or to Failed, and each step is an atomic exchange from the state expected, because the
// main thread and the worker both change it.
class LocalInterstitialAd : public InterstitialAd, public std::enable_shared_from_this<LocalInterstitialAd> {
 public:
  LocalInterstitialAd(std::shared_ptr<Core> core, std::string unitId) : core_(std::move(core)), unitId_(std::move(unitId)) {}

  const std::string& unitId() const override { return unitId_; }

  void LoadAd(const AdRequest& /*request*/) override {
    State expected = State::New;
    if (!state_.compare_exchange_strong(expected, State::Loading)) return;  // one load per object
    // The job holds the ad strongly, so an ad its owner has dropped lives until the load has
    // ended. If Destroy came first, the exchange fails and no event is raised.
    core_->After(core_->settings.interstitialLoadSeconds, [self = shared_from_this()] {
      const std::string& error = self->core_->settings.loadError;
      State loading = State::Loading;
      if (error.empty()) {
        if (self->state_.compare_exchange_strong(loading, State::Loaded)) self->OnAdLoaded.Raise();
      } else if (self->state_.compare_exchange_strong(loading, State::Failed)) {
        self->OnAdFailedToLoad.Raise(error);
      }
    });
  }

  bool IsLoaded() const override { return state_ == State::Loaded; }

  void Show() override {
    AdPanel* panel = AdPanel::instance.get();
    State loaded = State::Loaded;
    // The exchange comes last, so an ad refused because the panel is missing or busy stays Loaded
    // and can be shown later.
    if (!panel || panel->isShowing() || !state_.compare_exchange_strong(loaded, State::Shown)) return;
    std::weak_ptr<LocalInterstitialAd> weak = weak_from_this();
    // The panel calls this on the main thread; Deliver moves the event to the worker. An ad that
    // is gone or destroyed by then raises nothing.
    auto closed = [weak] {
      auto self = weak.lock();
      if (!self) return;
      self->core_->Deliver([self] {
        State shown = State::Shown;
        if (self->state_.compare_exchange_strong(shown, State::Closed)) self->OnAdClosed.Raise();
      });
    };
    panel->Present(AdPanel::Kind::Interstitial, core_->settings.interstitialShowSeconds, {}, closed);
  }

  void Destroy() override {
    // The state changes before the handlers are cleared, so a pending load or close job finds
    // Destroyed and skips its event.
    state_ = State::Destroyed;
    OnAdLoaded.Clear();
    OnAdFailedToLoad.Clear();
    OnAdClosed.Clear();
  }

 private:
  enum class State { New, Loading, Loaded, Failed, Shown, Closed, Destroyed };
  std::shared_ptr<Core> core_;
  const std::string unitId_;
  std::atomic<State> state_{State::New};
};

// The one rewarded video of the service, loaded and shown again and again. Two flags under a mutex
// take the place of the interstitial's one-way state.
class LocalRewardBasedVideoAd : public RewardBasedVideoAd, public std::enable_shared_from_this<LocalRewardBasedVideoAd> {
 public:
  explicit LocalRewardBasedVideoAd(std::shared_ptr<Core> core) : core_(std::move(core)) {}

  void LoadAd(const AdRequest& /*request*/, const std::string& /*unitId*/) override {
    std::lock_guard lock(mutex_);
    if (loading_ || loaded_) return;
    loading_ = true;
    // Takes the core's mutex while holding this one. That order cannot deadlock with the worker,
    // which runs jobs with the core's mutex released.
    core_->After(core_->settings.rewardedLoadSeconds, [self = shared_from_this()] {
      const std::string& error = self->core_->settings.loadError;
      {
        std::lock_guard lock(self->mutex_);
        self->loading_ = false;
        self->loaded_ = error.empty();
      }
      // Raised after the mutex is released, so a handler may call IsLoaded or LoadAd on this ad.
      if (error.empty()) {
        self->OnAdLoaded.Raise();
      } else {
        self->OnAdFailedToLoad.Raise(error);
      }
    });
  }

  bool IsLoaded() const override {
    std::lock_guard lock(mutex_);
    return loaded_;
  }

  void Show() override {
    AdPanel* panel = AdPanel::instance.get();
    // IsLoaded takes the mutex itself, so it is asked before the lock below.
    if (!panel || panel->isShowing() || !IsLoaded()) return;
    {
      std::lock_guard lock(mutex_);
      loaded_ = false;  // used up
    }
    std::weak_ptr<LocalRewardBasedVideoAd> weak = weak_from_this();
    // Makes a callback for the given event that can be called now or kept by the panel. Each call
    // queues the event on the worker, so the sequence is opening, started, rewarded if granted,
    // then closed.
    auto deliver = [weak](AdEvent<> RewardBasedVideoAd::*event) {
      return [weak, event] {
        if (auto self = weak.lock()) self->core_->Deliver([self, event] { ((*self).*event).Raise(); });
      };
    };
    deliver(&RewardBasedVideoAd::OnAdOpening)();
    deliver(&RewardBasedVideoAd::OnAdStarted)();
    panel->Present(AdPanel::Kind::Rewarded, core_->settings.rewardedShowSeconds,
                   deliver(&RewardBasedVideoAd::OnAdRewarded), deliver(&RewardBasedVideoAd::OnAdClosed));
  }

 private:
  std::shared_ptr<Core> core_;
  mutable std::mutex mutex_;
  bool loading_ = false;
  bool loaded_ = false;
};

}  // namespace

LocalAdNetwork::LocalAdNetwork() : LocalAdNetwork(Settings{}) {}

LocalAdNetwork::LocalAdNetwork(Settings settings) : core_(std::make_shared<Core>(std::move(settings))) {
  core_->Start();
  rewarded_ = std::make_shared<LocalRewardBasedVideoAd>(core_);
}

// The worker uses the core through a raw pointer, so it has to end before the core can go.
LocalAdNetwork::~LocalAdNetwork() { core_->Stop(); }

// Just records the id; loading and showing do not depend on it.
void LocalAdNetwork::Initialize(const std::string& appId) {
  std::lock_guard lock(core_->mutex);
  core_->initialized = true;
  core_->appId = appId;
}

std::shared_ptr<InterstitialAd> LocalAdNetwork::CreateInterstitial(const std::string& unitId) {
  return std::make_shared<LocalInterstitialAd>(core_, unitId);
}

std::shared_ptr<RewardBasedVideoAd> LocalAdNetwork::RewardBasedVideo() { return rewarded_; }

const LocalAdNetwork::Settings& LocalAdNetwork::settings() const { return core_->settings; }

bool LocalAdNetwork::initialized() const {
  std::lock_guard lock(core_->mutex);
  return core_->initialized;
}

std::string LocalAdNetwork::appId() const {
  std::lock_guard lock(core_->mutex);
  return core_->appId;
}

bool LocalAdNetwork::WaitIdle(std::chrono::milliseconds timeout) { return core_->WaitIdle(timeout); }

// ---------------------------------------------------------------------------------------------
// The panel

AdPanel* AdPanel::Build(engine::Node* parent) {
  using engine::Color;
  using engine::Node;
  using engine::Vec2;
  using namespace engine::ui;

  Node* root = Node::Create("AdPanel", parent);
  auto* self = root->Add<AdPanel>();

  Node* canvasNode = Node::Create("AdCanvas", root);
  Layout(canvasNode);
  auto* canvas = canvasNode->Add<Canvas>();
  canvas->sortingOrder = kSortingOrder;
  canvas->overrideSorting = true;  // above everything, wherever the manager sits
  // Showing and hiding switch this child and not the root, so the node that carries the component
  // and runs its countdown stays active.
  self->panel = canvasNode;

  // The dimmed background catches every touch, so nothing below reacts while an ad shows.
  Node* dim = Node::Create("Dim", canvasNode);
  Layout(dim).Stretch();
  dim->Add<Image>()->color = Color(0, 0, 0, 0.75f);

  Node* card = Node::Create("Card", canvasNode);
  Layout(card).Place({0.5f, 0.5f}, {0, 0}, {1000, 640});
  card->Add<Image>(engine::Sprite::RoundedRect({1000, 640}, 56))->color = Color::Rgb(0xFFF4D6);

  Node* titleNode = Node::Create("Title", card);
  Layout(titleNode).Place({0.5f, 1}, {0, -150}, {800, 160});
  auto* titleLabel = titleNode->Add<Label>();
  titleLabel->text = "Ad";
  titleLabel->font = engine::FontFace::AndikaBold;
  titleLabel->fontSize = 120;
  titleLabel->alignment = TextPlacement::MiddleCenter;
  titleLabel->color = Color::Rgb(0x5A3E2B);
  titleLabel->catchesTouches = false;
  self->title = titleLabel;

  Node* countdownNode = Node::Create("Countdown", card);
  Layout(countdownNode).Place({0.5f, 0.5f}, {0, -80}, {600, 220});
  auto* countdownLabel = countdownNode->Add<Label>();
  countdownLabel->font = engine::FontFace::AndikaBold;
  countdownLabel->fontSize = 180;
  countdownLabel->alignment = TextPlacement::MiddleCenter;
  countdownLabel->color = Color::Rgb(0xE0663A);
  countdownLabel->catchesTouches = false;
  self->countdown = countdownLabel;

  Node* closeNode = Node::Create("CloseButton", card);
  Layout(closeNode).Place({1, 1}, {-20, -20}, {200, 200}, {1, 1});
  closeNode->Add<Image>(engine::Sprite::Circle(200))->color = Color::Rgb(0xE0663A);
  auto* button = closeNode->Add<Button>();
  // The player may close the ad before the countdown ends, which gives up the reward.
  button->onClick.AddListener(self, &AdPanel::Close);
  self->closeButton = button;
  Node* cross = Node::Create("Cross", closeNode);
  Layout(cross).Stretch();
  auto* crossLabel = cross->Add<Label>();
  crossLabel->text = "X";
  crossLabel->font = engine::FontFace::AndikaBold;
  crossLabel->fontSize = 130;
  crossLabel->alignment = TextPlacement::MiddleCenter;
  crossLabel->color = Color::White();
  // The cross covers the button, so it lets touches through to it.
  crossLabel->catchesTouches = false;

  canvasNode->SetActive(false);
  return self;
}

void AdPanel::OnCreate() { instance = this; }

bool AdPanel::Present(Kind kind, double seconds, std::function<void()> onReward, std::function<void()> onClosed) {
  // A second ad is refused here, before the callbacks of the one showing could be overwritten.
  if (showing_) return false;
  showing_ = true;
  kind_ = kind;
  onReward_ = std::move(onReward);
  onClosed_ = std::move(onClosed);
  if (auto* p = panel.get()) p->SetActive(true);
  engine::ui::Canvas::ForceUpdateCanvases();
  countdownRoutine_ = StartRoutine(Countdown(seconds));
  return true;
}

// Serves both the close button and the end of the countdown. The showing flag drops first, so a
// repeated call does nothing.
void AdPanel::Close() {
  if (!showing_) return;
  showing_ = false;
  if (countdownRoutine_.running()) StopRoutine(countdownRoutine_);
  countdownRoutine_ = {};
  // Dropped without being called: a reward is granted only by a countdown that ran out, which has
  // taken the callback before it gets here.
  onReward_ = nullptr;
  if (auto* p = panel.get()) p->SetActive(false);
  // Taken out of the member before the call, so a callback that presents another ad does not have
  // its new callbacks erased.
  if (auto closed = std::exchange(onClosed_, nullptr)) closed();
}

// Shows the remaining seconds rounded up. For 2.5 seconds it shows 3 for half a second, then 2 and
// 1 for a second each, then 0. A length of zero goes straight to the end.
engine::Routine AdPanel::Countdown(double seconds) {
  double left = seconds;
  while (left > 1e-9) {
    // The small tolerance keeps rounding errors from showing a second too many: 2.0000000001 left
    // still shows 2, not 3.
    const double whole = std::ceil(left - 1e-9);
    if (auto* c = countdown.get()) c->text = std::to_string(static_cast<int>(whole));
    const double step = left - (whole - 1);  // to the next whole second
    co_await engine::WaitRealtime(step);
    left -= step;
  }
  if (auto* c = countdown.get()) c->text = "0";
  // Cleared before Close, which would otherwise try to stop the routine it is being called from.
  countdownRoutine_ = {};  // ends by itself
  // The reward goes out before the close, so its event is queued ahead of the closed event.
  if (kind_ == Kind::Rewarded)
    if (auto reward = std::exchange(onReward_, nullptr)) reward();
  Close();
}

}  // namespace Games::Lobby
