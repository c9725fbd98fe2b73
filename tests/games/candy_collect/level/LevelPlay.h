#pragma once
// The candy-collect level's road for tests: loading the scene, the intro, the tutorial popup.
#include "../CandyPlay.h"
#include "games/candy_collect/level/CandyCollectLevel.h"
#include "games/candy_collect/level/CandyCollectScene.h"
#include "games/candy_collect/level/CandyManager.h"

namespace candy_test {

using Games::CandyCollect::CandyCollectManager;

inline CandyCollectManager* Board() { return CandyCollectManager::Instance.get(); }
inline CandyManager* Level() { return CandyManager::Instance.get(); }

// An active node of that name in the level's scene, or null; a tap on one.
inline Node* Live(const std::string& name) { return LiveIn(Games::CandyCollect::SceneName(), name); }
inline void TapLevel(Harness& h, const std::string& name) { TapIn(h, Games::CandyCollect::SceneName(), name); }

inline engine::Scene* LoadLevel(Harness& h) {
  Games::CandyCollect::RegisterScene();
  engine::Scene* scene = h.LoadScene(Games::CandyCollect::SceneName());
  EXPECT_NE(scene, nullptr);
  return scene;
}

// The intro's done button once it can be taken; the tutorial popup opens 0.5 s later.
inline void FinishIntro(Harness& h) {
  Wait(h, 2.7);
  TapLevel(h, "DoneButton");
  Wait(h, 0.8);
}

// The tutorial popup's Play button: the board starts; the popup is gone 1.2 s later.
inline void CloseTutorial(Harness& h) {
  TapLevel(h, "TutorialPlayButton");
  Wait(h, 1.3);
}

inline void StartPlay(Harness& h) {
  FinishIntro(h);
  CloseTutorial(h);
}

}  // namespace candy_test

namespace candy_test {

// Three candies into each glass coming past until the level has `target` catches (at most
// `limit` seconds of play).
inline void CatchUntil(Harness& h, int target, double limit = 400) {
  for (double spent = 0; CandyCollectManager::_score < target && spent < limit; spent += 2.5) {
    const int left = target - CandyCollectManager::_score;
    if (!DropIntoNextGlass(h, left < 3 ? left : 3)) return;
  }
}

// A level almost played: the count at `left` catches to go (as if played to there).
inline void SkipTo(int left) {
  CandyCollectManager::_score = CandyCollectManager::kTarget - left;
  Board()->_scoreText->text = std::to_string(left);
}

}  // namespace candy_test
