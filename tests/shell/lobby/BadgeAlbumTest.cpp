// The badge album in the real lobby: the title menu's badge button opens it over the menu, the
// big buttons turn its pages, the close button returns to the menu; and headless pictures of it
// on 16:9 and 4:3 screens, written to the test picture folder.
#include <filesystem>
#include <string>

#include "engine/render/Display.h"
#include "engine/render/Particles.h"
#include "engine/store/SecurePreferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "shell/services/Badge.h"
#include "shell/services/BadgeInventory.h"
#include "shell/views/UIPopUPMenu.h"
#include "shell/views/ViewBadge.h"
#include "shell/views/ViewMainMenu.h"
#include "LobbyFixture.h"

namespace lobby_test {
namespace {

using Games::Lobby::BadgeInventory;
using Games::Lobby::BadgeName;
using Games::Lobby::ViewBadge;
using Games::Lobby::ViewMainMenu;
using testing_support::ScreenPointOf;
using testing_support::Tap;

class BadgeAlbumTest : public LobbyTest {
 protected:
  ViewBadge& album() { return *ViewBadge::instance; }
  engine::Node* Find(const engine::Component* in, const char* name) { return in->node()->FindDeep(name); }
  engine::Node* Slot(BadgeName b) { return Find(&album(), ("Badge_" + Games::Lobby::ToString(b)).c_str()); }

  // The stored list with the given badges completed, as stored text.
  static std::string StoredWith(std::initializer_list<BadgeName> completed) {
    Games::Lobby::BadgeList list = Games::Lobby::DefaultBadgeList();
    for (auto& e : list.badges)
      for (BadgeName b : completed)
        if (e.badgeName == b) e.isCompleted = true;
    return engine::Json::ToJson(list);
  }

  // Launches the lobby without the privacy notice and goes from the map to the title menu with
  // its home button; runs until the menu's buttons have flown in.
  void LaunchToTitleMenu() {
    testing_support::AcceptPrivacy();
    Launch();
    h.Seconds(0.5);
    Tap(h, ScreenPointOf(Find(&map(), "HomeButton")));
    ASSERT_GE(Until([] { return Shown(ViewMainMenu::instance.get()); }), 0);
    h.Seconds(1.5);
    ASSERT_FALSE(Shown(&map()));
  }

  void TapBadgeButton() { Tap(h, ScreenPointOf(Find(ViewMainMenu::instance.get(), "BadgeButton"))); }

  // The page standing in the album's window: the one whose first slot's centre lies inside it.
  int PageInWindow() {
    const engine::ui::Rect window = Find(&album(), "Pages")->Get<engine::ui::RectLayout>()->screenRect();
    for (int page = 0; page < album().totalPages; ++page) {
      engine::Node* first = Find(&album(), ("Page" + std::to_string(page)).c_str())->GetChild(1);
      if (window.Contains(ScreenPointOf(first))) return page;
    }
    return -1;
  }
};

TEST_F(BadgeAlbumTest, TheBadgeButtonOpensTheAlbumOverTheTitleMenuAndCloseReturnsToIt) {
  engine::Preferences::SetString(BadgeInventory::BadgeInventoryPreference,
                                 StoredWith({BadgeName::BalloonPopping, BadgeName::Fishing}));
  LaunchToTitleMenu();
  ASSERT_NE(BadgeInventory::instance.get(), nullptr);
  ASSERT_NE(ViewBadge::instance.get(), nullptr);
  EXPECT_FALSE(Shown(&album())) << "hidden until the badge button is pressed";

  TapBadgeButton();
  EXPECT_TRUE(Shown(&album()));
  EXPECT_TRUE(Shown(ViewMainMenu::instance.get())) << "the album opens over the menu";
  EXPECT_TRUE(album().isPopupShown);
  EXPECT_TRUE(state().isPopUpAppeared);
  EXPECT_TRUE(album().closeButton->activeSelf());
  h.Seconds(0.3);
  EXPECT_TRUE(album().popupMenu->isVisible);
  EXPECT_EQ(album().badgeCount->text, "2/16");
  for (BadgeName b : {BadgeName::BalloonPopping, BadgeName::Fishing, BadgeName::CarWashing}) {
    SCOPED_TRACE(Games::Lobby::ToString(b));
    const bool completed = b != BadgeName::CarWashing;
    engine::Node* slot = Slot(b);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Find("Picture")->Get<engine::ui::Image>()->enabled(), completed);
    EXPECT_EQ(slot->GetChild(0)->Get<engine::ui::Image>()->sprite,
              completed ? album().activatedImage : album().deActivatedImage);
  }

  // While the album is open the menu behind it takes no touches: its tint covers the screen.
  const int pageBefore = album().currentPack;
  TapBadgeButton();
  EXPECT_EQ(album().currentPack, pageBefore);
  EXPECT_TRUE(Shown(&album()));

  Tap(h, ScreenPointOf(album().closeButton.get()));
  EXPECT_FALSE(Shown(&album()));
  EXPECT_FALSE(album().isPopupShown);
  EXPECT_FALSE(state().isPopUpAppeared);
  EXPECT_TRUE(Shown(ViewMainMenu::instance.get()));

