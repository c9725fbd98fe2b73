/*
 * Puts together the endless mode's scene and registers its builder with the scene manager.
 * BuildScene first adds the mode's components to one Managers node, then builds the board and the
 * interface and stores what they return in those components' fields. The order counts: the board
 * is built with the manager, the popups need the canvas's popup layer, and the buttons need the
 * menu manager.
 */
#include "games/candy_collect/endless/CandyCollectFunScene.h"

#include "engine/core/Node.h"
#include "engine/ui/RectLayout.h"
#include "games/candy_collect/common/BoardBuilder.h"
#include "games/candy_collect/common/Hud.h"
#include "games/candy_collect/endless/CandyCollectMiniGame.h"
#include "games/candy_collect/endless/CandyMiniGameManager.h"
#include "games/candy_collect/endless/GameOverMiniGameCandyCollect.h"
#include "shell/catalogue/GameName.h"
#include "shell/game/GameScene.h"
#include "shell/kit/Art.h"
#include "shell/kit/ParticlePresets.h"
#include "shell/kit/SceneMakers.h"
#include "shell/views/Builders.h"

namespace Games::CandyCollectMiniGame {

using engine::Node;
namespace board = Games::CandyCollectBoard;

std::string SceneName() { return Games::ToString(Games::GameName::candyCollectFun); }

void RegisterScene() { engine::SceneManager::Register(SceneName(), &BuildScene); }

namespace {

// LifeIndicator counts with its own literals 4 and 5, so a different number here needs a change
// there too.
constexpr int kHearts = 5;

// The five hearts beside the score.
LifeIndicator* Hearts(Node* managers, Node* play) {
  Node* row = Games::Kit::Box(play, "Hearts", {-390, 462}, {430, 110});
  Games::Kit::Picture(row, "HeartsPanel", Games::Kit::Shape("panel"), {0, 0}, {430, 120})->preserveAspect = false;
  // Its OnCreate takes the number of lives from the size of totalLife, so the list has to be
  // filled before that runs.
  auto* hearts = managers->Add<LifeIndicator>();
  hearts->LifeObject = row;
  // The hearts stand 80 apart, centred on the row: x is -160 for i = 0, 0 for i = 2 and 160 for i
  // = 4.
  for (int i = 0; i < kHearts; ++i)
    hearts->totalLife.emplace_back(Games::Kit::Picture(row, "Heart" + std::to_string(i), Games::Kit::Emoji("heart"),
                                                       {-160.0f + 80.0f * static_cast<float>(i), 0}, {72, 72}));
  return hearts;
}

}  // namespace

void BuildScene(engine::Scene& scene) {
  Node* root = Node::Create("candyCollectFun");
  Node* managers = Node::Create("Managers", root);
  auto* manager = managers->Add<CandyCollectManager>();
  auto* controller = managers->Add<CandyMiniGameManager>();
  auto* menus = managers->Add<MenuManager>();
  manager->menuManager = menus;

  // ---- the board
  board::Board b = board::BuildBoard(scene, root, manager);
  board::AttachBoard(controller, b);

  // ---- the interface
  board::Hud hud = board::BuildHud(root, b.camera, "A wrong glass costs a heart!");
  controller->canvas = hud.group;
  manager->_scoreText = hud.scoreText;
  manager->textTutorial = hud.caption;
  manager->lifeUpdater = Hearts(managers, hud.play);
  // The stopwatch is not shown in this mode.
  hud.stopwatch->SetActive(false);
  hud.pauseButton->onClick.AddListener([menus] { menus->PauseGame(); });

  // ---- the popups
  menus->popups = hud.popups;
  // Both popup builders below read menus->popups, which is why it is set just before them. The
  // manager keeps this popup because GameStart opens it after a wait.
  manager->tapToStart = board::BuildHowToPlayPopup(
      menus, "TapToStart", "Ready?", "Catch each candy in the glass of its colour.\nA wrong glass costs a heart!",
      "StartPlayButton");
  board::BuildPausePopup(menus);

  // ---- the end
  controller->gameOver =
      Games::Kit::MakeParticles(hud.canvasNode, "GameOverParticle", {0, 560}, board::InCanvas(Games::Kit::kConfetti));
  Games::Lobby::BuildEndlessGameOver<GameOverMiniGameCandyCollect>(root);
}

}  // namespace Games::CandyCollectMiniGame

SNACK_GAME_SCENE(game_candy_collect_endless, Games::CandyCollectMiniGame::RegisterScene)
