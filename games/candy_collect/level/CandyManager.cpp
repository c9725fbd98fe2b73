/*
 * Takes the level from the end of the intro to the level-complete popup. StartGame runs the
 * board's GamesStart routine, which opens the tutorial; closing that leads to DelayScroll, which
 * shows the board and sets it moving. The 100th catch calls CompleteAnimation, which stops the
 * board, stores the unlocks and starts the wait for the popup. During that wait isGameOver is
 * true, and the board's UpdateScore reads it to keep the label at 0.
 */
#include "games/candy_collect/level/CandyManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Views.h"
#include "engine/ui/Tweens.h"
#include "games/candy_collect/level/CandyCollectLevel.h"
#include "shell/views/GameOverCleanUp.h"
#include "shell/views/ViewMainMenu.h"

using Games::CandyCollect::CandyCollectManager;

void CandyManager::OnStart() {
  // Before the tutorial closes the strips are hidden altogether, whereas StopCandy later leaves
  // them in view and only stops them.
  if (auto* n = candyBtnObj.get()) n->SetActive(false);
  if (auto* n = scrollOneObj.get()) n->SetActive(false);
  if (auto* n = scrollTwoObj.get()) n->SetActive(false);
  if (auto* m = scrollingObject.get()) m->SetEnabled(false);
}

void CandyManager::OnSceneLoaded(engine::Scene* scene, engine::LoadMode mode) {
  GameSceneController::SceneLoaded(scene, mode);
}

void CandyManager::AppearCanvas() { GameSceneController::Reveal(); }

void CandyManager::StartGame() {
  if (auto* board = CandyCollectManager::Instance.get()) StartRoutine(board->GamesStart());
}

std::array<engine::CircleCollider*, 6> CandyManager::Buttons() const {
  return {pink.get(), purple.get(), blue.get(), green.get(), yellow.get(), red.get()};
}

void CandyManager::SetMovers(bool on) {
  for (const auto* strip : {scrollOneObj.get(), scrollTwoObj.get()})
    if (strip)
      if (auto* mover = strip->Get<Games::CandyCollectBoard::ScrollingObject>()) mover->SetEnabled(on);
  if (auto* m = scrollingObject.get()) m->SetEnabled(on);
}

void CandyManager::DelayScroll() {
  // The tutorial is over once its popup closes: later popups leave the board as it is.
  if (auto* board = CandyCollectManager::Instance.get()) board->isTutorial = false;
  // The routine waits beside the code below, so the board starts at once and the caption is
  // written a second later.
  StartRoutine(DelayTextTutorial());
  if (auto* n = candyBtnObj.get()) {
    n->SetActive(true);
    for (const auto& child : n->children())
      if (auto* view = child->Get<engine::SpriteView>()) view->color = engine::Color::White();
  }
  if (auto* n = scrollOneObj.get()) n->SetActive(true);
  if (auto* n = scrollTwoObj.get()) n->SetActive(true);
  SetMovers(true);
}

engine::Routine CandyManager::DelayTextTutorial() {
  co_await engine::Wait(1);
  if (auto* board = CandyCollectManager::Instance.get())
    Games::CandyCollectBoard::WriteCaptionIn(board->textTutorial.get());
}

void CandyManager::StopCandy() {
  if (auto* n = candyBtnObj.get()) n->SetActive(false);
  SetMovers(false);
}

void CandyManager::CompleteAnimation() {
  // Stopping comes first, so the board is at rest while the particles, the sound and the unlocks
  // follow.
  StopCandy();
  isGameOver = true;
  if (auto* p = gameOver.get()) p->Play();
  PlayEndSound();
  // Every unlock of the finish (the toy shop again on every finish) is stored now, in one write, so
  // that leaving before the popup loses none.
  if (auto* board = CandyCollectManager::Instance.get()) board->GameSatusUpdate();
  for (auto* c : Buttons())
    if (c) c->SetEnabled(false);
  StartRoutine(DelayGameOver());
}

engine::Routine CandyManager::DelayGameOver() {
  co_await engine::Wait(kLevelCompleteDelay);
  if (auto* popup = GameOverCleanUp::instance.get()) popup->Show();
  // Cleared even when there is no popup to show. The board's own completed_ flag stays set, so
  // presses are still refused.
  isGameOver = false;
  if (auto* menu = Games::Lobby::ViewMainMenu::instance.get()) menu->GameOverPopupSound();
}

void CandyManager::BottonSound() { ButtonSound(); }

void CandyManager::ReloadGame() {
  engine::Log::Write("reloading");
  Replay();
  // The time scale is global: a 0 left by a pause would carry over into the new scene, where
  // AcceptsPresses would refuse every press.
  engine::Time::SetTimeScale(1);
}

void CandyManager::Lobby() {
  GoHome();
  engine::Time::SetTimeScale(1);
}

void CandyManager::NextButton() { GoNext(); }
