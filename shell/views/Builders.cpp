/*
 * Builds the lobby's views, popups and in-game dialogs in code, as trees of nodes with their
 * components. A view starts from MakeViewFrame, which supplies camera, canvas and content node; a
 * popup starts from MakePopupFrame, gets its component on the panel and then its tint through
 * AttachTint. Small helpers make the texts, pictures and buttons inside. A builder then gives the
 * controlling component references to the nodes it drives, ties the buttons to it by handler name
 * or by a bound lambda, and returns the component. Siblings are drawn in the order they are made,
 * so the order of the calls decides what covers what.
 */
#include "shell/views/Builders.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonImage.h"
#include "engine/core/Log.h"
#include "engine/render/Particles.h"
#include "engine/render/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/Group.h"
#include "engine/ui/RectLayout.h"
#include "shell/catalogue/GameCatalogue.h"
#include "shell/catalogue/GameName.h"
#include "shell/services/Badge.h"
#include "shell/views/BadgeUI.h"
#include "shell/views/EndlessGameOver.h"
#include "shell/views/GameOverCleanUp.h"
#include "shell/views/GameOverStarAnimationUI.h"
#include "shell/views/Intro.h"
#include "shell/views/Neighbours.h"
#include "shell/views/PrivacyPolicy.h"
#include "shell/views/RateUsPopup.h"
#include "shell/views/UIErrorPopupMiniGame.h"
#include "shell/views/UIPopUPMenu.h"
#include "shell/views/ViewBlink.h"
#include "shell/views/ViewController.h"
#include "shell/views/ViewLoading.h"
#include "shell/views/ViewMainMenu.h"
#include "shell/views/ViewPopups.h"
#include "shell/views/ViewSubMenu.h"
#include "shell/views/ViewWelcome.h"

