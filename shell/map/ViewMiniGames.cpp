/*
 * Runs the menu of endless-game tiles, which can be entered from the main menu or from the map.
 * Each way of showing it refreshes the tiles and shrinks them to nothing, and HighlightAnim then
 * grows them back one by one. The flag isFromMainMenu remembers the way in, so that the back
 * button returns to the right view.
 */
#include "shell/map/ViewMiniGames.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "shell/map/MiniGameSelector.h"
#include "shell/map/ViewMap.h"
#include "shell/sound/SoundController.h"
#include "shell/views/LobbyRequests.h"
#include "shell/views/ViewMainMenu.h"

namespace Games::Lobby {

void ViewMiniGames::OnCreate() {
  instance = engine::Ref<ViewMiniGames>(this);
  UIView::OnCreate();
}

void ViewMiniGames::OnEnable() {
  UIView::OnEnable();
  LobbyRequests::openEndlessGames.Subscribe([this] { if (instance.get() == this) OpenMiniGameView(); }, this);
}

void ViewMiniGames::OnDisable() {
  LobbyRequests::openEndlessGames.Unsubscribe(static_cast<const void*>(this));
  UIView::OnDisable();
}

void ViewMiniGames::Show() {
  if (auto* sound = SoundController::instance.get()) sound->PlayMainMusic();
  UIView::Show();
  SetArrowUI();
  // Started by name after 0.1 s, once SetArrowUI has set the tiles to scale zero.
  Invoke("HighlightAnim", 0.1f);
}

void ViewMiniGames::ShowAnimated(AnimationDirection direction) {
  UIView::ShowAnimated(direction);
  SetArrowUI();
}

void ViewMiniGames::SetArrowUI() {
  for (auto& ref : miniGameSelectorList) {
    auto* tile = ref.get();
    if (!tile) continue;
    tile->SetStatusUI();
    // Zero is the starting scale for HighlightAnim; a tile stays invisible until that has run.
    tile->node()->SetLocalScale({0, 0, 0});
  }
}

void ViewMiniGames::HighlightAnim() {
  // Tiles and delays are paired by index, so the shorter list sets the limit; a tile beyond the
  // last delay is not scaled up here.
  const size_t count = std::min(miniGameSelectorList.size(), std::size(kTileDelays));
  for (size_t i = 0; i < count; ++i)
    if (auto* tile = miniGameSelectorList[i].get())
      engine::Tween::Scale(tile->node(), 1.0f, 0.25f).SetEase(engine::Ease::OutBack).SetDelay(kTileDelays[i]);
}

void ViewMiniGames::BackButtonClicked() {
  engine::Log::Write("bagbuttonClicked");
  HideAnimated(AnimationDirection::right);
  // OpenMiniGameView sets this flag and ViewMap::MiniGameClicked clears it; a plain Show leaves it
  // as it was.
  if (isFromMainMenu) {
    if (auto* menu = ViewMainMenu::instance.get()) menu->ShowAnimated(AnimationDirection::right);
  } else if (auto* map = ViewMap::instance.get()) {
    map->ShowAnimated(AnimationDirection::right);
  }
}

void ViewMiniGames::OpenMiniGameView() {
  engine::Log::Write("openingview");
  isFromMainMenu = true;
  if (auto* menu = ViewMainMenu::instance.get()) menu->HideAnimated(AnimationDirection::left);
  ShowAnimated(AnimationDirection::left);
}

}  // namespace Games::Lobby
