// The roads through the real lobby: launches, islands, the start of a game and its timeline,
// replay, next game, home with the unlock notice, the endless road and the back key.
#include <algorithm>

#include "engine/core/Input.h"
#include "engine/store/SecurePreferences.h"
#include "engine/tween/Tween.h"
#include "shell/kit/CustomerRig.h"
#include "shell/map/GameLockUI.h"
#include "shell/map/MapGameSelectionUI.h"
#include "shell/map/MiniGameSelector.h"
#include "shell/map/NotificationManager.h"
#include "shell/views/Intro.h"
#include "shell/views/PrivacyPolicy.h"
#include "shell/views/UIErrorPopupMiniGame.h"
#include "shell/views/ViewMainMenu.h"
#include "shell/views/ViewPopups.h"
#include "LobbyFixture.h"

namespace lobby_test {
namespace {

using Games::Lobby::GameLockUI;
using Games::Lobby::MapGameSelectionUI;
using Games::Lobby::MiniGameSelector;
using Games::Lobby::NotificationManager;
using Games::Lobby::ViewMiniGames;
using testing_support::ScreenPointOf;
using testing_support::Tap;

MapGameSelectionUI* Island() {
  auto* map = Games::Lobby::ViewMap::instance.get();
  return map && map->currentGame ? map->currentGame->Get<MapGameSelectionUI>() : nullptr;
}

engine::Node* IslandPicture() { return Island() ? Island()->node()->Find("GameImage") : nullptr; }

MiniGameSelector* Tile(GameName g) {
  // Matches by game name and skips empty references; a game without a tile gives null, and the
  // tests use the result unchecked.
  for (auto& ref : ViewMiniGames::instance->miniGameSelectorList)
    if (ref && ref->gameName == g) return ref.get();
  return nullptr;
}

// ---------------------------------------------------------------- launches

TEST_F(LobbyTest, FirstLaunchStoresTheDefaultListAndShowsTheMapOnCleanUp) {
  // With no list passed, Launch writes nothing to the preferences, so the lobby has to make and
  // store its own default.
  Launch();
  EXPECT_EQ(Stored(), ListWith({GameName::CleanUp}));
  EXPECT_EQ(state().currentGameName, GameName::None);
  EXPECT_TRUE(Shown(&map()));
  EXPECT_FALSE(Shown(&loading()));
  EXPECT_FALSE(Shown(ViewMiniGames::instance.get()));
  EXPECT_FALSE(Shown(Games::Lobby::ViewMainMenu::instance.get()));
  EXPECT_EQ(map().currentGameToShow, 0);
  EXPECT_EQ(map().length, 9);
  ASSERT_NE(Island(), nullptr);
  EXPECT_EQ(Island()->gameName, GameName::CleanUp);
  EXPECT_TRUE(Island()->isUnlocked);
  EXPECT_EQ(map().gameNameText->text, "Clean Up");
  // Only the first lock of the chain is open; every tile is locked.
  for (size_t i = 0; i < map().gameLockList.size(); ++i)
    EXPECT_EQ(map().gameLockList[i]->lockImage->enabled(), i != 0) << i;
  for (auto& tile : map().miniGameSelectorList) EXPECT_FALSE(tile->isUnlocked);
  // The privacy notice opens over the map 1 s after the start.
  h.Seconds(1.1);
  EXPECT_TRUE(PrivacyPolicy::ins->isVisible);
}

TEST_F(LobbyTest, TheTitleMenuShowsTheHomeScreenFigureInItsLoop) {
  Launch();
  auto* menu = Games::Lobby::ViewMainMenu::instance.get();
  auto rigs = menu->node()->GetAllInChildren<HomeScreenRig>(true);
  ASSERT_EQ(rigs.size(), 1u);
  ASSERT_NE(rigs[0]->character.get(), nullptr);
  auto* tracks = rigs[0]->character->tracks();
  ASSERT_NE(tracks, nullptr);
  // Asserted before the name is read: track 0 has to be playing something already at the first
  // frame.
  ASSERT_NE(tracks->GetCurrent(0), nullptr);
  EXPECT_EQ(tracks->GetCurrent(0)->name(), "Idle");
  EXPECT_FALSE(rigs[0]->character->catchesTouches) << "the buttons around it stay pressable";
}

TEST_F(LobbyTest, SecondLaunchKeepsTheStoredListAndTurnsToTheNewestUnlockedGame) {
  testing_support::AcceptPrivacy();
  // Three islands and one endless game are unlocked. The map has to turn to FruitSlice, the
  // furthest island, and not to the endless game that is named last.
  const std::string stored = ListWith({GameName::CleanUp, GameName::ToyShop, GameName::FruitSlice,
                                       GameName::ToyCollectFun});
  Launch(stored);
  EXPECT_EQ(Stored(), stored);
  // Goes past the 1 s at which the privacy notice would open, so the last check can show that
  // accepting it keeps it away.
  h.Seconds(1.1);
  // The map's index equals the enum value of the island's game, which is why the cast works.
  EXPECT_EQ(map().currentGameToShow, static_cast<int>(GameName::FruitSlice));
  ASSERT_NE(Island(), nullptr);
  EXPECT_EQ(Island()->gameName, GameName::FruitSlice);
  EXPECT_TRUE(Island()->isUnlocked);
  EXPECT_TRUE(Tile(GameName::ToyCollectFun)->isUnlocked);
  EXPECT_FALSE(Tile(GameName::fruitSliceeFun)->isUnlocked);
  EXPECT_FALSE(PrivacyPolicy::ins->isVisible);
}

// ---------------------------------------------------------------- islands

TEST_F(LobbyTest, TappingALockedIslandOpensTheUnlockErrorAndLoadsNothing) {
  testing_support::AcceptPrivacy();
  Launch();
  map().NavigateFromScrollerClicked(GameName::ToyShop);
  // Gives the map time to finish turning, so that the tap lands on the new island's picture.
  h.Seconds(0.7);
  ASSERT_EQ(Island()->gameName, GameName::ToyShop);
  EXPECT_FALSE(Island()->isUnlocked);
  Tap(h, ScreenPointOf(IslandPicture()));
  h.Seconds(0.3);
  EXPECT_TRUE(map().unlockErrorPopupMenu->isVisible);
  auto* message = map().unlockErrorPopupMenu->node()->Find("Body/Message");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->Get<engine::ui::Label>()->text, "Play the island before this one first!");
  // Longer than the 2 s a game start takes to load its scene, so a load begun by mistake would
  // show up as a second scene.
  h.Seconds(3);
  EXPECT_EQ(engine::SceneManager::sceneCount(), 1);
  EXPECT_EQ(state().currentGameName, GameName::None);
  EXPECT_TRUE(Shown(&map()));
}

// The timeline of a start from the map, measured from the tap on the island.
TEST_F(LobbyTest, TappingAnUnlockedIslandStartsItsGameOnTheTimeline) {
  testing_support::AcceptPrivacy();
  Launch();
  std::vector<double> blinkStarts, blackAt;
  // The test itself is the subscriber key. The handlers capture local vectors, so they have to be
  // unsubscribed before the test returns.
  Games::Lobby::ViewBlink::SubscribeFadeInStarted([&] { blinkStarts.push_back(engine::Time::time()); }, this);
  Games::Lobby::ViewBlink::SubscribeFadeInEnded([&] { blackAt.push_back(engine::Time::time()); }, this);
  const double tap = engine::Time::time();
  Tap(h, ScreenPointOf(IslandPicture()));
  // No frame is stepped in between: the current game, the hidden map and the loading view all
  // change within the tap.
  EXPECT_EQ(state().currentGameName, GameName::CleanUp);
  EXPECT_FALSE(Shown(&map()));
  EXPECT_TRUE(Shown(&loading()));
  EXPECT_TRUE(loading().isLoading);

  // A second tap on the island of the game being started is ignored.
  map().currentGame->Get<MapGameSelectionUI>()->SelectGame();

  ASSERT_GE(Until([&] { return GameScene(GameName::CleanUp) != nullptr; }), 0);
  const double loaded = engine::Time::time();
  EXPECT_NEAR(loaded - tap, 2.0, 0.06);
  // One copy in spite of the second SelectGame call, which shows that the repeat started nothing.
  EXPECT_EQ(record.created, 1);
  ASSERT_EQ(record.alphaAtCreation.size(), 1u);
  EXPECT_EQ(record.alphaAtCreation[0], 0.0f);  // invisible until the blink reveals it
  h.Frame();
  EXPECT_TRUE(IsActive(GameName::CleanUp));

  // Covers the whole blink, counted from the load: it starts at 1.0 s, is black at 1.2 s, where
  // the game is revealed, and is clear again at 1.6 s.
  h.Seconds(1.8);
  ASSERT_EQ(blinkStarts.size(), 1u);
  EXPECT_NEAR(blinkStarts[0] - loaded, 1.0, 0.05);
  ASSERT_EQ(blackAt.size(), 1u);
  EXPECT_NEAR(blackAt[0] - loaded, 1.2, 0.05);
  ASSERT_EQ(record.reveals.size(), 1u);
  EXPECT_NEAR(record.reveals[0] - loaded, 1.2, 0.05);
  EXPECT_FALSE(Shown(&loading()));
  EXPECT_FALSE(loading().isLoading);
  EXPECT_FLOAT_EQ(StandInGame::instance->canvas->alpha, 1.0f);
  EXPECT_FLOAT_EQ(Games::Lobby::ViewBlink::instance->tint->alpha, 0.0f);
  EXPECT_FALSE(Shown(&map()));
  Games::Lobby::ViewBlink::UnsubscribeFadeInStarted(this);
  Games::Lobby::ViewBlink::UnsubscribeFadeInEnded(this);
}

TEST_F(LobbyTest, TheLoadingViewHidesAtTheRevealAndTheCanvasIsVisibleAtLoadPlus1_6) {
  testing_support::AcceptPrivacy();
  Launch();
  // Set by hand before GameClicked, the order PlayFromMap uses as well, because the tap that would
  // set it is left out here.
  state().currentGameName = GameName::CleanUp;
  map().GameClicked(GameName::CleanUp);
  Until([&] { return GameScene(GameName::CleanUp) != nullptr; });
  const double loaded = engine::Time::time();
  Until([&] { return !loading().isLoading; });
  EXPECT_NEAR(engine::Time::time() - loaded, 1.2, 0.05);
  auto* canvas = StandInGame::instance->canvas.get();
  // At 1.2 s the loading view has just gone and the canvas has barely begun to appear; it reaches
  // full alpha at 1.4 s.
  EXPECT_LT(canvas->alpha, 0.5f);
  // The result of Until is not checked: if the wait ran out after 6 s, the time check below would
  // fail.
  Until([&] { return canvas->alpha >= 1.0f; });
  EXPECT_NEAR(engine::Time::time() - loaded, 1.4, 0.05);
  Until([&] { return Games::Lobby::ViewBlink::instance->tint->alpha <= 0.0f; });
  EXPECT_NEAR(engine::Time::time() - loaded, 1.6, 0.05);
}

// ---------------------------------------------------------------- replay and next

TEST_F(LobbyTest, ReplayReloadsTheSceneMakesTheNewCopyActiveAndRevealsItOnce) {
  testing_support::AcceptPrivacy();
  Launch();
  PlayFromMap(GameName::CleanUp);
  ASSERT_EQ(record.reveals.size(), 1u);
  // Kept only to compare addresses; the scene is unloaded by the replay, so it must not be read
  // through this pointer later.
  engine::Scene* old = GameScene(GameName::CleanUp);
  int blinks = 0;
  // Subscribed after the first start is over, so the count holds just the blinks of the replay.
  Games::Lobby::ViewBlink::SubscribeFadeInStarted([&] { ++blinks; }, this);

  StandInGame::instance->Replay();
  EXPECT_TRUE(Shown(&loading()));
  // Two frames are enough for the new copy to be there: a replay skips the 2 s wait of a start
  // from the map.
  h.Frame();
  h.Frame();
  engine::Scene* fresh = GameScene(GameName::CleanUp);
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, old);
  EXPECT_EQ(engine::SceneManager::sceneCount(), 2);  // the old copy is gone, the lobby stays
  EXPECT_TRUE(IsActive(GameName::CleanUp));
  EXPECT_EQ(engine::SceneManager::GetActiveScene(), fresh);
  EXPECT_EQ(record.created, 2);
  EXPECT_EQ(state().currentGameName, GameName::CleanUp);

