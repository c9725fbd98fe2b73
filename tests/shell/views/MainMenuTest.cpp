// The title menu: the music switch on the global listener volume, the privacy popup of the first
// launch, the fly-in of its buttons, the interstitial of every show and the rate-us popup.
#include <gtest/gtest.h>

#include <string>

#include "ViewsFixture.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/store/Preferences.h"
#include "engine/store/SecurePreferences.h"
#include "shell/catalogue/GameManager.h"
#include "shell/services/AdManager.h"
#include "shell/views/PrivacyPolicy.h"
#include "shell/views/RateUsPopup.h"
#include "shell/views/ViewBlink.h"
#include "shell/views/ViewMainMenu.h"
#include "support/Lobby.h"
#include "support/Touch.h"

namespace {
using Games::Lobby::ViewMainMenu;
using testing_support::Harness;
using namespace views_test;

// The title menu with the parts it calls, under one root so that a "later launch" can make it
// again.
struct MenuLobby {
  engine::Node* root = nullptr;
  ViewMainMenu* menu = nullptr;
  PrivacyPolicy* privacy = nullptr;
  RateUsPopup* rateUs = nullptr;

  void Build() {
    root = engine::Node::Create("Lobby");
    engine::Node::Create("GameManager", root)->Add<Games::GameManager>();
    Games::Lobby::BuildViewBlink(root);
    menu = Games::Lobby::BuildViewMainMenu(root);
    auto* layer = Games::Lobby::BuildLobbyPopupLayer(root);
    privacy = Games::Lobby::BuildPrivacyPolicy(Content(layer));
    rateUs = Games::Lobby::BuildRateUsPopup(Content(layer));
  }
  // Ends this launch: every object of the lobby goes away.
  void Quit(Harness& h) {
    engine::Destroy(root);
    h.Frame();
  }
};

// An ad manager that only answers calls (its service is never started), so the test can count
// the interstitial requests in the log.
// Without the ad manager in the build nothing is asked, and the test expects nothing.
constexpr int kAskedPerShow = 1;
void QuietAdManager() {
  engine::Node* n = engine::Node::Create("Ads");
  n->SetActive(false);
  Games::Lobby::AdManager::instance = engine::Ref<Games::Lobby::AdManager>(n->Add<Games::Lobby::AdManager>());
}

struct MusicCase {
  const char* name;
  int stored;
  float volume;
  bool offPicture;
};

class MusicSwitchTest : public ::testing::TestWithParam<MusicCase> {};

TEST_P(MusicSwitchTest, StoredSwitchSetsTheListenerFromTheFirstFrameAndTwoPressesReturn) {
  const MusicCase& c = GetParam();
  Harness h;
  engine::Preferences::SetInt(ViewMainMenu::musicBrookvale, c.stored);
  engine::AudioListener::SetVolume(0.5f);
  testing_support::AcceptPrivacy();  // no popup over the menu
  MenuLobby lobby;
  lobby.Build();
  lobby.menu->Hide();  // as the view controller does; the menu has never been shown
  h.Frame();
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), c.volume);
  auto* picture = lobby.menu->musicImage.get();
  EXPECT_EQ(picture->sprite, c.offPicture ? lobby.menu->musicOffSprite : lobby.menu->musicOnSprite);

  // Pressed on the screen: the menu is shown and its buttons have flown in.
  lobby.menu->Show();
  h.Seconds(1.5);
  testing_support::Tap(h, "MusicButton");
  EXPECT_EQ(engine::Preferences::GetInt(ViewMainMenu::musicBrookvale), 1 - c.stored);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1 - c.volume);
  EXPECT_EQ(picture->sprite, c.offPicture ? lobby.menu->musicOnSprite : lobby.menu->musicOffSprite);
  testing_support::Tap(h, "MusicButton");
  EXPECT_EQ(engine::Preferences::GetInt(ViewMainMenu::musicBrookvale), c.stored);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), c.volume);
  EXPECT_EQ(picture->sprite, c.offPicture ? lobby.menu->musicOffSprite : lobby.menu->musicOnSprite);
  engine::AudioListener::SetVolume(1);
}

