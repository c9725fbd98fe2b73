/*
 * Draws a skeleton figure inside an interface element and keeps it moving. Enabling the element
 * puts it on a shared frame list and builds the skeleton and tracks from the settings. Each step
 * then advances the tracks, applies them to the skeleton and updates its world transform, and
 * drawing reads that pose. Settings are read while building, except timeScale, which is read at
 * each step, so changing the others on a built element needs a new Initialize(true).
 */
#include "engine/anim/SkeletonImage.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/FrameList.h"
#include "engine/core/Time.h"
#include "engine/render/Resources.h"
#include "engine/ui/RectLayout.h"

namespace engine::anim {
namespace {

FrameList<SkeletonImage>& Figures() {
  static FrameList<SkeletonImage> list("anim.skeletons", kSkeletonOrder,
                                       [](SkeletonImage& s) { s.Step(Time::deltaTime()); });
  return list;
}

}  // namespace

SkeletonImage::SkeletonImage(std::shared_ptr<const SkeletonModel> model) : SkeletonImage() {
  skeletonData = std::move(model);
}

// Only the settings and the Graphic base are copied. The skeleton, tracks and sprite cache have a
// single owner, so the copy starts out not valid() and OnEnable builds its own.
SkeletonImage::SkeletonImage(const SkeletonImage& o)
    : ui::Graphic(o),
      skeletonData(o.skeletonData),
      initialSkin(o.initialSkin),
      startingAnimation(o.startingAnimation),
      startingLoop(o.startingLoop),
      timeScale(o.timeScale),
      defaultMix(o.defaultMix) {}

void SkeletonImage::OnEnable() {
  ui::Graphic::OnEnable();
  Figures().Add(this);
  if (!valid()) Initialize(false);
}

void SkeletonImage::OnDisable() { Figures().Remove(this); }

void SkeletonImage::Initialize(bool overwrite) {
  if (valid() && !overwrite) return;
  Clear();
  if (!skeletonData) return;
  skeleton_ = std::make_unique<Skeleton>(skeletonData);
  if (!initialSkin.empty()) skeleton_->SetSkin(initialSkin);
  tracks_ = std::make_unique<AnimationTracks>(skeletonData);
  tracks_->defaultMix = defaultMix;
  if (!startingAnimation.empty()) tracks_->SetAnimation(0, startingAnimation, startingLoop);
  // A step of zero seconds poses the skeleton at once, so a draw before the first frame step
  // already shows the starting animation.
  Step(0);
}

void SkeletonImage::Clear() {
  skeleton_.reset();
  tracks_.reset();
  sprites_.clear();
}

void SkeletonImage::Step(float seconds) {
  if (!valid()) return;
  tracks_->Update(seconds * timeScale);
  tracks_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
}

Affine2 SkeletonImage::SkeletonToLocal() const {
  const SkeletonModel* m = skeleton_ ? &skeleton_->model() : skeletonData.get();
  ui::RectLayout* l = layout();
  if (!m || !l || m->boundsWidth <= 0 || m->boundsHeight <= 0) return {};
  const ui::Rect r = l->rect();
  // The smaller ratio keeps the whole box inside. Bounds 100 x 100 at (0, 0) in a 200 x 300
  // rectangle centred on (0, 0) give s = min(2, 3) = 2 and an offset of -100, so box corners (0,
  // 0) and (100, 100) land on (-100, -100) and (100, 100).
  const float s = std::min(r.width / m->boundsWidth, r.height / m->boundsHeight);
  const Vec2 centre = r.center();
  const Vec2 boundsCentre{m->boundsX + m->boundsWidth / 2, m->boundsY + m->boundsHeight / 2};
  return {s, 0, 0, s, centre.x - boundsCentre.x * s, centre.y - boundsCentre.y * s};
}

std::shared_ptr<Sprite> SkeletonImage::SpriteFor(const Attachment& a) {
  auto it = sprites_.find(a.sprite);
  if (it != sprites_.end()) return it->second;
  auto s = Resources::LoadSprite(a.sprite);
  // A null result is stored too, so a sprite that failed to load is not tried again on every draw;
  // Clear() empties the cache.
  sprites_.emplace(a.sprite, s);
  return s;
}

void SkeletonImage::Draw(Renderer& r, const Affine2& localToTarget, float groupAlpha) {
  if (!valid()) return;
  const Affine2 toTarget = localToTarget * SkeletonToLocal();
  const Color base = DrawColor(groupAlpha);
  const Color figure = skeleton_->color;
  ui::Mesh mesh;
  const SkeletonModel& m = skeleton_->model();
  for (int i = 0; i < static_cast<int>(m.slots.size()); ++i) {
    const Attachment* a = skeleton_->CurrentAttachment(i);
    if (!a || a->sprite.empty()) continue;
    Vec2 c[4];
    if (!skeleton_->AttachmentCorners(i, c)) continue;
    const Color sc = skeleton_->pose.slots[i].color;
    const Color col{base.r * figure.r * sc.r * a->color.r, base.g * figure.g * sc.g * a->color.g,
                    base.b * figure.b * sc.b * a->color.b, base.a * figure.a * sc.a * a->color.a};
    // Tested before SpriteFor, so a fully transparent attachment never causes a sprite load.
    if (col.a <= 0) continue;
    auto sprite = SpriteFor(*a);
    if (!sprite) continue;
    // Pixels the picture covers on the target, for the rasterization of vector pictures.
    const Vec2 p0 = toTarget.Apply(c[0]), p1 = toTarget.Apply(c[1]), p3 = toTarget.Apply(c[3]);
    const SpriteFrame frame = sprite->FrameFor((p1 - p0).Length(), (p3 - p0).Length());
    if (!frame.texture) continue;
    mesh.Clear();
    mesh.positions.assign(c, c + 4);
    mesh.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh.indices = {0, 1, 2, 0, 2, 3};
    ui::DrawMesh(r, mesh, toTarget, frame.texture, frame.uvMin, frame.uvMax, col);
  }
}

}  // namespace engine::anim
