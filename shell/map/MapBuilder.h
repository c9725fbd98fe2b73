#pragma once
// Builders of the lobby's map, its endless-games menu and the unlock notice, with their authored
// settings and look (reference 1920 x 1080, landscape; everything that matters inside it, the
// corner buttons on the corners, the sea larger than any screen shape).
//
// What ties them to the other lobby objects is the lobby builder's to set: the map's tiles list
// (the menu's tiles), its notice, its two error popups, and the unlock store's viewMap.
#include "engine/core/Node.h"
#include "shell/catalogue/GameName.h"

namespace Games::Lobby {

class ViewMap;
class ViewMiniGames;
class NotificationManager;

// The map view: sea, title plate, the island carousel with its arrows and spawn points, the scroll
// bar of the nine games (chain order, left to right) with its locks and highlighter, the home
// button and the endless-games button.
ViewMap* BuildViewMap(engine::Node* parent);

// The endless-games menu: eight tiles (chain order of their levels) and a back button.
ViewMiniGames* BuildViewMiniGames(engine::Node* parent);

// The unlock notice popup (parent: a node under a canvas that is shown, such as the lobby's
// popup layer), with the eight endless pictures and its play and close buttons.
NotificationManager* BuildNotificationManager(engine::Node* parent);

// The picture of an endless game's tile and notice ("Map/Endless/fastfoodMakerInfinite").
const char* EndlessPicturePath(Games::GameName endlessGame);

}  // namespace Games::Lobby
