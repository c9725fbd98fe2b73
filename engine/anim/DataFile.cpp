/*
 * Loads a whole animation data file into memory after checking the path and the size, reporting
 * failures as null plus an optional message.
 */
#include "engine/anim/DataFile.h"

#include <SDL.h>

#include "engine/core/OutsideFile.h"

namespace engine::anim {

void* LoadBoundedFile(const std::string& path, std::size_t& size, std::string* error) {
  if (std::string why; LookAtOutsideFile(path, &why) == OutsideFileState::Refused) {
    if (error) *error = path + " is refused: " + why;
    return nullptr;
  }
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) {
    if (error) *error = "cannot read " + path + ": " + SDL_GetError();
    return nullptr;
  }
  const Sint64 length = SDL_RWsize(file);
  // Checked before loading, so no buffer is allocated for a file known to be too large.
  if (length > static_cast<Sint64>(kAnimationDataBounds.maxBytes)) {
    SDL_RWclose(file);
    if (error)
      *error = path + " is refused: " + std::to_string(length) + " bytes, more than " +
               std::to_string(kAnimationDataBounds.maxBytes);
    return nullptr;
  }
  // The final 1 makes SDL close the file, even on failure. The caller owns the buffer and releases
  // it with SDL_free.
  void* data = SDL_LoadFile_RW(file, &size, 1);
  if (!data && error) *error = "cannot read " + path + ": " + SDL_GetError();
  return data;
}

}  // namespace engine::anim
