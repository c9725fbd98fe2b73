/*
 * Starts animations as ordinary tweens, then locks each tween's shared core and writes the
 * parameter table into it. The group mark written there is what Stop later selects by, so a new
 * kind of starter has to go through ApplyParams too.
 */
#include "engine/tween/ValueAnim.h"

#include "engine/tween/TweenCore.h"

namespace engine {
namespace {

void ApplyParams(tween_detail::Core& c, const ValueAnimParams& p) {
  c.group = tween_detail::Group::ValueAnim;
  c.ease = p.easetype;
  // A negative delay counts as no delay.
  c.delay = std::max(0.0f, p.delay);
  c.ignoreTimeScale = p.ignoretimescale;
  c.onComplete = p.oncomplete;
}

}  // namespace

Tween ValueAnim::MoveTo(Node* n, const ValueAnimParams& p) {
  if (!n) return {};
  const bool local = p.islocal;
  const Vec3 dest = p.position.value_or(Vec3{});
  const bool mx = p.x || p.position, my = p.y || p.position, mz = p.z || p.position;
  const Vec3 to{p.x.value_or(dest.x), p.y.value_or(dest.y), p.z.value_or(dest.z)};
  auto get = [n, local] { return local ? n->localPosition() : n->position(); };
  // Only the axes asked for are written; the others are read fresh each time.
  Tween tw = Tween::To(
      n, get,
      [n, get, local, mx, my, mz](Vec3 v) {
        Vec3 q = get();
        if (mx) q.x = v.x;
        if (my) q.y = v.y;
        if (mz) q.z = v.z;
        if (local)
          n->SetLocalPosition(q);
        else
          n->SetPosition(q);
      },
      to, p.time);
  if (auto c = std::static_pointer_cast<tween_detail::Tweener<Vec3>>(tween_detail::Access::Lock(tw))) {
    ApplyParams(*c, p);
    // An axis nobody asked for ends where it starts, which needs t.start to be filled in before
    // this runs. With only x = 0 given and a start of (5, 7, 0), the end becomes (0, 7, 0).
    c->prepare = [mx, my, mz, to](tween_detail::Tweener<Vec3>& t) {
      t.end = {mx ? to.x : t.start.x, my ? to.y : t.start.y, mz ? to.z : t.start.z};
      t.via = t.end;
    };
  }
  return tw;
}

Tween ValueAnim::ValueTo(Ref<Object> target, float from, float to, const ValueAnimParams& p,
                         std::function<void(float)> onUpdate) {
  Tween tw = Tween::To(target, std::function<float()>{}, std::move(onUpdate), to, p.time);
  if (auto c = std::static_pointer_cast<tween_detail::Tweener<float>>(tween_detail::Access::Lock(tw))) {
    ApplyParams(*c, p);
    // The getter passed above is empty, so the start value has to be stored here and marked as
    // fixed.
    c->start = from;
    c->fixedStart = true;
  }
  return tw;
}

int ValueAnim::Stop(const Object* target) {
  auto list = tween_detail::RunningOn(target, tween_detail::Group::ValueAnim);
  // Only raises the flag; the completion callback is not called here.
  for (auto& c : list) c->killed = true;
  return static_cast<int>(list.size());
}

}  // namespace engine
