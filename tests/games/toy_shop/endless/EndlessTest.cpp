// The endless mode played inside the lobby: right parts score and refill the list, missed listed
// parts cost hearts until the game is over, the best score is kept, a rewarded video revives; and
// the list's and the bag's draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "EndlessPlay.h"
#include "support/LayoutMoment.h"

namespace toyshop_test {
namespace {

std::set<Item> ListedItems() {
  std::set<Item> items;
  for (const Inventory& e : Shop()->inventoryList) items.insert(e.item);
  return items;
}

TEST_F(Endless, TheListHasFiveDifferentPartsAndARightDropScoresAndRefillsIt) {
  ASSERT_EQ(Shop()->inventoryList.size(), 5u);
  EXPECT_EQ(ListedItems().size(), 5u);
  for (const Inventory& e : Shop()->inventoryList) {
    EXPECT_GE(e.quantity, 1);
    EXPECT_LT(e.quantity, 4);
    EXPECT_EQ(e.sprite, Games::ToyShop::Picture(e.item)) << "the picture loaded by path";
  }
  // The list rows show the entries.
  EXPECT_EQ(Play()->taskUIlist[0].image->sprite, Shop()->inventoryList[0].sprite);
  EXPECT_EQ(Play()->taskUIlist[0].text->text, " x " + std::to_string(Shop()->inventoryList[0].quantity));

  PathFollower* p = WaitForPart(Listed);
  ASSERT_NE(p, nullptr);
  const auto entry = std::find_if(Shop()->inventoryList.begin(), Shop()->inventoryList.end(),
                                  [&](const Inventory& e) { return e.sprite == p->Sprite(); });
  const size_t row = static_cast<size_t>(entry - Shop()->inventoryList.begin());
  const Inventory before = *entry;
  const std::set<Item> listedBefore = ListedItems();
  DragToBasket(p);
  EXPECT_EQ(Play()->ScoreInt, 1);
  EXPECT_EQ(Play()->score->text, "1");
  EXPECT_TRUE(p->isCollected);
  const Inventory& after = Shop()->inventoryList[row];
  if (before.quantity > 1) {
    EXPECT_EQ(after.item, before.item);
    EXPECT_EQ(after.quantity, before.quantity - 1);
  } else {
    // Finished: replaced at once by a part none of the five entries had.
    EXPECT_EQ(listedBefore.count(after.item), 0u);
  }
  EXPECT_EQ(ListedItems().size(), 5u);
}

TEST_F(Endless, AnUnlistedPartCostsNothingAndAListedOneExactlyOneHeart) {
  // Each part is watched from when it is the next to reach the end (the one after it is 4 s behind).
  auto ridesToTheEnd = [&](PathFollower* f) {
    engine::Ref<Node> part(f->node());
    while (part && OnBelt().front() != f) h.Frame(1.0 / 30);
    const int hearts = Play()->totalHeart;
    while (part) h.Frame(1.0 / 30);
    return hearts;
  };
  PathFollower* unlisted = WaitForPart([](PathFollower* f) { return !Listed(f); });
  ASSERT_NE(unlisted, nullptr);
  int hearts = ridesToTheEnd(unlisted);
  EXPECT_EQ(Play()->totalHeart, hearts) << "an unlisted part costs nothing";
  // A listed part dragged and let go again rides on; at the end it costs one heart.
  PathFollower* listed = WaitForPart(Listed);
  ASSERT_NE(listed, nullptr);
  testing_support::Drag(h, At(listed->childObject.get()), {640, 120}, 0.3, 2);
  h.Seconds(0.3);
  ASSERT_EQ(listed->childObject->parent(), listed->node());
  hearts = ridesToTheEnd(listed);
  EXPECT_EQ(Play()->totalHeart, hearts - 1);
  EXPECT_FALSE(Play()->heartList[static_cast<size_t>(hearts - 1)]->enabled()) << "the last shown heart goes first";
  EXPECT_EQ(Play()->livesCountTxt->text, std::to_string(Play()->livesCount));
}

TEST_F(Endless, MissedPartsEndTheGameTheBestScoreIsKeptAndAVideoRevives) {
  testing_support::ExpectGoodLayout("ToyCollectFun at its start");
  ScoreUpTo(2);
  testing_support::ExpectGoodLayout("ToyCollectFun in play");
  LetPartsPass();
  ASSERT_TRUE(Play()->over());
  EXPECT_EQ(Play()->totalHeart, 0);
  EXPECT_FALSE(Play()->_isBeltCheck);
  EXPECT_TRUE(Play()->tintOverLay->node()->activeSelf());
  EXPECT_EQ(engine::Log::Count("game over: "), 1);
  // Parts still reaching the end change nothing: no count below 0, no second game over.
  Play()->ConsumeHeart();
  Play()->ConsumeHeart();
  EXPECT_EQ(Play()->livesCountTxt->text, "0");
  EXPECT_EQ(engine::Log::Count("game over: "), 1);
  // The dialog 2.5 s later, its popup 1 s after that; the score stored as the best.
  Wait(h, 2.6);
  EXPECT_EQ(Belt()->gameState, GameState::InMenu);
  Wait(h, 1.1);
  ASSERT_TRUE(DialogShown());
  testing_support::ExpectGoodLayout("ToyCollectFun with the game-over dialog");
  EXPECT_EQ(engine::Preferences::GetInt("BestScoreToyCollectMiniGame", 0), 2);
  EXPECT_EQ(Dialog()->currentText->text, "2");
  EXPECT_EQ(Dialog()->bestText->text, "2");

  // Revive: the rewarded video plays its countdown; the reward revives on the dialog's next frame.
  Wait(h, 2.0);  // the next video has loaded
  Node* revive = Live("ReviveButton");
  ASSERT_NE(revive, nullptr);
  testing_support::Tap(h, At(revive), 2);
  for (int i = 0; i < 200 && !ads->WaitIdle(); ++i) h.Frame();
  for (int i = 0; i < 200 && DialogShown(); ++i) {
    h.Frame();
    ASSERT_TRUE(ads->WaitIdle());
  }
  h.Frame();
  EXPECT_FALSE(DialogShown());
  EXPECT_TRUE(engine::Log::Contains("ResetRevive+++ "));
  EXPECT_EQ(Play()->totalHeart, 3);
  EXPECT_EQ(Play()->livesCountTxt->text, "3");
  EXPECT_FALSE(revive->activeSelf()) << "one revive per play";
  EXPECT_FALSE(Play()->over());
  EXPECT_TRUE(Play()->_isBeltCheck);
  EXPECT_TRUE(Belt()->productList.empty() || std::none_of(Belt()->productList.begin(), Belt()->productList.end(),
                                                          [](const auto& r) { return static_cast<bool>(r); }));
  Wait(h, 0.6);
  EXPECT_EQ(Belt()->gameState, GameState::InGame);
  // The score goes on from where it was.
  ScoreUpTo(3);
  EXPECT_EQ(Play()->ScoreInt, 3);
}

TEST_F(Endless, ALowerScoreLeavesTheBestScoreAlone) {
  engine::Preferences::SetInt("BestScoreToyCollectMiniGame", 9);
  ScoreUpTo(1);
  LetPartsPass();
  Wait(h, 2.6 + 1.1);
  ASSERT_TRUE(DialogShown());
  EXPECT_EQ(engine::Preferences::GetInt("BestScoreToyCollectMiniGame", 0), 9);
  EXPECT_EQ(Dialog()->currentText->text, "1");
  EXPECT_EQ(Dialog()->bestText->text, "9");
}

TEST_F(Endless, AReplayAfterAGameWithNothingCaughtShowsTheWholeHint) {
  LetPartsPass();
  Wait(h, 2.6 + 1.1);
  ASSERT_TRUE(DialogShown());
  const ShoppingManager* before = Shop();
  testing_support::Tap(h, At(Live("ReplayButton")), 2);
  // The new copy: revealed by the blink, play 0.5 s later, the hint filled in 1 s after that.
  for (int i = 0; i < 60 * 10 && (Shop() == before || !Belt() || Belt()->gameState != GameState::InGame); ++i)
    h.Frame();
  ASSERT_NE(Shop(), before);
  Wait(h, 1.0 + 0.6);
  engine::ui::Image* hint = Shop()->TextTutorial.get();
  ASSERT_NE(hint, nullptr);
  EXPECT_FLOAT_EQ(hint->fillAmount, 1);
  EXPECT_FLOAT_EQ(hint->color.a, 1) << "the hint's picture is seen";
  EXPECT_FLOAT_EQ(hint->node()->GetInChildren<engine::ui::Label>(true)->color.a, 1) << "and its words";
  EXPECT_EQ(Play()->temp, 1) << "the new list counted once";
}

TEST_F(Endless, EverySeventeenItemsOfABagHoldEachPartOnce) {
  Belt()->randomInts.clear();
  for (int bag = 0; bag < 3; ++bag) {
    // The pictures are held while the bag is counted: a picture let go may be loaded again at the
    // address of another part's.
    std::set<std::shared_ptr<engine::Sprite>> seen;
    for (int i = 0; i < Games::ToyShop::kItemCount; ++i) seen.insert(Belt()->GetImage());
    EXPECT_EQ(seen.size(), 17u) << "bag " << bag;
  }
}

TEST_F(Endless, AReplacedEntryNeverRepeatsAndNoQuantityIsZero) {
  // Quantities drawn from a range that starts at 0 are still at least 1.
  Shop()->minRange = 0;
  Shop()->maxRange = 2;
  engine::Log::Clear();
  EXPECT_EQ(CheckSceneData(Play(), Shop(), Belt()), 1);
  EXPECT_TRUE(engine::Log::Contains("ToyCollectFun scene data: quantities would start at 0; they start at 1"));
  for (int i = 0; i < 60; ++i) {
    const std::set<Item> before = ListedItems();
    const Inventory made = Shop()->GenerateItem();
    EXPECT_EQ(before.count(made.item), 0u);
    EXPECT_EQ(made.quantity, 1);
    // Serve the first entry to the end: it is replaced by a new part.
    const Inventory first = Shop()->inventoryList[0];
    for (int q = 0; q < first.quantity; ++q) Shop()->PlaceItem(first.sprite);
    EXPECT_EQ(before.count(Shop()->inventoryList[0].item), 0u);
    EXPECT_EQ(ListedItems().size(), 5u);
  }
}

}  // namespace
}  // namespace toyshop_test
