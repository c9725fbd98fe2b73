/*
 * Runs the level as a chain of button handlers and coroutines that share GamePhase and the choices
 * in GameData. A choice handler checks the phase, finds its scene nodes, blocks input, stores the
 * choice, advances the phase and then starts a routine that flies the item and swaps the screens.
 * From the machine on, control also comes back from animation clips: AnimationEvents sends a
 * message to the main camera's object, where it reaches StartTutorial or MachineStarted. Routines
 * wait over many frames, so scene objects are mostly looked up through references and tested for
 * null at the point of use. The flow runs one way, because the choice screens are destroyed once
 * the machine takes over.
 */
#include "games/cotton_candy/level/Gameplay.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/store/Preferences.h"
#include "games/cotton_candy/level/BlockClicks.h"
#include "games/cotton_candy/level/CottonCandyManager.h"
#include "games/cotton_candy/level/CottonStick.h"
#include "games/cotton_candy/level/Decorations.h"
#include "games/cotton_candy/level/EatCotton.h"
#include "games/cotton_candy/level/GameData.h"
#include "shell/sound/SoundController.h"
#include "shell/views/ViewBlink.h"

namespace Games::CottonCandyShop {

using engine::Node;
using engine::Vec3;
using Games::Lobby::SoundController;

namespace {

// Does not clamp t. MoveToMiddle's last step can pass a t slightly above 1, which overshoots by
// that fraction of the distance still left, by then next to nothing.
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

void SetAlpha(engine::ui::Group* g, float a) {
  if (g) g->alpha = a;
}

// Switches the whole object, while SetAlpha changes just its opacity. The veil needs both: it is
// activated, set to alpha 0 and then raised, so that it doesn't appear at full strength.
void Activate(engine::ui::Group* g, bool on) {
  if (g) g->node()->SetActive(on);
}

// Sends a message to the main camera's object (the flow's own object).
void ToMainCamera(std::string_view message) {
  if (auto* cam = engine::Camera::main()) cam->node()->SendMessage(message);
}

void SetEmission(engine::ParticleSystem* p, bool on) {
  if (!p) return;
  if (on)
    p->Play(false);
  else
    p->Stop(false);
}

// Null when there is no system, no child, or no particle system on the first child. SetEmission
// accepts that null, so the two calls can be nested.
engine::ParticleSystem* FirstChildSystem(engine::ParticleSystem* p) {
  if (!p || p->node()->childCount() == 0) return nullptr;
  return p->node()->GetChild(0)->Get<engine::ParticleSystem>();
}

// Read afresh on each call, with 0 when nothing is stored. StartTutorial's write of 1 is therefore
// already visible when MachineStarted asks later in the same run.
int TutorialStage() { return engine::Preferences::GetInt(Gameplay::kTutorialKey, 0); }

}  // namespace

void Gameplay::OnCreate() { Instance = this; }

// Climbs from the animator's node to the screen's root. The entry must be 0 to 3, since the array
// access is unchecked; an empty animator reference or too few ancestors gives null.
Node* Gameplay::Screen(int entry) const {
  auto* anim = AnimMiniGames[static_cast<size_t>(entry)].get();
  if (!anim) return nullptr;
  Node* n = anim->node();
  // The machine screen is the grandparent of the machine's animator; the others the parent.
  const int up = entry == 3 ? 2 : 1;
  for (int i = 0; i < up && n; ++i) n = n->parent();
  return n;
}

// Collects all the gaps before logging, so that one run of the check names them together. An entry
// repeats when several of its kind are missing, such as two screens.
bool Gameplay::CheckSceneData() const {
  std::string missing;
  auto need = [&missing](bool ok, const char* what) {
    if (!ok) missing += missing.empty() ? what : std::string(", ") + what;
  };
  for (size_t i = 0; i < AnimMiniGames.size(); ++i) need(AnimMiniGames[i] && Screen(static_cast<int>(i)), "a screen");
  // Seven pictures cover images 0 to 6. The eighth image checked below gets no picture from
  // AnimateSelectFlavor, just a tint.
  need(MagicCottonSprites.size() >= 7 && WhiteCottonSprites.size() >= 7, "7 cotton pictures per kind");
  need(CottonImages.size() >= 8, "8 cotton images");
  need(!ShapeSprites.empty() && ShapeSprites.size() == ShapeSpritesMagic.size(), "a magic picture for every shape");
  // At least one collider more than there are shapes, and never fewer than 5: 3 shapes need 5, 6
  // shapes need 7.
  need(shapeEdgeColliders.size() >= std::max<size_t>(5, ShapeSprites.size() + 1), "edge colliders for every shape");
  need(static_cast<bool>(cottonStick), "the stick");
  need(static_cast<bool>(ParticlesSelectShape) && ParticlesSelectShape->node()->parent(), "the shape buttons");
  if (!missing.empty()) engine::Log::Write("cotton candy scene is missing: " + missing);
  return missing.empty();
}

void Gameplay::OnStart() {
  // The choices are static and outlive the scene. Left over from an earlier run, a nonzero
  // SelectedShape would make ButtonChooseShapeClicked ignore every tap.
  GameData::SelectedShape = 0;
  GameData::SelectedStick = 0;
  GameData::SelectedFlavor = 0;
  for (int i = 0; i < 4; ++i)
    if (Node* s = Screen(i)) s->SetActive(i == 0);
  for (int i : {1, 2})
    if (auto* a = AnimMiniGames[static_cast<size_t>(i)].get())
      if (auto* g = a->node()->Get<engine::ui::Group>()) g->alpha = 0;
  if (auto* t = LevelTransition::Instance.get()) t->ShowScene();
  SetAlpha(Vignete.get(), 0);
  Activate(Vignete.get(), false);
  if (auto* a = AnimMiniGames[0].get()) {
    // The arrival clip is started but held at speed 0; DelayGamePlay lets it run by setting the
    // speed to 1.
    a->Play("ChooseShapeScreenArrival", 0, 0);
    a->speed = 0;
  }
  BlockClicks::HoldInput(1.1f);
}

engine::Routine Gameplay::DelayGamePlay() {
  co_await engine::Wait(0.8f);
  if (auto* a = AnimMiniGames[0].get()) a->speed = 1;
  if (auto* s = SoundController::instance.get()) s->PopupEntrySound();
  // The machine's stick stays hidden through the choices until MachineStarted shows it.
  if (auto* stick = cottonStick.get()) stick->node()->SetActive(false);
}

void Gameplay::SelectShape() {
  if (auto* s = SoundController::instance.get()) s->CottonCandySelectShapeSound();
}

void Gameplay::PopupSound() {
  if (auto* s = SoundController::instance.get()) s->CottonCandyPopupSound();
}

// ---------------------------------------------------------------- the shape

void Gameplay::ButtonChooseShapeClicked(int shapeIndex) {
  // The phase and the stored shape both change before the routine starts, so a second tap in the
  // same frame is turned away here.
  if (GamePhase != 1 || GameData::SelectedShape != 0) return;
  if (shapeIndex < 1 || shapeIndex > static_cast<int>(ShapeSprites.size())) return;
  Node* buttons = ParticlesSelectShape ? ParticlesSelectShape->node()->parent() : nullptr;
  // The shape's number is used directly as the child index, so child 0 of the button row is not a
  // choice.
  Node* shape = buttons ? buttons->GetChild(shapeIndex) : nullptr;
  Node* icon = shape ? shape->Find("ShapeHolder1/ShapeIcon") : nullptr;
  // Everything is looked up before anything changes. A missing icon leaves the phase at 1 and the
  // player can still choose.
  if (!icon) return;
  SelectShape();
  BlockClicks::Block();
  GameData::SelectedShape = shapeIndex;
  ParticlesSelectShape->node()->SetPosition(icon->position());
  ParticlesSelectShape->node()->SetActive(true);
  ParticlesSelectShape->Play();
  // The 3 s equal the length of the selection move: 2 s of flight, 0.5 s of pause and 0.5 s of
  // fade in NextScreen.
  BlockClicks::HoldInput(3);
  GamePhase = 2;
  StartRoutine(AnimateSelectShape(icon));
}

engine::Routine Gameplay::FadeOutSelection(float t, float rate, bool veilFollowsHolder) {
  while (t > 0) {
    co_await engine::NextFrame();
    t -= rate * engine::Time::deltaTime();
    SetAlpha(SelectedItemHolder.get(), veilFollowsHolder ? t / 2 : 1);
    SetAlpha(Vignete.get(), veilFollowsHolder ? t / 2 : t);
  }
}

// The item is a reference because it may go away during the flight. The loop then still runs its 2
// s and raises the veil, so the timing of the steps that follow doesn't change.
engine::Routine Gameplay::MoveToMiddle(engine::Ref<Node> item, Vec3 target, bool grow) {
  float t = 0;
  while (t < 1) {
    co_await engine::NextFrame();
    t += engine::Time::deltaTime() / 2;
    if (Node* n = item.get()) {
      // Interpolates from the current position, not from the starting one, so each frame covers
      // the share t of what is left. At t = 0.5 one frame halves the remaining distance, and the
      // item is practically there well before the 2 s are over. Its own z is kept.
      n->SetPosition(Lerp(n->position(), {target.x, target.y, n->position().z}, t));
      if (ParticlesSelectShape) ParticlesSelectShape->node()->SetPosition(n->position());
      if (grow) n->SetLocalScale(Lerp(n->localScale(), {3, 3, 3}, t));
    }
    // Reaches full strength at t = 0.25, which is 0.5 s into the flight; at 0.2 s t is 0.1 and the
    // alpha 0.4.
    if (t < 0.25f) SetAlpha(Vignete.get(), 4 * t);
  }
}

// `screen` is the one being left and `screen + 1` the one that comes, so it must be 0 to 2. Both
// overlap for about a second before the old one is switched off.
engine::Routine Gameplay::NextScreen(engine::Ref<Node> item, Node* oldParent, int screen, bool releaseAfterFade) {
  co_await engine::Wait(0.5f);
  co_await FadeOutSelection(1, 2, true);
  SetAlpha(SelectedItemHolder.get(), 0);
  if (releaseAfterFade)
    if (auto* b = BlockClicks::Instance.get()) b->SetBlockAll(false);
  Activate(Vignete.get(), false);
  if (Node* s = Screen(screen + 1)) s->SetActive(true);
  if (auto* a = AnimMiniGames[static_cast<size_t>(screen + 1)].get()) a->SetEnabled(true);
  PopupSound();
  co_await engine::EndOfFrame();
  co_await engine::Wait(1);
  // The item goes home while the holder is at alpha 0, so the jump isn't seen. The reset of
  // position and scale undoes the flight and the growth to 3.
  if (Node* n = item.get()) {
    if (oldParent) n->SetParent(oldParent, false);
    n->SetLocalPosition({0, 0, 0});
    n->SetLocalScale({1, 1, 1});
  }
  if (Node* s = Screen(screen)) s->SetActive(false);
  // The stick's move gives input back only now.
  if (!releaseAfterFade)
    if (auto* b = BlockClicks::Instance.get()) b->SetBlockAll(false);
}

engine::Routine Gameplay::AnimateSelectShape(engine::Ref<Node> item) {
  co_await engine::EndOfFrame();
  if (auto* m = CottonCandyManager::instance.get()) m->CottonPlayHappySound();
  // Must be read before the item moves under the holder; afterwards its parent is the holder and
  // NextScreen could not put it back.
  Node* oldParent = item ? item->parent() : nullptr;
  SetAlpha(SelectedItemHolder.get(), 1);
  if (item && SelectedItemHolder) item->SetParent(SelectedItemHolder->node(), true);
  Activate(Vignete.get(), true);
  SetAlpha(Vignete.get(), 0);
  co_await MoveToMiddle(item, {0, 0, 0}, true);
  co_await NextScreen(item, oldParent, 0, true);
}

// ---------------------------------------------------------------- the stick

void Gameplay::ButtonChooseStickClicked(int stickIndex) {
  // Phase 2 already begins when the shape is tapped, so until the stick screen is up it is the
  // input blocker, not this test, that holds touches.
  if (GamePhase != 2) return;
  auto* anim = AnimMiniGames[1].get();
  Node* holder = anim ? anim->node()->GetChild(stickIndex) : nullptr;
  Node* item = holder ? holder->GetChild(0) : nullptr;
  if (!item) return;
  SelectShape();
  BlockClicks::Block();
  // Dresses the machine's stick in the chosen picture, on its parts 0 and 3. White removes an
  // earlier tint. CaptureAndLoadNext later reads part 0 again to hand the picture to the eating
  // scene.
  if (auto* stick = cottonStick.get()) {
    Node* picture = item->GetChild(4);
    auto* source = picture ? picture->Get<engine::ui::Image>() : nullptr;
    for (int c : {0, 3})
      if (Node* part = stick->node()->GetChild(c))
        if (auto* img = part->Get<engine::ui::Image>()) {
          if (source) img->sprite = source->sprite;
          img->color = engine::Color::White();
        }
  }
  if (auto* a = item->Get<engine::anim::Animator>()) a->SetTrigger("tStickSelected");
  GameData::SelectedStick = stickIndex;
  GamePhase = 3;
  StartRoutine(AnimateSelectStick(item));
}

// Waits 1 s before the flight, after the handler has triggered the item's own clip. Input returns
// at the very end of NextScreen, about 5 s after the tap: 1 + 2 + 0.5 + 0.5 + 1.
engine::Routine Gameplay::AnimateSelectStick(engine::Ref<Node> item) {
  if (auto* m = CottonCandyManager::instance.get()) m->CottonPlayHappySound();
  Node* oldParent = item ? item->parent() : nullptr;
  SetAlpha(SelectedItemHolder.get(), 1);
  const Vec3 target{-0.11f, 0, 0};
  if (item && SelectedItemHolder) item->SetParent(SelectedItemHolder->node(), true);
  PopupSound();
  co_await engine::Wait(0.8f);
  co_await engine::Wait(0.2f);
  Activate(Vignete.get(), true);
  SetAlpha(Vignete.get(), 0);
  co_await MoveToMiddle(item, target, false);
  co_await NextScreen(item, oldParent, 1, false);
}

// ---------------------------------------------------------------- the flavour

void Gameplay::ButtonChooseFlavorClicked(int flavorIndex) {
  // As with the stick, the phase moves on before the routine starts, so a second tap on a jar has
  // no effect.
  if (GamePhase != 3) return;
  auto* anim = AnimMiniGames[2].get();
  Node* holder = anim ? anim->node()->GetChild(flavorIndex) : nullptr;
  Node* item = holder ? holder->GetChild(0) : nullptr;
  if (!item) return;
  SelectShape();
  BlockClicks::Block();
  if (auto* a = item->Get<engine::anim::Animator>()) a->SetTrigger("tFlavorSelected");
  GameData::SelectedFlavor = flavorIndex;
  GamePhase = 4;
  StartRoutine(AnimateSelectFlavor(item));
}

engine::Routine Gameplay::AnimateSelectFlavor(engine::Ref<Node> item) {
  // Kept in members rather than locals because this routine ends with the jar still under the
  // holder. ShowMakeCottonGame puts it back and needs both.
  tmp_selectedFlavor = item;
  tmp_parentOld = item ? item->parent() : nullptr;
  SetAlpha(SelectedItemHolder.get(), 1);
  if (item && SelectedItemHolder) item->SetParent(SelectedItemHolder->node(), true);
  co_await engine::Wait(1);
  Activate(Vignete.get(), true);
  SetAlpha(Vignete.get(), 0);
  co_await MoveToMiddle(item, {0, 0, 0}, false);
  const float t = 1;
  if (auto* s = SoundController::instance.get()) s->CottonCandyJarOpenSound();
  co_await engine::Wait(2);
  Node* jarParticles = item ? item->Find("Particle System") : nullptr;
  auto* jarSystem = jarParticles ? jarParticles->Get<engine::ParticleSystem>() : nullptr;
  // The jar's system and its first child system are stopped one by one, before the last second of
  // waiting and the fade.
  SetEmission(jarSystem, false);
  SetEmission(FirstChildSystem(jarSystem), false);
  co_await engine::Wait(1);
  // The held jar stays; only the veil fades.
  co_await FadeOutSelection(t, 1, false);
  Activate(Vignete.get(), false);

  // The machine's jar copies the chosen one.
  auto spriteOf = [&item](const char* child) -> std::shared_ptr<engine::Sprite> {
    Node* n = item ? item->Find(child) : nullptr;
    auto* img = n ? n->Get<engine::ui::Image>() : nullptr;
    return img ? img->sprite : nullptr;
  };
  if (auto* img = FlavorCream.get()) img->sprite = spriteOf("FlavorCream");
  if (auto* img = JarLabel.get()) img->sprite = spriteOf("Label");
  if (auto* img = JarText.get()) {
    img->sprite = spriteOf("Text");
    // The label's text pictures may differ in size, so the rectangle is copied along with the
    // sprite.
    if (Node* text = item ? item->Find("Text") : nullptr)
      if (auto* from = text->Get<engine::ui::RectLayout>())
        if (auto* to = img->node()->Get<engine::ui::RectLayout>()) to->SetSizeDelta(from->sizeDelta());
  }
  // Must come before the tinting below, which takes the sugar colour from PSFlavor and would
  // otherwise use the colour it had before this choice.
  if (auto* ps = PSFlavor.get()) ps->startColor = jarSystem ? jarSystem->startColor : ps->startColor;

  const int shape = GameData::SelectedShape;
  // Shapes count from 1 and the picture lists from 0, so shape 3 uses entry 2. With no valid shape
  // the stick's candy picture is left alone.
  const bool shapeOk = shape >= 1 && shape <= static_cast<int>(ShapeSprites.size());
  if (GameData::SelectedFlavor == 4) {
    // The two particle systems trade places: the ordinary one is parked under psHolder and the
    // magic one goes beside the machine's cream. The magic pictures are shown with a white tint,
    // while the other branch colours white pictures with the sugar colour.
    if (PSFlavor && psHolder) PSFlavor->node()->SetParent(psHolder.get(), false);
    if (PSFlavorMagic && FlavorCream) PSFlavorMagic->node()->SetParent(FlavorCream->node()->parent(), false);
    for (size_t i = 0; i < 7 && i < CottonImages.size() && i < MagicCottonSprites.size(); ++i)
      if (auto* img = CottonImages[i].get()) {
        img->sprite = MagicCottonSprites[i];
        img->color = engine::Color::White();
      }
    if (cottonStick && shapeOk)
      if (auto* img = cottonStick->CottonShape.get()) {
        img->sprite = ShapeSpritesMagic[static_cast<size_t>(shape - 1)];
        img->color = engine::Color::White();
      }
  } else {
    const engine::Color sugar = PSFlavor ? PSFlavor->startColor.a : engine::Color::White();
    if (auto* img = CottonSpriteSugar.get()) img->color = sugar;
    for (size_t i = 0; i < 7 && i < CottonImages.size() && i < WhiteCottonSprites.size(); ++i)
      if (auto* img = CottonImages[i].get()) {
        img->sprite = WhiteCottonSprites[i];
        img->color = sugar;
      }
    // Tinted halfway to white: a pure red sugar (1, 0, 0) gives (1, 0.5, 0.5).
    if (CottonImages.size() > 7)
      if (auto* img = CottonImages[7].get()) img->color = engine::Color::Lerp(engine::Color::White(), sugar, 0.5f);
    if (cottonStick && shapeOk)
      if (auto* img = cottonStick->CottonShape.get()) {
        img->sprite = ShapeSprites[static_cast<size_t>(shape - 1)];
        img->color = sugar;
      }
  }
  co_await engine::Wait(1);
  GamePhase = 5;
  StartShowMakeCottonGame();
  // Blocks input through the machine's arrival; ShowMakeCottonGame or StartTutorial gives it back.
  BlockClicks::Block();
}

// ---------------------------------------------------------------- the machine

void Gameplay::StartShowMakeCottonGame() { StartRoutine("ShowMakeCottonGame", ShowMakeCottonGame()); }

engine::Routine Gameplay::ShowMakeCottonGame() {
  GamePhase = 6;
  // The shape and stick screens are finished with: NextScreen has returned their items, and the
  // phase no longer allows those choices.
  for (int i : {0, 1})
    if (Node* s = Screen(i)) engine::Destroy(s);
  co_await engine::Wait(0.2f);
  while (SelectedItemHolder && SelectedItemHolder->alpha > 0) {
    co_await engine::NextFrame();
    SelectedItemHolder->alpha -= 2 * engine::Time::deltaTime();
  }
  // The loop subtracts whole frame steps and can end below 0, so the alpha is set to exactly 0.
  SetAlpha(SelectedItemHolder.get(), 0);
  if (Node* flavours = Screen(2))
    if (auto* screenAnim = flavours->Get<engine::anim::Animator>()) screenAnim->SetTrigger("tHideGame");
  auto* machine = AnimMiniGames[3].get();
  if (Node* s = Screen(3)) s->SetActive(true);
  if (machine) {
    machine->SetEnabled(true);
    machine->Play("GameplayArrivalAnimation");
  }
  co_await engine::EndOfFrame();
  // The arrival clip is halted after its first frame for a second while the jar is returned, and
  // resumes when the animator is enabled again.
  if (machine) machine->SetEnabled(false);
  co_await engine::Wait(1);
  // The jar has to leave the holder before the flavour screen is destroyed, or it would stay
  // behind there. The machine's images keep their pictures, since they share ownership of the
  // sprites.
  if (Node* jar = tmp_selectedFlavor.get()) {
    if (Node* back = tmp_parentOld.get()) jar->SetParent(back, false);
    jar->SetLocalPosition({0, 0, 0});
    jar->SetLocalScale({1, 1, 1});
  }
  if (machine) machine->SetEnabled(true);
  co_await engine::EndOfFrame();
  if (Node* s = Screen(2)) {
    s->SetActive(false);
    engine::Destroy(s);
  }
  co_await engine::Wait(3.2f);
  if (auto* s = SoundController::instance.get()) s->CottonCandyJarAnimSound();
  co_await engine::Wait(3.8f);
  co_await engine::Wait(1);
  // Comes 8 s after the clip resumes (3.2 + 3.8 + 1). StartTutorial also lifts the block, so
  // neither depends on the other.
  if (auto* b = BlockClicks::Instance.get()) b->SetBlockAll(false);
}

void Gameplay::StartTutorial() {
  // A player who left after the machine hint comes back with stage 1: this hint is then delayed,
  // but MachineStarted still shows the stick hint at once.
  if (TutorialStage() != 0) {
    StartDelayTutorial();
  } else {
    if (auto* m = AnimMiniGames[3].get()) m->Play("MachineTutorial");
    engine::Preferences::SetInt(kTutorialKey, 1);
  }
  if (auto* b = BlockClicks::Instance.get()) b->SetBlockAll(false);
  // ButtonMachineOnClicked ignores presses while the button is disabled, so the machine can't be
  // started before this point.
  if (auto* button = ButtonMachineOn.get()) button->SetEnabled(true);
  if (auto* c = ButtonMachineOnCollider.get()) c->SetEnabled(true);
}

// Started under a name so that ButtonMachineOnClicked can stop it.
void Gameplay::StartDelayTutorial() { StartRoutine("DelayTutorial", DelayTutorial()); }

engine::Routine Gameplay::DelayTutorial() {
  co_await engine::Wait(1);
  if (auto* m = AnimMiniGames[3].get()) m->Play("MachineTutorial");
}

void Gameplay::ButtonMachineOnClicked() {
  if (GamePhase != 6) return;
  auto* button = ButtonMachineOn.get();
  // Phase 6 lasts through the whole machine stage and can't tell a first press from a second. The
  // button's enabled state does, as it is cleared below.
  if (button && !button->enabled()) return;
  if (auto* s = SoundController::instance.get()) s->CoffeeMixerClickSound();
  // A press within the first second would otherwise be followed by the hint clip playing over
  // "ScaleUp".
  StopRoutine("DelayTutorial");
  if (button) button->SetEnabled(false);
  if (auto* c = ButtonMachineOnCollider.get()) c->SetEnabled(false);
  if (auto* s = SoundController::instance.get()) s->CottonCandyMachineSound();
  if (auto* m = AnimMiniGames[3].get()) m->Play("ScaleUp");
}

void Gameplay::MachineStarted() {
  auto* stick = cottonStick.get();
  // The stick was hidden by DelayGamePlay and is shown before its hint or its normal state is
  // started below.
  if (stick) stick->node()->SetActive(true);
  if (auto* b = BlockClicks::Instance.get()) b->SetBlockAll(false);
  CottonStick::bEnableDrag = true;
  if (!stick) return;
  // On a first play the stage is 1 here, so the hint is shown and 2 stored. From 2 on, the stick
  // is told that its hint is already over.
  if (TutorialStage() > 1) {
    stick->TutorialCottonStickAnimationFinished();
  } else {
    stick->StartTutorial();
    engine::Preferences::SetInt(kTutorialKey, 2);
  }
}

void Gameplay::AddCottonFinished() {
  if (Node* p = psAddCottonFinished.get()) p->SetActive(true);
  if (auto* m = AnimMiniGames[3].get()) m->Play("AddCottonFinished");
  StartShowBottomMenuDly();
}

void Gameplay::StartShowBottomMenuDly() { StartRoutine("ShowBottomMenuDly", ShowBottomMenuDly()); }

// The menu comes after 4 s and the machine goes a second later. Phase 10 is set after both waits,
// so Next does nothing in the meantime.
engine::Routine Gameplay::ShowBottomMenuDly() {
  co_await engine::Wait(4);
  if (auto* menu = decorationsMenu.get()) menu->ShowBotttomMenu();
  co_await engine::Wait(1);
  if (auto* m = AnimMiniGames[3].get()) m->node()->SetActive(false);
  if (auto* gizmo = decorationTransform.get()) gizmo->bMoveDecoratins = true;
  SetAlpha(ButtonNext.get(), 1);
  if (auto* g = ButtonNext.get()) g->catchesTouches = true;
  if (auto* b = BlockClicks::Instance.get()) b->SetBlockAll(false);
  GamePhase = 10;
  const int shape = GameData::SelectedShape;
  // Leaves just the collider of the chosen shape active: for shape 2 that is entry 1, and the
  // default ones at the end go off. With shape 0 no entry matches.
  for (size_t i = 0; i < shapeEdgeColliders.size(); ++i)
    if (Node* n = shapeEdgeColliders[i].get()) n->SetActive(static_cast<int>(i) == shape - 1);
}

// ---------------------------------------------------------------- Next: capture and eating

void Gameplay::ButtonNextClicked() {
  if (GamePhase != 10) return;
  // Set before the routine starts, so repeated presses can't begin a second capture.
  GamePhase = 12;
  BlockClicks::HoldInput(3);
  CottonCandyManager::ButtonSoundIfAny();
  StartRoutine(CaptureAndLoadNext());
}

engine::Routine Gameplay::CaptureAndLoadNext() {
  auto* capture = node()->Get<CaptureCottonStickImg>();
  // Hidden before the first picture so that the decoration handles don't appear in it. The home
  // button goes just before the second picture and returns once the waits are over.
  if (auto* gizmo = decorationTransform.get()) gizmo->node()->SetActive(false);
  if (capture) capture->Screenshot1();
  co_await engine::Wait(0.5f);
  auto* manager = CottonCandyManager::instance.get();
  if (manager && manager->homeBtn) manager->homeBtn->SetActive(false);
  if (capture) capture->Screenshot2();
  co_await engine::Wait(0.5f);
  // The bow, bag and stick pictures are passed on through static fields, which must be filled
  // before Data() is called below.
  if (auto* menu = decorationsMenu.get()) {
    GamepalyEatCotton::BowSprite = menu->Bow ? menu->Bow->sprite : nullptr;
    GamepalyEatCotton::CottonBagSprite = menu->CottonBag ? menu->CottonBag->sprite : nullptr;
  }
  if (auto* stick = cottonStick.get())
    if (Node* part = stick->node()->GetChild(0))
      if (auto* img = part->Get<engine::ui::Image>()) GamepalyEatCotton::StickSprite = img->sprite;
  if (manager && manager->canvas) manager->canvas->alpha = 0;
  const auto* blink = Games::Lobby::ViewBlink::instance.get();
  if (blink && manager && manager->candyEat) manager->candyEat->SetActive(false);
  // Waits as long as the blink's fade-out takes, or 0.5 s when there is no blink. The eating
  // object is switched on after that and before Data() is called.
  co_await engine::Wait(blink ? blink->fadeOutBlinkTime : 0.5f);
  if (manager && manager->homeBtn) manager->homeBtn->SetActive(true);
  if (manager && manager->candyEat) manager->candyEat->SetActive(true);
  if (auto* eat = GamepalyEatCotton::instance.get()) eat->Data();
  BlockClicks::HoldInput(1);
}

// ---------------------------------------------------------------- lock badges

void Gameplay::SetUnlockedSticks() {
  auto* anim = AnimMiniGames[1].get();
  if (!anim) return;
  // Item i sits at child i + 1, while its flag is entry i: the first stick is child 1 and flag 0.
  // The flag list needs at least 12 entries, as the access is unchecked.
  for (int i = 0; i < 12; ++i) {
    Node* holder = anim->node()->GetChild(i + 1);
    Node* item = holder ? holder->GetChild(0) : nullptr;
    if (Node* badge = item ? item->GetChild(5) : nullptr)
      badge->SetActive(!GameData::UnlockedSticks[static_cast<size_t>(i)]);
  }
}

void Gameplay::SetUnlockedFlavors() {
  auto* anim = AnimMiniGames[2].get();
  if (!anim) return;
  for (int i = 0; i < 12; ++i) {
    Node* holder = anim->node()->GetChild(i + 1);
    Node* item = holder ? holder->GetChild(0) : nullptr;
    // The badge is child 8 of a flavour item, but child 5 of a stick item. The numbering and the
    // need for 12 flags are the same as for the sticks.
    if (Node* badge = item ? item->GetChild(8) : nullptr)
      badge->SetActive(!GameData::UnlockedFlavors[static_cast<size_t>(i)]);
  }
}

// ---------------------------------------------------------------- clip events

void AnimationEvents::InsertFlavorAnimationFinished() { ToMainCamera("StartTutorial"); }
void AnimationEvents::MachineStartingAnimationFinished() { ToMainCamera("MachineStarted"); }

void AnimationEvents::StartParticles() {
  auto* p = node()->Get<engine::ParticleSystem>();
  // A system on the object itself is preferred; the search through the children is the fallback,
  // and finding none is harmless.
  if (!p) p = node()->GetInChildren<engine::ParticleSystem>();
  if (p) p->Play();
}

void AnimationEvents::CleaningAnimationFinished() {
  // The receiver is the grandparent of the animated object; with fewer than two ancestors nothing
  // is sent.
  Node* up = node()->parent() ? node()->parent()->parent() : nullptr;
  if (up) up->SendMessage("CleaningAnimationFinised");
}

}  // namespace Games::CottonCandyShop
