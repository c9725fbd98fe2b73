#pragma once
// The draggable pieces of the popcorn stations, shared by both modes: the three boxes of the row,
// the four scoops and the topping set. Each mode declares its own classes from these, bound to its
// scene controller `Ctrl`:
//
//   class BoxDrag : public Games::Popcorn::BoxDragOf<BoxDrag, CustomerPopUpManger> {
//     ENGINE_COMPONENT(BoxDrag)
//   };
//
// Each drop is taken while the finger is still down, as soon as the touch is over the piece's
// target; a piece let go anywhere else goes back where it was picked up. The controller answers
//   Ctrl::Targets            the anchor holder (popcornBoxTargetPos, scoopPhaseOneTarget, ...)
//   bool InTutorial()         the hint hand shows the steps and only the ordered pieces are taken
// and holds the station state (games/popcorn/common/StationState.h). What a piece does differently
// in a mode the mode's class declares again, in place of the plain one here (as with the drag
// handlers of Kit::DragPiece):
//   kLogsPhase                whether a box or a topping logs its "phase: " too (plain: no)
//   void BoxPlaced()          a box stands on the stand, outside the tutorial (plain: nothing)
//   void OutletSound()        the sound of the popcorn scooped at the machine (no plain one)
//   void ToppingAdded(sprite) the served box holds this topping now (plain: nothing)
//   bool CheeseFreeFromStart() the cheese can be dragged before another item is placed (plain: no)
//   float CheeseTime()        how long the cheese is grated (plain: 2 s)
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Tweens.h"
#include "shell/kit/DragPiece.h"
#include "shell/kit/Timer.h"
#include "shell/kit/TutorialHand.h"
#include "shell/sound/SoundController.h"

namespace Games::Popcorn {

// Raises the controller's phase by one, logs it when asked and sets the next phase up.
template <class Ctrl>
void Advance(bool log) {
  auto* m = Ctrl::Instance.get();
  if (!m) return;
  m->currentPhase += 1;
  if (log) engine::Log::Write("phase: " + std::to_string(m->currentPhase));
  m->NextPhase();
}

inline Games::Lobby::SoundController* Sounds() { return Games::Lobby::SoundController::instance.get(); }

inline void CornSound() {
  if (auto* s = Sounds()) s->PopcornCornSound();
}

inline void SetSize(engine::Node* n, int w, int h) {
  if (auto* r = n ? n->Get<engine::ui::RectLayout>() : nullptr)
    r->SetSizeDelta({static_cast<float>(w), static_cast<float>(h)});
}

// Fades the picture of a used piece out in 0.2 s, then removes the piece.
void FadeAndDestroy(engine::Node* piece);

// A drop onto `target` with the controller's success burst there.
template <class Ctrl>
Kit::StationDrop Drop(const engine::ui::RectLayout* target, bool allowed) {
  auto* m = Ctrl::Instance.get();
  return Kit::StationDrop{.target = target,
                          .allowed = allowed,
                          .hidePicture = false,
                          .particles = m ? m->doneParticle.get() : nullptr,
                          .particlesAt = Kit::WorldPos(target ? target->node() : nullptr)};
}

// What the pieces share: the controller and its anchors.
template <class Self, class Ctrl>
class PopcornPiece : public Kit::DragPiece<Self> {
 public:
  int ObjFirstLayer = 0;

 protected:
  static Ctrl* Main() { return Ctrl::Instance.get(); }
  static typename Ctrl::Targets* Targets() { return Ctrl::Targets::Instance.get(); }
  engine::Node* Here() const { return this->node(); }
};

// ---- phase 0: one of the three empty boxes of the row

template <class Self, class Ctrl>
class BoxDragOf : public PopcornPiece<Self, Ctrl> {
  using Base = PopcornPiece<Self, Ctrl>;