  h.Seconds(1.8);
  // One blink for the new copy, although the old copy's controller heard its load too.
  EXPECT_EQ(blinks, 1);
  // One reveal from the first start and one from the replay. A third would mean that the old copy
  // had reacted too.
  ASSERT_EQ(record.reveals.size(), 2u);
  EXPECT_FALSE(Shown(&loading()));
  EXPECT_FLOAT_EQ(StandInGame::instance->canvas->alpha, 1.0f);
  Games::Lobby::ViewBlink::UnsubscribeFadeInStarted(this);
}

TEST_F(LobbyTest, NextLoadsTheFollowingEntryOfTheListEvenWhenItIsLocked) {
  testing_support::AcceptPrivacy();
  Launch();
  PlayFromMap(GameName::CleanUp);
  // Cleared so that the two lines looked for below can come only from GoNext.
  engine::Log::Clear();
  StandInGame::instance->GoNext();
  EXPECT_TRUE(engine::Log::Contains("load game :ToyShop"));
  EXPECT_TRUE(engine::Log::Contains("currentGameName game :CleanUp"));
  // The default list unlocks only CleanUp, so ToyShop is still locked here and is loaded all the
  // same.
  EXPECT_EQ(state().currentGameName, GameName::ToyShop);
  EXPECT_EQ(state().levelPlayedCount, 1);
  EXPECT_TRUE(loading().isLoading);
  h.Frame();
  h.Frame();
  EXPECT_EQ(GameScene(GameName::CleanUp), nullptr);  // unloaded while the loading view covers it
  // Measured from here, when the old scene is already gone, the next one takes about 2 s to come.
  const double left = engine::Time::time();
  Until([&] { return GameScene(GameName::ToyShop) != nullptr; });
  EXPECT_NEAR(engine::Time::time() - left, 2.0, 0.06);
  h.Frame();
  EXPECT_TRUE(IsActive(GameName::ToyShop));
}

