#pragma once
// Orthographic cameras. A camera looks along +z from its node's position (rotation is ignored)
// and shows `orthographicSize` units above and below its centre; by default it keeps the whole
// 16:9 reference view visible on any screen shape ("expand", like the interface), so on a 4:3
// screen it shows more height and on 19.5:9 more width. One world unit is one interface unit
// when orthographicSize is 540 (the reference height 1080 / 2).
//
// Every enabled camera on an active node draws each frame, in ascending depth: it clears to its
// background colour (unless clear is off), then draws the world views (SpriteView, PolygonView,
// TrailView, ParticleSystem) on the layers of its culling mask, sorted by sorting layer, then
// sorting order, then hierarchy order, then runs the camera hooks (see DrawPasses).
//
// The main camera is the enabled camera tagged "MainCamera" with the lowest depth, or, when none
// is tagged, the enabled camera with the lowest depth. Input::ScreenToWorld goes through it.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera : public Component {
  ENGINE_COMPONENT(Camera)
 public:
  static constexpr uint32_t kKind = component_kind::kCamera;
  using KindOwner = Camera;
  Camera();
  Camera(const Camera& o);
  ~Camera() override;

  float orthographicSize = 540;  // half the visible height at the reference shape, units
  bool keepReferenceAspect = true;  // widen the view so 16:9 always fits (see above)
  float depth = 0;
  bool clear = true;
  Color backgroundColor = Color::Rgb(0x2F6FB0);
  // Bit n set: nodes with layer n are drawn.
  uint32_t cullingMask = 0xFFFFFFFFu;

  static Camera* main();
  // Every enabled camera on an active node, in drawing order (depth, then hierarchy).
  static std::vector<Camera*> all();

  // ---- mapping for a target of a pixel size (default: the screen)
  float PixelsPerUnit(Vec2 targetPixels) const;
  float PixelsPerUnit() const;
  // Units visible across and up.
  Vec2 ViewSize(Vec2 targetPixels) const;
  Vec2 ViewSize() const;
  // World (x, y) to target pixels.
  Affine2 WorldToTargetTransform(Vec2 targetPixels) const;
  // Screen pixels (origin top-left) to world. z of the argument is the distance in front of the
  // camera: the result's z is the camera's z plus it.
  Vec3 ScreenToWorld(Vec3 screen) const;
  Vec3 ScreenToWorld(Vec2 screen) const { return ScreenToWorld(Vec3{screen.x, screen.y, 0}); }
  // World to screen pixels; z of the result is the distance in front of the camera.
  Vec3 WorldToScreen(Vec3 world) const;

  // Renders this camera once (clear, world views, camera hooks) into a new picture of that pixel
  // size (default: the screen's) and reads it back. Without a display the picture is cleared to
  // the background colour (or transparent when clear is off) and nothing is drawn.
  std::shared_ptr<Texture> Capture(int width = 0, int height = 0);

  // Draws this camera onto the renderer's current target (used by the display and captures).
  void Render(Renderer& r) const;

 protected:
  void OnEnable() override;

 private:
  mutable size_t lastViewCount_ = 0;  // world views drawn last time (room kept for as many)
};

}  // namespace engine
