#pragma once
// Loading of pictures by path under the assets folder.
//
// The assets folder is $SNACK_ASSETS when set, otherwise the folder compiled in with the build.
// A path is relative to it, with or without its extension: "Map/CleanUp" finds Map/CleanUp.png
// or Map/CleanUp.svg (in that order); absolute paths are used as they are.
// A missing or unreadable file gives a stand-in (a magenta checker, see Sprite::MissingPicture);
// the miss is logged once per path as "Resources: missing <path>".
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

class Resources {
 public:
  static std::filesystem::path AssetsFolder();
  // The file a path names, or empty when none exists.
  static std::filesystem::path Resolve(std::string_view path);

  // The sprite for a path. The same path (with or without extension) always gives the same
  // sprite object while it is held anywhere, the stand-in of a missing file included; a sprite
  // nobody holds any more is let go (a scene's pictures go with the scene) and read again when
  // next asked for.
  static std::shared_ptr<Sprite> LoadSprite(std::string_view path);
  // The texture of a bitmap file (vector files: rasterized at their own size). Null when missing.
  static std::shared_ptr<Texture> LoadTexture(std::string_view path);
  static bool Exists(std::string_view path) { return !Resolve(path).empty(); }

  // Forgets every loaded sprite and texture (they stay alive while someone holds them).
  static void Clear();
};

}  // namespace engine
