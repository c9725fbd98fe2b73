#pragma once
// Builders of the lobby's views and popups and of the game scenes' intro and level-complete popup,
// each with its authored settings and look (reference resolution 1920 x 1080, landscape; big,
// bright, rounded touch targets). Each returns the component it made; references to other lobby
// objects (the view controller's views, the map's popups) are for the lobby builder to set.
//
// Every view is a node with a camera (drawing nothing of the world, not clearing) at the depth
// that gives the lobby its draw order, a child "UICanvas" (a camera canvas) and its child
// "ViewContent". Popups are a node that holds a dimming "Tint" (behind) and the popup's "Panel"
// (the UIPopUPMenu with its canvas group); the builders return the popup component.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

class UIPopUPMenu;
class PrivacyPolicy;
class RateUsPopup;
class ViewSubMenu;
class LevelSelect;
class GameOverCleanUp;
class UIErrorPopupMiniGame;

namespace Games::GameOver {
class EndlessGameOver;
}

namespace Games::Lobby {

class UIView;
class ViewBlink;
class ViewLoading;
class ViewMainMenu;
class ViewPopups;
class ViewWelcome;
class ViewGameOver;
class ViewController;
class Intro;
class CommonTween;
class ViewBadge;

// Camera depths: the draw order of the lobby's views above the game scenes (depth 0).
namespace ViewDepth {
inline constexpr float Map = 10;
inline constexpr float MiniGames = 12;
inline constexpr float SubMenu = 14;
inline constexpr float MainMenu = 16;
inline constexpr float Badge = 17;  // the badge album, opened over the title menu
inline constexpr float Welcome = 18;
inline constexpr float GameOver = 19;
inline constexpr float GameDialog = 40;  // a game scene's level-complete or game-over dialog
inline constexpr float Loading = 60;     // above the map and every game scene
inline constexpr float Popups = 80;      // the lobby popups and the exit questions
inline constexpr float Blink = 100;      // above everything
}  // namespace ViewDepth

// ---- parts for other builders

struct ViewFrame {
  engine::Node* root = nullptr;     // carries the camera (and the view component, added by the caller)
  engine::Camera* camera = nullptr;
  engine::ui::Canvas* canvas = nullptr;  // on "UICanvas"
  engine::Node* content = nullptr;  // "ViewContent", stretched over the canvas
};
// A view's node, camera, "UICanvas" and "ViewContent". Add the view component to `root`.
ViewFrame MakeViewFrame(engine::Node* parent, const std::string& name, float depth);

struct PopupFrame {
  engine::Node* root = nullptr;   // stretched over the parent; holds tint and panel
  engine::ui::Image* tint = nullptr;
  engine::Node* panel = nullptr;  // the popup's node (with its group): add the popup component here
  engine::Node* body = nullptr;   // the cream inner area of the frame, for the content
  engine::ui::Label* title = nullptr;
};
// A popup frame: the dimming layer and a purple frame with a title ribbon, `size` units large.
PopupFrame MakePopupFrame(engine::Node* parent, const std::string& name, const std::string& title,
                          engine::Vec2 size = {1000, 780});
// Sets the popup's tint, the way every builder here does (use after adding the component).
void AttachTint(UIPopUPMenu* popup, const PopupFrame& frame);

// A big pill button with an emoji and an optional word. `colour`: "green", "blue", "orange", "pink".
engine::ui::Button* MakePillButton(engine::Node* parent, const std::string& name, const std::string& colour,
                                   const std::string& emoji, const std::string& text, engine::Vec2 pos,
                                   engine::Vec2 size = {420, 175});
// A round button (blue, or orange) with an emoji on it.
engine::ui::Button* MakeRoundButton(engine::Node* parent, const std::string& name, bool orange,
                                    const std::string& emoji, engine::Vec2 pos, float diameter = 200);
// A text of the look (rounded bold letters).
engine::ui::Label* MakeText(engine::Node* parent, const std::string& name, const std::string& text, engine::Vec2 pos,
                            engine::Vec2 size, float fontSize, engine::Color colour,
                            engine::ui::TextPlacement placement = engine::ui::TextPlacement::MiddleCenter);
// A picture from the assets ("art/emoji/star"), aspect kept.
engine::ui::Image* MakePicture(engine::Node* parent, const std::string& name, const std::string& path,
                               engine::Vec2 pos, engine::Vec2 size);
// The button of that name below `root` (null when none).
engine::ui::Button* FindButton(const engine::Node* root, const std::string& name);

// ---- the lobby's views

ViewMainMenu* BuildViewMainMenu(engine::Node* parent);
ViewBlink* BuildViewBlink(engine::Node* parent);
ViewLoading* BuildViewLoading(engine::Node* parent);
// `bindEntry` is called for each entry of the content template with the entry's play button, so
// the lobby can bind it (the entries are copied with their bound listeners).
ViewSubMenu* BuildViewSubMenu(engine::Node* parent,
                              const std::function<void(LevelSelect*, engine::ui::Button*)>& bindEntry = {});
// The exit questions: leave the game for the lobby, leave the app.
ViewPopups* BuildViewPopups(engine::Node* parent);
ViewWelcome* BuildViewWelcome(engine::Node* parent);
ViewGameOver* BuildViewGameOver(engine::Node* parent);
ViewController* BuildViewController(engine::Node* parent);
// An always-shown view that holds the lobby's popups (privacy, rate-us, the map's notices); only
// a shown popup catches touches on it.
UIView* BuildLobbyPopupLayer(engine::Node* parent);
// The one pulse driver of revive buttons.
CommonTween* BuildCommonTween(engine::Node* parent);
// The badge album, hidden until the title menu opens it: a popup frame with a counter, pages of
// six badge slots (one slot per badge of the default list), big previous and next buttons, page
// dots and a close button. Part of the build with the services and the sound only (null
// otherwise). The stored list (BadgeInventory) must be created before it.
ViewBadge* BuildViewBadge(engine::Node* parent);

// ---- popups (parent: a node under a shown canvas, e.g. the popup layer's content)

PrivacyPolicy* BuildPrivacyPolicy(engine::Node* parent);
RateUsPopup* BuildRateUsPopup(engine::Node* parent);
// A message popup with a picture and an OK button that closes it (e.g. a locked island).
UIPopUPMenu* BuildMessagePopup(engine::Node* parent, const std::string& name, const std::string& title,
                               const std::string& emoji, const std::string& message);
// The locked endless game popup; its `gameName` text names the game.
UIErrorPopupMiniGame* BuildUIErrorPopupMiniGame(engine::Node* parent);

// ---- game scenes

// The intro overlay of a level scene, stretched over `parent` (a node of the game's interface;
// with no canvas above it the intro gets a canvas of its own). `speech` is the bubble's text.
Intro* BuildIntro(engine::Node* parent, const std::string& speech = "Let's cook! Help me make yummy food!");
// The level-complete popup of a level scene, hidden until shown. Its buttons are below the popup
// as "ReplayButton", "HomeButton" and "NextButton" (FindButton), for the level to bind.
GameOverCleanUp* BuildGameOverCleanUp(engine::Node* parent);
// The game-over dialog of an endless scene, hidden until shown: the popup with the score texts
// ("CurrentScore", "BestScore"), the revive button ("ReviveButton", bound to Revive with its own
// object, and the popup's pulsing revive button) and "HomeButton" and "ReplayButton" (bound to the
// dialog's HomeButton and ReplayButton). `addDialog` adds the mode's dialog component to the node
// it is given; BuildEndlessGameOver<Dialog> below does that with the mode's class.
Games::GameOver::EndlessGameOver* BuildEndlessGameOverWith(
    engine::Node* parent, const std::function<Games::GameOver::EndlessGameOver*(engine::Node*)>& addDialog);
template <class Dialog>
Dialog* BuildEndlessGameOver(engine::Node* parent) {
  return static_cast<Dialog*>(BuildEndlessGameOverWith(parent, [](engine::Node* n) { return n->Add<Dialog>(); }));
}

// Display name of a level game for the interface ("Cotton Candy"), and its emoji picture.
std::string LevelDisplayName(int gameNameValue);
std::string LevelPicture(int gameNameValue);

}  // namespace Games::Lobby
