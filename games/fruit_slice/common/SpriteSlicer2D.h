#pragma once
// The sprite slicer: cuts one thrown object (a fruit or a bomb) into triangular pieces, each with
// its own body, collider and textured polygon, along the line of the swipe.
//
// The outline comes from the object's collider: a polygon's points, a box turned into four points
// whose order depends on the swipe class (so the two triangles meet along the swipe), or 32 points
// round a circle. The outline is cut into triangles by ear clipping; every triangle becomes a child
// of the object's parent with the object's pose, pushed away from the centre, spinning and
// shrinking. Fruit pieces also fly to the jug (ParabolaAnimation).
//
// The geometry helpers are public so that the cut can be checked on its own.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/Views.h"

namespace Games::FruitSlice {

class SlicingControllerBase;

// One record per cut object.
struct SpriteSlicer2DSliceInfo {
  // The object that was cut when it was kept (the game always destroys it: stays empty).
  engine::Ref<engine::Node> SlicedObject;
  engine::Vec2 SliceEnterWorldPosition{};
  engine::Vec2 SliceExitWorldPosition{};
  std::vector<engine::Ref<engine::Node>> m_ChildObjects;
  std::vector<engine::Ref<engine::Node>>& ChildObjects() { return m_ChildObjects; }
};

// The surface of a collider that the pieces take over.
struct SlicePhysicsMaterial {
  float friction = 0.4f;
  float bounciness = 0;
};

// The piece component: the textured triangle of one piece, and where its texture came from.
class SlicedSprite : public engine::Component {
  ENGINE_COMPONENT(SlicedSprite)

 public:
  SlicedSprite() = default;
  SlicedSprite(const SlicedSprite&) = default;

  engine::Ref<engine::PolygonView> m_MeshRenderer;
  engine::Vec2 m_MinCoords{0, 0};
  engine::Vec2 m_MaxCoords{1, 1};
  // Bounds of the source sprite in its local space (min and max corner).
  engine::Vec2 m_SpriteBoundsMin{};
  engine::Vec2 m_SpriteBoundsMax{};
  unsigned long long m_ParentInstanceID = 0;
  int m_CutsSinceParentObject = 0;
  bool m_Rotated = false;
  bool m_HFlipped = false;
  bool m_VFlipped = false;
  std::shared_ptr<engine::Sprite> sprite;  // the source sprite the piece shows

  engine::PolygonView* MeshRenderer() const { return m_MeshRenderer.get(); }
  engine::Vec2 MinCoords() const { return m_MinCoords; }
  engine::Vec2 MaxCoords() const { return m_MaxCoords; }
  unsigned long long ParentInstanceID() const { return m_ParentInstanceID; }
  int CutsSinceParentObject() const { return m_CutsSinceParentObject; }
  bool Rotated() const { return m_Rotated; }
  bool HFlipped() const { return m_HFlipped; }
  bool VFlipped() const { return m_VFlipped; }

  void InitFromSpriteRenderer(const engine::SpriteView& sourceSprite, const engine::PolygonCollider& polygonCollider);
  void InitFromSlicedSprite(const SlicedSprite& slicedSprite, const engine::PolygonCollider& polygonCollider);
  void InitSprite(const engine::Node& parentObject, const engine::PolygonCollider& polygonCollider,
                  engine::Vec2 minCoords, engine::Vec2 maxCoords, engine::Vec2 boundsMin, engine::Vec2 boundsMax,
                  std::shared_ptr<engine::Sprite> material, const engine::WorldView& sortingSource, bool rotated,
                  bool hFlipped, bool vFlipped);
};

class SpriteSlicer2D {
 public:
  // Pieces whose area is below this share of the outline are not made: a sliver has no room in
  // the physics and nothing to show.
  static constexpr float kMinPieceShare = 1e-4f;
  // The push of a cut gives a piece at most this speed (units/s): the thin wedges of a round fruit
  // weigh next to nothing and would otherwise leave the screen before they fly to the jug.
  static constexpr float kMaxPushSpeed = 4;

  // Cuts `spriteObject`. `controller` (may be null) runs the mode's cut rules first and receives
  // the juice of fruit pieces. Records go into `slicedObjectInfo` when given.
  static void ShatterSprite(engine::Node* spriteObject, float explosionForce, bool destroySlicedObjects,
                            std::vector<SpriteSlicer2DSliceInfo>* slicedObjectInfo, int vectorIndex,
                            SlicingControllerBase* controller = nullptr);

  // The four-point outline of a box of that size for a swipe class (four zero points for any
  // other class).
  static std::vector<engine::Vec2> VectorArray(int vectorIndex, engine::Vec2 boxSize);
  // Ear clipping: point indices, three per triangle.
  static std::vector<int> Triangulate(const std::vector<engine::Vec2>& points);
  // Signed area (positive counter-clockwise).
  static float Area(const std::vector<engine::Vec2>& points);
  static bool Snip(int u, int v, int w, int n, const std::vector<int>& V, const std::vector<engine::Vec2>& points);
  static bool InsideTriangle(engine::Vec2 A, engine::Vec2 B, engine::Vec2 C, engine::Vec2 P);
  // Unsigned area of a point list.
  static float GetArea(const std::vector<engine::Vec2>& points);
  // The outline of the object's collider for a swipe class; empty when it has no collider the
  // slicer can use. `material` receives the collider's surface.
  static std::vector<engine::Vec2> OutlineOf(const engine::Node& object, int vectorIndex,
                                             SlicePhysicsMaterial* material = nullptr);

  // Makes one piece beside `source` (same parent, pose and scale).
  static engine::Node* CreateChildSprite(const engine::Node& source, const engine::Body2D& parentRigidBody,
                                         const SlicePhysicsMaterial& physicsMaterial,
                                         const std::vector<engine::Vec2>& spriteVertices, float parentArea,
                                         SlicedSprite** slicedSprite, engine::PolygonCollider** polygonCollider);
};

}  // namespace Games::FruitSlice
