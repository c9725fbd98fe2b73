/*
 * Builds the toy-shop level in code: the play view with its conveyor belt, the thought cloud, one
 * assembly panel per toy, the end dialog and the inactive templates for belt parts and order
 * lists. Registration hands BuildScene to the scene manager, and BuildScene turns each recipe from
 * Toys() into objects stored on the play view and the belt. The recipe's index ties everything
 * together: the same number selects a toy's cloud picture, panel and order list. CheckSceneData
 * runs last, over the finished objects, and fills the view's list of playable toys.
 */
#include "games/toy_shop/level/ToyShopScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "games/toy_shop/common/Stage.h"
#include "games/toy_shop/common/ToyParts.h"
#include "games/toy_shop/common/Widgets.h"
#include "games/toy_shop/level/ConveyorBelt.h"
#include "games/toy_shop/level/ToyAssembly.h"
#include "games/toy_shop/level/ToyCatalogue.h"
#include "games/toy_shop/level/ToyShopLevel.h"
#include "shell/catalogue/GameName.h"
#include "shell/game/GameScene.h"
#include "shell/kit/Art.h"
#include "shell/kit/SceneMakers.h"
#include "shell/views/Builders.h"

namespace Games::ToyCollect {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::ui::Image;
using engine::ui::RectLayout;

using Games::Kit::Box;
using Games::Kit::Emoji;
using Games::Kit::Picture;
using Games::Kit::Shape;

namespace {

// The size of a picture fitted into a square box, aspect kept.
Vec2 Fit(Vec2 size, float box) {
  // The longer side becomes exactly `box`: a 300 x 200 picture in a box of 240 gets s = 0.8 and
  // ends as 240 x 160. At least one side must be above zero, as the longer one is the divisor.
  const float s = box / std::max(size.x, size.y);
  return {size.x * s, size.y * s};
}

// A belt part of the level: its picture carries the name tag (and the pool count's start).
Node* PartTemplate(Node* holder, const std::string& name) {
  auto* follower = Games::ToyShop::BeltPartTemplate<PathFollower>(holder, name, Games::ToyShop::Picture(name));
  // The tag sits on the node of the follower's picture, not on the follower's own node, which is
  // the one returned.
  auto* tag = follower->currentImage->node()->Add<MenuItemsName>();
  tag->menuName = name;
  tag->quantity = 2;
  return follower->node();
}

// ---- an order list: a row per part (its picture, " x <quantity>" and the tick)

Node* OrderListTemplate(Node* holder, int toy, const ToyRecipe& recipe) {
  // Names count from 1 while `toy` counts from 0, so toy 0 gets "OrderList1".
  Node* root = Node::Create("OrderList" + std::to_string(toy + 1), holder);
  root->Add<RectLayout>()->Place({0.5f, 0.5f}, {0, 0}, {Games::ToyShop::kRowWidth * 5, 170});
  auto* list = root->Add<TaskUiListObject>();
  const int rows = static_cast<int>(recipe.order.size());
  for (int j = 0; j < rows; ++j) {
    const OrderRow& r = recipe.order[static_cast<size_t>(j)];
    Games::ToyShop::ListRow made =
        Games::ToyShop::MakeListRow(root, "Row" + std::to_string(j + 1), Games::ToyShop::RowPlace(j, rows),
                                    Games::ToyShop::Picture(r.part), r.quantity);
    auto* row = made.card->node()->Add<MenuItemsName>();
    row->menuName = r.part;
    row->quantity = r.quantity;
    row->text = made.text;
    row->CheckList = made.tick;
    // Rows enter taskUIlist in the order they become children of the root. CheckSceneData compares
    // the two by position, so another child created among the rows would shift them and make the
    // toy unplayable.
    list->taskUIlist.emplace_back(row);
  }
  return root;
}

// ---- the cloud's picture of a toy: its pieces where they sit in the finished toy

Image* ToyPicture(Node* parent, const std::string& name, const ToyRecipe& recipe, Vec2 pos, float scale) {
  // Centres and sizes shrink by the same factor, which keeps the pieces in their relative places.
  // At scale 0.5 the holder is 300 x 300, and a piece centred at {100, 40} moves to {50, 20}.
  Image* holder = Picture(parent, name, nullptr, pos, {600 * scale, 600 * scale});
  // Zero alpha hides the holder's own rectangle; it serves as the parent that shows or hides all
  // pieces together.
  holder->color = Color(1, 1, 1, 0);
  for (const ToyPiece& piece : recipe.pieces)
    Picture(holder->node(), piece.name, Games::Kit::Asset(piece.picture), piece.center * scale, piece.size * scale);
  return holder;
}

// ---- an assembly panel: the outlines of the toy and its loose parts beside it

const Vec2 kLooseCells[] = {{-600, 150}, {-290, 150}, {-600, -110}, {-290, -110}, {-445, -350}};

// Makes a dim outline and a loose copy for each piece of the recipe. The outlines go under their
// own box and the loose parts directly under the panel, a split CheckSceneData relies on when it
// goes through the panel's children and looks up their outlines.
void AssemblyPanel(Node* panels, int toy, const ToyRecipe& recipe, ViewGamePlay* view) {
  Node* panel = Box(panels, "ToyPanel" + std::to_string(toy + 1), {0, 0}, {1920, 1080});
  panel->SetActive(false);
  // The title over the loose parts, well inside the board's frame also for the longest name.
  Games::Lobby::MakeText(panel, "Title", "Build the " + recipe.title + "!", {-445, 360}, {820, 110}, 64,
                         Color::Rgb(0x5B2A86));
  Node* outlines = Box(panel, "Outlines" + std::to_string(toy + 1), {400, -20}, {700, 700});
  view->allPanelToy.emplace_back(outlines);
  int cell = 0;
  int wheel = 0;
  for (const ToyPiece& piece : recipe.pieces) {
    Image* outline = Picture(outlines, piece.name, Games::Kit::Asset(piece.picture), piece.center, piece.size);
    outline->color = Color(0.32f, 0.26f, 0.45f, 0.35f);
    // `wheel` is still the number of earlier wheels here, as it rises only when the loose name is
    // built. The first wheel piece thus sets truckTaregetOne and the next truckTaregetTwo. The
    // view holds a single pair, shared by all panels.
    if (piece.wheel) (wheel == 0 ? view->truckTaregetOne : view->truckTaregetTwo) = outline->node()->Get<RectLayout>();
    // Its loose part, beside the toy: the same picture, drawn above the panel while carried.
    const std::string looseName = piece.wheel ? "Wheel" + std::to_string(++wheel) : piece.name;
    // The index stops at 4, the last of the five cells, so a sixth piece would land on top of the
    // fifth instead of reading past the array.
    const Vec2 cellPos = kLooseCells[std::min(cell++, 4)];
    Image* loose = Picture(panel, looseName, Games::Kit::Asset(piece.picture), cellPos, Fit(piece.size, 240), true);
    loose->node()->Add<engine::ui::Canvas>();
    loose->node()->Add<engine::ui::Draggable>();
    // The hover picture is 8% larger than the loose part, so it shows as a rim around it: a
    // longest side of 240 gives 259.2. It starts disabled.
    Image* hover = Picture(loose->node(), "Hover", nullptr, {0, 0}, Fit(piece.size, 240) * 1.08f);
    hover->node()->Add<engine::ui::Canvas>();
    hover->SetEnabled(false);
    if (piece.wheel)
      loose->node()->Add<TruckToy>();
    else
      loose->node()->Add<PanelToyPartsDrag>();
  }
  // Loose parts are drawn in the toy's own order from back to front, so a snapped toy looks whole.
}

// ---- the end dialog: the toy shop's own

void EndView(Node* root, ViewController* controller) {
  // Builds the dialog and hands it to the controller. The buttons call the controller's methods
  // directly, so the controller must exist before this runs.
  Games::Lobby::ViewFrame f = Games::Lobby::MakeViewFrame(root, "ViewGameOver", Games::Lobby::ViewDepth::GameDialog);
  Games::Lobby::PopupFrame p = Games::Lobby::MakePopupFrame(f.content, "GameOverPopup", "Hooray!", {1040, 780});
  auto* popup = p.panel->Add<UIPopUPMenu>();
  Games::Lobby::AttachTint(popup, p);
  Picture(p.body, "Party", Emoji("face_party"), {-170, 60}, {240, 240});
  Picture(p.body, "Gift", Emoji("gift"), {170, 60}, {240, 240});
  // Adds a TapGuard to every button along with its listener; a new button should go through here
  // to get both.
  auto bind = [&](engine::ui::Button* b, void (ViewController::*op)()) {
    b->onClick.AddListener(controller, op);
    b->node()->Add<Games::ToyShop::TapGuard>();
  };
  bind(Games::Lobby::MakeRoundButton(p.panel, "HomeButton", false, "home", {-330, -225}, 190), &ViewController::Lobby);
  bind(Games::Lobby::MakeRoundButton(p.panel, "ReplayButton", true, "replay", {-100, -225}, 190),
       &ViewController::ReloadGame);
  bind(Games::Lobby::MakePillButton(p.panel, "NextButton", "green", "next", "Next", {220, -225}, {380, 0}),
       &ViewController::NextButton);
  auto* view = f.root->Add<ViewGameOver>();
  view->gameOverPopUp = popup;
  view->speed = 0.5f;
  controller->viewGameOver = view;
}

}  // namespace

std::string SceneName() { return Games::ToString(Games::GameName::ToyShop); }

// Only stores the builder's address; no scene object is made until the builder is called.
void RegisterScene() { engine::SceneManager::Register(SceneName(), &BuildScene); }

// Order matters here: the controller, the play view and the belt are made first because the later
// steps store references in them, and the data check comes last because it needs the filled lists.
void BuildScene(engine::Scene&) {
  Node* root = Node::Create("ToyShop");
  auto* controller = root->Add<ViewController>();
  Games::ToyShop::Stage stage = Games::ToyShop::BuildStage(root, "Drag the parts into the cart!");
  auto* view = stage.play.root->Add<ViewGamePlay>();
  view->speed = 0.5f;
  controller->viewGamePlay = view;
  controller->canvas = stage.canvasGroup;
  Node* content = stage.content;

  Node* managers = Node::Create("Managers", root);
  auto* shop = managers->Add<ShoppingManager>();
  auto* belt = managers->Add<GameManager>();
  Games::ToyShop::SetUpBelt<BeltScroller>(stage, belt, view, &ViewGamePlay::wrongItemBounce);
  view->manuParent = Box(stage.board, "ListParent", {0, 0}, {1300, 190});
  shop->TextTutorial = stage.hint;

  // ---- the thought cloud with the chosen toy
  const std::vector<ToyRecipe>& toys = Toys();
  {
    Node* cloud = Box(content, "Cloud", {560, 300}, {600, 420});
    Image* puff1 = Picture(cloud, "Puff1", Shape("cloud_puff"), {-330, -230}, {70, 52});
    Image* puff2 = Picture(cloud, "Puff2", Shape("cloud_puff"), {-260, -170}, {110, 82});
    Image* bubble = Picture(cloud, "Bubble", Shape("order_cloud"), {0, 0}, {600, 420});
    for (Image* part : {puff1, puff2, bubble}) {
      // Zero width and height keep the cloud unseen until its parts are scaled up. The list order
      // is small puff, larger puff, bubble.
      part->node()->SetLocalScale({0, 0, 1});
      view->cloudAnim.emplace_back(part->node());
    }
    for (size_t i = 0; i < toys.size(); ++i) {
      // The toy pictures are children of the bubble, so they take on its scale and stay hidden
      // while it is zero, even when one is made active.
      Image* toy = ToyPicture(bubble->node(), "CloudToy" + std::to_string(i + 1), toys[i], {0, 10}, 0.5f);
      toy->node()->SetActive(false);
      view->cloudPopUpToy.emplace_back(toy);
    }
    view->offsetcloudToy = 0.4f;
  }

  // ---- the assembly panels over the play field
  {
    Image* backdrop = Picture(content, "AssemblyBackdrop", nullptr, {0, 0}, {2600, 1600}, true);
    backdrop->color = Color(0.2f, 0.1f, 0.3f, 0.45f);
    Image* boardBack = Picture(backdrop->node(), "AssemblyBoard", Shape("panel"), {0, -10}, {1840, 1030});
    boardBack->preserveAspect = false;
    backdrop->node()->SetActive(false);
    view->parentPanel = backdrop;
    // The panels are siblings of the backdrop, not its children. Activating the backdrop therefore
    // shows no panel; each panel has its own switch.
    Node* panels = Box(content, "AssemblyPanels", {0, 0}, {1920, 1080});
    for (size_t i = 0; i < toys.size(); ++i) AssemblyPanel(panels, static_cast<int>(i), toys[i], view);
  }

  // ---- the end tint, the intro, the end view
  Games::ToyShop::FinishStage(stage, view);
  Games::Lobby::BuildIntro(content, "Let's build a toy! Put its parts in the cart.");
  EndView(root, controller);

  // ---- templates (inactive, so they never run): the belt parts of all five toys (side by side,
  // in row order) and the order lists
  Node* templates = Node::Create("Templates", managers);
  // Switched off before anything is added, so the templates are created under an inactive parent.
  templates->SetActive(false);
  // Toys are appended one after another: if toy 0 has 3 rows and toy 1 has 4, toy 1's parts take
  // indices 3 to 6.
  for (const ToyRecipe& recipe : toys)
    for (const OrderRow& row : recipe.order) belt->AllToysParts.emplace_back(PartTemplate(templates, row.part));
  for (size_t i = 0; i < toys.size(); ++i)
    view->allMenu.emplace_back(OrderListTemplate(templates, static_cast<int>(i), toys[i]));

  // Also needed for its result, not just the log: it fills playableToys. The pointers are passed
  // directly, so the check does not depend on the instance references.
  CheckSceneData(view, belt);
}

// A null instance is passed on as it is and comes back as one reported problem.
int CheckSceneData() { return CheckSceneData(ViewGamePlay::instance.get(), GameManager::instance.get()); }

int CheckSceneData(ViewGamePlay* view, GameManager* belt) {
  int problems = 0;
  auto report = [&](const std::string& what) {
    engine::Log::Write("ToyShop scene data: " + what);
    ++problems;
  };
  if (!view || !belt) {
    report("the play view or the belt is missing");
    return problems;
  }
  // The shortest list sets the limit, so an index below `toys` is valid in all three. With sizes
  // 5, 5 and 4, only toys 0 to 3 are checked.
  const size_t toys = std::min({view->allMenu.size(), view->allPanelToy.size(), view->cloudPopUpToy.size()});
  if (toys < 5) report("only " + std::to_string(toys) + " of 5 toys have an order list, a panel and a cloud picture");
  if (view->cloudAnim.size() < 3) report("the cloud has " + std::to_string(view->cloudAnim.size()) + " of 3 puffs");
  // Cleared first so that a repeated check doesn't list a toy twice.
  view->playableToys.clear();
  for (size_t toy = 0; toy < toys; ++toy) {
    const std::string which = "toy " + std::to_string(toy);
    // Any fault that makes the toy unfinishable clears `ok`, while checking goes on so that one
    // run logs as many problems as possible. The `continue` statements of the outer loop leave the
    // toy out as well.
    bool ok = true;
    Node* list = view->allMenu[toy].get();
    auto* rows = list ? list->Get<TaskUiListObject>() : nullptr;
    if (!rows || rows->taskUIlist.empty()) {
      report(which + ": its order list has no rows");
      continue;
    }
    // The rows are the list's children, in order, and each has its belt template; the templates
    // of a toy stand side by side in row order (the spawn rule counts from the first row's).
    int first = -1;
    for (size_t j = 0; j < rows->taskUIlist.size(); ++j) {
      MenuItemsName* row = rows->taskUIlist[j].get();
      // The tests run left to right: the null test and the bounds test must precede GetChild,
      // which is then asked only for a place that exists.
      if (!row || static_cast<int>(j) >= list->childCount() ||
          list->GetChild(static_cast<int>(j))->Get<MenuItemsName>() != row) {
        report(which + ": row " + std::to_string(j) + " is not the list's own row of that place");
        ok = false;
        continue;
      }
      if (row->quantity <= 0) {
        report(which + ": row " + row->menuName + " has a quantity of " + std::to_string(row->quantity) + ", made 1");
        // The repair changes the row itself, so a second check no longer counts this problem. It
        // does not make the toy unplayable.
        row->quantity = 1;
      }
      int at = -1;
      // The first template with the row's name wins. A part name used by two toys would lead the
      // later toy to the earlier toy's template and upset the side-by-side test.
      for (size_t t = 0; t < belt->AllToysParts.size(); ++t)
        if (belt->AllToysParts[t] && belt->AllToysParts[t]->name == row->menuName &&
            GameManager::TagOf(belt->AllToysParts[t].get())) {
          at = static_cast<int>(t);
          break;
        }
      if (at < 0) {
        report(which + ": row " + row->menuName + " has no belt part");
        ok = false;
      } else if (j == 0) {
        // If row 0 fails, `first` stays -1 and the test below is skipped for the other rows, as
        // there is no start to count from. With first = 3, row 2 must be at index 5.
        first = at;
      } else if (first >= 0 && at != first + static_cast<int>(j)) {
        report(which + ": the belt parts are not side by side in row order at " + row->menuName);
        ok = false;
      }
    }
    // Every loose part has its outline, and there are enough of them for the goal.
    Node* outlines = view->allPanelToy[toy].get();
    // allPanelToy holds the outlines box, so the panel with the loose parts is reached through its
    // parent.
    Node* panel = outlines ? outlines->parent() : nullptr;
    if (!panel) {
      report(which + ": no assembly panel");
      continue;
    }
    int steps = 0;
    for (const auto& child : panel->children()) {
      if (child->Get<TruckToy>()) {
        if (view->truckTaregetOne && view->truckTaregetTwo)
          ++steps;
        else
          report(which + ": a wheel " + child->name + " without the two wheel outlines");
        // Wheels must not reach the lookup by name below: their loose parts are called "Wheel1"
        // and "Wheel2", not after their pieces.
        continue;
      }
      // Skips the title and the outlines box, which are children of the panel too.
      if (!child->Get<PanelToyPartsDrag>()) continue;
      if (outlines->Find(child->name) && outlines->Find(child->name)->Get<RectLayout>())
        ++steps;
      else
        report(which + ": part " + child->name + " has no outline");
    }
    // The truck needs a fixed 5 placements; any other toy needs one per row of its order list.
    const int goal = static_cast<int>(toy) == ViewGamePlay::kTruckToy ? 5 : list->childCount();
    if (steps < goal) {
      report(which + ": " + std::to_string(steps) + " parts can be placed but " + std::to_string(goal) + " are needed");
      ok = false;
    }
    // Counted as a problem, but the toy stays in the draw if the rest is in order.
    if (!view->cloudPopUpToy[toy]) report(which + ": no cloud picture");
    if (ok) view->playableToys.push_back(static_cast<int>(toy));
  }
  return problems;
}

}  // namespace Games::ToyCollect

SNACK_GAME_SCENE(game_toy_shop_level, Games::ToyCollect::RegisterScene)