namespace Games::Lobby {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::anim::AnimationClip;
using engine::anim::AnimatorController;
using engine::anim::Interpolation;
using namespace engine::ui;

namespace {

// The palette of the lobby.
constexpr Color kInk = Color::Rgb(0x5B3A8C);        // titles and words on cream
constexpr Color kSoftInk = Color::Rgb(0x7B6A9A);    // smaller words
constexpr Color kWhite = Color::White();
constexpr Color kSky = Color::Rgb(0x8ED8F8);
constexpr Color kTitleShadow = Color::Rgb(0x7A4FC2);
// Height divided by width: a pill 560 wide comes out about 233 high.
constexpr float kButtonAspect = 100.0f / 240.0f;  // pill shapes
constexpr float kRoundAspect = 124.0f / 120.0f;   // round button shapes

// The position is an offset from the anchor point of the parent, by default its centre, with y
// growing upwards. An anchor of {1, 1} therefore needs negative offsets to stay inside the parent.
Node* MakeRect(Node* parent, const std::string& name, Vec2 pos, Vec2 size, Vec2 anchor = {0.5f, 0.5f}) {
  Node* n = Node::Create(name, parent);
  n->Add<RectLayout>()->Place(anchor, pos, size);
  return n;
}

Node* MakeStretched(Node* parent, const std::string& name) {
  Node* n = Node::Create(name, parent);
  n->Add<RectLayout>()->Stretch();
  return n;
}

// The image keeps catching touches, unlike those of MakePicture, so callers that lay one over
// something pressable switch that off themselves. With radius 0 no sprite is set, and several
// callers put a circle there instead.
Image* MakeFlat(Node* parent, const std::string& name, Vec2 pos, Vec2 size, Color colour, float radius = 0) {
  Node* n = MakeRect(parent, name, pos, size);
  auto* img = n->Add<Image>();
  img->color = colour;
  if (radius > 0) img->sprite = engine::Sprite::RoundedRect(size, radius);
  return img;
}

// A full-size backdrop over the whole canvas: flat colour, catches touches so nothing behind the
// view reacts.
Image* MakeBackdrop(Node* parent, const std::string& name, Color colour) {
  Node* n = MakeStretched(parent, name);
  auto* img = n->Add<Image>();
  img->color = colour;
  return img;
}

// ---- animation clips

std::shared_ptr<AnimatorController> SingleState(const std::string& state, std::shared_ptr<AnimationClip> clip) {
  // The controller holds one layer with one state, which is all these looping or one-shot
  // animations need. It keeps no link to a node, so several animators can share it, as the three
  // stars of the game over popup do.
  auto c = std::make_shared<AnimatorController>();
  c->AddLayer("Base").AddState(state, std::move(clip));
  return c;
}

// A child "Bob" of `holder` moving up and down by `height` every `period` seconds, starting at
// `phase` (0..1) of its cycle.
std::shared_ptr<AnimationClip> HopClip(float height, float period, float phase, bool squash) {
  auto clip = std::make_shared<AnimationClip>("Hop", true);
  const float t0 = 0, t1 = period * 0.5f, t2 = period;
  // Keys shifted by the phase: the same wave, started later in the cycle.
  auto y = [&](float t) {
    // The wave is read at the shifted place and wrapped back into 0..1 by dropping the whole part,
    // which works because neither time nor phase is negative. With height 90 and phase 1/3, t = 0
    // gives u = 0.333, tri = 0.667 and y = 60; at a quarter of the period u = 0.583, tri = 0.833
    // and y = 75.
    float u = t / period + phase;
    u -= static_cast<int>(u);
    float tri = u < 0.5f ? u * 2 : (1 - u) * 2;  // 0 -> 1 -> 0
    return height * tri;
  };
  auto& pos = clip->AddCurve("Bob", "position", engine::anim::PropertyKind::Floats, 3);
  const int steps = 8;
  // Nine keys, from 0 to the full period. The last wraps round to the same u as the first, so both
  // hold the same height and the loop closes without a jump whatever the phase is.
  for (int i = 0; i <= steps; ++i) {
    float t = period * i / steps;
    pos.Key(t, {0, y(t), 0}, Interpolation::Smooth);
  }
  if (squash) {
    auto& sc = clip->AddCurve("Bob", "scale", engine::anim::PropertyKind::Floats, 3);
    // This curve also ends on its first value, so that the scale does not jump when the clip
    // starts again.
    sc.Key(t0, {1.08f, 0.92f, 1}, Interpolation::Smooth).Key(t1, {0.96f, 1.05f, 1}, Interpolation::Smooth)
        .Key(t2, {1.08f, 0.92f, 1});
  }
  clip->SetLength(period);
  return clip;
}

std::shared_ptr<AnimationClip> SpinClip(float period) {
  auto clip = std::make_shared<AnimationClip>("Spin", true);
  // A full turn ends in the orientation it began with, so the loop has no visible seam. The angle
  // falls, which turns the picture clockwise.
  clip->AddCurve("Bob", "rotation.z").Key(0, {0}).Key(period, {-360});
  clip->SetLength(period);
  return clip;
}

std::shared_ptr<AnimationClip> PulseClip(float scaleTo, float period) {
  auto clip = std::make_shared<AnimationClip>("Pulse", true);
  // The empty path addresses the node that carries the animator, whereas the hop and spin clips
  // move a child called "Bob". The scale is back at 1 at the end, ready for the next round.
  clip->AddCurve("", "scale", engine::anim::PropertyKind::Floats, 3)
      .Key(0, {1, 1, 1}, Interpolation::Smooth)
      .Key(period * 0.5f, {scaleTo, scaleTo, 1}, Interpolation::Smooth)
      .Key(period, {1, 1, 1});
  clip->SetLength(period);
  return clip;
}

std::shared_ptr<AnimationClip> StarPopClip() {
  auto clip = std::make_shared<AnimationClip>("Pop", false);
  clip->AddCurve("", "scale", engine::anim::PropertyKind::Floats, 3)
      .Key(0, {0, 0, 1})
      .Key(0.22f, {1.35f, 1.35f, 1}, Interpolation::Smooth)
      .Key(0.4f, {1, 1, 1});
  clip->AddCurve("", "rotation.z").Key(0, {-40}, Interpolation::Smooth).Key(0.4f, {0});
  return clip;
}

// A holder placed by layout with a child "Bob" (the part that moves) showing a picture.
Node* MakeBobbingPicture(Node* parent, const std::string& name, const std::string& path, Vec2 pos, float size) {
  // Two nodes are needed because the clips write the position of "Bob" around zero; written to the
  // holder, the same keys would pull it away from its place in the layout. The name "Bob" must
  // stay equal to the path used in HopClip and SpinClip.
  Node* holder = MakeRect(parent, name, pos, {size, size});
  Node* bob = MakeRect(holder, "Bob", {0, 0}, {size, size});
  auto* img = bob->Add<Image>(engine::Resources::LoadSprite(path));
  img->preserveAspect = true;
  img->catchesTouches = false;
  return holder;
}

std::string Emoji(const std::string& name) { return "art/emoji/" + name; }
std::string Shape(const std::string& name) { return "art/shapes/" + name; }

// Closes a popup when the button is pressed.
void BindClose(Button* button, UIPopUPMenu* popup, bool animated) {
  // The handler keeps a reference and not the bare pointer, and tests it at each press, so a
  // button that outlives its popup does nothing.
  engine::Ref<UIPopUPMenu> ref(popup);
  button->onClick.AddBoundListener([ref, animated] {
    if (auto* p = ref.get()) p->Hide(animated);
  });
}

// The title as a word with a soft shadow under it.
void MakeTitle(Node* parent, const std::string& text, Vec2 pos, float fontSize) {
  Node* holder = MakeRect(parent, "Title", pos, {1500, fontSize * 1.4f});
  // The shadow is made first so that the word covers it. It has the same box, moved 6 to the right
  // and 9 down.
  MakeText(holder, "Shadow", text, {6, -9}, {1500, fontSize * 1.4f}, fontSize, kTitleShadow)->catchesTouches = false;
  MakeText(holder, "Word", text, {0, 0}, {1500, fontSize * 1.4f}, fontSize, kWhite)->catchesTouches = false;
}


}  // namespace

// ---------------------------------------------------------------- parts

ViewFrame MakeViewFrame(Node* parent, const std::string& name, float depth) {
  ViewFrame f;
  f.root = Node::Create(name, parent);
  f.camera = f.root->Add<engine::Camera>();
  // The depth places the view among the others: a camera with a higher depth draws over those
  // below it.
  f.camera->depth = depth;
  // Without this the camera would wipe what the views below have already drawn, and a popup layer
  // would stand on an empty screen.
  f.camera->clear = false;
  f.camera->cullingMask = 0;  // a view draws only its canvases
  Node* ui = Node::Create("UICanvas", f.root);
  ui->Add<RectLayout>();
  f.canvas = ui->Add<Canvas>();
  f.canvas->mode = CanvasMode::Camera;
  // The canvas is drawn through the view's own camera. Builders that start hidden therefore switch
  // off both the camera and the canvas.
  f.canvas->camera = engine::Ref<engine::Camera>(f.camera);
  f.content = MakeStretched(ui, "ViewContent");
  return f;
}

// Makes a label in the one font used for these views. It lets touches through, because labels lie
// on top of buttons and would otherwise take the press meant for them.
Label* MakeText(Node* parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size, float fontSize,
                Color colour, TextPlacement placement) {
  Node* n = MakeRect(parent, name, pos, size);
  auto* l = n->Add<Label>();
  l->text = text;
  l->font = engine::FontFace::QuicksandBold;
  l->fontSize = fontSize;
  l->color = colour;
  l->alignment = placement;
  l->catchesTouches = false;
  return l;
}

// The size is a box into which the picture is fitted with its proportions kept, so a picture of
// another shape fills only part of it. Touches pass through to whatever lies behind.
Image* MakePicture(Node* parent, const std::string& name, const std::string& path, Vec2 pos, Vec2 size) {
  Node* n = MakeRect(parent, name, pos, size);
  auto* img = n->Add<Image>(engine::Resources::LoadSprite(path));
  img->preserveAspect = true;
  img->catchesTouches = false;
  return img;
}

Button* MakePillButton(Node* parent, const std::string& name, const std::string& colour, const std::string& emoji,
                       const std::string& text, Vec2 pos, Vec2 size) {
  // The height passed in is ignored and derived from the width, which is why callers pass 0. A
  // width of 560 gives a height of 233.3.
  size.y = size.x * kButtonAspect;
  Node* n = MakeRect(parent, name, pos, size);
  n->Add<Image>(engine::Resources::LoadSprite(Shape("button_" + colour)));
  auto* b = n->Add<Button>();
  const float icon = size.y * 0.62f;
  // Without a text the icon stands in the middle; without an icon too, the bare shape remains.
  if (text.empty()) {
    if (!emoji.empty()) MakePicture(n, "Icon", Emoji(emoji), {0, size.y * 0.04f}, {icon, icon});
  } else {
    float textX = 0;
    if (!emoji.empty()) {
      // The icon's centre lies 0.62 of the height in from the left edge. For a pill of 560 by
      // 233.3 that is -280 + 144.7 = -135.3, and the icon is 144.7 wide.
      MakePicture(n, "Icon", Emoji(emoji), {-size.x * 0.5f + size.y * 0.62f, size.y * 0.04f}, {icon, icon});
      // Moves the label right to make room for the icon: by 74.7 on a pill 233.3 high. Without an
      // icon the label stays centred.
      textX = size.y * 0.32f;
    }
    // The label is narrower than the pill by 0.9 of its height, which keeps words off the rounded
    // ends: 560 - 210 = 350. The font is 0.4 of the height, so the text grows with the button.
    MakeText(n, "Label", text, {textX, size.y * 0.05f}, {size.x - size.y * 0.9f, size.y * 0.8f}, size.y * 0.4f,
             kWhite);
  }
  return b;
}

Button* MakeRoundButton(Node* parent, const std::string& name, bool orange, const std::string& emoji, Vec2 pos,
                        float diameter) {
  // The shape is slightly higher than wide: a diameter of 210 gives a height of 217, and the icon
  // takes 117.6 of the width.
  Vec2 size{diameter, diameter * kRoundAspect};
  Node* n = MakeRect(parent, name, pos, size);
  n->Add<Image>(engine::Resources::LoadSprite(Shape(orange ? "round_button_orange" : "round_button")));
  auto* b = n->Add<Button>();
  if (!emoji.empty()) MakePicture(n, "Icon", Emoji(emoji), {0, diameter * 0.04f}, {diameter * 0.56f, diameter * 0.56f});
  return b;
}

Button* FindButton(const Node* root, const std::string& name) {
  if (!root) return nullptr;
  // The root itself is tested before its descendants. The result is null for a missing root, for
  // an unknown name and for a node of that name without a Button, so callers have to check it.
  Node* n = root->name == name ? const_cast<Node*>(root) : root->FindDeep(name);
  return n ? n->Get<Button>() : nullptr;
}

PopupFrame MakePopupFrame(Node* parent, const std::string& name, const std::string& title, Vec2 size) {
  PopupFrame f;
  // The tint and the panel are siblings under this node, with the tint made first so that it lies
  // behind. Callers put the popup component on the panel, so it cannot reach the tint through its
  // own children and has to be given it by AttachTint.
  f.root = MakeStretched(parent, name);
  // The dimming layer: its colour's alpha follows the animation; the group caps the darkness.
  Node* tintNode = MakeStretched(f.root, "Tint");
  tintNode->Add<Group>()->alpha = 0.55f;
  f.tint = tintNode->Add<Image>();
  // Starts fully transparent. At full image alpha the group's 0.55 still applies, so the view
  // behind shows through.
  f.tint->color = Color(0.12f, 0.06f, 0.22f, 0);

  f.panel = MakeRect(f.root, "Panel", {0, 0}, size);
  f.panel->Add<Group>();
  f.panel->Add<Image>(engine::Resources::LoadSprite(Shape("popup_frame")));
  // All inner places are measured on a frame of 640 by 500 and scaled per axis. For 1440 by 1000
  // the factors are 2.25 and 2: the body is 1287 by 724 and sits 54 below the centre, and the
  // title stands at y = 404.
  const float sx = size.x / 640.0f, sy = size.y / 500.0f;
  f.body = MakeRect(f.panel, "Body", {0, -27 * sy}, {572 * sx, 362 * sy});
  // The font follows the smaller factor, so that the title does not outgrow its band when a popup
  // is stretched in one direction: 50 * 2 = 100 for the 1440 by 1000 frame, not 112.5.
  f.title = MakeText(f.panel, "TitleText", title, {0, 202 * sy}, {270 * sx, 76 * sy}, 50 * std::min(sx, sy), kWhite);
  return f;
}

// Completes a popup whose component has just been added to the panel. Every popup built here
// passes through it, so this is the one place where their common animation time is set.
void AttachTint(UIPopUPMenu* popup, const PopupFrame& frame) {
  popup->tint = engine::Ref<Image>(frame.tint);
  popup->animationTime = 0.2f;
}

// ---------------------------------------------------------------- lobby views

ViewBlink* BuildViewBlink(Node* parent) {
  ViewFrame f = MakeViewFrame(parent, "ViewBlink", ViewDepth::Blink);
  Node* tintNode = MakeStretched(f.content, "Tint");
  auto* group = tintNode->Add<Group>();
  // The black layer covers the whole view but starts invisible. The fade is meant for the group's
  // alpha, so the image itself stays opaque black.
  group->alpha = 0;
  tintNode->Add<Image>()->color = Color::Black();
  auto* blink = f.root->Add<ViewBlink>();
  blink->tint = engine::Ref<Group>(group);
  blink->fadeInBlinkTime = 0.2f;
  blink->fadeOutBlinkTime = 0.2f;
  return blink;
}

ViewLoading* BuildViewLoading(Node* parent) {
  ViewFrame f = MakeViewFrame(parent, "ViewLoading", ViewDepth::Loading);
  MakeBackdrop(f.content, "Background", Color::Rgb(0xFFD6E8));
  // Soft round blobs of colour behind.
  MakeFlat(f.content, "BlobA", {-620, 300}, {520, 520}, Color::Rgb(0xFFF1A8))->sprite = engine::Sprite::Circle(520);
  MakeFlat(f.content, "BlobB", {700, -280}, {640, 640}, Color::Rgb(0xC9F0FF))->sprite = engine::Sprite::Circle(640);
  MakeFlat(f.content, "BlobC", {650, 360}, {260, 260}, Color::Rgb(0xD8F5C8))->sprite = engine::Sprite::Circle(260);

  std::vector<engine::Ref<engine::anim::Animator>> animators;
  // Gives the holder an animator with a single "Start" state and notes it in the list. The view
  // receives that list at the end, so an animation added by another route would be unknown to it.
  auto animate = [&](Node* holder, std::shared_ptr<AnimationClip> clip) {
    auto* a = holder->Add<engine::anim::Animator>(SingleState("Start", std::move(clip)));
    animators.emplace_back(a);
  };
  // A sun that turns slowly.
  Node* sun = MakeBobbingPicture(f.content, "Sun", Emoji("sun"), {-620, 300}, 260);
  animate(sun, SpinClip(6));
  // Three treats hopping one after another.
  const char* treats[] = {"burger", "ice_cream", "popcorn"};
  for (int i = 0; i < 3; ++i) {
    Node* t = MakeBobbingPicture(f.content, std::string("Treat") + std::to_string(i), Emoji(treats[i]),
                                 {-300.0f + 300 * i, 40}, 230);
    // The phases 0, 1/3 and 2/3 spread the three hops evenly over the period of 0.9 s; with equal
    // phases the treats would jump together.
    animate(t, HopClip(90, 0.9f, i / 3.0f, true));
  }
  MakeText(f.content, "LoadingText", "Loading", {-40, -230}, {600, 130}, 96, kInk);
  for (int i = 0; i < 3; ++i) {
    // The dots stand at x = 225, 273 and 321, right after the word. Their phases 0, 0.25 and 0.5
    // make the movement run along the row.
    Node* dot = MakeRect(f.content, std::string("Dot") + std::to_string(i), {225.0f + 48 * i, -250}, {34, 34});
    Node* bob = MakeRect(dot, "Bob", {0, 0}, {34, 34});
    auto* img = bob->Add<Image>(engine::Sprite::Circle(34));
    img->color = kInk;
    animate(dot, HopClip(28, 0.75f, i / 4.0f, false));
  }
  auto* view = f.root->Add<ViewLoading>();
  view->animatorList = animators;
  return view;
}

ViewMainMenu* BuildViewMainMenu(Node* parent) {
  ViewFrame f = MakeViewFrame(parent, "ViewMainMenu", ViewDepth::MainMenu);
  Node* c = f.content;
  // From here the scene is laid down from back to front: sky, sun and clouds, then the sea, the
  // island, the treats, the title and finally the buttons, which must come last to lie on top.
  MakeBackdrop(c, "Sky", kSky);
  MakePicture(c, "SunGlow", Shape("glow"), {-760, 400}, {640, 640})->color = Color(1, 0.93f, 0.45f, 0.9f);
  MakePicture(c, "Sun", Emoji("sun"), {-760, 400}, {260, 260});
  MakePicture(c, "CloudA", Emoji("cloud"), {620, 410}, {260, 260});
  MakePicture(c, "CloudB", Emoji("cloud"), {-260, 440}, {170, 170});
  // The sea along the bottom, repeating sideways; anchored to the bottom edge.
  {
    Node* sea = Node::Create("Sea", c);
    auto& l = *sea->Add<RectLayout>();
    // Anchored to both bottom corners with no extra width, the strip is as wide as the canvas on
    // any screen shape.
    l.SetAnchors({0, 0}, {1, 0});
    l.SetPivot({0.5f, 0});
    l.SetSizeDelta({0, 560});
    // The lower edge is 200 below the screen, so 360 of the 560 units show.
    l.SetAnchoredPosition({0, -200});
    auto* img = sea->Add<Image>(engine::Resources::LoadSprite(Shape("sea")));
    // Six repeats of the picture across the width; the sprite has to tile sideways for the joins
    // to vanish.
    img->uvRect = {0, 0, 6, 1.1f};
    img->catchesTouches = false;
  }
  MakePicture(c, "Island", Shape("island"), {0, -250}, {1100, 756});
  MakePicture(c, "Palm", Emoji("palm_tree"), {-330, -90}, {260, 260});

  // Treats floating around the title, each bobbing gently.
  std::vector<engine::Ref<engine::anim::Animator>> animators;
  const struct {
    const char* emoji;
    Vec2 pos;
    float size;
  } treats[] = {{"burger", {-780, 120}, 170},      {"ice_cream", {-610, -120}, 150}, {"popcorn", {-800, -330}, 150},
                {"tropical_drink", {790, 130}, 170}, {"cupcake", {620, -110}, 150},  {"coffee", {800, -320}, 150},
                {"candy", {-560, 110}, 120},         {"watermelon", {560, 110}, 130}};
  int i = 0;
  for (const auto& t : treats) {
    Node* holder = MakeBobbingPicture(c, std::string("Treat_") + t.emoji, Emoji(t.emoji), t.pos, t.size);
    // The phase cycles through 0, 0.25, 0.5 and 0.75, so the eight treats form four pairs: the
    // burger moves in step with the cupcake, and the popcorn with the candy.
    auto* a = holder->Add<engine::anim::Animator>(SingleState("Idle", HopClip(24, 2.2f, (i++ % 4) / 4.0f, false)));
    animators.emplace_back(a);
  }
  MakeTitle(c, "Snack Islands", {0, 300}, 170);

  auto* menu = f.root->Add<ViewMainMenu>();
  menu->animators = animators;
  menu->speed = 0.5f;
  menu->baseWaitOffset = 0.12f;
  menu->moreAppLink = "https://snackislands.example/apps";

  // The five buttons, their places on the menu and their start places below the screen.
  auto place = [&](const std::string& name, Vec2 target, Button* button, engine::Ref<Node>& buttonRef,
                   engine::Ref<Node>& base, engine::Ref<Node>& goal) {
    // Makes two small marker nodes for a button, its goal on the menu and a start place with the
    // same x at y = -900, so that the path between them is straight up. The three references
    // passed in are members of the menu and are filled here.
    goal = engine::Ref<Node>(MakeRect(c, name + "Target", target, {10, 10}));
    base = engine::Ref<Node>(MakeRect(c, name + "Base", {target.x, -900}, {10, 10}));
    buttonRef = engine::Ref<Node>(button->node());
  };
  Button* play = MakePillButton(c, "PlayButton", "green", "play", "Play", {0, -20}, {560, 0});
  // The handler is bound by its name as text, so the compiler does not notice when the method is
  // renamed; both have to be changed together.
  play->onClick.AddListener(menu, "PlayButtonClicked");
  place("Play", {0, -20}, play, menu->playButton, menu->playBasePosition, menu->playTargetPosition);

  // Mind the two similar sets of fields: this button, which opens with the video game icon, fills
  // the moreApps ones, while the gift button further down fills the moreApp ones.
  Button* miniGames = MakeRoundButton(c, "MiniGamesButton", false, "video_game", {-480, -345}, 210);
  miniGames->onClick.AddListener(menu, "MoreAppsButtonClicked");
  place("MoreApps", {-480, -345}, miniGames, menu->moreAppsButton, menu->moreAppsBasePosition,
        menu->moreAppsTargetPosition);

  // The badge button occupies the menu's share fields. Code that works on shareButton therefore
  // moves this trophy button.
  Button* badges = MakeRoundButton(c, "BadgeButton", false, "trophy", {-160, -345}, 210);
  badges->onClick.AddListener(menu, "BadgeButtonClicked");
  place("Share", {-160, -345}, badges, menu->shareButton, menu->sharePosition, menu->shareTargetPosition);

  Button* music = MakeRoundButton(c, "MusicButton", false, "sound_on", {160, -345}, 210);
  music->onClick.AddListener(menu, "MusicButtonClicked");
  place("Music", {160, -345}, music, menu->musicButton, menu->musicBasePosition, menu->musicTargetPosition);
  // Relies on MakeRoundButton naming its picture "Icon". The result is used without a test, so
  // this button must always be made with an emoji.
  menu->musicImage = engine::Ref<Image>(music->node()->Find("Icon")->Get<Image>());
  menu->musicOnSprite = engine::Resources::LoadSprite(Emoji("sound_on"));
  menu->musicOffSprite = engine::Resources::LoadSprite(Emoji("sound_off"));

  Button* moreApp = MakeRoundButton(c, "MoreAppButton", false, "gift", {480, -345}, 210);
  moreApp->onClick.AddListener(menu, "MoreApps");
  place("MoreApp", {480, -345}, moreApp, menu->moreAppButton, menu->moreAppPosition, menu->moreAppTargetPosition);

  // Rate us, in the top right corner (stays put).
  {
    Button* rate = MakeRoundButton(c, "RateUsButton", true, "star", {0, 0}, 170);
    // Replaces the centre placement made by MakeRoundButton with one at the upper right corner, so
    // the button keeps its distance to the corner on any screen. The size is given again because
    // Place sets all three values. The button gets no markers from place, which keeps it out of
    // the set of moving buttons.
    rate->node()->Get<RectLayout>()->Place({1, 1}, {-130, -125}, {170, 170 * kRoundAspect});
    rate->onClick.AddListener(menu, "RateUs");
  }

  return menu;
}

// The callback is run once for each card with its LevelSelect and play button, and is the only
// thing here that gives those buttons an action. An empty function is allowed and leaves them
// unbound.
ViewSubMenu* BuildViewSubMenu(Node* parent, const std::function<void(LevelSelect*, Button*)>& bindEntry) {
  ViewFrame f = MakeViewFrame(parent, "ViewSubMenu", ViewDepth::SubMenu);
  MakeBackdrop(f.content, "Background", Color::Rgb(0xBFEFD9));
  MakeFlat(f.content, "BlobA", {-700, -330}, {620, 620}, Color::Rgb(0xE3FAD0))->sprite = engine::Sprite::Circle(620);
  MakeFlat(f.content, "BlobB", {720, 340}, {560, 560}, Color::Rgb(0xFFF3C4))->sprite = engine::Sprite::Circle(560);
  Node* holder = MakeRect(f.content, "LevelsHolder", {0, -20}, {1300, 860});

  Button* back = MakeRoundButton(f.content, "BackButton", true, "back", {0, 0}, 190);
  // Moved to the upper left corner: the anchor {0, 1} takes a positive x and a negative y to stay
  // on the screen.
  back->node()->Get<RectLayout>()->Place({0, 1}, {140, -130}, {190, 190 * kRoundAspect});

  auto* view = f.root->Add<ViewSubMenu>();
  back->onClick.AddListener(view, "BackScreen");

  // The content template: one card per level game, all in the same place; the map uncovers the
  // chosen game's card.
  Node* tpl = Node::CreateTemplate("LevelsMenu");
  tpl->Add<RectLayout>()->Stretch();
  auto* lost = tpl->Add<SubMenuLost>();
  // In the order of the values (CleanUp first).
  for (int value = 0; value < static_cast<int>(Games::kLevelChain.size()); ++value) {
    // The row is used without a null test, so the level games must hold the values from 0 up to
    // the chain's size without a gap. A new level game placed after the other values would break
    // this.
    const Games::GameModeRow& level = *Games::FindGameMode(static_cast<GameName>(value));
    const std::string name = Games::ToString(level.game);
    Node* entry = MakeStretched(tpl, "Level_" + name);
    // A group per card lets a whole card be faded or blocked as one, which matters because the
    // cards lie on top of each other.
    entry->Add<Group>();
    auto* select = entry->Add<LevelSelect>();
    select->levelname = name;
    MakeFlat(entry, "Card", {0, 0}, {1100, 800}, Color::Rgb(0xFFF8E6), 80);
    MakeFlat(entry, "CardRim", {0, 318}, {1100, 164}, Color::Rgb(0xFF8FBF), 80)->catchesTouches = false;
    MakeText(entry, "GameTitle", level.displayName, {0, 330}, {1000, 140}, 96, kWhite);
    MakeFlat(entry, "Halo", {0, 60}, {380, 380}, Color::Rgb(0xFFE58A))->sprite = engine::Sprite::Circle(380);
    MakePicture(entry, "GamePicture", Emoji(level.menuEmoji), {0, 60}, {300, 300});
    Button* play = MakePillButton(entry, "PlayButton", "green", "play", "Play", {0, -250}, {500, 0});
    if (bindEntry) bindEntry(select, play);
    // Added in the order of the values, so the index in this list equals the number of the game.
    lost->levelSelect.emplace_back(select);
  }
  view->submenu = engine::Ref<Node>(tpl);
  // The two nodes have different parts: submenu is the template with the cards, transform the
  // empty holder on the canvas.
  view->transform = engine::Ref<Node>(holder);
  view->backBtn = engine::Ref<Node>(back->node());
  return view;
}

// Makes an empty layer with a plain view. ViewPopups uses one depth more, so its questions appear
// above popups placed in this layer.
UIView* BuildLobbyPopupLayer(Node* parent) {
  ViewFrame f = MakeViewFrame(parent, "LobbyPopups", ViewDepth::Popups);
  return f.root->Add<UIView>();
}

ViewPopups* BuildViewPopups(Node* parent) {
  ViewFrame f = MakeViewFrame(parent, "ViewPopups", ViewDepth::Popups + 1);
  auto* view = f.root->Add<ViewPopups>();
  // Builds one yes/no popup and returns it. The two operation names are called on the view, not on
  // the popup, so one view answers for both questions.
  auto question = [&](const std::string& name, const std::string& title, const std::string& emoji,
                      const std::string& message, const char* yesOp, const char* noOp) {
    PopupFrame p = MakePopupFrame(f.content, name, title);
    auto* popup = p.panel->Add<UIPopUPMenu>();
    AttachTint(popup, p);
    MakePicture(p.body, "Picture", Emoji(emoji), {0, 115}, {220, 220});
    MakeText(p.body, "Message", message, {0, -40}, {820, 90}, 58, kInk);
    // Both answers are 400 wide and centred at -230 and 230, which leaves a gap of 60 between
    // them.
    Button* yes = MakePillButton(p.panel, "YesButton", "green", "thumbs_up", "Yes", {-230, -215}, {400, 0});
    yes->onClick.AddListener(view, yesOp);
    Button* no = MakePillButton(p.panel, "NoButton", "pink", "cross", "No", {230, -215}, {400, 0});
    no->onClick.AddListener(view, noOp);
    return popup;
  };
  view->ExitToHomePopUpMenu = engine::Ref<UIPopUPMenu>(question(
      "ExitToHomePopUpMenu", "Go home?", "home", "Back to the map?", "YesButtonExitToHomePopUpMenu",
      "NoButtonExitToHomePopUpMenu"));
  view->ExitGamePopupMenu = engine::Ref<UIPopUPMenu>(question(
      "ExitGamePopupMenu", "Bye bye?", "face_thinking", "Stop playing?", "YesButtonExitGamePopUpMenu",
      "NoButtonExitGamePopUpMenu"));
  return view;
}

ViewWelcome* BuildViewWelcome(Node* parent) {
  ViewFrame f = MakeViewFrame(parent, "ViewWelcome", ViewDepth::Welcome);
  MakeBackdrop(f.content, "Background", kSky);
  auto* view = f.root->Add<ViewWelcome>();
  Node* tintNode = MakeStretched(f.content, "Tint");
  view->tint = engine::Ref<Group>(tintNode->Add<Group>());
  return view;
}

ViewGameOver* BuildViewGameOver(Node* parent) {
  ViewFrame f = MakeViewFrame(parent, "ViewGameOver", ViewDepth::GameOver);
  MakeBackdrop(f.content, "Background", kSky);
  return f.root->Add<ViewGameOver>();
}

// A plain node without camera or canvas: the component draws nothing of its own here, and needs
// only a place in the tree.
ViewController* BuildViewController(Node* parent) {
  Node* n = Node::Create("ViewController", parent);
  return n->Add<ViewController>();
}

CommonTween* BuildCommonTween(Node* parent) {
  Node* n = Node::Create("CommonTween", parent);
  return n->Add<CommonTween>();
}

// ---------------------------------------------------------------- the badge album

namespace {

// The picture of each badge, in the order of the badge values.
constexpr const char* kBadgePictures[] = {
    "bubbles",      "tree",          "shopping_bags", "box",      "balloon", "shopping_cart",
    "desert_island", "racing_car",   "teddy_bear",    "plate_cutlery", "water_wave", "t_shirt",
    "collision",    "coffee",        "penguin",       "truck",
};
// The number 16 is repeated where a slot picks its picture, and in the counter's first text. A
// further badge needs a picture here and a change in those places, or its index wraps round: 16 %
// 16 = 0 would show the bubbles.
static_assert(std::size(kBadgePictures) == 16, "one picture per badge");

constexpr int kBadgesPerPage = 6;
// The layer of the celebration particles: they are world drawings, so the album carries a camera
// of its own that draws this layer only, above the album's canvas.
constexpr int kAlbumEffectsLayer = 5;

// A slot background: a round medallion with a lip below and a highlight band, in our shapes'
// look. The completed one is a golden rosette.
std::shared_ptr<engine::Sprite> AlbumMedallion(bool completed) {
  // The drawing is put together as SVG text. Shapes later in the text cover earlier ones, so the
  // darker lip comes before the disc and the highlight comes last.
  std::string svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="240" viewBox="0 0 240 240">)";
  if (completed) {
    // Scallops around the rim, then the coin.
    for (int i = 0; i < 16; ++i) {
      // Sixteen steps of pi / 8 make one full circle. At i = 4 the angle is 90 degrees and the
      // scallop's centre is (120, 216), at the bottom, since y grows downwards in SVG.
      const float a = static_cast<float>(i) * 3.14159265f / 8;
      const float x = 120 + 96 * std::cos(a), y = 120 + 96 * std::sin(a);
      svg += "<circle cx=\"" + std::to_string(x) + "\" cy=\"" + std::to_string(y + 5) +
             R"(" r="22" fill="#E08A12"/>)";
      // The same scallop in a lighter colour, 5 units higher than the first, which leaves the
      // first one visible as an edge below it.
      svg += "<circle cx=\"" + std::to_string(x) + "\" cy=\"" + std::to_string(y) +
             R"(" r="22" fill="#FFB830"/>)";
    }
    svg += R"(<circle cx="120" cy="126" r="96" fill="#E08A12"/>)"
           R"(<circle cx="120" cy="120" r="96" fill="#FFD54A" stroke="#F0A020" stroke-width="6"/>)"
           R"(<circle cx="120" cy="120" r="76" fill="#FFE98C"/>)"
           R"(<ellipse cx="120" cy="66" rx="52" ry="16" fill="#FFF8D6" fill-opacity="0.85"/>)";
  } else {
    svg += R"(<circle cx="120" cy="128" r="104" fill="#B9A6E6"/>)"
           R"(<circle cx="120" cy="120" r="104" fill="#EFE8FC" stroke="#C9B8F0" stroke-width="6"/>)"
           R"(<circle cx="120" cy="120" r="80" fill="#E2D7FA"/>)"
           R"(<ellipse cx="120" cy="52" rx="56" ry="15" fill="#FFFFFF" fill-opacity="0.7"/>)";
  }
  svg += "</svg>";
  return engine::Sprite::FromSvg(svg, completed ? "badge_slot_completed" : "badge_slot_open");
}

