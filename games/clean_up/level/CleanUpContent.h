#pragma once
// What the clean-up level is made of: the waste of the first part with the dustbin each piece
// belongs in, and the three matching sets of the second part (each piece has a place of its own
// name). Positions are in the play field's units (1920 x 1080 reference, origin at the centre of
// the part); the second part stands 1400 units to the right of the first.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Games::CleanUp::content {

struct Bin {
  std::string name;     // the place's object name, e.g. "RedDustbin"
  std::string tag;      // the kind it takes: "Red", "Blue" or "Pink"
  std::string picture;  // shape of the bin
  std::string hint;     // emoji on the bin: what goes in
  int index;            // the bin index of its burst (0 red, 1 blue, 2 pink)
  engine::Vec2 pos;
};

struct Waste {
  std::string name;     // object name
  std::string tag;      // the bin kind it belongs in
  std::string picture;  // asset path below "art/"
  engine::Vec2 pos;
};

struct SetPiece {
  std::string name;     // object name of the piece and of its place
  std::string picture;  // asset path below "art/"
  engine::Vec2 place;   // where its place is
  engine::Vec2 pos;     // where the piece lies at the start
};

struct MatchingSet {
  std::string name;   // "Toys", "Kitchen", "Bath"
  std::string shelf;  // words on the shelf's sign
  std::vector<SetPiece> pieces;
};

inline constexpr float kSecondPartX = 1400;
inline constexpr engine::Vec2 kBinSize{330, 400};
inline constexpr engine::Vec2 kWasteSize{190, 190};
inline constexpr engine::Vec2 kPieceSize{210, 210};
inline constexpr engine::Vec2 kPlaceSize{230, 230};

const std::vector<Bin>& Bins();
const std::vector<Waste>& WasteItems();
// The sets of the second part, in the order of their numbers 1 to 3.
const std::vector<MatchingSet>& MatchingSets();

}  // namespace Games::CleanUp::content
