/*
 * Steps a Box2D world with the engine and keeps it matched to the node tree in both directions.
 * Step runs Sync to bring in node moves, new shapes and layer changes, then the solver, then
 * WriteBack to move the nodes, then UpdateContacts to turn touching pairs into enter and exit
 * events. Point and circle queries begin with the same Sync, so they see moves made since the last
 * step. Lengths on the engine side are world units, divided by unitsPerMeter on the way into
 * Box2D. Listeners run after the solver and may remove colliders, so ids and Refs are checked
 * again between calls.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/ConvexPieces.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics_detail {

// An index outside the range counts as the nearest layer, so -3 reads as 0. This keeps the shifts
// and the layerMatrix lookups below within bounds.
int ClampLayerIndex(int layer) { return std::clamp(layer, 0, PhysicsWorld::kLayerCount - 1); }

namespace {

constexpr const char* kStepKey = "physics2d.step";
constexpr const char* kPointerKey = "physics2d.pointer";
// Slack for telling a moved node from rounding. Sync compares with the last synced pose, so nudges
// smaller than this still add up until they pass it.
constexpr float kPosTolerance = 1e-3f;     // units
constexpr float kAngleTolerance = 1e-5f;   // radians

std::unique_ptr<World> g_world;

// fmod leaves a value strictly between -2 pi and 2 pi, so one correction is enough: 3.5 pi becomes
// 1.5 pi, then -0.5 pi.
float WrapAngle(float a) {
  a = std::fmod(a, 2 * kPi);
  if (a > kPi) a -= 2 * kPi;
  if (a < -kPi) a += 2 * kPi;
  return a;
}

int ClampLayer(int layer) { return ClampLayerIndex(layer); }

// The cast makes the shift bring in zeros even for a negative mask. Mask 5 has bits 0 and 2 set,
// so it takes layers 0 and 2 but not 1.
bool InMask(int layer, int mask) { return (static_cast<unsigned>(mask) >> ClampLayer(layer)) & 1u; }

// A root has depth 0 and its child 1; WriteBack sorts by this.
int Depth(const Node* n) {
  int d = 0;
  for (const Node* p = n->parent(); p; p = p->parent()) ++d;
  return d;
}

// Local units of `node` to the frame of `pose` (units): 2x2 then translation.
void FrameMatrix(const Node* node, const Pose& pose, float m[6]) {
  // Undoes the pose's rotation and translation, so what is left is scale, skew and the offset from
  // the body. A node turned 90 degrees with scale 2, measured against its own pose, has x axis (0,
  // 2), which comes out as (2, 0). Moving or turning a body together with its colliders therefore
  // leaves the matrix as it was, and Sync need not rebuild the shapes.
  const Mat4 L = node->localToWorld();
  const float c = std::cos(pose.angle), s = std::sin(pose.angle);
  const float a = L.m[0], b = L.m[1], cc = L.m[4], d = L.m[5];
  const float tx = L.m[12] - pose.pos.x, ty = L.m[13] - pose.pos.y;
  m[0] = c * a + s * b;     // m00
  m[1] = -s * a + c * b;    // m10
  m[2] = c * cc + s * d;    // m01
  m[3] = -s * cc + c * d;   // m11
  m[4] = c * tx + s * ty;
  m[5] = -s * tx + c * ty;
}

// The limits are tested as !(x <= limit) so that a NaN counts as a difference. The 2x2 part is
// compared relative to its size, so an entry of 200 may drift by 0.002, while the translation has
// a fixed limit in world units.
bool MatrixDiffers(const float a[6], const float b[6]) {
  for (int i = 0; i < 4; ++i)
    if (!(std::fabs(a[i] - b[i]) <= 1e-5f * std::max(1.0f, std::fabs(a[i])))) return true;
  for (int i = 4; i < 6; ++i)
    if (!(std::fabs(a[i] - b[i]) <= kPosTolerance)) return true;
  return false;
}

Vec2 Apply(const float m[6], Vec2 p) { return {m[0] * p.x + m[2] * p.y + m[4], m[1] * p.x + m[3] * p.y + m[5]}; }

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

b2BodyType ToB2(BodyType t) {
  switch (t) {
    case BodyType::Dynamic: return b2_dynamicBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
  }
  return b2_dynamicBody;
}

}  // namespace

// The angle is read off the rotated x axis as seen in the xy plane, so rotations about x or y
// count just as far as they move that axis.
Pose NodePose(const Node* n) {
  const Vec3 p = n->position();
  const Vec3 r = n->rotation().Rotate({1, 0, 0});
  return {{p.x, p.y}, std::atan2(r.y, r.x)};
}

// The angle difference is wrapped, so poses just either side of half a turn, such as 3.14159 and
// -3.14159, count as equal. NaN counts as different here too.
bool PoseDiffers(const Pose& a, Vec2 pos, float angle) {
  return !(std::fabs(a.pos.x - pos.x) <= kPosTolerance) || !(std::fabs(a.pos.y - pos.y) <= kPosTolerance) ||
         !(std::fabs(WrapAngle(a.angle - angle)) <= kAngleTolerance);
}

// ------------------------------------------------------------------ lifetime

World::World() {
  // All bits set: every layer collides with every other until settings say otherwise.
  std::fill(std::begin(layerMatrix), std::end(layerMatrix), ~0u);
  filter.w = this;
  listener.w = this;
  b2 = std::make_unique<b2World>(b2Vec2(gravity.x / unitsPerMeter, gravity.y / unitsPerMeter));
  // Box2D keeps plain pointers to both objects, which are members of this World, so they have to
  // stay in place for as long as b2 exists.
  b2->SetContactFilter(&filter);
  b2->SetContactListener(&listener);
  b2->SetAllowSleeping(true);
}

World::~World() {
  SceneManager::sceneUnloaded().Unsubscribe(unloadToken);
  // Components of an engine that is gone were all taken out of the world on their way out; the
  // simulation still frees whatever is left.
  b2.reset();
}

// Creates the world on first use and again whenever the engine has changed. The check for the step
// system tells a new engine from an old one at the same address, because a new one has not had the
// system added yet.
World& World::Get() {
  Engine& e = Engine::Get();
  if (!g_world || g_world->engine != &e || !e.HasSystem(kStepKey)) {
    // A new engine (possibly at the address of the previous one): start a fresh world.
    g_world.reset();
    g_world = std::make_unique<World>();
    g_world->engine = &e;
    // The callbacks look the world up each time instead of capturing it, so one that runs after
    // its world was replaced finds the current world or none.
    e.AddSystem(kStepKey, Phase::Physics, [] {
      if (World* w = Existing()) w->Step(Time::fixedDeltaTime());
    });
    e.AddSystem(kPointerKey, Phase::Input, [] {
      if (World* w = Existing()) w->PointerStep();
    });
    g_world->unloadToken = SceneManager::sceneUnloaded().Subscribe([](Scene* s) {
      if (World* w = Existing()) w->SceneGone(s);
    });
  }
  return *g_world;
}

// Unlike Get, this never creates a world, which suits callbacks that may run when the engine is
// going or gone.
World* World::Existing() {
  Engine* e = Engine::Current();
  if (!g_world || !e || g_world->engine != e || !e->HasSystem(kStepKey)) return nullptr;
  return g_world.get();
}

// ------------------------------------------------------------------ settings

PhysicsSettings World::Current() const {
  PhysicsSettings s;
  s.unitsPerMeter = unitsPerMeter;
  s.gravity = gravity;
  std::copy(std::begin(layerMatrix), std::end(layerMatrix), s.layerCollisions.begin());
  return s;
}

// Each field is taken on its own: a scale that is not finite and positive, or a gravity that is
// not finite, is passed over and the rest still applies.
void World::ApplySettings(const PhysicsSettings& s) {
  if (std::isfinite(s.unitsPerMeter) && s.unitsPerMeter > 0 && s.unitsPerMeter != unitsPerMeter) {
    // Velocities keep their value in world units; shapes and poses are rebuilt at the next sync.
    ScaleVelocities(unitsPerMeter / s.unitsPerMeter);
    unitsPerMeter = s.unitsPerMeter;
  }
  if (std::isfinite(s.gravity.x) && std::isfinite(s.gravity.y)) gravity = s.gravity;
  // Set even when gravity itself is unchanged, since its value in metres also depends on
  // unitsPerMeter.
  b2->SetGravity(b2Vec2(gravity.x / unitsPerMeter, gravity.y / unitsPerMeter));
  if (!std::equal(std::begin(layerMatrix), std::end(layerMatrix), s.layerCollisions.begin())) {
    std::copy(s.layerCollisions.begin(), s.layerCollisions.end(), std::begin(layerMatrix));
    RefilterAll();
  }
  // Sleeping bodies are not integrated, so they would hang where they are under the new gravity.
  WakeAll();
}

// sceneSettings works as a stack in which each entry keeps its scene's own settings and the ones
// to return to. Setting a scene again keeps its place: the newest entry applies at once, while for
// an older one just the entry above learns what it will fall back to.
void World::SetScene(const Scene& scene, const PhysicsSettings& s) {
  auto it = std::find_if(sceneSettings.begin(), sceneSettings.end(),
                         [&](const SceneSettings& e) { return e.scene == &scene; });
  if (it != sceneSettings.end()) {
    it->own = s;
    if (it + 1 == sceneSettings.end())
      ApplySettings(s);
    else
      (it + 1)->before = s;
    return;
  }
  // Current() is read here, before ApplySettings overwrites the values it reports.
  sceneSettings.push_back({&scene, s, Current()});
  ApplySettings(s);
}

// Say the world starts with D, scene A sets SA and scene B then sets SB. The entries are (A, SA,
// before D) and (B, SB, before SA). Unloading A leaves SB in force and changes B's entry to before
// D, so unloading B later applies D.
void World::SceneGone(const Scene* scene) {
  auto it = std::find_if(sceneSettings.begin(), sceneSettings.end(),
                         [&](const SceneSettings& e) { return e.scene == scene; });
  if (it == sceneSettings.end()) return;
  // Copied, since erase ends the life of the entry.
  const PhysicsSettings before = it->before;
  const bool newest = it + 1 == sceneSettings.end();
  if (!newest) (it + 1)->before = before;  // the scene above it now goes back to what came before
  sceneSettings.erase(it);
  if (newest) ApplySettings(before);
}

// Reads row a alone, so the answer is the same for (a, b) and (b, a) as long as the matrix is
// symmetric. SetLayerCollision keeps it so by writing both rows.
bool World::LayersCollide(int a, int b) const { return (layerMatrix[ClampLayer(a)] >> ClampLayer(b)) & 1u; }

Collider2D* World::ColliderOf(b2Fixture* f) {
  return f ? reinterpret_cast<Collider2D*>(f->GetUserData().pointer) : nullptr;
}

bool World::Filter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  // Triggers are matched by the overlap pass after each step, not by the solver.
  if (a->IsSensor() || b->IsSensor()) return false;
  Collider2D* ca = ColliderOf(a);
  Collider2D* cb = ColliderOf(b);
  if (!ca || !cb) return false;
  // Uses the layers recorded by Sync, not the nodes' current ones. Sync asks for refiltering when
  // it updates them, so the answers and the existing contacts change together.
  return w->LayersCollide(ca->builtLayer_, cb->builtLayer_);
}

void World::Listener::BeginContact(b2Contact* contact) {
  // Only recorded here; listeners hear of it after the step.
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  // Ids are kept instead of pointers; UpdateContacts looks them up again and drops those no longer
  // in colliders.
  if (a && b && a != b) w->began.emplace_back(a->id_, b->id_);
}

// ------------------------------------------------------------------ membership

void World::AddBody(Body2D& b) {
  // Does nothing if the body is already in the world. Colliders at or below its node are not
  // touched here: the next Sync finds their new owner and rebuilds them on it.
  if (b.body_) return;
  Node* n = b.node();
  const Pose p = NodePose(n);
  b2BodyDef def;
  def.type = ToB2(b.type_);
  def.position.Set(p.pos.x / unitsPerMeter, p.pos.y / unitsPerMeter);
  def.angle = p.angle;
  def.linearDamping = b.linearDamping_;
  def.angularDamping = b.angularDamping_;
  def.gravityScale = b.gravityScale_;
  def.fixedRotation = b.fixedRotation_;
  def.bullet = b.bullet_;
  def.enabled = b.simulated_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
  b.body_ = b2->CreateBody(&def);
  // Bodies and colliders draw from one counter, so no two share an id. An id of 0 marks a collider
  // or body that is out of the world.
  b.id_ = nextId++;
  b.syncedPos_ = p.pos;
  b.syncedAngle_ = p.angle;
  // Two poses are remembered. syncedPos_ is what the node said, and Sync compares the node with
  // it; b2Pos_ is what Box2D holds after the division, and WriteBack compares the solver's result
  // with that. Keeping them apart stops conversion rounding from looking like movement on either
  // side.
  b.b2Pos_ = {b.body_->GetPosition().x * unitsPerMeter, b.body_->GetPosition().y * unitsPerMeter};
  b.b2Angle_ = b.body_->GetAngle();
  b.builtUnitsPerMeter_ = unitsPerMeter;
  bodies[b.id_] = &b;
  b.ApplyMass();
}

void World::RemoveBody(Body2D& b, bool deliverExits) {
  if (!b.body_) return;
  std::vector<PendingExit> exits;
  // Shapes come off before the body is destroyed, because DestroyBody frees its fixtures and would
  // leave dangling pointers in fixtures_. The colliders stay registered, and the next Sync gives
  // them another owner or a static body of their own.
  for (auto& [id, c] : colliders)
    if (c->owner_ == &b) Unhook(*c, exits);
  b2->DestroyBody(b.body_);
  b.body_ = nullptr;
  bodies.erase(b.id_);
  b.id_ = 0;
  if (pressed && pressed->owner_ == &b) pressed = nullptr;
  // Listeners are called last, when the body is fully out, since they may change the world
  // themselves.
  if (deliverExits) DeliverExits(exits);
}

void World::AddCollider(Collider2D& c) {
  if (c.id_) return;
  c.id_ = nextId++;
  // Version 0 stands for not built.
  c.builtVersion_ = 0;  // shapes are made at the next step or query
  c.builtLayer_ = c.node()->layer;
  colliders[c.id_] = &c;
}

void World::RemoveCollider(Collider2D& c, bool deliverExits) {
  if (!c.id_) return;
  std::vector<PendingExit> exits;
  // Needs the id to find the collider's pairs, so it comes before the id is cleared.
  Unhook(c, exits);
  colliders.erase(c.id_);
  c.id_ = 0;
  if (pressed.get() == &c) pressed = nullptr;
  if (deliverExits) DeliverExits(exits);
}

// Null when the body sits on the collider's own node or there is no body, so listeners on a shared
// node hear an event once.
Node* World::BodyNodeOf(const Collider2D& c) const {
  if (c.owner_ && c.owner_->node() != c.node()) return c.owner_->node();
  return nullptr;
}

void World::Unhook(Collider2D& c, std::vector<PendingExit>& exits) {
  for (auto it = pairs.begin(); it != pairs.end();) {
    const PairKey& k = it->first;
    if (k.a != c.id_ && k.b != c.id_) {
      ++it;
      continue;
    }
    // The value tells whether the enter event has been sent. A pair that was recorded but not yet
    // announced goes without an exit.
    if (it->second) {
      const Id otherId = k.a == c.id_ ? k.b : k.a;
      auto o = colliders.find(otherId);
      if (o != colliders.end())
        exits.push_back({Ref<Collider2D>(&c), Ref<Collider2D>(o->second), Ref<Node>(BodyNodeOf(c)),
                         Ref<Node>(BodyNodeOf(*o->second)), k.trigger});
    }
    it = pairs.erase(it);
  }
  // Comes last because it clears owner_, which BodyNodeOf reads for the exits above.
  Detach(c);
}

// Takes the shapes out of Box2D but leaves the pairs alone. Sync relies on this: a collider
// rebuilt while touching something produces no exit and enter if it still touches after the step.
void World::Detach(Collider2D& c) {
  Body2D* owner = c.owner_;
  if (c.ownBody_) {
    b2->DestroyBody(c.ownBody_);  // takes its fixtures with it
    c.ownBody_ = nullptr;
  } else {
    for (b2Fixture* f : c.fixtures_) f->GetBody()->DestroyFixture(f);
  }
  const bool had = !c.fixtures_.empty();
  c.fixtures_.clear();
  c.owner_ = nullptr;
  c.builtVersion_ = 0;
  // Removing shapes changes the mass Box2D works out for the body, so ApplyMass has to run again.
  if (owner && had) owner->ApplyMass();
}

// Picks the nearest body at or above the collider's node. A Body2D that is not in the world is
// passed over, and the search goes on upwards.
Body2D* World::ResolveOwner(const Collider2D& c) const {
  for (const Node* n = c.node(); n; n = n->parent())
    for (auto& comp : n->components())
      if (auto* b = dynamic_cast<Body2D*>(comp.get()); b && b->body_) return b;
  return nullptr;
}

// Expects Detach to have run, since it overwrites ownBody_ and appends to fixtures_. With no owner
// the collider gets a static body of its own at framePose.
void World::Build(Collider2D& c, Body2D* owner, const Pose& framePose, const float m[6]) {
  const float ppm = unitsPerMeter;
  b2Body* body = nullptr;
  if (owner) {
    body = owner->body_;
  } else {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(framePose.pos.x / ppm, framePose.pos.y / ppm);
    def.angle = framePose.angle;
    c.ownBody_ = b2->CreateBody(&def);
    c.ownPos_ = framePose.pos;
    c.ownAngle_ = framePose.angle;
    body = c.ownBody_;
  }
  c.owner_ = owner;
  // Everything Sync compares is recorded even if no fixture comes out below. An outline too small
  // to build is then left alone until something about it changes.
  c.builtVersion_ = c.version_;
  c.builtTrigger_ = c.isTrigger_;
  c.builtLayer_ = c.node()->layer;
  c.builtUnitsPerMeter_ = ppm;
  std::copy(m, m + 6, c.builtMatrix_);

  b2FixtureDef def;
  def.density = 1;
  def.friction = c.friction_;
  def.restitution = c.bounciness_;
  def.isSensor = c.isTrigger_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  // CreateFixture copies the shape, so passing one from the stack is fine.
  auto add = [&](const b2Shape& shape) {
    def.shape = &shape;
    c.fixtures_.push_back(body->CreateFixture(&def));
  };

  const Collider2D::Outline o = c.outline();
  switch (o.kind) {
    case Collider2D::Outline::Kind::Circle: {
      const Vec2 center = Apply(m, o.center) / ppm;
      // Box2D circles stay round, so uneven scaling uses the longer axis: radius 10 under scale
      // (2, 0.5) becomes 20 units.
      const float scale = std::max(Vec2(m[0], m[1]).Length(), Vec2(m[2], m[3]).Length());
      const float r = o.radius * scale / ppm;
      if (Finite(center) && std::isfinite(r) && r >= 0.5f * b2_linearSlop) {
        b2CircleShape s;
        s.m_p.Set(center.x, center.y);
        s.m_radius = r;
        add(s);
      }
      break;
    }
    case Collider2D::Outline::Kind::Polygon: {
      std::vector<Vec2> pts;
      pts.reserve(o.points.size());
      // Points are turned into metres before cutting, because the limits below are in metres as
      // well.
      for (Vec2 p : o.points) pts.push_back(Apply(m, p) / ppm);
      physics::PieceLimits lim;
      lim.weld = b2_linearSlop;
      lim.minArea = b2_linearSlop * b2_linearSlop;
      // This is also the size of the array v, so the two have to change together.
      lim.maxVertices = b2_maxPolygonVertices;
      for (const auto& piece : physics::ConvexPieces(pts, lim)) {
        b2Vec2 v[b2_maxPolygonVertices];
        const int n = static_cast<int>(piece.size());
        for (int i = 0; i < n; ++i) v[i].Set(piece[static_cast<size_t>(i)].x, piece[static_cast<size_t>(i)].y);
        b2PolygonShape s;
        s.Set(v, n);
        add(s);
      }
      break;
    }
    case Collider2D::Outline::Kind::Edges: {
      // Neighbouring points are joined and the last is not joined to the first, so 4 points give 3
      // segments. Writing i + 1 < size() also copes with an empty list, where size() - 1 would
      // wrap round.
      for (size_t i = 0; i + 1 < o.points.size(); ++i) {
        const Vec2 a = Apply(m, o.points[i]) / ppm, b = Apply(m, o.points[i + 1]) / ppm;
        if (!Finite(a) || !Finite(b) || (b - a).Length() < b2_linearSlop) continue;
        b2EdgeShape s;
        s.SetTwoSided(b2Vec2(a.x, a.y), b2Vec2(b.x, b.y));
        add(s);
      }
      break;
    }
  }
}

// Going from 100 to 50 units per metre gives a ratio of 2: 3 m/s becomes 6 m/s, still 300 units
// per second. Angular velocity has no length in it and stays as it is.
void World::ScaleVelocities(float ratio) {
  for (auto& [id, b] : bodies)
    if (b2Body* body = b->body_) body->SetLinearVelocity(ratio * body->GetLinearVelocity());
}

void World::WakeAll() {
  for (auto& [id, b] : bodies)
    if (b->body_) b->body_->SetAwake(true);
}

// Contacts keep their earlier filter answer until refiltered, so a change to the layers would
// otherwise miss shapes already near each other.
void World::RefilterAll() {
  for (auto& [id, c] : colliders)
    for (b2Fixture* f : c->fixtures_) f->Refilter();
}

// ------------------------------------------------------------------ stepping

void World::Teleport(Body2D& b, const Pose& p) {
  b.body_->SetTransform(b2Vec2(p.pos.x / unitsPerMeter, p.pos.y / unitsPerMeter), p.angle);
  b.syncedPos_ = p.pos;
  b.syncedAngle_ = p.angle;
  // Read back instead of copied from p, because WriteBack compares for exact equality and the
  // division may round.
  b.b2Pos_ = {b.body_->GetPosition().x * unitsPerMeter, b.body_->GetPosition().y * unitsPerMeter};
  b.b2Angle_ = b.body_->GetAngle();
  b.builtUnitsPerMeter_ = unitsPerMeter;
  // Whatever rests on a moved body has to notice.
  b.body_->SetAwake(true);
  for (b2ContactEdge* e = b.body_->GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

// Bodies go first, because the colliders' matrices are measured against their owners' synced
// poses. A node moved since the last sync wins over the simulation: its body is teleported there
// and keeps its velocity.
void World::Sync() {
  for (auto& [id, b] : bodies) {
    if (!b->body_) continue;
    const Pose p = NodePose(b->node());
    if (b->builtUnitsPerMeter_ != unitsPerMeter || PoseDiffers(p, b->syncedPos_, b->syncedAngle_)) Teleport(*b, p);
  }
  for (auto& [id, cp] : colliders) {
    Collider2D& c = *cp;
    Body2D* owner = ResolveOwner(c);
    const Pose frame = owner ? Pose{owner->syncedPos_, owner->syncedAngle_} : NodePose(c.node());
    float m[6];
    FrameMatrix(c.node(), frame, m);
    const bool rebuild = c.builtVersion_ != c.version_ || owner != c.owner_ || c.isTrigger_ != c.builtTrigger_ ||
                         c.builtUnitsPerMeter_ != unitsPerMeter || MatrixDiffers(m, c.builtMatrix_) ||
                         (!owner && !c.ownBody_);
    if (rebuild) {
      // A shape of another kind, place or body: its pairs carry on if it still touches.
      Detach(c);
      Build(c, owner, frame, m);
      // CreateFixture recomputes the body's mass from its shapes, so ApplyMass runs after the
      // build.
      if (owner) owner->ApplyMass();
      continue;
    }
    if (c.node()->layer != c.builtLayer_) {
      c.builtLayer_ = c.node()->layer;
      for (b2Fixture* f : c.fixtures_) f->Refilter();
    }
    // For a collider without an owner the frame is its own pose, so moving or turning it leaves m
    // unchanged and the static body just has to follow.
    if (c.ownBody_ && PoseDiffers(frame, c.ownPos_, c.ownAngle_)) {
      c.ownBody_->SetTransform(b2Vec2(frame.pos.x / unitsPerMeter, frame.pos.y / unitsPerMeter), frame.angle);
      c.ownPos_ = frame.pos;
      c.ownAngle_ = frame.angle;
      for (b2ContactEdge* e = c.ownBody_->GetContactList(); e; e = e->next) e->other->SetAwake(true);
    }
  }
}

void World::Step(float dt) {
  Sync();
  began.clear();
  b2->Step(dt, 8, 3);
  // Runs before UpdateContacts so that listeners find the nodes at their new places.
  WriteBack();
  UpdateContacts();
}

void World::WriteBack() {
  std::vector<std::pair<int, Body2D*>> moved;
  for (auto& [id, b] : bodies) {
    if (!b->body_ || b->body_->GetType() == b2_staticBody || !b->body_->IsEnabled()) continue;
    const b2Vec2 p = b->body_->GetPosition();
    const Vec2 pos{p.x * unitsPerMeter, p.y * unitsPerMeter};
    const float angle = b->body_->GetAngle();
    // An exact comparison is intended: a body the solver left alone, such as a sleeping one,
    // leaves its node untouched.
    if (pos == b->b2Pos_ && angle == b->b2Angle_) continue;
    moved.emplace_back(Depth(b->node()), b);
  }
  // Parents first, so a child's world pose is written against its parent's new pose.
  std::stable_sort(moved.begin(), moved.end(), [](auto& x, auto& y) { return x.first < y.first; });
  for (auto& [depth, b] : moved) {
    Node* n = b->node();
    const b2Vec2 p = b->body_->GetPosition();
    const Vec2 pos{p.x * unitsPerMeter, p.y * unitsPerMeter};
    const float angle = b->body_->GetAngle();
    n->SetPosition({pos.x, pos.y, n->position().z});
    // Pure translation skips this, so the node's Euler angles are not rewritten for nothing.
    if (angle != b->b2Angle_) {
      // The local angle is what remains after the parent's: a body at 90 degrees under a parent at
      // 30 gets 60.
      const float parentAngle = n->parent() ? NodePose(n->parent()).angle : 0.0f;
      Vec3 e = n->localEulerAngles();
      e.z = Repeat360((angle - parentAngle) * kRad2Deg);
      n->SetLocalEulerAngles(e);
    }
    // Taken from the node, not the solver. Passing through the parent's transform may round, and
    // the next Sync must not take that for a move and teleport the body.
    const Pose now = NodePose(n);
    b->syncedPos_ = now.pos;
    b->syncedAngle_ = now.angle;
    b->b2Pos_ = pos;
    b->b2Angle_ = angle;
  }
}

void World::UpdateContacts() {
  // Holds the pairs touching after this step, and comparing it with pairs gives the events. A
  // contact that came and went within the step enters now and exits after the next step if it does
  // not touch again.
  std::set<PairKey> now;
  auto add = [&](Id a, Id b, bool trigger) {
    if (a == b || !a || !b) return;
    // The lower id goes first, so (7, 3) and (3, 7) are one key, and several touching shapes of
    // two colliders still make one pair.
    if (a > b) std::swap(a, b);
    now.insert({a, b, trigger});
  };
  for (b2Contact* ct = b2->GetContactList(); ct; ct = ct->GetNext()) {
    // Box2D keeps a contact once the bounding boxes overlap, so being listed does not yet mean
    // touching.
    if (!ct->IsTouching()) continue;
    Collider2D* a = ColliderOf(ct->GetFixtureA());
    Collider2D* b = ColliderOf(ct->GetFixtureB());
    if (a && b) add(a->id_, b->id_, false);
  }
  // A contact that began and ended within the step still counts once.
  for (auto [a, b] : began)
    if (colliders.count(a) && colliders.count(b)) add(a, b, false);

  // Triggers: overlaps of each trigger's shapes with every other shape.
  for (auto& [id, cp] : colliders) {
    Collider2D& c = *cp;
    if (!c.builtTrigger_) continue;
    for (b2Fixture* f : c.fixtures_) {
      b2Body* body = f->GetBody();
      // Box2D's box queries do not report shapes of a disabled body, so skipping its own triggers
      // here makes both directions agree.
      if (!body->IsEnabled()) continue;
      const b2Shape* shape = f->GetShape();
      for (int child = 0; child < shape->GetChildCount(); ++child) {
        b2AABB box;
        shape->ComputeAABB(&box, body->GetTransform(), child);
        struct Query : b2QueryCallback {
          World* w;
          Collider2D* self;
          b2Fixture* f;
          int child;
          std::set<PairKey>* out;
          bool ReportFixture(b2Fixture* g) override {
            Collider2D* o = ColliderOf(g);
            // Returning true continues the query; shapes on the same body do not count as
            // overlapping.
            if (!o || o == self || g->GetBody() == f->GetBody()) return true;
            if (g->GetBody()->GetType() == b2_staticBody && f->GetBody()->GetType() == b2_staticBody) return true;
            if (!w->LayersCollide(self->builtLayer_, o->builtLayer_)) return true;
            for (int gc = 0; gc < g->GetShape()->GetChildCount(); ++gc) {
              // QueryAABB reports by bounding box, so the shapes themselves are tested here.
              if (b2TestOverlap(f->GetShape(), child, g->GetShape(), gc, f->GetBody()->GetTransform(),
                                g->GetBody()->GetTransform())) {
                Id a = self->id_, b = o->id_;
                if (a > b) std::swap(a, b);
                // Two overlapping triggers find each other in turn, and the set keeps one entry.
                out->insert({a, b, true});
                break;
              }
            }
            return true;
          }
        } q;
        q.w = this;
        q.self = &c;
        q.f = f;
        q.child = child;
        q.out = &now;
        b2->QueryAABB(&q, box);
      }
    }
  }

  struct Event {
    PairKey key;
    bool enter;
    Ref<Collider2D> a, b;
  };
  // All events are gathered before the first is sent, because listeners may add or remove
  // colliders and so change pairs during the loop. Exits are queued ahead of enters.
  std::vector<Event> events;
  for (auto it = pairs.begin(); it != pairs.end();) {
    if (now.count(it->first)) {
      ++it;
      continue;
    }
    if (it->second) {
      auto a = colliders.find(it->first.a), b = colliders.find(it->first.b);
      if (a != colliders.end() && b != colliders.end())
        events.push_back({it->first, false, Ref<Collider2D>(a->second), Ref<Collider2D>(b->second)});
    }
    it = pairs.erase(it);
  }
  for (const PairKey& k : now) {
    if (pairs.count(k)) continue;
    auto a = colliders.find(k.a), b = colliders.find(k.b);
    if (a == colliders.end() || b == colliders.end()) continue;
    // False until the enter is sent, so that Unhook knows whether an exit is due.
    pairs[k] = false;
    events.push_back({k, true, Ref<Collider2D>(a->second), Ref<Collider2D>(b->second)});
  }

  for (Event& e : events) {
    if (e.enter) {
      // Skip pairs that a listener's reaction has already ended.
      auto it = pairs.find(e.key);
      if (it == pairs.end() || !e.a || !e.b) continue;
      // Set before the listeners run, so a collider removed by one of them gets its exit.
      it->second = true;
      const ContactKind kind = e.key.trigger ? ContactKind::TriggerEnter : ContactKind::CollisionEnter;
      Deliver(*e.a, BodyNodeOf(*e.a), *e.b, kind);
      if (!pairs.count(e.key) || !e.a || !e.b) continue;
      Deliver(*e.b, BodyNodeOf(*e.b), *e.a, kind);
    } else {
      if (!e.a || !e.b) continue;
      const ContactKind kind = e.key.trigger ? ContactKind::TriggerExit : ContactKind::CollisionExit;
      Deliver(*e.a, BodyNodeOf(*e.a), *e.b, kind);
      if (!e.a || !e.b) continue;
      Deliver(*e.b, BodyNodeOf(*e.b), *e.a, kind);
    }
  }
}

// ------------------------------------------------------------------ delivery

void World::Deliver(Collider2D& self, Node* selfBodyNode, Collider2D& other, ContactKind kind) {
  // Targets are collected as Refs first, since a callback may change the component lists being
  // walked. Each is checked again just before its call, so one destroyed or disabled by an earlier
  // listener is skipped.
  std::vector<Ref<Component>> targets;
  auto collect = [&](Node* n) {
    if (!n) return;
    for (auto& comp : n->components())
      if (dynamic_cast<ContactListener*>(comp.get())) targets.emplace_back(comp.get());
  };
  collect(self.node());
  if (selfBodyNode != self.node()) collect(selfBodyNode);
  Ref<Collider2D> keepOther(&other);
  for (auto& t : targets) {
    Component* comp = t.get();
    Collider2D* o = keepOther.get();
    if (!comp || !o || !comp->isActiveAndEnabled()) continue;
    auto* l = dynamic_cast<ContactListener*>(comp);
    switch (kind) {
      case ContactKind::TriggerEnter: l->OnTriggerEnter(*o); break;
      case ContactKind::TriggerExit: l->OnTriggerExit(*o); break;
      case ContactKind::CollisionEnter: l->OnCollisionEnter(*o); break;
      case ContactKind::CollisionExit: l->OnCollisionExit(*o); break;
    }
  }
}

void World::DeliverExits(std::vector<PendingExit>& exits) {
  for (PendingExit& e : exits) {
    const ContactKind kind = e.trigger ? ContactKind::TriggerExit : ContactKind::CollisionExit;
    // Uses the body nodes saved by Unhook, as owner_ is already cleared by now.
    if (e.self && e.other) Deliver(*e.self, e.selfBodyNode.get(), *e.other, kind);
    if (e.self && e.other) Deliver(*e.other, e.otherBodyNode.get(), *e.self, kind);
  }
}

void World::PointerStep() {
  if (Input::pointerDown()) {
    const Vec2 p = Input::ScreenToWorld(Input::pointerPosition()).xy();
    auto hits = QueryPoint(p, PhysicsWorld::kAllLayers);
    // A press on empty space also clears the previous target.
    pressed = hits.empty() ? nullptr : hits.front();
    if (Collider2D* c = pressed.get()) {
      std::vector<Ref<Component>> targets;
      for (Node* n : {c->node(), BodyNodeOf(*c)}) {
        if (!n) continue;
        for (auto& comp : n->components())
          if (dynamic_cast<PointerTarget*>(comp.get())) targets.emplace_back(comp.get());
      }
      for (auto& t : targets)
        if (Component* comp = t.get(); comp && comp->isActiveAndEnabled())
          dynamic_cast<PointerTarget*>(comp)->OnPointerDown();
    }
  }
  if (Input::pointerUp()) {
    // The release goes to what was pressed, wherever the pointer is now. The press is cleared
    // first, so it is already over when the listeners run.
    Ref<Collider2D> r = pressed;
    pressed = nullptr;
    if (Collider2D* c = r.get()) {
      std::vector<Ref<Component>> targets;
      for (Node* n : {c->node(), BodyNodeOf(*c)}) {
        if (!n) continue;
        for (auto& comp : n->components())
          if (dynamic_cast<PointerTarget*>(comp.get())) targets.emplace_back(comp.get());
      }
      for (auto& t : targets)
        if (Component* comp = t.get(); comp && comp->isActiveAndEnabled())
          dynamic_cast<PointerTarget*>(comp)->OnPointerUp();
    }
  }
}

// ------------------------------------------------------------------ queries

void World::SortFrontFirst(std::vector<Collider2D*>& v) const {
  // Smaller z is in front, and at equal z the collider added later wins: (z 0, id 4), (z 0, id 9),
  // (z -1, id 2) come out as ids 2, 9, 4. Hits arrive in address order, so this is what makes the
  // result repeatable.
  std::vector<std::pair<float, Collider2D*>> keyed;
  keyed.reserve(v.size());
  for (Collider2D* c : v) keyed.emplace_back(c->node()->position().z, c);
  std::stable_sort(keyed.begin(), keyed.end(), [](auto& x, auto& y) {
    if (x.first != y.first) return x.first < y.first;
    return x.second->id_ > y.second->id_;
  });
  for (size_t i = 0; i < v.size(); ++i) v[i] = keyed[i].second;
}

namespace {
struct Collect : b2QueryCallback {
  int mask = PhysicsWorld::kAllLayers;
  const b2Shape* probe = nullptr;  // null: point test
  b2Vec2 point{0, 0};
  b2Transform probeXf;
  // A set, because a collider made of several pieces can be hit more than once. Triggers are hits
  // like other shapes.
  std::set<Collider2D*> hits;
  bool ReportFixture(b2Fixture* f) override {
    Collider2D* c = World::ColliderOf(f);
    if (!c || !InMask(c->node()->layer, mask)) return true;
    if (!probe) {
      // Box2D's edge shapes contain no points, so an Edges outline is not found by a point query,
      // though a circle can touch it.
      if (f->TestPoint(point)) hits.insert(c);
      return true;
    }
    for (int child = 0; child < f->GetShape()->GetChildCount(); ++child)
      if (b2TestOverlap(probe, 0, f->GetShape(), child, probeXf, f->GetBody()->GetTransform())) {
        hits.insert(c);
        break;
      }
    return true;
  }
};
}  // namespace

std::vector<Collider2D*> World::QueryPoint(Vec2 point, int mask) {
  Sync();
  std::vector<Collider2D*> out;
  if (!Finite(point)) return out;
  Collect q;
  q.mask = mask;
  q.point.Set(point.x / unitsPerMeter, point.y / unitsPerMeter);
  b2AABB box;
  // A small box to gather candidates; TestPoint makes the decision.
  box.lowerBound = q.point - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = q.point + b2Vec2(1e-4f, 1e-4f);
  b2->QueryAABB(&q, box);
  out.assign(q.hits.begin(), q.hits.end());
  SortFrontFirst(out);
  return out;
}

std::vector<Collider2D*> World::QueryCircle(Vec2 center, float radius, int mask) {
  Sync();
  std::vector<Collider2D*> out;
  if (!Finite(center) || !std::isfinite(radius) || radius < 0) return out;
  b2CircleShape circle;
  circle.m_p.SetZero();
  // Radius 0 is allowed and acts almost as a point, while a negative one has already returned an
  // empty list.
  circle.m_radius = std::max(radius / unitsPerMeter, 1e-6f);
  Collect q;
  q.mask = mask;
  q.probe = &circle;
  q.probeXf.Set(b2Vec2(center.x / unitsPerMeter, center.y / unitsPerMeter), 0);
  b2AABB box;
  circle.ComputeAABB(&box, q.probeXf, 0);
  b2->QueryAABB(&q, box);
  out.assign(q.hits.begin(), q.hits.end());
  SortFrontFirst(out);
  return out;
}

}  // namespace engine::physics_detail

// ------------------------------------------------------------------ public face

namespace engine {

using physics_detail::World;

PhysicsSettings& PhysicsSettings::SetLayerCollision(int a, int b, bool collide) {
  // An index out of range changes nothing, whereas LayersCollide below clamps it.
  if (a < 0 || a >= PhysicsWorld::kLayerCount || b < 0 || b >= PhysicsWorld::kLayerCount) return *this;
  const auto ua = static_cast<size_t>(a), ub = static_cast<size_t>(b);
  if (collide) {
    // Both rows are written to keep the matrix symmetric: for layers 2 and 5, row 2 gets bit 5 and
    // row 5 gets bit 2.
    layerCollisions[ua] |= 1u << b;
    layerCollisions[ub] |= 1u << a;
  } else {
    layerCollisions[ua] &= ~(1u << b);
    layerCollisions[ub] &= ~(1u << a);
  }
  return *this;
}

bool PhysicsSettings::LayersCollide(int a, int b) const {
  const int row = physics_detail::ClampLayerIndex(a), column = physics_detail::ClampLayerIndex(b);
  return (layerCollisions[static_cast<size_t>(row)] >> column) & 1u;
}

PhysicsSettings PhysicsWorld::settings() { return World::Get().Current(); }

void PhysicsWorld::SetSettings(const PhysicsSettings& s) { World::Get().ApplySettings(s); }

void PhysicsWorld::SetSceneSettings(Scene& scene, const PhysicsSettings& s) { World::Get().SetScene(scene, s); }

float PhysicsWorld::unitsPerMeter() { return World::Get().unitsPerMeter; }

void PhysicsWorld::SetUnitsPerMeter(float units) {
  if (!std::isfinite(units) || units <= 0) return;
  World& w = World::Get();
  // Needs the old scale, so it is worked out before the assignment.
  const float ratio = w.unitsPerMeter / units;
  w.unitsPerMeter = units;
  w.b2->SetGravity(b2Vec2(w.gravity.x / units, w.gravity.y / units));
  // Velocities keep their value in world units; shapes and poses are rebuilt at the next sync.
  w.ScaleVelocities(ratio);
}

Vec2 PhysicsWorld::gravity() { return World::Get().gravity; }

void PhysicsWorld::SetGravity(Vec2 g) {
  if (!std::isfinite(g.x) || !std::isfinite(g.y)) return;
  World& w = World::Get();
  w.gravity = g;
  w.b2->SetGravity(b2Vec2(g.x / w.unitsPerMeter, g.y / w.unitsPerMeter));
  w.WakeAll();
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  World& w = World::Get();
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return;
  if (collide) {
    w.layerMatrix[a] |= 1u << b;
    w.layerMatrix[b] |= 1u << a;
  } else {
    w.layerMatrix[a] &= ~(1u << b);
    w.layerMatrix[b] &= ~(1u << a);
  }
  w.RefilterAll();
}

bool PhysicsWorld::LayersCollide(int a, int b) { return World::Get().LayersCollide(a, b); }

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, int layerMask) {
  auto v = World::Get().QueryPoint(point, layerMask);
  return v.empty() ? nullptr : v.front();
}

Collider2D* PhysicsWorld::OverlapCircle(Vec2 center, float radius, int layerMask) {
  auto v = World::Get().QueryCircle(center, radius, layerMask);
  return v.empty() ? nullptr : v.front();
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, int layerMask) {
  return World::Get().QueryCircle(center, radius, layerMask);
}

// Brings node changes into the simulation without stepping; the overlap queries already do this
// themselves.
void PhysicsWorld::SyncTransforms() { World::Get().Sync(); }

}  // namespace engine
