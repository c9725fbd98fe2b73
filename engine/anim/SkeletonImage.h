#pragma once
// A skeleton figure as an interface element: it plays its tracks every frame and draws each slot's
// attachment (a sprite by path under the assets folder) in slot order.
//
// The model's bounds box is fitted into the element's rectangle (uniform scale, centred); a model
// without bounds draws at one unit per interface unit around the element's pivot.
//
//   auto* figure = node->Add<anim::SkeletonImage>(model);   // initialises when enabled
//   figure->tracks()->SetAnimation(0, "Idle", true);
//   // another look for the same figure:
//   figure->skeletonData = otherModel;
//   figure->Clear();
//   figure->Initialize(true);
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/anim/AnimationTracks.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::anim {

class SkeletonImage : public ui::Graphic {
  ENGINE_COMPONENT(SkeletonImage)

 public:
  SkeletonImage() = default;
  explicit SkeletonImage(std::shared_ptr<const SkeletonModel> model);
  // A copy takes the settings; it builds its own skeleton and tracks when it is enabled.
  SkeletonImage(const SkeletonImage& o);

  // ---- settings
  std::shared_ptr<const SkeletonModel> skeletonData;
  std::string initialSkin;        // empty: the default skin
  std::string startingAnimation;  // set on track 0 when initialised; empty: none
  bool startingLoop = true;
  float timeScale = 1;
  float defaultMix = 0.1f;  // seconds a new track entry blends in from the previous pose

  // Builds the skeleton and tracks from skeletonData (nothing without data). With overwrite
  // false, an element already built is left as it is.
  void Initialize(bool overwrite = false);
  // Drops the skeleton and the tracks: the element draws nothing until initialised again.
  void Clear();
  bool valid() const { return skeleton_ != nullptr; }
  // Null until initialised.
  Skeleton* skeleton() { return skeleton_.get(); }
  AnimationTracks* tracks() { return tracks_.get(); }

  // Advances the tracks and poses the skeleton (the frame loop calls it).
  void Step(float seconds);
  // Skeleton space to the element's local units.
  Affine2 SkeletonToLocal() const;

  void Draw(Renderer& r, const Affine2& localToTarget, float groupAlpha) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<Sprite> SpriteFor(const Attachment& a);

  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationTracks> tracks_;
  std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine::anim
