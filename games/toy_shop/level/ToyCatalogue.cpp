/*
 * Holds the fixed table of toys, built once on the first call and shared by reference afterwards.
 */
#include "games/toy_shop/level/ToyCatalogue.h"

#include "games/toy_shop/common/ToyParts.h"

namespace Games::ToyCollect {

namespace {

// One name serves as both outline name and picture key, so this helper suits pieces whose loose
// part is named after its picture. The wheels are written out in full because two outlines share
// one picture.
ToyPiece Part(const std::string& name, engine::Vec2 center, engine::Vec2 size) {
  return {name, Games::ToyShop::PicturePath(name), center, size, false};
}

}  // namespace

// The position in the list is the toy's index, so reordering entries would break users of a fixed
// index such as kTruckToy. In the truck, two order rows ask for three parts (1 + 2), but five
// pieces are assembled: the gift and the ball are never ordered. In the other toys rows and pieces
// match in number.
const std::vector<ToyRecipe>& Toys() {
  static const std::vector<ToyRecipe> toys = {
      {"Teddy bear",
       {{"Toy1_part1", 1}, {"Toy1_part2", 1}, {"Toy1_part4", 1}, {"Toy1_part5", 1}},
       {Part("Toy1_part4", {0, -20}, {420, 120}), Part("Toy1_part5", {0, -190}, {300, 130}),
        Part("Toy1_part2", {0, -60}, {260, 280}), Part("Toy1_part1", {0, 170}, {300, 260})}},
      {"Robot",
       {{"Toy2_part1", 1}, {"Toy2_part2", 1}, {"Toy2_part3", 1}, {"Toy2_part4", 1}, {"Toy2_part5", 1}},
       {Part("Toy2_part5", {0, -235}, {220, 170}), Part("Toy2_part3", {-190, -40}, {110, 220}),
        Part("Toy2_part4", {190, -40}, {110, 220}), Part("Toy2_part2", {0, -30}, {270, 260}),
        Part("Toy2_part1", {0, 200}, {240, 200})}},
      {"Rocket",
       {{"Toy3_part1", 1}, {"Toy3_part2", 1}},
       {Part("Toy3_part2", {0, -175}, {330, 170}), Part("Toy3_part1", {0, 20}, {200, 460})}},
      {"Truck",
       {{"Toy4_part2", 1}, {"Toy4_part3", 2}},
       {Part("Toy4_part2", {0, 20}, {560, 300}),
        {"TruckGift", "art/emoji/gift", {-170, 100}, {140, 140}, false},
        {"TruckBall", "art/emoji/soccer_ball", {-30, 85}, {110, 110}, false},
        {"TruckWheelOne", Games::ToyShop::PicturePath("Toy4_part3"), {-150, -130}, {140, 140}, true},
        {"TruckWheelTwo", Games::ToyShop::PicturePath("Toy4_part3"), {170, -130}, {140, 140}, true}}},
      {"Train",
       {{"Toy5_part1", 1}, {"Toy5_part2", 1}, {"Toy5_part3", 1}, {"Toy5_part4", 1}},
       {Part("Toy5_part4", {0, -170}, {520, 130}), Part("Toy5_part1", {0, -10}, {560, 300}),
        Part("Toy5_part2", {-170, 190}, {100, 140}), Part("Toy5_part3", {150, 175}, {240, 70})}},
  };
  return toys;
}

}  // namespace Games::ToyCollect
