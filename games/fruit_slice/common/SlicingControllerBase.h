#pragma once
// What the slicing controllers of the level and of the endless mode share: the swipe class, the
// cut under the held finger, the trail, the jug's draining, the splash and explosion effects and
// the start of play. Each mode's SpriteSlicer2DDemoManager derives from it and adds its cut rules,
// its jug and glass counting and its statics.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Views.h"
#include "engine/ui/Image.h"
#include "games/fruit_slice/common/SpriteSlicer2D.h"

namespace Games::FruitSlice {

class FruitSpawner;

class SlicingControllerBase : public engine::Component {
  ENGINE_OPS(SlicingControllerBase, engine::Component, {"DelayGlassTable", &SlicingControllerBase::DelayGlassTable})

 public:
  // The push the game gives every cut, and the slice records kept (the newest ones).
  static constexpr float kExplosionForce = 100;
  static constexpr size_t kMaxSliceRecords = 64;
  // Per arriving piece, and what a full jug holds.
  static constexpr float kJugStep = 0.05f;
  // Seconds of the glass-on-the-table sound after a full jug.
  static constexpr float kGlassTableDelay = 1.6f;

  SlicingControllerBase() = default;
  SlicingControllerBase(const SlicingControllerBase&) = default;

  // ---- settings of the scene
  engine::Ref<engine::ui::Image> juiceImage;      // the jug's fill (fill amount = level)
  engine::Ref<engine::anim::Animator> juiceAnim;  // the row of glasses
  engine::Ref<engine::anim::Animator> juiceJugAnimation;
  engine::Ref<engine::Node> LifeObject;  // the hearts
  engine::Ref<engine::ui::Label> scoreText;
  std::vector<engine::Ref<engine::Node>> splashes;  // splash templates, one cloned per cut fruit
  engine::Ref<engine::Node> splaceParticle;         // splash particles (with ColorChnagerFruit)
  engine::Ref<engine::Node> explosion;              // a bomb's blast
  engine::Ref<engine::Node> tutorial;               // the popup shown when play starts
  engine::Ref<engine::Node> FruitJuicePos;          // the jug's mouth
  std::vector<std::shared_ptr<engine::Sprite>> juiceSprite;
  std::vector<std::shared_ptr<engine::Sprite>> glassSprite;
  std::vector<engine::Color> splashColor;
  engine::Ref<engine::Node> cloudBlastPrefeb;  // the drop particle's template
  engine::Ref<FruitSpawner> fruitSpawner;
  engine::Ref<engine::Node> effectsParent;  // where effects are cloned (world space)
  float waitTime = 1;                       // seconds a full jug takes to drain
  engine::Ref<engine::Camera> sceneCamera;  // the pointer's world position goes through it
  int sliceLayerMask = -1;                  // the layers the finger cuts on

  // ---- state
  std::vector<SpriteSlicer2DSliceInfo> m_SlicedSpriteInfo;  // the newest kMaxSliceRecords cuts
  engine::Ref<engine::TrailView> m_TrailRenderer;
  engine::Ref<engine::Node> dropParticle;
  int vectorIndex = 3;
  engine::Vec2 lastPos{}, currentPos{}, dif{};
  bool fillComplete = false;
  bool isTutorialDone = false;
  unsigned long long lastGlassFruit = 0;  // the fruit that completed the newest glass

  // The swipe class of a pointer movement in screen pixels (y down).
  static int SwipeClass(engine::Vec2 difference);

  // The start of play, run as a routine of the scene controller.
  engine::Routine GameStart();
  void Splash(engine::Vec3 position, const std::string& name);
  void Boom(engine::Vec3 position);
  void DelayGlassTable();

  // The mode's rules for an object about to be cut (tags "Bomb" and "Fruits").
  virtual void CutRules(engine::Node& object) = 0;
  // One fruit piece reached the jug; `fruitId` tells the fruit it was cut from.
  virtual void JuiceCaneUpdate(unsigned long long fruitId) = 0;
  // The juice colour drawn for this scene (index into the three lists).
  virtual int JuiceIndex() const = 0;

 protected:
  void OnFixedStep() override;
  void OnUpdate() override;

  // Adds kJugStep to the jug, plays the drop and shakes the jug; the new (unclamped) level.
  float RaiseJug();
  // A fruit fills at most the glass it completes: false for the pieces of that fruit after it.
  bool Counts(unsigned long long fruitId) const { return fruitId == 0 || fruitId != lastGlassFruit; }
  // Parts of GameStart that differ: after the thrower's object is on (level: the countdown), after
  // the tutorial popup is up (shows it through the mode's menu), when time stops.
  virtual void PlayPrepared() {}
  virtual void ShowTutorial() = 0;
  virtual void TimeStopped() {}
  // The scene controller's object that holds the thrower.
  virtual engine::Node* SpawnerObject() const = 0;

 private:
  engine::Routine DelayTime();
};

}  // namespace Games::FruitSlice
