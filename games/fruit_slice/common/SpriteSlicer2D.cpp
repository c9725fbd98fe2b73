/*
 * Cuts an object into triangular pieces that go on moving as bodies of their own. ShatterSprite
 * takes an outline from the object's collider, triangulates it, and builds for each triangle a
 * node with a share of the mass, a collider and a textured view. For a box, the swipe class picks
 * the order of the outline's points, and that order alone decides which way the cut runs. Pieces
 * of one object share a cut number, by which the controller can tell whose juice arrives. The
 * source is destroyed or switched off last, because the pieces are copied from it.
 */
#include "games/fruit_slice/common/SpriteSlicer2D.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "games/fruit_slice/common/JuiceEffects.h"
#include "games/fruit_slice/common/SlicingControllerBase.h"

namespace Games::FruitSlice {

using engine::Node;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr int kCirclePoints = 32;
constexpr float kSpinDelay = 0.5f;
constexpr float kSpinTime = 1.0f;
constexpr float kSpinAngle = 220;
constexpr float kShrinkTo = 0.5f;

bool Finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Each cut object gets a number of its own; its pieces carry it.
unsigned long long NextCutId() {
  // Numbers start at 1, which leaves 0 for "no fruit": SlicingControllerBase::Counts accepts 0
  // every time.
  static unsigned long long next = 0;
  return ++next;
}

}  // namespace

// ---------------------------------------------------------------- geometry

