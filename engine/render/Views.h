#pragma once
// World views: components drawn by cameras. Draw order: sorting layer (SortingLayers, back to
// front), then sorting order (lower first), then hierarchy order (depth first over the roots of
// every loaded scene). A view draws only when enabled on an active node whose layer the camera
// sees.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class Camera;

class SortingLayers {
 public:
  // Names back to front. "Default" is always there (added first when missing).
  static void Set(std::vector<std::string> names);
  static const std::vector<std::string>& names();
  // Position of the layer back to front; unknown names sort as "Default" (logged once).
  static int IndexOf(std::string_view name);
};

class WorldView : public Component {
 public:
  static constexpr uint32_t kKind = component_kind::kWorldView;
  using KindOwner = WorldView;
  WorldView() { MarkKind(kKind); }
  WorldView(const WorldView&) = default;
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
  // Draws the view; worldToTarget maps world units to target pixels.
  virtual void Draw(Renderer& r, const Affine2& worldToTarget) = 0;
};

// A sprite at its node: its size in units, around its pivot, tinted, optionally mirrored.
class SpriteView : public WorldView {
  ENGINE_COMPONENT(SpriteView)
 public:
  SpriteView() = default;
  explicit SpriteView(std::shared_ptr<Sprite> s) : sprite(std::move(s)) {}
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  void Draw(Renderer& r, const Affine2& worldToTarget) override;
};

// A textured polygon in the node's local units: points with uv (bottom-up, 0..1 over the
// texture) drawn as the given triangles (three indices each; empty: a fan from point 0). The
// texture is the sprite's (sprite->texture(), uv within it), or `texture` when no sprite is set.
// Pieces cut from a sprite take uv inside the sprite's uvMin()..uvMax().
class PolygonView : public WorldView {
  ENGINE_COMPONENT(PolygonView)
 public:
  PolygonView() = default;
  std::shared_ptr<Sprite> sprite;
  std::shared_ptr<Texture> texture;
  std::vector<Vec2> points;
  std::vector<Vec2> uvs;
  std::vector<int> triangles;
  Color color = Color::White();
  void Draw(Renderer& r, const Affine2& worldToTarget) override;
};

// A ribbon through the recent positions of its node (world space), like a finger trail. Each
// frame (late hook) the node's position is added when it moved at least minVertexDistance since
// the last point; points older than `time` seconds go. Width and colour run from start (newest
// point) to end (oldest).
class TrailView : public WorldView {
  ENGINE_COMPONENT(TrailView)
 public:
  TrailView() = default;
  TrailView(const TrailView& o);  // a copy starts with no points
  float time = 0.25f;
  float startWidth = 24;
  float endWidth = 0;
  Color startColor = Color::White();
  Color endColor = Color(1, 1, 1, 0);
  float minVertexDistance = 4;
  bool emitting = true;
  std::shared_ptr<Sprite> sprite;  // optional texture along the ribbon (u along, v across)

  void Clear();
  int pointCount() const { return static_cast<int>(points_.size()); }
  Vec2 PointAt(int i) const { return points_[static_cast<size_t>(i)].pos; }  // 0 = oldest
  void Draw(Renderer& r, const Affine2& worldToTarget) override;

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;

 private:
  struct Point {
    Vec2 pos;
    double born;
  };
  std::deque<Point> points_;
  std::vector<Vertex> verts_;
  std::vector<int> idx_;
};

}  // namespace engine
