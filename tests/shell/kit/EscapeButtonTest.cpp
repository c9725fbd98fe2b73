// The lobby's back key: what it opens or closes with each lobby object present or absent.
#include "KitFixture.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "shell/catalogue/GameManager.h"
#include "shell/kit/EscapeButtonManager.h"
#include "shell/services/AdNetwork.h"

#include "engine/ui/Group.h"
#include "shell/views/RateUsPopup.h"
#include "shell/views/UIPopUPMenu.h"
#include "shell/views/ViewLoading.h"
#include "shell/views/ViewPopups.h"

using namespace engine;
using kit_test::KitTest;

using EscapeButton = KitTest;

TEST_F(EscapeButton, RegistersItself) {
  auto* e = Node::Create("Escape")->Add<Games::Lobby::EscapeButtonManager>();
  // No frame has run yet: the instance is registered while the component is being added.
  EXPECT_EQ(Games::Lobby::EscapeButtonManager::instance.get(), e);
}


namespace {

// The first flags say which objects exist and default to a complete lobby; the rest say what is
// open or running and default to nothing. Designated initialisers must follow this order, so
// moving a member can break the table of cases.
struct Lobby {
  bool manager = true, popups = true, loadingView = true, rateUsPopup = true;
  Games::GameName current = Games::GameName::None;
  bool loading = false, rateUs = false, exitToHome = false, exitGame = false, ad = false;
};

struct Visible {
  bool exitToHome, exitGame, rateUs;
  bool operator==(const Visible&) const = default;
};

// Lets a failed comparison print the three flags by name. It has to stay in the namespace of
// Visible, where the test library's printing finds it.
std::ostream& operator<<(std::ostream& os, const Visible& v) {
  return os << "{exitToHome " << v.exitToHome << ", exitGame " << v.exitGame << ", rateUs " << v.rateUs << "}";
}

// The popup gets its Group before the menu component is added, the same order as for RateUsPopup
// in Build().
UIPopUPMenu* MakePopup(Node* parent, const char* name) {
  Node* n = Node::Create(name, parent);
  n->Add<ui::Group>();
  return n->Add<UIPopUPMenu>();
}

struct BackKey : KitTest {
  Ref<UIPopUPMenu> exitToHome, exitGame;
  Ref<RateUsPopup> rateUs;
  Ref<Games::Lobby::ViewLoading> loading;
  Ref<Games::Lobby::AdPanel> adPanel;

  // Builds the objects, runs one frame, then applies the state. The order matters: the popups hide
  // themselves on that frame, so one shown earlier would be closed again.
  void Build(const Lobby& l) {
    Node* root = Node::Create("Lobby");
    if (l.manager) Node::Create("GameManager", root)->Add<Games::GameManager>()->currentGameName = l.current;
    Node::Create("EscapeButtonManager", root)->Add<Games::Lobby::EscapeButtonManager>();
    Node* popupsNode = Node::Create("ViewPopups", root);
    // Both questions are built even when the container is left out, so Now() can read them in
    // every case.
    exitToHome = MakePopup(popupsNode, "ExitToHome");
    exitGame = MakePopup(popupsNode, "ExitGame");
    if (l.popups) {
      auto* popups = popupsNode->Add<Games::Lobby::ViewPopups>();
      popups->ExitToHomePopUpMenu = exitToHome;
      popups->ExitGamePopupMenu = exitGame;
    }
    if (l.loadingView) loading = Node::Create("ViewLoading", root)->Add<Games::Lobby::ViewLoading>();
    if (l.rateUsPopup) {
      Node* n = Node::Create("RateUs", root);
      n->Add<ui::Group>();
      rateUs = n->Add<RateUsPopup>();
    }
    if (l.ad) adPanel = Games::Lobby::AdPanel::Build(root);
    h.Frame();  // first frame: the popups hide themselves, the loading view registers
    if (l.ad) adPanel->Present(Games::Lobby::AdPanel::Kind::Rewarded, 10, [] {}, [] {});
    if (auto* v = loading.get()) v->isLoading = l.loading;
    if (l.rateUs) rateUs->Show(false);
    // Shown without animation, so the popup counts as visible when the key is pressed.
    if (l.exitToHome) exitToHome->Show(false);
    if (l.exitGame) exitGame->Show(false);
  }