 public:
  engine::Ref<engine::ui::Image> largeBox;
  std::shared_ptr<engine::Sprite> LargeImg;     // while carried and on the stand
  std::shared_ptr<engine::Sprite> originalImg;  // in the row
  int Targetwidth = 200;
  int Targetheight = 232;
  int index = 0;
  bool _IsDrag = false;
  bool _IsDragStart = false;
  bool IsDragEnd = false;

  static constexpr bool kLogsPhase = false;
  void BoxPlaced() {}

  // The tutorial: after the customer's walk the hand shows the ordered box, then the row opens.
  engine::Routine DelayTutorial() {
    engine::Log::Write("first tutorial start:");
    auto* m = Base::Main();
    co_await engine::Wait(m ? m->customerSwipeAnim : 0);
    m = Base::Main();
    auto* t = Base::Targets();
    if (m && t && index == m->popcornIndex)
      m->DragHint(this->node()->position(), Kit::WorldPos(t->popcornBoxTargetPos.get()), 1, 0);
    OpenRow();
  }
  // Any other customer: the row opens after the walk.
  engine::Routine DelayDragStart() {
    auto* m = Base::Main();
    co_await engine::Wait(m ? m->customerSwipeAnim : 0);
    OpenRow();
  }

  void OnDragStart(const engine::ui::DragGesture&) {
    engine::Log::Write("drag start popcorn box");
    if (auto* img = largeBox.get()) img->sprite = LargeImg;
    SetSize(this->node(), Targetwidth, Targetheight);
    Kit::OverrideSorting(this->node(), true, 5);
    this->ObjFirstPos = this->node()->position().xy();
    _IsDragStart = true;
  }

  void OnDrag(const engine::ui::DragGesture& g) {
    _IsDrag = true;
    auto* m = Base::Main();
    auto* t = Base::Targets();
    if (!m || !t) return;
    const engine::ui::RectLayout* stand = t->popcornBoxTargetPos.get();
    if (!Kit::TouchOver(g, stand)) {
      this->wrongPos = true;
      return;
    }
    // In the tutorial another size over the stand does nothing.
    if (m->InTutorial() && index != m->popcornIndex) return;
    Kit::StationDrop step = Drop<Ctrl>(stand, true);
    step.sound = [m] { m->DoneSound(); };
    if (!Kit::DropOnStation(this, g, step)) return;
    engine::Log::Write("Item collected");
    SetSize(this->node(), Targetwidth, Targetheight);
    if (m->InTutorial())
      m->StopHint();
    else
      static_cast<Self*>(this)->BoxPlaced();
    Advance<Ctrl>(Self::kLogsPhase);
  }

  void OnDragEnd(const engine::ui::DragGesture&) {
    engine::Log::Write("drag end");
    if (_IsDragStart && !_IsDrag) {
      engine::Log::Write("in iff");
      RowLook();
    }
    if (this->wrongPos) {
      Kit::GoHome(this->node(), this->ObjFirstPos);
      RowLook();
      _IsDrag = false;
      _IsDragStart = false;
    }
  }

 protected:
  void OnStart() override {
    Kit::DragPiece<Self>::OnStart();
    auto* m = Base::Main();
    if (m && !m->InTutorial())
      this->StartRoutine(DelayDragStart());
    else if (!_IsDragStart)
      this->StartRoutine(DelayTutorial());
  }

 private:
  void OpenRow() {
    if (engine::Node* row = this->node()->parent())
      for (Self* box : row->template GetAllInChildren<Self>(true)) Kit::SetDragOf(box, true);
  }
  // Back to the look of a box standing in the row.
  void RowLook() {
    if (auto* m = Base::Main()) SetSize(this->node(), m->popcronBoxbaseWidth, m->popcornBoxbaseHeight);
    if (auto* img = largeBox.get()) img->sprite = originalImg;
    Kit::OverrideSorting(this->node(), false);
  }
};

// ---- the scoops: drawn above the stations while carried

template <class Self, class Ctrl>
class ScoopPiece : public PopcornPiece<Self, Ctrl> {
 public:
  bool _IsDragStart = false;