// The celebration: a burst of gold and pink stars that fly out and shrink away, once.
Node* MakeAlbumStars() {
  Node* tpl = Node::CreateTemplate("BadgeStars");
  // The album's effects camera draws just this layer and the view's own camera draws none, so
  // stars on another layer would not be shown by either.
  tpl->layer = kAlbumEffectsLayer;
  auto* stars = tpl->Add<engine::ParticleSystem>();
  stars->duration = 1;
  stars->loop = false;
  // With no steady rate and no loop, the burst below is the only source of particles.
  stars->rateOverTime = 0;
  stars->bursts = {engine::Burst{0, 26, 1, 0.01f}};
  stars->shape = engine::EmitShape::Circle;
  stars->radius = 60;
  stars->startLifetime = {0.6f, 1.0f};
  stars->startSpeed = {260, 480};
  stars->startSize = {34, 62};
  stars->startRotation = {0, 360};
  stars->startColor = {Color::Rgb(0xFFD54A), Color::Rgb(0xFF8FBF)};
  stars->gravity = 300;
  // Stars keep most of their size for 70 percent of their life, down to 0.8, and then shrink to
  // nothing, so that none disappears abruptly.
  stars->sizeOverLifetime = engine::Curve{{{0, 1}, {0.7f, 0.8f}, {1, 0}}};
  stars->sprite = engine::Resources::LoadSprite(Shape("particle_star"));
  return tpl;
}

}  // namespace

