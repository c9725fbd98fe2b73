#pragma once
// The stations of the juice level: the fruit shelf, the cutting popups and the cut piece (the
// first half of a juice), then the bowl, the two cartons, the blender's jug and the glass (the
// second half). Every draggable item follows the kit's drag pattern: picked up it remembers where
// it was; dropped on its station it is taken there and can no longer be dragged; let go elsewhere
// after it has been outside the station it goes back. The shelf and its fruits, the cartons, the
// jug and the glass are the pieces both juice modes share (common/JuiceStations.h), bound to the
// level's controller.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "games/juice/common/JuiceStations.h"
#include "games/juice/level/JuiceMakerManager.h"
#include "shell/kit/DragPiece.h"

class FruitShalfPhase;

// The shelf template's root: the fruits of the shelf.
class FruitCupShalfListParent : public Games::Juice::ShelfOf<FruitCupShalfListParent, FruitShalfPhase> {
  ENGINE_COMPONENT(FruitCupShalfListParent)
};

// One fruit on the shelf, dragged to the cutting table.
class FruitShalfPhase : public Games::Juice::ShelfFruitOf<FruitShalfPhase, Games::JuiceMakerRecipe::JuiceMakerManager,
                                                          FruitCupShalfListParent> {
  ENGINE_COMPONENT(FruitShalfPhase)
 public:
  Games::JuiceMakerRecipe::JuiceMakerGameManager::JuiceMaker juiceMaker =
      Games::JuiceMakerRecipe::JuiceMakerGameManager::JuiceMaker::None;

  void OnDrag(const engine::ui::DragGesture& g);
  void DoneFruitOne();
  void DoneFruitTwo();
  void FruitCuttingObjOn();

 private:
  // The hand shows the recipe's first fruit half a second after the shelf is there.
  engine::Routine FruitShalfTutorial() override;
  engine::Routine DelayPopup();
};

class JuiceMakerPopup;

// The holder of the cutting popups and the tint behind them.
class FruitCuttingParent : public engine::Component {
  ENGINE_COMPONENT(FruitCuttingParent)
 public:
  inline static engine::Ref<FruitCuttingParent> instance;
  engine::Ref<engine::ui::Image> tint;
  std::vector<engine::Ref<JuiceMakerPopup>> fruitcuttingObjParent;

 protected:
  void OnCreate() override { instance = this; }
};

// One cutting popup, of one fruit kind: a knife chops the fruit for a while and a cut piece is left.
class JuiceMakerPopup : public engine::Component {
  ENGINE_COMPONENT(JuiceMakerPopup)
 public:
  Games::JuiceMakerRecipe::JuiceMakerGameManager::JuiceMaker popupJuiceMaker =
      Games::JuiceMakerRecipe::JuiceMakerGameManager::JuiceMaker::None;
  engine::Ref<engine::anim::Animator> poupAnim;
  engine::Ref<engine::Node> fruitPart;
  engine::Ref<engine::AudioSource> audioClip;

  void CreateCuttingPart();
};

// The cut piece on the cutting table, dragged into the bowl.
class FruitCuttingDrag : public Games::Kit::DragPiece<FruitCuttingDrag> {
  ENGINE_COMPONENT(FruitCuttingDrag)
 public:
  bool dragStart = false;
  float width = 160;
  float height = 140;

  void OnDragStart(const engine::ui::DragGesture& g);
  void OnDrag(const engine::ui::DragGesture& g);
  void OnDragEnd(const engine::ui::DragGesture& g);

 protected:
  void OnEnable() override;

 private:
  engine::Routine BowlFruitOneAnimm();
};

// The bowl, poured over the blender.
class BowlDrag : public Games::Kit::DragPiece<BowlDrag> {
  ENGINE_COMPONENT(BowlDrag)
 public:
  inline static engine::Ref<BowlDrag> instance;
  engine::Sequence FruitSequence;

  void OnDrag(const engine::ui::DragGesture& g);

 protected:
  void OnCreate() override {
    DragPiece::OnCreate();
    instance = this;
  }
  void OnStart() override;

 private:
  void Pour();
  engine::Routine BowlFruitOneAnim();
  engine::Routine DelaySetParent();
};

// A carton: the milk (index 0) or the soya milk (any other index).
class MilkDrag : public Games::Juice::CartonOf<MilkDrag, Games::JuiceMakerRecipe::JuiceMakerManager> {
  ENGINE_COMPONENT(MilkDrag)
 public:
  inline static engine::Ref<MilkDrag> instance;

  void OnDrag(const engine::ui::DragGesture& g);

 protected:
  void OnCreate() override {
    DragPiece::OnCreate();
    instance = this;
  }
  // The order panel's milk mark.
  void MilkMarked() override;

 private:
  void Pour();
  engine::Routine MilkAnim();
};

// The blender's jug, poured into the glass.
class MixerCupDrag : public Games::Juice::JugOf<MixerCupDrag, Games::JuiceMakerRecipe::JuiceMakerManager> {
  ENGINE_COMPONENT(MixerCupDrag)
 public:
  void OnDragStart(const engine::ui::DragGesture& g);

 private:
  // The glass takes the recipe's colour; half a second later the jug empties into it.
  void PourIntoGlass() override;
  engine::Routine DelayGlassFill();
};

// The glass, served to the customer.
class GlassDrag : public Games::Juice::GlassOf<GlassDrag, Games::JuiceMakerRecipe::JuiceMakerManager> {
  ENGINE_COMPONENT(GlassDrag)
 public:
  void OnDrag(const engine::ui::DragGesture& g);

 private:
  engine::Routine DelayGlassAnim();
};
