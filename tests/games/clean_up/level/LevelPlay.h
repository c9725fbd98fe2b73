#pragma once
// Plays the clean-up level the way a child does: drags of the pieces onto their bins and places,
// taps on the buttons, with the harness stepping time.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "games/clean_up/level/ClassificationDragController.h"
#include "games/clean_up/level/ClassificationSceneManager.h"
#include "games/clean_up/level/CleanUpContent.h"
#include "games/clean_up/level/CleanUpScene.h"
#include "games/clean_up/level/ViewController.h"
#include "support/Harness.h"
#include "support/Touch.h"

namespace cleanup_test {

using namespace Games::CleanUp;
using engine::Node;
using testing_support::Harness;

inline void Wait(Harness& h, double seconds) { h.Seconds(seconds, 1.0 / 30); }

// The first active node of the level's scene with that name that passes the test, or null. Other
// loaded scenes (the lobby) are not searched.
inline Node* LiveWhere(const std::string& name, const std::function<bool(const Node*)>& test) {
  engine::Scene* scene = engine::SceneManager::GetSceneByName(SceneName());
  if (!scene) return nullptr;
  std::function<Node*(Node*)> walk = [&](Node* n) -> Node* {
    if (!n->activeInHierarchy()) return nullptr;
    if (n->name == name && test(n)) return n;
    for (const auto& c : n->children())
      if (Node* found = walk(c.get())) return found;
    return nullptr;
  };
  for (Node* root : scene->rootNodes())
    if (Node* found = walk(root)) return found;
  return nullptr;
}
inline bool IsItem(const Node* n) { return n->Get<ClassificationDragController>() != nullptr; }
inline engine::Scene* LevelScene() { return engine::SceneManager::GetSceneByName(SceneName()); }
// An active node of that name in the level's scene (not the lobby's), or null.
inline Node* Live(const std::string& name) {
  return LevelScene() ? testing_support::Live(name, LevelScene()) : nullptr;
}
// A matching piece and its place have the same name.
inline Node* LiveItem(const std::string& name) { return LiveWhere(name, IsItem); }
inline Node* LivePlace(const std::string& name) {
  return LiveWhere(name, [](const Node* n) { return !IsItem(n); });
}

inline engine::Vec2 ScreenOf(Node* n) {
  EXPECT_NE(n, nullptr);
  return testing_support::ScreenPointOf(n);
}

// A drag of a piece to a screen point; the finger rests there a few frames and is lifted.
inline void DragItemTo(Harness& h, const std::string& item, engine::Vec2 to, double seconds = 0.4) {
  testing_support::Drag(h, ScreenOf(LiveItem(item)), to, seconds, 12);
}
inline void DragItemToPlace(Harness& h, const std::string& item, const std::string& place) {
  DragItemTo(h, item, ScreenOf(LivePlace(place)));
}

// Some line of the log contains the text.
inline bool LogHas(const std::string& text) {
  for (const std::string& line : engine::Log::Lines())
    if (line.find(text) != std::string::npos) return true;
  return false;
}

inline void TapLive(Harness& h, const std::string& name) { testing_support::TapOn(h, name, LevelScene()); }

inline ClassificationSceneManager* Parts() { return ClassificationSceneManager::Instance.get(); }
inline ::ViewController* Controller() { return ::ViewController::instance.get(); }

// The bin of a piece of waste.
inline std::string BinOf(const content::Waste& w) {
  for (const content::Bin& b : content::Bins())
    if (b.tag == w.tag) return b.name;
  return {};
}

// Loads the scene (registering it first) and steps until it is loaded.
inline engine::Scene* LoadLevel(Harness& h) {
  RegisterScene();
  engine::Scene* scene = h.LoadScene(SceneName());
  EXPECT_NE(scene, nullptr);
  return scene;
}

// The intro's done button once it can be accepted, then the 0.5 s until the first part is set up.
inline void FinishIntro(Harness& h) {
  Wait(h, 2.7);
  TapLive(h, "DoneButton");
  Wait(h, 0.7);
}

inline void CloseTutorial(Harness& h) {
  Wait(h, 0.4);
  TapLive(h, "TutorialOkButton");
  Wait(h, 1.3);
}

inline void SortAllWaste(Harness& h) {
  for (const content::Waste& w : content::WasteItems()) {
    DragItemToPlace(h, w.name, BinOf(w));
    Wait(h, 0.1);
  }
}

// The set of the second part that is in play.
inline const content::MatchingSet& SetInPlay() { return content::MatchingSets().at(Parts()->modeRand - 1); }

inline void SlideToSecondPart(Harness& h) {
  TapLive(h, "NextPartButton");
  Wait(h, 2.6);
}

inline void FitAllPieces(Harness& h) {
  for (const content::SetPiece& p : SetInPlay().pieces) {
    DragItemToPlace(h, p.name, p.name);
    Wait(h, 0.1);
  }
}

}  // namespace cleanup_test
