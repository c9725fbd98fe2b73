/*
 * Keeps the count of items through both parts of the level. Reset waits, sets the flags back and
 * calls UnlockMiniGame, which switches on one set and adds its children to gameOverCounter;
 * IsGameOver takes one off, and at zero PartDone either opens the second part or ends the level.
 * The flag firstTime chooses between those two paths, so it has to be cleared before
 * UnlockMiniGame runs again. The second set is already active when NextGamePlay slides the field
 * towards it.
 */
#include "games/clean_up/level/ClassificationSceneManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "games/clean_up/level/ClassificationDragController.h"
#include "games/clean_up/level/MenuManager.h"
#include "games/clean_up/level/UtilityScripts.h"
#include "games/clean_up/level/ViewController.h"
#include "shell/services/AdManager.h"

namespace Games::CleanUp {

namespace {
// Gives null both for an index outside the list and for an empty entry, so callers need a single
// test.
engine::Node* SetAt(const std::vector<engine::Ref<engine::Node>>& sets, int i) {
  return i >= 0 && i < static_cast<int>(sets.size()) ? sets[i].get() : nullptr;
}
}  // namespace

void ClassificationSceneManager::OnCreate() {
  if (!Instance) Instance = this;
}

void ClassificationSceneManager::OnUpdate() {
  if (!Instance) Instance = this;
}

bool ClassificationSceneManager::CheckSceneData() const {
  bool ok = true;
  if (targetSets.size() != static_cast<size_t>(kSetCount) || itemSets.size() != static_cast<size_t>(kSetCount)) {
    engine::Log::Write("CleanUp: " + std::to_string(kSetCount) + " place sets and item sets are needed, found " +
                       std::to_string(targetSets.size()) + " and " + std::to_string(itemSets.size()));
    ok = false;
  }
  // Runs over the expected number of sets and not over the lists' sizes, so a list that is too
  // short gets a line for each missing set.
  for (int i = 0; i < kSetCount; ++i) {
    if (!SetAt(targetSets, i)) {
      engine::Log::Write("CleanUp: place set " + std::to_string(i) + " is missing");
      ok = false;
    }
    engine::Node* items = SetAt(itemSets, i);
    if (!items || items->children().empty()) {
      engine::Log::Write("CleanUp: item set " + std::to_string(i) + " has no items");
      ok = false;
      // The loop below reads the children, so a null item set must not get that far.
      continue;
    }
    engine::Node* places = SetAt(targetSets, i);
    for (const auto& child : items->children()) {
      // A child without a drag controller, or a set whose places are missing, ends in the same
      // report as an item that matches nothing.
      auto* item = child->Get<ClassificationDragController>();
      bool placeable = false;
      if (item && places)
        for (const auto& place : places->children()) placeable = placeable || item->Matches(place.get());
      if (!placeable) {
        engine::Log::Write("CleanUp: item " + child->name + " of set " + std::to_string(i) + " has no place");
        ok = false;
      }
    }
  }
  auto need = [&](bool present, const char* name) {
    if (present) return;
    engine::Log::Write(std::string("CleanUp: the part manager has no ") + name);
    ok = false;
  };
  need(static_cast<bool>(gameDesign), "gameDesign");
  need(static_cast<bool>(handAnim), "handAnim");
  need(static_cast<bool>(topInCanvas), "topInCanvas");
  need(static_cast<bool>(tutorial), "tutorial");
  need(static_cast<bool>(menuManager), "menuManager");
  return ok;
}

engine::Routine ClassificationSceneManager::Reset() {
  co_await engine::Wait(kStartDelay);
  firstTime = true;
  newModeGenerated = false;
  levelEnded_ = false;
  UnlockMiniGame();
  if (auto* menu = menuManager.get()) menu->ShowPopUpMenu(tutorial.get());
  engine::Time::SetTimeScale(1);
}

void ClassificationSceneManager::UnlockMiniGame() {
  if (firstTime) {
    modeRand = 0;
  } else {
    engine::Log::Write("Second time ");
    gameOverCounter = 0;
    // A repeated call in the second part keeps the set already drawn and counts its items again
    // from 0.
    if (!newModeGenerated) {
      do {
        // Cutting off the fraction gives 1, 2 or 3: 2.7 becomes 2, and 3.99 keeps 4 out. After a
        // play with set 2 the loop runs until it draws 1 or 3; the starting value 70 lets the
        // first draw of the app through.
        modeRand = static_cast<int>(engine::Random::Range(1.0f, 3.99f));
      } while (modeRand == OpenNextView::lastClassModeRand);
      OpenNextView::lastClassModeRand = modeRand;
      newModeGenerated = true;
    }
    engine::Log::Write(std::to_string(modeRand) + " Next Mode Of Game ... !!");
  }
  engine::Node* places = SetAt(targetSets, modeRand);
  engine::Node* items = SetAt(itemSets, modeRand);
  if (places) places->SetActive(true);
  if (items) items->SetActive(true);
  if (!places || !items) engine::Log::Write("CleanUp: set " + std::to_string(modeRand) + " is missing");
  gameOverCounter += items ? static_cast<int>(items->children().size()) : 0;
  // Without items no IsGameOver call would ever bring the counter to zero, so the part is ended
  // here. For set 0 this comes back into UnlockMiniGame once, with firstTime already false.
  if (gameOverCounter <= 0) {
    engine::Log::Write("CleanUp: set " + std::to_string(modeRand) + " has no items; the part is over");
    PartDone();
  }
}

void ClassificationSceneManager::IsGameOver() {
  gameOverCounter -= 1;
  engine::Log::Write("ItemCounter " + std::to_string(gameOverCounter));
  // Only the step from 1 to 0 ends a part; with six items that is the sixth call. A later call
  // goes below zero and does nothing.
  if (gameOverCounter == 0) PartDone();
}

void ClassificationSceneManager::PartDone() {
  if (firstTime) {
    firstTime = false;
    if (auto* hand = handAnim.get()) hand->SetActive(true);
    UnlockMiniGame();
    return;
  }
  if (levelEnded_) return;
  levelEnded_ = true;
  StopwatchScript::stopTimer = true;
  if (auto* controller = ::ViewController::instance.get()) controller->CompleteAnimation();
}

void ClassificationSceneManager::NextGamePlay() {
  if (auto* ads = Games::Lobby::AdManager::instance.get()) ads->HideBanner();
  if (auto* controller = ::ViewController::instance.get()) controller->isNextView = true;
  if (auto* hand = handAnim.get()) hand->SetActive(false);
  // The second part stands at x 1400 in the field, so moving the field to -1400 brings it to the
  // centre. The two numbers have to change together.
  if (auto* field = gameDesign.get()) engine::Tween::LocalMoveX(field, kSlideX, kSlideTime);
}

}  // namespace Games::CleanUp
