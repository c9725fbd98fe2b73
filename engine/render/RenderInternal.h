#pragma once
// Shared details of the drawing module (not part of its interface).
#include <string>

namespace engine::render_detail {

// SDL_image and SDL_ttf start-up, done once on first use.
void EnsureImage();
bool EnsureTtf();
// Points Input::ScreenToWorld at the main camera.
void InstallScreenToWorld();
// The renderer drawing now (set by the display and captures).
void SetCurrentRenderer(class Renderer* r);
// Device textures let go during a frame are freed once it is drawn (or forgotten with their
// renderer).
void FreeRetiredTextures();
void ForgetRetiredTextures();

}  // namespace engine::render_detail

namespace engine {
class Renderer;
}
