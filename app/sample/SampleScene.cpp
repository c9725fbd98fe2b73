/*
 * Builds a demonstration screen in code, with no gameplay behind it beyond a draggable piece and a
 * counted button press. Small helpers each make a node with a layout, add one component and hand
 * back what the caller needs to go on styling it or hang children under it. BuildSample puts them
 * together from back to front: cameras, the play canvas with its panel and scroll view, the
 * particles, then the overlay. Two cameras share the work by layer, which lets the particles
 * appear above the canvas.
 */
#include "app/sample/SampleScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace sample {
namespace {
using namespace engine;
using namespace engine::ui;

// Counts the presses of the sample's button.
struct ClickCounter : Component {
  ENGINE_COMPONENT(ClickCounter)
  int clicks = 0;
};

// Makes a root node, as no parent is passed. A canvas with a higher sortingOrder is meant to lie
// above the others: "Hud" uses 10 over the play canvas's 0.
Node* MakeCanvas(const std::string& name, int sortingOrder = 0) {
  Node* n = Node::Create(name);
  n->Add<RectLayout>();
  n->Add<Canvas>()->sortingOrder = sortingOrder;
  return n;
}

// Positions count from the middle of the parent, with y upwards: {0, 340} in the 820-high panel is
// 70 below its top edge.
Node* MakeRect(Node* parent, const std::string& name, Vec2 pos, Vec2 size) {
  Node* n = Node::Create(name, parent);
  n->Add<RectLayout>()->Place({0.5f, 0.5f}, pos, size);
  return n;
}

Image* MakeImage(Node* parent, const std::string& name, Vec2 pos, Vec2 size, Color c = Color::White()) {
  auto* img = MakeRect(parent, name, pos, size)->Add<Image>();
  img->color = c;
  return img;
}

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

// The box is always square, so preserveAspect keeps a picture of another shape from being
// stretched to fill it.
Image* MakePicture(Node* parent, const std::string& name, const std::string& path, Vec2 pos, float size) {
  Image* img = MakeImage(parent, name, pos, {size, size});
  img->sprite = Resources::LoadSprite(path);
  img->preserveAspect = true;
  return img;
}

void BuildSample(Scene&) {
    Node* playCanvas;
    Button* button;
    Node* piece;
    ScrollView* scroll;
    ParticleSystem* sparkles;
    Node* camNode = Node::Create("Main Camera");
    camNode->tag = "MainCamera";
    auto* cam = camNode->Add<Camera>();
    cam->backgroundColor = Color::Rgb(0x8FD3F4);
    // Everything except layer 5. Without this the sparkles would be drawn by both cameras.
    cam->cullingMask = ~(1u << 5);
    Node* fxCamNode = Node::Create("Fx Camera");
    auto* fxCam = fxCamNode->Add<Camera>();
    fxCam->depth = 1;
    // This camera draws over the main camera's picture, so clearing first would wipe out the panel
    // and the scroll view.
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
    // The listener holds a Ref and tests it, so a drag reported after the piece is gone does
    // nothing.
    drag->onDrag.AddListener([p = Ref<Node>(piece)](const DragGesture& g) {
      if (p) p->SetPosition(g.worldPosition);
    });

    // Filled images: a radial timer and a horizontal patience bar.
    Image* ringBack = MakeImage(panel->node(), "TimerBack", {-340, -220}, {150, 150}, Color(0, 0, 0, 0.15f));
    ringBack->sprite = Sprite::Circle(150);
    Image* ring = MakeImage(panel->node(), "Timer", {-340, -220}, {150, 150}, Color::Rgb(0xFF8A3D));
    ring->sprite = Sprite::Circle(150);
    ring->type = ImageType::Filled;
    ring->fillMethod = FillMethod::Radial360;
    ring->fillOrigin = FillOrigin::RadialTop;
    // 0.7 of a full turn is 252 degrees; the remaining 108 show the faint disc of the same size
    // behind it.
    ring->fillAmount = 0.7f;
    Image* barBack = MakeImage(panel->node(), "PatienceBack", {60, -220}, {420, 50}, Color(0, 0, 0, 0.15f));
    // A radius of 25 is half the height of 50, which makes the ends full half circles. Change both
    // together, here and on the bar above it.
    barBack->sprite = Sprite::RoundedRect({420, 50}, 25);
    Image* bar = MakeImage(panel->node(), "Patience", {60, -220}, {420, 50}, Color::Rgb(0x4CC26B));
    bar->sprite = Sprite::RoundedRect({420, 50}, 25);
    bar->type = ImageType::Filled;
    // Fills 252 of the 420 units. No fillMethod is set, so the direction is the Image default.
    bar->fillAmount = 0.6f;

    // The button.
    Image* btnImg = MakeImage(panel->node(), "ServeButton", {0, -340}, {360, 100}, Color::Rgb(0x3D8BFF));
    btnImg->sprite = Sprite::RoundedRect({360, 100}, 50);
    button = btnImg->node()->Add<Button>();
    // The counter is looked up at each press, not captured, so it can be added after the listener.
    // A press with no counter on the node is ignored.
    button->onClick.AddListener([btnNode = Ref<Node>(btnImg->node())] {
      if (!btnNode) return;
      if (auto* counter = btnNode->Get<ClickCounter>()) {
        ++counter->clicks;
        Log::Write("Sample: Serve pressed " + std::to_string(counter->clicks));
      }
    });
    btnImg->node()->Add<ClickCounter>();
    MakeLabel(btnImg->node(), "Label", "Serve!", {0, 0}, {360, 100}, 48, TextPlacement::MiddleCenter, Color::White());

    // A scroll view of games on the right, with its bar.
    Image* window = MakeImage(playCanvas, "Games", {600, 120}, {520, 600}, Color(1, 1, 1, 0.6f));
    window->sprite = Sprite::RoundedRect({520, 600}, 24);
    window->node()->Add<ClipMask>();
    Node* content = Node::Create("Content", window->node());
    // Anchor and pivot are both top centre, so the content hangs from the window's top edge. Of
    // its 1400 units 600 fit in the window, leaving 800 to scroll.
    Layout(content).Place({0.5f, 1}, {0, 0}, {520, 1400}, {0.5f, 1});
    const char* icons[] = {"art/emoji/fries", "art/emoji/hot_dog", "art/emoji/sandwich", "art/emoji/popcorn",
                           "art/emoji/candy", "art/emoji/coffee", "art/emoji/lollipop"};
    // The count must match the icons array, which is indexed by i. Tiles are placed from the
    // content's middle, 200 apart: tile 0 at 620, tile 6 at -580, whose lower edge at -665 stays
    // inside the content's -700.
    for (int i = 0; i < 7; ++i) {
      Image* tile = MakeImage(content, "Tile" + std::to_string(i), {0, 620 - 200.0f * i}, {440, 170},
                              i % 2 ? Color::Rgb(0xFFE1EC) : Color::Rgb(0xE1F2FF));
      tile->sprite = Sprite::RoundedRect({440, 170}, 30);
      tile->node()->Add<Button>();
      MakePicture(tile->node(), "Icon", icons[i], {-140, 0}, 130);
      MakeLabel(tile->node(), "Name", "Game " + std::to_string(i + 1), {70, 0}, {260, 80}, 40,
                TextPlacement::MiddleLeft);
    }
    // Same height and y as the window, whose right edge is at 600 + 260 = 860; the bar starts at
    // 878, a gap of 18.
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
    // Must stay the layer named by bit 5 in both camera masks, or the sparkles move to the main
    // camera.
    fx->layer = 5;
    // Taken once from the plate. The sparkles are not its child, so they would not follow if it
    // moved.
    fx->SetPosition(plate->node()->position());
    sparkles = fx->Add<ParticleSystem>();
    sparkles->startColor = ColorRange(Color::Rgb(0xFFD93D), Color::Rgb(0xFF5C8A));
    sparkles->startSize = MinMax(18, 36);
    sparkles->startSpeed = MinMax(120, 260);
    sparkles->shape = EmitShape::Circle;
    sparkles->radius = 60;
    sparkles->rateOverTime = 40;
    // Both ends are white and only the alpha falls, so a spark fades out without shifting its
    // start colour.
    sparkles->colorOverLifetime = Gradient::Linear(Color::White(), Color(1, 1, 1, 0));

    // A heads-up label on an overlay canvas.
    Node* hud = MakeCanvas("Hud", 10);
    MakeLabel(hud, "Score", "Score 25", {0, 0}, {400, 90}, 56, TextPlacement::MiddleRight, Color::White());
    // Replaces the centred placement from MakeLabel: with anchor and pivot at the top right, the
    // label keeps 40 from the right edge and 30 from the top whatever the canvas size.
    hud->Find("Score")->Get<RectLayout>()->Place({1, 1}, {-40, -30}, {400, 90}, {1, 1});
    (void)scroll;
    (void)sparkles;
}

}  // namespace

// Only hands over the builder; no node is made here. It has to run before "Sample" is looked up by
// name, as the check of --scene does.
void RegisterSampleScene() { SceneManager::Register("Sample", BuildSample); }

}  // namespace sample
