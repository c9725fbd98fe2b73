/*
 * Works out what groups mean for one node by walking up its parents and folding each enabled group
 * into a running value, which stays opaque or switched on if no group is found.
 */
#include "engine/ui/Group.h"

namespace engine::ui {
namespace {
// Calls fn(group) for each enabled group from `node` upwards until one ignores its parents.
template <class Fn>
void ForGroups(const Node* node, Fn fn) {
  for (const Node* n = node; n; n = n->parent()) {
    bool stop = false;
    for (auto& c : n->components()) {
      if (!(c->kinds() & Group::kKind)) continue;
      const auto* g = static_cast<const Group*>(c.get());
      if (!g->enabled()) continue;
      if (!fn(*g)) return;
      if (g->ignoreParentGroups) stop = true;
    }
    // Stopping waits until the whole node is done, so other groups beside the ignoring one still
    // count.
    if (stop) return;
  }
}
}  // namespace

float Group::AlphaAt(const Node* node) {
  float a = 1;
  ForGroups(node, [&](const Group& g) {
    a *= g.alpha;
    return true;
  });
  return a;
}

bool Group::InteractableAt(const Node* node) {
  bool on = true;
  ForGroups(node, [&](const Group& g) {
    if (!g.interactable) on = false;
    // Returning false ends the walk, since one group switched off settles the answer.
    return on;
  });
  return on;
}

bool Group::CatchesTouchesAt(const Node* node) {
  bool on = true;
  float a = 1;
  ForGroups(node, [&](const Group& g) {
    a *= g.alpha;
    if (!g.catchesTouches) on = false;
    return on;
  });
  return on && a > 0;
}

}  // namespace engine::ui
