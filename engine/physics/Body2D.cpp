/*
 * Connects a component's physics settings to a Box2D body. The fields keep the settings, so most
 * setters work without a body and pass the value on when there is one; velocities and forces have
 * no such field and are dropped without a body. The physics World adds the body on enable and
 * removes it on disable. Lengths are converted between world units and metres, angles between
 * degrees and radians. Whatever makes Box2D recompute the mass from the shapes must be followed by
 * ApplyMass.
 */
#include "engine/physics/Body2D.h"

#include <cmath>

#include "engine/physics/PhysicsInternal.h"

namespace engine {

using physics_detail::World;

namespace {
// Falls back to 100 units per metre while no world exists.
float Ppm() {
  World* w = World::Existing();
  return w ? w->unitsPerMeter : 100.0f;
}
b2Vec2 ToMeters(Vec2 v) {
  const float ppm = Ppm();
  return {v.x / ppm, v.y / ppm};
}
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

// Copies the settings but not `body_`, since two components must not share one body.
Body2D::Body2D(const Body2D& o)
    : Component(o),
      type_(o.type_),
      mass_(o.mass_),
      gravityScale_(o.gravityScale_),
      linearDamping_(o.linearDamping_),
      angularDamping_(o.angularDamping_),
      fixedRotation_(o.fixedRotation_),
      bullet_(o.bullet_),
      simulated_(o.simulated_) {}

Body2D::~Body2D() {
  if (body_)
    if (World* w = World::Existing()) w->RemoveBody(*this, false);
}

void Body2D::OnEnable() { World::Get().AddBody(*this); }

void Body2D::OnDisable() {
  if (World* w = World::Existing()) w->RemoveBody(*this, true);
}

void Body2D::ApplyMass() {
  // Box2D gives mass only to dynamic bodies, so the others are left alone.
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  // The shapes give the centre and the distribution; the mass is the one set here.
  float m0 = 0, i0 = 0;
  b2Vec2 c0(0, 0);
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
    b2MassData md;
    f->GetMassData(&md);
    m0 += md.mass;
    c0 += md.mass * md.center;
    i0 += md.I;
  }
  b2MassData d;
  d.mass = mass_;
  d.center.SetZero();
  d.I = 0;
  // Without shapes that have mass, the centre stays at the origin and the inertia at zero: the
  // body moves but does not turn under forces.
  if (m0 > 1e-9f && std::isfinite(m0) && std::isfinite(i0)) {
    d.center = (1.0f / m0) * c0;
    // Inertia scales with the mass. Point masses of 1 and 3 at x = 0 and 4 have their centre at 3
    // and an inertia of 48 about the origin; a set mass of 2 halves that to 24. Moving it to the
    // centre takes off 2 * 9, which leaves 6.
    d.I = i0 * (mass_ / m0);
    // The library wants a positive inertia about the centre; a shape without one does not turn.
    const float aboutCentre = d.I - d.mass * b2Dot(d.center, d.center);
    // Written as a negated comparison so that NaN also ends up as zero inertia.
    if (!(aboutCentre > 1e-6f * d.I)) d.I = 0;
  }
  body_->SetMassData(&d);
}

void Body2D::SetBodyType(BodyType type) {
  type_ = type;
  if (!body_) return;
  b2BodyType t = type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
  if (body_->GetType() == t) return;
  body_->SetType(t);
  // SetType recomputes the mass from the shapes, so the mass set here is applied again.
  ApplyMass();
}

void Body2D::SetMass(float kg) {
  if (!std::isfinite(kg)) return;
  // Zero and negative values become 0.0001, because Box2D would replace a mass that is not
  // positive with 1 kg.
  mass_ = std::max(kg, 0.0001f);
  ApplyMass();
}

void Body2D::SetGravityScale(float scale) {
  if (!std::isfinite(scale)) return;
  gravityScale_ = scale;
  if (body_) {
    body_->SetGravityScale(scale);
    // A sleeping body is not moved by gravity, so it would not react to the new scale until
    // something woke it.
    body_->SetAwake(true);
  }
}

void Body2D::SetLinearDamping(float damping) {
  if (!std::isfinite(damping)) return;
  linearDamping_ = std::max(0.0f, damping);
  if (body_) body_->SetLinearDamping(linearDamping_);
}

void Body2D::SetAngularDamping(float damping) {
  if (!std::isfinite(damping)) return;
  angularDamping_ = std::max(0.0f, damping);
  if (body_) body_->SetAngularDamping(angularDamping_);
}

void Body2D::SetFixedRotation(bool fixed) {
  fixedRotation_ = fixed;
  if (!body_) return;
  body_->SetFixedRotation(fixed);  // recomputes the mass from the shapes
  ApplyMass();
}

void Body2D::SetBullet(bool bullet) {
  bullet_ = bullet;
  if (body_) body_->SetBullet(bullet);
}

void Body2D::SetSimulated(bool simulated) {
  simulated_ = simulated;
  if (body_) body_->SetEnabled(simulated);
}

bool Body2D::IsAwake() const { return body_ && body_->IsAwake(); }

void Body2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

void Body2D::Sleep() {
  if (body_) body_->SetAwake(false);
}

Vec2 Body2D::velocity() const {
  if (!body_) return {};
  const b2Vec2 v = body_->GetLinearVelocity();
  const float ppm = Ppm();
  return {v.x * ppm, v.y * ppm};
}

void Body2D::SetVelocity(Vec2 v) {
  if (body_ && Finite(v)) body_->SetLinearVelocity(ToMeters(v));
}

float Body2D::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * kRad2Deg : 0.0f; }

void Body2D::SetAngularVelocity(float degreesPerSecond) {
  if (body_ && std::isfinite(degreesPerSecond)) body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Body2D::AddForce(Vec2 force, ForceMode mode) {
  if (!body_ || !Finite(force)) return;
  // A force acts over the next step, an impulse changes the velocity at once. At 100 units per
  // metre, a force of 300 reaches Box2D as 3. Both calls wake the body.
  if (mode == ForceMode::Force)
    body_->ApplyForceToCenter(ToMeters(force), true);
  else
    body_->ApplyLinearImpulseToCenter(ToMeters(force), true);
}

void Body2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode) {
  if (!body_ || !Finite(force) || !Finite(worldPoint)) return;
  // The point is taken against the simulated pose, which the node may have left since the last
  // step: bring the world up to date first.
  if (World* w = World::Existing()) w->Sync();
  // Tested again, because bringing the world up to date may have removed the body.
  if (!body_) return;
  if (mode == ForceMode::Force)
    body_->ApplyForce(ToMeters(force), ToMeters(worldPoint), true);
  else
    body_->ApplyLinearImpulse(ToMeters(force), ToMeters(worldPoint), true);
}

}  // namespace engine
