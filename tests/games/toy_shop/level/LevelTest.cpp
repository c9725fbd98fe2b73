// The level played on its own (no lobby): every toy from the cloud to its end dialog, a wrong part
// bounced back onto the belt, a binned part sent again, the end run once, and the scene's data
// check.
#include <gtest/gtest.h>

#include <set>

#include "ToyShopPlay.h"
#include "engine/core/Input.h"
#include "engine/render/Resources.h"
#include "engine/render/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "games/toy_shop/common/ToyParts.h"
#include "shell/views/UIPopUPMenu.h"

namespace toyshop_test {
namespace {

struct Level : ::testing::Test {
  Harness h;
  void SetUp() override {
    engine::Log::SetEcho(false);
    engine::Random::Seed(7);
    ASSERT_NE(LoadLevel(h), nullptr);
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Log::SetEcho(true);
  }
  bool DialogShown() const {
    auto* end = ViewGameOver::instance.get();
    return end && end->gameOverPopUp && end->gameOverPopUp->isVisible;
  }
};

TEST_F(Level, EveryToyIsBuiltFromTheCloudToTheEndDialog) {
  // Goals: as many steps as order rows, the truck (3) five.
  const int goals[] = {4, 5, 2, 5, 4};
  for (int toy = 0; toy < 5; ++toy) {
    SCOPED_TRACE("toy " + std::to_string(toy));
    if (toy > 0) {
      engine::SceneManager::UnloadAsync(SceneName());
      h.Frames(2);
      ASSERT_NE(LoadLevel(h), nullptr);
    }
    OnlyToy(toy);
    FinishIntroAndWaitForShopping(h);
    EXPECT_EQ(Play()->randomPanel, toy);
    EXPECT_EQ(Play()->totalItemsToAchieve, goals[toy]);
    EXPECT_TRUE(Play()->_isBeltCheck);
    ShopTheOrder(h);
    // The last right drop stops the belt and the spawner at once.
    EXPECT_FALSE(Play()->_isBeltCheck);
    EXPECT_FALSE(Belt()->spawning());
    AssembleTheToy(h);
    EXPECT_FALSE(DialogShown());
    Wait(h, 0.5 + 3.5 + 0.3);
    EXPECT_EQ(Play()->itemCollected, goals[toy]);
    EXPECT_TRUE(DialogShown());
    EXPECT_TRUE(Play()->tintOverLay->node()->activeSelf());
  }
}

TEST_F(Level, AWrongPartIsBouncedBackOntoTheBelt) {
  OnlyToy(0);
  FinishIntroAndWaitForShopping(h);
  PathFollower* wrong = WaitForPart(h, [](PathFollower* f) { return !Needed(f->PartName()); });
  ASSERT_NE(wrong, nullptr);
  const int before = Shop()->GetRemainingItemToCollect();
  const engine::Vec2 from = At(wrong->childObject.get());
  // Held over the cart: it bounces at once, although the finger stays down.
  testing_support::Drag(h, from, At(Play()->target->node()), 0.4, 3, /*release=*/false);
  EXPECT_FALSE(wrong->isDragging);
  h.Seconds(0.25);
  EXPECT_EQ(wrong->childObject->parent(), wrong->node()) << "back on its place on the belt";
  EXPECT_FLOAT_EQ(wrong->node()->localScale().x, 1);
  EXPECT_EQ(Shop()->GetRemainingItemToCollect(), before);
  // Moving on with the finger still down drags nothing.
  const engine::Vec3 on = wrong->childObject->position();
  testing_support::TouchMove(h, from);
  h.Frames(2);
  EXPECT_EQ(wrong->childObject->parent(), wrong->node());
  EXPECT_NEAR(wrong->childObject->position().y, on.y, 1);
  testing_support::TouchUp(h, from);
  h.Frames(2);
  // Lifted anywhere but the cart or the bin, a part slides back too.
  PathFollower* other = WaitForPart(h, [](PathFollower* f) { return f->childObject->parent() == f->node(); });
  ASSERT_NE(other, nullptr);
  testing_support::Drag(h, At(other->childObject.get()), {640, 100}, 0.3, 2);
  h.Seconds(0.25);
  EXPECT_EQ(other->childObject->parent(), other->node());
}

TEST_F(Level, ABinnedPartLeavesTheBeltListAndIsSentAgain) {
  OnlyToy(2);  // the rocket: two parts, one of each
  FinishIntroAndWaitForShopping(h);
  PathFollower* needed = WaitForPart(h, [](PathFollower* f) { return Needed(f->PartName()); });
  ASSERT_NE(needed, nullptr);
  const std::string name = needed->PartName();
  EXPECT_TRUE(Shop()->OnBelt(name));
  engine::Ref<Node> binned(needed->node());
  // Left alone it rides to the end and into the dustbin.
  for (int i = 0; i < 600 && binned; ++i) h.Frame(1.0 / 30);
  EXPECT_FALSE(binned) << "thrown away at the end of the belt";
  EXPECT_FALSE(Shop()->OnBelt(name));
  PathFollower* again = WaitForPart(
      h, [&](PathFollower* f) { return f->PartName() == name; }, 120);
  EXPECT_NE(again, nullptr) << name << " came again";
}

TEST_F(Level, StepsPastTheGoalChangeNothing) {
  OnlyToy(2);
  FinishIntroAndWaitForShopping(h);
  ShopTheOrder(h);
  AssembleTheToy(h);
  Wait(h, 0.6);
  ASSERT_TRUE(Play()->ended());
  const int ends = engine::Log::Count("game over: ");
  EXPECT_EQ(ends, 1);
  Play()->ItemCollected();
  Play()->ItemCollected();
  Wait(h, 4);
  EXPECT_EQ(engine::Log::Count("game over: "), 1);
  EXPECT_EQ(Play()->itemCollected, 2);
  EXPECT_TRUE(DialogShown());
}

TEST_F(Level, EveryAssemblyTitleStandsOnTheBoardClearOfItsFrame) {
  Node* board = Play()->parentPanel->node()->Find("AssemblyBoard");
  ASSERT_NE(board, nullptr);
  const engine::Vec2 centre = board->position().xy();
  const engine::Vec2 size = board->Get<engine::ui::RectLayout>()->size();
  // The board's frame: 9 of the 400 units of the panel picture's width, stretched to the board.
  const float frame = size.x * 9 / 400;
  for (size_t toy = 0; toy < Play()->allPanelToy.size(); ++toy) {
    Node* title = Play()->allPanelToy[toy]->parent()->Find("Title");
    ASSERT_NE(title, nullptr);
    auto* words = title->Get<engine::ui::Label>();
    engine::TextStyle line = words->Style();
    line.wrapWidth = 0;  // the words on one line, as wide as they are
    const engine::Vec2 text = engine::Text::Measure(words->text, line);
    const engine::Vec2 at = title->position().xy();
    EXPECT_GE(at.x - text.x / 2, centre.x - size.x / 2 + frame) << words->text;
    EXPECT_LE(at.x + text.x / 2, centre.x + size.x / 2 - frame) << words->text;
    EXPECT_LE(at.y + text.y / 2, centre.y + size.y / 2 - frame) << words->text;
  }
}

TEST_F(Level, EveryPartHasItsOwnDrawnPictureLoadedByPath) {
  std::set<engine::Sprite*> pictures;
  for (int i = 0; i < Games::ToyShop::kItemCount; ++i) {
    const auto item = static_cast<Games::ToyShop::Item>(i);
    const std::string name(Games::ToyShop::ItemName(item));
    EXPECT_TRUE(engine::Resources::Exists("Shopping/" + name)) << name;
    EXPECT_EQ(Games::ToyShop::Picture(item), engine::Resources::LoadSprite("Shopping/" + name))
        << "one object per path";
    pictures.insert(Games::ToyShop::Picture(item).get());
  }
  EXPECT_EQ(pictures.size(), 17u);
  EXPECT_FALSE(engine::Log::Contains("Resources: missing"));
}

TEST_F(Level, BrokenSceneDataIsReportedAndLeftOutOfTheDraw) {
  // The built scene is sound.
  EXPECT_EQ(CheckSceneData(), 0);
  EXPECT_EQ(Play()->playableToys, (std::vector<int>{0, 1, 2, 3, 4}));
  // A row without its belt part, a quantity of 0, a part without its outline, a short list.
  Belt()->AllToysParts.erase(Belt()->AllToysParts.begin() + 4);  // the robot's head
  auto* rocketRow = Play()->allMenu[2]->Get<TaskUiListObject>()->taskUIlist[1].get();
  rocketRow->quantity = 0;
  engine::Destroy(Play()->allPanelToy[4]->Find("Toy5_part2"));
  h.Frame();
  Play()->cloudAnim.pop_back();
  engine::Log::Clear();
  EXPECT_GE(CheckSceneData(), 4);
  EXPECT_TRUE(engine::Log::Contains("ToyShop scene data: toy 1: row Toy2_part1 has no belt part"));
  EXPECT_TRUE(engine::Log::Contains("ToyShop scene data: toy 2: row Toy3_part2 has a quantity of 0, made 1"));
  EXPECT_TRUE(engine::Log::Contains("ToyShop scene data: toy 4: part Toy5_part2 has no outline"));
  EXPECT_TRUE(engine::Log::Contains("ToyShop scene data: the cloud has 2 of 3 puffs"));
  EXPECT_EQ(rocketRow->quantity, 1);
  // Only the toys that can be finished are drawn, and the play goes on without a crash.
  EXPECT_EQ(Play()->playableToys, (std::vector<int>{0, 2, 3}));
  FinishIntroAndWaitForShopping(h);
  EXPECT_TRUE(Play()->randomPanel == 0 || Play()->randomPanel == 2 || Play()->randomPanel == 3);
  Wait(h, 10);
  EXPECT_FALSE(OnBelt().empty());
}

}  // namespace
}  // namespace toyshop_test
