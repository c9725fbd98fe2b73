/*
 * Decides which interface elements are drawn and touched, in what order, and passes pointer input
 * to their handlers. Walk turns the node trees into a Scene of batches, one for each root or
 * separately sorted canvas, with clips linked from inner to outer. Drawing runs from back to front
 * and picking from front to back, so the topmost element is found first. Drawing keeps one Scene
 * per drawing target, while picking collects a fresh one. The press targets found when the pointer
 * goes down live in one static PointerState until it is lifted.
 */
#include "engine/ui/InterfaceSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"
#include "engine/ui/Pointer.h"

namespace engine::ui {
namespace {

// ---------------------------------------------------------------- what is drawn, in which order

struct Clip {
  RectLayout* rect;
  // Index of the enclosing clip in Scene::clips, or -1 for none.
  int parent;
};
struct Item {
  Graphic* graphic;
  int clip;
  Affine2 world;  // the node's local-to-world, worked out top-down
};
struct Batch {
  Canvas* canvas;  // the canvas of this batch (root or overriding)
  Canvas* root;
  int order;
  // Position in the tree walk. It breaks ties in BatchLess, so of two batches with equal order the
  // later one in the tree is drawn on top.
  int seq;
  bool overlay;
  engine::Camera* camera;
  std::vector<Item> items;
};
struct Scene {
  std::vector<Batch> batches;
  std::vector<Clip> clips;
};

void Walk(Node* n, Scene& s, int batch, int clip, const Mat4& parentWorld) {
  if (!n->activeSelf()) return;
  const Mat4 world = parentWorld * Mat4::TRS(n->localPosition(), n->localRotation(), n->localScale());
  if (auto* c = n->Get<Canvas>()) {
    // A disabled canvas hides its whole subtree, nested canvases included.
    if (!c->enabled()) return;
    // A nested canvas without its own sorting adds no batch; its elements join the one they are
    // already in.
    if (c->isRootCanvas() || c->overrideSorting) {
      Canvas* root = c->rootCanvas();
      Batch b;
      b.canvas = c;
      b.root = root;
      b.order = c->effectiveSortingOrder();
      b.seq = static_cast<int>(s.batches.size());
      // A canvas in camera mode with no camera set counts as an overlay.
      b.overlay = !(root->mode == CanvasMode::Camera && root->camera);
      b.camera = b.overlay ? nullptr : root->camera.get();
      s.batches.push_back(std::move(b));
      batch = static_cast<int>(s.batches.size()) - 1;
    }
  }
  // The new clip links to the inherited one, so nested masks all apply. It is set before the
  // node's graphics are added, so a mask clips those on its own node too.
  if (auto* m = n->Get<ClipMask>(); m && m->enabled())
    if (auto* r = n->Get<RectLayout>()) {
      s.clips.push_back({r, clip});
      clip = static_cast<int>(s.clips.size()) - 1;
    }
  // Outside any canvas batch is -1 and graphics are left out, as are graphics on a node without a
  // RectLayout.
  if (batch >= 0) {
    const bool laidOut = n->Get<RectLayout>() != nullptr;
    for (auto& c : n->components())
      if ((c->kinds() & Graphic::kKind) && c->enabled() && laidOut)
        s.batches[static_cast<size_t>(batch)].items.push_back(
            {static_cast<Graphic*>(c.get()), clip, Affine2::FromMatrix(world)});
  }
  for (auto& ch : n->children()) Walk(ch.get(), s, batch, clip, world);
}

Scene Collect() {
  Scene s;
  const Mat4 identity{};
  for (Node* r : AllRootNodes()) Walk(r, s, -1, -1, identity);
  return s;
}

// Subtrees whose invisible elements get their pictures made: asked for, and those of this frame.
struct Preparing {
  std::vector<Ref<Node>> asked, now;
  unsigned long long frame = ~0ull;
};
Preparing& Prep() {
  static Preparing p;
  return p;
}

bool BeingPrepared(const Node* n) {
  for (const Ref<Node>& r : Prep().now)
    if (Node* root = r.get(); root && n->IsChildOf(root)) return true;
  return false;
}

// What is drawn, worked out once per drawing target (the scene does not change meanwhile).
const Scene& CollectForDrawing() {
  static Scene cached;
  static unsigned long long serial = ~0ull;
  if (serial != Renderer::targetSerial()) {
    // The subtrees asked for before this frame are prepared in it.
    Preparing& p = Prep();
    // Requests move over once per drawing target and replace the earlier ones, so each lasts for a
    // single target and later calls wait for the next.
    p.now = std::move(p.asked);
    p.asked.clear();
    Canvas::RefreshAll();
    cached = Collect();
    serial = Renderer::targetSerial();
  }
  return cached;
}

bool BatchLess(const Batch* a, const Batch* b) {
  if (a->order != b->order) return a->order < b->order;
  return a->seq < b->seq;
}

// Batches back to front over the whole screen: camera canvases with their cameras (by camera
// depth), then overlays.
std::vector<const Batch*> ScreenOrder(const Scene& s) {
  std::vector<const Batch*> cams, overlays;
  // The result points into s.batches, so the Scene has to outlive it unchanged.
  for (const Batch& b : s.batches) (b.overlay ? overlays : cams).push_back(&b);
  std::vector<engine::Camera*> all = engine::Camera::all();
  auto camIndex = [&](engine::Camera* c) {
    auto it = std::find(all.begin(), all.end(), c);
    return it == all.end() ? -1 : static_cast<int>(it - all.begin());
  };
  std::vector<const Batch*> out;
  std::vector<const Batch*> visibleCams;
  // A canvas whose camera isn't among Camera::all() is left out here, and so can't be picked
  // either.
  for (const Batch* b : cams)
    if (camIndex(b->camera) >= 0) visibleCams.push_back(b);
  std::stable_sort(visibleCams.begin(), visibleCams.end(), [&](const Batch* a, const Batch* b) {
    int ia = camIndex(a->camera), ib = camIndex(b->camera);
    if (ia != ib) return ia < ib;
    return BatchLess(a, b);
  });
  std::stable_sort(overlays.begin(), overlays.end(), BatchLess);
  out.insert(out.end(), visibleCams.begin(), visibleCams.end());
  out.insert(out.end(), overlays.begin(), overlays.end());
  return out;
}

bool InsideClips(const Scene& s, int clip, Vec2 world) {
  for (int c = clip; c >= 0; c = s.clips[static_cast<size_t>(c)].parent)
    if (!s.clips[static_cast<size_t>(c)].rect->ContainsWorldPoint(world)) return false;
  return true;
}

// ---------------------------------------------------------------- pointer state

struct PointerState {
  bool active = false;
  int gesture = 0;
  Vec2 pressPos{}, lastPos{};
  Ref<Node> pressed;
  Ref<Component> releaseTarget, clickTarget, dragTarget;
  bool dragging = false;
};
PointerState& P() {
  static PointerState p;
  return p;
}

template <class H>
Component* FindHandler(Node* n) {
  // The nearest node wins, so a touch on a child element reaches the handler around it. Handlers
  // that are disabled or inactive are passed over and the search goes on upwards.
  for (; n; n = n->parent())
    for (auto& c : n->components())
      if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return c.get();
  return nullptr;
}

PointerEvent EventFor(Component* receiver, Vec2 pos, Vec2 delta) {
  PointerState& st = P();
  PointerEvent e;
  e.position = pos;
  e.pressPosition = st.pressPos;
  e.delta = delta;
  e.pressed = st.pressed.get();
  e.gesture = st.gesture;
  // The world position comes from the canvas around the receiver, so one pointer position can give
  // different results for different receivers.
  Canvas* cv = receiver && receiver->node() ? receiver->node()->GetInParent<Canvas>(true) : nullptr;
  Vec2 w = cv ? cv->ScreenToWorld(pos) : DefaultScreenToWorld(pos);
  float z = receiver && receiver->node() ? receiver->node()->position().z : 0;
  e.worldPosition = {w.x, w.y, z};
  return e;
}

bool Usable(const Ref<Component>& r) { return r && r->isActiveAndEnabled(); }

}  // namespace

// ---------------------------------------------------------------- public

void InterfaceSystem::Ensure() {
  Engine* eng = Engine::Current();
  // Finding ui.input means this engine is already set up, so repeated calls add nothing. The
  // pointer state is static and is reset here so that no press carries over from an earlier
  // engine.
  if (!eng || eng->HasSystem("ui.input")) return;
  P() = PointerState{};
  eng->AddSystem("ui.input", Phase::Input, &InterfaceSystem::InputStep, 0);
  eng->AddSystem("ui.late", Phase::Late, &InterfaceSystem::LateStep, 1000);
  DrawPasses::Add("ui.overlay", kOverlayDepth, [](Renderer& r) { DrawOverlays(r); });
  DrawPasses::AddCameraHook("ui.camera", [](Renderer& r, const engine::Camera& c) { DrawForCamera(r, c); });
}

std::vector<Node*> InterfaceSystem::PickAll(Vec2 screen) {
  Scene s = Collect();
  std::vector<const Batch*> order = ScreenOrder(s);
  std::vector<Node*> out;
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const Batch& b = **it;
    Vec2 world = b.root->ScreenToWorld(screen);
    for (auto ii = b.items.rbegin(); ii != b.items.rend(); ++ii) {
      Graphic* g = ii->graphic;
      if (!g->catchesTouches) continue;
      Node* n = g->node();
      if (!Group::CatchesTouchesAt(n)) continue;
      Vec2 local;
      if (!WorldToLocal2D(*n, world, &local) || !g->HitTest(local)) continue;
      if (!InsideClips(s, ii->clip, world)) continue;
      out.push_back(n);
    }
  }
  return out;
}