  // The press is fed in and handled on the next frame; the further half second lets an animated
  // popup reach its final state before Now() reads it.
  void PressBack() {
    Input::FeedBack();
    h.Frame();
    h.Seconds(0.5);  // animated shows have run
  }

  Visible Now() {
    return {exitToHome->isVisible, exitGame->isVisible, rateUs ? rateUs->isVisible : false};
  }
};

}  // namespace

TEST_F(BackKey, DecidesByLoadingRateUsOpenQuestionsAndWhereThePlayerIs) {
  using G = Games::GameName;
  // The cases fix the precedence. Loading blocks the key even with rate-us open; rate-us is closed
  // before an open question counts; an open question stops a second one; only then does the
  // current game choose between exit-to-home and exit-game. Without the GameManager or the popup
  // container no question appears.
  const struct {
    const char* what;
    Lobby lobby;
    Visible after;
  } cases[] = {
      {"lobby, nothing open: the exit-game question", {}, {false, true, false}},
      {"in a game: the exit-to-home question", {.current = G::CoffeeMaker}, {true, false, false}},
      {"endless mode: the exit-to-home question", {.current = G::fruitSliceeFun}, {true, false, false}},
      {"exit-to-home open: nothing", {.current = G::CoffeeMaker, .exitToHome = true}, {true, false, false}},
      {"exit-game open: nothing", {.exitGame = true}, {false, true, false}},
      {"exit-game open in a game: nothing", {.current = G::JuiceMaker, .exitGame = true}, {false, true, false}},
      {"loading: nothing", {.loading = true}, {false, false, false}},
      {"rate-us open: only closed", {.rateUs = true}, {false, false, false}},
      {"rate-us open while loading: nothing", {.loading = true, .rateUs = true}, {false, false, true}},
      {"rate-us and exit-game open: rate-us closed", {.rateUs = true, .exitGame = true}, {false, true, false}},
      {"no global state: nothing", {.manager = false}, {false, false, false}},
      {"no popup container: nothing", {.popups = false}, {false, false, false}},
      {"no popup container, rate-us open: closed", {.popups = false, .rateUs = true}, {false, false, false}},
      {"no loading view or rate-us: the question", {.loadingView = false, .rateUsPopup = false}, {false, true, false}},
      {"an ad on screen in a game: only the ad closed", {.current = G::ToyCollectFun, .ad = true}, {false, false, false}},
  };
  for (const auto& c : cases) {
    Build(c.lobby);
    PressBack();
    EXPECT_EQ(Now(), c.after) << c.what;
    // Only the ad case has a panel. There the press must close the ad and must not also raise the
    // exit-to-home question.
    if (auto* ad = adPanel.get()) {
      EXPECT_FALSE(ad->isShowing()) << c.what;
    }
    Destroy(exitToHome->node()->root());
    h.Frame();
    // Build() assigns these three only when the case asks for them, so they are cleared here to
    // keep one case from reading the objects of the one before. The two questions are assigned on
    // every build.
    rateUs = nullptr;
    loading = nullptr;
    adPanel = nullptr;
  }
}

TEST_F(BackKey, RateUsClosesAtOnceAndOnlyOnTheFrameOfThePress) {
  Build({.rateUs = true});
  h.Seconds(1);
  EXPECT_EQ(Now(), (Visible{false, false, true})) << "nothing without the key";
  Input::FeedBack();
  // A single frame instead of PressBack(), which shows that rate-us closes without an animation
  // and that the same press does not go on to open the exit-game question.
  h.Frame();
  EXPECT_FALSE(rateUs->isVisible);
  EXPECT_FALSE(exitGame->isVisible);
}

TEST_F(BackKey, PressingAgainWhileTheQuestionIsOpenDoesNothing) {
  Build({.current = Games::GameName::PopcornMaker});
  PressBack();
  ASSERT_EQ(Now(), (Visible{true, false, false}));
  // The second press neither closes the question nor stacks the other one on top.
  PressBack();
  EXPECT_EQ(Now(), (Visible{true, false, false}));
  // Once answered, the key asks again.
  exitToHome->Hide(false);
  PressBack();
  EXPECT_EQ(Now(), (Visible{true, false, false}));
}

