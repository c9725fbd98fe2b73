#pragma once
// The two shelf templates of both modes, whose components name their pieces alike: the start
// shelf with the first piece of every dish, and the top-bread shelf. Each piece stands where its
// spot says, its picture on the shelf and its drag picture while carried.
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "games/fastfood/common/FastFoodArt.h"
#include "games/fastfood/common/SceneParts.h"
#include "shell/kit/SceneMakers.h"

namespace Games::FastFood {

struct ShelfSpot {
  engine::Vec2 pos;
  engine::Vec2 size;
};

struct StartShelfSpots {
  engine::Vec2 shelf;
  ShelfSpot friesBox, friesitem, hotDogBreadDown, hotDogBun, sandwichBreadDown, burgerBreadDown;
};

struct TopShelfSpots {
  engine::Vec2 shelf;
  ShelfSpot hotDogBreadUp, sandwichBreadUp, burgerBreadUp;
};

// The piece type a shelf's field refers to.
template <class RefField>
using PieceOf = std::remove_pointer_t<decltype(std::declval<const RefField&>().get())>;

// The start shelf "FoodShelf" under `templates`, with its component `Shelf`.
template <class Shelf>
engine::Node* StartShelf(engine::Node* templates, const StartShelfSpots& at) {
  using engine::ui::Image;
  engine::Node* root = Kit::Box(templates, "FoodShelf", {0, 0}, at.shelf);
  auto* shelf = root->template Add<Shelf>();
  {
    engine::Node* n = ShelfNode(root, "FriesBox", art::Drawn("fries_box_empty"), at.friesBox.pos, at.friesBox.size);
    auto* item = n->template Add<PieceOf<decltype(shelf->friesBox)>>();
    item->stock = n->Find("Stock")->template Get<Image>();
    item->boxImg = HeldPicture(n, at.friesBox.size);
    item->box = art::Drawn("fries_box_empty");
    shelf->friesBox = item;
  }
  {
    engine::Node* n = ShelfNode(root, "Friesitem", art::Drawn("fries_raw"), at.friesitem.pos, at.friesitem.size);
    auto* item = n->template Add<PieceOf<decltype(shelf->friesitem)>>();
    item->stock = n->Find("Stock")->template Get<Image>();
    item->friesImg = HeldPicture(n, at.friesitem.size);
    item->fries = art::Drawn("fries_raw");
    shelf->friesitem = item;
  }
  shelf->hotDogBreadDown = ShelfPiece<PieceOf<decltype(shelf->hotDogBreadDown)>>(
      root, "HotDogBreadDown", art::Drawn("hotdog_bun_bottom"), at.hotDogBreadDown.pos, at.hotDogBreadDown.size);
  {
    auto* bun = ShelfPiece<PieceOf<decltype(shelf->hotDogBun)>>(root, "HotDogBun", art::Drawn("sausage_raw"),
                                                                 at.hotDogBun.pos, at.hotDogBun.size);
    bun->bunBurn = art::Drawn("sausage_grilled");
    shelf->hotDogBun = bun;
  }
  shelf->sandwichBreadDown = ShelfPiece<PieceOf<decltype(shelf->sandwichBreadDown)>>(
      root, "SandwichBreadDown", art::Drawn("toast_bottom"), at.sandwichBreadDown.pos, at.sandwichBreadDown.size);
  shelf->burgerBreadDown = ShelfPiece<PieceOf<decltype(shelf->burgerBreadDown)>>(
      root, "BurgerBreadDown", art::Drawn("bun_bottom"), at.burgerBreadDown.pos, at.burgerBreadDown.size);
  return root;
}

// The top-bread shelf "BreadUpShelf" under `templates`, with its component `Shelf`.
template <class Shelf>
engine::Node* TopBreadShelf(engine::Node* templates, const TopShelfSpots& at) {
  engine::Node* root = Kit::Box(templates, "BreadUpShelf", {0, 0}, at.shelf);
  auto* shelf = root->template Add<Shelf>();
  shelf->hotDogBreadUpDrag = ShelfPiece<PieceOf<decltype(shelf->hotDogBreadUpDrag)>>(
      root, "HotDogBreadUpDrag", art::Drawn("hotdog_bun_top"), at.hotDogBreadUp.pos, at.hotDogBreadUp.size);
  shelf->sandWichBreadUpDrag = ShelfPiece<PieceOf<decltype(shelf->sandWichBreadUpDrag)>>(
      root, "SandWichBreadUpDrag", art::Drawn("toast_top"), at.sandwichBreadUp.pos, at.sandwichBreadUp.size);
  shelf->burgerBreadUpDrag = ShelfPiece<PieceOf<decltype(shelf->burgerBreadUpDrag)>>(
      root, "BurgerBreadUpDrag", art::Drawn("bun_top"), at.burgerBreadUp.pos, at.burgerBreadUp.size);
  return root;
}

}  // namespace Games::FastFood
