#pragma once
// What both juice scenes share: the fruits of the shelf and the recipes (their pictures, names and
// colours), the pictures of the game, and the builders of the pieces both scenes are made of (the
// camera and canvas with the kitchen behind the play area, the counter, the shelf, the blender
// with its jug, lids and power buttons, the two cartons, the glass, the tutorial hand and the
// particles). Each mode's builder puts its own components on these pieces.
//
// Positions and sizes are in the play area's units: the interface's 1920 x 1080 reference units,
// origin at the middle of the screen, y up. A world unit of the game logic is one of these units.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasParticles.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "shell/kit/Art.h"

namespace Games::Juice {

// ---- pictures

// One of the game's own drawings (assets/art/juice/, tools/art/make_juice.mjs):
// milk_carton, soya_milk, blender_lid, cutting_board.
inline std::shared_ptr<engine::Sprite> Drawn(const std::string& name) { return Kit::Asset("art/juice/" + name); }
std::shared_ptr<engine::Sprite> MilkSprite();
std::shared_ptr<engine::Sprite> SoyaSprite();

// ---- data

// A fruit of the shelf: its name (as the recipes name it), its emoji and the kind of its cutting
// popup (the level's fruit kinds: Apple 0, Guava 1, Lamon 2, Kiwi 3, PineApple 4, Strawbarry 5,
// WaterMalon 6, Banana 7).
struct FruitRow {
  const char* name;
  const char* emoji;
  int kind;
};
inline constexpr FruitRow kShelfFruits[] = {
    {"Apple", "apple", 0},          {"Lamon", "lemon", 2},      {"Kiwi", "kiwi", 3},  {"PineApple", "pineapple", 4},
    {"Strawbarry", "strawberry", 5}, {"WaterMalon", "watermelon", 6}, {"Banana", "banana", 7},
};
// The shelf fruit of that name (null when none).
const FruitRow* FindFruit(const std::string& name);

// A recipe: one or two fruits and milk, or one fruit with milk and then soya milk; its three order
// pictures follow from that (fruit, second fruit or milk, milk or soya milk).
struct RecipeRow {
  const char* fruitName1;
  const char* fruitName2;  // "" with one fruit
  int fruitCount;
  int milkCount;
  engine::Color juiceColor;
};
inline constexpr RecipeRow kRecipes[] = {
    {"Strawbarry", "Banana", 2, 1, engine::Color::Rgb(0xFF8FAB)},
    {"Kiwi", "", 1, 2, engine::Color::Rgb(0x9BD65B)},
    {"WaterMalon", "Strawbarry", 2, 1, engine::Color::Rgb(0xF25C6E)},
    {"PineApple", "", 1, 2, engine::Color::Rgb(0xFFD23F)},
    {"Apple", "Banana", 2, 1, engine::Color::Rgb(0xF4A261)},
    {"Lamon", "Kiwi", 2, 1, engine::Color::Rgb(0xD7EE6A)},
};
// The three order pictures of a recipe.
struct RecipePictures {
  std::shared_ptr<engine::Sprite> fruit, randomItem, milk;
};
RecipePictures PicturesOf(const RecipeRow& recipe);

// A recipe as both modes' recipe tables hold it: its order pictures, the juice's colour, the
// fruits by name and the numbers of fruits and cartons.
struct MainItemsModel {
  std::shared_ptr<engine::Sprite> fruit;
  std::shared_ptr<engine::Sprite> randomItem;
  std::shared_ptr<engine::Sprite> milk;
  engine::Color juiceColor;
  std::string fruitName1;
  std::string fruitName2;
  int fruitCount = 1;
  int milkCount = 1;
};
// Every recipe of kRecipes, in its order, with its pictures.
std::vector<MainItemsModel> AuthoredRecipes();

// ---- the pieces of a scene

struct Stage {
  engine::Node* root = nullptr;
  engine::Node* canvasNode = nullptr;  // the camera canvas with everything of the game
  engine::ui::Group* canvasGroup = nullptr;
  engine::Node* play = nullptr;       // the play area, stretched over the canvas
  engine::Node* templates = nullptr;  // inactive: the templates copied during play
};
// The scene's camera and canvas, the kitchen picture and the play area; `name` names the root.
Stage BuildStage(const std::string& name);

// Where a piece stands in its parent, x and y.
inline engine::Vec2 Local(const engine::Node* n) { return n->localPosition().xy(); }

// The counter across the bottom of the screen.
void BuildCounter(engine::Node* play);
// The wall shelf's plank at `pos`, `width` units long.
void BuildWallShelf(engine::Node* play, engine::Vec2 pos, float width);

// The blender and its jug, all below the group `mixer`. The jug's three parts rest under their
// home parents; `cup` is the jug's handle for dragging (a Draggable with a nested canvas, its touch
// area over the jug) that the parts are put under for the pour.
struct Blender {
  engine::ui::Group* mixer = nullptr;
  engine::Node* backParent = nullptr;
  engine::Node* juiceParent = nullptr;
  engine::Node* frontParent = nullptr;
  engine::Node* backPart = nullptr;
  engine::ui::Image* juice = nullptr;  // the jug's juice (fill 0..1, tinted)
  engine::Node* frontPart = nullptr;
  engine::ui::Image* milk = nullptr;   // the milk in the jug (fill 0..1)
  engine::Node* inJug = nullptr;       // a spot inside the jug, drawn between back and front
  engine::Node* cup = nullptr;
  engine::Node* lidSpot = nullptr;     // the lid's place on the jug
  engine::Node* mouth = nullptr;       // above the jug's mouth
  engine::ui::Button* powerOn = nullptr;
  engine::ui::Button* powerOff = nullptr;
  engine::anim::Animator* animator = nullptr;  // states "Idel" (at rest) and "Tap" (running)
};
Blender BuildBlender(engine::Node* play, engine::Vec2 pos);

// A lid button (the blender lid's picture) at `pos`.
engine::ui::Button* MakeLid(engine::Node* parent, const std::string& name, engine::Vec2 pos);

// A carton the player drags (milk or soya milk), with a nested canvas to raise it while carried.
engine::Node* MakeCarton(engine::Node* parent, const std::string& name, bool soya, engine::Vec2 pos);

// The serving glass: a Draggable with a group, its juice (`juice`, fill 0..1) inside.
struct Glass {
  engine::Node* node = nullptr;
  engine::ui::Group* group = nullptr;
  engine::ui::Image* juice = nullptr;
};
Glass MakeGlass(engine::Node* parent, engine::Vec2 pos);

// A shelf fruit: an invisible touch area, its picture on the shelf and its drag picture (shown
// while carried, `held`). Both show the fruit's emoji sprite.
struct ShelfFruit {
  engine::Node* node = nullptr;
  engine::ui::Image* held = nullptr;
  std::shared_ptr<engine::Sprite> sprite;
};
ShelfFruit MakeShelfFruit(engine::Node* shelf, const FruitRow& fruit, engine::Vec2 pos, engine::Vec2 size);

// The tutorial hand above everything of the canvas (its image starts disabled).
engine::ui::Image* MakeHand(engine::Node* canvasNode);

// The burst of a finished step, the milk pour, the juice pour and the end confetti.
engine::ui::CanvasParticleSystem* DoneBurst(engine::Node* parent);
engine::ui::CanvasParticleSystem* PourStream(engine::Node* parent, const std::string& name, engine::Vec2 pos,
                                             engine::Color colour);
engine::ui::CanvasParticleSystem* Confetti(engine::Node* parent);

// The lookup of a shelf or order picture by the fruit's name, for the scenes' checks.
std::shared_ptr<engine::Sprite> FruitSprite(const std::string& name);

}  // namespace Games::Juice
