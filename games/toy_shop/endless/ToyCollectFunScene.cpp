#include "games/toy_shop/endless/ToyCollectFunScene.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "games/toy_shop/common/Stage.h"
#include "games/toy_shop/endless/GameOverDialog.h"
#include "games/toy_shop/endless/ToyCollectFun.h"
#include "shell/catalogue/GameName.h"
#include "shell/game/GameScene.h"
#include "shell/kit/Art.h"
#include "shell/kit/SceneMakers.h"
#include "shell/views/Builders.h"

namespace Games::ToyCollectMiniGame {

using engine::Color;
using engine::Node;
using engine::ui::Image;
using engine::ui::RectLayout;
using Games::Kit::Box;
using Games::Kit::Emoji;
using Games::Kit::Picture;
using Games::Kit::Shape;

namespace {

// The belt at a four-year-old's pace: a part comes every 4 s and rides 8 s (two stretches of 4 s)
// from the belt's start to the dustbin. A child who looks a moment at a listed part before dragging
// it to the basket needs about 3.5 s for it, so every listed part can be taken with time to spare.
constexpr float kSecondsBetweenParts = 4;
constexpr float kSecondsPerStretch = 4;
// Each entry of the list asks for 1 to 3 of its part; three hearts.
constexpr int kFewestWanted = 1;
constexpr int kMostWanted = 3;

}  // namespace

std::string SceneName() { return Games::ToString(Games::GameName::ToyCollectFun); }

void RegisterScene() { engine::SceneManager::Register(SceneName(), &BuildScene); }

void BuildScene(engine::Scene&) {
  Node* root = Node::Create("ToyCollectFun");
  auto* controller = root->Add<ViewController>();
  Games::ToyShop::Stage stage = Games::ToyShop::BuildStage(root, "Find the parts on the list!");
  auto* view = stage.play.root->Add<ViewGamePlay>();
  view->speed = 0.5f;
  controller->viewGamePlay = view;
  controller->canvas = stage.canvasGroup;

  Node* managers = Node::Create("Managers", root);
  auto* shop = managers->Add<ShoppingManager>();
  shop->minRange = kFewestWanted;
  shop->maxRange = kMostWanted + 1;
  shop->TextTutorial = stage.hint;
  managers->Add<ScoreManager>();
  auto* belt = managers->Add<GameManager>();
  Games::ToyShop::SetUpBelt<BeltScroller>(stage, belt, view, &ViewGamePlay::wrongItemsBounce);
  belt->timeInterval = kSecondsBetweenParts;

  // ---- the shopping list: five rows on the board (MakeUI fills them in)
  for (int j = 0; j < ShoppingManager::kListLength; ++j) {
    Games::ToyShop::ListRow row =
        Games::ToyShop::MakeListRow(stage.board, "Row" + std::to_string(j + 1),
                                    Games::ToyShop::RowPlace(j, ShoppingManager::kListLength), nullptr, 1);
    view->taskUIlist.push_back({row.picture, row.text, row.tick});
  }

  // ---- hearts and score at the top right
  const Color ink = Color::Rgb(0x5B2A86);
  {
    Image* back = Picture(stage.content, "StatusBack", Shape("panel"), {720, 380}, {420, 280});
    back->preserveAspect = false;
    for (int i = 0; i < 3; ++i) {
      const engine::Vec2 at{600.0f + 120 * static_cast<float>(i), 440};
      Picture(back->node()->parent(), "HeartSlot" + std::to_string(i + 1), Shape("heart_slot"), at, {104, 96});
      view->heartList.emplace_back(
          Picture(back->node()->parent(), "Heart" + std::to_string(i + 1), Emoji("heart"), at, {100, 100}));
    }
    view->livesCountTxt = Games::Lobby::MakeText(stage.content, "LivesCount", "3", {880, 330}, {80, 70}, 44, ink);
    Picture(stage.content, "ScoreStar", Emoji("star"), {600, 325}, {100, 100});
    view->score = Games::Lobby::MakeText(stage.content, "Score", "0", {730, 325}, {180, 100}, 72, ink);
  }

  // ---- the belt part's template (inactive, so it never runs): its picture is set at each spawn
  Node* templates = Node::Create("Templates", managers);
  templates->SetActive(false);
  auto* part = Games::ToyShop::BeltPartTemplate<PathFollower>(templates, "ConveyorItem", nullptr);
  part->MoveSpeed = 1 / kSecondsPerStretch;
  belt->conveyorObject = part->node();

  Games::ToyShop::FinishStage(stage, view);
  // The shell's endless game-over dialog (score, best score, revive, Home and Replay).
  controller->viewGameOver = Games::Lobby::BuildEndlessGameOver<ViewGameOver>(root);
  CheckSceneData(view, shop, belt);
}

int CheckSceneData(const ViewGamePlay* view, const ShoppingManager* shop, const GameManager* belt) {
  int problems = 0;
  auto report = [&](const std::string& what) {
    engine::Log::Write("ToyCollectFun scene data: " + what);
    ++problems;
  };
  if (!view || !shop || !belt) {
    report("the play view, the list or the belt is missing");
    return problems;
  }
  if (static_cast<int>(view->taskUIlist.size()) < ShoppingManager::kListLength)
    report("the list has " + std::to_string(view->taskUIlist.size()) + " of 5 rows");
  if (view->heartList.size() < 3) report("there are " + std::to_string(view->heartList.size()) + " of 3 hearts");
  if (shop->minRange < 1) report("quantities would start at " + std::to_string(shop->minRange) + "; they start at 1");
  Node* templ = belt->conveyorObject.get();
  if (!templ || templ->childCount() == 0 || !templ->GetChild(0)->Get<Image>()) report("the belt part has no picture");
  if (belt->PathNode.size() < 2) report("the belt's path has fewer than 2 nodes");
  return problems;
}

}  // namespace Games::ToyCollectMiniGame

SNACK_GAME_SCENE(game_toy_shop_endless, Games::ToyCollectMiniGame::RegisterScene)