  void OnDragStart(const engine::ui::DragGesture&) {
    engine::Log::Write("drag start");
    Kit::CarriedDragStart(this, 6);
    _IsDragStart = true;
  }
  void OnDragEnd(const engine::ui::DragGesture&) {
    if (!this->wrongPos) return;
    Kit::CarriedDragEnd(this);
    _IsDragStart = false;
  }

 protected:
  // The hint from this scoop to `target` (in the tutorial only).
  void Hint(const engine::ui::RectLayout* target, float seconds, float turn) {
    auto* m = PopcornPiece<Self, Ctrl>::Main();
    if (m && target) m->DragHint(this->node()->position(), Kit::WorldPos(target->node()), seconds, turn);
  }
  // The drop of phase `phase` onto `target`; the hint stops with it unless `keepHint`.
  bool DropIn(const engine::ui::DragGesture& g, const engine::ui::RectLayout* target, int phase,
              std::function<void()> sound, bool stopHint = true) {
    auto* m = PopcornPiece<Self, Ctrl>::Main();
    if (!m) return false;
    Kit::StationDrop step = Drop<Ctrl>(target, m->currentPhase == phase);
    step.sound = std::move(sound);
    if (stopHint) step.stopHint = [m] { m->StopHint(); };
    if (!Kit::DropOnStation(this, g, step)) return false;
    Kit::OverrideSorting(this->node(), false);
    return true;
  }
};

// Phase 1: the empty scoop dipped into the corn tub.
template <class Self, class Ctrl>
class ScoopOneOf : public ScoopPiece<Self, Ctrl> {
  using Base = PopcornPiece<Self, Ctrl>;

 public:
  engine::Ref<engine::ui::Image> scoopImg;
  std::shared_ptr<engine::Sprite> ScoopEmptyImg;
  std::shared_ptr<engine::Sprite> scoopCorn;

  void DelaySecondTutorial() {
    engine::Log::Write("second tutorial start:");
    if (auto* t = Base::Targets()) this->Hint(t->scoopPhaseOneTarget.get(), 1, 10);
  }

  void OnDrag(const engine::ui::DragGesture& g) {
    auto* m = Base::Main();
    auto* t = Base::Targets();
    if (!m || !t) return;
    if (!this->DropIn(g, t->scoopPhaseOneTarget.get(), 1, [m] {
          CornSound();
          m->RandomHappySound();
        }))
      return;
    if (auto* img = scoopImg.get()) img->SetEnabled(false);
    float length = 0;
    if (engine::Node* dip = m->ScoopOneAnimation.get()) {
      dip->SetActive(true);
      if (auto* a = dip->template Get<engine::anim::Animator>()) length = a->GetCurrentStateInfo(0).length;
    }
    Timer::Schedule(this, length, [this] {
      if (auto* main = Base::Main())
        if (engine::Node* dip = main->ScoopOneAnimation.get()) dip->SetActive(false);
      if (auto* img = scoopImg.get()) img->sprite = scoopCorn;
      Advance<Ctrl>(true);
    });
  }
};

// Phase 2: the scoop full of corn, poured into the machine.
template <class Self, class Ctrl>
class ScoopTwoOf : public ScoopPiece<Self, Ctrl> {
  using Base = PopcornPiece<Self, Ctrl>;

 public:
  engine::Ref<engine::ui::Image> corn;

  void DelayThirdTutorial() {
    engine::Log::Write("second tutorial start:");
    if (auto* t = Base::Targets()) this->Hint(t->scoopPhaseTwoTarget.get(), 1.5f, 10);
  }

  void OnDragEnd(const engine::ui::DragGesture& g) {
    if (!this->wrongPos) return;
    ScoopPiece<Self, Ctrl>::OnDragEnd(g);
    Kit::OverrideSorting(this->node(), true, 6);
  }

