#pragma once
// What both cotton-candy modes share.
//
// InputBlocker: the full-screen layer of the scene object "BlockAll" (its group) catches every
// touch or lets touches through, at once or after a delay; a new delayed change cancels the pending
// one, so the last hold decides when input comes back. Each mode derives its own blocker class
// with its own static instance.
//
// CrossFade: a picture fades out (5 alpha a second), takes its new sprite and fades in (2 a
// second), ending plain white; an empty one (alpha 0) takes the sprite at once and fades in.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"

namespace Games::CottonCandyCommon {

class InputBlocker : public engine::Component {
 public:
  engine::Ref<engine::ui::Group> BlockAll;

  // true: input held off; false: input passes.
  void SetBlockAll(bool blockRays);
  // Cancels every pending delayed change, then sets the blocking after `time` seconds.
  void SetBlockAllDelay(float time, bool blockRays);
  // Whether the layer catches touches now.
  bool blocking() const { return BlockAll && BlockAll->catchesTouches; }

 protected:
  InputBlocker() = default;
  InputBlocker(const InputBlocker&) = default;
  virtual void RegisterInstance() = 0;
  void OnCreate() override;
  // Finds "BlockAll" again when the reference is missing.
  void FindLayer();

 private:
  engine::Routine SetAfter(float time, bool blockRays);
};

engine::Routine CrossFade(engine::Ref<engine::ui::Image> image, std::shared_ptr<engine::Sprite> sprite);

// `length` lock flags, true at the even indices (the item groups' defaults).
std::vector<bool> EvenFlags(int length);

}  // namespace Games::CottonCandyCommon
