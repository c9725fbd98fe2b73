// Animatable properties of the drawing modules' components: "color" of interface images, labels,
// skeleton figures and world sprites, and "sprite" (a path under the assets folder) of images and
// world sprites.
#include "engine/anim/ModuleProperties.h"
#include "engine/anim/Property.h"
#include "engine/anim/SkeletonImage.h"
#include "engine/render/Resources.h"
#include "engine/render/Views.h"
#include "engine/ui/Image.h"

namespace engine::anim {

void RegisterModuleProperties() {
  RegisterColorProperty<ui::Image>([](ui::Image& i, Color c) { i.color = c; },
                                   [](const ui::Image& i) { return i.color; });
  RegisterSpriteProperty<ui::Image>(
      [](ui::Image& i, const std::string& s) { i.sprite = s.empty() ? nullptr : Resources::LoadSprite(s); });
  RegisterColorProperty<ui::Label>([](ui::Label& l, Color c) { l.color = c; },
                                   [](const ui::Label& l) { return l.color; });
  RegisterColorProperty<SkeletonImage>([](SkeletonImage& f, Color c) { f.color = c; },
                                       [](const SkeletonImage& f) { return f.color; });
  RegisterColorProperty<SpriteView>([](SpriteView& v, Color c) { v.color = c; },
                                    [](const SpriteView& v) { return v.color; });
  RegisterSpriteProperty<SpriteView>(
      [](SpriteView& v, const std::string& s) { v.sprite = s.empty() ? nullptr : Resources::LoadSprite(s); });
}

}  // namespace engine::anim
