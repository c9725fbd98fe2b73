#pragma once
// The order bubbles of a customer template, for both modes' customers (whose components name the
// bubbles and their pictures alike): one bubble per dish kind, each transparent until the order
// fades it in. The fries bubble shows the full box and the sauce, the hot-dog bubble the dish's
// layers with its toppings hidden until ordered, the sandwich and burger bubbles an exploded stack
// whose three filling pictures the order fills in from below.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "games/fastfood/common/FastFoodArt.h"
#include "games/fastfood/common/SceneParts.h"

namespace Games::FastFood {

// `at` is the bubbles' place from the customer's middle; `scale` their size; `sauce` the sauce
// picture shown until an order sets it.
template <class Customer>
void OrderBubbles(engine::Node* root, Customer* c, engine::Vec2 at, bool puffsRight, float scale,
                  const SpritePtr& sauce) {
  using engine::ui::Image;
  auto bubble = [&](const std::string& name) {
    Image* b = Bubble(root, name, at, puffsRight);
    b->node()->SetLocalScale({scale, scale, 1});
    return b;
  };
  Image* fries = bubble("FriesBubble");
  c->frechFriespopUpImg = fries;
  BubblePic(fries->node(), "Fries", art::Drawn("fries_box_full"), {-55, 0}, {140, 166});
  c->frechFriesSouce = BubblePic(fries->node(), "Souce", sauce, {85, -6}, {64, 144});

  Image* hot = bubble("HotDogBubble");
  c->hotDogPopUpImg = hot;
  const engine::Vec2 hs{250, 115};
  c->hotDogBreadDown = BubblePic(hot->node(), "BreadDown", art::Drawn("hotdog_bun_bottom"), {-45, -8}, hs);
  c->hotdogBun = BubblePic(hot->node(), "Bun", art::Drawn("sausage_grilled"), {-45, -3}, hs);
  c->hotdogCabage = BubblePic(hot->node(), "Cabage", art::Drawn("topping_cabbage"), {-45, 2}, hs, false);
  c->hotdogCheese = BubblePic(hot->node(), "Cheese", art::Drawn("topping_cheese"), {-45, 2}, hs, false);
  c->hotDogBreadUp = BubblePic(hot->node(), "BreadUp", art::Drawn("hotdog_bun_top"), {-45, 12}, hs);
  c->hotdogSouce = BubblePic(hot->node(), "Souce", sauce, {125, -6}, {56, 126});

  auto stack = [&](const std::string& name, SpritePtr bottom, SpritePtr top, engine::Ref<Image>& down,
                   std::vector<engine::Ref<Image>>& items, engine::Ref<Image>& up, engine::Ref<Image>& souce) {
    Image* b = bubble(name);
    down = BubblePic(b->node(), "BreadDown", std::move(bottom), {-45, -78}, {190, 58});
    for (int i = 0; i < 3; ++i)
      items.emplace_back(
          BubblePic(b->node(), "Item" + std::to_string(i), nullptr, {-45, -40.0f + 32 * i}, {180, 36}, false));
    up = BubblePic(b->node(), "BreadUp", std::move(top), {-45, 66}, {190, 66});
    souce = BubblePic(b->node(), "Souce", sauce, {125, -6}, {56, 126});
    return b;
  };
  c->sandwichPopupImg = stack("SandwichBubble", art::Drawn("toast_bottom"), art::Drawn("toast_top"),
                              c->sandwichBreadDown, c->sandwichItem, c->sandwichBreadUp, c->sandwichSouce);
  c->burgerPopupImg = stack("BurgerBubble", art::Drawn("bun_bottom"), art::Drawn("bun_top"), c->burgerBreadDown,
                            c->burgerItem, c->burgerBreadUp, c->burgerSouce);
}

// The fillings of both modes, in the order of the data models and of their buttons: the kind's
// number (the same in both modes), the drawing of its slice, and the emoji on its button (or, when
// null, the drawing there).
struct FillingLook {
  int type;
  const char* slice;
  const char* icon;
  const char* drawnIcon;
};
inline constexpr FillingLook kFillingLooks[] = {
    {0, "slice_egg", "egg", nullptr},         {1, "slice_aloo_tikki", "potato", nullptr},
    {2, "slice_cabbage", "lettuce", nullptr}, {3, "slice_onion", "onion", nullptr},
    {4, "slice_tomato", "tomato", nullptr},   {5, "slice_cheese", "cheese", nullptr},
    {6, "slice_meat", "meat", nullptr},       {7, "slice_beet", nullptr, "beet"},
};

// The picture on a filling's button.
inline SpritePtr IconOf(const FillingLook& f) { return f.icon ? art::Emoji(f.icon) : art::Drawn(f.drawnIcon); }

}  // namespace Games::FastFood
