#pragma once
// Pictures written by tests go to one folder under the build tree (build-*/pictures), never to
// the working folder or the source tree. A test that writes one is listed in its binary's
// snack_add_test(... PICTURES <gtest filter>) so that it carries the ctest label "pictures".
#include <string>

#include "engine/render/Display.h"

namespace testing_support {

// The path of a picture called `name` (for example "map_16x9.png") in the picture folder, which
// is made when missing.
std::string PictureOutput(const std::string& name);

// The options of the headless screen the picture tests draw on: 1280 x 720, the size the games are
// checked at, unless given.
engine::DisplayOptions PictureScreen(int width = 1280, int height = 720);

// Writes the current frame of the open display to PictureOutput(name); false without a display.
bool Screenshot(const std::string& name);

}  // namespace testing_support
