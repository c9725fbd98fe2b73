#pragma once
// Tween shortcuts for interface values and world sprites, on the generic tween (engine/tween).
// Each tween is bound to the component it animates: it ends silently when that component is
// destroyed.
//   ui::TweenAlpha(group, 1, 0.5f).OnComplete(...);
//   ui::TweenFillAmount(coffee, 1, 1.5f);
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteView;
}

namespace engine::ui {

class Graphic;
class Group;
class Image;

// The graphic's colour (all four channels).
Tween TweenColor(Graphic* graphic, Color end, float duration);
// The alpha of the graphic's colour only.
Tween TweenAlpha(Graphic* graphic, float end, float duration);
// The group's alpha.
Tween TweenAlpha(Group* group, float end, float duration);
// A world sprite's colour (all four channels), or the alpha of its colour only.
Tween TweenColor(SpriteView* sprite, Color end, float duration);
Tween TweenAlpha(SpriteView* sprite, float end, float duration);
// The image's fill amount.
Tween TweenFillAmount(Image* image, float end, float duration);

}  // namespace engine::ui
