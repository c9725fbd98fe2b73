/*
 * Turns cuts into score and lost hearts for the endless mode. Fruit juice reaches JuiceCaneUpdate,
 * which fills the jug and adds a glass when it is full; a cut bomb goes from CutRules to the life
 * taker's TimeUp, which dims a heart or opens the game-over dialog. Score and hearts left are
 * static, so they outlive a scene and must be set again for each game.
 */
#include "games/fruit_slice/endless/SpriteSlicer2DDemoManager.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "games/fruit_slice/common/FruitSpawner.h"
#include "games/fruit_slice/endless/FruitMiniGameManager.h"
#include "shell/sound/SoundController.h"

namespace Games::FruitSliceMiniGame {

using engine::Node;

namespace {
Games::Lobby::SoundController* Sound() { return Games::Lobby::SoundController::instance.get(); }
}  // namespace

// ---------------------------------------------------------------- the slicing controller

void SpriteSlicer2DDemoManager::OnCreate() {
  score = 0;
  if (LifeObject) LifeObject->SetActive(true);
  // Adding 0 writes the fresh score to the label and to scoreFruit.
  UpdateScore(0);
  // The newest copy: during a replay the old scene is still there when the new one is made.
  Instance = this;
  if (fruitSpawner) fruitSpawner->SetEnabled(false);
  const size_t colours = std::min({juiceSprite.size(), glassSprite.size(), splashColor.size()});
  if (colours != juiceSprite.size() || colours != glassSprite.size() || colours != splashColor.size())
    engine::Log::Write("fruitSliceeFun: the juice, glass and colour lists differ in length; using the first " +
                       std::to_string(colours));
  if (totalLife.size() != static_cast<size_t>(kLives))
    engine::Log::Write("fruitSliceeFun: " + std::to_string(totalLife.size()) + " hearts in the scene, " +
                       std::to_string(kLives) + " lives expected");
  // If one of the three lists is empty the shortest length is 0, and -1 stands for no colour.
  startFrom = colours ? engine::Random::Range(0, static_cast<int>(colours)) : -1;
}

int SpriteSlicer2DDemoManager::JuiceIndex() const { return startFrom; }

// Takes an amount to add, not a new total, and keeps the label and the dialog's scoreFruit in step
// with the static score.
void SpriteSlicer2DDemoManager::UpdateScore(int i) {
  engine::Log::Write("score Update " + std::to_string(i));
  score += i;
  if (scoreText) scoreText->text = std::to_string(score);
  scoreFruit = score;
}

void SpriteSlicer2DDemoManager::JuiceCaneUpdate(unsigned long long fruitId) {
  // Fruit that Counts turns down neither raises the jug nor scores.
  if (!Counts(fruitId)) return;
  const float x = RaiseJug();
  // Below 1 the jug is not full yet, so everything after this line happens once per filled glass.
  if (x < 1) return;
  lastGlassFruit = fruitId;
  if (auto* s = Sound()) s->FruitSliceGlassSound();
  UpdateScore(1);
  fillComplete = true;
  // Called by name: the string must match the entry in this class's ENGINE_OPS list.
  Invoke("DelayGlassTable", kGlassTableDelay);
  const int shown = scoreText ? std::atoi(scoreText->text.c_str()) : score;
  // Even totals shorten the delay: glasses 2 and 4 take off 0.1 s each, 0.2 s together, while 1
  // and 3 change nothing.
  if (shown % 2 == 0 && fruitSpawner) fruitSpawner->bombSpawnDelay -= kBombSpeedUp;
  if (juiceAnim) juiceAnim->SetTrigger("Endless");
}

void SpriteSlicer2DDemoManager::CutRules(Node& object) {
  if (object.tag == "Bomb") {
    // With no heart left (the game is over, not yet revived) a bomb only falls apart.
    if (remainLife <= 0) return;
    Boom(object.position());
    if (auto* s = Sound()) s->FruitSliceBombBlastSound();
    if (Node* n = engine::FindNode("TimeScore"))
      if (auto* lifeTaker = n->Get<StopwatchScript>()) lifeTaker->TimeUp();
  } else if (object.tag == "Fruits") {
    if (FruitMiniGameManager* m = FruitMiniGameManager::instance.get()) m->DelayFruitFallSound();
    Splash(object.position(), object.name);
  }
}

// The count drops before it is used as an index: with five hearts, going from 5 to 4 dims
// totalLife[4]. The size check covers a scene with fewer hearts than lives; with three hearts and
// 5 lives, the first two losses dim nothing.
void SpriteSlicer2DDemoManager::UpdateLife() {
  if (remainLife <= 0) return;
  --remainLife;
  if (remainLife < static_cast<int>(totalLife.size()))
    if (engine::ui::Image* heart = totalLife[static_cast<size_t>(remainLife)].get())
      heart->color = engine::Color(1, 1, 1, 0.5f);
}

void SpriteSlicer2DDemoManager::ReviveLive() {
  if (juiceImage) juiceImage->fillAmount = 0;
  SetEnabled(true);
  if (FruitMiniGameManager* m = FruitMiniGameManager::instance.get(); m && m->fruitSpawnerObj)
    m->fruitSpawnerObj->SetActive(true);
  if (MenuManager* menu = menuManager.get()) menu->UnpauseGame();
  remainLife = kLives;
  // Restoring alpha is enough, as UpdateLife leaves a lost heart white at half alpha.
  for (auto& heart : totalLife)
    if (heart) heart->color.a = 1;
}

void SpriteSlicer2DDemoManager::ShowTutorial() {
  if (MenuManager* m = menuManager.get()) m->ShowPopUpMenu(tutorial.get());
  MenuManager::gamePaused = true;
}

// Lives come from the hearts actually in the scene here, whereas a revive uses kLives.
void SpriteSlicer2DDemoManager::TimeStopped() { remainLife = static_cast<int>(totalLife.size()); }

Node* SpriteSlicer2DDemoManager::SpawnerObject() const {
  FruitMiniGameManager* m = FruitMiniGameManager::instance.get();
  return m ? m->fruitSpawnerObj.get() : nullptr;
}

// ---------------------------------------------------------------- the life taker

void StopwatchScript::OnStart() {
  StopwatchBase::OnStart();
  // Must follow the base's OnStart, which switches the same display on.
  if (Timer) Timer->SetActive(false);
}

void StopwatchScript::TimeUp() {
  SpriteSlicer2DDemoManager* slicer = SpriteSlicer2DDemoManager::Instance.get();
  if (!slicer) return;
  stopTimer = true;
  // Tested before the heart is taken: with 2 left, one goes and play continues; with 1 left, the
  // count reaches 0 and the dialog opens. A call at 0 would open it too, which is why CutRules
  // returns early then.
  if (SpriteSlicer2DDemoManager::remainLife > 1) {
    stopTimer = false;
    slicer->UpdateLife();
    return;
  }
  slicer->UpdateLife();
  engine::Log::Write("I am here ...!!!!");
  if (GameOverMiniGameFruit* dialog = GameOverMiniGameFruit::instance.get()) dialog->EndPlay();
  const int score = SpriteSlicer2DDemoManager::score;
  if (score > 25) engine::Log::Write(score > 75 ? "iff 4 " : "iff 3 ");
}

}  // namespace Games::FruitSliceMiniGame
