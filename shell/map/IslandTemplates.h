#pragma once
// The island templates of the map, loaded by path: "Map/" followed by the name of a level game's
// GameName value ("Map/CoffeeMaker"). Each is a detached template (made once per engine run) with
// a MapGameSelectionUI: the island picture (a button that starts the game), its lock, and the
// levels button. The map clones one for every turn.
#include <string>
#include <string_view>

#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "shell/catalogue/GameName.h"

namespace Games::Lobby {

// Size of an island template in interface units (the map shows it at 0.65).
inline constexpr engine::Vec2 kIslandSize{1240, 1008};
// Colour of a locked island's picture: the template's locked look.
inline constexpr engine::Color kLockedIslandColor{0.62f, 0.68f, 0.8f, 1};

// The template for a path, or null when the path names no level game.
engine::Node* LoadIslandTemplate(std::string_view path);

// The title of a level game's island ("Fast Food").
std::string IslandTitle(Games::GameName game);
// The picture that stands for a level game on the scroll bar (its food, toy or bin).
std::shared_ptr<engine::Sprite> GamePicture(Games::GameName game);

}  // namespace Games::Lobby
