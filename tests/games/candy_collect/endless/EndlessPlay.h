#pragma once
// The candy-collect endless mode's road for tests: loading the scene, its reveal, the start popup.
#include "../CandyPlay.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "games/candy_collect/endless/CandyCollectFunScene.h"
#include "games/candy_collect/endless/CandyCollectMiniGame.h"
#include "games/candy_collect/endless/CandyMiniGameManager.h"
#include "games/candy_collect/endless/GameOverMiniGameCandyCollect.h"
#include "shell/views/ViewBlink.h"

namespace candy_test {

using Games::CandyCollectMiniGame::CandyCollectManager;
using Games::CandyCollectMiniGame::LifeIndicator;

inline CandyCollectManager* Endless() { return CandyCollectManager::Instance.get(); }
inline CandyMiniGameManager* Controller() { return CandyMiniGameManager::instance.get(); }
inline GameOverMiniGameCandyCollect* Dialog() { return GameOverMiniGameCandyCollect::instance.get(); }

// An active node of that name in the endless scene, or null; a tap on one.
inline Node* LiveEndless(const std::string& name) { return LiveIn(Games::CandyCollectMiniGame::SceneName(), name); }
inline void TapIn(Harness& h, const std::string& name) { TapIn(h, Games::CandyCollectMiniGame::SceneName(), name); }

inline engine::Scene* LoadEndless(Harness& h) {
  Games::CandyCollectMiniGame::RegisterScene();
  engine::Scene* scene = h.LoadScene(Games::CandyCollectMiniGame::SceneName());
  EXPECT_NE(scene, nullptr);
  return scene;
}

// The blink reaching black, as the lobby's would: the canvas fades in, the start popup follows.
inline void Reveal(Harness& h) {
  Games::Lobby::ViewBlink::FadeInEndedEvent.Raise();
  Wait(h, 0.7);
}

// The start popup's Play button: the board starts; the popup is gone 1.2 s later.
inline void CloseStartPopup(Harness& h) {
  TapIn(h, "StartPlayButton");
  Wait(h, 1.3);
}

inline int Hearts() { return LifeIndicator::remainLife; }

// Waits out the grace after a wrong glass.
inline void WaitOutGrace(Harness& h) { Wait(h, 3.2); }

}  // namespace candy_test
