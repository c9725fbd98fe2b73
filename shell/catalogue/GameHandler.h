#pragma once
// The unlock store: the ordered list of (game mode, unlocked) entries, kept in the preferences
// store as JSON text under "SavedGamesFernhollow".
//
// The map view lives in the lobby folder, which builds on this one, so the store reaches it through
// a hook: `viewMap` is the map's component, and `onRefreshTiles` is the map's "refresh the
// endless-games tiles" operation, which the map installs, e.g.
//   GameHandler::onRefreshTiles = [](engine::Component& map) {
//     if (auto* view = dynamic_cast<ViewMap*>(&map)) view->SetUI();
//   };
// Without a map (or without the hook) the refresh is skipped.
#include <functional>
#include <initializer_list>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "shell/catalogue/GameName.h"
#include "shell/catalogue/SavedGames.h"

namespace Games::Lobby {

class GameHandler : public engine::Component {
  ENGINE_COMPONENT(GameHandler)
 public:
  inline static engine::Ref<GameHandler> instance;
  static constexpr const char* savedGameNamePreference = "SavedGamesFernhollow";

  // Authored: the list a first launch starts with. Replaced by the stored list once one exists.
  SavedGames savedGames = DefaultSavedGames();
  // Authored: the lobby's map view.
  engine::Ref<engine::Component> viewMap;

  // Installed by the map view: refreshes its endless-games tiles (see the note at the top).
  inline static std::function<void(engine::Component& viewMap)> onRefreshTiles;

  // True when some entry of `gameName` is unlocked; logs "gameName<Name>" for every such entry.
  bool IsGameUnlocked(Games::GameName gameName);
  // Unlocks every entry of `gameName`, storing the list and refreshing the map after each one.
  void UnlockGame(Games::GameName gameName);
  // Unlocks every entry of each of the games, in this order, then stores the list and refreshes
  // the map once (nothing when none of them has an entry).
  void UnlockGames(std::initializer_list<Games::GameName> gameNames);
  // Replaces the list in memory with the stored one. Stored text that cannot be read is logged (the
  // line names the unlock list) and the list in memory is kept (at creation: the authored default)
  // and stored in its place, so there always is a list and the broken text does not stay. A stored
  // list that reads but leaves CleanUp, the first game of the chain, locked or absent counts as
  // unreadable.
  void Load();
  // Stores the list in memory.
  void Save();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void RefreshMap();
};

}  // namespace Games::Lobby
