/*
 * Maps between world units and target pixels for orthographic cameras, and draws the world views
 * each one sees. Every camera enlists itself in a registry, from which all() picks the active ones
 * in drawing order and main() picks one. PixelsPerUnit is the scale behind the conversions and
 * Render, with y up in the world and down on the target. Capture runs the same Render into a
 * temporary texture and then puts the renderer back as it was.
 */
#include "engine/render/Camera.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/render/Display.h"
#include "engine/render/RenderInternal.h"
#include "engine/render/Screen.h"
#include "engine/render/Views.h"

namespace engine {

void render_detail::InstallScreenToWorld() {
  Input::SetScreenToWorld([](Vec2 screen) -> Vec3 {
    if (Camera* c = Camera::main()) return c->ScreenToWorld(screen);
    // With no active camera one pixel counts as one unit: (30, 20) becomes (30, -20, 0).
    return {screen.x, -screen.y, 0};
  });
}

void Camera::OnEnable() { render_detail::InstallScreenToWorld(); }

namespace {
// A static inside the function exists from the first call on, whichever camera is built first. It
// holds disabled cameras too, so all() has to filter.
std::vector<Camera*>& Registry() {
  static std::vector<Camera*> all;
  return all;
}

// Where a node stands in the hierarchy order of every loaded scene: the index of its root among
// all roots, then its sibling index at each level down.
std::vector<int> HierarchyKey(const Node* n, const std::vector<Node*>& roots) {
  // Collected from the node upwards, then reversed, so comparing two keys follows the hierarchy.
  // The third child of the first child of the second root gets {1, 0, 2}, and a parent comes
  // before its children because its key is a prefix of theirs. A root that is not listed sorts
  // after all others.
  std::vector<int> key;
  const Node* top = n;
  for (; top->parent(); top = top->parent()) key.push_back(top->GetSiblingIndex());
  const auto it = std::find(roots.begin(), roots.end(), top);
  key.push_back(it == roots.end() ? static_cast<int>(roots.size()) : static_cast<int>(it - roots.begin()));
  std::reverse(key.begin(), key.end());
  return key;
}
}  // namespace

Camera::Camera() {
  MarkKind(kKind);
  Registry().push_back(this);
}
Camera::Camera(const Camera& o)
    : Component(o),
      orthographicSize(o.orthographicSize),
      keepReferenceAspect(o.keepReferenceAspect),
      depth(o.depth),
      clear(o.clear),
      backgroundColor(o.backgroundColor),
      cullingMask(o.cullingMask) {
  // A copy is a camera of its own and needs its own entry, which its destructor removes.
  Registry().push_back(this);
}
Camera::~Camera() { std::erase(Registry(), this); }

std::vector<Camera*> Camera::all() {
  // From the registry, not a search of every scene.
  std::vector<Camera*> out;
  for (Camera* c : Registry())
    if (c->isActiveAndEnabled()) out.push_back(c);
  // The roots and keys are needed just for ordering, so a single camera skips the work.
  if (out.size() > 1) {
    const std::vector<Node*> roots = AllRootNodes();
    std::vector<std::pair<std::vector<int>, Camera*>> keyed;
    keyed.reserve(out.size());
    for (Camera* c : out) keyed.emplace_back(HierarchyKey(c->node(), roots), c);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
      if (a.second == b.second) return false;
      // Lower depth comes first, then hierarchy order.
      if (a.second->depth != b.second->depth) return a.second->depth < b.second->depth;
      if (a.first != b.first) return a.first < b.first;
      // Two cameras on one node: in the node's component order.
      const auto& comps = a.second->node()->components();
      for (const auto& c : comps) {
        if (c.get() == a.second) return true;
        if (c.get() == b.second) return false;
      }
      return false;
    });
    for (size_t i = 0; i < out.size(); ++i) out[i] = keyed[i].second;
  }
  return out;
}

// The first active camera tagged MainCamera, or else the first active one. The list is rebuilt and
// sorted on each call.
Camera* Camera::main() {
  auto cams = all();
  for (Camera* c : cams)
    if (c->node()->tag == "MainCamera") return c;
  return cams.empty() ? nullptr : cams.front();
}

float Camera::PixelsPerUnit(Vec2 t) const {
  // The floor keeps a zero or negative size from causing a division by zero or a flipped picture.
  const float halfH = std::max(orthographicSize, 1e-4f);
  float ppu = t.y / (2 * halfH);
  if (keepReferenceAspect) {
    const float halfW = halfH * (Screen::kReferenceWidth / Screen::kReferenceHeight);
    // The smaller scale wins, so the reference width stays in view on a narrow target. With size 5
    // and 1000 pixels of height the scale is 100; if the width allows just 80, then 80 is used and
    // 12.5 units show vertically instead of 10.
    ppu = std::min(ppu, t.x / (2 * halfW));
  }
  return std::max(ppu, 1e-6f);
}

float Camera::PixelsPerUnit() const { return PixelsPerUnit(Screen::pixelSize()); }
Vec2 Camera::ViewSize(Vec2 t) const { return t / PixelsPerUnit(t); }
Vec2 Camera::ViewSize() const { return ViewSize(Screen::pixelSize()); }

