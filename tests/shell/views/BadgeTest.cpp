/*
 * Runs the lobby's badge album as a whole: loading and saving the badge list, paging through the
 * slots, and celebrating a badge. BuildAlbum assembles a complete lobby by hand and CloseLobby
 * removes it, while the preferences stay, so one test can go through several launches. The
 * inventory holds which badges are completed; Show brings that state into the slots and the
 * counter, where the tests read it. The celebration runs on timers, so its test steps the clock to
 * just before and just after each event.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "shell/catalogue/GameManager.h"
#include "shell/services/BadgeInventory.h"
#include "shell/views/BadgeUI.h"
#include "shell/views/ViewBadge.h"
#include "support/Harness.h"

using namespace Games::Lobby;
using engine::Log;
using engine::Node;
using engine::Ref;

namespace {

constexpr const char* kKey = "BadgeInventoryPreference";

// Three badges, one of them completed.
BadgeList SmallList() {
  return {{{BadgeName::CarWashing, "Car Washing", false},
           {BadgeName::BalloonPopping, "Balloon Popping", true},
           {BadgeName::CarReturnPacking, "Car Return Packing", false}}};
}
// Compared as exact text, so field order, spacing and the numeric badge values are all part of
// what is checked. The values 0, 4 and 15 must match the BadgeName enum.
const std::string kSmallListJson =
    R"({"badges":[{"badgeName":0,"badgeScreenName":"Car Washing","isCompleted":false},)"
    R"({"badgeName":4,"badgeScreenName":"Balloon Popping","isCompleted":true},)"
    R"({"badgeName":15,"badgeScreenName":"Car Return Packing","isCompleted":false}]})";

// The lobby's album: the inventory, and a view with 16 slots (one per badge) on three pages of
// 6, 6 and 4, page buttons, page indicators and a counter.
struct Album {
  Ref<Node> root;
  Ref<BadgeInventory> inventory;
  Ref<ViewBadge> view;
  std::vector<Ref<BadgeUI>> slots;  // by badge value
  std::vector<Ref<Node>> pageBases;
  std::vector<Ref<Node>> hovers;
  Ref<Node> holder, whiteSlider, closeButton, particleTemplate;
  Ref<engine::ui::Group> next, previous;
  Ref<engine::ui::Label> count;
  std::shared_ptr<engine::Sprite> activated = engine::Sprite::RoundedRect({100, 100}, 10);
  std::shared_ptr<engine::Sprite> deactivated = engine::Sprite::RoundedRect({100, 100}, 10);

  // Works because BuildAlbum creates the slots in ascending badge value, which makes the index
  // equal to the value.
  BadgeUI& slot(BadgeName n) { return *slots[static_cast<size_t>(n)].get(); }
  // Depends on Background being the slot's first child and Gray being the first child of
  // Background. The celebration puts a particle copy in front of them, after which this lookup and
  // the next one no longer fit that slot.
  engine::ui::Image* background(BadgeName n) { return slot(n).node()->GetChild(0)->Get<engine::ui::Image>(); }
  BadgeMaterial* material(BadgeName n) { return slot(n).node()->GetChild(0)->GetChild(0)->Get<BadgeMaterial>(); }
  bool pictureShown(BadgeName n) { return slot(n).badge->enabled(); }
  // True only if every page indicator takes touches; a single one that does not is enough for
  // false.
  bool hoversTakeTouches() {
    for (auto& h : hovers)
      if (!h->Get<engine::ui::Image>()->catchesTouches) return false;
    return true;
  }
};

Node* Rect(Node* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size = {100, 100}) {
  Node* n = Node::Create(name, parent);
  engine::ui::Layout(n).Place({0.5f, 0.5f}, pos, size);
  return n;
}

Album BuildAlbum(testing_support::Harness& h, BadgeList authored) {
  Album a;
  // Everything is created and wired inside one batch, so that components start up only at
  // EndBatch, when the view's references and the authored list are in place.
  h.engine().BeginBatch();
  Node* root = Node::Create("Lobby");
  a.root = root;
  // The view reports its open state through GameManager::instance, so the lobby needs one even
  // though the album test is not about it.
  Node::Create("GameManager", root)->Add<Games::GameManager>();
  a.inventory = Node::Create("BadgeInventory", root)->Add<BadgeInventory>();
  a.inventory->badgeList = std::move(authored);

  Node* viewNode = Node::Create("ViewBadge", root);
  viewNode->Add<engine::Camera>();
  Node* uiCanvas = Node::Create("UICanvas", viewNode);
  engine::ui::Layout(uiCanvas);
  uiCanvas->Add<engine::ui::Canvas>();
  Node* content = Node::Create("ViewContent", uiCanvas);
  engine::ui::Layout(content).Stretch();

  a.holder = Rect(content, "Holder", {0, 0});
  a.particleTemplate = Node::CreateTemplate("Stars");
  auto* stars = a.particleTemplate->Add<engine::ParticleSystem>();
  const int perPage[] = {6, 6, 4};
  int badge = 0;
  for (int page = 0; page < 3; ++page) {
    // The bases mirror the pages: page p sits at +1000p inside the holder, so moving the holder to
    // base p centres that page. For page 2 this is -2000 + 2000 = 0.
    a.pageBases.push_back(Rect(content, "PageBase" + std::to_string(page), {-1000.0f * page, 0}));
    a.hovers.push_back(Rect(content, "Hover" + std::to_string(page), {-100.0f + 100.0f * page, -450}, {40, 40}));
    a.hovers.back()->Add<engine::ui::Image>();
    Node* pageNode = Rect(a.holder.get(), "Page" + std::to_string(page), {1000.0f * page, 0}, {900, 600});
    // The badge number runs on across pages, giving 0 to 5, 6 to 11 and 12 to 15.
    for (int i = 0; i < perPage[page]; ++i, ++badge) {
      Node* slotNode = Rect(pageNode, "Slot" + std::to_string(badge), {-300.0f + 150.0f * i, 0});
      // Must stay the first child created under the slot, because Album's lookups go by child
      // index.
      Node* background = Rect(slotNode, "Background", {0, 0});
      background->Add<engine::ui::Image>();
      Node* gray = Rect(background, "Gray", {0, 0});
      gray->Add<engine::ui::Image>();
      gray->Add<BadgeMaterial>();
      Node* picture = Rect(slotNode, "Picture", {0, 0});
      Node* target = Rect(slotNode, "StarsTarget", {0, 50});
      auto* slot = slotNode->Add<BadgeUI>();
      slot->badgeName = static_cast<BadgeName>(badge);
      // `badge` is the picture's image: it is what gets switched on for a completed badge, while
      // the background merely changes its sprite.
      slot->badge = picture->Add<engine::ui::Image>();
      slot->pageNumber = page;
      slot->particle = stars;
      slot->particleTarget = target;
      a.slots.push_back(slot);
    }
  }
  a.whiteSlider = Rect(content, "WhiteSlider", {-100, -450}, {50, 50});
  a.count = Rect(content, "Count", {0, 400})->Add<engine::ui::Label>();
  a.next = Rect(content, "Next", {800, 0})->Add<engine::ui::Group>();
  a.previous = Rect(content, "Previous", {-800, 0})->Add<engine::ui::Group>();
  a.closeButton = Rect(content, "Close", {800, 400});

  auto* view = viewNode->Add<ViewBadge>();
  view->viewContent = content;
  for (auto& s : a.slots) view->badgeUIList.push_back(s);
  view->closeButton = a.closeButton;
  view->activatedImage = a.activated;
  view->deActivatedImage = a.deactivated;
  view->badgeCount = a.count;
  view->nextButton = a.next;
  view->previousButton = a.previous;
  view->basePositionList = a.pageBases;
  view->holder = a.holder;
  view->whiteSlider = a.whiteSlider;
  view->hoverList = a.hovers;
  a.view = view;
  h.engine().EndBatch();
  h.Frame();
  return a;
}

// The lobby goes away, as at the end of a launch.
void CloseLobby(testing_support::Harness& h, Album& a) {
  // Only the nodes go; the preferences are left alone, and the next BuildAlbum loads from them.
  engine::Destroy(a.root.get());
  h.Frame();
}

TEST(BadgeAlbumTest, FirstLaunchStoresTheAuthoredListAndTheAlbumCountsItsCompletedBadges) {
  testing_support::Harness h;
  Album a = BuildAlbum(h, SmallList());
  // Nothing was completed yet, so the list is written by loading alone, not only by a later
  // change.
  EXPECT_EQ(engine::Preferences::GetString(kKey), kSmallListJson);
  EXPECT_TRUE(Log::Contains(kSmallListJson));
  EXPECT_EQ(BadgeInventory::instance.get(), a.inventory.get());
  EXPECT_EQ(ViewBadge::instance.get(), a.view.get());

  a.view->Show();
  // The total is the number of slots in the view, not of entries in the list, which has three.
  EXPECT_EQ(a.count->text, "1/16");
  EXPECT_TRUE(a.pictureShown(BadgeName::BalloonPopping));
  EXPECT_EQ(a.background(BadgeName::BalloonPopping)->sprite, a.activated);
  EXPECT_EQ(a.material(BadgeName::BalloonPopping)->GetFloat("_GrayScale"), 1);
  EXPECT_FALSE(a.pictureShown(BadgeName::CarWashing));
  EXPECT_EQ(a.background(BadgeName::CarWashing)->sprite, a.deactivated);
  EXPECT_TRUE(Games::GameManager::instance->isPopUpAppeared);
  EXPECT_TRUE(a.view->isPopupShown);

  a.view->CloseButton();
  EXPECT_FALSE(Games::GameManager::instance->isPopUpAppeared);
  EXPECT_FALSE(a.view->isPopupShown);
  EXPECT_FALSE(a.view->cam->enabled());
}

TEST(BadgeAlbumTest, ACompletedBadgeIsStoredAndShownOnTheNextLaunch) {
  testing_support::Harness h;
  Album a = BuildAlbum(h, SmallList());
  // Only the badge's value matters here: the empty name and the false flag are not copied, as the
  // stored entry keeps its name and becomes completed.
  a.inventory->Complete({BadgeName::CarReturnPacking, "", false});
  const std::string stored = engine::Preferences::GetString(kKey);
  EXPECT_EQ(stored, R"({"badges":[{"badgeName":0,"badgeScreenName":"Car Washing","isCompleted":false},)"
                    R"({"badgeName":4,"badgeScreenName":"Balloon Popping","isCompleted":true},)"
                    R"({"badgeName":15,"badgeScreenName":"Car Return Packing","isCompleted":true}]})");
  CloseLobby(h, a);

  // The next launch authors the full default album; the stored list wins.
  Log::Clear();
  Album b = BuildAlbum(h, DefaultBadgeList());
  EXPECT_TRUE(Log::Contains(stored)) << "the stored text is logged on load";
  EXPECT_EQ(engine::Json::ToJson(b.inventory->badgeList), stored);
  EXPECT_EQ(engine::Preferences::GetString(kKey), stored);
  ASSERT_NE(b.inventory->GetBadge(BadgeName::CarReturnPacking), nullptr);
  EXPECT_TRUE(b.inventory->GetBadge(BadgeName::CarReturnPacking)->isCompleted);
  // The stored list replaces the authored one and is not merged with it, so a badge missing from
  // the stored text has no entry and the lookup returns null.
  EXPECT_EQ(b.inventory->GetBadge(BadgeName::Fishing), nullptr);

  b.view->Show();
  // Balloon Popping from the start plus Car Return Packing from the previous launch.
  EXPECT_EQ(b.count->text, "2/16");
  EXPECT_TRUE(b.pictureShown(BadgeName::CarReturnPacking));
  EXPECT_EQ(b.background(BadgeName::CarReturnPacking)->sprite, b.activated);
  // A slot whose badge has no entry is shown as not completed.
  EXPECT_FALSE(b.pictureShown(BadgeName::Fishing));
}

TEST(BadgeAlbumTest, AStoredListThatCannotBeReadIsLoggedAndTheAuthoredAlbumIsUsed) {
  testing_support::Harness h;
  // Each text fails in a different way: no JSON at all, a badge value given as text, an object
  // where the array belongs, a string in place of a bool, and extra text after a complete
  // document.
  const std::vector<std::string> unreadable = {
      "not json at all",
      R"({"badges":[{"badgeName":"CarWashing","badgeScreenName":"Car Washing","isCompleted":false}]})",
      R"({"badges":{"badgeName":0}})",
      R"({"badges":[{"badgeName":0,"isCompleted":"yes"}]})",
      R"({"badges":[]} trailing)",
  };
  for (const std::string& text : unreadable) {
    SCOPED_TRACE(text);
    engine::Preferences::SetString(kKey, text);
    Log::Clear();
    Album a = BuildAlbum(h, SmallList());
    const auto& lines = Log::Lines();
    const auto bad = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
      // Searching backwards from position 0 can match only at the start, so this tests for a
      // prefix and allows more detail to follow it.
      return line.rfind("something wrong in badge fetching: the badge list cannot be read", 0) == 0;
    });
    // Both asserts guard the dereference below: the message must exist and another line must come
    // after it.
    ASSERT_NE(bad, lines.end());
    ASSERT_NE(bad + 1, lines.end());
    EXPECT_EQ(*(bad + 1), text) << "followed by the stored text";
    EXPECT_EQ(engine::Json::ToJson(a.inventory->badgeList), kSmallListJson);
    EXPECT_EQ(engine::Preferences::GetString(kKey), kSmallListJson) << "the list in use replaces the broken text";

    a.view->Show();
    EXPECT_EQ(a.count->text, "1/16");
    EXPECT_TRUE(a.pictureShown(BadgeName::BalloonPopping));

    // The next save writes a readable list again.
    a.inventory->Complete({BadgeName::CarWashing, "", false});
    // Parsing the text back is the proof that the broken value no longer stands in the way of
    // saving and loading.
    EXPECT_TRUE(engine::Json::FromJson<BadgeList>(engine::Preferences::GetString(kKey)).has_value());
    CloseLobby(h, a);
    // The harness and its preferences last through all rounds, so each one removes the list it
    // saved.
    engine::Preferences::DeleteKey(kKey);
  }
}

TEST(BadgeAlbumTest, PageButtonsAndTheSlideFollowTheCurrentPage) {
  testing_support::Harness h;
  Album a = BuildAlbum(h, SmallList());
  struct Step {
    const char* what;
    // Null marks the opening step, which checks the state after Show without a click and skips the
    // check for a running slide.
    void (ViewBadge::*click)();
    int page;
    bool next, previous;
  };
  const Step steps[] = {
      {"shown on page 0", nullptr, 0, true, false},
      {"next to page 1", &ViewBadge::NextButtonClick, 1, true, true},
      {"next to page 2", &ViewBadge::NextButtonClick, 2, false, true},
      {"back to page 1", &ViewBadge::PreviousButtonClick, 1, true, true},
      {"back to page 0", &ViewBadge::PreviousButtonClick, 0, true, false},
  };
  a.view->Show();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.click) (a.view.get()->*s.click)();
    EXPECT_EQ(a.view->currentPack, s.page);
    // Alpha and interactable change together: a button with no page to go to is invisible and
    // cannot be pressed, as with next on page 2.
    EXPECT_EQ(a.next->alpha, s.next ? 1 : 0);
    EXPECT_EQ(a.next->interactable, s.next);
    EXPECT_EQ(a.previous->alpha, s.previous ? 1 : 0);
    EXPECT_EQ(a.previous->interactable, s.previous);
    // The slide takes between 0.7 and 0.8 s: here the holder is still more than 1 unit from its
    // base, and after the next 0.1 s it has arrived.
    h.Seconds(0.7);
    const size_t p = static_cast<size_t>(s.page);
    if (s.click) {
      EXPECT_GT((a.holder->position() - a.pageBases[p]->position()).Length(), 1) << "still sliding";
    }
    h.Seconds(0.1);
    EXPECT_NEAR((a.holder->position() - a.pageBases[p]->position()).Length(), 0, 1e-3);
    EXPECT_NEAR((a.whiteSlider->position() - a.hovers[p]->position()).Length(), 0, 1e-3);
  }
}

TEST(BadgeAlbumTest, CelebrationOpensTheBadgesPageAndAnimatesItsSlot) {
  testing_support::Harness h;
  Album a = BuildAlbum(h, SmallList());
  a.inventory->Complete({BadgeName::TeaMaking, "", false});  // no entry: nothing to mark
  // Adds the entry by hand, so that GetBadge finds one at the end of the test; for a badge without
  // an entry it returns null.
  a.inventory->badgeList.badges.push_back({BadgeName::TeaMaking, "Tea Making", false});
  int completedRaised = 0;
  // The event is static and the handler refers to a local variable. The counter's address serves
  // as the key for unsubscribing before the test ends.
  ViewBadge::completedBadge.Subscribe([&] { ++completedRaised; }, &completedRaised);

  BadgeUI& slot = a.slot(BadgeName::TeaMaking);
  ASSERT_EQ(slot.pageNumber, 2);
  // Fetched before the celebration, because the particle copy later becomes the slot's child 0 and
  // pushes the background to the next index.
  Node* slotBackground = slot.node()->GetChild(0);
  Node* slotParent = slot.particleTarget->parent();
  Log::Clear();
  a.view->BadgeAnimation({BadgeName::TeaMaking, "Tea Making", false});
  EXPECT_TRUE(a.view->isPopupShown);
  EXPECT_TRUE(a.view->cam->enabled());
  // With the close and page buttons hidden, the album cannot be closed or turned by hand while the
  // celebration runs.
  EXPECT_FALSE(a.closeButton->activeSelf());
  EXPECT_EQ(a.next->alpha, 0);
  EXPECT_EQ(a.previous->alpha, 0);

  // After 1 s the album turns to the badge's page; the indicators take no touches meanwhile.
  h.Seconds(0.95);
  EXPECT_EQ(a.view->currentPack, 0);
  h.Seconds(0.1);
  EXPECT_TRUE(Log::Contains("TeaMaking"));
  EXPECT_EQ(a.view->currentPack, 2);
  EXPECT_FALSE(a.hoversTakeTouches());
  EXPECT_FALSE(a.pictureShown(BadgeName::TeaMaking));

  // After 2 s the slot takes its completed look, its particles appear behind it and it punches.
  h.Seconds(1.0);
  EXPECT_TRUE(a.pictureShown(BadgeName::TeaMaking));
  EXPECT_EQ(slotBackground->Get<engine::ui::Image>()->sprite, a.activated);
  Node* copy = slotParent->GetChild(0);
  EXPECT_EQ(copy->name, "Stars(Clone)");
  EXPECT_NEAR((copy->localPosition() - slot.particleTarget->localPosition()).Length(), 0, 1e-4);
  // The slide began at 1 s and takes less than 0.8 s, so at 2.05 s it is finished before the slot
  // is animated.
  EXPECT_NEAR((a.holder->position() - a.pageBases[2]->position()).Length(), 0, 1e-3);
  h.Seconds(0.3);
  // Checked at 2.35 s, in the middle of the punch. One second later the scale must be back at 1,
  // so that repeated celebrations would not leave the slot distorted.
  EXPECT_GT((slot.badge->node()->localScale() - engine::Vec3{1, 1, 1}).Length(), 1e-3);
  h.Seconds(1.0);
  EXPECT_NEAR((slot.badge->node()->localScale() - engine::Vec3{1, 1, 1}).Length(), 0, 1e-4);
  EXPECT_NEAR((slotBackground->localScale() - engine::Vec3{1, 1, 1}).Length(), 0, 1e-4);

  // 4 s: the album closes; `speed` (3 s) after the celebration's wait began, completedBadge.
  EXPECT_EQ(completedRaised, 0);
  h.Seconds(0.8);
  EXPECT_FALSE(a.view->isPopupShown);
  EXPECT_FALSE(a.view->cam->enabled());
  EXPECT_EQ(completedRaised, 1);
  EXPECT_FALSE(a.hoversTakeTouches()) << "until the page buttons are set up again";
  EXPECT_FALSE(a.inventory->GetBadge(BadgeName::TeaMaking)->isCompleted) << "a celebration completes nothing";
  ViewBadge::completedBadge.Unsubscribe(&completedRaised);
}

}  // namespace
