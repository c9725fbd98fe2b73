/*
 * Builds skeleton models, samples their animation clips into a local pose, and turns that pose
 * into bone transforms and attachment corners. Bones, slots and their pose entries are matched by
 * index throughout, so a pose belongs to the model it was made from. A frame usually goes from the
 * setup pose through SkeletonClip::Apply, optionally Pose::Mix, to Skeleton::UpdateWorldTransform,
 * and then AttachmentCorners reads the result. Corners reflect bone changes only after that
 * update.
 */
#include "engine/anim/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace engine::anim {

// ---------------------------------------------------------------- skins

void Skin::Add(int slot, Attachment attachment) {
  // A slot and attachment name identify one entry, so adding the pair again replaces the earlier
  // attachment.
  for (auto& e : entries_)
    if (e.slot == slot && e.attachment.name == attachment.name) {
      e.attachment = std::move(attachment);
      return;
    }
  entries_.push_back({slot, std::move(attachment)});
}

const Attachment* Skin::Find(int slot, std::string_view attachmentName) const {
  for (const auto& e : entries_)
    if (e.slot == slot && e.attachment.name == attachmentName) return &e.attachment;
  return nullptr;
}

// ---------------------------------------------------------------- pose

void Pose::Mix(const Pose& a, const Pose& b, float t, Pose& out) {
  // The sizes come from b, and a is indexed by them, so a needs at least as many bones and slots.
  // `out` may be a or b, because each field is read before it is overwritten.
  out.bones.resize(b.bones.size());
  out.slots.resize(b.slots.size());
  for (size_t i = 0; i < b.bones.size(); ++i) {
    const Bone& p = a.bones[i];
    const Bone& q = b.bones[i];
    Bone& o = out.bones[i];
    o.x = Lerp(p.x, q.x, t);
    o.y = Lerp(p.y, q.y, t);
    // Going from 350 to 10 degrees, the delta is 20, so t = 0.5 gives 360 rather than 180. The
    // result is not wrapped.
    o.rotation = p.rotation + DeltaAngle(p.rotation, q.rotation) * t;
    o.scaleX = Lerp(p.scaleX, q.scaleX, t);
    o.scaleY = Lerp(p.scaleY, q.scaleY, t);
  }
  for (size_t i = 0; i < b.slots.size(); ++i) {
    out.slots[i].color = Color::Lerp(a.slots[i].color, b.slots[i].color, t);
    // Attachments cannot blend, so b's is taken whatever t is. When `out` is b it is already in
    // place.
    if (&out != &b) out.slots[i].attachment = b.slots[i].attachment;
  }
}

// ---------------------------------------------------------------- clips

namespace {

template <class K>
void InsertSorted(std::vector<K>& keys, K key) {
  // upper_bound puts a key after others of equal time, so the one added last takes effect at that
  // time.
  auto it = std::upper_bound(keys.begin(), keys.end(), key.time, [](float t, const K& k) { return t < k.time; });
  keys.insert(it, std::move(key));
}

// Index of the last key at or before t (0 when t is before the first).
template <class K>
size_t KeyIndex(const std::vector<K>& keys, float t) {
  // With keys at 0, 1 and 2, t = 1 finds the key at 2 and steps back to index 1.
  auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const K& k) { return v < k.time; });
  return it == keys.begin() ? 0 : static_cast<size_t>(it - keys.begin()) - 1;
}

// Step stays at 0, holding the earlier key until the next one is reached. Smooth eases at both
// ends: u = 0.25 gives 0.15625.
float Shape(float u, Interpolation interp) {
  switch (interp) {
    case Interpolation::Step: return 0;
    case Interpolation::Smooth: return u * u * (3 - 2 * u);
    case Interpolation::Linear: break;
  }
  return u;
}

