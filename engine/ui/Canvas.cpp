/*
 * Keeps a registry of living canvases, finds each one's root by walking up the node tree, and
 * places root nodes where their camera looks. Coordinate conversions go through the root's
 * transform, so they depend on that placement being current. Nested canvases pass placement and
 * camera questions on to their root.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "engine/ui/InterfaceSystem.h"

namespace engine::ui {

namespace {
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> all;
  return all;
}
}  // namespace

Canvas::Canvas() {
  MarkKind(kKind);
  Registry().push_back(this);
  RectLayout::LayoutChanged();
}
Canvas::Canvas(const Canvas& o)
    : Component(o), mode(o.mode), camera(o.camera), sortingOrder(o.sortingOrder), overrideSorting(o.overrideSorting) {
  Registry().push_back(this);
  RectLayout::LayoutChanged();
}
Canvas::~Canvas() {
  // Every constructor registers the canvas, so this removal is what keeps dangling pointers out of
  // the list.
  std::erase(Registry(), this);
  RectLayout::LayoutChanged();
}
const std::vector<Canvas*>& Canvas::registry() { return Registry(); }

bool Canvas::isRootCanvas() const {
  if (!node()) return true;
  for (Node* n = node()->parent(); n; n = n->parent())
    if (n->Get<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  if (!node()) return root;
  // Does not stop at the first canvas found: the last one met on the way up is the topmost.
  for (Node* n = node()->parent(); n; n = n->parent())
    if (auto* c = n->Get<Canvas>()) root = c;
  return root;
}
const Canvas* Canvas::rootCanvas() const { return const_cast<Canvas*>(this)->rootCanvas(); }

int Canvas::effectiveSortingOrder() const {
  if (overrideSorting || !node()) return sortingOrder;
  for (Node* n = node()->parent(); n; n = n->parent())
    if (auto* c = n->Get<Canvas>()) return c->effectiveSortingOrder();
  return sortingOrder;
}

engine::Camera* Canvas::viewCamera() const {
  const Canvas* root = rootCanvas();
  if (root->mode == CanvasMode::Camera && root->camera) return root->camera.get();
  return engine::Camera::main();
}

Vec2 Canvas::size() const { return Screen::unitSize(); }
float Canvas::scaleFactor() const { return Screen::scale(); }

void Canvas::Refresh() {
  if (!node() || !isRootCanvas()) {
    if (node()) rootCanvas()->Refresh();
    return;
  }
  engine::Camera* cam = viewCamera();
  Vec2 units = size();
  Vec3 here = node()->position();
  Vec3 target{0, 0, here.z};
  float k = 1;
  if (cam && cam->node()) {
    Vec3 cp = cam->node()->position();
    target = {cp.x, cp.y, here.z};
    Vec2 view = cam->ViewSize();
    // World units per interface unit: a view 10.8 high over 1080 units gives 0.01. Without a
    // camera, or with a zero height, k stays 1.
    if (units.y > 0 && view.y > 0) k = view.y / units.y;
  }
  Vec3 parentScale = node()->parent() ? node()->parent()->lossyScale() : Vec3{1, 1, 1};
  Vec3 ls = node()->localScale();
  // Dividing by the parent's scale leaves the node with a world scale of k: for k = 0.01 under a
  // parent scaled by 2, the local scale is 0.005. A parent scale near zero cannot be divided by,
  // so k is used as it is.
  Vec3 want{std::fabs(parentScale.x) > 1e-6f ? k / parentScale.x : k,
            std::fabs(parentScale.y) > 1e-6f ? k / parentScale.y : k, ls.z};
  // Scale and position are written only when they differ, so a canvas already in place leaves its
  // node untouched.
  if (!(ls == want)) node()->SetLocalScale(want);
  if (!(here == target)) node()->SetPosition(target);
}

void Canvas::RefreshAll() {
  // From the registry, not a search of every scene. Refreshing moves nodes, never canvases.
  std::vector<Canvas*> roots;
  for (Canvas* c : Registry())
    if (c->node() && c->node()->activeInHierarchy() && c->isRootCanvas()) roots.push_back(c);
  for (Canvas* c : roots) c->Refresh();
}

void Canvas::ForceUpdateCanvases() {
  // Canvas nodes are placed and scaled first, then the layout is worked out.
  RefreshAll();
  InterfaceSystem::UpdateLayout();
}

void Canvas::OnEnable() {
  InterfaceSystem::Ensure();
  Refresh();
}

namespace {
// Canvas-local units (origin at the centre, y up) to pixels of a target.
Affine2 CanvasToTarget(Vec2 targetPixels) {
  float s = Screen::ScaleFor(static_cast<int>(targetPixels.x), static_cast<int>(targetPixels.y));
  // The negative y scale turns y up into y down, and the offset puts the canvas origin at the
  // middle of the target: pixel (960, 540) on 1920 x 1080.
  return {s, 0, 0, -s, targetPixels.x * 0.5f, targetPixels.y * 0.5f};
}
}  // namespace

Affine2 Canvas::WorldToTarget(Vec2 targetPixels) const {
  const Canvas* root = rootCanvas();
  if (root->mode == CanvasMode::Camera && root->camera) return root->camera->WorldToTargetTransform(targetPixels);
  // The node's transform is read just below, so it must first catch up with the camera. This means
  // that a const query may move the root's node.
  const_cast<Canvas*>(root)->Refresh();
  Affine2 rootWorld = root->node() ? Affine2::FromNode(*root->node()) : Affine2{};
  // Read from right to left: world to root-local units, then those units to pixels.
  return CanvasToTarget(targetPixels) * rootWorld.Inverse();
}

Vec2 Canvas::WorldToScreen(Vec2 world) const { return WorldToTarget(Screen::pixelSize()).Apply(world); }
Vec2 Canvas::ScreenToWorld(Vec2 screen) const { return WorldToTarget(Screen::pixelSize()).Inverse().Apply(screen); }

Vec2 DefaultScreenToWorld(Vec2 screen) {
  if (engine::Camera* cam = engine::Camera::main()) return cam->ScreenToWorld(screen).xy();
  // With no main camera, world units are taken as canvas units centred on the screen.
  return CanvasToTarget(Screen::pixelSize()).Inverse().Apply(screen);
}
Vec2 DefaultWorldToScreen(Vec2 world) {
  if (engine::Camera* cam = engine::Camera::main()) return cam->WorldToScreen(Vec3{world.x, world.y, 0}).xy();
  return CanvasToTarget(Screen::pixelSize()).Apply(world);
}

}  // namespace engine::ui
