#include "support/Layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/RectLayout.h"

namespace testing_support {

using engine::Node;
using engine::Vec2;
using engine::ui::Rect;

namespace {

std::string Describe(const Node* n) {
  std::string path = n->name;
  for (const Node* p = n->parent(); p && path.size() < 120; p = p->parent()) path = p->name + "/" + path;
  return "\"" + path + "\"";
}

std::string Describe(const Rect& r) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.0f, %.0f, %.0f x %.0f)", r.x, r.y, r.width, r.height);
  return text;
}

// A control a touch may reach: a button that can be pressed, an enabled drag piece.
bool IsControl(const Node* n) {
  if (!n->activeInHierarchy()) return false;
  if (auto* b = n->Get<engine::ui::Button>(); b && b->enabled() && b->IsInteractable()) return true;
  if (auto* d = n->Get<engine::ui::Draggable>(); d && d->enabled()) return true;
  return false;
}

// The control that a touch on `n` goes to: `n` or the nearest control above it.
const Node* ControlOf(const Node* n) {
  for (; n; n = n->parent())
    if (IsControl(n)) return n;
  return nullptr;
}

void Collect(Node* n, std::vector<Node*>& controls, std::vector<Node*>& labels) {
  if (!n->activeInHierarchy()) return;
  if (IsControl(n) && n->Get<engine::ui::RectLayout>()) controls.push_back(n);
  if (n->Get<engine::ui::Label>()) labels.push_back(n);
  for (const auto& c : n->children()) Collect(c.get(), controls, labels);
}

// The alpha an element is seen at: its colour's times every group above it.
float SeenAlpha(const Node* n, float own) {
  float a = own;
  for (const Node* p = n; p; p = p->parent())
    if (auto* g = p->Get<engine::ui::Group>()) a *= g->alpha;
  return a;
}

bool Within(const Node* n, const Node* root) {
  for (; n; n = n->parent())
    if (n == root) return true;
  return false;
}

float Area(const Rect& r) { return std::max(0.0f, r.width) * std::max(0.0f, r.height); }

}  // namespace

