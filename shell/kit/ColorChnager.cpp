/*
 * Maps the name of a cut fruit to a tint, sets it on the particle systems present, then plays the
 * first of them.
 */
#include "shell/kit/ColorChnager.h"

#include <optional>

#include "engine/core/Log.h"

void ColorChnager::ParticlePlay(const std::string& colorCode) {
  engine::Log::Write(colorCode);
  std::optional<engine::Color> color;
  if (colorCode == "Banana(Clone)" || colorCode == "Avocado(Clone)")
    color = engine::Color{1, 0.8f, 0, 1};
  else if (colorCode == "Pineapple(Clone)")
    color = engine::Color{0.8f, 0.45f, 0, 1};
  else if (colorCode == "Apple(Clone)")
    color = engine::Color{0.7f, 0.15f, 0.1f, 1};
  // An unlisted name leaves color empty: the systems keep their earlier tint and the first still
  // plays.
  if (color) {
    engine::Log::Write("IN SIDE SDFSAF AS");
    for (auto* p : {one.get(), two.get(), three.get()})
      if (p) p->startColor = engine::ColorRange(*color);
  }
  if (auto* p = one.get()) p->Play();
}
