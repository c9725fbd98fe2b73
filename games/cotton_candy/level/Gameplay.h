#pragma once
// The flow of the cotton-candy level. Phases: 1 choose the shape, 2 the stick, 3 the flavour,
// 4 the flavour's move, 5 the hand-over to the machine, 6 the machine (switch on, twirl the stick
// until the candy is done), 10 decorating, 12 Next pressed (capture, then eating). Each choice
// runs a selection move (the chosen item flies to the middle behind a dark veil) and brings the
// next screen; the input blocker holds every touch while things move on their own.
//
// The hints: "TUTORIAL" (preference) 0 on a first play shows the machine hint and the stick hint at
// once and grows to 1 and 2; later plays show the machine hint only after 1 s without a press and
// the stick hint after 9 s without a drag.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"

namespace Games::CottonCandyShop {

class CottonStick;
class DecorationsMenuScript;
class DecorationTransform;

class Gameplay : public engine::Component {
  ENGINE_COMPONENT(Gameplay)
  ENGINE_OPS(Gameplay, engine::Component, {"StartTutorial", &Gameplay::StartTutorial},
             {"MachineStarted", &Gameplay::MachineStarted}, {"AddCottonFinished", &Gameplay::AddCottonFinished},
             {"ShowMakeCottonGame", &Gameplay::StartShowMakeCottonGame},
             {"DelayTutorial", &Gameplay::StartDelayTutorial},
             {"ShowBottomMenuDly", &Gameplay::StartShowBottomMenuDly})

 public:
  inline static engine::Ref<Gameplay> Instance;
  // The preference of the hint stage.
  static constexpr const char* kTutorialKey = "TUTORIAL";

  // ---- state
  int GamePhase = 1;

  // ---- settings
  engine::Ref<engine::ui::Group> SelectedItemHolder;
  std::array<engine::Ref<engine::anim::Animator>, 4> AnimMiniGames;  // shape, stick, flavour screens; machine
  engine::Ref<engine::ParticleSystem> ParticlesSelectShape;
  engine::Ref<engine::ui::Image> FlavorCream, JarLabel, JarText;
  engine::Ref<engine::ParticleSystem> PSFlavor, PSFlavorMagic;
  engine::Ref<engine::Node> psHolder;
  std::vector<std::shared_ptr<engine::Sprite>> MagicCottonSprites, WhiteCottonSprites;
  std::vector<engine::Ref<engine::ui::Image>> CottonImages;
  engine::Ref<engine::ui::Image> CottonSpriteSugar;
  engine::Ref<engine::ui::Button> ButtonMachineOn;
  engine::Ref<engine::CircleCollider> ButtonMachineOnCollider;
  engine::Ref<CottonStick> cottonStick;
  engine::Ref<engine::Node> psAddCottonFinished;
  std::vector<std::shared_ptr<engine::Sprite>> ShapeSprites, ShapeSpritesMagic;
  engine::Ref<DecorationsMenuScript> decorationsMenu;
  engine::Ref<DecorationTransform> decorationTransform;
  engine::Ref<engine::ui::Group> ButtonNext;
  engine::Ref<engine::ui::Group> Vignete;
  std::vector<engine::Ref<engine::Node>> shapeEdgeColliders;  // per shape, then the default ones
  engine::Ref<engine::Node> tmp_selectedFlavor, tmp_parentOld;

  Gameplay() = default;
  Gameplay(const Gameplay&) = default;

  // Started at the intro's end: 0.8 s later the shape screen arrives.
  engine::Routine DelayGamePlay();

  void ButtonChooseShapeClicked(int shapeIndex);
  void ButtonChooseStickClicked(int stickIndex);
  void ButtonChooseFlavorClicked(int flavorIndex);
  // The jar is in the machine (clip event of the machine's arrival).
  void StartTutorial();
  void ButtonMachineOnClicked();
  // The machine runs (clip event of its start).
  void MachineStarted();
  // The stick is done and at the candy position.
  void AddCottonFinished();
  void ButtonNextClicked();

  void SelectShape();
  void PopupSound();
  // Lock badges of the stick and flavour items (nothing calls them).
  void SetUnlockedSticks();
  void SetUnlockedFlavors();

  // The scene data this flow assumes, checked once when the scene is built: false (with one log
  // line naming what is missing) when play could not get through.
  bool CheckSceneData() const;

  // The screens: shape, stick, flavour, machine.
  engine::Node* Screen(int entry) const;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Routine AnimateSelectShape(engine::Ref<engine::Node> item);
  engine::Routine AnimateSelectStick(engine::Ref<engine::Node> item);
  engine::Routine AnimateSelectFlavor(engine::Ref<engine::Node> item);
  void StartShowMakeCottonGame();
  engine::Routine ShowMakeCottonGame();
  void StartDelayTutorial();
  engine::Routine DelayTutorial();
  void StartShowBottomMenuDly();
  engine::Routine ShowBottomMenuDly();
  engine::Routine CaptureAndLoadNext();
  // The held item flies towards `target` over 2 s (growing to 3 times its size when asked), the
  // particles following it and the veil coming up in the first half second.
  engine::Routine MoveToMiddle(engine::Ref<engine::Node> item, engine::Vec3 target, bool grow);
  // The end of a selection move: the held item and the veil fade, the next screen comes with its
  // sound, and a second later the item goes back to its place and its own screen goes. Input comes
  // back after the fade, or at the very end.
  engine::Routine NextScreen(engine::Ref<engine::Node> item, engine::Node* oldParent, int screen, bool releaseAfterFade);
  // The selection fade of the held item and the veil, from t down to 0 at `rate` per second.
  engine::Routine FadeOutSelection(float t, float rate, bool veilFollowsHolder);
};

// Clip events of the level's animations, on the animated objects.
class AnimationEvents : public engine::Component {
  ENGINE_COMPONENT(AnimationEvents)
  ENGINE_OPS(AnimationEvents, engine::Component,
             {"InsertFlavorAnimationFinished", &AnimationEvents::InsertFlavorAnimationFinished},
             {"MachineStartingAnimationFinished", &AnimationEvents::MachineStartingAnimationFinished},
             {"StartParticles", &AnimationEvents::StartParticles},
             {"CleaningAnimationFinished", &AnimationEvents::CleaningAnimationFinished})
 public:
  AnimationEvents() = default;
  AnimationEvents(const AnimationEvents&) = default;
  void InsertFlavorAnimationFinished();
  void MachineStartingAnimationFinished();
  void StartParticles();
  void CleaningAnimationFinished();
};

}  // namespace Games::CottonCandyShop
