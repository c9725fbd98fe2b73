/*
 * Collider settings are stored here, and the shape itself is made later by the physics world.
 * Enabling registers the collider with the world and disabling takes it out. A setter that changes
 * the shape or surface raises version_ through Changed(), and outline() gives the geometry in
 * local units. Questions about the result sync the world first.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsInternal.h"

namespace engine {

using physics_detail::World;

Collider2D::Collider2D(const Collider2D& o)
    : Component(o), isTrigger_(o.isTrigger_), offset_(o.offset_), friction_(o.friction_), bounciness_(o.bounciness_) {}

Collider2D::~Collider2D() {
  // A nonzero id_ means the world still holds this collider. Exits are not delivered, because the
  // derived part, with its outline(), is already destroyed here.
  if (id_)
    if (World* w = World::Existing()) w->RemoveCollider(*this, false);
}

void Collider2D::OnEnable() { World::Get().AddCollider(*this); }

void Collider2D::OnDisable() {
  if (World* w = World::Existing()) w->RemoveCollider(*this, true);
}

void Collider2D::SetTrigger(bool trigger) { isTrigger_ = trigger; }

void Collider2D::SetOffset(Vec2 offset) {
  if (offset == offset_) return;
  offset_ = offset;
  Changed();
}

void Collider2D::SetFriction(float friction) {
  if (!std::isfinite(friction)) return;
  // Clamping comes before the comparison, so -0.5 on a collider with friction 0 changes nothing
  // and causes no rebuild.
  friction = std::max(0.0f, friction);
  if (friction == friction_) return;
  friction_ = friction;
  Changed();
}

void Collider2D::SetBounciness(float bounciness) {
  if (!std::isfinite(bounciness)) return;
  bounciness = std::max(0.0f, bounciness);
  if (bounciness == bounciness_) return;
  bounciness_ = bounciness;
  Changed();
}

Body2D* Collider2D::attachedBody() const {
  if (id_)
    if (World* w = World::Existing()) w->Sync();
  // Read only after Sync(), which can change the owner.
  return owner_;
}

bool Collider2D::hasShape() const {
  if (id_)
    if (World* w = World::Existing()) w->Sync();
  return !fixtures_.empty();
}

void RectCollider::SetSize(Vec2 size) {
  if (size == size_) return;
  size_ = size;
  Changed();
}

Collider2D::Outline RectCollider::outline() const {
  Outline o;
  o.kind = Outline::Kind::Polygon;
  const Vec2 h = size_ * 0.5f, c = offset();
  // Counter-clockwise from the lower left: size (100, 40) with offset (10, 0) spans (-40, -20) to
  // (60, 20).
  o.points = {{c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}, {c.x - h.x, c.y + h.y}};
  return o;
}

void CircleCollider::SetRadius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  Changed();
}

Collider2D::Outline CircleCollider::outline() const {
  Outline o;
  o.kind = Outline::Kind::Circle;
  o.center = offset();
  o.radius = radius_;
  return o;
}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
  // There is no equality check, so even identical points count as a change.
  points_ = std::move(points);
  Changed();
}

Collider2D::Outline PolygonCollider::outline() const {
  Outline o;
  o.kind = Outline::Kind::Polygon;
  o.points.reserve(points_.size());
  for (Vec2 p : points_) o.points.push_back(p + offset());
  return o;
}

void EdgeCollider::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  Changed();
}

Collider2D::Outline EdgeCollider::outline() const {
  Outline o;
  o.kind = Outline::Kind::Edges;
  o.points.reserve(points_.size());
  for (Vec2 p : points_) o.points.push_back(p + offset());
  return o;
}

}  // namespace engine
