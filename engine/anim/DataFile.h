#pragma once
// Reading animation data files (skeletons, animators): bounded in size and nesting.
#include <cstddef>
#include <string>

#include "engine/core/TextBounds.h"

namespace engine::anim {

inline constexpr TextBounds kAnimationDataBounds{16u << 20, 64};

// The whole file at `path` (through SDL, which reads packaged assets on Android too), to be freed
// with SDL_free; null with the reason in `error` (when given) when it cannot be read or is longer
// than kAnimationDataBounds allows.
void* LoadBoundedFile(const std::string& path, std::size_t& size, std::string* error);

}  // namespace engine::anim