Node* InterfaceSystem::Pick(Vec2 screen) {
  std::vector<Node*> all = PickAll(screen);
  return all.empty() ? nullptr : all.front();
}

void InterfaceSystem::UpdateLayout() {
  // Anchored positions move only when a rectangle changed somewhere.
  static unsigned long long done = 0;
  // The stamp is noted before the walk, so if moving elements changes it, the next call walks
  // again.
  const unsigned long long stamp = RectLayout::LayoutStamp();
  if (stamp == done) return;
  done = stamp;
  struct W {
    static void Run(Node* n) {
      if (auto* r = n->Get<RectLayout>()) r->FollowAnchors();
      for (auto& c : n->children()) Run(c.get());
    }
  };
  for (Node* r : AllRootNodes()) W::Run(r);
}

std::vector<Graphic*> InterfaceSystem::DrawOrder() {
  Scene s = Collect();
  std::vector<Graphic*> out;
  for (const Batch* b : ScreenOrder(s))
    for (const Item& i : b->items) out.push_back(i.graphic);
  return out;
}

void InterfaceSystem::PrepareArt(Node* root) {
  if (root) Prep().asked.emplace_back(root);
}

Component* InterfaceSystem::dragTarget() { return P().dragging ? P().dragTarget.get() : nullptr; }
int InterfaceSystem::gesture() { return P().gesture; }

