#include "games/candy_collect/common/BoardBuilder.h"

#include <string>

#include "engine/physics/Body2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Views.h"
#include "games/candy_collect/common/CandyArt.h"
#include "shell/kit/Art.h"

namespace Games::CandyCollectBoard {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using namespace Figures;

namespace {

using art::kPictureScale;

using Games::Kit::Shape;

Node* At(Node* parent, const std::string& name, Vec3 pos, int layer) {
  Node* n = Node::Create(name, parent);
  n->SetLocalPosition(pos);
  n->layer = layer;
  return n;
}

// A picture of the art folder on a node of the world, drawn at a hundredth of its size.
engine::SpriteView* Picture(Node* n, std::shared_ptr<engine::Sprite> sprite, int order) {
  n->SetLocalScale({kPictureScale, kPictureScale, 1});
  auto* v = n->Add<engine::SpriteView>(std::move(sprite));
  v->sortingOrder = order;
  return v;
}

engine::SpriteView* Look(Node* n, std::shared_ptr<engine::Sprite> sprite, int order) {
  auto* v = n->Add<engine::SpriteView>(std::move(sprite));
  v->sortingOrder = order;
  return v;
}

engine::PhysicsSettings Physics() {
  engine::PhysicsSettings s;
  s.unitsPerMeter = 1;
  s.gravity = {0, -9.81f};
  for (int a = 0; a < engine::PhysicsWorld::kLayerCount; ++a)
    for (int b = 0; b < engine::PhysicsWorld::kLayerCount; ++b) s.SetLayerCollision(a, b, false);
  s.SetLayerCollision(Layer::Candy, Layer::Candy, true);
  s.SetLayerCollision(Layer::Candy, Layer::Glass, true);
  s.SetLayerCollision(Layer::Candy, Layer::KillZone, true);
  return s;
}

// One glass on a strip, its bottom at the local origin.
void Glass(Node* strip, int index, float x, BoardManager* manager) {
  Node* glass = At(strip, "Glass" + std::to_string(index), {x, kGlassBottom, 0}, Layer::Glass);
  const float h = art::kGlassSize.y;
  auto* trigger = glass->Add<CandyTrigger>();
  trigger->board = manager;
  auto* inside = glass->Add<engine::RectCollider>(Vec2{1.2f, 2.6f});
  inside->SetOffset({0, 1.6f});
  inside->SetTrigger(true);

  Node* plate = At(glass, "Plate", {0, h / 2, 0}, Layer::Glass);
  trigger->plate = Picture(plate, art::Plate(0), 0);
  Picture(At(glass, "Front", {0, h / 2, 0}, Layer::Glass), art::GlassFront(), 3);

  Node* floor = At(glass, "Floor", {0, 0.2f, 0}, Layer::Glass);
  floor->tag = kFloorTag;
  floor->Add<engine::RectCollider>(Vec2{1.36f, 0.2f})->SetFriction(0.8f);
  // The sides of the glass, along its drawn walls.
  At(glass, "WallLeft", {0, 0, 0}, Layer::Glass)
      ->Add<engine::EdgeCollider>(std::vector<Vec2>{{-0.87f, 3.28f}, {-0.66f, 0.2f}});
  At(glass, "WallRight", {0, 0, 0}, Layer::Glass)
      ->Add<engine::EdgeCollider>(std::vector<Vec2>{{0.87f, 3.28f}, {0.66f, 0.2f}});

  trigger->glassParticle =
      StarBurst(glass, "GlassParticle", {0, h - 0.2f, 0}, Color::Rgb(0xFFE066), Color::Rgb(0xFF8FC7));
}

Node* Strip(Node* parent, const std::string& name, float x, BoardManager* manager) {
  Node* strip = At(parent, name, {x, 0, 0}, Layer::Glass);
  auto* body = strip->Add<engine::Body2D>();
  body->SetBodyType(engine::BodyType::Kinematic);
  // Its collider only measures the wrap length; it takes no part in play.
  strip->Add<engine::RectCollider>(Vec2{kStripWrap + 1.3f, 0.1f})->SetEnabled(false);
  strip->Add<ScrollingObject>()->velocity = {kBeltSpeed, 0};
  strip->Add<RepeatingBackground>()->isCandyCollect = true;
  for (int i = 0; i < kGlassesPerStrip; ++i)
    Glass(strip, i, -kStripWrap / 2 + kGlassSpacing / 2 + kGlassSpacing * static_cast<float>(i), manager);
  return strip;
}

}  // namespace

engine::ParticleSystem* StarBurst(Node* parent, const std::string& name, Vec3 pos, Color a, Color b, float size) {
  Node* n = At(parent, name, pos, 0);
  auto* p = n->Add<engine::ParticleSystem>();
  p->sortingOrder = 8;
  p->loop = false;
  p->playOnStart = false;
  p->duration = 0.5f;
  p->rateOverTime = 0;
  p->bursts = {engine::Burst{0, engine::MinMax(12, 16), 1, 0.01f}};
  p->startLifetime = engine::MinMax(0.5f, 0.8f);
  p->startSpeed = engine::MinMax(2.0f, 4.0f);
  p->startSize = engine::MinMax(size * 0.6f, size);
  p->startRotation = engine::MinMax(0, 360);
  p->startColor = engine::ColorRange(a, b);
  p->gravity = 5;
  p->shape = engine::EmitShape::Circle;
  p->radius = 0.3f;
  p->space = engine::SimulationSpace::World;
  p->sprite = Shape("particle_star");
  p->colorOverLifetime = engine::Gradient::Linear(Color::White(), Color(1, 1, 1, 0));
  return p;
}

Board BuildBoard(engine::Scene& scene, Node* root, BoardManager* manager) {
  Board b;
  engine::PhysicsWorld::SetSceneSettings(scene, Physics());

  Node* camNode = Node::Create("CandyCamera", root);
  camNode->tag = "MainCamera";
  b.camera = camNode->Add<engine::Camera>();
  b.camera->orthographicSize = kOrthographicSize;
  b.camera->depth = 0;
  b.camera->backgroundColor = Color::Rgb(0xBDF3E1);

  Node* world = Node::Create("Board", root);
  b.world = world;
  {
    Node* bg = At(world, "Background", {0, 0, 0}, 0);
    bg->SetLocalScale({0.0125f, 0.0125f, 1});
    Look(bg, Shape("bg_candy_collect"), -10);
  }

  // The dropper and the pool of candies.
  Node* dropper = At(world, "CandyDropper", {0, kDropperY, 0}, 0);
  Picture(At(dropper, "Jar", {0, 1.4f, 0}, 0), art::Dropper(), 1);
  manager->CandyPopupParent = dropper;
  for (int c = 0; c < kColourCount; ++c) {
    manager->candySprite.push_back(art::Candy(c));
    manager->plateSprite.push_back(art::Plate(c));
  }
  {
    Node* pooled = At(world, "CandyPool", {0, 0, 0}, Layer::Candy);
    b.pool = pooled->Add<ObjectPooler>();
    Node* candy = Node::CreateTemplate("Candy");
    candy->tag = kCandyTag;
    candy->layer = Layer::Candy;
    // The candy's picture and its body at a hundredth: the outline of the wrapped candy (its round
    // middle and both wrapper ends, 0.92 by 0.52 units), so that a candy pressed against a glass's
    // wall, or lying on others in a full glass, stays wholly inside the glass.
    Picture(candy, art::Candy(0), 2);
    auto* body = candy->Add<engine::Body2D>();
    body->SetGravityScale(0);
    body->SetMass(0.05f);
    auto* shape = candy->Add<engine::PolygonCollider>(
        std::vector<Vec2>{{-46, -21}, {-17, -26}, {17, -26}, {46, -21}, {46, 21}, {17, 26}, {-17, 26}, {-46, 21}});
    shape->SetFriction(0.6f);
    shape->SetBounciness(0.15f);
    candy->Add<ParantChanger>();
    b.pool->poolObject = candy;
    b.pool->poolAmount = 24;
    b.pool->willGrow = true;
  }

  // The conveyor: two strips of glasses going round and the belt under them.
  Node* conveyor = At(world, "Conveyor", {0, 0, 0}, 0);
  b.scrollOneObj = Strip(conveyor, "GlassStripOne", 0, manager);
  b.scrollTwoObj = Strip(conveyor, "GlassStripTwo", -kStripWrap, manager);
  {
    // The belt's rollers repeat every 2.56 units; it wraps by two repeats.
    Node* belt = At(conveyor, "Belt", {0, 0, 0}, Layer::Belt);
    belt->Add<engine::RectCollider>(Vec2{2.56f + 1.3f, 0.1f})->SetEnabled(false);
    b.belt = belt->Add<ScrollingObject>();
    b.belt->velocity = {kBeltSpeed, 0};
    belt->Add<RepeatingBackground>()->isCandyCollect = true;
    Node* look = At(belt, "BeltLook", {0, kGlassBottom - 0.62f, 0}, Layer::Belt);
    look->SetLocalScale({kPictureScale, kPictureScale, 1});
    // Each segment a little wider than its repeat, so that no seam shows between two.
    for (int i = 0; i < 12; ++i) {
      Node* segment =
          At(look, "Segment" + std::to_string(i), {-1408.0f + 256.0f * static_cast<float>(i), 0, 0}, Layer::Belt);
      segment->SetLocalScale({1.02f, 1, 1});
      Look(segment, Shape("conveyor"), 5);
    }
  }
  {
    Node* kill = At(world, "KillZone", {0, kGlassBottom - 0.3f, 0}, Layer::KillZone);
    kill->Add<engine::RectCollider>(Vec2{40, 0.3f})->SetTrigger(true);
    kill->Add<CandyDestroy>();
  }

  // The six colour buttons along the bottom.
  Node* buttons = At(world, "CandyButtons", {0, kButtonsY, 0}, Layer::Button);
  b.candyBtnObj = buttons;
  for (int c = 0; c < kColourCount; ++c) {
    const float x = (static_cast<float>(c) - 2.5f) * kButtonSpacing;
    Node* button = At(buttons, ColourName(c) + "Button", {x, 0, 0}, Layer::Button);
    Picture(button, art::Button(c), 6);
    b.buttons[static_cast<size_t>(c)] = button->Add<engine::CircleCollider>(art::kButtonSize / 2 / kPictureScale);
    auto* click = button->Add<Click>();
    click->code = c;
    click->board = manager;
    Node* picture = At(button, "Picture", {0, 6, 0}, Layer::Button);
    Look(picture, art::ButtonCandy(c), 7);
    picture->SetLocalScale({1.35f, 1.35f, 1});
  }
  return b;
}

}  // namespace Games::CandyCollectBoard