ViewBadge* BuildViewBadge(Node* parent) {
  ViewFrame f = MakeViewFrame(parent, "ViewBadge", ViewDepth::Badge);
  {
    Node* effects = Node::Create("EffectsCamera", f.root);
    auto* cam = effects->Add<engine::Camera>();
    // Half a step above the album's camera, so that the stars are drawn over its canvas.
    cam->depth = ViewDepth::Badge + 0.5f;
    cam->clear = false;
    cam->cullingMask = 1u << kAlbumEffectsLayer;
  }
  PopupFrame p = MakePopupFrame(f.content, "BadgeAlbum", "My Badges", {1440, 1000});
  auto* popup = p.panel->Add<UIPopUPMenu>();
  AttachTint(popup, p);
  // Both medallions are made once and shared: the slots start with the open one, and the view gets
  // both because BadgeUI takes its background from there.
  const std::shared_ptr<engine::Sprite> activated = AlbumMedallion(true);
  const std::shared_ptr<engine::Sprite> deActivated = AlbumMedallion(false);

  // The counter: a trophy and "completed/all" on a white pill at the top of the page area.
  Node* body = p.body;  // 1287 x 724
  MakeFlat(body, "CounterPill", {0, 300}, {330, 104}, kWhite, 52)->catchesTouches = false;
  MakePicture(body, "CounterTrophy", Emoji("trophy"), {-98, 302}, {92, 92});
  Label* counter = MakeText(body, "BadgeCount", "0/16", {46, 300}, {200, 96}, 68, kInk);
  MakePicture(body, "StarLeft", Emoji("glowing_star"), {-250, 300}, {80, 80});
  MakePicture(body, "StarRight", Emoji("glowing_star"), {250, 300}, {80, 80});

  // The pages side by side on one holder inside a clipped window; the holder slides so that the
  // current page stands in the window.
  const Vec2 window{1240, 540};
  Node* pages = MakeRect(body, "Pages", {0, -26}, window);
  // Clips the neighbouring pages, which stand a full window width to either side of the current
  // one.
  pages->Add<ClipMask>();
  Node* holder = MakeRect(pages, "Holder", {0, 0}, window);
  // One template serves all slots. BadgeUI clones it for each celebration, so the slots can hold
  // the same reference.
  auto* stars = MakeAlbumStars()->Get<engine::ParticleSystem>();

  const BadgeList badges = DefaultBadgeList();
  const int badgeTotal = static_cast<int>(badges.badges.size());
  // Division rounded up: 16 badges give (16 + 5) / 6 = 3 pages, and an empty list gives none.
  const int pageCount = (badgeTotal + kBadgesPerPage - 1) / kBadgesPerPage;
  std::vector<engine::Ref<Node>> pageBases;
  std::vector<engine::Ref<BadgeUI>> slots;
  for (int page = 0; page < pageCount; ++page) {
    const std::string n = std::to_string(page);
    // Where the holder has to stand for this page to be in the window, hence the opposite sign:
    // page 2 lies at 2480 on the holder, and moving the holder to -2480 brings it to 0. The
    // markers belong to the window and not to the holder, so they do not slide along.
    pageBases.emplace_back(MakeRect(pages, "PageBase" + n, {-window.x * page, 0}, {10, 10}));
    Node* pageNode = MakeRect(holder, "Page" + n, {window.x * page, 0}, window);
    const int first = page * kBadgesPerPage;
    // The last page takes what is left: with 16 badges, pages of 6, 6 and 4.
    const int onPage = std::min(kBadgesPerPage, badgeTotal - first);
    // Keeps a page to two rows: six badges stand as 3 by 2, four as 2 by 2. The y values below
    // know only these two rows, so more badges per page would need more of them.
    const int columns = onPage > 4 ? 3 : 2;
    for (int i = 0; i < onPage; ++i) {
      const Badge& badge = badges.badges[static_cast<size_t>(first + i)];
      const std::string name = ToString(badge.badgeName);
      const int row = i / columns, column = i % columns;
      // The number of slots in this row centres it on its own. Three slots stand at -400, 0 and
      // 400, and two at -200 and 200, also when they are a short second row.
      const int inRow = std::min(columns, onPage - row * columns);
      const Vec2 at{(column - (inRow - 1) * 0.5f) * 400, row == 0 ? 135.0f : -125.0f};

      // The celebration particles appear on the page, behind the slots.
      Node* target = MakeRect(pageNode, "StarsTarget_" + name, at, {10, 10});
      Node* slotNode = MakeRect(pageNode, "Badge_" + name, at, {200, 200});
      // Must be the first child of the slot, and the grey image below must be the first child of
      // this one: BadgeUI finds its background and material by these positions, not by name.
      // Anything else in the slot has to be added afterwards.
      Image* background = MakeFlat(slotNode, "Background", {0, 0}, {180, 180}, kWhite);
      background->sprite = deActivated;
      background->preserveAspect = true;
      const std::string picture = Emoji(kBadgePictures[static_cast<size_t>(badge.badgeName) % 16]);
      Image* gray = MakePicture(background->node(), "Gray", picture, {0, 0}, {112, 112});
      gray->color = Color(0.42f, 0.36f, 0.58f, 0.28f);  // a faint silhouette while the badge is open
      // BadgeUI writes "_GrayScale" into this component. Without it the lookup gives null and the
      // write is skipped.
      gray->node()->Add<BadgeMaterial>();
      // Has the same picture, place and size as the silhouette, so that it covers it exactly when
      // the badge is completed.
      Image* colour = MakePicture(slotNode, "Picture", picture, {0, 0}, {112, 112});
      MakeText(slotNode, "Name", badge.badgeScreenName, {0, -118}, {390, 50}, 36, kInk);

      auto* slot = slotNode->Add<BadgeUI>();
      slot->badgeName = badge.badgeName;
      slot->badge = engine::Ref<Image>(colour);
      slot->pageNumber = page;
      slot->particle = engine::Ref<engine::ParticleSystem>(stars);
      slot->particleTarget = engine::Ref<Node>(target);
      slots.emplace_back(slot);
    }
  }

  // Page dots under the pages, and the highlight that slides over them.
  std::vector<engine::Ref<Node>> dots;
  for (int page = 0; page < pageCount; ++page) {
    // Dots stand 76 apart around the middle: -76, 0 and 76 for three pages.
    Image* dot = MakeFlat(body, "PageDot" + std::to_string(page), {(page - (pageCount - 1) * 0.5f) * 76, -326},
                          {38, 38}, Color::Rgb(0xC9B8F0));
    dot->sprite = engine::Sprite::Circle(38);
    dots.emplace_back(dot->node());
  }
  // Starts on the dot of page 0, by the same formula with page = 0. It is made after the dots so
  // that it lies above them.
  Image* slider = MakeFlat(body, "WhiteSlider", {-(pageCount - 1) * 0.5f * 76, -326}, {54, 54}, kWhite);
  slider->sprite = engine::Sprite::Circle(54);
  slider->catchesTouches = false;
  Image* sliderDot = MakeFlat(slider->node(), "Dot", {0, 0}, {32, 32}, Color::Rgb(0xFF6FAE));
  sliderDot->sprite = engine::Sprite::Circle(32);
  sliderDot->catchesTouches = false;

  // Big page buttons on either side of the frame (they open and close with it); their groups show
  // and hide them. Page 0 comes first: no previous page.
  Button* previous = MakeRoundButton(p.panel, "PreviousButton", false, "back", {-805, -40}, 220);
  auto* previousGroup = previous->node()->Add<Group>();
  previousGroup->alpha = 0;
  // Transparency alone only hides the button; this also stops it from reacting to presses.
  previousGroup->interactable = false;
  Button* next = MakeRoundButton(p.panel, "NextButton", false, "next", {805, -40}, 220);
  auto* nextGroup = next->node()->Add<Group>();
  Button* close = MakeRoundButton(p.panel, "CloseButton", true, "cross", {655, 432}, 170);

  // The album last, so that its creation step marks the completed badges on slots made already.
  auto* view = f.root->Add<ViewBadge>();
  view->viewContent = engine::Ref<Node>(f.content);
  // The lists are read together by position: the slots follow the badge list, while the base
  // positions and the dots hold one entry per page, as many as totalPages says.
  view->badgeUIList = slots;
  view->popupMenu = engine::Ref<UIPopUPMenu>(popup);
  view->closeButton = engine::Ref<Node>(close->node());
  view->activatedImage = activated;
  view->deActivatedImage = deActivated;
  view->badgeCount = engine::Ref<Label>(counter);
  view->nextButton = engine::Ref<Group>(nextGroup);
  view->previousButton = engine::Ref<Group>(previousGroup);
  view->totalPages = pageCount;
  view->basePositionList = pageBases;
  view->holder = engine::Ref<Node>(holder);
  view->whiteSlider = engine::Ref<Node>(slider->node());
  view->hoverList = dots;
  previous->onClick.AddListener(view, "PreviousButtonClick");
  next->onClick.AddListener(view, "NextButtonClick");
  close->onClick.AddListener(view, "CloseButton");

  // Hidden until the title menu opens it.
  f.camera->SetEnabled(false);
  f.canvas->SetEnabled(false);
  return view;
}

