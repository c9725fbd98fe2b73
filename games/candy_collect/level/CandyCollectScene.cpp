/*
 * Builds the level's scene in code: the nodes, the components on them and the references between
 * them. RegisterScene hands BuildScene to the scene manager under SceneName(). BuildScene makes
 * the three managers first, because the board, the interface and the popups that follow are wired
 * to them by pointer. It then fills the managers' fields as each part comes into being and
 * connects the buttons, so that taps reach MenuManager and CandyManager. Several parts are left
 * hidden here and are shown by the scripts once play gets that far.
 */
#include "games/candy_collect/level/CandyCollectScene.h"

#include "engine/core/Node.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Slider.h"
#include "games/candy_collect/common/BoardBuilder.h"
#include "games/candy_collect/common/CandyArt.h"
#include "games/candy_collect/common/Hud.h"
#include "games/candy_collect/level/CandyCollectLevel.h"
#include "games/candy_collect/level/CandyManager.h"
#include "shell/catalogue/GameName.h"
#include "shell/game/GameScene.h"
#include "shell/kit/Art.h"
#include "shell/kit/ParticlePresets.h"
#include "shell/views/Builders.h"
#include "shell/views/GameOverCleanUp.h"

namespace Games::CandyCollect {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::ui::Image;
using engine::ui::RectLayout;
namespace board = Games::CandyCollectBoard;

std::string SceneName() { return Games::ToString(Games::GameName::CandyCollect); }

void RegisterScene() { engine::SceneManager::Register(SceneName(), &BuildScene); }

namespace {

// The progress bar beside the score: its fill and a candy riding on it as the slider's handle.
void ProgressBar(Node* play, CandyCollectManager* manager) {
  Node* bar = Node::Create("ProgressBar", play);
  bar->Add<RectLayout>()->Place({0.5f, 0.5f}, {-420, 462}, {420, 90});
  auto* frame = bar->Add<Image>(Games::Kit::Shape("progress_frame"));
  frame->catchesTouches = false;
  Node* fillNode = Node::Create("Fill", bar);
  fillNode->Add<RectLayout>()->Stretch({9, 9}, {-9, -9});
  auto* fill = fillNode->Add<Image>(Games::Kit::Shape("progress_fill"));
  // UpdateScore drives fillAmount from 0 to 1, so the image has to be of the filled kind, growing
  // horizontally and starting empty.
  fill->type = engine::ui::ImageType::Filled;
  fill->fillMethod = engine::ui::FillMethod::Horizontal;
  fill->fillAmount = 0;
  fill->catchesTouches = false;
  Node* area = Node::Create("HandleArea", bar);
  // The handle's parent is inset by 20 on the left and right, so it ends short of the bar's own
  // edges.
  area->Add<RectLayout>()->Stretch({20, 0}, {-20, 0});
  Node* handle = Node::Create("Handle", area);
  auto* handleRect = handle->Add<RectLayout>();
  handleRect->SetAnchors({0, 0}, {0, 1});
  handleRect->SetSizeDelta({96, 20});
  auto* candy = handle->Add<Image>(board::art::Candy(3));
  candy->preserveAspect = true;
  candy->catchesTouches = false;
  auto* slider = bar->Add<engine::ui::Slider>();
  slider->handleRect = handleRect;
  // The slider only displays progress: UpdateScore sets its value, and the player must not be able
  // to drag it.
  slider->interactable = false;
  manager->progressbar = bar;
  manager->progressImage = fill;
  manager->slider = slider;
  manager->sliderHandle = handle;
}

}  // namespace

void BuildScene(engine::Scene& scene) {
  Node* root = Node::Create("CandyCollect");
  // All three managers share one node, so they live and go together.
  Node* managers = Node::Create("Managers", root);
  auto* manager = managers->Add<CandyCollectManager>();
  auto* controller = managers->Add<CandyManager>();
  auto* menus = managers->Add<MenuManager>();
  manager->menuManager = menus;

  // ---- the board
  board::Board b = board::BuildBoard(scene, root, manager);
  board::AttachBoard(controller, b);

  // ---- the interface
  board::Hud hud = board::BuildHud(root, b.camera, "Tap the colour of the glass!");
  controller->canvas = hud.group;
  manager->_scoreText = hud.scoreText;
  manager->textTutorial = hud.caption;
  // Has to run before the next lines: it sets manager->sliderHandle, under which the particles are
  // made, and manager->progressbar, which is then hidden without a null check.
  ProgressBar(hud.play, manager);
  controller->progressBarParticle = Games::Kit::MakeParticles(manager->sliderHandle.get(), "ProgressBarParticle",
                                                              {0, 0}, board::InCanvas(Games::Kit::kSuccessBurst));
  // Stays hidden through the intro; GamesStart shows it when it opens the tutorial.
  manager->progressbar->SetActive(false);
  // The listener captures a plain pointer, so the button must not outlive the MenuManager.
  hud.pauseButton->onClick.AddListener([menus] { menus->PauseGame(); });
  {
    // The script sits on a node of its own and not on the stopwatch it controls: that one is
    // hidden below, and the script's OnStart is what shows it.
    Node* watchNode = Node::Create("StopwatchScript", managers);
    auto* watch = watchNode->Add<StopwatchScript>();
    watch->Timer = hud.stopwatch;
    watch->timerText = hud.stopwatchText;
    hud.stopwatch->SetActive(false);
  }

  // ---- the popups
  menus->popups = hud.popups;
  // GamesStart opens this popup, and closing it is what sets the board going, so the level cannot
  // start without it.
  manager->tutorial = board::BuildHowToPlayPopup(menus, "TutorialPopup", "How to play",
                                                 "Tap a button to drop a candy.\nCatch it in the glass of its colour!",
                                                 "TutorialPlayButton");
  board::BuildPausePopup(menus);

  // ---- the intro and the level-complete popup
  controller->gameOver =
      Games::Kit::MakeParticles(hud.canvasNode, "GameOverParticle", {0, 560}, board::InCanvas(Games::Kit::kConfetti));
  Games::Lobby::BuildIntro(hud.canvasNode, "Let's fill the glasses with yummy candies!");
  // The popup's buttons are looked up by name, and one that is not found is passed over without a
  // message: renaming a button there means changing the name here as well.
  if (GameOverCleanUp* done = Games::Lobby::BuildGameOverCleanUp(root)) {
    Node* popupRoot = done->node();
    if (auto* btn = Games::Lobby::FindButton(popupRoot, "ReplayButton"))
      btn->onClick.AddListener(controller, &CandyManager::ReloadGame);
    if (auto* btn = Games::Lobby::FindButton(popupRoot, "HomeButton"))
      btn->onClick.AddListener(controller, &CandyManager::Lobby);
    if (auto* btn = Games::Lobby::FindButton(popupRoot, "NextButton"))
      btn->onClick.AddListener(controller, &CandyManager::NextButton);
  }
}

}  // namespace Games::CandyCollect

SNACK_GAME_SCENE(game_candy_collect_level, Games::CandyCollect::RegisterScene)
