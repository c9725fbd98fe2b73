#pragma once
// Canvases: the roots of interface drawing.
//
// A root canvas (a Canvas with no canvas above it) lays its subtree out on the reference
// resolution 1920 x 1080 scaled to the screen by "expand" (engine::Screen): the canvas measures
// Screen::unitSize() interface units, at least 1920 x 1080, so nothing inside the reference
// rectangle is cut off on any shape from 4:3 to 19.5:9. Its rectangle is centred on its node.
//
// The canvas keeps its node where its camera looks, so that interface and world coincide: the
// node sits at the camera's position, scaled by world units per interface unit (1 with the
// default camera), and a touch's world position is the point of the interface under it. Game code
// may therefore put an element at a touch's world position or at another element's position.
//   Overlay: drawn over every camera, in screen pixels; placed at the main camera (or at the
//            origin when there is none).
//   Camera:  drawn by `camera` (after its world views, also into its captures); placed at it.
//
// Draw order: root canvases (and nested ones that override sorting) by sortingOrder, lower first,
// camera canvases with their camera's depth and overlay canvases after all cameras; inside a
// canvas, hierarchy order (parents before children, children in order). A nested canvas without
// the override draws in its parent's order. A disabled canvas draws and catches nothing of its
// subtree.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectLayout.h"

namespace engine::ui {

enum class CanvasMode { Overlay, Camera };

class Canvas : public Component {
  ENGINE_COMPONENT(Canvas)
 public:
  static constexpr uint32_t kKind = component_kind::kCanvas;
  using KindOwner = Canvas;
  Canvas();
  Canvas(const Canvas& o);
  ~Canvas() override;
  // Every canvas alive (in scenes and templates), in no particular order.
  static const std::vector<Canvas*>& registry();

  CanvasMode mode = CanvasMode::Overlay;
  Ref<engine::Camera> camera;  // for CanvasMode::Camera
  int sortingOrder = 0;
  // Nested canvases: draw as a canvas of their own with their own sortingOrder.
  bool overrideSorting = false;

  // No canvas on any node above (enabled or not).
  bool isRootCanvas() const;
  // The root canvas this one belongs to (itself when root).
  Canvas* rootCanvas();
  const Canvas* rootCanvas() const;
  // The order this canvas draws in: its own when root or overriding, else its parent's.
  int effectiveSortingOrder() const;
  // The camera whose view the canvas follows (the root's camera in camera mode, else the main one).
  engine::Camera* viewCamera() const;

  // Size of the root canvas in interface units and pixels per interface unit on the screen.
  Vec2 size() const;
  float scaleFactor() const;

  // Screen pixels <-> world units through this canvas.
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;
  // World units to pixels of a drawing target of that size (the screen for overlays).
  Affine2 WorldToTarget(Vec2 targetPixels) const;

  // Puts the root canvas's node where its camera looks (done every frame by the interface
  // systems; Refresh makes it happen at once).
  void Refresh();
  static void RefreshAll();
  // Every canvas on an active node and its layout brought up to date now (after changing
  // screen size, showing views, ...).
  static void ForceUpdateCanvases();

 protected:
  void OnEnable() override;
};

// Screen <-> world for elements outside any canvas: the main camera's mapping.
Vec2 DefaultScreenToWorld(Vec2 screen);
Vec2 DefaultWorldToScreen(Vec2 world);

}  // namespace engine::ui
