#pragma once
// The stations of the endless juice counter: the shelf's fruits (dropped on the blender they fly
// into the jug), the milk and soya-milk cartons, the jug poured into the glass, and the glass
// served to a customer or thrown into the dustbin. In endless play every fruit and carton adds its
// picture to the dish; during the guided dish only the tutorial recipe's steps are taken.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "shell/kit/DragPiece.h"

class FruitShalfPhaseMiniGame;

class FruitCupShalfParent : public engine::Component {
  ENGINE_COMPONENT(FruitCupShalfParent)
 public:
  inline static engine::Ref<FruitCupShalfParent> instance;
  std::vector<engine::Ref<FruitShalfPhaseMiniGame>> fruitShalfPhases;

 protected:
  void OnCreate() override { instance = this; }
};

class FruitShalfPhaseMiniGame : public Games::Kit::DragPiece<FruitShalfPhaseMiniGame> {
  ENGINE_COMPONENT(FruitShalfPhaseMiniGame)
 public:
  engine::Ref<engine::ui::Image> fruitImg;
  std::shared_ptr<engine::Sprite> fruit;
  engine::Color color;
  std::string fruitName;
  bool isFruitOne = false;

  void OnDragStart(const engine::ui::DragGesture& g);
  void OnDrag(const engine::ui::DragGesture& g);
  void OnDragEnd(const engine::ui::DragGesture& g);
  // The picture this fruit adds to the dish: the sprite of the image on its own object.
  std::shared_ptr<engine::Sprite> ServedSprite() const;

 protected:
  void OnStart() override;

 private:
  engine::Routine FruitShalfTutorial();
  engine::Routine DelayParticle();
  void Snap();
  void FruitAnim(bool cartonsOn);
  void ShowHand();
  static void FruitShalfTutorialTow();
};

class MilkDragMiniGame : public Games::Kit::DragPiece<MilkDragMiniGame> {
  ENGINE_COMPONENT(MilkDragMiniGame)
 public:
  float index = 0;
  bool isMilkDone = false;
  bool isSoyaMilkDone = false;

  void OnDragStart(const engine::ui::DragGesture& g);
  void OnDrag(const engine::ui::DragGesture& g);
  void OnDragEnd(const engine::ui::DragGesture& g);
  std::shared_ptr<engine::Sprite> ServedSprite() const;

 protected:
  void OnStart() override;

 private:
  bool IsMilk() const { return index == 0; }
  MilkDragMiniGame* Other() const;
  void Pour(bool guided);
  engine::Routine MilkAnimEndlesGame();
  engine::Routine MilkAnim();
  engine::Routine DelayParticle();
};

class MixerCupDragMiniGame : public Games::Kit::DragPiece<MixerCupDragMiniGame> {
  ENGINE_COMPONENT(MixerCupDragMiniGame)
 public:
  inline static engine::Ref<MixerCupDragMiniGame> instance;

  void OnDragStart(const engine::ui::DragGesture& g);
  void OnDrag(const engine::ui::DragGesture& g);
  void OnDragEnd(const engine::ui::DragGesture& g);

 protected:
  void OnCreate() override {
    DragPiece::OnCreate();
    instance = this;
  }
  void OnStart() override;

 private:
  void PourIntoGlass();
  engine::Routine MixerCupAnim();
};

class GlassDragMiniGame : public Games::Kit::DragPiece<GlassDragMiniGame> {
  ENGINE_COMPONENT(GlassDragMiniGame)
  ENGINE_OPS(GlassDragMiniGame, engine::Component, {"ResetdustbinDish", &GlassDragMiniGame::ResetdustbinDish})
 public:
  inline static engine::Ref<GlassDragMiniGame> instance;

  void OnDrag(const engine::ui::DragGesture& g);
  void OnDragEnd(const engine::ui::DragGesture& g);
  void ResetdustbinDish();

 protected:
  void OnCreate() override {
    DragPiece::OnCreate();
    instance = this;
  }
  void OnStart() override;

 private:
  // The serve decision of one side; true when this drag step was taken there.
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