INSTANTIATE_TEST_SUITE_P(Stored, MusicSwitchTest,
                         ::testing::Values(MusicCase{"SoundOn", 0, 1.0f, false}, MusicCase{"SoundOff", 1, 0.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MainMenuTest, MusicSwitchTreatsAnyOtherStoredValueAsOffAndPressesItToOff) {
  Harness h;
  engine::Preferences::SetInt(ViewMainMenu::musicBrookvale, 2);
  MenuLobby lobby;
  lobby.Build();
  h.Frame();
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
  lobby.menu->MusicButtonClicked();  // not 1, so 1 is stored: still off
  EXPECT_EQ(engine::Preferences::GetInt(ViewMainMenu::musicBrookvale), 1);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
  engine::AudioListener::SetVolume(1);
}

// How the privacy popup has been answered before the next launch.
enum class Answer { Accept, LinkOnly };

class PrivacyPopupTest : public ::testing::TestWithParam<Answer> {};

TEST_P(PrivacyPopupTest, OpensOneSecondAfterTheFirstLaunchAndNeverAfterAnAnswer) {
  Harness h;
  MenuLobby lobby;
  lobby.Build();
  h.Frame();
  h.Seconds(1.0 - 2 * kFrame);
  EXPECT_FALSE(lobby.privacy->isVisible);
  h.Frames(3);
  ASSERT_TRUE(lobby.privacy->isVisible) << "over whatever view is shown (the map)";
  EXPECT_LT(lobby.privacy->node()->localScale().x, 1.0f) << "animated";
  h.Seconds(0.3);
  EXPECT_EQ(lobby.privacy->node()->localScale().x, 1.0f);

  if (GetParam() == Answer::Accept) {
    testing_support::Tap(h, "AcceptButton");
    EXPECT_FALSE(lobby.privacy->isVisible) << "hidden at once";
  } else {
    testing_support::Tap(h, "PrivacyButton");
    EXPECT_TRUE(engine::Log::Contains("OpenURL: " + lobby.privacy->privacyPolicyLink));
    EXPECT_TRUE(lobby.privacy->isVisible) << "the link leaves the popup open";
  }
  EXPECT_TRUE(engine::SecurePreferences::GetBool("IsrivacyPolicyClicked"));

  lobby.Quit(h);
  lobby.Build();
  h.Seconds(3);
  EXPECT_FALSE(lobby.privacy->isVisible);
}

INSTANTIATE_TEST_SUITE_P(Answers, PrivacyPopupTest, ::testing::Values(Answer::Accept, Answer::LinkOnly),
                         [](const auto& info) { return std::string(info.param == Answer::Accept ? "Accept" : "LinkOnly"); });

TEST(MainMenuTest, ButtonsFlyInOnlyOnTheFirstShowAndEveryShowAsksForAnInterstitial) {
  Harness h;
  QuietAdManager();
  MenuLobby lobby;
  lobby.Build();
  h.Frame();
  ViewMainMenu* menu = lobby.menu;
  const engine::Ref<engine::Node> ViewMainMenu::*buttons[] = {&ViewMainMenu::playButton, &ViewMainMenu::moreAppButton,
                                                              &ViewMainMenu::shareButton, &ViewMainMenu::musicButton,
                                                              &ViewMainMenu::moreAppsButton};
  const engine::Ref<engine::Node> ViewMainMenu::*bases[] = {
      &ViewMainMenu::playBasePosition, &ViewMainMenu::moreAppPosition, &ViewMainMenu::sharePosition,
      &ViewMainMenu::musicBasePosition, &ViewMainMenu::moreAppsBasePosition};
  const engine::Ref<engine::Node> ViewMainMenu::*targets[] = {
      &ViewMainMenu::playTargetPosition, &ViewMainMenu::moreAppTargetPosition, &ViewMainMenu::shareTargetPosition,
      &ViewMainMenu::musicTargetPosition, &ViewMainMenu::moreAppsTargetPosition};
  auto at = [&](int i, const engine::Ref<engine::Node> ViewMainMenu::*place) {
    engine::Vec3 d = (menu->*buttons[i])->position() - (menu->*place)->position();
    return std::abs(d.x) < 0.01f && std::abs(d.y) < 0.01f;
  };

  const int asked = engine::Log::Count("ShowInterstitial");
  menu->Show();
  EXPECT_EQ(engine::Log::Count("ShowInterstitial"), asked + kAskedPerShow);
  EXPECT_TRUE(menu->isEffectsAlreadyShown);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(at(i, bases[i])) << "button " << i << " starts at its base";
  // One frame, then the first flight; the others follow baseWaitOffset apart.
  h.Frame();
  h.Seconds(menu->speed + kFrame);
  EXPECT_TRUE(at(0, targets[0]));
  EXPECT_FALSE(at(4, targets[4])) << "the last one leaves 4 pauses later";
  h.Seconds(4 * menu->baseWaitOffset + 5 * kFrame);  // each pause ends on a frame
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(at(i, targets[i])) << "button " << i;

  // Back from the map: the buttons are where the fly-in left them and stay there.
  menu->Hide();
  menu->Show();
  EXPECT_EQ(engine::Log::Count("ShowInterstitial"), asked + 2 * kAskedPerShow);
  h.Seconds(1);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(at(i, targets[i])) << "button " << i;
}

TEST(MainMenuTest, RateUsOpensTheStorePageRemembersItAndClosesAtOnce) {
  Harness h;
  MenuLobby lobby;
  lobby.Build();
  testing_support::AcceptPrivacy();
  h.Frame();
  lobby.menu->Show();
  h.Seconds(1.5);
  testing_support::Tap(h, "RateUsButton");
  h.Seconds(0.3);
  ASSERT_TRUE(lobby.rateUs->isVisible);
  testing_support::Tap(h, "RateButton");
  EXPECT_FALSE(lobby.rateUs->isVisible);
  EXPECT_TRUE(engine::SecurePreferences::GetBool("IsRateUsClicked"));
  EXPECT_TRUE(engine::Log::Contains("OpenURL: https://play.google.com/store/apps/details?id=" +
                                    lobby.rateUs->applicationIdentifier));
}

TEST(MainMenuTest, PlayHidesTheMenuWhileTheScreenIsDarkAndClearsItAgain) {
  Harness h;
  testing_support::AcceptPrivacy();
  MenuLobby lobby;
  lobby.Build();
  h.Frame();
  lobby.menu->Show();
  h.Seconds(1.5);
  auto* tint = Games::Lobby::ViewBlink::instance->tint.get();
  testing_support::Tap(h, "PlayButton");
  EXPECT_TRUE(Displayed(lobby.menu)) << "until the screen is dark";
  ASSERT_GE(SecondsUntil(h, [&] { return !Displayed(lobby.menu); }, 1), 0);
  EXPECT_EQ(tint->alpha, 1.0f);
  ASSERT_GE(SecondsUntil(h, [&] { return tint->alpha == 0.0f; }, 1), 0.25);
}

TEST(MainMenuTest, FadesMoveTheBlinkTintOverAQuarterSecond) {
  Harness h;
  MenuLobby lobby;
  lobby.Build();
  h.Frame();
  auto* tint = Games::Lobby::ViewBlink::instance->tint.get();
  lobby.menu->FadeIn();
  h.Seconds(0.25 - kFrame);
  EXPECT_LT(tint->alpha, 1.0f);
  h.Frames(2);
  EXPECT_EQ(tint->alpha, 1.0f);
  lobby.menu->FadeOut();
  h.Seconds(0.25 + kFrame);
  EXPECT_EQ(tint->alpha, 0.0f);
}

}  // namespace
