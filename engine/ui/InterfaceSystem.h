#pragma once
// The interface's per-frame work: canvas placement and layout, picking, pointer dispatch and
// drawing. Installed in the running engine by the first canvas or graphic that is enabled.
//
// Frame: in the input phase the canvases are placed and laid out, then the pointer of the frame
// is dispatched (press, drag, release, click; see Pointer.h). In the late phase canvases and
// layout are brought up to date again for drawing. Overlay canvases draw in a pass above every
// camera; camera canvases draw inside their camera.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/render/Renderer.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class Canvas;
class Graphic;

class InterfaceSystem {
 public:
  static constexpr float kOverlayDepth = 1000000.0f;

  static void Ensure();

  // The topmost element under a screen point that catches touches (see Graphic::catchesTouches
  // and Group), or null.
  static Node* Pick(Vec2 screen);
  // Every element under the point that catches touches, topmost first.
  static std::vector<Node*> PickAll(Vec2 screen);

  // Moves children whose parent rectangles changed (keeping their anchored positions).
  static void UpdateLayout();

  // The graphics drawn this frame, in drawing order (back to front). For tests and tools.
  static std::vector<Graphic*> DrawOrder();

  // The handler of the drag under way (null when none), whether or not it is enabled now.
  static Component* dragTarget();
  // Drops the handler from the press under way: its drag (begun or not) is over, no further drag
  // call reaches it until the next press. Nothing happens when it is not the press's drag handler.
  static void CancelDrag(Component* handler);
  // Presses so far (the gesture number of the current or last press).
  static int gesture();

  // Makes the pictures of every element under `root` while it is still invisible (under a
  // group of alpha 0: a scene behind its loading screen), on the next frame drawn, so that its
  // first frames seen need not make them.
  static void PrepareArt(Node* root);

  // Drawing (used by the installed pass and camera hook; callable for captures).
  static void DrawOverlays(Renderer& r);
  static void DrawForCamera(Renderer& r, const engine::Camera& camera);

 private:
  static void InputStep();
  static void LateStep();
};

}  // namespace engine::ui