// ---------------------------------------------------------------- popups

PrivacyPolicy* BuildPrivacyPolicy(Node* parent) {
  PopupFrame p = MakePopupFrame(parent, "PrivacyPolicyPopup", "Hello!");
  auto* popup = p.panel->Add<PrivacyPolicy>();
  AttachTint(popup, p);
  popup->privacyPolicyLink = "https://snackislands.example/privacy";
  MakePicture(p.body, "Picture", Emoji("teddy_bear"), {-300, 40}, {250, 250});
  // The popup keeps the label and the link, so both the text and its address can be handled from
  // the component.
  popup->privacyPolicyTxt = engine::Ref<Label>(
      MakeText(p.body, "Message", "We keep your play safe.\nA grown-up can read\nour privacy policy.", {110, 40},
               {580, 300}, 44, kInk, TextPlacement::MiddleLeft));
  Button* link = MakePillButton(p.panel, "PrivacyButton", "blue", "paper", "Policy", {-230, -215}, {400, 0});
  link->onClick.AddListener(popup, "privacyPolicy");
  Button* ok = MakePillButton(p.panel, "AcceptButton", "green", "thumbs_up", "OK", {230, -215}, {400, 0});
  // The text has to match the registered handler letter for letter, including its unusual
  // spelling. This popup has no cross, so OK is the button for leaving it.
  ok->onClick.AddListener(popup, "AccpetBtn");
  return popup;
}

