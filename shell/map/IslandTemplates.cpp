/*
 * Builds the map's island templates on first request and keeps them for later ones. A path is
 * looked up in the store first; failing that, its name is matched against the catalogue's level
 * rows and a node tree is built around a MapGameSelectionUI, whose handlers the two buttons call.
 * The path does double duty, as it also names the island's sprite. Scroll bar pictures come from
 * the same catalogue.
 */
#include "shell/map/IslandTemplates.h"

#include <map>

#include "engine/core/Object.h"
#include "engine/render/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "shell/catalogue/GameCatalogue.h"
#include "shell/map/MapGameSelectionUI.h"
#include "shell/views/Builders.h"

namespace Games::Lobby {

namespace {

// Both anchor and pos refer to the parent's centre, so {0, 0} centres the child.
engine::Node* MakeChild(const char* name, engine::Node* parent, engine::Vec2 pos, engine::Vec2 size) {
  engine::Node* n = engine::Node::Create(name, parent);
  engine::ui::Layout(n).Place({0.5f, 0.5f}, pos, size);
  return n;
}

engine::Node* BuildIsland(const Games::GameModeRow& art, const std::string& path) {
  engine::Node* root = engine::Node::CreateTemplate("Island" + Games::ToString(art.game));
  engine::ui::Layout(root).Place({0.5f, 0.5f}, {0, 0}, kIslandSize);
  auto* selection = root->Add<MapGameSelectionUI>();
  selection->gameName = art.game;
  selection->gameText = IslandTitle(art.game);

  // The island: the whole picture is the button that starts the game.
  engine::Node* picture = MakeChild("GameImage", root, {0, 0}, kIslandSize);
  auto* image = picture->Add<engine::ui::Image>(engine::Resources::LoadSprite(path));
  image->preserveAspect = true;
  // SetUI paints only the unlocked state, so the template has to start out locked: this tint here,
  // and the lock below left enabled.
  image->color = kLockedIslandColor;
  auto* button = picture->Add<engine::ui::Button>();
  button->colors.pressedColor = engine::Color(0.88f, 0.88f, 0.88f, 1);
  button->onClick.AddListener(selection, &MapGameSelectionUI::SelectGame);
  selection->gameImage = image;

  // The lock sits in front of the food; taps on it reach the island's button.
  engine::Node* lockNode = MakeChild("Lock", picture, {-30, 80}, {380, 380});
  auto* lock = lockNode->Add<engine::ui::Image>(engine::Resources::LoadSprite("art/emoji/lock"));
  lock->preserveAspect = true;
  lock->catchesTouches = false;
  selection->lockImage = lock;

  // The levels button, on the island's right shore.
  engine::Node* levels = MakeChild("LevelsButton", root, {470, -260}, {220, 227});
  auto* levelsBase = levels->Add<engine::ui::Image>(engine::Resources::LoadSprite("art/shapes/round_button_orange"));
  levelsBase->preserveAspect = true;
  auto* levelsButton = levels->Add<engine::ui::Button>();
  levelsButton->onClick.AddListener(selection, &MapGameSelectionUI::OpenSubMenu);
  engine::Node* star = MakeChild("Icon", levels, {0, 7}, {132, 132});
  auto* starImage = star->Add<engine::ui::Image>(engine::Resources::LoadSprite("art/emoji/star"));
  starImage->preserveAspect = true;
  starImage->catchesTouches = false;
  return root;
}

}  // namespace

engine::Node* LoadIslandTemplate(std::string_view path) {
  // One template per path and engine run (a template dies with its engine; the handle then reads
  // empty and the template is made again).
  static std::map<std::string, engine::Ref<engine::Node>, std::less<>> templates;
  // The map's less<> lets find take the string_view as it is, without building a string for each
  // lookup.
  auto it = templates.find(path);
  if (it != templates.end())
    if (engine::Node* t = it->second.get()) return t;
  constexpr std::string_view prefix = "Map/";
  if (path.substr(0, prefix.size()) != prefix) return nullptr;
  // "Map/CoffeeMaker" leaves "CoffeeMaker", which has to equal ToString of the game exactly, case
  // included.
  const std::string_view name = path.substr(prefix.size());
  for (const Games::GameModeRow& art : Games::kGameModes) {
    // Rows of other modes are passed over, so an endless game's name ends in null even though it
    // has a row.
    if (art.mode != Games::GameMode::Level || Games::ToString(art.game) != name) continue;
    engine::Node* t = BuildIsland(art, std::string(path));
    // Assigning through [] also replaces a handle that has gone empty; emplace would keep the dead
    // one.
    templates[std::string(path)] = engine::Ref<engine::Node>(t);
    return t;
  }
  return nullptr;
}

std::string IslandTitle(Games::GameName game) { return LevelDisplayName(static_cast<int>(game)); }

std::shared_ptr<engine::Sprite> GamePicture(Games::GameName game) {
  const Games::GameModeRow* art = Games::FindGameMode(game);
  // A game without a row, or a row without an island picture, gives a null sprite and no load is
  // tried.
  return art && art->islandPicture ? engine::Resources::LoadSprite(art->islandPicture) : nullptr;
}

}  // namespace Games::Lobby
