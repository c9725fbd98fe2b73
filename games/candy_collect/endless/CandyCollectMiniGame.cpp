/*
 * Runs the endless mode: presses are refused until the start popup closes, catches add to the
 * score, and misses cost hearts until none is left. GameStart opens the popup and sets gamePaused;
 * PopupClosing clears it and starts the candies. A miss goes through GameSatusUpdate, which asks
 * LifeIndicator what remains and ends the game through CandyMiniGameManager.
 */
#include "games/candy_collect/endless/CandyCollectMiniGame.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "games/candy_collect/endless/CandyMiniGameManager.h"
#include "shell/sound/SoundController.h"

namespace Games::CandyCollectMiniGame {

// ---------------------------------------------------------------- manager

engine::Routine CandyCollectManager::GameStart() {
  co_await engine::Wait(0.5);
  if (auto* t = _scoreText.get()) t->text = "0";
  if (auto* bar = progressbar.get()) bar->SetActive(false);
  _score = 0;
  ScoreSet = 0;
  if (auto* menus = menuManager.get()) menus->ShowPopUpMenu(tapToStart.get());
  MenuManager::gamePaused = true;
  // Tells PopupClosing that the next popup to close is the one that begins play.
  isTutorial = true;
}

bool CandyCollectManager::AcceptsPresses() const {
  return !isOver_ && !MenuManager::gamePaused && engine::Time::timeScale() > 0;
}

void CandyCollectManager::CandyCaught(CandyTrigger&, engine::Node&) {
  engine::Log::Write("Correct !!");
  UpdateScore(1);
}

void CandyCollectManager::CandyMissed(CandyTrigger&, engine::Node&) { GameSatusUpdate(); }

// The label holds the running total: with "7" shown, a catch reads 7 and writes 8. Text that does
// not begin with a number leaves shown at 0. _score keeps its own sum beside it.
void CandyCollectManager::UpdateScore(int score) {
  int shown = 0;
  if (auto* t = _scoreText.get()) std::from_chars(t->text.data(), t->text.data() + t->text.size(), shown);
  ScoreSet = shown;
  _score += score;
  ScoreSet += score;
  if (auto* t = _scoreText.get()) t->text = std::to_string(ScoreSet);
}

void CandyCollectManager::GameSatusUpdate() {
  // Once play is over a candy still falling costs nothing: there is one game over.
  if (counterOn || isOver_) return;
  // Set before the heart is taken, so further misses cost nothing until OnUpdate ends the grace
  // time.
  counterOn = true;
  auto* hearts = lifeUpdater.get();
  // Without a LifeIndicator the count is 0, so the first miss ends the game.
  const int remaining = hearts ? hearts->UpdateLife() : 0;
  if (remaining <= 0) {
    isOver_ = true;
    if (auto* controller = CandyMiniGameManager::instance.get()) controller->GameOver();
  }
}

void CandyCollectManager::OnUpdate() {
  if (!counterOn) return;
  timer += engine::Time::deltaTime();
  // Whole seconds, rounded down: 1.9 gives 1. The result stays within 0 to 59, so kGraceSeconds
  // must not exceed 59 or the grace time would never end.
  seconds = static_cast<int>(std::fmod(timer, 60.0f));
  engine::Log::Write(std::to_string(seconds));
  if (seconds >= kGraceSeconds) {
    counterOn = false;
    timer = 0;
    seconds = 0;
  }
}

// ---------------------------------------------------------------- menus

void MenuManager::PopupClosing(engine::Node*) {
  auto* board = CandyCollectManager::Instance.get();
  if (!board || !board->isTutorial) return;
  // The start popup is closed: play starts, and later popups leave the board as it is.
  board->isTutorial = false;
  gamePaused = false;
  if (auto* c = CandyMiniGameManager::instance.get()) c->StartCandy();
}

void MenuManager::PauseSound() {
  if (auto* sound = Games::Lobby::SoundController::instance.get()) sound->PopupEntrySound();
}

void MenuManager::Resumed() { StartRoutine(DelayTextTutorial()); }

engine::Routine MenuManager::DelayTextTutorial() {
  co_await engine::Wait(1);
  if (auto* board = CandyCollectManager::Instance.get())
    Games::CandyCollectBoard::WriteCaptionIn(board->textTutorial.get());
}

// ---------------------------------------------------------------- hearts

void LifeIndicator::OnCreate() {
  instance = this;
  remainLife = static_cast<int>(totalLife.size());
  if (auto* row = LifeObject.get()) row->SetActive(true);
}

// With five hearts the first loss leaves 4 and dims index 0, and the last leaves 0 and dims index
// 4. Calls after that return negative counts and change no picture.
int LifeIndicator::UpdateLife() {
  remainLife -= 1;
  if (remainLife >= 0 && remainLife <= 4) {
    const size_t i = static_cast<size_t>(4 - remainLife);
    if (i < totalLife.size())
      if (auto* heart = totalLife[i].get()) heart->color = engine::Color(1, 1, 1, 0.5f);
  } else if (remainLife == 5) {
    for (const auto& h : totalLife)
      if (auto* heart = h.get()) heart->color.a = 0.5f;
  }
  return remainLife;
}

// Restores only the count and the pictures; the manager's isOver_ is not touched here.
void LifeIndicator::ReviveLive() {
  remainLife = 5;
  for (const auto& h : totalLife)
    if (auto* heart = h.get()) heart->color.a = 1;
}

}  // namespace Games::CandyCollectMiniGame