// Interpolation factor between key i and i+1 at t; false when t is at or past the last key.
template <class K>
bool Between(const std::vector<K>& keys, float t, size_t& i, float& u) {
  i = KeyIndex(keys, t);
  // The list must not be empty, since front() is read here; callers check that first. On false,
  // the caller takes the first or last key's value itself.
  if (t <= keys.front().time || i + 1 >= keys.size()) {
    u = 0;
    return false;
  }
  const float span = keys[i + 1].time - keys[i].time;
  // The earlier key's interpolation shapes the segment. With linear keys at 1 and 3, t = 1.5 gives
  // 0.25.
  u = Shape(span > 0 ? (t - keys[i].time) / span : 1.0f, keys[i].interp);
  return true;
}

void Sample(const std::vector<ValueKey>& keys, float t, float& x, float& y) {
  size_t i;
  float u;
  if (!Between(keys, t, i, u)) {
    const ValueKey& k = t <= keys.front().time ? keys.front() : keys.back();
    x = k.x;
    y = k.y;
    return;
  }
  x = Lerp(keys[i].x, keys[i + 1].x, u);
  y = Lerp(keys[i].y, keys[i + 1].y, u);
}

}  // namespace

float SkeletonClip::duration() const {
  // A set duration of 0 counts as set; a negative one brings back the computed length.
  if (duration_ >= 0) return duration_;
  float d = 0;
  // back() is the latest key only because each list is sorted. Code that edits a timeline directly
  // must keep that order.
  for (const auto& b : bones_)
    for (const auto* keys : {&b.rotate, &b.translate, &b.scale})
      if (!keys->empty()) d = std::max(d, keys->back().time);
  for (const auto& s : slots_) {
    if (!s.attachment.empty()) d = std::max(d, s.attachment.back().time);
    if (!s.color.empty()) d = std::max(d, s.color.back().time);
  }
  return d;
}

BoneTimeline& SkeletonClip::Bone(int bone) {
  for (auto& b : bones_)
    if (b.bone == bone) return b;
  // Adding a timeline may move the others, so a reference returned earlier is good only until a
  // new bone is keyed. Slot() works the same way.
  bones_.push_back(BoneTimeline{bone, {}, {}, {}});
  return bones_.back();
}

SlotTimeline& SkeletonClip::Slot(int slot) {
  for (auto& s : slots_)
    if (s.slot == slot) return s;
  slots_.push_back(SlotTimeline{slot, {}, {}});
  return slots_.back();
}

SkeletonClip& SkeletonClip::Rotate(int bone, float time, float degrees, Interpolation interp) {
  InsertSorted(Bone(bone).rotate, ValueKey{time, degrees, 0, interp});
  return *this;
}

SkeletonClip& SkeletonClip::Translate(int bone, float time, float x, float y, Interpolation interp) {
  InsertSorted(Bone(bone).translate, ValueKey{time, x, y, interp});
  return *this;
}

SkeletonClip& SkeletonClip::Scale(int bone, float time, float x, float y, Interpolation interp) {
  InsertSorted(Bone(bone).scale, ValueKey{time, x, y, interp});
  return *this;
}

SkeletonClip& SkeletonClip::Show(int slot, float time, std::string attachment) {
  InsertSorted(Slot(slot).attachment, AttachmentKey{time, std::move(attachment)});
  return *this;
}

SkeletonClip& SkeletonClip::Tint(int slot, float time, Color color, Interpolation interp) {
  InsertSorted(Slot(slot).color, ColorKey{time, color, interp});
  return *this;
}

