#pragma once
// The customer figures for game scenes: the looks listed in assets/skeletons/customers.json and a
// builder that puts one on screen as an interface skeleton figure.
//
//   auto looks = Games::CustomerLooks();                       // for a controller's look list
//   auto* figure = Games::MakeCustomerFigure(slot, -1);         // a random look
//   auto* rig = figure->node()->Add<LeftCustomerRig>();
//   rig->character = figure;
//   rig->IdelAnim();
//   // another look later:
//   figure->skeletonData = looks[2];
//   figure->Clear();
//   figure->Initialize(true);
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonImage.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace Games {

// Every customer look, in the order of customers.json (loaded once; a look that fails to load is
// logged and left out). Empty when the index cannot be read.
const std::vector<std::shared_ptr<const engine::anim::SkeletonModel>>& CustomerLooks();

// Look number `look` of CustomerLooks(); a negative number draws one at random, a number past the
// end counts round again. Null when there are no looks.
std::shared_ptr<const engine::anim::SkeletonModel> CustomerLook(int look);

// A child "Customer" of `parent` with a rectangle of `size` interface units centred on the
// parent's pivot and a skeleton figure showing look `look` (as CustomerLook), breathing in Idle
// until a rig takes it over.
engine::anim::SkeletonImage* MakeCustomerFigure(engine::Node* parent, int look = -1,
                                                engine::Vec2 size = {380, 600});

}  // namespace Games
