/*
 * Fills glasses from cut fruit and decides how the level ends. Pieces raise the jug through
 * JuiceCaneUpdate, and the fifth full jug starts a delayed TimeUp; a cut bomb ends the level in
 * CutRules with its own popup. Whichever ending comes first sets levelOver, which shuts out the
 * others. The counters are static, so the stopwatch reads the result without holding the
 * controller.
 */
#include "games/fruit_slice/level/SpriteSlicer2DDemoManager.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "games/fruit_slice/common/FruitSpawner.h"
#include "games/fruit_slice/level/FruitSliceManager.h"
#include "games/fruit_slice/level/MenuManager.h"
#include "shell/sound/SoundController.h"

namespace Games::FruitSlice {

using engine::Node;

namespace {
Games::Lobby::SoundController* Sound() { return Games::Lobby::SoundController::instance.get(); }
}  // namespace

void SpriteSlicer2DDemoManager::OnCreate() {
  // Static counters outlive the scene; without this reset a replay would start from the last
  // round's values.
  score = 0;
  animCounter = 0;
  if (LifeObject) LifeObject->SetActive(false);
  score = kGlasses;
  if (scoreText) scoreText->text = std::to_string(score);
  // The newest copy: during a replay the old scene is still there when the new one is made.
  Instance = this;
  if (fruitSpawner) fruitSpawner->SetEnabled(false);
  // Only indexes present in all three lists are usable: lengths 4, 5 and 4 give 4. With no
  // complete set startFrom becomes -1.
  const size_t colours = std::min({juiceSprite.size(), glassSprite.size(), splashColor.size()});
  if (colours != juiceSprite.size() || colours != glassSprite.size() || colours != splashColor.size())
    engine::Log::Write("FruitSlice: the juice, glass and colour lists differ in length; using the first " +
                       std::to_string(colours));
  startFrom = colours ? engine::Random::Range(0, static_cast<int>(colours)) : -1;
  if (stopwatchScript) stopwatchScript->SetEnabled(false);
}

int SpriteSlicer2DDemoManager::JuiceIndex() const { return startFrom; }

void SpriteSlicer2DDemoManager::UpdateScore(int i) {
  const int before = score;
  score = std::max(0, score - i);
  engine::Log::Write("Before : " + std::to_string(before));
  engine::Log::Write("after : " + std::to_string(score));
  if (scoreText) scoreText->text = std::to_string(score);
}

// A jug value below 1 means the glass is not full yet. On the last glass animCounter goes from 4
// to 5, score from 1 to 0, the trigger is "Glass_5" and the thrower stops.
void SpriteSlicer2DDemoManager::JuiceCaneUpdate(unsigned long long fruitId) {
  if (levelOver) return;
  if (!Counts(fruitId)) return;
  const float x = RaiseJug();
  if (x < 1 || animCounter >= kGlasses) return;
  ++animCounter;
  // Remembered so that the rest of this fruit's pieces do not start the next glass.
  lastGlassFruit = fruitId;
  UpdateScore(1);
  if (auto* s = Sound()) s->FruitSliceGlassSound();
  fillComplete = true;
  if (juiceAnim) juiceAnim->SetTrigger("Glass_" + std::to_string(animCounter));
  // Called by name, so the string must match the entry in the header's ENGINE_OPS.
  Invoke("DelayGlassTable", kGlassTableDelay);
  if (animCounter >= kGlasses) {
    if (fruitSpawner) fruitSpawner->SetEnabled(false);
    if (FruitSliceManager* m = FruitSliceManager::instance.get()) m->StartRoutine(WaitForAnimation());
  }
}

// Leaves the last glass 3 s to play out. If TimeUp has already run by then, this call returns at
// its levelOver check.
engine::Routine SpriteSlicer2DDemoManager::WaitForAnimation() {
  co_await engine::Wait(kEndDelay);
  if (StopwatchScript* s = StopwatchScript::instance.get()) s->TimeUp();
}

void SpriteSlicer2DDemoManager::CutRules(Node& object) {
  FruitSliceManager* manager = FruitSliceManager::instance.get();
  if (object.tag == "Bomb") {
    // Once the level is decided (the last glass filled, or over) a bomb only falls apart.
    if ((manager && manager->isGameOver) || levelOver || animCounter >= kGlasses) return;
    // Set before the effects, so a later TimeUp returns early and pieces still falling fill
    // nothing.
    levelOver = true;
    Boom(object.position());
    if (auto* s = Sound()) s->FruitSliceBombBlastSound();
    StopwatchScript::stopTimer = true;
    if (Node* spawner = engine::FindNode("FruitSpawner"))
      if (auto* thrower = spawner->Get<FruitSpawner>()) thrower->SetEnabled(false);
    SetEnabled(false);
    if (FruitPopUpDialog* d = FruitPopUpDialog::instance.get()) d->Show();
  } else if (object.tag == "Fruits") {
    // Fruit gets only its sound and splash here; the filling is JuiceCaneUpdate's work.
    if (manager) manager->DelayFruitFallSound();
    Splash(object.position(), object.name);
  }
}

// The countdown was switched off in OnCreate and starts only here.
void SpriteSlicer2DDemoManager::PlayPrepared() {
  if (stopwatchScript) stopwatchScript->SetEnabled(true);
}

void SpriteSlicer2DDemoManager::ShowTutorial() {
  if (MenuManager* m = menuManager.get()) m->ShowPopUpMenu(tutorial.get());
  MenuManager::gamePaused = true;
}

Node* SpriteSlicer2DDemoManager::SpawnerObject() const {
  FruitSliceManager* m = FruitSliceManager::instance.get();
  return m ? m->fruitSpawnerObj.get() : nullptr;
}

// ---------------------------------------------------------------- StopwatchScript

void StopwatchScript::OnCreate() {
  StopwatchBase::OnCreate();
  instance = this;
}

// The score alone picks the ending: 0 left unlocks and plays the completion, while 2 left shows
// the time-up popup.
void StopwatchScript::TimeUp() {
  SpriteSlicer2DDemoManager* slicer = SpriteSlicer2DDemoManager::Instance.get();
  if (slicer && slicer->levelOver) return;
  if (slicer) slicer->levelOver = true;
  stopTimer = true;
  engine::Log::Write("<color=red>Final Score " + std::to_string(SpriteSlicer2DDemoManager::score) + "<>");
  if (SpriteSlicer2DDemoManager::score <= 0) {
    FruitSliceManager* manager = FruitSliceManager::instance.get();
    // This also makes CutRules ignore bombs cut after the win.
    if (manager) manager->isGameOver = true;
    if (slicer && slicer->fruitSpawner) slicer->fruitSpawner->DestroyFruit();
    if (manager) {
      manager->UnlockAfterLevel();
      manager->CompleteAnimation();
    }
  } else if (FruitSliceTimeUpDialog* d = FruitSliceTimeUpDialog::instance.get()) {
    d->Show();
  }
  if (Node* n = engine::FindNode("FruitSliceController"))
    if (auto* c = n->Get<SpriteSlicer2DDemoManager>()) c->SetEnabled(false);
}

}  // namespace Games::FruitSlice
