#pragma once
// The tutorial hand of the station games: one hand picture, driven by one hint at a time. A drag
// hint moves it from one point to another and fades it out, a tap hint blinks it on one point;
// both loop until the hint is stopped or the next one starts. The hand and its sequence are the
// game's own fields (a scene controller's `tutorial` and `TutorialSequence`).
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

#include <vector>

namespace Games::Kit {

struct TutorialHand {
  engine::ui::Image* hand = nullptr;  // nothing happens without one
  engine::Sequence& sequence;
  float fade = 0.5f;  // seconds of each fade
  float move = 1;     // seconds of a drag hint's move
  engine::Ease ease = engine::Ease::Linear;  // the curve of that move
};

// Whether a new hint replaces the running one (the default) or leaves it running.
enum class HintStart { Replace, KeepRunning };

// The hand slides from `from` to `to` (in `move` seconds), then fades out, again and again.
void DragHint(TutorialHand h, engine::Vec3 from, engine::Vec3 to, HintStart start = HintStart::Replace);
// The hand fades out and in on `at`, again and again.
void TapHint(TutorialHand h, engine::Vec3 at, HintStart start = HintStart::Replace);
// The hand is hidden and its hint ends.
void StopHint(TutorialHand h);

// The hands showing a hint now, each with the point its finger presses (a tap hint's point, a drag
// hint's start), in world units. A hand leaves the list when its hint stops or it is gone.
struct ShownHint {
  engine::ui::Image* hand;
  engine::Vec3 press;
};
std::vector<ShownHint> ShownHints();

// A node that bobs: up by `height` and back down over `seconds`, for ever (until killed).
engine::Sequence Bob(engine::Node* node, float height, float seconds);

}  // namespace Games::Kit
