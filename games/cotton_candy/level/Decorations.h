#pragma once
// The decoration editor of the cotton-candy level (decorating phase). A bottom menu of six groups:
// three of decorations put on the candy, the bag, the bow and toys that stand beside the candy.
// Choosing a decoration puts a new one on the candy, a toy beside it, each at a free place, with
// the gizmo on it; the gizmo rotates and scales the active decoration with its corner handle (frame
// 100 to 200 units, the decoration 20 smaller) or deletes it; the active decoration is dragged as a
// physics body that the chosen shape's edge colliders keep on the candy (a toy: off it, and a
// wider frame near it). Choosing a bag or a bow cross-fades its picture.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

namespace Games::CottonCandyShop {

class DecorationTransform;

// Physics layers of the editor.
inline constexpr int kDecorationLayer = 9;
inline constexpr int kDecorationTransformLayer = 10;
// The name every placed decoration begins with (the template's).
inline constexpr const char* kDecorationName = "_prefabDecoration";

class DecorationsMenuScript : public engine::Component {
  ENGINE_COMPONENT(DecorationsMenuScript)
 public:
  inline static engine::Ref<DecorationsMenuScript> Instance;

  // ---- settings
  std::vector<std::shared_ptr<engine::Sprite>> Pearls, FruitsCakes, HeartsFlowers;
  engine::Ref<engine::ui::Image> CottonBag, Bow;
  std::vector<std::shared_ptr<engine::Sprite>> CottonBagSpites, BowSpites, ToysSpites;
  engine::Ref<engine::Node> ToysHolder;
  engine::Ref<engine::Node> StickDecorationsHolder;
  engine::Ref<engine::Node> prefabDecotation;
  engine::Ref<engine::Node> candyPos;
  // The places a new decoration takes (active nodes named "DecorationSpot" under it, those of the
  // chosen shape) and a new toy ("ToySpot"): the first one that no decoration stands in yet, or the
  // first one when all are taken; with none, the candy position.
  engine::Ref<engine::Node> placesHolder;
  engine::Ref<DecorationTransform> decorationTransform;
  engine::Ref<engine::Node> DecorationsButtonsHolder, HiddenButtonsHolder;
  engine::Ref<engine::ui::ScrollView> scrollRect;
  engine::Ref<engine::Node> leftMenu, rightMenu;
  engine::Ref<engine::Node> leftBaseMenu, leftTargetMenu, rightBaseMenu, rightTargetMenu;
  float delayMenuAnim = 0.5f;
  engine::Ref<engine::Node> leftPanelContent;

  // ---- state
  engine::Ref<engine::anim::Animator> animDecorations;
  int selectedGroup = 0;
  engine::Ref<engine::ui::Image> SelectedGroupButton;
  bool bTopMenuVisible = false;
  std::vector<std::shared_ptr<engine::Sprite>> items;
  std::vector<bool> unlocked;
  engine::Ref<engine::ui::Button> button;
  std::vector<engine::Ref<engine::CircleCollider>> decorationsGroup1, decorationsGroup2;
  int MenuNo = 1;
  std::string scrollMenu;
  float speedSubMenu = 1;

  DecorationsMenuScript() = default;
  DecorationsMenuScript(const DecorationsMenuScript&) = default;

  // Started at the intro's end: 0.5 s later the menus slide to their base places.
  engine::Routine GameStart();
  // Decorating starts: the group menu comes up.
  void ShowBotttomMenu();
  void ButtonDecorationsGroupClicked(int group);
  void CreateDecorations();
  void ButtonSelectDecoration(int decorationInex);
  engine::Routine ChangeSpite(engine::Ref<engine::ui::Image> img, std::shared_ptr<engine::Sprite> sprite);
  void ButtonPointerDown(const std::string& menu);
  void ButtonPointerUp();
  void ChangeBottomMenu(int value);
  void RemoveFromDecorationsList(engine::CircleCollider* col);

  // The scene data the editor assumes (enough spare item buttons for the largest group, a lock flag
  // for every item), checked once when the scene is built.
  bool CheckSceneData() const;

 protected:
  void OnCreate() override { Instance = this; }
  void OnUpdate() override;

 private:
  engine::Node* NewDecoration(engine::Node* parent, const std::shared_ptr<engine::Sprite>& picture);
  // Where the new decoration (or toy) `placed` goes (world position).
  engine::Vec3 FreePlace(const engine::Node* placed, bool toy) const;
};

// The gizmo around the active decoration: a frame, the rotate-and-scale handle, the delete button.
class DecorationTransform : public engine::Component {
  ENGINE_COMPONENT(DecorationTransform)
 public:
  static constexpr float kPickRadius = 0.1f;  // world units around the touch
  static constexpr float kMinFrame = 100, kMaxFrame = 200;

  // ---- settings
  engine::Ref<engine::ui::Image> BoxImage;
  engine::Ref<engine::Node> ButtonScale;
  engine::Ref<engine::Node> ButtonDelete;
  engine::Ref<DecorationsMenuScript> decorationsMenu;
  engine::Vec2 offsetSizeDelta{20, 20};
  engine::Vec3 posOffset{0, 0, -5};

  // ---- state
  engine::Ref<engine::ui::Group> canvasGroup;
  engine::Ref<engine::Node> ActiveDecoration;
  engine::Vec2 startSizeDelta;
  float WorldToCanvasPercent = 1;
  bool bMoveDecoratins = false;
  bool bDecorationTransformButtonDown = false;

  DecorationTransform() = default;
  DecorationTransform(const DecorationTransform&) = default;

  // The gizmo takes a new decoration (the previous one back to depth 0).
  void Take(engine::Node* decoration);
  void ShowDecorationTransformTool();
  void HideDecorationTransformTool();
  void ButtonDeleteClicked();
  void ButtonScale_PointerDown() {}
  void ButtonScale_PointerDrag(const engine::ui::DragGesture& data);
  void ResetDecorationTransform();
  bool interactable() const { return canvasGroup && canvasGroup->interactable; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void TapSelection();
  engine::Routine FadeIn();
  engine::Routine FadeOut();
};

// A placed decoration: dragged while it is the active one, as a dynamic body pulled towards the
// finger; at rest a kinematic trigger that nothing pushes.
class Decoration : public engine::Component {
  ENGINE_COMPONENT(Decoration)
 public:
  inline static bool bEnableDrag = true;
  static constexpr float kMaxSpeed = 10;  // world units per second

  engine::Ref<DecorationTransform> decorationTransform;  // the gizmo while this one is active
  engine::Vec3 dragOffset;
  engine::Vec3 destintaion;
  float sens = 10;
  engine::Ref<engine::Body2D> rigdbody;
  engine::Ref<engine::Collider2D> collider;
  bool bMove = false;

  Decoration() = default;
  Decoration(const Decoration&) = default;

  void OnDragStart(const engine::ui::DragGesture& e);
  void OnDrag(const engine::ui::DragGesture& e);
  void OnDragEnd(const engine::ui::DragGesture& e);

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

// The highlight of the item buttons: the one clicked turns red, the others blue.
class DecorateBtns : public engine::Component {
  ENGINE_COMPONENT(DecorateBtns)
 public:
  inline static engine::Ref<DecorateBtns> Instance;
  engine::Ref<engine::ui::Image> btnImg, icon;
  std::shared_ptr<engine::Sprite> redBtnImg, blueBtnImg;

  DecorateBtns() = default;
  DecorateBtns(const DecorateBtns&) = default;
  void btnClick();

 protected:
  void OnCreate() override { Instance = this; }
};

}  // namespace Games::CottonCandyShop
