#pragma once
// The screen as the rest of the game sees it: its size in pixels and how interface units map to
// pixels. The interface is laid out for one reference resolution (1920 x 1080 units, landscape)
// and scaled by "expand": the scale is the largest one at which the whole reference rectangle
// still fits, so the shorter relative side matches and the other side gains extra units. Nothing
// inside the reference rectangle is ever cut off (see README.md beside this file).
//
// Without a display (headless logic tests) the screen is the reference resolution at scale 1.
#include "engine/core/Math.h"

namespace engine {

class Screen {
 public:
  static constexpr float kReferenceWidth = 1920;
  static constexpr float kReferenceHeight = 1080;

  // Pixels of the screen (or of the headless surface).
  static int width();
  static int height();
  static Vec2 pixelSize() { return {static_cast<float>(width()), static_cast<float>(height())}; }
  // Pixels per interface unit: min(width / 1920, height / 1080).
  static float scale();
  // The screen measured in interface units: at least 1920 x 1080, one side larger when the
  // screen's shape differs from 16:9 (e.g. 2340 x 1080 on 19.5:9, 1920 x 1440 on 4:3).
  static Vec2 unitSize();

  // Sets the pixel size. The display calls it when it opens and on every resize; logic tests may
  // call it to lay out for another screen shape without a display.
  static void SetPixelSize(int width, int height);
  // Expand scale for any pixel size (the rule above).
  static float ScaleFor(int width, int height);
};

}  // namespace engine
