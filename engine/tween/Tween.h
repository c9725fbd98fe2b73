#pragma once
// Tweens: values that move from where they are to an end value over time, with easing.
//
//   Tween::Move(node, {100, 0, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete([] { ... });
//   Tween::LocalMoveX(node, 0, 0.3f);            // one axis; the other axes stay free
//   Tween::Scale(node, 1.15f, 0.25f).SetDelay(1).SetLoops(-1, LoopType::Yoyo);
//   Tween::LocalRotate(node, {0, 0, 720}, 1.3f, RotateMode::Beyond360);   // two full turns
//   Tween::PunchScale(node, {0.05f, 0.05f, 0.05f}, 2, 10, 1).SetLoops(-1);
//   Tween::Move(coin, dest, 300).SetSpeedBased();   // 300 units per second
//
// The generic form drives any float, Vec2, Vec3 or Color through a getter and a setter bound to a
// target object; shortcuts of other modules (image colour, fill, canvas-group alpha, volume) are
// one line on top of it:
//   Tween::To(image, [image] { return image->color; }, [image](Color c) { image->color = c; },
//             Color{1, 1, 1, 0}, 0.5f);
// The getter and setter are only called while the target is alive, so they may capture it raw.
// Pass nullptr as the target for a tween bound to nothing.
//
// Semantics:
//  - Tweens are updated once per frame in Phase::Tweens (after routines, before the late hooks).
//    A tween made during that phase (say in an OnComplete) first moves in the next frame.
//  - Start values are read at the tween's first update after its delay, not when it is made, so a
//    tween that follows another one starts where that one ended.
//  - A finished tween writes exactly its end value (the start value after an even number of Yoyo
//    loops; for a rotation the requested angles, even when it turned the short way).
//  - Tweens on the same property all run; the one made last is written last each frame.
//  - A tween whose target is destroyed ends silently: no callbacks, nothing written. So does a
//    tween linked to another object (SetLink) once that object is destroyed.
//  - A time scale of 0 holds every tween except those with SetUpdate(true).
//  - Options are chained setters. Delay, loops and speed-based timing count only when set before
//    the tween starts or joins a sequence. The default ease is OutQuad (Linear for sequences).
//  - Kill() stops a tween where it is (no OnComplete); Kill(true) and Complete() jump to the end
//    (of the current loop for endless loops), writing the end values, and call OnComplete.
//    Tweens::Kill(target) does that to every tween bound to that exact object.
//  - Every tween belongs to the running Engine and is dropped when that Engine goes away.
//
// Sequences own the tweens put into them and play them on one timeline:
//   Sequence s = Sequence::Create();
//   s.Append(Tween::Move(hand, target, 1).SetEase(Ease::Linear))   // 0 .. 1
//    .Join(Tween::Scale(hand, 1.2f, 1))                             // 0 .. 1, with the move
//    .AppendInterval(0.5f)                                          // 1 .. 1.5
//    .AppendCallback([] { ... })                                    // at 1.5
//    .Insert(0.2f, Tween::To(...))                                  // from 0.2
//    .SetLoops(-1, LoopType::Restart);
// Restart loops put every tween of the sequence back to its start values before the next pass.
// A tween's own delay counts inside the sequence; endless loops and speed-based timing of a tween
// inside a sequence are ignored (one loop, duration in seconds), and a tween in a sequence is
// controlled through its sequence only. A sequence whose tweens all had targets ends silently
// once all those targets are destroyed.
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
  Restart,      // each loop starts again from the start values
  Yoyo,         // every other loop plays backwards
  Incremental,  // each loop continues from where the last one ended (sequences: as Restart)
};

enum class RotateMode {
  Shortest,   // each Euler angle turns the short way (at most 180 degrees)
  Beyond360,  // the angles go exactly from start to end: 0 -> 720 turns twice
};

namespace tween_detail {
struct Core;
struct Access;
}  // namespace tween_detail

