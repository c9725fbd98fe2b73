#pragma once
// Plays the toy shop's endless mode inside the real lobby: the mode is started as its tile would
// start it, parts are dragged from the belt into the basket, and the revive's rewarded video is
// the lobby's local ad service with a short countdown.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../ShopTouch.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/Json.h"
#include "engine/store/Preferences.h"
#include "engine/store/SecurePreferences.h"
#include "games/toy_shop/endless/GameOverDialog.h"
#include "games/toy_shop/endless/ToyCollectFun.h"
#include "games/toy_shop/endless/ToyCollectFunScene.h"
#include "shell/catalogue/GameHandler.h"
#include "shell/catalogue/SavedGames.h"
#include "shell/lobby/DirectStart.h"
#include "shell/lobby/LobbyScene.h"
#include "shell/services/AdNetwork.h"
#include "shell/views/UIPopUPMenu.h"

namespace toyshop_test {

using namespace Games::ToyCollectMiniGame;

inline Node* Live(const std::string& name) { return LiveIn(SceneName(), name); }
inline ViewGamePlay* Play() { return ViewGamePlay::instance.get(); }
inline ShoppingManager* Shop() { return ShoppingManager::instance.get(); }
inline GameManager* Belt() { return GameManager::instance.get(); }
inline ViewGameOver* Dialog() { return ViewGameOver::instance.get(); }

struct Endless : ::testing::Test {
  Harness h;
  std::shared_ptr<Games::Lobby::LocalAdNetwork> ads;

  void SetUp() override {
    engine::Log::SetEcho(false);
    engine::Random::Seed(13);
    Games::Lobby::LocalAdNetwork::Settings settings;
    settings.rewardedShowSeconds = 2;
    ads = std::make_shared<Games::Lobby::LocalAdNetwork>(settings);
    Games::Lobby::AdNetwork::Install(ads);
    Games::Lobby::RegisterLobbyScene();
    RegisterScene();
    engine::SecurePreferences::SetBool("IsrivacyPolicyClicked", true);
    // The toy-shop level finished: its endless mode is open.
    Games::Lobby::SavedGames list = Games::Lobby::DefaultSavedGames();
    for (auto& e : list.savedGameList)
      if (e.gameName == Games::GameName::ToyShop || e.gameName == Games::GameName::FruitSlice ||
          e.gameName == Games::GameName::ToyCollectFun)
        e.isUnlock = true;
    engine::Preferences::SetString(Games::Lobby::GameHandler::savedGameNamePreference, engine::Json::ToJson(list));
    ASSERT_NE(h.LoadScene(Games::Lobby::kLobbySceneName, engine::LoadMode::Single), nullptr);
    h.Seconds(1.5);
    ASSERT_TRUE(Games::Lobby::StartGameDirectly(SceneName()));
    // Loaded behind the loading view (2 s), revealed by the blink (1.2 s), play 0.5 s later.
    h.Seconds(2.2 + 1.2 + 0.6);
    ASSERT_NE(Play(), nullptr);
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Log::SetEcho(true);
    Games::Lobby::AdNetwork::Install(nullptr);
  }

  // The parts now riding the belt with their picture on them, oldest first.
  std::vector<PathFollower*> OnBelt() const {
    std::vector<PathFollower*> out;
    for (const auto& ref : Belt()->productList)
      if (Node* n = ref.get())
        if (auto* f = n->Get<PathFollower>(); f && n->childCount() > 0 && !f->isReachedLastNode) out.push_back(f);
    return out;
  }
  static bool Listed(PathFollower* f) { return Shop()->IsItemToBeCollected(f->Sprite()); }

  PathFollower* WaitForPart(const std::function<bool(PathFollower*)>& wanted, double seconds = 80) {
    for (double t = 0; t < seconds; t += 0.1) {
      for (PathFollower* p : OnBelt())
        if (p->CurrentNode >= 1 && wanted(p)) return p;
      Wait(h, 0.1);
    }
    return nullptr;
  }

  void DragToBasket(PathFollower* p) {
    testing_support::Drag(h, At(p->childObject.get()), At(Play()->target->node()), 0.4, 3);
  }

  // Drags listed parts into the basket until the score is `score`.
  void ScoreUpTo(int score) {
    while (Play()->ScoreInt < score) {
      PathFollower* p = WaitForPart(Listed);
      ASSERT_NE(p, nullptr) << "no listed part came";
      DragToBasket(p);
      Wait(h, 0.2);
    }
  }

  // Lets every part ride past until the hearts are gone (or `seconds` passed).
  void LetPartsPass(double seconds = 400) {
    for (double t = 0; t < seconds && !Play()->over(); t += 0.5) Wait(h, 0.5);
  }

  bool DialogShown() const { return Dialog() && Dialog()->gameOverPopup && Dialog()->gameOverPopup->isVisible; }
};

}  // namespace toyshop_test
