#pragma once
// The 2D skeleton runtime: a shared model (bones, slots, skins, animations), a posed instance and
// the animations that pose it. Tracks that play and queue animations are in AnimationTracks.h;
// the interface element that draws a skeleton is in SkeletonImage.h.
//
// Space: x right, y up, angles in degrees counter-clockwise, lengths in skeleton units (one unit
// is one interface unit at the element's scale 1).
//
// Model:
//   bones   a tree, parents listed before their children; each has a setup pose (x, y relative to
//           its parent, rotation, scaleX, scaleY).
//   slots   the drawing order, back to front; each hangs on a bone, has a colour and shows at most
//           one attachment at a time (by name).
//   skins   sets of attachments by (slot, attachment name). A skeleton looks in its chosen skin
//           first, then in the "default" skin.
//   attachment  a sprite (by name, e.g. "emoji/bear") placed on the bone: centre (x, y),
//           rotation and size (width, height) in the bone's space.
// Animations key values relative to the setup pose: a rotation key adds degrees to the bone's
// setup rotation, a translation key adds to its setup x and y, a scale key multiplies its setup
// scale. Slot keys set the attachment (by name, empty for none) and the colour (multiplied with
// the attachment's colour when drawn). Bones and slots an animation does not key stay at setup.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Math.h"

namespace engine::anim {

struct BoneData {
  std::string name;
  int parent = -1;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
  std::string name;
  int bone = 0;
  std::string attachment;  // shown in the setup pose; empty: none
  Color color = Color::White();
};

struct Attachment {
  std::string name;
  std::string sprite;
  float x = 0, y = 0, rotation = 0, width = 0, height = 0;
  Color color = Color::White();
};

class Skin {
 public:
  std::string name;
  void Add(int slot, Attachment attachment);
  const Attachment* Find(int slot, std::string_view attachmentName) const;
  struct Entry {
    int slot;
    Attachment attachment;
  };
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

// ---- animations

struct ValueKey {
  float time = 0;
  float x = 0, y = 0;  // a rotation uses x
  Interpolation interp = Interpolation::Linear;
};

struct AttachmentKey {
  float time = 0;
  std::string name;  // empty: no attachment
};

struct ColorKey {
  float time = 0;
  Color color;
  Interpolation interp = Interpolation::Linear;
};

struct BoneTimeline {
  int bone = 0;
  std::vector<ValueKey> rotate, translate, scale;  // each sorted by time
};

struct SlotTimeline {
  int slot = 0;
  std::vector<AttachmentKey> attachment;
  std::vector<ColorKey> color;
};

// The local pose of a skeleton: what animations write.
struct Pose {
  struct Bone {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  };
  struct Slot {
    Color color;
    std::string attachment;
  };
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  // a + (b - a) * t; rotations the short way round; attachments taken from b.
  static void Mix(const Pose& a, const Pose& b, float t, Pose& out);
};

class SkeletonModel;

class SkeletonClip {
 public:
  std::string name;
  // Seconds of one play-through: the one set, else the latest key.
  float duration() const;
  void SetDuration(float seconds) { duration_ = seconds; }

  // The timeline of a bone or slot (made on first use).
  BoneTimeline& Bone(int bone);
  SlotTimeline& Slot(int slot);
  // Keys in any order; they are sorted when added.
  SkeletonClip& Rotate(int bone, float time, float degrees, Interpolation interp = Interpolation::Linear);
  SkeletonClip& Translate(int bone, float time, float x, float y, Interpolation interp = Interpolation::Linear);
  SkeletonClip& Scale(int bone, float time, float x, float y, Interpolation interp = Interpolation::Linear);
  SkeletonClip& Show(int slot, float time, std::string attachment);
  SkeletonClip& Tint(int slot, float time, Color color, Interpolation interp = Interpolation::Linear);

  const std::vector<BoneTimeline>& bones() const { return bones_; }
  const std::vector<SlotTimeline>& slots() const { return slots_; }

  // Writes the keyed values at `time` (wrapped into one play-through when looping, else held at
  // the ends) over `pose`, relative to the model's setup pose.
  void Apply(const SkeletonModel& model, float time, bool loop, Pose& pose) const;

 private:
  std::vector<BoneTimeline> bones_;
  std::vector<SlotTimeline> slots_;
  float duration_ = -1;
};

// ---- the shared model

class SkeletonModel {
 public:
  std::string name;
  // The box the figure stands in, in skeleton units (used to fit it into an interface rectangle).
  float boundsX = 0, boundsY = 0, boundsWidth = 0, boundsHeight = 0;

  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<Skin> skins;  // "default" is made by the first AddSkin or defaultSkin()
  std::vector<SkeletonClip> animations;

  // Builders. A parent must be added before its children. References are valid until the next
  // Add of the same kind.
  int AddBone(std::string name, int parent, float x = 0, float y = 0, float rotation = 0, float scaleX = 1,
              float scaleY = 1);
  int AddSlot(std::string name, int bone, std::string attachment = {}, Color color = Color::White());
  Skin& AddSkin(std::string name);
  Skin& defaultSkin();
  SkeletonClip& AddAnimation(std::string name);

  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;
  const SkeletonClip* FindAnimation(std::string_view name) const;
  // Setup pose of every bone and slot.
  Pose SetupPose() const;

  // Our JSON format (assets/skeletons/README.md). Null on malformed text or unknown names;
  // `error` then tells why.
  static std::shared_ptr<SkeletonModel> FromJson(std::string_view text, std::string* error = nullptr);
  // Reads a file (through SDL, so packaged assets on Android work too).
  static std::shared_ptr<SkeletonModel> LoadFile(const std::string& path, std::string* error = nullptr);
};

// ---- an instance

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonModel> model);

  const SkeletonModel& model() const { return *model_; }
  const std::shared_ptr<const SkeletonModel>& modelPtr() const { return model_; }

  // The local pose. Animation tracks write it; code may too, before UpdateWorldTransform.
  Pose pose;
  // Tint of the whole figure, multiplied with the slot colours.
  Color color = Color::White();

  void SetToSetupPose() { pose = model_->SetupPose(); }
  // Chooses a skin by name; false (and no change) when the model has none of that name.
  bool SetSkin(std::string_view name);
  const Skin* skin() const { return skin_; }
  // The attachment a slot shows now (its chosen skin first, then "default"); null for none.
  const Attachment* CurrentAttachment(int slot) const;

  // World (skeleton space) transforms of the bones from the local pose.
  void UpdateWorldTransform();
  struct Affine {
    float a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;  // [a b x; c d y]
    Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + x, c * p.x + d * p.y + y}; }
  };
  const Affine& boneWorld(int bone) const { return world_[bone]; }
  // Corners of a slot's attachment in skeleton space: bottom-left, bottom-right, top-right,
  // top-left. False when the slot shows nothing.
  bool AttachmentCorners(int slot, Vec2 out[4]) const;

 private:
  std::shared_ptr<const SkeletonModel> model_;
  const Skin* skin_ = nullptr;
  std::vector<Affine> world_;
};

}  // namespace engine::anim
