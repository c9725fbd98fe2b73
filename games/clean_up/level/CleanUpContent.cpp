/*
 * Holds the tables from which the level's bins, waste and matching sets are built. Each list is
 * made once, on the first call, and handed out by reference, so it stays valid for later callers.
 * The tables depend on each other: a waste tag has to equal a bin tag, and the order of the
 * matching sets gives their numbers.
 */
#include "games/clean_up/level/CleanUpContent.h"

namespace Games::CleanUp::content {

// The index picks both the burst's colour and its slot on the view controller from arrays of
// three, so it has to stay within 0 to 2 and differ for each bin.
const std::vector<Bin>& Bins() {
  static const std::vector<Bin> bins = {
      {"RedDustbin", "Red", "shapes/dustbin_red", "emoji/apple", 0, {-560, 150}},
      {"BlueDustbin", "Blue", "shapes/dustbin_blue", "emoji/newspaper", 1, {0, 150}},
      {"PinkDustbin", "Pink", "shapes/dustbin_pink", "shapes/soda_can", 2, {560, 150}},
  };
  return bins;
}

const std::vector<Waste>& WasteItems() {
  // Mixed along the floor, so that no two neighbours go into the same bin.
  static const std::vector<Waste> items = {
      {"AppleCore", "Red", "shapes/apple_core", {-750, -330}},
      {"Newspaper", "Blue", "emoji/newspaper", {-450, -360}},
      {"PlasticBottle", "Pink", "shapes/plastic_bottle", {-150, -330}},
      {"BananaPeel", "Red", "shapes/banana_peel", {150, -360}},
      {"CrumpledPaper", "Blue", "shapes/crumpled_paper", {450, -330}},
      {"SodaCan", "Pink", "shapes/soda_can", {750, -360}},
  };
  return items;
}

const std::vector<MatchingSet>& MatchingSets() {
  // No piece lies in the column of its own place: the teddy bear's place is the leftmost, at x
  // -495, while the piece starts at the far right, at 600.
  static const std::vector<MatchingSet> sets = {
      {"Toys",
       "Toys",
       {{"TeddyBear", "emoji/teddy_bear", {-495, 200}, {600, -350}},
        {"Ball", "emoji/soccer_ball", {-165, 200}, {-600, -330}},
        {"ToyCar", "emoji/car", {165, 200}, {-200, -360}},
        {"Doll", "emoji/doll", {495, 200}, {200, -330}}}},
      {"Kitchen",
       "Kitchen",
       {{"Bowl", "emoji/bowl", {-495, 200}, {200, -350}},
        {"Spoon", "emoji/spoon", {-165, 200}, {600, -330}},
        {"Cup", "emoji/tumbler", {165, 200}, {-600, -360}},
        {"Plate", "emoji/plate_cutlery", {495, 200}, {-200, -330}}}},
      {"Bath",
       "Bath time",
       {{"Soap", "emoji/soap", {-495, 200}, {-200, -350}},
        {"Sponge", "emoji/sponge", {-165, 200}, {200, -330}},
        {"Lotion", "emoji/lotion_bottle", {165, 200}, {600, -360}},
        {"Bucket", "emoji/bucket", {495, 200}, {-600, -330}}}},
  };
  return sets;
}

}  // namespace Games::CleanUp::content
