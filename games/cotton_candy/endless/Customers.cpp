/*
 * Drives each customer from walk-in to replacement, and the drag that serves them. A side customer
 * opens its clouds, starts its patience and a little later sets its side's flag, which lets
 * ServeSide take a candy for it. Serving and running out of patience both go through the
 * customer's slot, so its Leave and Replace calls decide which path ends the visit and which one
 * brings the successor. The candy runs many of the routines, even some that animate a customer, so
 * switching the candy off ends those too. Orders, lives and the score live on the counter core and
 * are shared by both sides.
 */
#include "games/cotton_candy/endless/Customers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Tweens.h"
#include "games/cotton_candy/endless/Counter.h"
#include "shell/kit/Counter.h"
#include "shell/kit/DragPiece.h"
#include "shell/sound/SoundController.h"

namespace Games::CottonCandyMiniGame {

using engine::Node;
using engine::Vec3;

namespace {

DecorationsMenuScript* Core() { return DecorationsMenuScript::Instance.get(); }

void Grow(Node* n, float to, float seconds) {
  if (n) engine::Tween::Scale(n, to, seconds);
}

// Loops between local heights 3 and -3, 0.3 seconds each way, until the returned sequence is
// killed. A null parent gives back an empty sequence that can still be killed like the others.
engine::Sequence Bob(Node* parent) {
  engine::Sequence s = engine::Sequence::Create();
  if (!parent) return s;
  s.Append(engine::Tween::LocalMoveY(parent, 3, 0.3f).SetEase(engine::Ease::Linear));
  s.Append(engine::Tween::LocalMoveY(parent, -3, 0.3f).SetEase(engine::Ease::Linear));
  s.SetLoops(-1);
  return s;
}

// The parts on the counter's candy, in the panel's order, up to the first one missing.
std::vector<std::shared_ptr<engine::Sprite>> CandyParts(const DecorationsMenuScript& core) {
  std::vector<std::shared_ptr<engine::Sprite>> parts;
  for (auto* img :
       {core.stickImg.get(), core.CottonBag.get(), core.candyImg.get(), core.fruitImg.get(), core.flowerImg.get()}) {
    // Stopping here keeps the list without gaps: with a stick and a shape but no candy piece the
    // result has 2 parts, even if a fruit is set. A size of 5 therefore means a finished candy.
    if (!img || !img->sprite) break;
    parts.push_back(img->sprite);
  }
  return parts;
}

// The candy's replacement of a side's customer after a serve, once it has walked back: only of a
// customer that has left and not replaced itself meanwhile (its close's own replacement usually
// comes first, and the side then holds its successor, which stays). No customer: a new one comes.
bool CandyReplaces(Node* customer) {
  auto* cloud = customer ? customer->Get<CloudAnimBase>() : nullptr;
  // Leaving() is tested first, so Replace() is not called on a customer that still waits for its
  // candy.
  return !cloud || (cloud->slot.Leaving() && cloud->slot.Replace());
}

}  // namespace

// ---------------------------------------------------------------- the left and right customers

void CloudAnimBase::OnStart() {
  _DoneCustomerProgess = false;
  StartRoutine(CloudAnimaion());
  DelayFourTutorial();
  if (auto* core = Core())
    Games::Kit::ReadyCoins(right_ ? core->rightCustomerCoinImg.get() : core->leftCustomerCoinImg.get());
}

// The old bob loops without end, so it must be killed before a new one starts; otherwise two
// sequences would move the same node.
void CloudAnimBase::DelayFourTutorial() {
  Sequence.Kill();
  Sequence = Bob(characterParent.get());
}

// Waits out the walk-in, then opens the clouds one after another. Patience starts together with
// the third cloud, while serving opens only a second after that cloud has fully grown.
engine::Routine CloudAnimBase::CloudAnimaion() {
  auto* core = Core();
  co_await engine::Wait(core ? core->characterSwipDelay : 0);
  // The left customer's arrival ends the game-over state, which until then holds back
  // RegenerateCharacter and OpenDustbinForUnwantedCandy. A right customer leaves the flag alone.
  if (!right_ && core) core->_IsGameOver = false;
  if (core) core->CloudSound();
  Sequence.Kill();
  Grow(cloud1.get(), 1, delayCloudAnim);
  co_await engine::Wait(delayCloudAnim);
  Grow(cloud2.get(), 1, delayCloudAnim);
  co_await engine::Wait(delayCloudAnim);
  if (Node* panel = healthPanel.get())
    if (auto* img = panel->Get<engine::ui::Image>()) engine::ui::TweenAlpha(img, 0, popupAnim);
  StartRoutine(CustomerProgress());
  if (Node* c3 = cloud3.get()) {
    // The tween can finish after the customer has been destroyed, so the callback holds a Ref and
    // tests it instead of using a bare this.
    engine::Tween::Scale(c3, 1, delayCloudAnim).OnComplete([self = engine::Ref<CloudAnimBase>(this)] {
      if (!self) return;
      Games::Kit::FadePatience(self->healthPanel.get(), 1, self->popupAnim);
      self->StartRoutine(self->DelayCustomerOn());
    });
  }
}

// Sets the flag ServeSide checks first. Until then a candy held over this customer is neither
// taken nor refused and costs no life.
engine::Routine CloudAnimBase::DelayCustomerOn() {
  co_await engine::Wait(1);
  if (auto* core = Core()) (right_ ? core->_IsSecondCustomer : core->_IsFirstCustomer) = true;
}

// The first callback tells the patience run whether this customer still waits; the second starts
// the timeout check as a routine of its own.
engine::Routine CloudAnimBase::CustomerProgress() {
  return Games::Kit::RunPatience(
      healthPanel, {0.5f, delayCustomerLives, delayHeartAnim}, [this] { return slot.Waiting(); },
      [this] { StartRoutine(RemoveCustomerLiveAll()); });
}

engine::Routine CloudAnimBase::RemoveCustomerLiveAll() {
  // Timed out when an earlier heart has finished dimming (the last one has only just begun).
  if (Games::Kit::PatienceRanOut(healthPanel.get()) && slot.Leave()) {
    // Leave() has to succeed before this point: the slot then no longer counts as waiting, so this
    // customer's order cannot keep the dustbin shut in the call below.
    StartRoutine(CloudCloseAnimaion());
    _DoneCustomerProgess = true;
    if (auto* serve = DragAndDropCandy::Instance.get()) serve->OpenDustbinForUnwantedCandy();
  }
  co_await engine::Wait(2);
  // Started whether or not the branch above was taken; the slot's Replace() decides later if a
  // successor is really made.
  StartRoutine(RegenerateCharacter());
  removeLives();
}

// The flag is set only in the timeout branch, so a customer who was served in time costs no life
// here.
void CloudAnimBase::removeLives() {
  if (!_DoneCustomerProgess) return;
  if (auto* serve = DragAndDropCandy::Instance.get()) serve->LivesDrecreseText();
  if (auto* rig = sideCharacter.get()) rig->AngryAnim();
}

// Runs on the customer after a timeout, but on the candy after a serve, where DelayMoveCharacter
// cuts it off at 3 seconds. With a delayCloudAnim of 0.4 it would reach its last step at 1 + 0.4 +
// 0.4 + 1 = 2.8 seconds, just before that.
engine::Routine CloudAnimBase::CloudCloseAnimaion() {
  co_await engine::Wait(1);
  Grow(cloud3.get(), 0, delayCloudAnim);
  co_await engine::Wait(delayCloudAnim);
  Grow(cloud2.get(), 0, delayCloudAnim);
  co_await engine::Wait(delayCloudAnim);
  if (Node* c1 = cloud1.get())
    engine::Tween::Scale(c1, 0, delayCloudAnim).OnComplete([self = engine::Ref<CloudAnimBase>(this)] {
      if (!self) return;
      Games::Kit::FadePatience(self->healthPanel.get(), 0, self->popupAnim);
      if (Node* panel = self->healthPanel.get())
        if (auto* g = panel->Get<engine::ui::Group>()) g->alpha = 0;
    });
  DelayFourTutorial();
  // Closes the side and empties its order, so ServeSide ignores it until the successor's
  // DelayCustomerOn sets the flag again.
  if (auto* core = Core()) {
    (right_ ? core->_IsSecondCustomer : core->_IsFirstCustomer) = false;
    (right_ ? core->rightCustomer : core->leftCustomer).clear();
  }
  co_await engine::Wait(1);
  auto* core = Core();
  auto* t = TargetManager::Instance.get();
  if (core && t) {
    Node* me = (right_ ? core->secondCaracterCandy : core->firstCaracterCandy).get();
    Node* base = (right_ ? t->rightBaseMenu : t->leftBaseMenu).get();
    if (me && base) engine::Tween::Move(me, base->position(), core->characterSwipDelay);
  }
  // This starts the routine on the customer, not on the candy, so it goes on when the candy is
  // switched off after a serve.
  if (core && !core->_IsGameOver) StartRoutine(RegenerateCharacter());
}

engine::Routine CloudAnimBase::RegenerateCharacter() {
  co_await engine::Wait(delayRegenaratetime);
  auto* core = Core();
  // Several paths can lead here for one customer, and Replace() lets a single one through. The
  // game-over flag is read after the wait and before Replace(), so a game that ended meanwhile
  // leaves the slot unreplaced.
  if (!core || core->_IsGameOver || !slot.Replace()) co_return;
  engine::Destroy(node());
  if (right_) {
    engine::Log::Write("child:");
    core->CreateSecondCharacter();
  } else {
    core->CreateFirstCharacter();
  }
}

// ---------------------------------------------------------------- the tutorial customer

void TutorialLeftCloudAnim::OnStart() {
  StartRoutine(CloudAnimaion());
  DelayFourTutorial();
}

void TutorialLeftCloudAnim::DelayFourTutorial() {
  Sequence.Kill();
  Sequence = Bob(characterParent.get());
}

// The tutorial customer has no patience run and sets no side flag. The parts panel comes in with
// the first cloud and the guided steps begin with the third, both as routines of the core so that
// they do not depend on this customer.
engine::Routine TutorialLeftCloudAnim::CloudAnimaion() {
  auto* core = Core();
  co_await engine::Wait(core ? core->characterSwipDelay : 0);
  if (core) core->CloudSound();
  Sequence.Kill();
  Grow(cloud1.get(), 1, delayCloudAnim);
  if (core) core->StartRoutine(core->PanelAnim());
  co_await engine::Wait(delayCloudAnim);
  Grow(cloud2.get(), 1, delayCloudAnim);
  co_await engine::Wait(delayCloudAnim);
  Grow(cloud3.get(), 1, delayCloudAnim);
  if (core) core->StartRoutine(core->DelayTutorialOpen());
}

// Started by the candy in OnDrag. It hides the candy and walks the customer out, then hands over
// to the normal game.
engine::Routine TutorialLeftCloudAnim::CloudCloseAnimaion() {
  co_await engine::Wait(1);
  Grow(cloud3.get(), 0, delayCloudAnim);
  co_await engine::Wait(delayCloudAnim);
  Grow(cloud2.get(), 0, delayCloudAnim);
  co_await engine::Wait(delayCloudAnim);
  auto* core = Core();
  if (core) core->leftCustomer.clear();
  if (Node* c1 = cloud1.get())
    engine::Tween::Scale(c1, 0, delayCloudAnim).OnComplete([self = engine::Ref<TutorialLeftCloudAnim>(this)] {
      auto* core = Core();
      if (!self || !core) return;
      if (Node* candy = core->candyDoneObj.get())
        if (auto* g = candy->Get<engine::ui::Group>()) g->alpha = 0;
      self->DelayFourTutorial();
      if (auto* t = TargetManager::Instance.get())
        if (Node* me = core->tutorialfirstCaracterCandy.get(); me && t->leftBaseMenu)
          engine::Tween::Move(me, t->leftBaseMenu->position(), core->characterSwipDelay);
    });
  co_await engine::Wait(core ? core->characterSwipDelay : 0);
  if (auto* c = Core()) c->GameStart();
  // Must stay the last step, because the routine works on members of the customer it destroys.
  engine::Destroy(node());
}

// ---------------------------------------------------------------- serving

void DragAndDropCandy::OnStart() {
  drag = node()->Get<engine::ui::Draggable>();
  Games::Kit::TakeDrag(
      this, [this](const engine::ui::DragGesture& e) { OnDragStart(e); },
      [this](const engine::ui::DragGesture& e) { OnDrag(e); }, [this](const engine::ui::DragGesture& e) { OnDragEnd(e); });
}

// The enabled state also tells OpenDustbinForUnwantedCandy whether the candy is resting on the
// counter or on its way.
void DragAndDropCandy::SetDrag(bool on) {
  if (auto* d = drag.get()) d->SetEnabled(on);
}

bool DragAndDropCandy::DustbinOpen() const {
  auto* core = Core();
  return core && Games::Kit::DustbinOpen(core->leftDustBin.get());
}

int DragAndDropCandy::Matches(const std::vector<std::shared_ptr<engine::Sprite>>& order,
                              const std::vector<std::shared_ptr<engine::Sprite>>& candy) {
  return Games::Kit::PairsAlike(order, candy);
}

void DragAndDropCandy::OnDragStart(const engine::ui::DragGesture&) {
  // OnDragEnd sends the candy back to this point when a drag ends without a serve, a refusal or
  // the dustbin.
  ObjFirstPos = node()->position().xy();
  auto* core = Core();
  if (!core) return;
  // A refused candy is dragged again with a new press (the refusal ended the last drag without
  // its end): each of its parts counts once.
  core->selectedCandy = CandyParts(*core);
}

// Everything is decided while the finger moves, not on release. Each outcome switches dragging
// off, so the moves that follow cannot trigger it again.
void DragAndDropCandy::OnDrag(const engine::ui::DragGesture& e) {
  auto* core = Core();
  auto* t = TargetManager::Instance.get();
  if (!core || !t) return;
  if (core->_IsTutorial) {
    auto* spot = t->LeftCharacterCandy.get();
    // Only the number of parts is checked here, not the order itself; an unfinished candy is
    // ignored and costs no life.
    if (!Games::Kit::TouchOver(e, spot) || core->selectedCandy.size() != 5) return;
    Games::Kit::Snap(node(), spot, true);
    if (auto* r = node()->Get<engine::ui::RectLayout>()) r->SetSizeDelta(spot->sizeDelta());
    core->SuccessSound();
    if (Node* c = core->tutorialfirstCaracterCandy.get())
      if (auto* tut = c->Get<TutorialLeftCloudAnim>()) {
        if (auto* rig = tut->sideCharacter.get()) rig->HappyAnim();
      }
    SetDrag(false);
    core->TutorialSequence.Kill();
    if (Node* hand = core->tutorialHandObj.get()) hand->SetActive(false);
    engine::Tween::Scale(node(), 0.4f, delayScaleAnim);
    if (Node* c = core->tutorialfirstCaracterCandy.get())
      if (auto* tut = c->Get<TutorialLeftCloudAnim>()) StartRoutine(tut->CloudCloseAnimaion());
    return;
  }
  // Both sides are tried on every move, and a side without a customer ready to be served returns
  // at once. The dustbin comes after them.
  ServeSide(e, false);
  ServeSide(e, true);
  if (Games::Kit::DustbinCatches(core->leftDustBin.get(), node()->position(), t->dustbinCandyTarget.get(),
                                 kDustbinDistance)) {
    Games::Kit::PlaceWorld(node(), t->dustbinCandyTarget->position());
    SetDrag(false);
    engine::Tween::Scale(node(), Vec3{0.4f, 0.4f, 0}, delayScaleAnim);
    engine::Tween::Rotate(node(), {0, 0, 30}, 1);
    StartRoutine(DelayDustbinCandyDown());
  }
}

// Has three outcomes: a fitting candy under the finger is served, a wrong one close enough is
// refused for a life, and anything else changes nothing.
void DragAndDropCandy::ServeSide(const engine::ui::DragGesture& e, bool right) {
  auto* core = Core();
  auto* t = TargetManager::Instance.get();
  if (!core || !t || !(right ? core->_IsSecondCustomer : core->_IsFirstCustomer)) return;
  Node* customerNode = (right ? core->secondCaracterCandy : core->firstCaracterCandy).get();
  auto* customer = customerNode ? customerNode->Get<CloudAnimBase>() : nullptr;
  if (!customer || !customer->slot.Waiting()) return;  // served, timed out or gone: no candy taken
  auto* spot = (right ? t->RightCharacterCandy : t->LeftCharacterCandy).get();
  auto* end = (right ? t->rightEndPoint : t->leftEndPoint).get();
  if (!spot || !end) return;
  const auto& order = right ? core->rightCustomer : core->leftCustomer;
  const int n = Matches(order, core->selectedCandy);
  const int parts = static_cast<int>(core->selectedCandy.size());
  const bool fits = parts == 5 && Games::Kit::DishMatches(order, core->selectedCandy);
  const Vec3 d = spot->node()->position() - node()->position();
  // Measured before place() moves the candy, and in x and y only, so a difference in depth does
  // not count.
  const float distance = std::hypot(d.x, d.y);
  CustomerRigBase* rig = customer->sideCharacter.get();
  // The position comes from the customer's candy spot, but the rotation and size come from the
  // side's end point.
  auto place = [&] {
    Games::Kit::PlaceWorld(node(), spot->node()->position());
    node()->SetRotation(end->node()->rotation());
    if (auto* r = node()->Get<engine::ui::RectLayout>()) r->SetSizeDelta(end->sizeDelta());
  };
  if (fits) {
    if (right) engine::Log::Write("correct right : ");
    // A fitting candy that has not reached the spot just returns, so it can't fall through to the
    // refusal below.
    if (!Games::Kit::TouchOver(e, spot)) return;
    // Leaving first makes the slot stop waiting, so neither another move nor the patience running
    // out can count this customer a second time.
    customer->slot.Leave();
    StartRoutine(core->ResetPanelAndCandy());
    if (!right) engine::Log::Write("first correct  : ");
    place();
    SetDrag(false);
    engine::Tween::Scale(node(), 0.4f, right ? 0.5f : delayScaleAnim);
    core->SuccessSound();
    if (rig) rig->HappyAnim();
    StartRoutine(DelayMoveCharacter(right));
    if (DustbinOpen()) ResetdustbinCandy();
    AddScore();
    StartRoutine(CustomerCoinOn(right));
  } else if (distance < kRefuseDistance && Games::Kit::TouchOver(e, spot)) {
    place();
    if (right) {
      core->UnHappySound();
      if (rig) rig->AngryAnim();
      StartRoutine(DelayIdleWrong(true));
      engine::Tween::Scale(node(), 0.4f, delayScaleAnim);
    } else {
      engine::Tween::Scale(node(), 0.4f, delayScaleAnim);
      core->UnHappySound();
      if (rig) rig->AngryAnim();
      StartRoutine(DelayIdleWrong(false));
    }
    // Opens the bin only if some part is not in the order. Five parts with a wrong flower give 4
    // against 5 and open it; three parts that all belong give 3 against 3, so the bin stays as it
    // is and only the life is lost.
    if (n != parts) {
      if (t->dustbinTargetPos)
        Games::Kit::OpenDustbin(core->leftDustBin.get(), t->dustbinTargetPos.get(), core->delayMenuAnim);
      if (!right) StartRoutine(DelayDustBinTutorial());
    }
    // Dragging stays off until DelayDustbinMove has brought the candy back, so one refusal costs
    // one life and not one per move.
    SetDrag(false);
    StartRoutine(DelayDustbinMove());
    LivesDrecreseText();
  }
}

void DragAndDropCandy::OpenDustbinForUnwantedCandy() {
  auto* core = Core();
  auto* t = TargetManager::Instance.get();
  // Not while the candy is on its way (served, or refused and coming back) or the game is over.
  if (!core || !t || core->_IsGameOver || DustbinOpen() || !drag || !drag->enabled()) return;
  // Read from the images because selectedCandy is filled at the start of a drag, and a customer
  // can time out between drags.
  const auto candy = CandyParts(*core);
  if (candy.size() != 5) return;
  for (bool right : {false, true}) {
    Node* c = (right ? core->secondCaracterCandy : core->firstCaracterCandy).get();
    auto* customer = c ? c->Get<CloudAnimBase>() : nullptr;
    // A single waiting customer who ordered this candy is enough to keep the bin shut; orders of
    // customers already leaving do not count.
    if (customer && customer->slot.Waiting() &&
        Games::Kit::DishMatches(right ? core->rightCustomer : core->leftCustomer, candy))
      return;
  }
  if (t->dustbinTargetPos)
    Games::Kit::OpenDustbin(core->leftDustBin.get(), t->dustbinTargetPos.get(), core->delayMenuAnim);
}

void DragAndDropCandy::OnDragEnd(const engine::ui::DragGesture&) {
  if (auto* core = Core()) core->selectedCandy.clear();
  Games::Kit::GoHome(node(), ObjFirstPos);
}

void DragAndDropCandy::AddScore() {
  auto* core = Core();
  if (!core) return;
  core->score += DecorationsMenuScript::kServeScore;
  engine::Log::Write("sscore  : " + std::to_string(core->score));
  if (auto* t = core->scorText.get()) t->text = std::to_string(core->score);
}

// Shared by refusals and timeouts. LoseLife reports when the game is lost, and only then does the
// game-over routine start.
void DragAndDropCandy::LivesDrecreseText() {
  auto* core = Core();
  if (core && Games::Kit::LoseLife(core->lives, core->livesCount.get(), core->heartList)) {
    StartRoutine(core->GameOver());
    engine::Log::Write("game over");
  }
}

// Shuts the dustbin. The name differs from ResetDustBinCandy only in letter case, and both are
// called by name through Invoke, so mixing up the strings would run the wrong one.
void DragAndDropCandy::ResetdustbinCandy() {
  auto* core = Core();
  auto* t = TargetManager::Instance.get();
  if (core)
    Games::Kit::ShutDustbin(core->leftDustBin.get(), t ? t->dustbinBasePos.get() : nullptr, core->delayMenuAnim);
}

// Resets the panel and the candy and leaves the dustbin alone.
void DragAndDropCandy::ResetDustBinCandy() {
  if (auto* core = Core()) StartRoutine(core->ResetPanelAndCandy());
}

// Invoked by name from DelayMoveCharacter, so a rename must change the string there too. If the
// customer has already replaced itself, the side is left as it is.
void DragAndDropCandy::DestryFirstChar() {
  auto* core = Core();
  Node* c = core ? core->firstCaracterCandy.get() : nullptr;
  if (!CandyReplaces(c)) return;
  if (c) engine::Destroy(c);
  Invoke("RegerateFirstChar", core ? core->regerateCustomer : 0);
}
void DragAndDropCandy::DestroySecondChar() {
  auto* core = Core();
  Node* c = core ? core->secondCaracterCandy.get() : nullptr;
  if (!CandyReplaces(c)) return;
  if (c) engine::Destroy(c);
  Invoke("RegerateSecondChar", core ? core->regerateCustomer : 0);
}
void DragAndDropCandy::RegerateFirstChar() {
  if (auto* core = Core()) core->CreateFirstCharacter();
}
void DragAndDropCandy::RegerateSecondChar() {
  if (auto* core = Core()) core->CreateSecondCharacter();
}

// Walks a served customer out. With the default delays the walk back starts at 3 seconds, the
// customer is destroyed at 4.5 and a new one comes at 5.5, unless its own close has replaced it
// sooner.
engine::Routine DragAndDropCandy::DelayMoveCharacter(bool right) {
  auto* core = Core();
  if (!core) co_return;
  if (auto* b = core->blockImg.get()) b->SetEnabled(true);
  if (Node* c = (right ? core->secondCaracterCandy : core->firstCaracterCandy).get())
    if (auto* cloud = c->Get<CloudAnimBase>()) StartRoutine(cloud->CloudCloseAnimaion());
  co_await engine::Wait(3);
  node()->SetActive(false);  // ends every routine on the candy, the close above among them
  auto* t = TargetManager::Instance.get();
  if (Node* c = (right ? core->secondCaracterCandy : core->firstCaracterCandy).get(); c && t)
    if (Node* base = (right ? t->rightBaseMenu : t->leftBaseMenu).get())
      engine::Tween::Move(c, base->position(), core->characterSwipDelay);
  // This routine runs on the candy that was just switched off, so no wait may be added from here
  // on; the later step goes through Invoke instead.
  Invoke(right ? "DestroySecondChar" : "DestryFirstChar", core->characterSwipDelay);
  node()->SetActive(true);
}

engine::Routine DragAndDropCandy::CustomerCoinOn(bool right) {
  // Short enough to finish before DelayMoveCharacter switches the candy off at 3 seconds, which
  // would end this routine as well.
  co_await engine::Wait(0.5f);
  auto* core = Core();
  if (!core) co_return;
  Node* coins = (right ? core->rightCustomerCoinImg : core->leftCustomerCoinImg).get();
  if (!coins) co_return;
  coins->SetActive(true);
  core->CoinCollectSound();
  Games::Kit::SendCoins(coins);
}

engine::Routine DragAndDropCandy::DelayIdleWrong(bool right) {
  co_await engine::Wait(1);
  auto* core = Core();
  if (!core) co_return;
  // The customer is looked up again after the wait, since the side may have changed hands in that
  // second.
  if (Node* c = (right ? core->secondCaracterCandy : core->firstCaracterCandy).get())
    if (auto* cloud = c->Get<CloudAnimBase>())
      if (auto* rig = cloud->sideCharacter.get()) rig->IdelAnim();
}

// Five seconds after the refusal the hint appears, glides to the open bin's position for 2 seconds
// and is hidden again.
engine::Routine DragAndDropCandy::DelayDustBinTutorial() {
  co_await engine::Wait(5);
  auto* core = Core();
  auto* t = TargetManager::Instance.get();
  if (!core || !core->dustbinTutorial || !t || !t->dustbinTargetPos) co_return;
  core->dustbinTutorial->alpha = 1;
  engine::Tween::Move(core->dustbinTutorial->node(), t->dustbinTargetPos->position(), 2);
  co_await engine::Wait(2);
  if (core->dustbinTutorial) core->dustbinTutorial->alpha = 0;
}

// The refused candy stays with the customer for 1 second and takes another to travel back. Only
// then, at 2 seconds, does it regain its size and can be dragged.
engine::Routine DragAndDropCandy::DelayDustbinMove() {
  co_await engine::Wait(1);
  auto* core = Core();
  if (!core) co_return;
  if (core->resetCandyPos) engine::Tween::Move(node(), core->resetCandyPos->position(), 1);
  co_await engine::Wait(1);
  engine::Tween::Scale(node(), Vec3{1, 1, 0}, delayScaleAnim);
  SetDrag(true);
}

// Counted from the catch, the fall starts at 1 second, the candy has shrunk to nothing at 1.3, the
// panel and candy are reset at 1.5 and the bin shuts at 2. The reset must come after the
// shrinking, or the two would work on the candy at once.
engine::Routine DragAndDropCandy::DelayDustbinCandyDown() {
  co_await engine::Wait(1);
  if (auto* s = Games::Lobby::SoundController::instance.get()) s->DustbinSound();
  engine::Tween::MoveY(node(), -120, 1);
  engine::Tween::Scale(node(), 0.0f, 0.3f);
  Invoke("ResetDustBinCandy", 0.5f);
  Invoke("ResetdustbinCandy", 1);
}

}  // namespace Games::CottonCandyMiniGame