void SkeletonClip::Apply(const SkeletonModel& model, float time, bool loop, Pose& pose) const {
  const float d = duration();
  float t = time;
  if (loop && d > 0) {
    // fmod keeps the sign of time, hence the correction: with d = 2, a time of 5 becomes 1 and
    // -0.5 becomes 1.5. A time of exactly 2 wraps to 0, the start of the clip.
    t = std::fmod(time, d);
    if (t < 0) t += d;
  } else {
    t = std::clamp(time, 0.0f, std::max(d, 0.0f));
  }
  for (const auto& tl : bones_) {
    // Timelines for bones outside the pose are skipped. The model is indexed with the same number,
    // so it must have at least as many bones as the pose.
    if (tl.bone < 0 || tl.bone >= static_cast<int>(pose.bones.size())) continue;
    const BoneData& setup = model.bones[tl.bone];
    Pose::Bone& b = pose.bones[tl.bone];
    float x, y;
    if (!tl.rotate.empty()) {
      Sample(tl.rotate, t, x, y);
      // Built from the setup value, not the pose's current one, so repeated calls do not
      // accumulate. A setup of 30 with a key of 15 gives 45 each time.
      b.rotation = setup.rotation + x;
    }
    if (!tl.translate.empty()) {
      Sample(tl.translate, t, x, y);
      b.x = setup.x + x;
      b.y = setup.y + y;
    }
    if (!tl.scale.empty()) {
      Sample(tl.scale, t, x, y);
      // Keys are factors: a setup scale of 2 with a key of 1.5 gives 3, and a key of 1 leaves the
      // setup scale.
      b.scaleX = setup.scaleX * x;
      b.scaleY = setup.scaleY * y;
    }
  }
  for (const auto& tl : slots_) {
    if (tl.slot < 0 || tl.slot >= static_cast<int>(pose.slots.size())) continue;
    Pose::Slot& s = pose.slots[tl.slot];
    // Names switch at their key without blending. Before the first key, index 0 already shows that
    // key's attachment.
    if (!tl.attachment.empty()) s.attachment = tl.attachment[KeyIndex(tl.attachment, t)].name;
    if (!tl.color.empty()) {
      size_t i;
      float u;
      // The keyed colour replaces the slot's setup colour, unlike bone keys, which are relative to
      // setup.
      if (Between(tl.color, t, i, u))
        s.color = Color::Lerp(tl.color[i].color, tl.color[i + 1].color, u);
      else
        s.color = t <= tl.color.front().time ? tl.color.front().color : tl.color.back().color;
    }
  }
}

// ---------------------------------------------------------------- model

int SkeletonModel::AddBone(std::string n, int parent, float x, float y, float rotation, float scaleX, float scaleY) {
  // The parent index is stored unchecked; UpdateWorldTransform treats a bone whose parent does not
  // precede it as a root.
  bones.push_back(BoneData{std::move(n), parent, x, y, rotation, scaleX, scaleY});
  return static_cast<int>(bones.size()) - 1;
}

int SkeletonModel::AddSlot(std::string n, int bone, std::string attachment, Color color) {
  slots.push_back(SlotData{std::move(n), bone, std::move(attachment), color});
  return static_cast<int>(slots.size()) - 1;
}

Skin& SkeletonModel::AddSkin(std::string n) {
  for (auto& s : skins)
    if (s.name == n) return s;
  // The default skin always exists once any skin does, and comes first.
  if (skins.empty() && n != "default") {
    // Adding "red" to a model without skins thus yields "default" and then "red", and returns the
    // latter.
    skins.push_back(Skin{});
    skins.back().name = "default";
  }
  skins.push_back(Skin{});
  skins.back().name = std::move(n);
  return skins.back();
}

Skin& SkeletonModel::defaultSkin() { return AddSkin("default"); }

SkeletonClip& SkeletonModel::AddAnimation(std::string n) {
  for (auto& a : animations)
    if (a.name == n) return a;
  animations.push_back(SkeletonClip{});
  animations.back().name = std::move(n);
  return animations.back();
}

int SkeletonModel::FindBone(std::string_view n) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == n) return static_cast<int>(i);
  return -1;
}

int SkeletonModel::FindSlot(std::string_view n) const {
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].name == n) return static_cast<int>(i);
  return -1;
}

const Skin* SkeletonModel::FindSkin(std::string_view n) const {
  for (const auto& s : skins)
    if (s.name == n) return &s;
  return nullptr;
}

const SkeletonClip* SkeletonModel::FindAnimation(std::string_view n) const {
  for (const auto& a : animations)
    if (a.name == n) return &a;
  return nullptr;
}

Pose SkeletonModel::SetupPose() const {
  Pose p;
  p.bones.reserve(bones.size());
  for (const auto& b : bones) p.bones.push_back({b.x, b.y, b.rotation, b.scaleX, b.scaleY});
  p.slots.reserve(slots.size());
  for (const auto& s : slots) p.slots.push_back({s.color, s.attachment});
  return p;
}

