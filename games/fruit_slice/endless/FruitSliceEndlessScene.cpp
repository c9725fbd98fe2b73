/*
 * Builds the endless scene by taking the shared stage with one glass and attaching this mode's
 * controllers to its nodes. Registration only ties the scene's name to BuildScene. The stage must
 * come first, since its struct supplies the canvas, spawner, timer, hearts and buttons that the
 * later steps wire together.
 */
#include "games/fruit_slice/endless/FruitSliceEndlessScene.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "games/fruit_slice/common/FruitArt.h"
#include "games/fruit_slice/common/FruitSliceStage.h"
#include "games/fruit_slice/common/FruitSpawner.h"
#include "games/fruit_slice/endless/FruitMiniGameManager.h"
#include "games/fruit_slice/endless/SpriteSlicer2DDemoManager.h"
#include "shell/catalogue/GameName.h"
#include "shell/game/GameScene.h"
#include "shell/kit/SceneMakers.h"
#include "shell/views/Builders.h"
#include "shell/views/UIPopUPMenu.h"

namespace Games::FruitSliceMiniGame {

using engine::Node;

std::string SceneName() { return Games::ToString(Games::GameName::fruitSliceeFun); }

void RegisterScene() { engine::SceneManager::Register(SceneName(), &BuildScene); }

void BuildScene(engine::Scene& scene) {
  Games::FruitSlice::stage::Stage s = Games::FruitSlice::stage::Build(
      scene, "fruitSliceeFun", 1, "Swipe across the fruit to make juice! Every bomb costs a heart!");
  s.spawner->keepsLastThrown = false;

  Node* managers = Node::Create("Managers", s.root);
  auto* manager = managers->Add<FruitMiniGameManager>();
  manager->canvas = s.canvasGroup;
  manager->gameOver = s.gameOver;
  manager->fruitSpawnerObj = s.spawnerObj;

  // The life taker: no countdown, its display hidden.
  Node* timeScore = Node::Create("TimeScore", s.root);
  // CutRules finds this object by the name "TimeScore" and calls TimeUp on its StopwatchScript, so
  // neither the name nor the component can change alone.
  auto* lifeTaker = timeScore->Add<StopwatchScript>();
  lifeTaker->Timer = s.timer;
  lifeTaker->timerText = s.timerText;
  // Without the countdown TimeUp is never called by the clock, only by a cut bomb.
  lifeTaker->countdown = false;

  auto* menu = s.canvasNode->Add<MenuManager>();
  auto* slicer = s.controllerNode->Add<SpriteSlicer2DDemoManager>();
  Games::FruitSlice::stage::Configure(*slicer, *menu, s);
  slicer->menuManager = menu;
  // The order matters: UpdateLife dims from the end of this list, so the last heart added goes
  // first.
  for (engine::ui::Image* heart : s.heartImages) slicer->totalLife.emplace_back(heart);
  // The upcast gives the listener an object of the same class as the two member pointers.
  auto* leave = static_cast<Games::Lobby::MenuManagerBase*>(menu);
  s.pauseHomeButton->onClick.AddListener(leave, &Games::Lobby::MenuManagerBase::HomeButton);
  s.pauseReplayButton->onClick.AddListener(leave, &Games::Lobby::MenuManagerBase::ReloadScene);

  Games::Lobby::BuildEndlessGameOver<GameOverMiniGameFruit>(s.root);
}

}  // namespace Games::FruitSliceMiniGame

SNACK_GAME_SCENE(game_fruit_slice_endless, Games::FruitSliceMiniGame::RegisterScene)