RateUsPopup* BuildRateUsPopup(Node* parent) {
  PopupFrame p = MakePopupFrame(parent, "RateUsPopupRoot", "Rate us!");
  auto* popup = p.panel->Add<RateUsPopup>();
  AttachTint(popup, p);
  for (int i = 0; i < 5; ++i)
    MakePicture(p.body, "Star" + std::to_string(i), Emoji("star"), {-340.0f + 170 * i, 105 + (i == 2 ? 18.0f : 0)},
                {150, 150});
  MakeText(p.body, "Message", "Do you like our game?", {0, -40}, {820, 90}, 56, kInk);
  Button* rate = MakePillButton(p.panel, "RateButton", "green", "heart", "Rate", {0, -215}, {440, 0});
  rate->onClick.AddListener(popup, "RateUsButton_OnClick");
  Button* close = MakeRoundButton(p.panel, "CloseButton", true, "cross", {455, 330}, 150);
  BindClose(close, popup, true);
  return popup;
}

// A general notice with one button. OK does nothing but close the popup, so a caller that needs to
// know about it has to add its own listener.
UIPopUPMenu* BuildMessagePopup(Node* parent, const std::string& name, const std::string& title,
                               const std::string& emoji, const std::string& message) {
  PopupFrame p = MakePopupFrame(parent, name, title);
  auto* popup = p.panel->Add<UIPopUPMenu>();
  AttachTint(popup, p);
  MakePicture(p.body, "Picture", Emoji(emoji), {0, 115}, {220, 220});
  MakeText(p.body, "Message", message, {0, -40}, {840, 90}, 52, kInk);
  Button* ok = MakePillButton(p.panel, "OkButton", "green", "thumbs_up", "OK", {0, -215}, {420, 0});
  BindClose(ok, popup, true);
  return popup;
}

