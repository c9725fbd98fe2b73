/*
 * Builds the level scene from the shared stage, then adds what the endless mode lacks: a real
 * countdown, an intro, two failure popups and a level-complete popup. The scene controller is made
 * early because nearly every button is wired to it, and the stopwatch and menu must exist before
 * the slicing controller is given them. Nothing here starts play; FruitSliceManager does that when
 * the intro completes.
 */
#include "games/fruit_slice/level/FruitSliceScene.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "games/fruit_slice/common/FruitSliceStage.h"
#include "games/fruit_slice/common/FruitSpawner.h"
#include "games/fruit_slice/level/FruitSliceManager.h"
#include "games/fruit_slice/level/MenuManager.h"
#include "games/fruit_slice/level/SpriteSlicer2DDemoManager.h"
#include "shell/catalogue/GameName.h"
#include "shell/game/GameScene.h"
#include "shell/views/Builders.h"
#include "shell/views/GameOverCleanUp.h"

namespace Games::FruitSlice {

using engine::Node;

namespace {
// Seconds of the level's countdown.
constexpr float kLevelSeconds = 60;
}  // namespace

std::string SceneName() { return Games::ToString(Games::GameName::FruitSlice); }

void RegisterScene() { engine::SceneManager::Register(SceneName(), &BuildScene); }

void BuildScene(engine::Scene& scene) {
  // The glass count comes from the slicing controller's own constant, so the stage shows as many
  // glasses as the rules use.
  stage::Stage s = stage::Build(scene, "FruitSlice", SpriteSlicer2DDemoManager::kGlasses,
                                "Swipe across the fruit to make juice! Don't touch the bombs!");
  s.spawner->keepsLastThrown = true;

  // ---- the scene controller
  Node* managers = Node::Create("Managers", s.root);
  auto* manager = managers->Add<FruitSliceManager>();
  manager->canvas = s.canvasGroup;
  manager->gameOver = s.gameOver;
  manager->fruitSpawnerObj = s.spawnerObj;

  // ---- the countdown
  auto* stopwatch = managers->Add<StopwatchScript>();
  // The stopwatch shares the "Managers" node with the scene controller, and its display stays
  // visible, unlike in the endless mode.
  stopwatch->Timer = s.timer;
  stopwatch->timerText = s.timerText;
  stopwatch->startingTime = kLevelSeconds;
  stopwatch->countdown = true;

  // ---- the menus
  auto* menu = s.canvasNode->Add<MenuManager>();
  // Pause buttons go to the scene controller, whose handlers set the time scale back to 1 before
  // leaving.
  s.pauseHomeButton->onClick.AddListener(manager, &FruitSliceManager::Lobby);
  s.pauseReplayButton->onClick.AddListener(manager, &FruitSliceManager::ReloadGame);

  // ---- the slicing controller
  auto* slicer = s.controllerNode->Add<SpriteSlicer2DDemoManager>();
  stage::Configure(*slicer, *menu, s);
  slicer->menuManager = menu;
  // This lets the slicing controller reach the countdown directly, with no search by name.
  slicer->stopwatchScript = stopwatch;

  // ---- the intro and the popups of the end
  Games::Lobby::BuildIntro(s.canvasNode, "Let's slice fruit and fill five glasses of juice!");
  // Both BuildDialog calls write their popup into this one variable, so the bomb dialog must take
  // its pointer before the second call replaces it.
  UIPopUPMenu* popup = nullptr;
  Node* bomb =
      stage::BuildDialog(s.root, "FruitPopUpDialog", "Oops!", "collision", "Boom! A bomb! Let's try again!", &popup);
  bomb->Add<FruitPopUpDialog>()->gameOverPopup = popup;
  // The text given here is only a start value; the dialog's Show replaces it with one of the two
  // wordings set below.
  Node* timeUp = stage::BuildDialog(s.root, "FruitSliceTimeUpDialog", "Time's up!", "hourglass",
                                    "Almost! Let's try again!", &popup);
  {
    auto* dialog = timeUp->Add<FruitSliceTimeUpDialog>();
    dialog->gameOverPopup = popup;
    // If no "Message" node is found, the label stays unset and Show keeps the built text.
    if (Node* words = timeUp->FindDeep("Message")) dialog->message = words->Get<engine::ui::Label>();
    dialog->someFilledWords = "Almost! Let's try again!";
    dialog->noneFilledWords = "Good try! Let's slice again!";
  }
  // Both failure popups offer the same two ways out; a button that is not found is simply left
  // unwired.
  for (Node* dialog : {bomb, timeUp}) {
    if (auto* b = Games::Lobby::FindButton(dialog, "HomeButton"))
      b->onClick.AddListener(manager, &FruitSliceManager::Lobby);
    if (auto* b = Games::Lobby::FindButton(dialog, "ReplayButton"))
      b->onClick.AddListener(manager, &FruitSliceManager::ReloadGame);
  }
  if (GameOverCleanUp* done = Games::Lobby::BuildGameOverCleanUp(s.root)) {
    Node* popupRoot = done->node();
    if (auto* b = Games::Lobby::FindButton(popupRoot, "ReplayButton"))
      b->onClick.AddListener(manager, &FruitSliceManager::ReloadGame);
    if (auto* b = Games::Lobby::FindButton(popupRoot, "HomeButton"))
      b->onClick.AddListener(manager, &FruitSliceManager::Lobby);
    // Only the level-complete popup is given a way on to the next game, so a bomb or a timeout
    // leads just home or to a replay.
    if (auto* b = Games::Lobby::FindButton(popupRoot, "NextButton"))
      b->onClick.AddListener(manager, &FruitSliceManager::NextButton);
  }
}

}  // namespace Games::FruitSlice

SNACK_GAME_SCENE(game_fruit_slice_level, Games::FruitSlice::RegisterScene)