  void OnDrag(const engine::ui::DragGesture& g) {
    auto* m = Base::Main();
    auto* t = Base::Targets();
    if (!m || !t) return;
    if (!this->DropIn(g, t->scoopPhaseTwoTarget.get(), 2, [m] {
          CornSound();
          m->RandomHappySound();
        }))
      return;
    engine::Log::Write("Item collected");
    if (auto* img = corn.get()) engine::ui::TweenFillAmount(img, 0, 1);
    if (auto* p = m->cornPhaseTwo.get()) p->Play();
    this->StartRoutine(DelayNextLevel());
  }

  engine::Routine DelayNextLevel() {
    co_await engine::Wait(1.5);
    if (auto* m = Base::Main()) m->SuccessSound();
    Advance<Ctrl>(true);
  }

 protected:
  void OnStart() override {
    Kit::DragPiece<Self>::OnStart();
    if (auto* m = Base::Main(); m && m->InTutorial()) DelayThirdTutorial();
  }
};

// Phase 4: the empty scoop filled at the machine's outlet.
template <class Self, class Ctrl>
class ScoopFourOf : public ScoopPiece<Self, Ctrl> {
  using Base = PopcornPiece<Self, Ctrl>;

 public:
  engine::Ref<engine::ui::Image> scoopImg;
  std::shared_ptr<engine::Sprite> scoopCorn;
  std::shared_ptr<engine::Sprite> ScoopEmptyImg;

  void DelayFourTutorial() {
    engine::Log::Write("four tutorial start:");
    if (auto* t = Base::Targets()) this->Hint(t->scoopPhaseFouraTrget.get(), 1.5f, 10);
  }

  void OnDrag(const engine::ui::DragGesture& g) {
    auto* m = Base::Main();
    auto* t = Base::Targets();
    if (!m || !t) return;
    // The hint goes with the next phase's setup.
    if (!this->DropIn(g, t->scoopPhaseFouraTrget.get(), 4, [this] { static_cast<Self*>(this)->OutletSound(); }, false)) return;
    engine::Log::Write("Item collected");
    if (auto* img = scoopImg.get()) img->sprite = scoopCorn;
    Advance<Ctrl>(true);
  }
};

// Phase 5: the scoop full of popcorn, poured into the box on the stand.
template <class Self, class Ctrl>
class ScoopFiveOf : public ScoopPiece<Self, Ctrl> {
  using Base = PopcornPiece<Self, Ctrl>;

 public:
  engine::Ref<engine::ui::Image> corn;

  void DelayFourTutorial() {
    if (auto* t = Base::Targets()) this->Hint(t->scoopPhaseFiveTarget.get(), 1.5f, -20);
  }

  void OnDrag(const engine::ui::DragGesture& g) {
    auto* m = Base::Main();
    auto* t = Base::Targets();
    if (!m || !t) return;
    if (!this->DropIn(g, t->scoopPhaseFiveTarget.get(), 5, [] { CornSound(); })) return;
    engine::Log::Write("Item collected");
    if (auto* img = corn.get()) engine::ui::TweenFillAmount(img, 0, 2);
    // The large order (the latest order's size, not the box on the stand) gets the red stars.
    if (m->popcornIndex == 0) {
      engine::Log::Write("RedPopcornBoxParrticle:");
      if (auto* p = m->RedPopcornBoxParrticle.get()) p->Play();
      m->DoneSound();
    } else if (auto* p = m->cornPhaseFive.get()) {
      p->Play();
    }
    this->StartRoutine(DelayNextLevel());
  }

  engine::Routine DelayNextLevel() {
    co_await engine::Wait(1.5);
    if (auto* m = Base::Main()) {
      m->SuccessSound();
      m->DelayPopcornBoxOpen();
    }
    Advance<Ctrl>(true);
  }

