// Built without the drawing modules: no properties beyond the node's own.
#include "engine/anim/ModuleProperties.h"

namespace engine::anim {

void RegisterModuleProperties() {}

}  // namespace engine::anim
