/*
 * Keeps the level's score, its popup hooks and its stopwatch. GamesStart resets the score and
 * opens the tutorial popup; closing that popup makes MenuManager call the controller's
 * DelayScroll, which starts the board. Each catch then goes through UpdateScore until _score
 * reaches kTarget, when the controller's CompleteAnimation takes over and calls back
 * GameSatusUpdate for the unlocks. The score, the pause flag and the stopwatch's results are
 * static and outlive a scene, so they are reset as a new one starts.
 */
#include "games/candy_collect/level/CandyCollectLevel.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/Preferences.h"
#include "games/candy_collect/level/CandyManager.h"

namespace Games::CandyCollect {

namespace {

// A missing label gives 0, and so does a text that does not begin with a number, because
// from_chars then leaves value as it was.
int ShownNumber(const engine::ui::Label* text) {
  int value = 0;
  if (!text) return value;
  const std::string& s = text->text;
  std::from_chars(s.data(), s.data() + s.size(), value);
  return value;
}

}  // namespace

// ---------------------------------------------------------------- manager

void CandyCollectManager::OnCreate() {
  Instance = this;
  engine::Preferences::SetInt("HasMiniGame", 1);
  (void)engine::Preferences::GetInt("CandyCollectTut", 0);
}

engine::Routine CandyCollectManager::GamesStart() {
  co_await engine::Wait(0.5);
  if (auto* t = _scoreText.get()) t->text = std::to_string(kTarget);
  if (auto* bar = progressbar.get()) bar->SetActive(true);
  _score = 0;
  completed_ = false;
  if (auto* menus = menuManager.get()) menus->ShowPopUpMenu(tutorial.get());
  // PopupClosing starts the board only while this is set, which is how closing the tutorial
  // differs from closing the pause popup.
  isTutorial = true;
}

bool CandyCollectManager::AcceptsPresses() const {
  return !completed_ && !MenuManager::gamePaused && engine::Time::timeScale() > 0;
}

void CandyCollectManager::CandyCaught(CandyTrigger&, engine::Node&) { UpdateScore(1); }

void CandyCollectManager::CandyMissed(CandyTrigger&, engine::Node&) {}

void CandyCollectManager::UpdateScore(int score) {
  // The label itself holds the count still to go, so it is read first and lowered further down:
  // with 100 shown, one catch makes _score 1, the progress 0.01 and the label 99.
  const int shown = ShownNumber(_scoreText.get());
  _score += score;
  const float progress = std::min(1.0f, static_cast<float>(_score) / kTarget);
  if (auto* fill = progressImage.get()) fill->fillAmount = progress;
  if (auto* s = slider.get()) s->SetValue(progress);
  auto* controller = CandyManager::Instance.get();
  if (controller)
    if (auto* p = controller->progressBarParticle.get()) {
      if (auto* handle = sliderHandle.get()) p->node()->SetPosition(handle->position());
      p->Play();
    }
  auto* text = _scoreText.get();
  if (_score >= kTarget && !completed_) {
    // Set before anything else, since _score stays at or above kTarget from now on: without the
    // flag each later catch would complete the level again.
    completed_ = true;
    if (text) text->text = "0";
    if (controller) controller->CompleteAnimation();
    return;
  }
  // Candies still falling when the level is complete count for nothing more.
  const bool over = completed_ || (controller && controller->isGameOver);
  if (text) text->text = over ? "0" : std::to_string(std::max(0, shown - score));
}

void CandyCollectManager::GameSatusUpdate() {
  if (auto* controller = CandyManager::Instance.get()) controller->UnlockAfterLevel();
}

// ---------------------------------------------------------------- menus

void MenuManager::PauseSound() {
  isPausePopup = true;
  if (auto* c = CandyManager::Instance.get()) c->BottonSound();
}

void MenuManager::ResumeSound() {
  if (auto* c = CandyManager::Instance.get()) c->BottonSound();
}

void MenuManager::PopupClosing(engine::Node*) {
  auto* board = CandyCollectManager::Instance.get();
  if (board && board->isTutorial)
    if (auto* c = CandyManager::Instance.get()) c->DelayScroll();
}

// ---------------------------------------------------------------- stopwatch

void StopwatchScript::OnCreate() { loadedAt_ = engine::Time::time(); }

void StopwatchScript::OnStart() {
  engine::Preferences::SetInt("HasMiniGame", 1);
  gameMode = engine::Preferences::GetString("gameMode", "");
  engine::Log::Write("Game Mode : " + gameMode);
  if (auto* t = Timer.get()) t->SetActive(true);
  startingTime = 0;
  stopTimer = false;
  finishTime = 0;
}

void StopwatchScript::OnUpdate() {
  // Once stopped, the label and finishTime keep their last values.
  if (stopTimer) return;
  const double elapsed = engine::Time::time() - loadedAt_;
  if (countdown) {
    const int left = static_cast<int>(startingTime - elapsed);
    if (auto* t = timerText.get()) t->text = std::to_string(left);
    if (left < 1) stopTimer = true;
  } else {
    // The cast drops the fraction, so 59.9 seconds are shown and stored as 59.
    finishTime = static_cast<int>(elapsed);
    if (auto* t = timerText.get()) t->text = std::to_string(finishTime);
  }
}

}  // namespace Games::CandyCollect
