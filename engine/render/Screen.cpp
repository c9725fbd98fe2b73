/*
 * Keeps one pixel size for the whole program and derives scale and unit size from it on each call,
 * so a resize needs no other update.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {
namespace {
int gWidth = static_cast<int>(Screen::kReferenceWidth);
int gHeight = static_cast<int>(Screen::kReferenceHeight);
}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }
float Screen::scale() { return ScaleFor(gWidth, gHeight); }

float Screen::ScaleFor(int w, int h) {
  if (w <= 0 || h <= 0) return 1;
  return std::min(static_cast<float>(w) / kReferenceWidth, static_cast<float>(h) / kReferenceHeight);
}

Vec2 Screen::unitSize() {
  const float s = scale();
  return {static_cast<float>(gWidth) / s, static_cast<float>(gHeight) / s};
}

void Screen::SetPixelSize(int w, int h) {
  // At least one pixel a side keeps scale() above zero, which unitSize() divides by.
  gWidth = std::max(1, w);
  gHeight = std::max(1, h);
}

}  // namespace engine
