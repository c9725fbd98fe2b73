/*
 * Assembles three screens of the lobby in code: the map, the endless-games menu and the unlock
 * notice. Each builder makes a frame, adds the screen's component, then creates the child nodes
 * and hands the component references to those it will drive. Button taps are bound to component
 * operations by name. Pictures start out in their locked look, and the lock components repaint
 * them once running. Siblings paint in creation order, so shadows and backgrounds are made before
 * what lies on them.
 */
#include "shell/map/MapBuilder.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "shell/catalogue/GameCatalogue.h"
#include "shell/map/GameLockUI.h"
#include "shell/map/IslandTemplates.h"
#include "shell/map/MapScroller.h"
#include "shell/map/MiniGameSelector.h"
#include "shell/map/NotificationManager.h"
#include "shell/map/ViewMap.h"
#include "shell/map/ViewMiniGames.h"
#include "shell/views/Builders.h"

namespace Games::Lobby {

using engine::Color;
using engine::Node;
using engine::Vec2;
using namespace engine::ui;

namespace {

constexpr Color kInk = Color::Rgb(0x5B3A8C);
constexpr Color kTitleShadow = Color::Rgb(0x7A4FC2);
constexpr Color kCream = Color::Rgb(0xFFF8E6);
constexpr Color kGold = Color::Rgb(0xFFC83D);
// A locked game's picture on the scroll bar.
constexpr Color kLockedThumb{0.6f, 0.65f, 0.75f, 1};

// Positions count from the anchor, with y growing upwards; without an anchor argument that is the
// parent's centre.
Node* MakeRect(Node* parent, const std::string& name, Vec2 pos, Vec2 size, Vec2 anchor = {0.5f, 0.5f}) {
  Node* n = Node::Create(name, parent);
  n->Add<RectLayout>()->Place(anchor, pos, size);
  return n;
}

Image* MakeDisc(Node* parent, const std::string& name, Vec2 pos, float diameter, Color colour) {
  Node* n = MakeRect(parent, name, pos, {diameter, diameter});
  auto* img = n->Add<Image>(engine::Sprite::Circle(diameter));
  img->color = colour;
  return img;
}

// The sprite is generated at the plate's own size, so the corner radius is in the same units as
// the size and isn't stretched.
Image* MakePlate(Node* parent, const std::string& name, Vec2 pos, Vec2 size, Color colour, float radius) {
  Node* n = MakeRect(parent, name, pos, size);
  auto* img = n->Add<Image>(engine::Sprite::RoundedRect(size, radius));
  img->color = colour;
  return img;
}

// A word in white with a soft purple shadow under it.
void MakeShadowedText(Node* parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size,
                      float fontSize, Label** word = nullptr) {
  Node* holder = MakeRect(parent, name, pos, size);
  // The shadow comes first so that the white word paints over it, 4 units to the right and 6 down.
  MakeText(holder, "Shadow", text, {4, -6}, size, fontSize, kTitleShadow);
  Label* w = MakeText(holder, "Word", text, {0, 0}, size, fontSize, Color::White());
  // The label is handed out only to a caller that passed a pointer; only the word is, so changing
  // its text would leave the shadow's as it was.
  if (word) *word = w;
}

// Puts a node at an anchor of its parent (a corner or an edge), keeping its size.
void AnchorAt(Node* n, Vec2 anchor, Vec2 offset) {
  // The node must already have a RectLayout, as MakeRect gives it; the pointer is used unchecked.
  auto* layout = n->Get<RectLayout>();
  layout->Place(anchor, offset, layout->sizeDelta());
}

// The arrows' idle animation: the arrow's icon nudges towards where it turns the map.
std::shared_ptr<engine::anim::AnimatorController> NudgeController(float direction) {
  auto clip = std::make_shared<engine::anim::AnimationClip>("Nudge", true);
  const float y = 220 * 0.04f;
  // The curve drives all three position components, so each key has to repeat y or the icon would
  // change height as it moves. For the 220 unit arrows y is 8.8. The icon goes 18 units out by
  // 0.45 s and is back at 0.9 s.
  clip->AddCurve("Icon", "position", engine::anim::PropertyKind::Floats, 3)
      .Key(0, {0, y, 0}, engine::anim::Interpolation::Smooth)
      .Key(0.45f, {direction * 18, y, 0}, engine::anim::Interpolation::Smooth)
      .Key(0.9f, {0, y, 0});
  // Longer than the last key, which leaves the icon at rest for 0.5 s before the clip ends.
  clip->SetLength(1.4f);
  auto controller = std::make_shared<engine::anim::AnimatorController>();
  controller->AddLayer("Base").AddState("Nudge", clip);
  return controller;
}

// Turns an item's centre, measured from the content's left edge, into the scroll value that
// centres it in the view. The ends are clamped. With nine games the content is 1664 wide and the
// view 1240, so 424 can scroll: the first item (centre 104) gives 0, the fifth (832) gives (832 -
// 620) / 424 = 0.5, and the seventh (1196) would pass 1 and is held there.
float ScrollOffsetFor(float itemCenter, float contentWidth, float viewWidth) {
  // Content that fits has nothing to scroll, and the division below would be by zero or a negative
  // width.
  if (contentWidth <= viewWidth) return 0;
  return std::clamp((itemCenter - viewWidth * 0.5f) / (contentWidth - viewWidth), 0.0f, 1.0f);
}

// The map's sea: larger than every screen shape, repeating its waves, and catching touches so
// nothing behind the map reacts.
void MakeSea(Node* content) {
  constexpr Vec2 kSeaSize{2700, 1700};
  // The sea's colour under its tiles, so no hairline between two tiles ever shows the screen.
  MakeRect(content, "SeaColour", {0, 0}, kSeaSize)->Add<Image>()->color = Color::Rgb(0x5BC8F5);
  // This image and the one under it keep touch catching on; the discs that are only decoration
  // switch it off.
  Node* sea = MakeRect(content, "Sea", {0, 0}, kSeaSize);
  auto* img = sea->Add<Image>(engine::Resources::LoadSprite("art/shapes/sea"));
  // A texture rectangle larger than 1 repeats the picture: one tile for each 512 units, about 5.3
  // across and 3.3 down.
  img->uvRect = {0, 0, kSeaSize.x / 512.0f, kSeaSize.y / 512.0f};
  // Calm shallows around the middle and a few far islets.
  MakeDisc(content, "Shallows", {0, 30}, 1000, Color(0.75f, 0.95f, 1, 0.35f))->catchesTouches = false;
  struct Deco {
    const char* path;
    Vec2 pos;
    float size;
    float alpha;
  };
  const Deco decos[] = {
      {"art/emoji/water_wave", {-560, 300}, 110, 0.45f}, {"art/emoji/water_wave", {560, 250}, 90, 0.4f},
      {"art/emoji/water_wave", {-880, 230}, 100, 0.4f},
      {"art/emoji/palm_tree", {-880, -190}, 130, 0.95f}, {"art/emoji/desert_island", {880, -190}, 150, 0.95f},
      {"art/emoji/cloud", {-420, 470}, 150, 0.85f},     {"art/emoji/cloud", {450, 470}, 120, 0.8f},
  };
  int i = 0;
  for (const Deco& d : decos) {
    // The running number keeps the node names apart, as several entries share a picture.
    Image* pic = MakePicture(content, "Deco" + std::to_string(i++), d.path, d.pos, {d.size, d.size});
    pic->color = Color(1, 1, 1, d.alpha);
  }
}

}  // namespace

// Null for a game with no catalogue row and for one whose row is not an endless mode, even if that
// row has a picture.
const char* EndlessPicturePath(GameName endlessGame) {
  const Games::GameModeRow* row = Games::FindGameMode(endlessGame);
  return row && row->mode == Games::GameMode::Endless ? row->endlessPicture : nullptr;
}

// Returns the map with its own parts wired. The scroll bar's items, locks and highlighter are all
// made here from kLevelChain, so a game added to the chain gets its item, and the content its
// width, without further change.
ViewMap* BuildViewMap(Node* parent) {
  ViewFrame f = MakeViewFrame(parent, "ViewMap", ViewDepth::Map);
  Node* c = f.content;
  MakeSea(c);
  auto* map = f.root->Add<ViewMap>();
  map->executionOrder = -100;  // its first frame comes before the view controller's
  map->currentGameToShow = static_cast<int>(GameName::CleanUp);
  map->speed = 0.5f;
  map->easeType = engine::Ease::InBack;
  map->totalMiniGames = 8;

  // ---- the island carousel
  constexpr float kIslandY = 45;
  // These are bare position markers, all on the island row's height. An island shown at 0.65 is
  // 806 wide, so one centred on a spawn point at 1700 has its near edge at 1297, well outside the
  // reference screen's half width of 960.
  map->centerPoint = engine::Ref<Node>(MakeRect(c, "CenterPoint", {0, kIslandY}, {10, 10}));
  map->leftSpawnPoint = engine::Ref<Node>(MakeRect(c, "LeftSpawnPoint", {-1700, kIslandY}, {10, 10}));
  map->rightSpawnPoint = engine::Ref<Node>(MakeRect(c, "RightSpawnPoint", {1700, kIslandY}, {10, 10}));
  map->gameParent = engine::Ref<Node>(MakeRect(c, "GameParent", {0, kIslandY}, {10, 10}));

  // ---- the title plate
  MakePlate(c, "TitlePlateShadow", {0, 420}, {860, 150}, Color::Rgb(0xE0A955), 70)->catchesTouches = false;
  MakePlate(c, "TitlePlate", {0, 430}, {860, 150}, kCream, 70)->catchesTouches = false;
  // Starts empty; the map holds the label so the title can be filled in later.
  map->gameNameText = engine::Ref<Label>(MakeText(c, "GameNameText", "", {0, 432}, {820, 130}, 88, kInk));

  // ---- the arrows: the left one turns towards the chain's start, the right one towards its end
  Button* left = MakeRoundButton(c, "LeftArrow", false, "back", {-780, kIslandY}, 220);
  // The left arrow is bound to Next and the right one to Previous. The operation names don't
  // follow the screen side, so keep the pairs as they are rather than matching them by name.
  left->onClick.AddListener(map, "NextButtonClicked");
  // The clip's "Icon" curve is resolved from the button's node, so the animator sits on the button
  // and not on the icon.
  left->node()->Add<engine::anim::Animator>(NudgeController(-1));
  map->leftArrow = engine::Ref<Button>(left);
  Button* right = MakeRoundButton(c, "RightArrow", false, "next", {780, kIslandY}, 220);
  right->onClick.AddListener(map, "PreviousButtonClicked");
  right->node()->Add<engine::anim::Animator>(NudgeController(1));
  map->rightArrow = engine::Ref<Button>(right);

  // ---- the scroll bar of games
  constexpr Vec2 kPanel{1340, 250};
  constexpr float kPanelY = -395;
  constexpr float kViewWidth = 1240, kViewHeight = 190;
  constexpr float kItem = 160, kStep = 182, kPad = 24;
  // Padding at both ends, one step between neighbouring centres and one whole item: 48 + 182 * 8 +
  // 160 = 1664 for nine games. The step is 22 wider than an item, which is the gap between discs.
  const float contentWidth = kPad * 2 + kStep * (Games::kLevelChain.size() - 1) + kItem;
  MakePlate(c, "ScrollPanelShadow", {0, kPanelY - 10}, kPanel, Color::Rgb(0x2F8FC4), 60)->catchesTouches = false;
  MakePlate(c, "ScrollPanel", {0, kPanelY}, kPanel, Color(1, 1, 1, 0.9f), 60);
  Node* viewportNode = MakeRect(c, "ScrollViewport", {0, kPanelY + 14}, {kViewWidth, kViewHeight});
  // Alpha 0 paints nothing, but the image keeps its touch catching, so the gaps between items
  // still have a surface inside the viewport.
  viewportNode->Add<Image>()->color = Color(1, 1, 1, 0);
  viewportNode->Add<ClipMask>();
  auto* scroll = viewportNode->Add<ScrollView>();
  scroll->horizontal = true;
  scroll->vertical = false;
  scroll->movementType = ScrollMovement::Elastic;
  Node* contentNode = Node::Create("ScrollContent", viewportNode);
  // Anchor and pivot are both at the left middle, so scroll position 0 shows the first item and
  // item positions can be counted from the content's left edge, as ScrollOffsetFor expects.
  contentNode->Add<RectLayout>()->Place({0, 0.5f}, {0, 0}, {contentWidth, kViewHeight}, {0, 0.5f});
  scroll->content = engine::Ref<RectLayout>(contentNode->Get<RectLayout>());
  scroll->viewport = engine::Ref<RectLayout>(viewportNode->Get<RectLayout>());
  map->scrollRect = engine::Ref<ScrollView>(scroll);
  map->scrollRectContainer = engine::Ref<Node>(contentNode);

  Node* barNode = MakeRect(c, "Scrollbar", {0, kPanelY - 100}, {kViewWidth - 40, 18});
  barNode->Add<Image>()->color = Color::Rgb(0xCFE9F7);
  Node* sliding = Node::Create("SlidingArea", barNode);
  sliding->Add<RectLayout>()->Stretch();
  Node* handle = Node::Create("Handle", sliding);
  // The handle starts stretched over the whole sliding area.
  handle->Add<RectLayout>()->Stretch();
  handle->Add<Image>()->color = Color::Rgb(0x4DB3FF);
  auto* bar = barNode->Add<Scrollbar>();
  bar->handleRect = engine::Ref<RectLayout>(handle->Get<RectLayout>());
  bar->direction = SlideDirection::LeftToRight;
  // The bar is linked after its handle and direction are set; the scroll view and the bar then
  // share one horizontal value.
  scroll->horizontalScrollbar = engine::Ref<Scrollbar>(bar);

  Node* mark = nullptr;
  for (size_t i = 0; i < Games::kLevelChain.size(); ++i) {
    const GameName game = Games::kLevelChain[i];
    // The item's centre, from the content's left edge: 104 for the first, 286 for the second. The
    // same x places the item and gives its scroll offset, so the two can't drift apart.
    const float x = kPad + kStep * static_cast<float>(i) + kItem * 0.5f;
    Node* item = Node::Create("Scroller_" + Games::ToString(game), contentNode);
    item->Add<RectLayout>()->Place({0, 0.5f}, {x, 0}, {kItem, kItem});
    if (i == 0) {
      // The highlighter starts on the first island's item, behind its disc.
      mark = MakeRect(item, "Highlighter", {0, 0}, {kItem + 28, kItem + 28});
      auto* glow = mark->Add<Image>(engine::Sprite::Circle(kItem + 28));
      glow->color = kGold;
      glow->catchesTouches = false;
    }
    MakeDisc(item, "Disc", {0, 0}, kItem, Color::Rgb(0xFFF3D6));
    auto* scroller = item->Add<MapScroller>();
    scroller->currentGameName = game;
    scroller->scrollOffset = ScrollOffsetFor(x, contentWidth, kViewWidth);
    auto* button = item->Add<Button>();
    // The item node has no image of its own, so the button's look is tied to the disc, which must
    // exist by now for Find to succeed.
    button->targetGraphic = engine::Ref<Graphic>(item->Find("Disc")->Get<Image>());
    // The text has to match the name MapScroller registers in its ENGINE_OPS; a rename there needs
    // the same change here.
    button->onClick.AddListener(scroller, "GameSelected");

    Node* pictureNode = MakeRect(item, "Picture", {0, 4}, {112, 112});
    auto* picture = pictureNode->Add<Image>(GamePicture(game));
    picture->preserveAspect = true;
    picture->catchesTouches = false;
    // GameLockUI paints nothing for a locked game, so the locked tint has to be set here.
    picture->color = kLockedThumb;
    Image* lock = MakePicture(item, "Lock", "art/emoji/lock", {48, -46}, {74, 74});
    auto* lockUI = item->Add<GameLockUI>();
    lockUI->gameName = game;
    lockUI->gameImage = engine::Ref<Image>(picture);
    lockUI->lockImage = engine::Ref<Image>(lock);
    // The list follows the chain, so entry i is the lock of kLevelChain[i].
    map->gameLockList.emplace_back(lockUI);
  }
  map->highlighter = engine::Ref<Node>(mark);

  // ---- the corner buttons
  Button* home = MakeRoundButton(c, "HomeButton", false, "home", {0, 0}, 190);
  // Made at the centre, then moved to the top left corner. The centre lies 135 in and 130 down, so
  // with a radius of 95 the button keeps margins of 40 and 35 on any screen shape.
  AnchorAt(home->node(), {0, 1}, {135, -130});
  home->onClick.AddListener(map, "HomeButton");

  Button* games = MakeRoundButton(c, "MiniGamesButton", true, "video_game", {0, 0}, 230);
  AnchorAt(games->node(), {1, 1}, {-160, -150});
  games->onClick.AddListener(map, "MiniGameClicked");
  Node* gamesWord = MakeRect(c, "MiniGamesWord", {0, 0}, {320, 70});
  // Anchored to the same corner as the button so the two move together. The word's centre is 155
  // below the button's: 115 for the button's half, 35 for its own, and 5 between them.
  AnchorAt(gamesWord, {1, 1}, {-160, -305});
  MakeShadowedText(gamesWord, "Word", "Fun Games", {0, 0}, {320, 70}, 50);
  map->miniGameButton = engine::Ref<Node>(games->node());
  return map;
}

// Builds the menu with one tile for each endless mode. The tiles are kept in miniGameSelectorList
// in the order they are made.
ViewMiniGames* BuildViewMiniGames(Node* parent) {
  ViewFrame f = MakeViewFrame(parent, "ViewMiniGames", ViewDepth::MiniGames);
  Node* c = f.content;
  {
    // The inner scope keeps this name apart from the back button's variable further down.
    Node* back = Node::Create("Background", c);
    // Stretched rather than sized, so the background fills the content at any screen shape.
    back->Add<RectLayout>()->Stretch();
    back->Add<Image>()->color = Color::Rgb(0xFFE3F1);
  }
  MakeDisc(c, "BlobA", {-760, -360}, 640, Color::Rgb(0xFFF4C2))->catchesTouches = false;
  MakeDisc(c, "BlobB", {780, 380}, 560, Color::Rgb(0xD6F1FF))->catchesTouches = false;
  MakePicture(c, "ConfettiL", "art/emoji/confetti", {-560, 440}, {130, 130});
  MakePicture(c, "ConfettiR", "art/emoji/party_popper", {560, 440}, {130, 130});
  MakeShadowedText(c, "Title", "Fun Games", {0, 440}, {900, 150}, 110);

  auto* menu = f.root->Add<ViewMiniGames>();
  // Authored hidden: the view controller does not hide this view at start.
  f.camera->SetEnabled(false);
  f.canvas->SetEnabled(false);
  Button* back = MakeRoundButton(c, "BackButton", true, "back", {0, 0}, 190);
  AnchorAt(back->node(), {0, 1}, {135, -130});
  back->onClick.AddListener(menu, "BackButtonClicked");

  constexpr Vec2 kTile{380, 400};
  constexpr float kColumns[] = {-630, -210, 210, 630};
  constexpr float kRows[] = {125, -300};
  // The endless modes in the chain order of their levels (the order the tiles pop in).
  for (size_t i = 0; i < Games::kEndlessModes.size(); ++i) {
    // Each game in kEndlessModes must have a catalogue row, as the result is used without a check.
    const Games::GameModeRow& look = *Games::FindGameMode(Games::kEndlessModes[i]);
    // Filled row by row: i = 5 is column 1 of row 1, at {-210, -300}. Two rows of four hold eight
    // tiles, and a ninth mode would need another entry in kRows.
    const Vec2 pos{kColumns[i % 4], kRows[i / 4]};
    Node* tile = MakeRect(c, std::string("Tile_") + Games::ToString(look.game), pos, kTile);
    MakePlate(tile, "CardShadow", {0, -10}, kTile, Color::Rgb(0xE7A9C8), 70)->catchesTouches = false;
    // Unlike its shadow, the card keeps touch catching on: it is the surface of the tile's button.
    Image* card = MakePlate(tile, "Card", {0, 0}, kTile, Color::White(), 70);
    Node* pictureNode = MakeRect(tile, "Picture", {0, 40}, {290, 290});
    auto* picture = pictureNode->Add<Image>(engine::Resources::LoadSprite(look.endlessPicture));
    picture->preserveAspect = true;
    picture->catchesTouches = false;
    MakeText(tile, "Name", look.displayName, {0, -150}, {360, 70}, 48, kInk);
    Image* lock = MakePicture(tile, "Lock", "art/emoji/lock", {0, 40}, {150, 150});

    // The selector starts out locked and reads the real state in its OnStart, so the picture and
    // lock need no locked look here.
    auto* selector = tile->Add<MiniGameSelector>();
    selector->gameName = look.game;
    selector->gameText = look.displayName;
    selector->gameImage = engine::Ref<Image>(picture);
    selector->lockImage = engine::Ref<Image>(lock);
    auto* button = tile->Add<Button>();
    button->targetGraphic = engine::Ref<Graphic>(card);
    button->onClick.AddListener(selector, "SelectGame");
    menu->miniGameSelectorList.emplace_back(selector);
  }
  return menu;
}

NotificationManager* BuildNotificationManager(Node* parent) {
  PopupFrame p = MakePopupFrame(parent, "NotificationPopup", "New game!", {1040, 812});
  auto* notice = p.panel->Add<NotificationManager>();
  AttachTint(notice, p);
  // Meant for endless games only, since EndlessPicturePath gives null for others.
  auto picture = [](GameName g) { return engine::Resources::LoadSprite(EndlessPicturePath(g)); };
  notice->toyCollectInfinite = picture(GameName::ToyCollectFun);
  notice->candyCollectInfinite = picture(GameName::candyCollectFun);
  notice->fruitSliceInfinite = picture(GameName::fruitSliceeFun);
  notice->cottonCandyInfinite = picture(GameName::cottonCandyFun);
  notice->popcornMakerInfinite = picture(GameName::popcornMakerFun);
  notice->coffeeMakerInfinite = picture(GameName::CoffeeMakerFun);
  notice->fastfoodMakerInfinite = picture(GameName::FastFoodMakerFun);
  notice->juiceMakerInfinite = picture(GameName::JuiceMakerFun);

  MakeDisc(p.body, "Halo", {-250, 20}, 350, Color::Rgb(0xFFE58A))->catchesTouches = false;
  Node* imageNode = MakeRect(p.body, "Image", {-250, 20}, {300, 300});
  // Starts with one of the pictures loaded above, so those assignments have to come first.
  auto* image = imageNode->Add<Image>(notice->toyCollectInfinite);
  image->preserveAspect = true;
  image->catchesTouches = false;
  notice->image = engine::Ref<Image>(image);
  notice->message = engine::Ref<Label>(
      MakeText(p.body, "Message", "A new fun game is open!", {190, 40}, {480, 220}, 58, kInk));
  // The message box is 480 wide; wrapping lets a longer text run on to further lines within its
  // 220 height.
  notice->message->wrap = true;

  Button* play = MakePillButton(p.panel, "PlayButton", "green", "play", "Play", {0, -265}, {440, 0});
  play->onClick.AddListener(notice, "OpenMiniGames");
  Button* close = MakeRoundButton(p.panel, "CloseButton", true, "cross", {470, 340}, 150);
  close->onClick.AddListener(notice, "MessageHide");
  return notice;
}

}  // namespace Games::Lobby
