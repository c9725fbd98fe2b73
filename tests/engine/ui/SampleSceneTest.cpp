// A sample interface drawn headless into a picture: a camera canvas with a panel, text, pictures,
// filled images, a button, a piece being dragged, a clipped scroll view with its bar, particles
// over the play area (a second camera) and an overlay label. Written to ui_sample.png in the
// working folder; the test also checks a few pixels.
#include <gtest/gtest.h>

#include <filesystem>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Particles.h"
#include "engine/render/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Group.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "support/Touch.h"

namespace {
using namespace uitest;
using testing_support::Harness;

Label* MakeLabel(Node* parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size, float fontSize,
                 TextPlacement placement = TextPlacement::MiddleCenter, Color c = Color::Black()) {
  Node* n = MakeRect(parent, name, pos, size);
  auto* l = n->Add<Label>();
  l->text = text;
  l->fontSize = fontSize;
  l->alignment = placement;
  l->color = c;
  l->font = FontFace::QuicksandBold;
  return l;
}

Image* MakePicture(Node* parent, const std::string& name, const std::string& path, Vec2 pos, float size) {
  Image* img = MakeImage(parent, name, pos, {size, size});
  img->sprite = Resources::LoadSprite(path);
  img->preserveAspect = true;
  return img;
}

struct Sample {
  Node* playCanvas;
  Button* button;
  int clicks = 0;
  Node* piece;
  ScrollView* scroll;
  ParticleSystem* sparkles;