 protected:
  void OnStart() override {
    Kit::DragPiece<Self>::OnStart();
    if (auto* m = Base::Main(); m && m->InTutorial()) DelayFourTutorial();
  }
};

// ---- phase 6: the topping set

// The root of the set: the cheese waits until another item has been placed.
template <class Self, class Item>
class ItemsParentOf : public engine::Component {
 public:
  inline static engine::Ref<Self> Instance;

  engine::Ref<engine::Node> cheeseGrater;
  engine::Ref<engine::Node> cheese;
  engine::Ref<engine::Node> chatBottle;

 protected:
  void OnCreate() override { Instance = static_cast<Self*>(this); }
  void OnStart() override {
    if (engine::Node* c = cheese.get()) Kit::SetDragOf(c->Get<Item>(), false);
  }
};

// An item of the set: code 0 the masala shaker (named `chat`), code 1 the grater and the cheese.
template <class Self, class Ctrl, class Parent>
class ItemsDragOf : public PopcornPiece<Self, Ctrl> {
  using Base = PopcornPiece<Self, Ctrl>;

 public:
  int index = 0;
  engine::Sequence mySequence;
  bool _IsDone = false;
  std::string chat = "Chat";

  static constexpr bool kLogsPhase = false;
  void ToppingAdded(const std::shared_ptr<engine::Sprite>&) {}
  bool CheeseFreeFromStart() const { return false; }
  float CheeseTime() const { return 2; }

  engine::Routine DelayFiveTutorial() {
    co_await engine::Wait(2.0);
    auto* m = Base::Main();
    auto* t = Base::Targets();
    if (!m || !t || _IsDone || index != m->popcornItemsIndex) co_return;
    if (index == 0) {
      m->DragHint(this->node()->position(), Kit::WorldPos(t->popcornItemsTarget.get()), 1.5f, -20);
      co_return;
    }
    // One cheese hand shows one way at a time: the grater first, the cheese once the grater is placed.
    auto* set = Parent::Instance.get();
    if (set && this->node() == set->cheeseGrater.get()) CheeseHint();
  }

  // The cheese hand shows this item's way to the box.
  void CheeseHint() {
    auto* m = Base::Main();
    auto* t = Base::Targets();
    engine::Node* hand = m ? m->cheeseTutorialHand.get() : nullptr;
    auto* img = hand ? hand->template Get<engine::ui::Image>() : nullptr;
    if (!img || !t) return;
    Kit::DragHint({img, mySequence, 0.5f, 1.5f, engine::Ease::OutQuad}, this->node()->position(),
                  Kit::WorldPos(t->popcornItemsTarget.get()));
  }

  void OnDragStart(const engine::ui::DragGesture&) {
    engine::Log::Write("drag start");
    this->ObjFirstPos = this->node()->position().xy();
  }

