#pragma once
// Shared details of the drawing module (not part of its interface).
#include <memory>
#include <string>

namespace engine {
class Texture;
}

namespace engine::render_detail {

// SDL_image and SDL_ttf start-up, done once on first use.
void EnsureImage();
bool EnsureTtf();
// Rasterizes SVG text to w x h pixels (0, 0: its own size); null when it cannot be read.
std::shared_ptr<Texture> RasterizeSvg(const std::string& svg, int w, int h);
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
