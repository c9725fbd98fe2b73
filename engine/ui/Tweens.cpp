/*
 * Builds each tween from a getter, a setter, an end value and a duration. The getter and setter
 * hold a plain pointer to the component, so the Ref passed first is what ties the tween's life to
 * it.
 */
#include "engine/ui/Tweens.h"

#include "engine/render/Views.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"

namespace engine::ui {

Tween TweenColor(Graphic* g, Color end, float duration) {
  return Tween::To(
      Ref<Object>(g), [g] { return g->color; }, [g](Color c) { g->color = c; }, end, duration);
}

// Writes one channel only, so red, green and blue set by other code during the tween are kept,
// which TweenColor would overwrite.
Tween TweenAlpha(Graphic* g, float end, float duration) {
  return Tween::To(
      Ref<Object>(g), [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, end, duration);
}

Tween TweenAlpha(Group* group, float end, float duration) {
  return Tween::To(
      Ref<Object>(group), [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, end, duration);
}

Tween TweenColor(SpriteView* v, Color end, float duration) {
  return Tween::To(
      Ref<Object>(v), [v] { return v->color; }, [v](Color c) { v->color = c; }, end, duration);
}

Tween TweenAlpha(SpriteView* v, float end, float duration) {
  return Tween::To(
      Ref<Object>(v), [v] { return v->color.a; }, [v](float a) { v->color.a = a; }, end, duration);
}

Tween TweenFillAmount(Image* image, float end, float duration) {
  return Tween::To(
      Ref<Object>(image), [image] { return image->fillAmount; }, [image](float v) { image->fillAmount = v; }, end,
      duration);
}

}  // namespace engine::ui