// ---------------------------------------------------------------- instance

Skeleton::Skeleton(std::shared_ptr<const SkeletonModel> model) : model_(std::move(model)) {
  // An empty model stands in for null, so model_ can be dereferenced everywhere else.
  if (!model_) model_ = std::make_shared<SkeletonModel>();
  // The pose has to be filled before the world transforms are computed from it.
  SetToSetupPose();
  world_.resize(model_->bones.size());
  UpdateWorldTransform();
}

bool Skeleton::SetSkin(std::string_view n) {
  const Skin* s = model_->FindSkin(n);
  if (!s) return false;
  // Points into the model's skins vector. The shared model_ keeps that alive, but adding skins to
  // the model later may move the entry.
  skin_ = s;
  return true;
}

const Attachment* Skeleton::CurrentAttachment(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(pose.slots.size())) return nullptr;
  const std::string& n = pose.slots[slot].attachment;
  if (n.empty()) return nullptr;
  if (skin_)
    if (const Attachment* a = skin_->Find(slot, n)) return a;
  // Reached when the chosen skin lacks the name or none is chosen. The comparison avoids searching
  // the default skin twice.
  if (const Skin* d = model_->FindSkin("default"); d && d != skin_) return d->Find(slot, n);
  return nullptr;
}

void Skeleton::UpdateWorldTransform() {
  world_.resize(model_->bones.size());
  for (size_t i = 0; i < model_->bones.size() && i < pose.bones.size(); ++i) {
    const Pose::Bone& l = pose.bones[i];
    const float r = l.rotation * kDeg2Rad;
    const float cs = std::cos(r), sn = std::sin(r);
    // Rotation times scale, with the scaled axes as columns. At 90 degrees with scaleX 2 and
    // scaleY 1 this is about [0 -1; 2 0], so the bone's x axis points up with length 2.
    const float la = cs * l.scaleX, lb = -sn * l.scaleY, lc = sn * l.scaleX, ld = cs * l.scaleY;
    const int parent = model_->bones[i].parent;
    Affine& w = world_[i];
    // One forward pass suffices because parents come first. A parent at this index or later has no
    // transform for this pass yet, so the bone is placed as a root.
    if (parent < 0 || parent >= static_cast<int>(i)) {
      w = Affine{la, lb, lc, ld, l.x, l.y};
      continue;
    }
    const Affine& p = world_[parent];
    // Parent times local. With a parent at (10, 0) turned 90 degrees and unscaled, a child at (5,
    // 0) lands at (10, 5).
    w.a = p.a * la + p.b * lc;
    w.b = p.a * lb + p.b * ld;
    w.c = p.c * la + p.d * lc;
    w.d = p.c * lb + p.d * ld;
    w.x = p.a * l.x + p.b * l.y + p.x;
    w.y = p.c * l.x + p.d * l.y + p.y;
  }
}

bool Skeleton::AttachmentCorners(int slot, Vec2 out[4]) const {
  const Attachment* a = CurrentAttachment(slot);
  if (!a) return false;
  // Takes the transform from the last UpdateWorldTransform, while the attachment comes from the
  // current pose. The slot's bone must be a valid index.
  const Affine& w = world_[model_->slots[slot].bone];
  const float r = a->rotation * kDeg2Rad;
  const float cs = std::cos(r), sn = std::sin(r);
  const float hw = a->width / 2, hh = a->height / 2;
  const Vec2 local[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
  for (int i = 0; i < 4; ++i) {
    // Turns the corner about the attachment's centre, then adds the centre, still in bone space.
    // For a 4 by 2 attachment at (0, 0) turned 90 degrees, the first corner (-2, -1) becomes (1,
    // -2).
    const Vec2 p{a->x + local[i].x * cs - local[i].y * sn, a->y + local[i].x * sn + local[i].y * cs};
    out[i] = w.Apply(p);
  }
  return true;
}

}  // namespace engine::anim