  // Back on the menu, its buttons react again.
  h.Seconds(0.3);
  EXPECT_FALSE(album().popupMenu->isVisible);
  TapBadgeButton();
  EXPECT_TRUE(Shown(&album()));
}

TEST_F(BadgeAlbumTest, TheBigButtonsTurnThePagesAndThePageIsKeptBetweenOpenings) {
  LaunchToTitleMenu();
  TapBadgeButton();
  h.Seconds(0.3);
  EXPECT_EQ(album().badgeCount->text, "0/16") << "first launch: the default list, nothing completed";
  ASSERT_EQ(album().totalPages, 3);
  engine::Node* next = album().nextButton->node();
  engine::Node* previous = album().previousButton->node();

  struct Step {
    const char* what;
    engine::Node* tap;
    int page;
    bool next, previous;
  };
  const Step steps[] = {
      {"opened on page 0", nullptr, 0, true, false},
      {"next to page 1", next, 1, true, true},
      {"next to page 2", next, 2, false, true},
      {"next is hidden on the last page: nothing", next, 2, false, true},
      {"back to page 1", previous, 1, true, true},
      {"back to page 0", previous, 0, true, false},
      {"previous is hidden on page 0: nothing", previous, 0, true, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.tap) Tap(h, ScreenPointOf(s.tap));
    EXPECT_EQ(album().currentPack, s.page);
    EXPECT_EQ(album().nextButton->alpha, s.next ? 1 : 0);
    EXPECT_EQ(album().previousButton->alpha, s.previous ? 1 : 0);
    h.Seconds(0.8);  // the slide takes 0.75 s
    EXPECT_EQ(PageInWindow(), s.page);
    const engine::Vec3 dot = album().hoverList[static_cast<size_t>(s.page)]->position();
    EXPECT_NEAR((album().whiteSlider->position() - dot).Length(), 0, 1e-3);
  }

  // Closed on page 1 and opened again: still page 1.
  Tap(h, ScreenPointOf(next));
  h.Seconds(0.8);
  Tap(h, ScreenPointOf(album().closeButton.get()));
  h.Seconds(0.5);
  TapBadgeButton();
  h.Seconds(0.3);
  EXPECT_EQ(album().currentPack, 1);
  EXPECT_EQ(PageInWindow(), 1);
  EXPECT_EQ(album().previousButton->alpha, 1);
}

struct Shape {
  const char* name;
  int width, height;
};

class BadgeAlbumScreenshotTest : public BadgeAlbumTest, public ::testing::WithParamInterface<Shape> {};

TEST_P(BadgeAlbumScreenshotTest, AlbumOverTheTitleMenu) {
  const Shape shape = GetParam();
  engine::DisplayOptions options;
  options.headless = true;
  options.width = shape.width;
  options.height = shape.height;
  engine::Display display(options);
  ASSERT_TRUE(display.ok());
  engine::Preferences::SetString(
      BadgeInventory::BadgeInventoryPreference,
      StoredWith({BadgeName::CarWashing, BadgeName::BalloonPopping, BadgeName::Shopping, BadgeName::Dinner}));
  LaunchToTitleMenu();
  TapBadgeButton();
  h.Seconds(0.6, 0.1);
  ASSERT_TRUE(Shown(&album()));
  const std::string tag = shape.name;
  EXPECT_TRUE(testing_support::Screenshot("badge_album_" + tag + ".png"));

  Tap(h, ScreenPointOf(album().nextButton->node()));
  h.Seconds(1.0, 0.1);
  EXPECT_EQ(album().currentPack, 1);
  EXPECT_TRUE(testing_support::Screenshot("badge_album_page2_" + tag + ".png"));
  Tap(h, ScreenPointOf(album().nextButton->node()));
  h.Seconds(1.0, 0.1);
  EXPECT_EQ(album().currentPack, 2);
  EXPECT_TRUE(testing_support::Screenshot("badge_album_page3_" + tag + ".png"));

  // A celebration of a badge on the first page: the album turns back to it, the slot takes its
  // completed look and stars burst from it.
  album().BadgeAnimation({BadgeName::HideAndSeek, "", false});
  h.Seconds(2.2, 0.05);
  EXPECT_EQ(album().currentPack, 0);
  engine::Node* stars = Find(&album(), "Page0")->GetChild(0);
  ASSERT_EQ(stars->name, "BadgeStars(Clone)");
  EXPECT_GT(stars->Get<engine::ParticleSystem>()->particleCount(), 0);
  EXPECT_TRUE(testing_support::Screenshot("badge_album_celebration_" + tag + ".png"));

  // Every part of the album lies on the screen: the buttons and the frame's corners.
  const engine::Vec2 screen{static_cast<float>(shape.width), static_cast<float>(shape.height)};
  for (engine::Node* n : {album().nextButton->node(), album().previousButton->node(), album().closeButton.get(),
                          album().popupMenu->node()}) {
    SCOPED_TRACE(n->name);
    const engine::ui::Rect r = n->Get<engine::ui::RectLayout>()->screenRect();
    EXPECT_GE(r.xMin(), 0);
    EXPECT_GE(r.yMin(), 0);
    EXPECT_LE(r.xMax(), screen.x);
    EXPECT_LE(r.yMax(), screen.y);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BadgeAlbumScreenshotTest,
                         ::testing::Values(Shape{"1920x1080", 1920, 1080}, Shape{"1440x1080", 1440, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lobby_test
