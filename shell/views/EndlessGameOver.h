#pragma once
// The game-over dialog of the eight endless modes, once for all of them: a dialog view (scale pop,
// Games::GameOver::UIView) with a popup inside that shows this run's score and the best score, a
// revive button, and Home and Replay.
//
//  - GameOver(): the end particles' sound, then 2.5 s later the dialog with the popup sound.
//  - Show() / ShowAnimated(): SetText() first. SetText stores the run's score as the mode's best
//    score (under the mode's own key, BestScoreKey) only when it is strictly greater than the
//    stored one, then shows both.
//  - Revive(obj): keeps obj and asks the ad manager, when it exists, for a rewarded video. The
//    reward arrives as AdManager::ReviveClick on the ad service's thread; GiveOneMoreChance only
//    sets a flag. On the dialog's next frame (main thread) the dialog hides itself, calls the
//    mode's ApplyRevive() and deactivates obj.
//  - HomeButton() / ReplayButton(): the click sound, then the map's LobbyButton or ReloadScene for
//    the own mode; without the lobby they do nothing.
// A mode derives from it, sets its own static instance, gives its score and applies its revive:
//
//   class GameOverMiniGameCoffee : public Games::GameOver::EndlessGameOver {
//     ENGINE_COMPONENT(GameOverMiniGameCoffee)
//    public:
//     inline static engine::Ref<GameOverMiniGameCoffee> instance;
//     GameOverMiniGameCoffee() : EndlessGameOver(Games::GameName::CoffeeMakerFun) {}
//    protected:
//     void RegisterInstance() override { instance = this; }
//     int CurrentScore() const override { return CoffeeManager::instance ? CoffeeManager::instance->score : 0; }
//     void ApplyRevive() override { CoffeeManager::instance->ResetRevive(); }
//   };
// A derived dialog with its own enable or disable hook calls the base's first.
#include <atomic>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "shell/catalogue/GameName.h"
#include "shell/views/GameOverUIView.h"
#include "shell/views/UIPopUPMenu.h"

namespace Games::GameOver {

// The preferences key of an endless mode's best score; empty for any other value.
std::string BestScoreKey(Games::GameName endlessMode);

class EndlessGameOver : public UIView {
 public:
  // From GameOver() to the dialog.
  static constexpr float kShowDelay = 2.5f;

  // The endless mode whose scene holds the dialog.
  const Games::GameName ownGame;

  // ---- settings of the game scene
  engine::Ref<UIPopUPMenu> gameOverPopup;
  engine::Ref<engine::ui::Label> currentText;  // this run's score
  engine::Ref<engine::ui::Label> bestText;     // the best score
  std::string bestScore;                       // the preferences key (BestScoreKey of the mode)

  // ---- state
  engine::Ref<engine::Node> currentObject;  // handed over by the revive button
  std::atomic<bool> isRevivedComplete{false};

  EndlessGameOver(const EndlessGameOver& o);

  // The end of play: particle sound, then the dialog after kShowDelay.
  void GameOver();
  void Show() override;
  void Hide() override;
  void ShowAnimated(AnimationDirection sourceDirection) override;
  void HideAnimated(AnimationDirection getAwayDirection) override;
  void SetText();
  void Revive(engine::Node* obj);
  // The ReviveClick handler: may run on the ad service's thread; only sets the flag.
  void GiveOneMoreChance() { isRevivedComplete = true; }
  void HomeButton();
  void ReplayButton();

 protected:
  explicit EndlessGameOver(Games::GameName endlessMode);

  // Sets the derived class's static instance.
  virtual void RegisterInstance() = 0;
  // This run's score.
  virtual int CurrentScore() const = 0;
  // The mode's part of a revive (lives, orders, customers, stations, play again), on the main
  // thread, after the dialog has hidden itself.
  virtual void ApplyRevive() = 0;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  engine::Routine DelayGameOver();
};

}  // namespace Games::GameOver
