#pragma once
// The endless cotton-candy counter reached through the real lobby, for tests: the scene started
// from the lobby, the parts chosen on the panel, candies built and served, the tutorial played,
// and the customers' patience hearts read.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "engine/store/Json.h"
#include "engine/store/Preferences.h"
#include "engine/store/SecurePreferences.h"
#include "games/cotton_candy/endless/CottonCandyFunScene.h"
#include "games/cotton_candy/endless/Counter.h"
#include "games/cotton_candy/endless/Customers.h"
#include "games/cotton_candy/endless/Manager.h"
#include "shell/catalogue/GameHandler.h"
#include "shell/catalogue/SavedGames.h"
#include "shell/lobby/DirectStart.h"
#include "shell/lobby/LobbyScene.h"
#include "shell/services/AdNetwork.h"
#include "shell/views/UIPopUPMenu.h"
#include "support/Harness.h"
#include "support/Pictures.h"
#include "support/Touch.h"

namespace cotton_endless_test {

using namespace Games::CottonCandyMiniGame;
using engine::Node;
using testing_support::Harness;

inline void Wait(Harness& h, double s) { h.Seconds(s, 1.0 / 30); }
inline const engine::Scene* Counter() { return engine::SceneManager::GetSceneByName(SceneName()); }
inline DecorationsMenuScript* Core() { return DecorationsMenuScript::Instance.get(); }
inline GameOverMiniGameCotton* Dialog() { return GameOverMiniGameCotton::instance.get(); }

struct CottonCounter : ::testing::Test {
  Harness h;
  std::shared_ptr<Games::Lobby::LocalAdNetwork> ads;

  void SetUp() override {
    engine::Log::SetEcho(false);
    engine::Random::Seed(21);
    Games::Lobby::LocalAdNetwork::Settings settings;
    settings.rewardedShowSeconds = 2;
    ads = std::make_shared<Games::Lobby::LocalAdNetwork>(settings);
    Games::Lobby::AdNetwork::Install(ads);
    Games::Lobby::RegisterLobbyScene();
    RegisterScene();
    engine::SecurePreferences::SetBool("IsrivacyPolicyClicked", true);
    Games::Lobby::SavedGames list = Games::Lobby::DefaultSavedGames();
    for (auto& e : list.savedGameList)
      if (e.gameName == Games::GameName::CottonCandy || e.gameName == Games::GameName::cottonCandyFun) e.isUnlock = true;
    engine::Preferences::SetString(Games::Lobby::GameHandler::savedGameNamePreference, engine::Json::ToJson(list));
    ASSERT_NE(h.LoadScene(Games::Lobby::kLobbySceneName, engine::LoadMode::Single), nullptr);
    h.Seconds(1.5);
    ASSERT_TRUE(Games::Lobby::StartGameDirectly(SceneName()));
    // Loaded behind the loading view (2 s), revealed by the blink (1.2 s), play 0.5 s later.
    h.Seconds(2.2 + 1.2 + 0.6);
    ASSERT_NE(Core(), nullptr);
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Log::SetEcho(true);
    Games::Lobby::AdNetwork::Install(nullptr);
  }

  // Taps a group button of the panel, then the item showing `part` in the strip.
  void Choose(const char* groupButton, const std::shared_ptr<engine::Sprite>& part, bool openGroup = true) {
    if (openGroup) {
      testing_support::TapOn(h, groupButton, Counter());
      Wait(h, 0.3);
    }
    Node* holder = Core()->DecorationsButtonsHolder.get();
    Node* item = nullptr;
    for (const auto& b : holder->children())
      if (auto* own = b->Get<DecorateBtns>(); own && own->icon && own->icon->sprite == part) item = b.get();
    ASSERT_NE(item, nullptr) << groupButton;
    testing_support::Tap(h, testing_support::ScreenPointOf(item), 2);
    Wait(h, 0.7);
  }
  // Builds the candy of an order (stick, shape, candy piece, fruit, flower) through the chain.
  void Build(const std::vector<std::shared_ptr<engine::Sprite>>& order) {
    ASSERT_EQ(order.size(), 5u);
    Choose("StickButton", order[0]);
    Choose("ShapeButton", order[1]);
    Choose("FruitButton", order[3]);
    Choose("CandyButton", order[2]);
    Choose("FlowerButton", order[4]);
  }
  void ServeTo(const char* spot) {
    testing_support::Drag(h, testing_support::ScreenPointOf(Core()->candyDoneObj.get()),
                          testing_support::ScreenPointOf(spot), 0.5, 3);
  }
  // The tutorial customer served as the panel guides; play starts when it has left.
  void PlayTheTutorial() {
    Wait(h, 1.5 + 0.9 + 2.0);
    const auto order = Core()->leftCustomer;
    Choose("StickButton", order[0], false);
    Choose("ShapeButton", order[1], false);
    Choose("FruitButton", order[3], false);
    Choose("CandyButton", order[2], false);
    Choose("FlowerButton", order[4], false);
    ServeTo("LeftCharacterCandy");
    Wait(h, 1 + 0.9 + 1.6);
  }
  bool DialogShown() const { return Dialog() && Dialog()->gameOverPopup && Dialog()->gameOverPopup->isVisible; }
  // The left customer at the counter and its patience hearts.
  CloudAnimBase* LeftCustomer() const {
    Node* c = Core()->firstCaracterCandy.get();
    return c ? c->Get<CloudAnimBase>() : nullptr;
  }
  static float HeartAlpha(CloudAnimBase* customer, int i) {
    return customer->healthPanel->GetChild(i)->Get<engine::ui::Image>()->color.a;
  }
  // Steps until heart `i` of a customer whose hearts are shown has begun to dim (at most as long as
  // the customer's patience takes to reach it); the time then.
  double UntilHeartDims(CloudAnimBase* customer, int i) {
    const double limit = engine::Time::time() + (i + 1) * customer->delayCustomerLives + 5;
    while (engine::Time::time() < limit && HeartAlpha(customer, i) > 0.99f) h.Frame();
    EXPECT_LT(HeartAlpha(customer, i), 0.99f) << "heart " << i;
    return engine::Time::time();
  }
  void WaitUntil(double time) {
    while (engine::Time::time() < time) h.Frame();
  }
};

}  // namespace cotton_endless_test
