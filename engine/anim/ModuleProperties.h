#pragma once
// Internal: the properties of other modules' components (interface images and labels, world
// sprites), registered the first time a property is resolved.
namespace engine::anim {

void RegisterModuleProperties();

}  // namespace engine::anim
