// The skeleton figure in the interface, and the customer figures under assets/skeletons: they load,
// carry every animation name, use only pictures that exist, and draw (a PNG of three looks in
// their idle, happy and angry poses is written beside the test binary).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonImage.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Render.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "support/Harness.h"
#include "support/Pictures.h"

using namespace engine;
using namespace engine::anim;

namespace {

// The names of the customer animation catalogue, in its order.
const char* const kCustomerAnimations[] = {
    "Dance_1", "Dance_2", "Dance_3", "Dance_4", "Dance_5", "Drinking", "Eating", "EyeOpen", "Full_happy", "Happy",
    "Hi", "Idle", "Looking_Around", "Looking_Down", "Looking_Left", "Looking_Left_Cross_Down", "Looking_Left_Cross_UP",
    "Looking_Right", "Looking_Right_Cross_Down", "Looking_Right_Cross_UP", "Looking_Up", "Sad", "Sleeping",
    "Sleeping_Bubble", "Sleeping_yawn", "Speech1", "Speech2", "Speech3", "Tap_1", "Tap_2", "Tap_3", "Tap_4", "Tap_5",
    "Tap_6", "Tap_7", "Tap_10_NO", "Tap_11_yawn", "Tap_12_Clap", "Tap_8_Angry", "Tap_9Cray", "Tee"};

// Takes a path below the assets folder without its extension, as the list of looks gives it. A
// failed load is recorded with the loader's reason and returns null, so callers must check before
// use; ASSERT_TRUE cannot stand here because it needs a function returning void.
std::shared_ptr<SkeletonModel> LoadCustomer(const std::string& path) {
  std::string error;
  auto m = SkeletonModel::LoadFile((Resources::AssetsFolder() / (path + ".json")).string(), &error);
  EXPECT_TRUE(m) << error;
  return m;
}

// A missing list gives an empty vector, which the size checks in the tests turn into a failure. A
// list that is present but malformed makes the JSON library throw.
std::vector<std::string> CustomerLooks() {
  std::ifstream in(Resources::AssetsFolder() / "skeletons" / "customers.json");
  std::vector<std::string> looks;
  if (!in) return looks;
  const nlohmann::json doc = nlohmann::json::parse(in);
  for (const auto& l : doc.at("looks")) looks.push_back(l.get<std::string>());
  return looks;
}

Node* MakeCanvas() {
  Node* n = Node::Create("Canvas");
  n->Add<ui::RectLayout>();
  n->Add<ui::Canvas>();
  return n;
}

// The anchor is the middle of the canvas, so pos counts from there with y upwards. The figure
// initialises when enabled, so callers can use its skeleton and tracks as soon as this returns,
// provided the model is not null.
SkeletonImage* MakeFigure(Node* canvas, std::shared_ptr<const SkeletonModel> model, Vec2 pos, Vec2 size) {
  Node* n = Node::Create("Figure", canvas);
  n->Add<ui::RectLayout>()->Place({0.5f, 0.5f}, pos, size);
  return n->Add<SkeletonImage>(std::move(model));
}

struct CustomerDrawing : ::testing::Test {
  testing_support::Harness h;
  void SetUp() override { Log::SetEcho(false); }
  void TearDown() override { Log::SetEcho(true); }
};

TEST_F(CustomerDrawing, EveryCustomerLooksLoadsWithEveryAnimationAndExistingPictures) {
  const auto looks = CustomerLooks();
  // Without this check an empty list would skip the loop and the test would pass having looked at
  // nothing.
  ASSERT_GE(looks.size(), 5u);
  for (const auto& look : looks) {
    auto m = LoadCustomer(look);
    ASSERT_TRUE(m) << look;
    for (const char* name : kCustomerAnimations) {
      const SkeletonClip* a = m->FindAnimation(name);
      ASSERT_NE(a, nullptr) << look << " lacks " << name;
      EXPECT_GT(a->duration(), 0) << look << " " << name;
    }
    // Every name of the catalogue has been found by now, so equal counts mean the look has no
    // animation beyond it.
    EXPECT_EQ(m->animations.size(), std::size(kCustomerAnimations)) << look;
    for (const auto& skin : m->skins)
      for (const auto& e : skin.entries())
        EXPECT_TRUE(Resources::Exists(e.attachment.sprite)) << look << ": " << e.attachment.sprite;
  }
}

TEST_F(CustomerDrawing, FigureTakesOtherDataAfterClearAndInitialise) {
  const auto looks = CustomerLooks();
  ASSERT_GE(looks.size(), 2u);
  auto first = LoadCustomer(looks[0]);
  auto second = LoadCustomer(looks[1]);
  Node* canvas = MakeCanvas();
  SkeletonImage* fig = MakeFigure(canvas, first, {0, 0}, {340, 500});
  ASSERT_TRUE(fig->valid()) << "a figure with data initialises when enabled";
  // Compares addresses: the skeleton refers to the very model it was given, not to a copy.
  EXPECT_EQ(&fig->skeleton()->model(), first.get());
  fig->tracks()->SetAnimation(0, "Happy", true);
  h.Frames(3);

  // Assigning new data changes nothing by itself; the figure keeps its old skeleton until it is
  // cleared and initialised again.
  fig->skeletonData = second;
  fig->Initialize(false);  // already built: unchanged
  EXPECT_EQ(&fig->skeleton()->model(), first.get());
  fig->Clear();
  EXPECT_FALSE(fig->valid());
  EXPECT_EQ(fig->tracks(), nullptr);
  h.Frame();  // a cleared figure steps and draws nothing, without failing
  fig->Initialize(true);
  ASSERT_TRUE(fig->valid());
  EXPECT_EQ(&fig->skeleton()->model(), second.get());
  EXPECT_EQ(fig->tracks()->GetCurrent(0), nullptr) << "the new tracks start empty";
  // Clear dropped the old tracks along with "Happy", so the animation has to be set anew on the
  // tracks just built.
  fig->tracks()->SetAnimation(0, "Tap_8_Angry", true);
  h.Frames(5);
  EXPECT_EQ(fig->tracks()->GetCurrent(0)->name(), "Tap_8_Angry");
  EXPECT_GT(fig->tracks()->GetCurrent(0)->trackTime(), 0);
}

TEST_F(CustomerDrawing, AnimatorCurvesTintAndSwapInterfaceImages) {
  auto clip = std::make_shared<AnimationClip>("Blink");
  clip->AddCurve("Icon", "color").Key(0, {1, 1, 1, 1}).Key(1, {1, 0, 0, 0});
  clip->AddCurve("Icon", "sprite", PropertyKind::Text).Text(0, "art/emoji/star").Text(0.5f, "art/emoji/heart");
  auto c = std::make_shared<AnimatorController>();
  c->AddLayer("Base").AddState("Blink", clip);
  Node* canvas = MakeCanvas();
  Node* icon = Node::Create("Icon", canvas);
  icon->Add<ui::RectLayout>();
  auto* img = icon->Add<ui::Image>();
  canvas->Add<Animator>(c);
  // A quarter of the way from 1 to 0 leaves green at 0.75, and the text key at 0.5 s is still
  // ahead.
  h.Frame(0.25);
  EXPECT_FLOAT_EQ(img->color.g, 0.75f);
  // The curve carries a name while the image holds a loaded sprite, so this relies on LoadSprite
  // giving an equal result for the same name.
  EXPECT_EQ(img->sprite, Resources::LoadSprite("art/emoji/star"));
  // Now at 0.75 s: alpha is down to 0.25 and the second sprite name has taken over.
  h.Frame(0.5);
  EXPECT_EQ(img->sprite, Resources::LoadSprite("art/emoji/heart"));
  EXPECT_FLOAT_EQ(img->color.a, 0.25f);
}

// Mean of the pixels of a rectangle (top-left x, y, size w, h in pixels).
Color MeanColour(const Texture& t, int x0, int y0, int w, int h) {
  double r = 0, g = 0, b = 0;
  // Divides the sums at the end, so w and h must be positive; the rectangle must also lie within
  // the texture.
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      Color32 p = t.GetPixel(x, y);
      r += p.r;
      g += p.g;
      b += p.b;
      ++n;
    }
  return {static_cast<float>(r / n / 255), static_cast<float>(g / n / 255), static_cast<float>(b / n / 255), 1};
}