UIErrorPopupMiniGame* BuildUIErrorPopupMiniGame(Node* parent) {
  PopupFrame p = MakePopupFrame(parent, "UIErrorPopupMiniGame", "Locked");
  auto* popup = p.panel->Add<UIErrorPopupMiniGame>();
  AttachTint(popup, p);
  MakePicture(p.body, "Picture", Emoji("lock"), {-300, 40}, {220, 220});
  // The label starts empty and is handed to the popup, since the name of the locked game is not
  // known while the popup is being built.
  popup->gameName =
      engine::Ref<Label>(MakeText(p.body, "GameName", "", {120, 95}, {560, 100}, 64, kInk, TextPlacement::MiddleLeft));
  MakeText(p.body, "Message", "Play its level first!", {120, -20}, {560, 90}, 46, kSoftInk, TextPlacement::MiddleLeft);
  Button* ok = MakePillButton(p.panel, "OkButton", "green", "thumbs_up", "OK", {0, -215}, {420, 0});
  BindClose(ok, popup, true);
  return popup;
}

// ---------------------------------------------------------------- game scenes

Intro* BuildIntro(Node* parent, const std::string& speech) {
  Node* root = parent ? MakeStretched(parent, "Intro") : Node::Create("Intro");
  // An intro below an existing canvas joins it; otherwise it brings its own. Without a parent the
  // root has no layout yet, while MakeStretched has already added one, hence the test before
  // adding.
  if (!parent || !parent->GetInParent<Canvas>(true)) {
    if (!root->Get<RectLayout>()) root->Add<RectLayout>();
    auto* canvas = root->Add<Canvas>();
    canvas->sortingOrder = 50;
  }
  auto* group = root->Add<Group>();
  auto* intro = root->Add<Intro>();
  intro->intro = engine::Ref<Node>(root);
  intro->introCanvasGroup = engine::Ref<Group>(group);

  // The darkening layer; it also keeps touches off the game until the intro is done.
  Node* tintNode = MakeStretched(root, "Tint");
  // Works as in the popup frame: the image starts transparent, and the group limits the darkness
  // to half even at full alpha.
  tintNode->Add<Group>()->alpha = 0.5f;
  auto* tint = tintNode->Add<Image>();
  tint->color = Color(0.1f, 0.05f, 0.2f, 0);
  intro->tint = engine::Ref<Image>(tint);

  // Both points share y = -140, so the way between them is level. The character is created on the
  // left one, 840 units from the other.
  intro->mainCharacterLeftPoint = engine::Ref<Node>(MakeRect(root, "CharacterLeftPoint", {-1400, -140}, {10, 10}));
  intro->mainCharacterRightPoint = engine::Ref<Node>(MakeRect(root, "CharacterRightPoint", {-560, -140}, {10, 10}));

  Node* character = MakeRect(root, "Character", {-1400, -140}, {460, 726});
  std::string error;
  auto model = engine::anim::SkeletonModel::LoadFile(
      (engine::Resources::AssetsFolder() / "skeletons" / "customer_girl.json").string(), &error);
  // A skeleton that cannot be loaded is logged and replaced by a still picture, so the character
  // node has something to show in both cases and the rest of the intro needs no special case.
  if (model) {
    auto* figure = character->Add<engine::anim::SkeletonImage>(model);
    figure->startingAnimation = "Hi";
    figure->startingLoop = true;
    figure->catchesTouches = false;
  } else {
    engine::Log::Write("Intro: no character skeleton: " + error);
    MakePicture(character, "Face", Emoji("girl"), {0, 0}, {400, 400});
  }
  intro->character = engine::Ref<Node>(character);

  Node* bubble = MakeRect(root, "Bubble", {170, 190}, {860, 630});
  bubble->Add<Image>(engine::Resources::LoadSprite(Shape("speech_bubble")))->catchesTouches = false;
  MakeText(bubble, "Speech", speech, {0, 50}, {700, 360}, 60, kInk);
  // The bubble, like the button below, starts at zero width and height and has to be scaled up
  // before it can be seen. The z scale stays at 1.
  bubble->SetLocalScale({0, 0, 1});
  intro->bubble = engine::Ref<Node>(bubble);

  Button* done = MakePillButton(root, "DoneButton", "green", "thumbs_up", "OK!", {170, -330}, {480, 0});
  done->onClick.AddListener(intro, "IntroCompleteButtonClicked");
  done->node()->SetLocalScale({0, 0, 1});
  intro->doneButton = engine::Ref<Node>(done->node());
  return intro;
}

