#pragma once
// Pictures of the art folder by kind: emoji ("art/emoji/fries") and our own shapes
// ("art/shapes/grill"), read through the resources so that packaged assets are found too.
#include <memory>
#include <string>

#include "engine/render/Resources.h"
#include "engine/render/Sprite.h"

namespace Games::Kit {

inline std::shared_ptr<engine::Sprite> Asset(const std::string& path) { return engine::Resources::LoadSprite(path); }
inline std::shared_ptr<engine::Sprite> Emoji(const std::string& name) { return Asset("art/emoji/" + name); }
inline std::shared_ptr<engine::Sprite> Shape(const std::string& name) { return Asset("art/shapes/" + name); }

}  // namespace Games::Kit
