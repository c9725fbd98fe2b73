#pragma once
// Collider components: the shapes of the 2D physics, in the node's local space (world units
// before the node's scale, rotation and position). A collider belongs to the nearest body on its
// node or above it; with none it is static and stands on its own. Sizes, points and offsets can
// be changed at run time; so can the node's transform (scale included): the shape follows at the
// next physics step or query.
//
// Shapes that make no sense (a box or circle of size 0, fewer than 3 distinct polygon points,
// collinear points, slivers, points that are not numbers) simply take no room: no contacts, no
// query hits. Polygons may be concave or have any number of points: they are cut into convex
// pieces (a self-crossing outline takes the room of its convex hull).
//
// Defaults: friction 0.4, no bounce; a solid collider (not a trigger). Where two colliders touch
// their frictions mix as the square root of their product and the larger bounciness counts.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Fixture;
class b2Body;

namespace engine {

class Body2D;

namespace physics_detail {
struct World;
}

class Collider2D : public Component {
 public:
  Collider2D() = default;
  Collider2D(const Collider2D& o);
  ~Collider2D() override;

  // Triggers report overlaps (OnTriggerEnter/Exit) and push nothing.
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  // Friction (0: slides freely) and bounciness (0: no bounce, 1: bounces back at full speed).
  // Changes count from the next physics step.
  float friction() const { return friction_; }
  void SetFriction(float friction);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);

  // The body this collider is part of; null for a static collider without body (and while the
  // collider is out of the world). Asking brings the world up to date with the transforms.
  Body2D* attachedBody() const;
  // True while the collider takes room in the world (enabled, active, a usable shape). Asking
  // brings the world up to date with the transforms.
  bool hasShape() const;

  // What a shape is made of, in local units, offset applied.
  struct Outline {
    enum class Kind { Circle, Polygon, Edges } kind = Kind::Polygon;
    Vec2 center{};
    float radius = 0;
    std::vector<Vec2> points;
  };
  virtual Outline outline() const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Shape settings changed: rebuild at the next step or query.
  void Changed() { ++version_; }

 private:
  friend struct physics_detail::World;
  bool isTrigger_ = false;
  Vec2 offset_{};
  float friction_ = 0.4f;
  float bounciness_ = 0;

  // ---- world state (not copied)
  unsigned long long id_ = 0;
  unsigned version_ = 1;
  unsigned builtVersion_ = 0;
  bool builtTrigger_ = false;
  int builtLayer_ = 0;
  float builtUnitsPerMeter_ = 0;
  float builtMatrix_[6] = {};  // local units -> body frame units (2x2, then translation)
  Body2D* owner_ = nullptr;    // the body the fixtures are on (null: ownBody_)
  b2Body* ownBody_ = nullptr;  // static body of a collider without body
  Vec2 ownPos_{};
  float ownAngle_ = 0;
  std::vector<b2Fixture*> fixtures_;
};

// A rectangle of `size` centred on the offset.
class RectCollider : public Collider2D {
  ENGINE_COMPONENT(RectCollider)
 public:
  RectCollider() = default;
  explicit RectCollider(Vec2 size) : size_(size) {}
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);
  Outline outline() const override;

 private:
  Vec2 size_{100, 100};
};

class CircleCollider : public Collider2D {
  ENGINE_COMPONENT(CircleCollider)
 public:
  CircleCollider() = default;
  explicit CircleCollider(float radius) : radius_(radius) {}
  // Scaled by the larger of the node's x and y scale.
  float radius() const { return radius_; }
  void SetRadius(float radius);
  Outline outline() const override;

 private:
  float radius_ = 50;
};

// A closed outline of points (the offset is added to each).
class PolygonCollider : public Collider2D {
  ENGINE_COMPONENT(PolygonCollider)
 public:
  PolygonCollider() = default;
  explicit PolygonCollider(std::vector<Vec2> points) : points_(std::move(points)) {}
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);
  Outline outline() const override;

 private:
  std::vector<Vec2> points_;
};

// An open line through the points: segments that are hit from both sides and have no area (a
// point is never inside them).
class EdgeCollider : public Collider2D {
  ENGINE_COMPONENT(EdgeCollider)
 public:
  EdgeCollider() = default;
  explicit EdgeCollider(std::vector<Vec2> points) : points_(std::move(points)) {}
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);
  Outline outline() const override;

 private:
  std::vector<Vec2> points_;
};

}  // namespace engine
