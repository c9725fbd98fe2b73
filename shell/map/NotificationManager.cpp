/*
 * Announces an unlocked endless game in a popup and starts that game from its play button.
 * SetImage puts the game's picture into image, usually on a noticePicture request, and
 * ShowNotification opens the popup after a delay. OpenMiniGames later works out which game to
 * start from the sprite on display, so image is the only link between the two steps. Opening and
 * hiding go through the popup that ViewMap holds, and the game itself is loaded by ViewMap.
 */
#include "shell/map/NotificationManager.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "shell/catalogue/GameManager.h"
#include "shell/map/ViewMap.h"
#include "shell/sound/SoundController.h"
#include "shell/views/LobbyRequests.h"
#include "shell/views/ViewSubMenu.h"

namespace Games::Lobby {

namespace {

std::string PictureName(const engine::ui::Image* image) {
  return image && image->sprite ? image->sprite->name() : std::string();
}

}  // namespace

void NotificationManager::OnCreate() {
  UIPopUPMenu::OnCreate();
  // The notice created last takes over instance; the check in the subscription below then makes an
  // earlier one ignore requests.
  instance = engine::Ref<NotificationManager>(this);
  // The notice answers while it exists, shown or not.
  LobbyRequests::noticePicture.Subscribe([this](Games::GameName game) { if (instance.get() == this) SetImage(game); },
                                         this);
}

void NotificationManager::OnDestroy() {
  // The pointer is the same owner key that was passed to Subscribe, so the lambda holding this is
  // dropped before the object goes.
  LobbyRequests::noticePicture.Unsubscribe(static_cast<const void*>(this));
  UIPopUPMenu::OnDestroy();
}

void NotificationManager::SetImage(Games::GameName game) {
  engine::Log::Write(Games::ToString(game));
  std::shared_ptr<engine::Sprite> picture;
  const char* digit = nullptr;
  switch (game) {
    case Games::GameName::CottonCandy: picture = cottonCandyInfinite, digit = "4"; break;
    case Games::GameName::JuiceMaker: picture = juiceMakerInfinite, digit = "8"; break;
    case Games::GameName::FastFoodMaker: picture = fastfoodMakerInfinite, digit = "7"; break;
    case Games::GameName::CoffeeMaker: picture = coffeeMakerInfinite, digit = "6"; break;
    case Games::GameName::PopcornMaker: picture = popcornMakerInfinite, digit = "5"; break;
    case Games::GameName::CandyCollect: picture = candyCollectInfinite, digit = "2"; break;
    case Games::GameName::FruitSlice: picture = fruitSliceInfinite, digit = "3"; break;
    case Games::GameName::ToyShop: picture = toyCollectInfinite, digit = "1"; break;
    default: break;
  }
  // A non-null digit means the switch knew the game. JuiceMaker gives "8" and replaces the sprite;
  // a value that falls to default leaves digit null and keeps the previous picture.
  if (digit) {
    if (auto* shown = image.get()) shown->sprite = std::move(picture);
    engine::Log::Write(digit);
  }
  engine::Log::Write(PictureName(image.get()));
}

void NotificationManager::ShowNotification(Games::GameName /*message*/) { StartRoutine(ShowMessageCoroutine()); }

void NotificationManager::MessageShow(Games::GameName /*game*/) { StartRoutine(ShowMessageCoroutine()); }

engine::Routine NotificationManager::ShowMessageCoroutine() {
  co_await engine::Wait(1.5);
  // The map and its popup are looked up only after the wait, so either may have gone by then
  // without harm.
  if (auto* map = ViewMap::instance.get())
    if (auto* popup = map->notificationManager.get()) popup->Show(true);
}

void NotificationManager::MessageHide() {
  if (auto* map = ViewMap::instance.get())
    if (auto* popup = map->notificationManager.get()) popup->Hide(false);
}

void NotificationManager::OpenMiniGames() {
  if (auto* sound = SoundController::instance.get()) sound->StopMainMusic();
  MessageHide();
  auto* state = Games::GameManager::instance.get();
  if (!state) return;
  // The fade callbacks run later, so they hold a Ref and check it again instead of relying on
  // this.
  engine::Ref<NotificationManager> self(this);
  state->ScreenFadeIn([self] {
    if (auto* map = ViewMap::instance.get()) map->Hide();
    if (auto* sub = ViewSubMenu::instance.get()) sub->MiniGameShow();
    auto* s = Games::GameManager::instance.get();
    if (!s) return;
    s->ScreenFadeOut([self] {
      auto* notice = self.get();
      if (!notice) return;
      const engine::Sprite* shown = notice->image ? notice->image->sprite.get() : nullptr;
      const std::pair<const std::shared_ptr<engine::Sprite>*, Games::GameName> order[] = {
          {&notice->toyCollectInfinite, Games::GameName::ToyCollectFun},
          {&notice->candyCollectInfinite, Games::GameName::candyCollectFun},
          {&notice->fruitSliceInfinite, Games::GameName::fruitSliceeFun},
          {&notice->cottonCandyInfinite, Games::GameName::cottonCandyFun},
          {&notice->popcornMakerInfinite, Games::GameName::popcornMakerFun},
          {&notice->coffeeMakerInfinite, Games::GameName::CoffeeMakerFun},
          {&notice->fastfoodMakerInfinite, Games::GameName::FastFoodMakerFun},
          {&notice->juiceMakerInfinite, Games::GameName::JuiceMakerFun},
      };
      // Sprites are compared by address, so image must hold the very object stored in one of these
      // fields. After SetImage(JuiceMaker) the last row matches and JuiceMakerFun starts. If two
      // games shared a sprite, the earlier row would win; with no match, no game starts.
      for (const auto& [picture, game] : order) {
        if (!shown || picture->get() != shown) continue;
        engine::Log::Write("toy: ");
        // Like a tile of the endless-games menu, the notice makes its game the current one.
        if (auto* st = Games::GameManager::instance.get()) st->currentGameName = game;
        if (auto* map = ViewMap::instance.get()) map->GameClicked(game);
        return;
      }
    });
  });
}

}  // namespace Games::Lobby
