#pragma once
// The sample scene "Sample": text, pictures, filled images, a button, a draggable piece, a clipped
// scroll view with its bar, particles and an overlay label. It shows what the engine draws and
// lets a person (or xdotool) poke at it in a real window.
namespace sample {

// Registers the scene "Sample" with the scene manager.
void RegisterSampleScene();

}  // namespace sample