std::vector<std::string> LayoutProblems(const LayoutCheck& check) {
  std::vector<std::string> problems;
  auto problem = [&](const std::string& what) { problems.push_back(check.moment + ": " + what); };
  engine::ui::InterfaceSystem::UpdateLayout();

  std::vector<Node*> controls, labels;
  for (Node* root : engine::AllRootNodes()) Collect(root, controls, labels);
  // What is drawn now (seen at all): a control or text that is not drawn (a hidden view's) is not
  // in play.
  const std::vector<engine::ui::Graphic*> order = engine::ui::InterfaceSystem::DrawOrder();
  std::vector<const Node*> drawn;
  for (engine::ui::Graphic* g : order)
    if (SeenAlpha(g->node(), g->color.a) >= 0.05f) drawn.push_back(g->node());
  auto isDrawn = [&](const Node* n) {
    for (const Node* d : drawn)
      if (Within(d, n)) return true;
    return false;
  };
  const Rect screen{0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};

  // What a touch reaches at the points of each control.
  constexpr int kGrid = 12;
  for (Node* c : controls) {
    const Rect r = c->Get<engine::ui::RectLayout>()->screenRect();
    if (Area(r) <= 0 || !isDrawn(c)) continue;
    int reached = 0, blocked = 0, samples = 0;
    std::map<const Node*, int> coveredBy;
    for (int i = 0; i < kGrid; ++i)
      for (int j = 0; j < kGrid; ++j) {
        const Vec2 p{r.x + r.width * (i + 0.5f) / kGrid, r.y + r.height * (j + 0.5f) / kGrid};
        if (!screen.Contains(p)) continue;
        ++samples;
        const Node* top = engine::ui::InterfaceSystem::Pick(p);
        const Node* owner = top ? ControlOf(top) : nullptr;
        if (owner && (Within(owner, c) || Within(c, owner))) {
          ++reached;
        } else if (owner) {
          ++coveredBy[owner];
        } else {
          ++blocked;
        }
      }
    int byControls = 0;
    for (const auto& [other, n] : coveredBy) byControls += n;
    // A control parked off the screen, or behind a layer that takes the touches (a popup's tint),
    // is not in play.
    if (samples == 0 || blocked * 2 > samples) continue;
    if (r.x < screen.x - 1 || r.y < screen.y - 1 || r.xMax() > screen.xMax() + 1 || r.yMax() > screen.yMax() + 1)
      problem("the control " + Describe(c) + " " + Describe(r) + " is not wholly on the screen " + Describe(screen));
    const int all = kGrid * kGrid;
    auto inPopup = [&](const Node* n) {
      for (const Node* p : check.popups)
        if (Within(n, p)) return true;
      return false;
    };
    for (const auto& [other, n] : coveredBy)
      // An open popup stands over the play: its own controls may cover the game's.
      if (n * 5 > all && !(inPopup(other) && !inPopup(c))) {
        const auto* ol = other->Get<engine::ui::RectLayout>();
        problem("the control " + Describe(other) + (ol ? " " + Describe(ol->screenRect()) : std::string()) +
                " covers " + std::to_string(n * 100 / all) + " % of the control " + Describe(c) + " " + Describe(r));
      }
  }

  // Texts in their rectangles.
  for (Node* n : labels) {
    auto* label = n->Get<engine::ui::Label>();
    auto* layout = n->Get<engine::ui::RectLayout>();
    if (!label->enabled() || label->text.empty() || !layout || !isDrawn(n)) continue;
    if (SeenAlpha(n, label->color.a) < 0.05f) continue;
    const Vec2 text = label->preferredSize();
    const Vec2 box = layout->size();
    const float slack = std::max(2.0f, label->fontSize * 0.08f);
    if (text.x > box.x + slack || text.y > box.y + slack) {
      char sizes[128];
      std::snprintf(sizes, sizeof sizes, "%.0f x %.0f units in a rectangle of %.0f x %.0f", text.x, text.y, box.x,
                    box.y);
      problem("the text \"" + label->text + "\" of " + Describe(n) + " " + Describe(layout->screenRect()) +
              " does not fit: " + sizes);
    }
  }

  // Hints on controls (while no popup is open over the play).
  for (const HintPoint& hint : check.popups.empty() ? check.hints : std::vector<HintPoint>{}) {
    const Node* top = engine::ui::InterfaceSystem::Pick(hint.screen);
    const Node* owner = top ? ControlOf(top) : nullptr;
    if (!owner) {
      char at[64];
      std::snprintf(at, sizeof at, "(%.0f, %.0f)", hint.screen.x, hint.screen.y);
      problem(hint.what + " at " + at + " points at no control" +
              (top ? " (a touch there reaches " + Describe(top) + ")" : std::string()));
    }
  }

  // Nothing over an open popup.
  if (!check.popups.empty()) {
    for (const Node* popup : check.popups) {
      // The popup's own pictures, but for a full-screen dimming layer.
      Rect area{};
      bool any = false;
      size_t last = 0;
      for (size_t i = 0; i < order.size(); ++i) {
        const Node* n = order[i]->node();
        if (!Within(n, popup)) continue;
        last = i;
        auto* l = n->Get<engine::ui::RectLayout>();
        if (!l) continue;
        const Rect r = l->screenRect();
        if (Area(r) >= Area(screen) * 0.9f) continue;
        if (SeenAlpha(n, order[i]->color.a) < 0.05f) continue;
        area = any ? Rect::MinMax(std::min(area.x, r.x), std::min(area.y, r.y), std::max(area.xMax(), r.xMax()),
                                  std::max(area.yMax(), r.yMax()))
                   : r;
        any = true;
      }
      if (!any) continue;
      for (size_t i = last + 1; i < order.size(); ++i) {
        const Node* n = order[i]->node();
        if (Within(n, popup)) continue;
        auto* l = n->Get<engine::ui::RectLayout>();
        if (!l || SeenAlpha(n, order[i]->color.a) < 0.05f) continue;
        const Rect over = Rect::Intersect(l->screenRect(), area);
        if (Area(over) > 0)
          problem(Describe(n) + " " + Describe(l->screenRect()) + " is drawn over the open popup " + Describe(popup) +
                  " " + Describe(area));
      }
    }
  }
  return problems;
}

}  // namespace testing_support
