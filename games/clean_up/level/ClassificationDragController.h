#pragma once
// An item of the clean-up level (a piece of waste, or a piece of a matching set): pressed, it
// follows the finger above everything; released on its right place (a dustbin of its kind, or its
// own place in the set) it is placed with a sound and a burst and counted by the part manager;
// released anywhere else it glides back to where it was picked up.
//
// The right place is found by 2D contact: the item's trigger circle touching a place whose tag or
// name is the item's. Only places count: another item is never a place, whatever its tag or name,
// and an item is counted once. An unset tag ("Untagged" or empty) matches nothing.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/physics/Contacts.h"
#include "engine/ui/Pointer.h"

namespace Games::CleanUp {

class ClassificationDragController : public engine::Component,
                                     public engine::ui::PressHandler,
                                     public engine::ui::ReleaseHandler,
                                     public engine::ContactListener {
  ENGINE_COMPONENT(ClassificationDragController)
  ENGINE_OPS(ClassificationDragController, engine::Component, {"Init", &ClassificationDragController::Init},
             {"DestroyItem", &ClassificationDragController::DestroyItem})

 public:
  static constexpr float kReturnZ = 10;
  static constexpr float kSnapDistance = 0.2f;
  static constexpr float kPlaceTime = 0.5f;
  static constexpr float kDestroyDelay = 0.6f;
  static constexpr float kTintTime = 0.4f;

  ClassificationDragController() = default;
  ClassificationDragController(const ClassificationDragController&) = default;

  // ---- settings of the scene (per item), and the state beside them
  float draggingSpeed = 10;
  bool isHoldingItem = false;
  bool scaleWhenGrabbed = false;
  bool returnToStartPosition = true;
  engine::Vec3 startPosition{};
  engine::Vec3 offsetVector{};  // added to the pointer's screen position while held
  engine::Vec3 scaleVector{1, 1, 1};
  bool needToChnage = false;
  engine::Ref<engine::Node> shadow;
  bool returningToStartPosition = false;
  bool isFitOnObject = true;
  bool rightSpot = false;
  engine::Ref<engine::Node> target;
  engine::Ref<engine::Node> startingParent;
  int index = 0;

  void Init();
  // Whether a touched object is a right place for this item.
  bool Matches(const engine::Node* other) const;
  // True once the item has been placed (it then never moves or counts again).
  bool placed() const { return placed_; }

  void OnPress(const engine::ui::PointerEvent& e) override;
  void OnRelease(const engine::ui::PointerEvent& e) override;
  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnPause(bool paused) override;

 private:
  void DestroyItem();
  void Place();
  void Return();
  bool placed_ = false;
};

}  // namespace Games::CleanUp
