#pragma once
// Small makers of interface objects for the game scenes' builders. Positions and sizes are in
// canvas units, anchored at the parent's centre.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"

namespace Games::Kit {

// An empty rectangle.
engine::Node* Box(engine::Node* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                  engine::Vec2 pivot = {0.5f, 0.5f});
// A picture keeping its aspect; it lets touches through unless `touches`.
engine::ui::Image* Picture(engine::Node* parent, const std::string& name, std::shared_ptr<engine::Sprite> sprite,
                           engine::Vec2 pos, engine::Vec2 size, bool touches = false);
// An empty rectangle filling its parent.
engine::Node* Stretch(engine::Node* parent, const std::string& name);
// A piece the player drags: its look (catches the touch), a nested canvas to raise it while held,
// and its Draggable.
engine::Node* Piece(engine::Node* parent, const std::string& name, std::shared_ptr<engine::Sprite> look,
                    engine::Vec2 pos, engine::Vec2 size);
// The tutorial hand's picture ("art/emoji/hand_up"), drawn in a canvas of its own at
// `kTutorialHandSorting`, above the play and what is carried (a scene's popups draw above that),
// with its pivot at the finger tip; touches go through it.
inline constexpr int kTutorialHandSorting = 50;
engine::ui::Image* TutorialHandPicture(engine::Node* parent, float size = 130);

// The camera of a game scene and its interface canvas drawn by it, with the group over the whole
// canvas (the scene's `canvas` setting), as children of `root` named "<prefix>Camera" and
// "<prefix>Canvas".
struct SceneCanvas {
  engine::Node* canvasNode = nullptr;
  engine::ui::Group* group = nullptr;
};
SceneCanvas CameraAndCanvas(engine::Node* root, const std::string& prefix, engine::Color clear);
// The inactive holder "Templates" under a canvas: the pieces copied at play time wait there and
// never run or draw.
engine::Node* Templates(engine::Node* canvasNode);

// A round button ("art/shapes/round_button") with an icon on it.
engine::ui::Button* RoundButton(engine::Node* parent, const std::string& name, std::shared_ptr<engine::Sprite> icon,
                                engine::Vec2 pos, float size);

}  // namespace Games::Kit