GameOverCleanUp* BuildGameOverCleanUp(Node* parent) {
  ViewFrame f = MakeViewFrame(parent, "GameOverCleanUp", ViewDepth::GameDialog);
  PopupFrame p = MakePopupFrame(f.content, "GameOverPopup", "Well done!", {1040, 812});
  auto* popup = p.panel->Add<UIPopUPMenu>();
  AttachTint(popup, p);

  // Three stars: grey slots, and the stars themselves, woken one after another.
  Node* stars = p.panel->Add<GameOverStarAnimationUI>()->node();
  auto* starUi = stars->Get<GameOverStarAnimationUI>();
  starUi->delay = 1.0f;
  starUi->waitOffset = 0.5f;
  // Pointers to the three fields let the loop fill them by index.
  engine::Ref<engine::anim::Animator>* slots[] = {&starUi->star1, &starUi->star2, &starUi->star3};
  const Vec2 places[] = {{-260, 60}, {0, 100}, {260, 60}};
  auto starClip = SingleState("Pop", StarPopClip());
  for (int i = 0; i < 3; ++i) {
    const float size = i == 1 ? 250.0f : 210.0f;
    // The grey slot is made before its star, at the same place and size, so the star covers it
    // once it is awake.
    auto* slot = MakePicture(p.body, "StarSlot" + std::to_string(i + 1), Shape("particle_star"), places[i],
                             {size, size});
    slot->color = Color(0.55f, 0.45f, 0.7f, 0.35f);
    Image* star = MakePicture(p.body, "Star" + std::to_string(i + 1), Emoji("star"), places[i], {size, size});
    auto* a = star->node()->Add<engine::anim::Animator>(starClip);
    // The animator is off and the node inactive, so the star is neither seen nor animated until
    // both are switched on. Otherwise the pop would run while the popup is still hidden.
    a->SetEnabled(false);
    star->node()->SetActive(false);
    *slots[i] = engine::Ref<engine::anim::Animator>(a);
  }
  popup->starAnimationUI = engine::Ref<GameOverStarAnimationUI>(starUi);

  // No handler is attached to these buttons here. They have fixed names, by which FindButton can
  // find them.
  MakeRoundButton(p.panel, "HomeButton", false, "home", {-330, -225}, 190);
  MakeRoundButton(p.panel, "ReplayButton", true, "replay", {-100, -225}, 190);
  Button* next = MakePillButton(p.panel, "NextButton", "green", "next", "Next", {220, -225}, {380, 0});
  auto* pulse = next->node()->Add<engine::anim::Animator>(SingleState("Pulse", PulseClip(1.12f, 0.9f)));
  // The button rests at its normal size until the animator is enabled.
  pulse->SetEnabled(false);
  popup->NextBtn = engine::Ref<Node>(next->node());

  auto* view = f.root->Add<GameOverCleanUp>();
  view->gameOverPopup = engine::Ref<UIPopUPMenu>(popup);
  view->speed = 0.5f;
  // Hidden until the level shows it.
  f.camera->SetEnabled(false);
  f.canvas->SetEnabled(false);
  return view;
}

// The callback adds the dialog component to the root, so a mode can supply its own kind of
// EndlessGameOver on the same popup. It must not return null, because the result is used at once.
Games::GameOver::EndlessGameOver* BuildEndlessGameOverWith(
    Node* parent, const std::function<Games::GameOver::EndlessGameOver*(Node*)>& addDialog) {
  ViewFrame f = MakeViewFrame(parent, "GameOverMiniGame", ViewDepth::GameDialog);
  PopupFrame p = MakePopupFrame(f.content, "GameOverPopup", "Game over", {1040, 812});
  auto* popup = p.panel->Add<UIPopUPMenu>();
  AttachTint(popup, p);

  // This run's score beside a star, the best score beside a trophy.
  MakePicture(p.body, "ScoreIcon", Emoji("star"), {-300, 130}, {115, 115});
  MakeText(p.body, "ScoreWord", "Score", {-70, 130}, {300, 90}, 58, kSoftInk);
  Label* current = MakeText(p.body, "CurrentScore", "0", {200, 130}, {260, 110}, 86, kInk);
  MakePicture(p.body, "BestIcon", Emoji("trophy"), {-300, 10}, {115, 115});
  MakeText(p.body, "BestWord", "Best", {-70, 10}, {300, 90}, 58, kSoftInk);
  Label* best = MakeText(p.body, "BestScore", "0", {200, 10}, {260, 110}, 86, kInk);

  Button* home = MakeRoundButton(p.panel, "HomeButton", false, "home", {-330, -225}, 190);
  Button* replay = MakeRoundButton(p.panel, "ReplayButton", true, "replay", {-100, -225}, 190);
  // The revive plays a video first: its picture and words say so, apart from the replay beside it.
  Button* revive = MakePillButton(p.panel, "ReviveButton", "green", "watch_video", "Play on", {230, -225}, {400, 0});
  popup->reviveButton = engine::Ref<Button>(revive);

  Games::GameOver::EndlessGameOver* view = addDialog(f.root);
  view->gameOverPopup = engine::Ref<UIPopUPMenu>(popup);
  view->currentText = engine::Ref<Label>(current);
  view->bestText = engine::Ref<Label>(best);
  view->speed = 0.5f;
  engine::Ref<Games::GameOver::EndlessGameOver> ref(view);
  // These handlers are lambdas over a reference and not names as text, so they call the members of
  // EndlessGameOver directly and do nothing once the dialog is gone.
  home->onClick.AddBoundListener([ref] {
    if (auto* v = ref.get()) v->HomeButton();
  });
  replay->onClick.AddBoundListener([ref] {
    if (auto* v = ref.get()) v->ReplayButton();
  });
  // Revive takes the node of the pressed button. It is captured as a reference too, so a node that
  // has gone is passed on as null and not as a stale pointer.
  engine::Ref<Node> reviveNode(revive->node());
  revive->onClick.AddBoundListener([ref, reviveNode] {
    if (auto* v = ref.get()) v->Revive(reviveNode.get());
  });
  // Hidden until the mode shows it.
  f.camera->SetEnabled(false);
  f.canvas->SetEnabled(false);
  return view;
}

std::string LevelDisplayName(int gameNameValue) { return Games::DisplayName(static_cast<GameName>(gameNameValue)); }

std::string LevelPicture(int gameNameValue) {
  const Games::GameModeRow* row = Games::FindGameMode(static_cast<GameName>(gameNameValue));
  // Unlike the map's cards, an unknown number is allowed here: a missing row or a row without a
  // picture gives the question mark, so the path is never empty.
  return row && row->menuEmoji ? Emoji(row->menuEmoji) : Emoji("question");
}

}  // namespace Games::Lobby
