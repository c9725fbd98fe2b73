/*
 * Runs the end of an endless game: a delayed entrance, the best-score update and a revive that
 * crosses threads. GameOver starts a routine that ends in Show, which fills the labels before the
 * view and its popup appear. A revive travels in two halves: the ReviveClick handler only sets an
 * atomic flag, and OnUpdate picks it up on the component's own frame, where nodes may be touched.
 * currentObject carries the button's node from Revive to that frame.
 */
#include "shell/views/EndlessGameOver.h"

#include <array>
#include <utility>

#include "engine/store/Preferences.h"
#include "shell/views/Neighbours.h"
#include "shell/views/ViewMainMenu.h"

namespace Games::GameOver {

namespace {

// The strings are the names scores are stored under, so changing one leaves the scores already
// saved behind.
constexpr std::array<std::pair<Games::GameName, const char*>, 8> kBestScoreKeys{{
    {Games::GameName::FastFoodMakerFun, "BestScoreFastFoodMiniGame"},
    {Games::GameName::CoffeeMakerFun, "BestScoreCoffeeMakerMiniGame"},
    {Games::GameName::JuiceMakerFun, "BestScoreJuiceMakerMiniGame"},
    {Games::GameName::popcornMakerFun, "BestScorePopcornMakerMiniGame"},
    {Games::GameName::cottonCandyFun, "BestScoreCottonCandyMiniGame"},
    {Games::GameName::ToyCollectFun, "BestScoreToyCollectMiniGame"},
    {Games::GameName::fruitSliceeFun, "BestScoreFruitSliceMiniGame"},
    {Games::GameName::candyCollectFun, "BestScoreCandyCollectMiniGame"},
}};

void ButtonSound() {
  if (auto* menu = Games::Lobby::ViewMainMenu::instance.get()) menu->ButtonSound();
}

}  // namespace

std::string BestScoreKey(Games::GameName endlessMode) {
  for (const auto& [mode, key] : kBestScoreKeys)
    if (mode == endlessMode) return key;
  return {};
}

EndlessGameOver::EndlessGameOver(Games::GameName endlessMode)
    : ownGame(endlessMode), bestScore(BestScoreKey(endlessMode)) {}

// The atomic flag cannot be copied by default, so the members are listed by hand. A field added to
// the class must be added here too, or a copy starts with its default value.
EndlessGameOver::EndlessGameOver(const EndlessGameOver& o)
    : UIView(o),
      ownGame(o.ownGame),
      gameOverPopup(o.gameOverPopup),
      currentText(o.currentText),
      bestText(o.bestText),
      bestScore(o.bestScore),
      currentObject(o.currentObject),
      isRevivedComplete(o.isRevivedComplete.load()) {}

void EndlessGameOver::OnCreate() {
  RegisterInstance();
  UIView::OnCreate();
}

void EndlessGameOver::OnEnable() {
  // The subscription is tagged with this, the same owner OnDisable passes to remove it.
  Games::Lobby::AdManager::ReviveClick.Subscribe([this] { GiveOneMoreChance(); }, this);
}

void EndlessGameOver::OnDisable() { Games::Lobby::AdManager::ReviveClick.Unsubscribe(this); }

void EndlessGameOver::OnUpdate() {
  // Reading and clearing in one step means a reward that arrives meanwhile is not lost; two
  // rewards before one frame give a single revive.
  if (!isRevivedComplete.exchange(false)) return;
  Hide();
  ApplyRevive();
  if (engine::Node* obj = currentObject.get()) obj->SetActive(false);
}

void EndlessGameOver::GameOver() {
  if (auto* menu = Games::Lobby::ViewMainMenu::instance.get()) menu->GameOverParticleSound();
  StartRoutine(DelayGameOver());
}

engine::Routine EndlessGameOver::DelayGameOver() {
  co_await engine::Wait(kShowDelay);
  Show();
  if (auto* menu = Games::Lobby::ViewMainMenu::instance.get()) menu->GameOverPopupSound();
}

void EndlessGameOver::SetText() {
  const int score = CurrentScore();
  if (!bestScore.empty() && engine::Preferences::GetInt(bestScore, 0) < score)
    engine::Preferences::SetInt(bestScore, score);
  // With 120 stored, a score of 150 is saved and both labels show 150, while a score of 90 shows
  // 90 and 120. Without a key the score stands in for the best.
  const int best = bestScore.empty() ? score : engine::Preferences::GetInt(bestScore, 0);
  if (auto* t = currentText.get()) t->text = std::to_string(score);
  if (auto* t = bestText.get()) t->text = std::to_string(best);
}

void EndlessGameOver::Show() {
  SetText();
  UIView::Show();
  if (auto* popup = gameOverPopup.get()) popup->Show(true);
}

void EndlessGameOver::Hide() {
  UIView::Hide();
  if (auto* popup = gameOverPopup.get()) popup->Hide(true);
}

void EndlessGameOver::ShowAnimated(AnimationDirection sourceDirection) {
  // The popup is not opened here: the base schedules "Show", whose virtual call reaches this
  // class's Show after the pop.
  SetText();
  UIView::ShowAnimated(sourceDirection);
}

void EndlessGameOver::HideAnimated(AnimationDirection getAwayDirection) { UIView::HideAnimated(getAwayDirection); }

void EndlessGameOver::Revive(engine::Node* obj) {
  currentObject = engine::Ref<engine::Node>(obj);
  if (auto* ads = Games::Lobby::AdManager::instance.get()) ads->ShowRewardBasedVideo();
}

void EndlessGameOver::HomeButton() {
  ButtonSound();
  Games::Lobby::LobbyRequests::goHome.Raise(ownGame, false);
}

void EndlessGameOver::ReplayButton() {
  ButtonSound();
  Games::Lobby::LobbyRequests::replay.Raise(ownGame);
}

}  // namespace Games::GameOver
