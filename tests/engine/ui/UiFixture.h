#pragma once
// Small builders for interface tests: a canvas and rectangles on it.
#include <string>

#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "support/Harness.h"

namespace uitest {

using namespace engine;
using namespace engine::ui;

// Screen pixels of a canvas point (canvas units, origin at the centre, y up) for the default
// headless screen (1920 x 1080 pixels, one pixel per unit).
inline Vec2 Px(float x, float y) { return {960 + x, 540 - y}; }

inline Node* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
  Node* n = Node::Create(name);
  n->Add<RectLayout>();
  auto* c = n->Add<Canvas>();
  c->sortingOrder = sortingOrder;
  return n;
}

// A fixed-size rectangle centred at `pos` (anchored at the parent's centre).
inline Node* MakeRect(Node* parent, const std::string& name, Vec2 pos, Vec2 size) {
  Node* n = Node::Create(name, parent);
  n->Add<RectLayout>()->Place({0.5f, 0.5f}, pos, size);
  return n;
}

inline Image* MakeImage(Node* parent, const std::string& name, Vec2 pos, Vec2 size, Color c = Color::White()) {
  Node* n = MakeRect(parent, name, pos, size);
  auto* img = n->Add<Image>();
  img->color = c;
  return img;
}

// Restores the headless screen size after a test changed it.
struct ScreenSizeGuard {
  ~ScreenSizeGuard() { Screen::SetPixelSize(1920, 1080); }
};

}  // namespace uitest