  Sample() {
    Node* camNode = Node::Create("Main Camera");
    camNode->tag = "MainCamera";
    auto* cam = camNode->Add<Camera>();
    cam->backgroundColor = Color::Rgb(0x8FD3F4);
    cam->cullingMask = ~(1u << 5);
    Node* fxCamNode = Node::Create("Fx Camera");
    auto* fxCam = fxCamNode->Add<Camera>();
    fxCam->depth = 1;
    fxCam->clear = false;
    fxCam->cullingMask = 1u << 5;

    playCanvas = MakeCanvas("PlayCanvas");
    auto* canvas = playCanvas->Get<Canvas>();
    canvas->mode = CanvasMode::Camera;
    canvas->camera = cam;

    // Panel with a title.
    Image* panel = MakeImage(playCanvas, "Panel", {-380, 40}, {1000, 820}, Color::Rgb(0xFFF4D6));
    panel->sprite = Sprite::RoundedRect({1000, 820}, 48);
    MakeLabel(panel->node(), "Title", "Snack Islands", {0, 340}, {900, 100}, 72);
    MakeLabel(panel->node(), "Body", "Drag the cherries onto the plate, then tap the button.", {0, 250}, {820, 100},
              36, TextPlacement::UpperCenter, Color::Rgb(0x444444));

    // Plate (the drop target) and the piece on its way there.
    Image* plate = MakeImage(panel->node(), "Plate", {220, 40}, {240, 240}, Color(1, 1, 1, 0.9f));
    plate->sprite = Sprite::Circle(240);
    Image* pieceImg = MakePicture(panel->node(), "Cherries", "art/emoji/cherries", {-280, 40}, 160);
    piece = pieceImg->node();
    auto* drag = piece->Add<Draggable>();
    drag->onDrag.AddListener([this](const DragGesture& g) { piece->SetPosition(g.worldPosition); });

    // Filled images: a radial timer and a horizontal patience bar.
    Image* ringBack = MakeImage(panel->node(), "TimerBack", {-340, -220}, {150, 150}, Color(0, 0, 0, 0.15f));
    ringBack->sprite = Sprite::Circle(150);
    Image* ring = MakeImage(panel->node(), "Timer", {-340, -220}, {150, 150}, Color::Rgb(0xFF8A3D));
    ring->sprite = Sprite::Circle(150);
    ring->type = ImageType::Filled;
    ring->fillMethod = FillMethod::Radial360;
    ring->fillOrigin = FillOrigin::RadialTop;
    ring->fillAmount = 0.7f;
    Image* barBack = MakeImage(panel->node(), "PatienceBack", {60, -220}, {420, 50}, Color(0, 0, 0, 0.15f));
    barBack->sprite = Sprite::RoundedRect({420, 50}, 25);
    Image* bar = MakeImage(panel->node(), "Patience", {60, -220}, {420, 50}, Color::Rgb(0x4CC26B));
    bar->sprite = Sprite::RoundedRect({420, 50}, 25);
    bar->type = ImageType::Filled;
    bar->fillAmount = 0.6f;

    // The button.
    Image* btnImg = MakeImage(panel->node(), "ServeButton", {0, -340}, {360, 100}, Color::Rgb(0x3D8BFF));
    btnImg->sprite = Sprite::RoundedRect({360, 100}, 50);
    button = btnImg->node()->Add<Button>();
    button->onClick.AddListener([this] { ++clicks; });
    MakeLabel(btnImg->node(), "Label", "Serve!", {0, 0}, {360, 100}, 48, TextPlacement::MiddleCenter, Color::White());

    // A scroll view of games on the right, with its bar.
    Image* window = MakeImage(playCanvas, "Games", {600, 120}, {520, 600}, Color(1, 1, 1, 0.6f));
    window->sprite = Sprite::RoundedRect({520, 600}, 24);
    window->node()->Add<ClipMask>();
    Node* content = Node::Create("Content", window->node());
    Layout(content).Place({0.5f, 1}, {0, 0}, {520, 1400}, {0.5f, 1});
    const char* icons[] = {"art/emoji/fries", "art/emoji/hot_dog", "art/emoji/sandwich", "art/emoji/popcorn",
                           "art/emoji/candy", "art/emoji/coffee", "art/emoji/lollipop"};
    for (int i = 0; i < 7; ++i) {
      Image* tile = MakeImage(content, "Tile" + std::to_string(i), {0, 620 - 200.0f * i}, {440, 170},
                              i % 2 ? Color::Rgb(0xFFE1EC) : Color::Rgb(0xE1F2FF));
      tile->sprite = Sprite::RoundedRect({440, 170}, 30);
      tile->node()->Add<Button>();
      MakePicture(tile->node(), "Icon", icons[i], {-140, 0}, 130);
      MakeLabel(tile->node(), "Name", "Game " + std::to_string(i + 1), {70, 0}, {260, 80}, 40,
                TextPlacement::MiddleLeft);
    }
    Node* sb = MakeRect(playCanvas, "GamesBar", {890, 120}, {24, 600});
    sb->Add<Image>()->color = Color(0, 0, 0, 0.2f);
    Node* area = Node::Create("Area", sb);
    Layout(area).Stretch();
    Node* handle = Node::Create("Handle", area);
    Layout(handle).Stretch();
    handle->Add<Image>()->color = Color::Rgb(0x3D8BFF);
    auto* scrollbar = sb->Add<Scrollbar>();
    scrollbar->handleRect = handle->Get<RectLayout>();
    scrollbar->direction = SlideDirection::BottomToTop;
    scroll = window->node()->Add<ScrollView>();
    scroll->content = content->Get<RectLayout>();
    scroll->horizontal = false;
    scroll->verticalScrollbar = scrollbar;

    // Sparkles over the plate, seen by the effects camera above the play canvas.
    Node* fx = Node::Create("Sparkles");
    fx->layer = 5;
    fx->SetPosition(plate->node()->position());
    sparkles = fx->Add<ParticleSystem>();
    sparkles->startColor = ColorRange(Color::Rgb(0xFFD93D), Color::Rgb(0xFF5C8A));
    sparkles->startSize = MinMax(18, 36);
    sparkles->startSpeed = MinMax(120, 260);
    sparkles->shape = EmitShape::Circle;
    sparkles->radius = 60;
    sparkles->rateOverTime = 40;
    sparkles->colorOverLifetime = Gradient::Linear(Color::White(), Color(1, 1, 1, 0));

    // A heads-up label on an overlay canvas.
    Node* hud = MakeCanvas("Hud", 10);
    MakeLabel(hud, "Score", "Score 25", {0, 0}, {400, 90}, 56, TextPlacement::MiddleRight, Color::White());
    hud->Find("Score")->Get<RectLayout>()->Place({1, 1}, {-40, -30}, {400, 90}, {1, 1});
  }
};

TEST(SampleScene, DrawsHeadlessIntoAPicture) {
  Harness h;
  DisplayOptions opt;
  opt.headless = true;
  opt.width = 1280;
  opt.height = 720;
  Display display(opt);
  ASSERT_TRUE(display.ok());
  Sample s;
  h.Frames(2);
  // Scroll the game list a little by a flick, let it settle, tap the button.
  testing_support::Drag(h, testing_support::ScreenPointOf("Tile2"), testing_support::ScreenPointOf("Tile1"), 0.3, 20);
  h.Seconds(1);
  testing_support::Tap(h, "ServeButton");
  EXPECT_EQ(s.clicks, 1);
  // Drag the cherries most of the way to the plate and keep holding for the picture.
  testing_support::Drag(h, "Cherries", "Plate", 0.4, 5, false);
  h.Seconds(0.8);  // particles build up
  EXPECT_GT(s.sparkles->particleCount(), 5);
  EXPECT_GT(s.scroll->verticalNormalizedPosition(), 0.05f);
  EXPECT_LT(s.scroll->verticalNormalizedPosition(), 0.95f);

  auto path = std::filesystem::current_path() / "ui_sample.png";
  ASSERT_TRUE(testing_support::Screenshot(path.string()));
  auto shot = display.ReadScreen();
  ASSERT_TRUE(shot);
  auto at = [&](const std::string& name) {
    Vec2 p = testing_support::ScreenPointOf(name);
    return shot->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  // The button's blue (tinted back to normal), the panel's cream, the camera's sky.
  Color32 btn = at("ServeButton");
  EXPECT_LT(btn.r, 90);
  EXPECT_GT(btn.b, 200);
  Color32 sky = shot->GetPixel(5, 700);
  EXPECT_EQ(sky, Color32::From(Color::Rgb(0x8FD3F4)));
  // Clipped: a tile scrolled out above the window is not drawn above it.
  Rect win = testing_support::FindAnyNode("Games")->Get<RectLayout>()->screenRect();
  Color32 above = shot->GetPixel(static_cast<int>(win.center().x), static_cast<int>(win.yMin() - 4));
  EXPECT_EQ(above, sky);
  testing_support::TouchUp(h, testing_support::ScreenPointOf("Cherries"));
}

}  // namespace
