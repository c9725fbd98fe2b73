#pragma once
// The captured candy and the eat screen of the cotton-candy level.
//
// CaptureCottonStickImg takes two pictures with the capture camera, which sees only the capture
// canvas: the candy with its decorations, then the toys beside it. Each is kept only as far as
// anything was drawn (cut on the bite mask's grid, see Placement), and lives in a static field
// until the next capture replaces it or the scene goes.
//
// GamepalyEatCotton shows the candy picture on its stick, in the chosen bag with the chosen bow,
// and the toys picture. After the tap-to-eat button and the unwrapping, every tap bites: a bite
// mask (one alpha byte per mask pixel, 400 across, the screen's aspect, bottom row first) is cut
// by the bite stamp around the tap and the candy is drawn through it. When fewer than 25 mask
// bytes above 50 are left, the level ends. The candy's picture covers only a part of the screen:
// the mask drawn over it (texCopy) is the matching part of the whole mask.
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Games::CottonCandyShop {

class CaptureCottonStickImg : public engine::Component {
  ENGINE_COMPONENT(CaptureCottonStickImg)
 public:
  inline static std::shared_ptr<engine::Texture> cottonStickFinished;
  inline static std::shared_ptr<engine::Texture> cottonStickToys;
  inline static engine::Ref<CaptureCottonStickImg> Instance;

  // Where a picture stands on the screen it shows: its top-left pixel on a screen of that size. A
  // picture this class did not cut covers the whole screen, whatever its own size.
  struct Placement {
    int x = 0, y = 0, screenWidth = 0, screenHeight = 0;
  };
  static Placement PlacementOf(const engine::Texture& picture);
  // The part of a screen-sized picture where anything is drawn, on whole cells of the bite mask's
  // grid and a cell more around it (see GamepalyEatCotton::kMaskWidth), with its placement
  // remembered; the picture itself when nothing is drawn on it.
  static std::shared_ptr<engine::Texture> Cut(const std::shared_ptr<engine::Texture>& screen);

  // ---- settings
  engine::Ref<engine::Camera> camera2;
  engine::Ref<engine::ui::Canvas> canvas1;
  engine::Ref<engine::ui::Canvas> canvas2;
  engine::Ref<engine::Node> RTDecorationHolder;

  CaptureCottonStickImg() = default;
  CaptureCottonStickImg(const CaptureCottonStickImg&) = default;

  // The candy with its decorations into cottonStickFinished.
  void Screenshot1();
  // The toys into cottonStickToys.
  void Screenshot2();

 protected:
  void OnStart() override { Instance = this; }
  // The pictures go with the scene that took them.
  void OnDestroy() override;

 private:
  struct Cutting {
    unsigned long long picture = 0;  // the texture's id
    Placement at;
  };
  inline static std::vector<Cutting> cuts;
  engine::Vec3 Offset() const;
  std::shared_ptr<engine::Texture> Render();
  // A copy of a placed decoration under `parent`, without its body, collider and drag.
  static engine::Node* StrippedCopy(const engine::Node& original, engine::Node* parent);
};

class GamepalyEatCotton : public engine::Component {
  ENGINE_COMPONENT(GamepalyEatCotton)
  ENGINE_OPS(GamepalyEatCotton, engine::Component, {"Unwrap", &GamepalyEatCotton::StartUnwrap})
 public:
  inline static engine::Ref<GamepalyEatCotton> instance;
  inline static std::shared_ptr<engine::Sprite> CottonBagSprite, BowSprite, StickSprite;

  static constexpr int kMaskWidth = 400;
  static constexpr int kStamp = 64;
  static constexpr int kCandyLeft = 25;  // fewer mask bytes above alphaLimit end the level

  // ---- settings
  engine::Ref<engine::ui::TextureImage> cottonImage;
  engine::Ref<engine::ui::TextureImage> toysImage;
  engine::Ref<engine::ui::Image> ImageCottonBag, ImageBow, ImageStick;
  std::shared_ptr<engine::Texture> BiteTex;
  engine::Ref<engine::Node> ButtonTapToEat;
  engine::Ref<engine::anim::Animator> animCottonWrapping;
  engine::Ref<engine::AudioSource> Bite;
  int alphaLimit = 50;

  // ---- state
  std::shared_ptr<engine::Texture> texCopy;  // the part of the mask over the candy's picture
  std::vector<uint8_t> pixelBuffer;  // the whole mask: bottom row first, maskWidth() bytes a row
  float screenScale = 1;
  bool bEnableEat = false;

  GamepalyEatCotton() = default;
  GamepalyEatCotton(const GamepalyEatCotton&) = default;

  void Data();
  void ButtonTapToEatClicked();
  void StopAndPlay_Sound(engine::AudioSource* sound);

  int maskWidth() const { return maskWidth_; }
  int maskHeight() const { return maskHeight_; }
  // The height of the mask on a screen of that size (kMaskWidth across, the screen's aspect).
  static int MaskHeightFor(int screenWidth, int screenHeight);
  // The mask byte at (x, y), (0, 0) the bottom-left corner; 0 outside.
  uint8_t MaskAt(int x, int y) const;
  // Bites at a screen point (pixels, origin top-left): the stamp cut into the mask around it.
  void BiteAt(engine::Vec2 screen);
  // Mask bytes above alphaLimit.
  int CandyLeft() const;
  // A bite stamp: 64 x 64, its blue channel the bite (below 0.3 the core, up to 0.8 the ring).
  static std::shared_ptr<engine::Texture> MakeBiteStamp();

 protected:
  void OnCreate() override { instance = this; }
  void OnUpdate() override;
  // The choices shown here go with the scene.
  void OnDestroy() override;

 private:
  engine::Routine Open();
  engine::Routine MakeMask();
  void StartUnwrap();
  engine::Routine Unwrap();
  engine::Routine EndTest();
  void WriteMaskRows(int y0, int height);
  // Shows a picture where it stands on the screen.
  static void Show(engine::ui::TextureImage* image, const std::shared_ptr<engine::Texture>& picture);
  int maskWidth_ = 0, maskHeight_ = 0;
  // The mask's columns and rows (top row first) under texCopy.
  int maskX0_ = 0, maskTop0_ = 0;
};

}  // namespace Games::CottonCandyShop
