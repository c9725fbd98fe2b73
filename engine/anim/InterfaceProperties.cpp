// Animatable properties of the drawing modules' components: "color" of interface images, labels,
// skeleton figures and world sprites; "sprite" (a path under the assets folder) of images and
// world sprites; "alpha" of canvas groups; "fillAmount" of images; "anchoredPosition" and
// "sizeDelta" (2 floats each) of interface rectangles.
#include <algorithm>

#include "engine/anim/ModuleProperties.h"
#include "engine/anim/Property.h"
#include "engine/anim/SkeletonImage.h"
#include "engine/render/Resources.h"
#include "engine/render/Views.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"

namespace engine::anim {

// The order of these calls matters: a lookup takes the first entry in the table whose name matches
// and whose component is on the node. On a node with both a ui::Image and a SpriteView, "color"
// therefore binds to the image. A second call would append the whole set again.
void RegisterModuleProperties() {
  RegisterColorProperty<ui::Image>([](ui::Image& i, Color c) { i.color = c; },
                                   [](const ui::Image& i) { return i.color; });
  // An empty name clears the sprite instead of loading one. There is no getter, which a text
  // property can do without, since its value is always replaced whole.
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
  // alpha is stored as given, without the clamp that fillAmount gets.
  RegisterProperty<ui::Group>(
      "alpha", PropertyKind::Floats, 1, [](ui::Group& g, const PropertyValue& v) { g.alpha = v.v[0]; },
      [](const ui::Group& g, PropertyValue& v) { v.v[0] = g.alpha; });
  // Clamped on write, so a curve that overshoots to 1.2 stores 1.
  RegisterProperty<ui::Image>(
      "fillAmount", PropertyKind::Floats, 1,
      [](ui::Image& i, const PropertyValue& v) { i.fillAmount = std::clamp(v.v[0], 0.0f, 1.0f); },
      [](const ui::Image& i, PropertyValue& v) { v.v[0] = i.fillAmount; });
  // The getter is what lets "anchoredPosition.x" resolve: the binding reads both floats, replaces
  // one and writes both back.
  RegisterProperty<ui::RectLayout>(
      "anchoredPosition", PropertyKind::Floats, 2,
      [](ui::RectLayout& r, const PropertyValue& v) {
        r.SetAnchoredPosition({v.v[0], v.v[1]});
      },
      [](const ui::RectLayout& r, PropertyValue& v) {
        const Vec2 p = r.anchoredPosition();
        v.v[0] = p.x;
        v.v[1] = p.y;
      });
  RegisterProperty<ui::RectLayout>(
      "sizeDelta", PropertyKind::Floats, 2,
      [](ui::RectLayout& r, const PropertyValue& v) {
        r.SetSizeDelta({v.v[0], v.v[1]});
      },
      [](const ui::RectLayout& r, PropertyValue& v) {
        const Vec2 s = r.sizeDelta();
        v.v[0] = s.x;
        v.v[1] = s.y;
      });
}

}  // namespace engine::anim
