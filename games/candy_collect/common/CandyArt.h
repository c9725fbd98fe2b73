#pragma once
// The candy-collect pictures: our own drawings in assets/art/candy_collect/ (written by
// tools/art/make_candy_collect.mjs). Each picture's size is in interface units; the board draws
// them in the world at a hundredth of it (kPictureScale), one world unit being 100 interface units.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace Games::CandyCollectBoard::art {

// World units per picture unit on the board.
inline constexpr float kPictureScale = 0.01f;
// World sizes of a dropped candy, a glass (its inside and its front) and a colour button.
inline constexpr engine::Vec2 kCandySize{0.96f, 0.6f};
inline constexpr engine::Vec2 kGlassSize{2.24f, 3.42f};
inline constexpr float kButtonSize = 1.7f;

// A wrapped candy of that colour code (0..5), as dropped, and the smaller one on its button.
std::shared_ptr<engine::Sprite> Candy(int code);
std::shared_ptr<engine::Sprite> ButtonCandy(int code);
// The coloured inside of a glass, named after its colour ("Pink", ...).
std::shared_ptr<engine::Sprite> Plate(int code);
// The clear front of a glass (its rim and shine), drawn over the candies.
std::shared_ptr<engine::Sprite> GlassFront();
// A colour button: a thick ring of the colour round a white middle.
std::shared_ptr<engine::Sprite> Button(int code);
// The candy jar over the conveyor, its mouth at the bottom.
std::shared_ptr<engine::Sprite> Dropper();

}  // namespace Games::CandyCollectBoard::art
