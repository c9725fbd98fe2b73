#pragma once
// The candy stick of the cotton-candy machine. The child takes it anywhere in its touch area (a
// finger's width around the thin stick). While the child drags it, the stick follows the finger
// along the machine's horizontal line (its cotton point kept between x -1 and 0.6 world units at
// y 0), never nearer than 0.3 units to where it should be, and while the finger keeps moving the
// candy grows from size 0.3 to 1 at 0.075 per second: about 9.3 s of stirring, however fast or
// wide the finger swings. A pause of more than 0.5 s stops the growth until it moves again. The
// magic flavour's cotton changes colour every frame. At size 1 the stick is done: it leaves the
// machine for the candy position, and the level goes on to decorating.
//
// The stick hint ("tutorial" clip of the stick's animator) ends with
// TutorialCottonStickAnimationFinished, which arms the hint again 9 s later unless a drag starts.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Image.h"

namespace Games::CottonCandyShop {

class CottonStick : public engine::Component {
  ENGINE_COMPONENT(CottonStick)
  ENGINE_OPS(CottonStick, engine::Component, {"StartTutorial", &CottonStick::StartTutorial},
             {"TutorialCottonStickAnimationFinished", &CottonStick::TutorialCottonStickAnimationFinished},
             {"AddCottonFinished", &CottonStick::StartAddCottonFinished})

 public:
  // Drags of the stick are taken (cleared when the candy is done, set again when the machine starts).
  inline static bool bEnableDrag = true;

  // Where the cotton point may go, world units.
  static constexpr float kMinX = -1.0f;
  static constexpr float kMaxX = 0.6f;
  static constexpr float kLineY = 0.0f;
  // The stick does not move nearer than this to where it should be.
  static constexpr float kRestDistance = 0.3f;
  // A finger still for longer than this stops the growth.
  static constexpr float kStopAfter = 0.5f;
  // Seconds without a drag before the stick hint comes back.
  static constexpr float kHintAgainAfter = 9.0f;

  // ---- settings
  engine::Ref<engine::ui::Image> CottonShape;      // the growing candy, shown once past 0.35
  engine::Ref<engine::anim::Animator> animCottonStick;
  engine::Ref<engine::Node> AddCottonTarget;       // the point of the stick where cotton gathers
  engine::Ref<engine::ui::Image> AddCottonImage;   // the cotton being spun on, kept at the target
  engine::Ref<engine::Node> candyPos;              // where the finished candy goes for decorating
  engine::Ref<engine::ui::Image> touchArea;        // takes the finger around the stick until it is done
  int mouseFollowSpeed = 10;
  float addCottonSpeed = 0.075f;

  // ---- state
  bool bDrag = false;
  bool bFinished = false;
  bool bTutorial = false;
  bool bAddCotton = false;
  float x = 0, y = 0;  // the touch, screen pixels
  float percent = 0.3f;
  float timeStop = 0;
  int r = 0, g = 120, b = 240;
  int dirR = 5, dirG = 5, dirB = 5;

  CottonStick() = default;
  CottonStick(const CottonStick&) = default;

  void OnDragStart(const engine::ui::DragGesture& e);
  void OnDrag(const engine::ui::DragGesture& e);
  void OnDragEnd(const engine::ui::DragGesture& e);

  void StartTutorial();
  void TutorialCottonStickAnimationFinished();
  // Starts the finish routine (by name "AddCottonFinished").
  void StartAddCottonFinished();
  engine::Routine AddCottonFinished();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void SetAddCotton(bool on);
  void EnableStickCollider(bool on);
  void ColourStep();
};

}  // namespace Games::CottonCandyShop
