// What a scene drew goes with it, and pictures are made at the size they are drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Resources.h"
#include "engine/render/Text.h"
#include "engine/render/Views.h"
#include "support/Harness.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A line of text drawn in the world, through the text cache, as interface labels are.
class TextView : public WorldView {
  ENGINE_COMPONENT(TextView)
 public:
  std::string text;
  void Draw(Renderer& r, const Affine2& worldToTarget) override {
    TextStyle style;
    style.size = 20;
    const TextImage img = Text::Render(text, style, r.pixelScale());
    if (img) r.DrawText(img, worldToTarget * Affine2::FromNode(*node()), {0, 0}, Color::White());
  }
};

// A headless 640 x 360 screen drawn the windowed way every frame, over a private assets folder.
class ReleaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    const char* old = std::getenv("SNACK_ASSETS");
    oldAssets_ = old ? old : "";
    const fs::path dir = h.dataDir() / "assets";
    fs::create_directories(dir);
    auto svg = [&](const char* name, int w, int h, const char* fill) {
      std::ofstream(dir / name) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
                                << "\"><rect width=\"" << w << "\" height=\"" << h << "\" fill=\"" << fill
                                << "\"/></svg>";
    };
    svg("Map.svg", 40, 20, "#00ff00");
    svg("Level.svg", 40, 20, "#ff0000");
    svg("Shared.svg", 40, 20, "#0000ff");
    svg("Wide.svg", 4000, 2000, "#ffff00");
    setenv("SNACK_ASSETS", dir.c_str(), 1);
    Resources::Clear();
    Text::ClearCache();
    DisplayOptions o;
    o.headless = true;
    o.keepFrames = true;
    o.width = 640;
    o.height = 360;
    display_ = std::make_unique<Display>(o);
    ASSERT_TRUE(display_->ok());
  }
  void TearDown() override {
    display_.reset();
    setenv("SNACK_ASSETS", oldAssets_.c_str(), 1);
    Resources::Clear();
    Text::ClearCache();
    Log::SetEcho(true);
  }
  // A camera showing 640 x 360 world units: one unit a pixel.
  static void MakeCamera() {
    Node* cam = Node::Create("Camera");
    cam->SetPosition({0, 0, -10});
    cam->Add<Camera>()->orthographicSize = 180;
  }
  static SpriteView* Show(const char* name, std::shared_ptr<Sprite> sprite, Vec2 at) {
    Node* n = Node::Create(name);
    n->SetPosition({at.x, at.y, 0});
    return n->Add<SpriteView>(std::move(sprite));
  }
  testing_support::Harness h;
  std::unique_ptr<Display> display_;
  std::string oldAssets_;
};

TEST_F(ReleaseTest, WhatALeftSceneDrewGoesWithItAndTheShownMapKeepsItsPictures) {
  // The map shows one picture and holds another one in a hidden view (a popup it opens later).
  std::shared_ptr<Sprite> shared;
  Node* popup = nullptr;
  SceneManager::Register("Map", [&](Scene&) {
    MakeCamera();
    Show("MapPicture", Resources::LoadSprite("Map"), {-100, 0});
    popup = Show("HiddenPopup", shared = Resources::LoadSprite("Shared"), {0, 0})->node();
    popup->SetActive(false);
  });
  // The level draws its own picture, the map's hidden one and a line of text.
  SceneManager::Register("Level", [](Scene&) {
    Show("LevelPicture", Resources::LoadSprite("Level"), {100, 0});
    Show("SameAsThePopup", Resources::LoadSprite("Shared"), {0, 100});
    Node::Create("Title")->Add<TextView>()->text = "Let's play!";
  });
  auto map = SceneManager::LoadAsync("Map", LoadMode::Single);
  h.Frames(10);
  ASSERT_TRUE(map->isDone());
  const int onTheMap = Texture::liveCount();
  const int textsOnTheMap = Text::cacheSize();
  std::shared_ptr<Sprite> mapPicture = Resources::LoadSprite("Map");
  ASSERT_EQ(mapPicture->rasterCount(), 1);

  auto level = SceneManager::LoadAsync("Level", LoadMode::Additive);
  h.Frames(10);
  ASSERT_TRUE(level->isDone());
  std::weak_ptr<Sprite> levelPicture = Resources::LoadSprite("Level");
  ASSERT_FALSE(levelPicture.expired());
  EXPECT_EQ(shared->rasterCount(), 1) << "the level drew the map's hidden picture";
  EXPECT_GT(Text::cacheSize(), textsOnTheMap);
  EXPECT_GT(Texture::liveCount(), onTheMap);

  SceneManager::UnloadAsync(level->scene());
  h.Seconds(1);
  EXPECT_TRUE(levelPicture.expired()) << "the level's own picture went with it";
  EXPECT_EQ(shared->rasterCount(), 0) << "a picture the level drew for a sprite the map holds went too";
  EXPECT_EQ(Text::cacheSize(), textsOnTheMap) << "the level's text went";
  EXPECT_EQ(mapPicture->rasterCount(), 1) << "what the map shows stays";
  EXPECT_EQ(Texture::liveCount(), onTheMap);

  // Shown again later, the map's popup makes its picture again.
  popup->SetActive(true);
  h.Frames(2);
  EXPECT_EQ(shared->rasterCount(), 1);
  EXPECT_EQ(display_->ReadScreen()->GetPixel(320, 180), (Color32{0, 0, 255, 255}));
}

TEST_F(ReleaseTest, PicturesAreMadeAtTheSizeDrawnWhateverTheNodeScale) {
  // Art drawn through a small node scale at rest (its own pixels shown as hundredths of a unit),
  // at scale 1, and popping in from a small scale to rest.
  struct Case {
    const char* picture;
    std::vector<float> scales;  // the node's scale, frame after frame
    int width;                  // of the one picture made
  };
  const Case cases[] = {
      {"Wide", {0.1f}, 400},
      {"Wide", {0.05f, 0.05f}, 200},
      {"Map", {1}, 40},
      {"Map", {0.1f, 0.4f, 0.8f, 1.1f, 1}, 40},
  };
  SceneManager::Register("Scaled", [](Scene&) { MakeCamera(); });
  SceneManager::LoadAsync("Scaled", LoadMode::Single);
  h.Frames(2);
  for (const Case& c : cases) {
    Resources::Clear();
    SpriteView* view = Show("Art", Resources::LoadSprite(c.picture), {0, 0});
    for (float s : c.scales) {
      view->node()->SetLocalScale({s, s, 1});
      h.Frame();
    }
    EXPECT_EQ(view->sprite->rasterCount(), 1) << c.picture << " at " << c.scales.front();
    EXPECT_EQ(view->sprite->texture()->width(), c.width) << c.picture << " at " << c.scales.front();
    Destroy(view->node());
    h.Frame();
  }
}

}  // namespace
