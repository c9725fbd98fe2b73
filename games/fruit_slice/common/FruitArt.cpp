/*
 * Loads SVG drawings as sprites of a given size in world units and keeps them in a map for the
 * life of the program, so that equal requests share one object. The size is compared exactly, so
 * one path at 1.6 and at 1.8 units gives two sprites.
 */
#include "games/fruit_slice/common/FruitArt.h"

#include <SDL.h>

#include <map>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/render/Resources.h"

namespace Games::FruitSlice::art {

namespace {

// The text of an SVG file of the assets, read through SDL (packaged assets on Android too).
std::string SvgText(const std::string& path) {
  const std::filesystem::path file = engine::Resources::Resolve(path);
  if (file.empty()) return {};
  size_t size = 0;
  void* data = SDL_LoadFile(file.string().c_str(), &size);
  if (!data) return {};
  std::string text(static_cast<const char*>(data), size);
  SDL_free(data);
  return text;
}

}  // namespace

std::shared_ptr<engine::Sprite> WorldPicture(const std::string& path, engine::Vec2 size) {
  static std::map<std::tuple<std::string, float, float>, std::shared_ptr<engine::Sprite>> made;
  const auto key = std::make_tuple(path, size.x, size.y);
  if (auto it = made.find(key); it != made.end()) return it->second;
  std::string svg = SvgText(path);
  std::shared_ptr<engine::Sprite> sprite;
  if (svg.empty()) {
    engine::Log::Write("FruitSlice: missing picture " + path);
    sprite = engine::Sprite::MissingPicture(path);
  } else {
    sprite = engine::Sprite::FromSvg(std::move(svg), path, size);
  }
  // A placeholder is stored as well, so a missing picture is looked up and logged once per path
  // and size.
  made[key] = sprite;
  return sprite;
}

}  // namespace Games::FruitSlice::art