TEST_F(CustomerDrawing, ThreeLooksInIdleHappyAndAngryPoses) {
  Display display({.width = 1440, .height = 1080, .headless = true});
  ASSERT_TRUE(display.ok());
  const auto looks = CustomerLooks();
  ASSERT_GE(looks.size(), 3u);
  // The remainder keeps the index valid for short lists: five looks give index 1, seven or more
  // give index 6.
  const std::string chosen[] = {looks[0], looks[1], looks[6 % looks.size()]};
  const struct {
    const char* animation;
    float time;  // a moment that shows the pose well
  } poses[] = {{"Idle", 0.5f}, {"Happy", 0.3f}, {"Tap_8_Angry", 0.12f}};

  Node* cam = Node::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->SetPosition({0, 0, -10});
  cam->Add<Camera>()->backgroundColor = Color::Rgb(0xFFF4DC);
  Node* canvas = MakeCanvas();
  // 1920 x 1440 units on a 4:3 screen: three columns of 640, three rows of 480.
  SkeletonImage* figs[3][3];
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      // Columns are centred at -640, 0 and 640 and rows at 480, 0 and -480, so row 0 is at the
      // top.
      const Vec2 centre{-640.0f + 640 * col, 480.0f - 480 * row};
      Node* card = Node::Create("Card", canvas);
      card->Add<ui::RectLayout>()->Place({0.5f, 0.5f}, centre, {600, 450});
      // The angry row gets a pale red card, the other two a pale blue one.
      card->Add<ui::Image>(Sprite::RoundedRect({600, 450}, 40))->color = Color::Rgb(row == 2 ? 0xFFE4E1 : 0xE8F6FF);
      figs[row][col] = MakeFigure(canvas, LoadCustomer(chosen[col]), centre + Vec2{0, -4}, {420, 440});
    }
  h.Frame();
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      SkeletonImage* f = figs[row][col];
      // Set only after the frame above, so that frame's time does not add to the pose; Step alone
      // then takes the animation to the chosen moment.
      f->tracks()->SetAnimation(0, poses[row].animation, true);
      f->Step(poses[row].time);
      f->timeScale = 0;  // hold the pose for the picture
    }
  auto shot = display.ReadScreen();
  ASSERT_TRUE(shot);
  ASSERT_TRUE(shot->SavePng(testing_support::PictureOutput("customers_idle_happy_angry.png")));

  // Faces: the angry ones are redder than the idle ones of the same look.
  const float px = Screen::scale();
  for (int col = 0; col < 3; ++col) {
    // Follows a point 88 units up from the head bone through skeleton space, the figure's local
    // space and canvas units to a pixel of the picture.
    auto faceCentre = [&](int row) {
      SkeletonImage* f = figs[row][col];
      const Skeleton::Affine& head = f->skeleton()->boneWorld(f->skeleton()->model().FindBone("head"));
      const Vec2 local = f->SkeletonToLocal().Apply(head.Apply({0, 88}));
      // A plain sum is enough because the figure hangs directly on the canvas and is anchored at
      // its middle.
      const Vec2 units = local + f->node()->Get<ui::RectLayout>()->anchoredPosition();
      // Pixels count from the top left, so y changes sign. At 0.75 pixels per unit, (0, 476) lands
      // on (720, 183) in the 1440 x 1080 picture.
      return Vec2{shot->width() / 2.0f + units.x * px, shot->height() / 2.0f - units.y * px};
    };
    const Vec2 idle = faceCentre(0), angry = faceCentre(2);
    // Averages a square of 40 pixels around the point, so single pixels such as outlines weigh
    // little.
    const Color ci = MeanColour(*shot, static_cast<int>(idle.x) - 20, static_cast<int>(idle.y) - 20, 40, 40);
    const Color ca = MeanColour(*shot, static_cast<int>(angry.x) - 20, static_cast<int>(angry.y) - 20, 40, 40);
    // Red minus green measures the tint, as a face that is merely brighter gains in both. The
    // margin of 0.1 is on the 0 to 1 scale.
    EXPECT_GT(ca.r - ca.g, ci.r - ci.g + 0.1f) << chosen[col];
    // Happy: the figure is in the air with its hands above its shoulders.
    SkeletonImage* happy = figs[1][col];
    // FindBone's result is used directly as an index, so every look needs bones named "head",
    // "hip", "handL" and "armL".
    const SkeletonModel& m = happy->skeleton()->model();
    // Compares the posed hip with the height stored in the model, so the jump must lift it by more
    // than 20 skeleton units.
    EXPECT_GT(happy->skeleton()->boneWorld(m.FindBone("hip")).y, m.bones[m.FindBone("hip")].y + 20);
    EXPECT_GT(happy->skeleton()->boneWorld(m.FindBone("handL")).y,
              happy->skeleton()->boneWorld(m.FindBone("armL")).y);
  }
}

}  // namespace