std::vector<Vec2> SpriteSlicer2D::VectorArray(int vectorIndex, Vec2 size) {
  // Triangulate divides four points along the line from point 1 to point 3, so the order matters
  // as much as the shape. Class 0 cuts from top left to bottom right, 1 from bottom left to top
  // right, 2 level at -0.1 h, and 3 upright through the middle. Every order here is
  // counter-clockwise.
  const float w = size.x, h = size.y;
  switch (vectorIndex) {
    case 0:
      return {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    case 1:
      return {{-w / 2, h / 2}, {-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}};
    case 2:
      return {{0, -0.58f * h}, {0.58f * w, -0.1f * h}, {0, 0.58f * h}, {-0.58f * w, -0.1f * h}};
    case 3:
      return {{-0.58f * w, -0.1f * h}, {0, -0.58f * h}, {0.58f * w, -0.1f * h}, {0, 0.58f * h}};
    default:
      // Four equal points have no area, so ShatterSprite makes no cut for an unknown class.
      return {Vec2{}, Vec2{}, Vec2{}, Vec2{}};
  }
}

float SpriteSlicer2D::Area(const std::vector<Vec2>& points) {
  const size_t n = points.size();
  float a = 0;
  // The sign gives the direction: positive for counter-clockwise points, negative for clockwise
  // ones. With no points p wraps round, but the loop does not run.
  for (size_t p = n - 1, q = 0; q < n; p = q++) a += points[p].x * points[q].y - points[q].x * points[p].y;
  return n ? a * 0.5f : 0.0f;
}

bool SpriteSlicer2D::InsideTriangle(Vec2 A, Vec2 B, Vec2 C, Vec2 P) {
  const float aCross = (C.x - B.x) * (P.y - B.y) - (C.y - B.y) * (P.x - B.x);
  const float bCross = (A.x - C.x) * (P.y - C.y) - (A.y - C.y) * (P.x - C.x);
  const float cCross = (B.x - A.x) * (P.y - A.y) - (B.y - A.y) * (P.x - A.x);
  // Holds for counter-clockwise A, B, C only; a point on an edge counts as inside.
  return aCross >= 0 && bCross >= 0 && cCross >= 0;
}

bool SpriteSlicer2D::Snip(int u, int v, int w, int n, const std::vector<int>& V, const std::vector<Vec2>& points) {
  const Vec2 A = points[static_cast<size_t>(V[static_cast<size_t>(u)])];
  const Vec2 B = points[static_cast<size_t>(V[static_cast<size_t>(v)])];
  const Vec2 C = points[static_cast<size_t>(V[static_cast<size_t>(w)])];
  // Rejects a corner that bends inwards or has no area; the loop below rejects one whose triangle
  // would cover another remaining point.
  if ((B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x) < FLT_TRUE_MIN) return false;
  for (int p = 0; p < n; ++p) {
    if (p == u || p == v || p == w) continue;
    if (InsideTriangle(A, B, C, points[static_cast<size_t>(V[static_cast<size_t>(p)])])) return false;
  }
  return true;
}

std::vector<int> SpriteSlicer2D::Triangulate(const std::vector<Vec2>& points) {
  std::vector<int> indices;
  const int n = static_cast<int>(points.size());
  if (n < 3) return indices;
  std::vector<int> V(static_cast<size_t>(n));
  // V lists the points still to be cut off, always counter-clockwise as Snip needs; an outline
  // running the other way is read backwards. Each clipped corner removes one point, so n points
  // give n - 2 triangles: a box gives 2, which is 6 indices.
  if (Area(points) > 0)
    for (int i = 0; i < n; ++i) V[static_cast<size_t>(i)] = i;
  else
    for (int i = 0; i < n; ++i) V[static_cast<size_t>(i)] = (n - 1) - i;
  int nv = n;
  // Two rounds without a clipped corner end the search; each success starts the count again for
  // the smaller outline.
  int count = 2 * nv;
  for (int v = nv - 1; nv > 2;) {
    if ((count--) <= 0) return indices;  // a degenerate outline: what was found so far
    int u = v;
    if (nv <= u) u = 0;
    v = u + 1;
    if (nv <= v) v = 0;
    int w = v + 1;
    if (nv <= w) w = 0;
    if (Snip(u, v, w, nv, V, points)) {
      indices.push_back(V[static_cast<size_t>(u)]);
      indices.push_back(V[static_cast<size_t>(v)]);
      indices.push_back(V[static_cast<size_t>(w)]);
      V.erase(V.begin() + v);
      --nv;
      count = 2 * nv;
    }
  }
  // Turns each triangle clockwise and puts the one found last in front.
  std::reverse(indices.begin(), indices.end());
  return indices;
}

float SpriteSlicer2D::GetArea(const std::vector<Vec2>& points) {
  const size_t n = points.size();
  if (n < 3) return 0;
  float sum = 0;
  for (size_t i = 0; i < n; ++i) {
    const Vec2 prev = points[(i + n - 1) % n];
    const Vec2 next = points[(i + 1) % n];
    sum += points[i].y * (prev.x - next.x);
  }
  // The direction is dropped here, unlike in Area: (0, 0), (2, 0), (0, 2) gives a sum of 4 and an
  // area of 2 in either order.
  return std::fabs(sum) * 0.5f;
}

std::vector<Vec2> SpriteSlicer2D::OutlineOf(const Node& object, int vectorIndex, SlicePhysicsMaterial* material) {
  const engine::Collider2D* used = nullptr;
  std::vector<Vec2> points;
  if (auto* poly = object.Get<engine::PolygonCollider>()) {
    points = poly->points();
    used = poly;
  } else if (auto* box = object.Get<engine::RectCollider>()) {
    points = VectorArray(vectorIndex, box->size());
    used = box;
  } else if (auto* circle = object.Get<engine::CircleCollider>()) {
    const float r = circle->radius();
    points.reserve(kCirclePoints);
    for (int i = 0; i < kCirclePoints; ++i) {
      // Sine for x and cosine for y start at the top and run clockwise, so Triangulate reads this
      // outline backwards.
      const float a = static_cast<float>(i) * kTwoPi / kCirclePoints;
      points.push_back(Vec2{std::sin(a), std::cos(a)} * r);
    }
    used = circle;
  }
  if (used && material) *material = {used->friction(), used->bounciness()};
  return points;
}

// ---------------------------------------------------------------- pieces

Node* SpriteSlicer2D::CreateChildSprite(const Node& source, const engine::Body2D& parentRigidBody,
                                        const SlicePhysicsMaterial& physicsMaterial,
                                        const std::vector<Vec2>& spriteVertices, float parentArea,
                                        SlicedSprite** slicedSprite, engine::PolygonCollider** polygonCollider) {
  const float childArea = GetArea(spriteVertices);
  Node* child = Node::Create(source.name + "_child", source.parent());
  child->layer = source.layer;
  // The vertices stay in the source's own coordinates, so the piece needs the same parent, place,
  // turn and scale to appear where it was cut.
  child->SetPosition(source.position());
  child->SetRotation(source.rotation());
  child->SetLocalScale(source.localScale());

  auto* body = child->Add<engine::Body2D>();
  body->SetBodyType(parentRigidBody.bodyType());
  // Mass follows area: a triangle of area 1 from a source of area 4 and mass 2 weighs 0.5. The
  // caller makes sure that parentArea is above 0.
  body->SetMass(parentRigidBody.mass() * childArea / parentArea);
  body->SetGravityScale(parentRigidBody.gravityScale());
  body->SetLinearDamping(parentRigidBody.linearDamping());
  body->SetAngularDamping(parentRigidBody.angularDamping());
  body->SetFixedRotation(parentRigidBody.fixedRotation());
  body->SetBullet(parentRigidBody.bullet());
  body->SetVelocity(parentRigidBody.velocity());
  body->SetAngularVelocity(parentRigidBody.angularVelocity());

  auto* collider = child->Add<engine::PolygonCollider>(spriteVertices);
  collider->SetFriction(physicsMaterial.friction);
  collider->SetBounciness(physicsMaterial.bounciness);

  auto* view = child->Add<engine::PolygonView>();
  auto* piece = child->Add<SlicedSprite>();
  piece->m_MeshRenderer = view;
  if (slicedSprite) *slicedSprite = piece;
  if (polygonCollider) *polygonCollider = collider;
  return child;
}

void SlicedSprite::InitFromSpriteRenderer(const engine::SpriteView& sourceSprite,
                                          const engine::PolygonCollider& polygonCollider) {
  const std::shared_ptr<engine::Sprite>& s = sourceSprite.sprite;
  const Vec2 minCoords = s ? s->uvMin() : Vec2{0, 0};
  const Vec2 maxCoords = s ? s->uvMax() : Vec2{1, 1};
  const Vec2 bMin = s ? s->boundsMin() : Vec2{-0.5f, -0.5f};
  const Vec2 bMax = s ? s->boundsMax() : Vec2{0.5f, 0.5f};
  InitSprite(*sourceSprite.node(), polygonCollider, minCoords, maxCoords, bMin, bMax, s, sourceSprite, false,
             sourceSprite.flipX, sourceSprite.flipY);
}

void SlicedSprite::InitFromSlicedSprite(const SlicedSprite& source, const engine::PolygonCollider& polygonCollider) {
  engine::Log::Write("Method Called ");
  const engine::WorldView* sorting = source.m_MeshRenderer.get();
  engine::PolygonView fallback;
  // The source's texture range and bounds are passed on unchanged, because a piece's points are
  // still measured in the first object's coordinates.
  InitSprite(*source.node(), polygonCollider, source.m_MinCoords, source.m_MaxCoords, source.m_SpriteBoundsMin,
             source.m_SpriteBoundsMax, source.sprite, sorting ? *sorting : fallback, source.m_Rotated,
             source.m_HFlipped, source.m_VFlipped);
  m_ParentInstanceID = source.m_ParentInstanceID;
  m_CutsSinceParentObject = source.m_CutsSinceParentObject + 1;
}

void SlicedSprite::InitSprite(const Node& parentObject, const engine::PolygonCollider& polygonCollider, Vec2 minCoords,
                              Vec2 maxCoords, Vec2 boundsMin, Vec2 boundsMax, std::shared_ptr<engine::Sprite> material,
                              const engine::WorldView& sortingSource, bool rotated, bool hFlipped, bool vFlipped) {
  m_MinCoords = minCoords;
  m_MaxCoords = maxCoords;
  m_SpriteBoundsMin = boundsMin;
  m_SpriteBoundsMax = boundsMax;
  m_Rotated = rotated;
  m_HFlipped = hFlipped;
  m_VFlipped = vFlipped;
  sprite = material;
  node()->layer = parentObject.layer;

  engine::PolygonView* view = m_MeshRenderer.get();
  if (!view) return;
  const std::vector<Vec2>& pts = polygonCollider.points();
  // A point's place within the bounds becomes its place in the texture: with bounds from -1 to 1,
  // x = 0.5 gives u = 0.75, and a sprite spanning 0.25 to 0.5 of its sheet gives 0.4375. A flip
  // mirrors u before that last step. Bounds without width or height use the middle.
  const Vec2 size = boundsMax - boundsMin;
  const Vec2 centre = (boundsMin + boundsMax) * 0.5f;
  view->points = pts;
  view->uvs.clear();
  view->uvs.reserve(pts.size());
  for (const Vec2 p : pts) {
    // The bounds' centre is the picture's middle (0.5, 0.5).
    float u = size.x != 0 ? (p.x - centre.x) / size.x + 0.5f : 0.5f;
    float v = size.y != 0 ? (p.y - centre.y) / size.y + 0.5f : 0.5f;
    if (hFlipped) u = 1 - u;
    if (vFlipped) v = 1 - v;
    // A rotated sprite swaps the axes: the sheet's x follows v, and its y follows u, since max -
    // range * (1 - u) equals min + range * u.
    if (!rotated)
      view->uvs.push_back(
          {minCoords.x + (maxCoords.x - minCoords.x) * u, minCoords.y + (maxCoords.y - minCoords.y) * v});
    else
      view->uvs.push_back(
          {minCoords.x + (maxCoords.x - minCoords.x) * v, maxCoords.y - (maxCoords.y - minCoords.y) * (1 - u)});
  }
  // A fan from point 0 (one triangle for a piece).
  view->triangles.clear();
  const int n = static_cast<int>(pts.size());
  for (int i = 1; i + 1 < n; ++i) view->triangles.insert(view->triangles.end(), {0, i + 1, i});
  view->sprite = std::move(material);
  // The source's tint is not carried over to the piece.
  view->color = engine::Color::White();
  view->sortingLayer = sortingSource.sortingLayer;
  view->sortingOrder = sortingSource.sortingOrder;
}

// ---------------------------------------------------------------- the cut

void SpriteSlicer2D::ShatterSprite(Node* spriteObject, float explosionForce, bool destroySlicedObjects,
                                   std::vector<SpriteSlicer2DSliceInfo>* slicedObjectInfo, int vectorIndex,
                                   SlicingControllerBase* controller) {
  // A source already marked for destruction may still lie under the pointer; this keeps it from
  // being cut twice.
  if (!spriteObject || spriteObject->destroyPending()) return;
  // The mode's rules run before the checks below, so they apply even when no piece results. The
  // object is still read afterwards, so the rules must not free it at once.
  if (controller) controller->CutRules(*spriteObject);

  engine::Body2D* body = spriteObject->Get<engine::Body2D>();
  if (!body) {
    engine::Log::Write("Could not shatter sprite - no attached rigidbody");
    return;
  }
  const engine::SpriteView* spriteRenderer = spriteObject->Get<engine::SpriteView>();
  const SlicedSprite* sourcePiece = spriteRenderer ? nullptr : spriteObject->Get<SlicedSprite>();
  if (!spriteRenderer && !sourcePiece) return;

  SlicePhysicsMaterial material;
  const std::vector<Vec2> outline = OutlineOf(*spriteObject, vectorIndex, &material);
  // Three points cannot be divided further. The pieces made below are triangles, so a finger
  // passing over them again leaves them whole.
  if (outline.size() < 4) return;
  for (const Vec2 p : outline)
    if (!Finite(p)) return;
  const float parentArea = std::fabs(Area(outline));
  // An outline without room (a box of size 0) gives nothing to cut.
  if (!(parentArea > 0)) return;

  SpriteSlicer2DSliceInfo* record = nullptr;
  if (slicedObjectInfo) {
    // The pointer to the new record holds as long as nothing else is added to this list during the
    // cut. The source is recorded only when it outlives the cut.
    slicedObjectInfo->emplace_back();
    record = &slicedObjectInfo->back();
    if (!destroySlicedObjects) record->SlicedObject = spriteObject;
  }

  const std::vector<int> triangles = Triangulate(outline);
  const bool fruit = spriteObject->tag == "Fruits";
  // A piece hands on the number it carries, so everything from one fruit keeps one number.
  const unsigned long long cutId = sourcePiece ? sourcePiece->m_ParentInstanceID : NextCutId();
  for (size_t k = 0; k + 2 < triangles.size(); k += 3) {
    const std::vector<Vec2> tri = {outline[static_cast<size_t>(triangles[k])],
                                   outline[static_cast<size_t>(triangles[k + 1])],
                                   outline[static_cast<size_t>(triangles[k + 2])]};
    // Slivers are skipped: the physics would have no shape for them.
    if (GetArea(tri) < parentArea * kMinPieceShare) continue;

    SlicedSprite* piece = nullptr;
    engine::PolygonCollider* collider = nullptr;
    Node* child = CreateChildSprite(*spriteObject, *body, material, tri, parentArea, &piece, &collider);
    if (sourcePiece) {
      piece->InitFromSlicedSprite(*sourcePiece, *collider);
    } else {
      piece->InitFromSpriteRenderer(*spriteRenderer, *collider);
      piece->m_ParentInstanceID = cutId;
    }

    // Points from the source's origin towards the triangle's centre; normalising makes the rough
    // 0.33 harmless. For class 0 on a square the two pushes are (0.71, 0.71) and (-0.71, -0.71),
    // so the halves part across the cut.
    const Vec2 push = ((tri[0] + tri[1] + tri[2]) * 0.33f).Normalized();
    if (auto* b = child->Get<engine::Body2D>()) {
      // The force acts for one physics step: its speed change is force * step / mass. It is put at
      // the piece's own centre: a turn it would give about the cut's centre is overridden by the
      // spin below until the piece has reached the jug.
      const float most = kMaxPushSpeed * b->mass() / engine::Time::fixedDeltaTime();
      // Without the limit light pieces would shoot off: force 100 over a 0.02 s step gives a mass
      // of 0.1 a speed of 20.
      b->AddForce(push * std::min(explosionForce, most));
    }

    // The first triangle turns against the others, so two halves roll apart. The spin's delay
    // equals the flight's start delay, so both begin together.
    const float spin = k == 0 ? -kSpinAngle : kSpinAngle;
    engine::Tween::Rotate(child, Vec3{0, 0, spin}, kSpinTime).SetDelay(kSpinDelay).SetEase(engine::Ease::OutQuad);
    engine::Tween::Scale(child, Vec3{kShrinkTo, kShrinkTo, kShrinkTo}, kSpinTime).SetDelay(kSpinDelay);

    // Only pieces of a fruit fly to the jug; those of other objects are left to their bodies.
    if (fruit && controller) {
      auto* flight = child->Add<ParabolaAnimation>();
      flight->controller = controller;
      flight->fruitId = cutId;
    }
    if (record) record->ChildObjects().emplace_back(child);
  }

  // Has to stay after the loop, which reads the source's body, picture and transform for every
  // piece.
  if (destroySlicedObjects)
    engine::Destroy(spriteObject);
  else
    spriteObject->SetActive(false);
}

}  // namespace Games::FruitSlice
