#pragma once
// The stations of the endless juice counter: the shelf's fruits (dropped on the blender they fly
// into the jug), the milk and soya-milk cartons, the jug poured into the glass, and the glass
// served to a customer or thrown into the dustbin. In endless play every fruit and carton adds its
// picture to the dish; during the guided dish only the tutorial recipe's steps are taken. The shelf
// and its fruits, the cartons, the jug and the glass are the pieces both juice modes share
// (common/JuiceStations.h), bound to the counter's controller.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "games/juice/common/JuiceStations.h"
#include "games/juice/endless/MainManagerJuiceMiniGame.h"
#include "shell/kit/DragPiece.h"

class FruitShalfPhaseMiniGame;

class FruitCupShalfParent : public Games::Juice::ShelfOf<FruitCupShalfParent, FruitShalfPhaseMiniGame> {
  ENGINE_COMPONENT(FruitCupShalfParent)
};

class FruitShalfPhaseMiniGame
    : public Games::Juice::ShelfFruitOf<FruitShalfPhaseMiniGame, Games::JuiceMakerMiniGame::MainManagerJuiceMiniGame,
                                        FruitCupShalfParent> {
  ENGINE_COMPONENT(FruitShalfPhaseMiniGame)
 public:
  void OnDrag(const engine::ui::DragGesture& g);
  // The picture this fruit adds to the dish: the sprite of the image on its own object.
  std::shared_ptr<engine::Sprite> ServedSprite() const;

 private:
  // During the guided dish the hand shows its first fruit a second after the shelf is there.
  engine::Routine FruitShalfTutorial() override;
  engine::Routine DelayParticle();
  void Snap();
  void FruitAnim(bool cartonsOn);
};

class MilkDragMiniGame
    : public Games::Juice::CartonOf<MilkDragMiniGame, Games::JuiceMakerMiniGame::MainManagerJuiceMiniGame> {
  ENGINE_COMPONENT(MilkDragMiniGame)
 public:
  bool isMilkDone = false;
  bool isSoyaMilkDone = false;

  void OnDrag(const engine::ui::DragGesture& g);
  std::shared_ptr<engine::Sprite> ServedSprite() const;

 protected:
  void OnStart() override;
  // The guided customer's milk tick.
  void MilkMarked() override;

 private:
  void Pour(bool guided);
  engine::Routine MilkAnimEndlesGame();
  engine::Routine MilkAnim();
  engine::Routine DelayParticle();
};

class MixerCupDragMiniGame
    : public Games::Juice::JugOf<MixerCupDragMiniGame, Games::JuiceMakerMiniGame::MainManagerJuiceMiniGame> {
  ENGINE_COMPONENT(MixerCupDragMiniGame)
 public:
  void OnDragStart(const engine::ui::DragGesture& g);
  void OnDragEnd(const engine::ui::DragGesture& g);

 private:
  // The glass takes the colour of the juice made (the guided recipe's during the guided dish); the
  // jug empties into it at once.
  void PourIntoGlass() override;
  // The dustbin opens when nobody wants the juice.
  void GlassReady() override;
};

class GlassDragMiniGame
    : public Games::Juice::GlassOf<GlassDragMiniGame, Games::JuiceMakerMiniGame::MainManagerJuiceMiniGame> {
  ENGINE_COMPONENT(GlassDragMiniGame)
  ENGINE_OPS(GlassDragMiniGame, engine::Component, {"ResetdustbinDish", &GlassDragMiniGame::ResetdustbinDish})
 public:
  void OnDrag(const engine::ui::DragGesture& g);
  void OnDragEnd(const engine::ui::DragGesture& g);
  void ResetdustbinDish();
  // A full glass that no customer at the counter wants (nobody ordered that juice, or its customer
  // has left) can go into the dustbin: it opens. Asked when the glass is ready and whenever a
  // customer leaves.
  void OfferDustbin();

 private:
  // The serve decision of one side, judged on the juice in the glass against that side's order
  // when it is dropped there; true when this drag step was taken there.
  bool TryCustomer(bool left, const engine::ui::DragGesture& g);
  void WrongServeTail();
  void Seat(const engine::ui::RectLayout* at, bool thenHide, bool tutorial);
  engine::Routine DelayGlassAnim();
  engine::Routine TutorialDelayGlassAnim();
  engine::Routine CoinOn(bool left);
  engine::Routine DelayIdleWrong(bool left);
  engine::Routine DelayDustbinMove();
  engine::Routine DelaydustbinTutorial();
  engine::Routine DelayDustbinCandyDown();
};