void InterfaceSystem::CancelDrag(Component* handler) {
  PointerState& st = P();
  // Compares the target and not the dragging flag, so a drag still short of its threshold can be
  // cancelled too. No OnDragEnd follows, and dragging can't start again before the next press.
  if (!handler || st.dragTarget.get() != handler) return;
  st.dragTarget.Reset();
  st.dragging = false;
}

void InterfaceSystem::InputStep() {
  Canvas::RefreshAll();
  UpdateLayout();
  PointerState& st = P();
  Vec2 pos = Input::pointerPosition();
  if (Input::pointerDown()) {
    // The number goes up with each press while all else is cleared, so handlers can tell one
    // gesture from the next.
    int g = st.gesture + 1;
    st = PointerState{};
    st.gesture = g;
    st.active = true;
    st.pressPos = st.lastPos = pos;
    Node* hit = Pick(pos);
    st.pressed = hit;
    // Press position, pressed node and gesture are set before this call because EventFor reads
    // them. The other targets are looked up after it, so a handler that OnPress switches off isn't
    // chosen.
    if (Component* c = FindHandler<PressHandler>(hit)) dynamic_cast<PressHandler*>(c)->OnPress(EventFor(c, pos, {}));
    st.releaseTarget = FindHandler<ReleaseHandler>(hit);
    st.clickTarget = FindHandler<ClickHandler>(hit);
    st.dragTarget = FindHandler<DragHandler>(hit);
  }
  if (!st.active) return;
  bool held = Input::pointerHeld(), up = Input::pointerUp();
  Vec2 delta = pos - st.lastPos;
  if (held && !st.dragging && Usable(st.dragTarget)) {
    auto* h = dynamic_cast<DragHandler*>(st.dragTarget.get());
    // At a screen scale of 2, a threshold of 10 needs 20 of pointer travel. Zero or less starts
    // the drag at the first held step, without travel.
    float threshold = h->dragThreshold() * Screen::scale();
    if (threshold <= 0 || (pos - st.pressPos).Length() >= threshold) {
      st.dragging = true;
      Component* target = st.dragTarget.get();
      // A starting drag takes the press away from other components: a different click target gets
      // no click, and a different release target gets OnRelease now and not again at the end. A
      // component that handles both dragging and clicking keeps its click.
      if (st.clickTarget.get() != target) st.clickTarget.Reset();
      if (Component* rt = st.releaseTarget.get(); rt && rt != target) {
        if (rt->isActiveAndEnabled()) dynamic_cast<ReleaseHandler*>(rt)->OnRelease(EventFor(rt, pos, delta));
        st.releaseTarget.Reset();
      }
      h->OnDragBegin(EventFor(target, pos, delta));
    }
  }
  // Checked afresh because OnDragBegin may have cancelled the drag. If it hasn't, the first
  // OnDragMove comes in the same step.
  if (held && st.dragging && Usable(st.dragTarget)) {
    Component* target = st.dragTarget.get();
    dynamic_cast<DragHandler*>(target)->OnDragMove(EventFor(target, pos, delta));
  }
  if (up) {
    if (st.dragging && Usable(st.dragTarget)) {
      Component* target = st.dragTarget.get();
      dynamic_cast<DragHandler*>(target)->OnDragEnd(EventFor(target, pos, delta));
    }
    if (Usable(st.releaseTarget)) {
      Component* rt = st.releaseTarget.get();
      dynamic_cast<ReleaseHandler*>(rt)->OnRelease(EventFor(rt, pos, delta));
    }
    if (Usable(st.clickTarget)) {
      Component* ct = st.clickTarget.get();
      // Picks again, so a click counts only when the pointer is lifted over the handler it was
      // pressed on, though it may be over a different child of it by then.
      if (FindHandler<ClickHandler>(Pick(pos)) == ct) dynamic_cast<ClickHandler*>(ct)->OnClick(EventFor(ct, pos, delta));
    }
    int g = st.gesture;
    st = PointerState{};
    st.gesture = g;
    return;
  }
  st.lastPos = pos;
}

