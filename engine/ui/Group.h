#pragma once
// A group setting for a whole subtree of interface elements: opacity, whether its controls react,
// whether it catches touches. Groups nest: alphas multiply and either flag off anywhere above
// turns it off below, up to a group that ignores the groups above it.
//
// An element catches touches only while every group above it catches touches AND the multiplied
// alpha is above 0: a group faded out completely lets touches through.
#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace engine::ui {

class Group : public Component {
  ENGINE_COMPONENT(Group)
 public:
  static constexpr uint32_t kKind = component_kind::kGroup;
  using KindOwner = Group;
  Group() { MarkKind(kKind); }
  Group(const Group&) = default;
  float alpha = 1;
  bool interactable = true;
  bool catchesTouches = true;
  bool ignoreParentGroups = false;

  // Effective values for a node, through every enabled group on it and above it.
  static float AlphaAt(const Node* node);
  static bool InteractableAt(const Node* node);
  static bool CatchesTouchesAt(const Node* node);
};

}  // namespace engine::ui
