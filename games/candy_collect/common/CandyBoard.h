#pragma once
// The board both candy-collect modes play on: six colour buttons drop pooled candies from one
// dropper onto glasses that ride past on a conveyor; a candy in the glass of its own colour is
// caught. What a catch or a miss means is the mode's (BoardManager's CandyCaught / CandyMissed).
//
// World units: one unit is 100 interface units (the camera's orthographic size is 5.4), and
// physics runs at one unit per metre, so every figure here is in those units.
//
// Lifetime of a candy: in the pool (inactive, under the pooler) -> dropped (active, falling from
// the dropper) -> landed on a glass floor or on a landed candy (made a child of that floor, so it
// rides with the glass) -> back in the pool when it falls into the kill zone or when its strip of
// glasses wraps round off screen. Every glass tests a candy once.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contacts.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/render/Views.h"
#include "engine/ui/Image.h"

namespace Games::CandyCollectBoard {

// Colour codes 0..5; the name is given to a dropped candy and is the name of its glass's plate.
inline constexpr std::array<const char*, 6> kColourNames{"Pink", "Purple", "Blue", "Green", "Yellow", "Red"};
inline constexpr int kColourCount = static_cast<int>(kColourNames.size());
// The name of a colour code; empty for any other value.
std::string ColourName(int code);

inline constexpr const char* kCandyTag = "Candy";
inline constexpr const char* kFloorTag = "Floor";

// Physics layers of the board.
namespace Layer {
inline constexpr int Candy = 8;
inline constexpr int Glass = 9;
inline constexpr int Belt = 10;    // the conveyor's strips (meet nothing)
inline constexpr int Button = 11;  // the colour buttons (only take presses)
inline constexpr int KillZone = 12;
}  // namespace Layer

class CandyTrigger;

// The board's part of each mode's CandyCollectManager: the dropper and its pictures, the caption,
// the drop of a candy and the hooks of a catch and a miss.
class BoardManager : public engine::Component {
 public:
  BoardManager() = default;
  BoardManager(const BoardManager&) = default;

  // ---- settings of the scene
  engine::Ref<engine::Node> CandyPopupParent;                // the dropper
  std::vector<std::shared_ptr<engine::Sprite>> candySprite;  // by colour code
  std::vector<std::shared_ptr<engine::Sprite>> plateSprite;  // each named after its colour
  engine::Ref<engine::ui::Image> textTutorial;               // the caption over the board

  // Drops one candy of that colour from the dropper (nothing when the pool has none free).
  void PopupCandy(int candyCode);
  // Whether the colour buttons take presses now (not while play is frozen by a popup).
  virtual bool AcceptsPresses() const { return true; }

  // A candy entered a glass of its colour / of another colour (each glass tests a candy once).
  virtual void CandyCaught(CandyTrigger& glass, engine::Node& candy) = 0;
  virtual void CandyMissed(CandyTrigger& glass, engine::Node& candy) = 0;

  // The scene data the board assumes: six candy pictures, plates named after colours, a dropper
  // and a pool. Logs what is wrong; false when the board cannot drop.
  bool CheckBoard() const;

 protected:
  // The candy just dropped (the level keeps it).
  virtual void Dropped(engine::Node& /*candy*/) {}
};

// The pool of candies. Static Instance: the newest pooler (a replay builds the new scene while the
// old one is still there).
class ObjectPooler : public engine::Component {
  ENGINE_COMPONENT(ObjectPooler)
 public:
  inline static engine::Ref<ObjectPooler> Instance;

  engine::Ref<engine::Node> poolObject;  // the candy template
  int poolAmount = 20;
  bool willGrow = true;
  std::vector<engine::Ref<engine::Node>> poolObjects;

  // The first candy of the list that is not in play; a new one when all are and willGrow is set;
  // otherwise null.
  engine::Node* GetPoolObject();
  // Puts a candy back: inactive, under the pooler, its landing forgotten.
  void Return(engine::Node* candy);
  // Puts back every candy riding under `holder` (a strip of glasses going round).
  void ReturnAllUnder(engine::Node* holder);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Node* Make();
};

// On every candy: makes it a child of what it lands on, so that it rides with the glass.
class ParantChanger : public engine::Component, public engine::ContactListener {
  ENGINE_COMPONENT(ParantChanger)
 public:
  bool isParentChange = false;  // landed (made a child of a glass floor)

  // Whether this glass has tested the candy already; marks it tested.
  bool TestedBy(const CandyTrigger* glass);
  // Forgets the landing and the glasses (a candy taken from the pool again).
  void ResetForDrop();

  void OnCollisionEnter(engine::Collider2D& other) override;

 private:
  std::vector<engine::Ref<CandyTrigger>> testedBy_;
};

// On each glass: the plate colour it accepts and the test of the candies entering it.
class CandyTrigger : public engine::Component, public engine::ContactListener {
  ENGINE_COMPONENT(CandyTrigger)
 public:
  std::string plateName = "Pink";
  engine::Ref<engine::ParticleSystem> glassParticle;
  engine::Ref<engine::SpriteView> plate;  // shows the plate
  engine::Ref<BoardManager> board;

  // Picks a plate at random (done on the first frame; kept for the glass's life).
  void PlateUpdate();
  void OnTriggerEnter(engine::Collider2D& other) override;

 protected:
  void OnStart() override { PlateUpdate(); }
};

// The kill zone under the board: a candy falling in goes back to the pool.
class CandyDestroy : public engine::Component, public engine::ContactListener {
  ENGINE_COMPONENT(CandyDestroy)
 public:
  void OnTriggerEnter(engine::Collider2D& other) override;
};

// A moving strip: moved by its node every physics step, so the candies riding on it move exactly.
class ScrollingObject : public engine::Component {
  ENGINE_COMPONENT(ScrollingObject)
 public:
  engine::Ref<engine::Body2D> rb2d;  // taken on the first frame
  engine::Vec2 velocity{};           // units per second

 protected:
  void OnStart() override;
  void OnFixedStep() override;
};

// A strip that goes round: past its wrap length it jumps back by twice that length.
class RepeatingBackground : public engine::Component {
  ENGINE_COMPONENT(RepeatingBackground)
 public:
  engine::Ref<engine::RectCollider> groundCollider;  // taken on creation
  float groundHorizontalLength = 0;
  // Set: the strip moves right and wraps back to the left; clear: it moves left and wraps right.
  bool isCandyCollect = true;

  void RepositionBackground();

 protected:
  void OnCreate() override;
  void OnUpdate() override;
};

// A colour button: a press drops a candy of its colour.
class Click : public engine::Component, public engine::PointerTarget {
  ENGINE_COMPONENT(Click)
 public:
  int code = 0;
  engine::Color normalColor = engine::Color::White();
  engine::Color pressColor = engine::Color(0.75f, 0.75f, 0.75f, 1);
  engine::Ref<BoardManager> board;

  void OnPointerDown() override;
  void OnPointerUp() override;

 private:
  bool pressed_ = false;
};

// Keeps a caption's words as visible as its picture: the label's alpha follows the image's alpha
// and how far its fill has run.
class CaptionWords : public engine::Component {
  ENGINE_COMPONENT(CaptionWords)
 public:
  engine::Ref<engine::ui::Image> picture;
  engine::Ref<engine::ui::Label> words;

 protected:
  void OnLateUpdate() override;
};

// The caption: written in (its fill runs to 1 in 0.5 s) / faded out (alpha 0 in 0.1 s).
void WriteCaptionIn(engine::ui::Image* caption);
void FadeCaptionOut(engine::ui::Image* caption);

}  // namespace Games::CandyCollectBoard