TEST_F(LobbyTest, NextFromTheLastEntryOnlyCountsThePlay) {
  testing_support::AcceptPrivacy();
  Launch(ListWith({GameName::CleanUp, GameName::cottonCandyFun}));
  // Taken from the handler's own list, so the test still uses the real last entry if the list
  // grows.
  const GameName last = Games::Lobby::GameHandler::instance->savedGames.savedGameList.back().gameName;
  PlayFromMap(last);
  StandInGame::instance->GoNext();
  EXPECT_EQ(state().levelPlayedCount, 1);
  EXPECT_EQ(state().currentGameName, last);
  // Longer than the 2 s load delay, so a next game started by mistake would be seen in the scene
  // checks.
  h.Seconds(3);
  EXPECT_EQ(engine::SceneManager::sceneCount(), 2);
  EXPECT_TRUE(IsActive(last));
  EXPECT_FALSE(loading().isLoading);
}

// ---------------------------------------------------------------- home

TEST_F(LobbyTest, HomeAfterAFirstFinishStoresTheUnlocksAndAnnouncesTheEndlessGame) {
  testing_support::AcceptPrivacy();
  // The chain is unlocked up to FastFoodMaker and no further, which makes its finish below a first
  // one.
  Launch(ListWith({GameName::CleanUp, GameName::ToyShop, GameName::FruitSlice, GameName::CandyCollect,
                   GameName::PopcornMaker, GameName::CoffeeMaker, GameName::FastFoodMaker}));
  h.Seconds(0.7);
  PlayFromMap(GameName::FastFoodMaker);

  // The level's end: the unlock pattern of the chain.
  EXPECT_TRUE(StandInGame::instance->UnlockAfterLevel());
  // The finish adds two entries: the next island, JuiceMaker, and the endless game
  // FastFoodMakerFun.
  EXPECT_EQ(Stored(), ListWith({GameName::CleanUp, GameName::ToyShop, GameName::FruitSlice, GameName::CandyCollect,
                                GameName::PopcornMaker, GameName::CoffeeMaker, GameName::FastFoodMaker,
                                GameName::JuiceMaker, GameName::FastFoodMakerFun}));
  // Checks the stored text itself: games are saved by number, and the endless modes have negative
  // ones.
  EXPECT_NE(Stored().find("{\"gameName\":-8,\"isUnlock\":true}"), std::string::npos);
  // Tells the map that there is an endless game to announce. It is cleared again once the map has
  // been shown, so the notice comes once.
  EXPECT_TRUE(map().isMiniGameUnlocked);
  EXPECT_EQ(NotificationManager::instance->image->sprite, NotificationManager::instance->fastfoodMakerInfinite);
  EXPECT_TRUE(Tile(GameName::FastFoodMakerFun)->isUnlocked);  // the tiles were refreshed at once

  // Taken just before leaving, because going home blinks too and the game's reveal handler answers
  // that blink.
  const size_t revealsBefore = record.reveals.size();
  const double home = engine::Time::time();
  StandInGame::instance->GoHome();
  // The current game is cleared when the blink is black, 0.2 s after GoHome, so this is the moment
  // the map appears.
  Until([&] { return state().currentGameName == GameName::None; });
  const double shownAt = engine::Time::time();
  EXPECT_NEAR(shownAt - home, 0.2, 0.05);
  // The game heard the blink reach black once more, while its scene was still loaded.
  EXPECT_EQ(record.reveals.size(), revealsBefore + 1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Lobby");
  EXPECT_TRUE(Shown(&map()));
  EXPECT_FALSE(map().isMiniGameUnlocked);
  // The game's scene is not gone at the switch itself; its removal is checked two frames later.
  h.Frame();
  h.Frame();
  EXPECT_EQ(GameScene(GameName::FastFoodMaker), nullptr);
  // The map turns to the newly unlocked island and pulses the endless-games button at once.
  EXPECT_EQ(map().currentGameToShow, static_cast<int>(GameName::JuiceMaker));
  EXPECT_GT(engine::Tweens::ActiveCount(), 0);
  // Caught in the middle of the pulse, when the button's scale has left 1.
  h.Seconds(0.3);
  const auto scale = map().miniGameButton->localScale();
  EXPECT_NE(scale.x, 1.0f);
  // The notice opens 1.5 s after the map is shown.
  EXPECT_FALSE(NotificationManager::instance->isVisible);
  Until([&] { return NotificationManager::instance->isVisible; });
  EXPECT_NEAR(engine::Time::time() - shownAt, 1.5, 0.05);
}

TEST_F(LobbyTest, ASecondFinishUnlocksNothing) {
  testing_support::AcceptPrivacy();
  const std::string stored = ListWith({GameName::CleanUp, GameName::ToyShop, GameName::ToyCollectFun,
                                       GameName::FruitSlice});
  Launch(stored);
  PlayFromMap(GameName::ToyShop);
  // ToyShop's followers, the island FruitSlice and the endless ToyCollectFun, are already in the
  // list, so nothing is left to unlock and the stored text stays as it was.
  EXPECT_FALSE(StandInGame::instance->UnlockAfterLevel());
  EXPECT_EQ(Stored(), stored);
  EXPECT_FALSE(map().isMiniGameUnlocked);
}

// ---------------------------------------------------------------- the endless road

TEST_F(LobbyTest, EndlessRoadFromTheMapToTheGameAndHomeToTheMap) {
  testing_support::AcceptPrivacy();
  Launch(ListWith({GameName::CleanUp, GameName::ToyShop, GameName::ToyCollectFun}));
  Tap(h, ScreenPointOf(map().miniGameButton.get()));
  h.Seconds(0.6);
  auto* menu = ViewMiniGames::instance.get();
  EXPECT_TRUE(Shown(menu));
  EXPECT_FALSE(Shown(&map()));
  // The menu notes where it was opened from; here that is the map, and GoHome at the end leads
  // back there.
  EXPECT_FALSE(menu->isFromMainMenu);
  // By now the tiles have grown to full size, so the taps below hit them where they will stay.
  h.Seconds(1.0);
  for (auto& tile : menu->miniGameSelectorList) EXPECT_FLOAT_EQ(tile->node()->localScale().x, 1.0f);

  // A locked tile names its game in a popup.
  Tap(h, ScreenPointOf(Tile(GameName::fruitSliceeFun)->node()));
  h.Seconds(0.3);
  auto* popup = map().uIErrorPopupMiniGame.get();
  EXPECT_TRUE(popup->isVisible);
  EXPECT_EQ(popup->gameName->text, "Fruit Slice");
  // The popup has to be gone before the next tap, which is meant for a tile behind it.
  popup->Hide(false);
  h.Frame();

  // An unlocked tile starts its game; the player sees the game, not the menu.
  Tap(h, ScreenPointOf(Tile(GameName::ToyCollectFun)->node()));
  EXPECT_EQ(state().currentGameName, GameName::ToyCollectFun);
  EXPECT_FALSE(Shown(menu));
  EXPECT_TRUE(Shown(&loading()));
  Until([&] { return GameScene(GameName::ToyCollectFun) != nullptr; });
  // Runs past the reveal at 1.2 s and the end of the blink at 1.6 s after the load.
  h.Seconds(1.7);
  ASSERT_EQ(record.revealedBy.size(), 1u);
  EXPECT_EQ(record.revealedBy[0], GameName::ToyCollectFun);
  // An endless mode does not listen to the intro.
  Games::Lobby::Intro::IntroComplete.Raise();
  EXPECT_EQ(record.introCompletes, 0);
  EXPECT_FALSE(Shown(menu));

  StandInGame::instance->GoHome();
  h.Seconds(0.7);
  EXPECT_TRUE(Shown(&map()));
  EXPECT_FALSE(Shown(menu));
  EXPECT_EQ(state().currentGameName, GameName::None);
}

TEST_F(LobbyTest, PlayOnTheUnlockNoticeStartsTheEndlessGameAsTheCurrentGame) {
  testing_support::AcceptPrivacy();
  Launch(ListWith({GameName::CleanUp, GameName::ToyShop}));
  PlayFromMap(GameName::ToyShop);
  // Unlocks ToyCollectFun, the endless game that the notice will offer.
  StandInGame::instance->UnlockAfterLevel();
  StandInGame::instance->GoHome();
  // The notice is due 0.2 s for the blink plus 1.5 s on the map after GoHome, 1.7 s in all, so it
  // is open by now.
  h.Seconds(2.5);
  auto* notice = NotificationManager::instance.get();
  ASSERT_TRUE(notice->isVisible);
  engine::Log::Clear();
  Tap(h, ScreenPointOf(notice->node()->FindDeep("PlayButton")));
  // The play button has to go through the normal start: the scene loads and the endless game
  // becomes the current one.
  Until([&] { return GameScene(GameName::ToyCollectFun) != nullptr; });
  EXPECT_TRUE(engine::Log::Contains("toy: "));
  EXPECT_EQ(state().currentGameName, GameName::ToyCollectFun);
  EXPECT_FALSE(notice->isVisible);
}

TEST_F(LobbyTest, LevelModesStartPlayOnTheIntroButEndlessModesDoNot) {
  testing_support::AcceptPrivacy();
  Launch();
  PlayFromMap(GameName::CleanUp);
  Games::Lobby::Intro::IntroComplete.Raise();
  EXPECT_EQ(record.introCompletes, 1);
}

// ---------------------------------------------------------------- the back key

TEST_F(LobbyTest, BackKeyAsksToLeaveTheAppInTheLobbyAndToGoHomeInAGame) {
  testing_support::AcceptPrivacy();
  Launch();
  h.Seconds(0.5);
  auto* popups = Games::Lobby::ViewPopups::instance.get();
  ASSERT_NE(popups, nullptr);
  engine::Input::FeedBack();
  h.Seconds(0.3);
  EXPECT_TRUE(popups->ExitGamePopupMenu->isVisible);
  EXPECT_FALSE(popups->ExitToHomePopUpMenu->isVisible);
  // Closes the question, so that the next press of the back key starts from a lobby without
  // popups.
  popups->NoButtonExitGamePopUpMenu();
  h.Frame();

  state().currentGameName = GameName::CleanUp;
  map().GameClicked(GameName::CleanUp);
  h.Frame();
  engine::Input::FeedBack();  // ignored while the game loads
  h.Seconds(0.3);
  EXPECT_FALSE(popups->ExitToHomePopUpMenu->isVisible);
  Until([&] { return GameScene(GameName::CleanUp) != nullptr; });
  // Past the reveal, after which the same key press that was ignored during loading opens the
  // question.
  h.Seconds(1.7);
  engine::Input::FeedBack();
  h.Seconds(0.3);
  EXPECT_TRUE(popups->ExitToHomePopUpMenu->isVisible);
  // Yes goes home.
  popups->YesButtonExitToHomePopUpMenu();
  // Twice the 0.2 s that the way home needs to reach black and switch to the map.
  h.Seconds(0.4);
  EXPECT_EQ(state().currentGameName, GameName::None);
  EXPECT_TRUE(Shown(&map()));
}

}  // namespace
}  // namespace lobby_test
