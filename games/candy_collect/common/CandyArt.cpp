/*
 * Turns colour codes into asset names and fetches the sprites through Games::Kit::Asset.
 */
#include "games/candy_collect/common/CandyArt.h"

#include <cctype>
#include <string>

#include "games/candy_collect/common/CandyBoard.h"
#include "shell/kit/Art.h"

namespace Games::CandyCollectBoard::art {

namespace {

std::shared_ptr<engine::Sprite> Drawing(const std::string& name) {
  return Games::Kit::Asset("art/candy_collect/" + name);
}

// The file name's form of a colour ("pink").
std::string Lower(int code) {
  // ColourName gives an empty string for an unknown code, which would leave a name such as
  // "candy_"; colour 0 stands in for it.
  std::string s = ColourName(code < 0 || code >= kColourCount ? 0 : code);
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::shared_ptr<engine::Sprite> Candy(int code) { return Drawing("candy_" + Lower(code)); }
std::shared_ptr<engine::Sprite> ButtonCandy(int code) { return Drawing("button_candy_" + Lower(code)); }
// The colour keeps its capital here, unlike in the other names: CheckBoard and CandyTrigger
// compare the plate picture's name with the colour names.
std::shared_ptr<engine::Sprite> Plate(int code) {
  return Drawing("plates/" + ColourName(code < 0 || code >= kColourCount ? 0 : code));
}
std::shared_ptr<engine::Sprite> GlassFront() { return Drawing("glass_front"); }
std::shared_ptr<engine::Sprite> Button(int code) { return Drawing("button_" + Lower(code)); }
std::shared_ptr<engine::Sprite> Dropper() { return Drawing("dropper"); }

}  // namespace Games::CandyCollectBoard::art
