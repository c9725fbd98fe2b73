/*
 * Runs play in the endless candy mode by switching the buttons and moving parts on and off as a
 * round starts, ends and is revived. The first reveal of the canvas starts the board's GameStart
 * routine. GameOver stops the board and hands over to the game-over dialog, whose ApplyRevive
 * calls Revive to undo what GameOver switched off. The board, the heart row and the dialog are
 * reached through their static instances, each checked for null before use.
 */
#include "games/candy_collect/endless/CandyMiniGameManager.h"

#include "engine/render/Views.h"
#include "engine/ui/Tweens.h"
#include "games/candy_collect/endless/CandyCollectMiniGame.h"
#include "games/candy_collect/endless/GameOverMiniGameCandyCollect.h"

using Games::CandyCollectMiniGame::CandyCollectManager;

void CandyMiniGameManager::OnSceneLoaded(engine::Scene* scene, engine::LoadMode mode) {
  GameSceneController::SceneLoaded(scene, mode);
}

void CandyMiniGameManager::AppearCanvas() {
  GameSceneController::Reveal();
  // The blink reaches black again on the way home: play starts only the first time.
  if (started_) return;
  started_ = true;
  if (auto* board = CandyCollectManager::Instance.get()) StartRoutine(board->GameStart());
}

std::array<engine::CircleCollider*, 6> CandyMiniGameManager::Buttons() const {
  return {pink.get(), purple.get(), blue.get(), green.get(), yellow.get(), red.get()};
}

void CandyMiniGameManager::StartCandy() {
  if (auto* n = candyBtnObj.get()) {
    n->SetActive(true);
    for (const auto& child : n->children())
      if (auto* view = child->Get<engine::SpriteView>()) view->color = engine::Color::White();
  }
  for (const auto* strip : {scrollOneObj.get(), scrollTwoObj.get()})
    if (strip)
      if (auto* mover = strip->Get<Games::CandyCollectBoard::ScrollingObject>()) mover->SetEnabled(true);
  if (auto* m = scrollingObject.get()) m->SetEnabled(true);
}

void CandyMiniGameManager::StopCandy() {
  if (auto* n = candyBtnObj.get()) n->SetActive(false);
  // The strips stay active and only their movers are switched off, so the strips stand still
  // instead of vanishing.
  for (const auto* strip : {scrollOneObj.get(), scrollTwoObj.get()})
    if (strip)
      if (auto* mover = strip->Get<Games::CandyCollectBoard::ScrollingObject>()) mover->SetEnabled(false);
  if (auto* m = scrollingObject.get()) m->SetEnabled(false);
}

void CandyMiniGameManager::GameOver() {
  StopCandy();
  // Each collider is disabled on its own here, and StartCandy does not enable them again, so
  // Revive has to do it.
  for (auto* c : Buttons())
    if (c) c->SetEnabled(false);
  if (auto* p = gameOver.get()) p->Play();
  if (auto* dialog = GameOverMiniGameCandyCollect::instance.get()) dialog->GameOver();
}

void CandyMiniGameManager::Revive() {
  for (auto* c : Buttons())
    if (c) {
      c->SetEnabled(true);
      if (auto* view = c->node()->Get<engine::SpriteView>()) engine::ui::TweenAlpha(view, 1, 0.2f);
    }
  if (auto* hearts = Games::CandyCollectMiniGame::LifeIndicator::instance.get()) hearts->ReviveLive();
  // Revived only clears the board's isOver_ flag; ScoreSet is left alone, so counting goes on from
  // the old score.
  if (auto* board = CandyCollectManager::Instance.get()) board->Revived();
  StartCandy();
}

void CandyMiniGameManager::BottonSound() { ButtonSound(); }

void CandyMiniGameManager::ReloadScene() { Replay(); }

void CandyMiniGameManager::HomeButton() { GoHome(); }