// Options and control shared by tweens and sequences. Copies are handles to the same tween;
// a handle to a finished or killed tween, or an empty one, ignores every call.
template <class Self>
class TweenControls {
 public:
  Self& SetEase(Ease ease);
  Self& SetEase(std::function<float(float)> curve);  // normalised time -> progress
  Self& SetEase(const EaseCurve& curve);
  Self& SetDelay(float seconds);
  // count -1 loops forever; 0 and 1 play once.
  Self& SetLoops(int count, LoopType type = LoopType::Restart);
  // true: runs on unscaled time (ignores the time scale).
  Self& SetUpdate(bool ignoreTimeScale);
  // Links the tween to a second object besides its target: once that object is destroyed the
  // tween ends silently, like when its target goes (no callbacks, nothing written). For a
  // completion that reaches another object: .SetLink(customer).OnComplete([customer] { ... }).
  // Linking a sequence links every tween in it. An empty handle unlinks.
  Self& SetLink(Ref<Object> other);
  Self& OnStart(std::function<void()> fn);     // at the first update after the delay
  Self& OnUpdate(std::function<void()> fn);    // after every update that wrote values
  Self& OnComplete(std::function<void()> fn);  // once, when the last loop ends

  void Kill(bool complete = false);
  void Complete();
  // True until the tween finishes or is killed (a tween in a sequence: while its sequence is).
  bool IsActive() const;

 protected:
  friend struct tween_detail::Access;
  std::weak_ptr<tween_detail::Core> core_;
  Self& self() { return static_cast<Self&>(*this); }
};

class Tween : public TweenControls<Tween> {
 public:
  Tween() = default;

  // Duration is read as speed: units per second (distance / speed seconds, taken at the start).
  Tween& SetSpeedBased(bool speedBased = true);

  // ---- the generic form
  static Tween To(Ref<Object> target, std::function<float()> getter, std::function<void(float)> setter,
                  float end, float duration);
  static Tween To(Ref<Object> target, std::function<Vec2()> getter, std::function<void(Vec2)> setter,
                  Vec2 end, float duration);
  static Tween To(Ref<Object> target, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                  Vec3 end, float duration);
  static Tween To(Ref<Object> target, std::function<Color()> getter, std::function<void(Color)> setter,
                  Color end, float duration);

  // ---- node shortcuts (the node is the target)
  static Tween Move(Node* node, Vec3 end, float duration);  // world position
  static Tween MoveX(Node* node, float end, float duration);
  static Tween MoveY(Node* node, float end, float duration);
  static Tween MoveZ(Node* node, float end, float duration);
  static Tween LocalMove(Node* node, Vec3 end, float duration);
  static Tween LocalMoveX(Node* node, float end, float duration);
  static Tween LocalMoveY(Node* node, float end, float duration);
  static Tween LocalMoveZ(Node* node, float end, float duration);
  static Tween Scale(Node* node, Vec3 end, float duration);  // local scale
  static Tween Scale(Node* node, float uniform, float duration);
  static Tween Rotate(Node* node, Vec3 endEuler, float duration, RotateMode mode = RotateMode::Shortest);
  static Tween LocalRotate(Node* node, Vec3 endEuler, float duration, RotateMode mode = RotateMode::Shortest);
  // Shakes the local scale around its start value by up to `punch` and settles back on it exactly.
  // `vibrato`: oscillations over the duration; `elasticity` (0..1): how far it swings past the start
  // value on the way back (0: never below it).
  static Tween PunchScale(Node* node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

 private:
  friend struct tween_detail::Access;
};

class Sequence : public TweenControls<Sequence> {
 public:
  Sequence() = default;
  static Sequence Create();

  // At the current end of the sequence.
  Sequence& Append(const Tween& tween);
  // At the start time of the item added last.
  Sequence& Join(const Tween& tween);
  // At `seconds` from the sequence start.
  Sequence& Insert(float seconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);

  // Length of one loop so far (seconds).
  float Duration() const;

 private:
  friend struct tween_detail::Access;
};

class Tweens {
 public:
  // Kills the tweens bound to exactly this object (not sequences, not value animations);
  // with complete they jump to their end first. Returns how many.
  static int Kill(const Object* target, bool complete = false);
  template <class T>
  static int Kill(const Ref<T>& target, bool complete = false) {
    return Kill(target.object(), complete);
  }
  // Tweens and sequences running on the current Engine (a sequence counts once).
  static int ActiveCount();
};

extern template class TweenControls<Tween>;
extern template class TweenControls<Sequence>;

}  // namespace engine
