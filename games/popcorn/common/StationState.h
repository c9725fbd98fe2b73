#pragma once
// What both popcorn controllers hold of the stations, and what they do with it alike: the order
// being made, the templates of the station pieces and their clones, the machine, the filled boxes
// and toppings, the hint hands, the animations and the bursts. Each mode's controller derives from
// it beside its scene controller; the scene builder (games/popcorn/common/PopcornStage.h) sets it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "shell/kit/DragPiece.h"

namespace Games::Popcorn {

class StationState {
 public:
  // ---- the order being made (codes: box size 0 large, 1 medium, 2 small; topping 0 chat masala,
  // 1 cheese) and the box's step, the phases 0 to 7 in `currentPhase`
  std::vector<std::shared_ptr<const engine::anim::SkeletonModel>> characters;  // the customers' looks
  std::vector<std::shared_ptr<engine::Sprite>> popcornItemsList;  // order pictures by topping code
  int popcornIndex = 0;
  int popcornItemsIndex = 0;
  int currentPhase = 0;
  float customerSwipeAnim = 1;  // a customer's walk
  float scoopAnim = 0.5f;       // a fresh piece's slide

  // ---- the pieces' templates and the clones made of them, under `dragbleParent`
  engine::Ref<engine::Node> dragbleParent;
  engine::Ref<engine::Node> popcornBoxsObject;
  engine::Ref<engine::Node> PopcornBoxs;
  int popcronBoxbaseWidth = 75;
  int popcornBoxbaseHeight = 102;
  engine::Ref<engine::Node> scoopPhaseOneObject;
  engine::Ref<engine::Node> scoopPhaseOne;
  engine::Ref<engine::Node> scoopPhaseTwoObject;
  engine::Ref<engine::Node> scoopPhaseTwo;
  engine::Ref<engine::ui::Button> popcornBtn;
  engine::Ref<engine::Node> scoopPhaseFourObject;
  engine::Ref<engine::Node> scoopPhaseFour;
  engine::Ref<engine::Node> scoopPhaseFiveObject;
  engine::Ref<engine::Node> scoopPhaseFive;
  engine::Ref<engine::Node> largePopcornBox;
  engine::Ref<engine::Node> mediumPopcornBox;
  engine::Ref<engine::Node> smallPopcornBox;
  engine::Ref<engine::Node> popcornItemsObject;
  engine::Ref<engine::Node> popcornItems;
  engine::Ref<engine::ui::Image> chatMasala;
  engine::Ref<engine::ui::Image> cheeseMasala;
  engine::Ref<engine::Node> masalaTargetPos;
  engine::Ref<engine::Node> customerPopcornObject;
  engine::Ref<engine::Node> customerPopcornBox;

  // ---- the hint hands
  engine::Ref<engine::ui::Image> tutorial;
  engine::Ref<engine::ui::Group> tapTutorial;
  engine::Ref<engine::Node> cheeseTutorial;
  engine::Ref<engine::Node> cheeseTutorialHand;
  engine::Sequence TutorialSequence;

  // ---- the animations and the bursts
  engine::Ref<engine::Node> ScoopOneAnimation;
  engine::Ref<engine::anim::Animator> machineAnim;
  engine::Ref<engine::anim::Animator> cheeseAnim;
  engine::Ref<engine::anim::Animator> masalaBottleAnim;
  engine::Ref<engine::ParticleSystem> doneParticle;
  engine::Ref<engine::ParticleSystem> machineDoneParticle;
  engine::Ref<engine::ParticleSystem> cornPhaseTwo;
  engine::Ref<engine::ParticleSystem> cornPhaseFive;
  engine::Ref<engine::ParticleSystem> RedPopcornBoxParrticle;
  engine::Ref<engine::ParticleSystem> popcornBoxParticle;
  // (the scene's interface group, `canvas`, is the scene controller's)
  engine::Ref<engine::ParticleSystem> gameOver;

  // ---- the hint hand: turned by `turn` degrees about the view axis (on top of its turn so far),
  // then moving from `from` to `to` in `seconds` and fading out, again and again
  void DragHint(engine::Vec3 from, engine::Vec3 to, float seconds, float turn);
  void StopHint();

  // ---- sounds (each skipped without the lobby)
  void DoneSound();
  void SuccessSound();
  void RandomHappySound();
  void CloudSound();

  // Everything that waits for its phase is hidden: the hands, the button's hint, the filled boxes,
  // the toppings on a box and the animations of the dip, the grating and the shaking; the
  // machine's button cannot be pressed.
  void HideStations();

  // The filled box of a box code (none for another code).
  engine::Node* FilledBox(int code) const;
  // The filled box shown on the served box, where `at` stands, with its burst.
  void FillServeBox(engine::Node* filled, const engine::Node* at);
  // The filled boxes and the toppings are hidden and go back under the station parent from the
  // served box, the toppings where they lie on a box.
  void ReturnFilledBox();
  // The topping laid on the served box: on the heap of the filled box shown there, as wide as that
  // box's size wants.
  void LayTopping(engine::ui::Image* topping);

  // The full scoop fades away and the machine's button can be pressed, its hint shown when asked.
  void DleayPopcornBtnOn(bool tapHint);

  // A clone of `templ` under the station parent, at the world point of `at` (where the template
  // stands when null), scale 1.
  engine::Node* MakeStation(engine::Node* templ, const engine::Node* at);
  // The cheese hand's copy, where its scene object stands.
  void CreateCheeseTutorial();
  // The box handed to the customer (its `Serve` piece not draggable yet), made where `at`
  // stands; a box made before it takes no further part and goes.
  template <class Serve>
  void CreateCustomerBox(const engine::Node* at) {
    if (customerPopcornBox.get()) engine::Destroy(customerPopcornBox);
    customerPopcornBox = MakeStation(customerPopcornObject.get(), at);
    if (engine::Node* box = customerPopcornBox.get()) Kit::SetDragOf(box->Get<Serve>(), false);
  }
  // A fresh piece slides to `to` in the slide time; `arrived` runs at the end of the slide.
  void SlideIn(engine::Node* piece, const engine::Node* to, std::function<void()> arrived);

 protected:
  StationState() = default;
  StationState(const StationState&) = default;
  StationState& operator=(const StationState&) = default;
  ~StationState() = default;
};

}  // namespace Games::Popcorn
