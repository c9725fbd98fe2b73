/*
 * Builds interface nodes in small steps that rest on each other: a box is a node with a placed
 * layout, a picture is a box with an image, and a draggable piece or a round button is a picture
 * with more components on it. The camera, the stretched rectangle, the template holder and the
 * hand create their nodes directly, since they need another layout. The makers keep no state; what
 * they build hangs under the node passed in.
 */
#include "shell/kit/SceneMakers.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/RectLayout.h"
#include "shell/kit/Art.h"

namespace Games::Kit {

using engine::Node;
using engine::Vec2;

Node* Box(Node* parent, const std::string& name, Vec2 pos, Vec2 size, Vec2 pivot) {
  Node* n = Node::Create(name, parent);
  n->Add<engine::ui::RectLayout>()->Place({0.5f, 0.5f}, pos, size, pivot);
  return n;
}

engine::ui::Image* Picture(Node* parent, const std::string& name, std::shared_ptr<engine::Sprite> sprite, Vec2 pos,
                           Vec2 size, bool touches) {
  Node* n = Box(parent, name, pos, size);
  auto* img = n->Add<engine::ui::Image>(std::move(sprite));
  img->preserveAspect = true;
  img->catchesTouches = touches;
  return img;
}

Node* Stretch(Node* parent, const std::string& name) {
  Node* n = Node::Create(name, parent);
  n->Add<engine::ui::RectLayout>()->Stretch();
  return n;
}

// The picture is made with touches on, because the drag has to start from a touch that its image
// catches.
Node* Piece(Node* parent, const std::string& name, std::shared_ptr<engine::Sprite> look, Vec2 pos, Vec2 size) {
  Node* n = Picture(parent, name, std::move(look), pos, size, true)->node();
  n->Add<engine::ui::Canvas>();
  n->Add<engine::ui::Draggable>();
  return n;
}

// With a size of 100 the base is 100 x 103 and the icon 62 x 62, raised by 3. The icon keeps the
// default of letting touches through, so a press on it still reaches the button's own image.
engine::ui::Button* RoundButton(Node* parent, const std::string& name, std::shared_ptr<engine::Sprite> icon, Vec2 pos,
                                float size) {
  engine::ui::Image* base = Picture(parent, name, Shape("round_button"), pos, {size, size * 1.03f}, true);
  auto* button = base->node()->Add<engine::ui::Button>();
  Picture(base->node(), "Icon", std::move(icon), {0, size * 0.03f}, {size * 0.62f, size * 0.62f});
  return button;
}

engine::ui::Image* TutorialHandPicture(Node* parent, float size) {
  Node* hand = Node::Create("TutorialHand", parent);
  // The pivot, not the centre, lands on the given position. At the default size of 130 it lies
  // 58.5 units across and 124.8 along the height, so moving the node moves the finger tip.
  hand->Add<engine::ui::RectLayout>()->Place({0.5f, 0.5f}, {0, 0}, {size, size}, {0.45f, 0.96f});
  auto* handCanvas = hand->Add<engine::ui::Canvas>();
  handCanvas->overrideSorting = true;
  handCanvas->sortingOrder = kTutorialHandSorting;
  auto* img = hand->Add<engine::ui::Image>(Emoji("hand_up"));
  img->preserveAspect = true;
  img->catchesTouches = false;
  return img;
}

// The camera is made first because the canvas is then pointed at it.
SceneCanvas CameraAndCanvas(Node* root, const std::string& prefix, engine::Color clear) {
  Node* camNode = Node::Create(prefix + "Camera", root);
  auto* camera = camNode->Add<engine::Camera>();
  camera->depth = 0;
  camera->backgroundColor = clear;
  Node* canvasNode = Node::Create(prefix + "Canvas", root);
  canvasNode->Add<engine::ui::RectLayout>();
  auto* canvas = canvasNode->Add<engine::ui::Canvas>();
  canvas->mode = engine::ui::CanvasMode::Camera;
  canvas->camera = camera;
  return {canvasNode, canvasNode->Add<engine::ui::Group>()};
}

Node* Templates(Node* canvasNode) {
  Node* n = Node::Create("Templates", canvasNode);
  n->Add<engine::ui::RectLayout>();
  // Switched off while still empty, so whatever is added later starts under an inactive parent.
  n->SetActive(false);
  return n;
}

}  // namespace Games::Kit
