/*
 * Gives picture tests their output path under SNACK_PICTURE_DIR, their headless screen options and
 * a way to save the open display.
 */
#include "support/Pictures.h"

#include <filesystem>

#include "engine/render/Display.h"

namespace testing_support {

std::string PictureOutput(const std::string& name) {
  const std::filesystem::path dir(SNACK_PICTURE_DIR);
  std::error_code ec;
  // A failure here does not throw; the path is returned all the same.
  std::filesystem::create_directories(dir, ec);
  return (dir / name).string();
}

engine::DisplayOptions PictureScreen(int width, int height) {
  engine::DisplayOptions opt;
  opt.headless = true;
  opt.width = width;
  opt.height = height;
  return opt;
}

bool Screenshot(const std::string& name) {
  engine::Display* d = engine::Display::current();
  return d && d->Screenshot(PictureOutput(name));
}

}  // namespace testing_support
