#pragma once
// Drawn interface elements. Each sits on a node with a RectLayout (a node without one draws
// nothing and catches nothing) inside a canvas, and is drawn in hierarchy order.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectLayout.h"

namespace engine::ui {

// Geometry in the element's local units (x right, y up), uv bottom-up as in Sprite.h.
struct Mesh {
  std::vector<Vec2> positions;
  std::vector<Vec2> uvs;
  std::vector<int> indices;  // triangles
  void Clear() {
    positions.clear();
    uvs.clear();
    indices.clear();
  }
  void AddQuad(Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1);  // axis-aligned, p0 bottom-left
  // Sum of the triangles' areas.
  float Area() const;
  // Bounds of the positions (empty mesh: zero rect).
  Rect Bounds() const;
};

class Graphic : public Component {
 public:
  static constexpr uint32_t kKind = component_kind::kGraphic;
  using KindOwner = Graphic;
  Graphic() { MarkKind(kKind); }
  Graphic(const Graphic&) = default;

  Color color = Color::White();
  // Catches touches (the element can be the target of presses, clicks and drags).
  bool catchesTouches = true;

  RectLayout* layout() const;
  // The colour a control lays over the element (a button's tint); multiplies `color` when drawn.
  Color tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }
  // colour * tint * alpha of the canvas groups above.
  Color DrawColor(float groupAlpha) const;

  // Whether a point in local units hits the element (its rectangle by default).
  virtual bool HitTest(Vec2 local) const;
  // Draws the element. localToTarget maps the element's local units to target pixels.
  virtual void Draw(Renderer& r, const Affine2& localToTarget, float groupAlpha) = 0;
  // Makes (and uploads) the pictures Draw will need, drawing nothing: for an element that is
  // not seen yet (see InterfaceSystem::PrepareArt).
  virtual void Prepare(Renderer& /*r*/, const Affine2& /*localToTarget*/) {}

 protected:
  void OnEnable() override;

 private:
  Color tint_ = Color::White();
};

// Draws a mesh of local units with a texture region, tinted (helper for the graphics).
void DrawMesh(Renderer& r, const Mesh& mesh, const Affine2& localToTarget, Texture* texture, Vec2 uvMin, Vec2 uvMax,
              Color color);

}  // namespace engine::ui
