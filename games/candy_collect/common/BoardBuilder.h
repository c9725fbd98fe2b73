#pragma once
// The builder of the board both candy-collect scenes share: the camera (one world unit is 100
// interface units: orthographic size 5.4), the scene's physics (one unit per metre, gravity
// 9.81 units/s^2 down, the board's layers), the background, the dropper, the candy pool, the two
// strips of glasses and the belt, the kill zone and the six colour buttons.
#include <array>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "games/candy_collect/common/CandyBoard.h"

namespace Games::CandyCollectBoard {

// Figures of the board, in world units.
namespace Figures {
inline constexpr float kOrthographicSize = 5.4f;
inline constexpr float kStripWrap = 24.0f;  // a strip's wrap length (8 glasses)
inline constexpr float kGlassSpacing = 3.0f;
inline constexpr int kGlassesPerStrip = 8;
inline constexpr float kBeltSpeed = 1.2f;     // glasses move right at this speed
inline constexpr float kGlassBottom = -2.2f;  // y of the glasses' bottoms (the belt's top)
inline constexpr float kDropperY = 2.6f;      // the dropper; candies appear 0.5 above it
inline constexpr float kButtonsY = -4.15f;
inline constexpr float kButtonSpacing = 2.15f;
}  // namespace Figures

struct Board {
  engine::Camera* camera = nullptr;
  engine::Node* candyBtnObj = nullptr;               // holds the six colour buttons
  std::array<engine::CircleCollider*, 6> buttons{};  // by colour code
  engine::Node* scrollOneObj = nullptr;              // the two strips of glasses
  engine::Node* scrollTwoObj = nullptr;
  ScrollingObject* belt = nullptr;  // the belt under the glasses
  ObjectPooler* pool = nullptr;
  engine::Node* world = nullptr;  // root of the board's world objects
};

// Builds the board under `root` for the mode's manager (which gets its pictures and dropper).
Board BuildBoard(engine::Scene& scene, engine::Node* root, BoardManager* manager);

// Gives a mode's scene controller the board's pieces it switches on and off.
template <class Controller>
void AttachBoard(Controller* c, const Board& b) {
  c->candyBtnObj = b.candyBtnObj;
  c->scrollOneObj = b.scrollOneObj;
  c->scrollTwoObj = b.scrollTwoObj;
  c->scrollingObject = b.belt;
  c->pink = b.buttons[0];
  c->purple = b.buttons[1];
  c->blue = b.buttons[2];
  c->green = b.buttons[3];
  c->yellow = b.buttons[4];
  c->red = b.buttons[5];
}

// A burst of stars of the given colours in the world (a catch in a glass).
engine::ParticleSystem* StarBurst(engine::Node* parent, const std::string& name, engine::Vec3 pos, engine::Color a,
                                  engine::Color b, float size = 0.35f);

}  // namespace Games::CandyCollectBoard