Affine2 Camera::WorldToTargetTransform(Vec2 t) const {
  const float ppu = PixelsPerUnit(t);
  const Vec3 c = node()->position();
  // Puts the camera's position at the centre of the target. At 800 x 600, scale 100 and camera (2,
  // 1), the offsets are 200 and 400, so world (2, 1) lands on (400, 300). The node's rotation
  // plays no part.
  return {ppu, 0, 0, -ppu, t.x * 0.5f - c.x * ppu, t.y * 0.5f + c.y * ppu};
}

// The inverse of WorldToScreen, where z is the distance from the camera's own z. Both use the
// screen's size, not that of a capture.
Vec3 Camera::ScreenToWorld(Vec3 s) const {
  const Vec2 t = Screen::pixelSize();
  const float ppu = PixelsPerUnit(t);
  const Vec3 c = node()->position();
  return {c.x + (s.x - t.x * 0.5f) / ppu, c.y - (s.y - t.y * 0.5f) / ppu, c.z + s.z};
}

Vec3 Camera::WorldToScreen(Vec3 w) const {
  const Vec2 t = Screen::pixelSize();
  const float ppu = PixelsPerUnit(t);
  const Vec3 c = node()->position();
  return {t.x * 0.5f + (w.x - c.x) * ppu, t.y * 0.5f - (w.y - c.y) * ppu, w.z - c.z};
}

void Camera::Render(Renderer& r) const {
  if (clear) r.Clear(backgroundColor);
  const Vec2 target{static_cast<float>(r.targetWidth()), static_cast<float>(r.targetHeight())};
  const Affine2 m = WorldToTargetTransform(target);
  // Pictures at rest are made at this camera's pixels per unit.
  const float targetScale = r.pixelScale_;
  r.pixelScale_ = PixelsPerUnit(target);
  struct Item {
    int layer, order;
    WorldView* view;
  };
  std::vector<Item> items;
  // Last frame's count serves as a guess that saves regrowing the list.
  items.reserve(lastViewCount_);
  // Depth first through the active nodes (hierarchy order), the world views only.
  struct Walk {
    const Camera& camera;
    std::vector<Item>& items;
    void Visit(const Node& n) const {
      // An inactive node ends the walk for its whole subtree, whereas the culling mask below skips
      // just the node's own views and still visits its children.
      if (!n.activeInHierarchy()) return;
      for (const auto& c : n.components()) {
        // The kind bit is what makes the static_cast below valid.
        if (!(c->kinds() & WorldView::kKind)) continue;
        auto* v = static_cast<WorldView*>(c.get());
        if (!v->isActiveAndEnabled()) continue;
        const int layer = n.layer;
        // A layer outside 0 to 31 has no bit in the mask, so its views are drawn.
        if (layer >= 0 && layer < 32 && !(camera.cullingMask & (1u << layer))) continue;
        items.push_back({SortingLayers::IndexOf(v->sortingLayer), v->sortingOrder, v});
      }
      for (const auto& child : n.children()) Visit(*child);
    }
  };
  const Walk walk{*this, items};
  for (Node* root : AllRootNodes()) walk.Visit(*root);
  lastViewCount_ = items.size();
  // The sort must be stable: views with equal layer and order keep their hierarchy order.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });
  for (const Item& it : items) it.view->Draw(r, m);
  // The interface inside the camera keeps the target's pixels per interface unit.
  r.pixelScale_ = targetScale;
  DrawPasses::RunCameraHooks(r, *this);
}

std::shared_ptr<Texture> Camera::Capture(int width, int height) {
  // If either size is not positive, both are replaced by the screen's.
  if (width <= 0 || height <= 0) {
    width = Screen::width();
    height = Screen::height();
  }
  Display* d = Display::current();
  if (!d || !d->ok()) return Texture::Create(width, height, clear ? Color32::From(backgroundColor) : Color32{});
  Renderer& r = d->renderer();
  SDL_Renderer* sdl = r.sdl();
  SDL_Texture* target = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!target) return Texture::Create(width, height);
  // Keep whatever is being drawn now (a capture may run inside a frame).
  SDL_Texture* previous = SDL_GetRenderTarget(sdl);
  // This state is shared with a frame that may be half drawn, so everything BeginTarget and Render
  // change is saved here and put back below.
  Renderer* previousCurrent = Renderer::current();
  const int pw = r.targetW_, ph = r.targetH_;
  const float ps = r.pixelScale_;
  auto clips = r.clips_;
  const int calls = r.drawCalls_;
  // A capture is drawn at once, not kept in the frame's list.
  const bool wasListing = r.PauseList();

  SDL_SetRenderTarget(sdl, target);
  render_detail::SetCurrentRenderer(&r);
  r.BeginTarget(width, height, PixelsPerUnit({static_cast<float>(width), static_cast<float>(height)}));
  // Starts transparent, so with clear off the untouched parts of the picture stay see-through.
  r.Clear(Color::Clear());
  Render(r);
  std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4);
  // Reads from the current target, so it has to come before the previous one is set again.
  SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), width * 4);

  SDL_SetRenderTarget(sdl, previous);
  SDL_DestroyTexture(target);
  r.targetW_ = pw;
  r.targetH_ = ph;
  r.pixelScale_ = ps;
  r.clips_ = std::move(clips);
  r.drawCalls_ = calls;
  r.ResumeList(wasListing);
  // Runs after the sizes and the clip stack are restored, so that the clip matches the earlier
  // target.
  r.ApplyClip();
  render_detail::SetCurrentRenderer(previousCurrent);
  auto pic = Texture::FromPixels(width, height, std::move(px));
  pic->name = node()->name + " capture";
  return pic;
}

}  // namespace engine