void InterfaceSystem::LateStep() {
  // Drawing refreshes the canvases but doesn't call UpdateLayout, so anchored elements have to be
  // brought into place here.
  Canvas::RefreshAll();
  UpdateLayout();
}

namespace {
void DrawBatch(Renderer& r, const Scene& s, const Batch& b) {
  Vec2 target{static_cast<float>(r.targetWidth()), static_cast<float>(r.targetHeight())};
  Affine2 worldToTarget = b.root->WorldToTarget(target);
  for (const Item& it : b.items) {
    Graphic* g = it.graphic;
    Node* n = g->node();
    float alpha = Group::AlphaAt(n);
    if (alpha <= 0) {
      // Elements that can't be seen aren't drawn, but those in a subtree being prepared get the
      // same transform Draw would, so their pictures are made for the right size.
      if (!Prep().now.empty() && BeingPrepared(n)) g->Prepare(r, worldToTarget * it.world);
      continue;
    }
    bool pushed = false;
    if (it.clip >= 0) {
      bool first = true;
      PixelRect px;
      // Each mask becomes the upright box around its four corners on the target, so a turned mask
      // clips to its bounding box. The boxes of all enclosing masks are intersected, starting from
      // the innermost and not from the default px.
      for (int c = it.clip; c >= 0; c = s.clips[static_cast<size_t>(c)].parent) {
        Vec3 corners[4];
        s.clips[static_cast<size_t>(c)].rect->GetWorldCorners(corners);
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const Vec3& w : corners) {
          Vec2 p = worldToTarget.Apply(w.xy());
          x0 = std::min(x0, p.x);
          y0 = std::min(y0, p.y);
          x1 = std::max(x1, p.x);
          y1 = std::max(y1, p.y);
        }
        PixelRect pr{x0, y0, x1 - x0, y1 - y0};
        px = first ? pr : px.Intersect(pr);
        first = false;
      }
      // With an empty clip nothing could show, so the element is skipped before PushClip and needs
      // no PopClip.
      if (px.w <= 0 || px.h <= 0) continue;
      r.PushClip(px);
      pushed = true;
    }
    g->Draw(r, worldToTarget * it.world, alpha);
    if (pushed) r.PopClip();
  }
}
}  // namespace

void InterfaceSystem::DrawOverlays(Renderer& r) {
  const Scene& s = CollectForDrawing();
  std::vector<const Batch*> order;
  // These pointers stay good through the pass because the Scene is the static one kept by
  // CollectForDrawing.
  for (const Batch& b : s.batches)
    if (b.overlay) order.push_back(&b);
  std::stable_sort(order.begin(), order.end(), BatchLess);
  for (const Batch* b : order) DrawBatch(r, s, *b);
}

void InterfaceSystem::DrawForCamera(Renderer& r, const engine::Camera& camera) {
  const Scene& s = CollectForDrawing();
  std::vector<const Batch*> order;
  // A batch carries its root canvas's camera, so a nested canvas with its own sorting is drawn by
  // the same camera as its root.
  for (const Batch& b : s.batches)
    if (!b.overlay && b.camera == &camera) order.push_back(&b);
  std::stable_sort(order.begin(), order.end(), BatchLess);
  for (const Batch* b : order) DrawBatch(r, s, *b);
}

}  // namespace engine::ui
