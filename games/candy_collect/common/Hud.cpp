/*
 * Builds in code the canvas that lies over the board in the candy-collect scenes, and the popups
 * on it. BuildHud comes first: the how-to-play and pause builders put their frames on the popup
 * layer it makes, which they reach through the menu manager's popups field, so the caller must
 * fill that field in between. BuildPopup makes a switched-off frame whose scale follows one
 * animator controller, and the two builders add pictures, words and buttons to its body. Those
 * buttons only call the menu manager through a raw pointer, so it must live as long as they can be
 * pressed.
 */
#include "games/candy_collect/common/Hud.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "games/candy_collect/common/CandyArt.h"
#include "games/candy_collect/common/CandyBoard.h"
#include "shell/kit/Art.h"
#include "shell/kit/SceneMakers.h"
#include "shell/menus/MenuCore.h"
#include "shell/views/Builders.h"

namespace Games::CandyCollectBoard {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::ui::Image;
using engine::ui::RectLayout;

namespace {

using Games::Kit::Box;
using Games::Kit::Shape;
using Games::Kit::Stretch;

Image* Pic(Node* parent, const std::string& name, std::shared_ptr<engine::Sprite> sprite, Vec2 pos, Vec2 size) {
  return Games::Kit::Picture(parent, name, std::move(sprite), pos, size);
}

const Color kInk = Color::Rgb(0x5B2A86);

}  // namespace

// Takes the preset by value, so clearing worldSpace changes a copy and leaves the kit's own preset
// as it was.
Games::Kit::ParticlePreset InCanvas(Games::Kit::ParticlePreset preset) {
  preset.worldSpace = false;
  return preset;
}

// The pointers handed back refer to parts of the tree under root, so they are good only while that
// tree lives. The caller connects the pause button; nothing here listens to it.
Hud BuildHud(Node* root, engine::Camera* camera, const std::string& captionText) {
  Hud h;
  Node* canvasNode = Node::Create("CandyCanvas", root);
  canvasNode->Add<RectLayout>();
  auto* canvas = canvasNode->Add<engine::ui::Canvas>();
  canvas->mode = engine::ui::CanvasMode::Camera;
  canvas->camera = camera;
  h.canvasNode = canvasNode;
  h.group = canvasNode->Add<engine::ui::Group>();

  Node* play = Stretch(canvasNode, "PlayArea");
  h.play = play;

  // The score: a candy and the number beside it, top left.
  Pic(play, "ScorePanel", Shape("panel"), {-790, 462}, {300, 130})->preserveAspect = false;
  Pic(play, "ScoreCandy", art::Candy(0), {-875, 462}, {120, 76});
  h.scoreText = Games::Lobby::MakeText(play, "ScoreText", "0", {-735, 462}, {170, 110}, 80, kInk);

  // The stopwatch, top right beside the pause button.
  {
    // The panel, icon and number sit at offsets from this box, so switching the box off hides all
    // three, as the endless scene does.
    Node* watch = Box(play, "Stopwatch", {500, 462}, {300, 130});
    Pic(watch, "StopwatchPanel", Shape("panel"), {0, 0}, {300, 130})->preserveAspect = false;
    Games::Lobby::MakePicture(watch, "StopwatchIcon", "art/emoji/stopwatch", {-90, 0}, {96, 96});
    h.stopwatchText = Games::Lobby::MakeText(watch, "StopwatchText", "0", {45, 0}, {170, 110}, 64, kInk);
    h.stopwatch = watch;
  }
  h.pauseButton = Games::Lobby::MakeRoundButton(play, "PauseButton", true, "pause", {850, 452}, 150);

  // The caption: a banner written in from the left, its words with it.
  {
    Image* banner = Pic(play, "TextTutorial", Shape("speech_bubble"), {-560, 320}, {700, 140});
    banner->preserveAspect = false;
    banner->type = engine::ui::ImageType::Filled;
    banner->fillMethod = engine::ui::FillMethod::Horizontal;
    // With none of the banner filled in, the caption stays unseen until WriteCaptionIn runs the
    // fill up to 1.
    banner->fillAmount = 0;
    auto* words = Games::Lobby::MakeText(banner->node(), "Words", captionText, {0, 8}, {640, 100}, 44, kInk);
    // Starts clear to match the empty banner; from then on CaptionWords sets this alpha from the
    // banner's alpha and fill.
    words->color.a = 0;
    auto* follow = banner->node()->Add<CaptionWords>();
    follow->picture = banner;
    follow->words = words;
    h.caption = banner;
  }

  h.popups = Stretch(canvasNode, "Popups");
  return h;
}

std::shared_ptr<engine::anim::AnimatorController> PopupOpenClose() {
  namespace anim = engine::anim;
  // A weak pointer, so popups share one controller while something still holds it, and the first
  // call after the last holder has gone builds a new one.
  static std::weak_ptr<anim::AnimatorController> made;
  if (auto c = made.lock()) return c;
  const char* isOpen = Games::Lobby::MenuPanel::kIsOpenParameter;
  auto closed = std::make_shared<anim::AnimationClip>("Closed");
  closed->AddCurve("Panel", "scale", anim::PropertyKind::Floats, 3).Key(0, {0, 0, 1});
  auto open = std::make_shared<anim::AnimationClip>("Open");
  // Overshoots a little: from 0.6 of full size to 1.06 at 0.2 s, then back to exactly 1 at 0.3 s.
  open->AddCurve("Panel", "scale", anim::PropertyKind::Floats, 3)
      .Key(0, {0.6f, 0.6f, 1})
      .Key(0.2f, {1.06f, 1.06f, 1}, anim::Interpolation::Smooth)
      .Key(0.3f, {1, 1, 1});
  auto closing = std::make_shared<anim::AnimationClip>("Closing");
  // Ends at the same zero scale as Closed. No transition leads from Closing to Closed, so a popup
  // that has been shut rests here, and the transition from Closing to Open below is what lets it
  // open again.
  closing->AddCurve("Panel", "scale", anim::PropertyKind::Floats, 3).Key(0, {1, 1, 1}).Key(0.25f, {0, 0, 1});
  auto c = std::make_shared<anim::AnimatorController>();
  c->AddBool(isOpen);
  auto& base = c->AddLayer("Base");
  base.AddState("Closed", closed);
  base.AddState("Open", open);
  base.AddState("Closing", closing);
  base.AddTransition("Closed", "Open").WhenBool(isOpen, true);
  base.AddTransition("Closing", "Open").WhenBool(isOpen, true);
  base.AddTransition("Open", "Closing").WhenBool(isOpen, false);
  made = c;
  return c;
}

PopupParts BuildPopup(Node* popups, const std::string& name, const std::string& title, Vec2 size) {
  Games::Lobby::PopupFrame f = Games::Lobby::MakePopupFrame(popups, name, title, size);
  // The tint stays as dark as the frame's group lets it, and catches every touch behind.
  if (auto* tint = f.tint) {
    tint->color.a = 1;
    tint->catchesTouches = true;
  }
  f.root->Add<engine::anim::Animator>(PopupOpenClose());
  f.root->Add<Games::Lobby::MenuPanel>();
  f.root->SetActive(false);
  return {f.root, f.body};
}

// Reads menus->popups at once, so that field must be set before the call. The candy and the plate
// both use colour code 0, so the picture shows a matching pair.
Node* BuildHowToPlayPopup(Games::Lobby::MenuManagerBase* menus, const std::string& name, const std::string& title,
                          const std::string& words, const std::string& buttonName) {
  PopupParts popup = BuildPopup(menus->popups.get(), name, title);
  Node* body = popup.body;
  Pic(body, "HowCandy", art::Candy(0), {-300, 90}, {220, 138});
  Games::Lobby::MakePicture(body, "HowArrow", "art/emoji/next", {-90, 90}, {120, 120});
  Pic(body, "HowGlass", art::Plate(0), {110, 90}, {150, 230});
  Pic(body, "HowGlassFront", art::GlassFront(), {110, 90}, {150, 230});
  Games::Lobby::MakePicture(body, "HowTick", "art/emoji/check_mark", {290, 90}, {120, 120});
  Games::Lobby::MakeText(body, "HowWords", words, {0, -105}, {1000, 190}, 46, kInk);
  Node* root = popup.root;
  auto* play = Games::Lobby::MakePillButton(body, buttonName, "green", "play", "Play", {0, -300}, {400, 160});
  play->onClick.AddListener([menus, root] { menus->ClosePopUpMenu(root); });
  return root;
}

Node* BuildPausePopup(Games::Lobby::MenuManagerBase* menus) {
  PopupParts pause = BuildPopup(menus->popups.get(), "PausePopup", "Paused", {1000, 700});
  Games::Lobby::MakePicture(pause.body, "PauseCandy", "art/emoji/candy", {0, 80}, {200, 200});
  auto* resume =
      Games::Lobby::MakePillButton(pause.body, "ResumeButton", "green", "play", "Play", {-220, -200}, {380, 160});
  resume->onClick.AddListener([menus] { menus->UnpauseGame(); });
  auto* home =
      Games::Lobby::MakePillButton(pause.body, "PauseHomeButton", "blue", "home", "Home", {220, -200}, {380, 160});
  home->onClick.AddListener([menus] { menus->HomeButton(); });
  // Stored here as well as returned, so a caller may drop the result, as the endless scene does.
  menus->pausePopUp = pause.root;
  return pause.root;
}

}  // namespace Games::CandyCollectBoard