  void OnDrag(const engine::ui::DragGesture& g) {
    auto* m = Base::Main();
    auto* t = Base::Targets();
    auto* set = Parent::Instance.get();
    if (!m || !t || !set) return;
    const engine::ui::RectLayout* spot = t->popcornItemsAnimPos.get();
    if (!Kit::TouchOver(g, spot)) {
      this->wrongPos = true;
      return;
    }
    if (m->currentPhase != 6 || (m->InTutorial() && index != m->popcornItemsIndex)) return;
    if (m->InTutorial()) _IsDone = true;
    Kit::Snap(this->node(), spot, true);
    engine::Node* cheese = set->cheese.get();
    engine::Node* grater = set->cheeseGrater.get();
    if (cheese) Kit::SetDragOf(cheese->template Get<Self>(), true);
    Kit::SetDragOf(this, false);
    mySequence.Kill();
    if (this->node()->name == chat) {
      engine::Log::Write("chat tutorial:: ");
      if (auto* s = Sounds()) s->PopcornMasalaSound();
      m->StopHint();
      this->node()->SetActive(false);
      if (auto* a = m->masalaBottleAnim.get()) {
        a->node()->SetActive(true);
        a->Play("Loop");
      }
      this->Invoke("DelayChatMasalOpen", 2);
      if (auto* img = m->chatMasala.get()) Me()->ToppingAdded(img->sprite);
      return;
    }
    m->SuccessSound();
    const engine::Vec3 at = Kit::WorldPos(spot->node());
    auto standsThere = [&at](engine::Node* n) { return n && n->position().xy() == at.xy(); };
    if (!standsThere(cheese) || !standsThere(grater)) {
      // One of the two is placed: the masala can no longer be chosen, and the hand shows the cheese.
      if (engine::Node* bottle = set->chatBottle.get()) Kit::SetDragOf(bottle->template Get<Self>(), false);
      if (cheese && this->node() == grater)
        if (auto* c = cheese->template Get<Self>(); c && m->InTutorial()) c->CheeseHint();
      return;
    }
    if (auto* s = Sounds()) s->PopcornCheeseSound();
    if (m->InTutorial()) {
      engine::Log::Write("kill tutoril");
      for (engine::Node* n : {cheese, grater})
        if (auto* item = n->template Get<Self>()) item->mySequence.Kill();
      if (engine::Node* tmpl = m->cheeseTutorial.get()) tmpl->SetActive(false);
      if (m->cheeseTutorialHand.get()) engine::Destroy(m->cheeseTutorialHand);
    }
    grater->SetActive(false);
    this->node()->SetActive(false);
    if (auto* a = m->cheeseAnim.get()) {
      a->node()->SetActive(true);
      a->Play("Tap");
    }
    this->Invoke("DelayCheeseMasalaOPen", Me()->CheeseTime());
  }

  void DelayChatMasalOpen() {
    auto* m = Base::Main();
    if (!m) return;
    if (auto* s = Sounds()) s->StopPopcornMasalaMusic();
    m->DoneSound();
    if (auto* a = m->masalaBottleAnim.get()) a->node()->SetActive(false);
    if (auto* img = m->chatMasala.get()) ShowOnServedBox(m, img);
    Advance<Ctrl>(Self::kLogsPhase);
  }

  void DelayCheeseMasalaOPen() {
    auto* m = Base::Main();
    if (!m) return;
    if (auto* s = Sounds()) s->StopPopcornCheeseMusic();
    m->DoneSound();
    if (auto* set = Parent::Instance.get())
      if (engine::Node* grater = set->cheeseGrater.get()) grater->SetActive(false);
    if (auto* a = m->cheeseAnim.get()) a->node()->SetActive(false);
    if (auto* img = m->cheeseMasala.get()) {
      ShowOnServedBox(m, img);
      Me()->ToppingAdded(img->sprite);
    }
    Advance<Ctrl>(Self::kLogsPhase);
  }

 protected:
  void OnStart() override {
    Kit::DragPiece<Self>::OnStart();
    auto* m = Base::Main();
    if (!m) return;
    if (m->InTutorial()) this->StartRoutine(DelayFiveTutorial());
    auto* set = Parent::Instance.get();
    if (set && Me()->CheeseFreeFromStart())
      if (engine::Node* c = set->cheese.get()) Kit::SetDragOf(c->template Get<Self>(), true);
  }

 private:
  Self* Me() { return static_cast<Self*>(this); }
  // The topping picture laid on the served box (on the popcorn of its size), with the success burst.
  static void ShowOnServedBox(Ctrl* m, engine::ui::Image* img) {
    engine::Node* n = img->node();
    img->SetEnabled(true);
    n->SetLocalEulerAngles({0, 0, 0});
    n->SetLocalScale({1, 1, 1});
    m->LayTopping(img);
    Kit::PlayAt(m->doneParticle.get(), n->position());
  }
};

}  // namespace Games::Popcorn
