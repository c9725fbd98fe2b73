#pragma once
// Pictures written by tests go to one folder under the build tree (build-*/pictures), never to
// the working folder or the source tree. A test that writes one is listed in its binary's
// snack_add_test(... PICTURES <gtest filter>) so that it carries the ctest label "pictures".
#include <string>

namespace testing_support {

// The path of a picture called `name` (for example "map_16x9.png") in the picture folder, which
// is made when missing.
std::string PictureOutput(const std::string& name);

// Writes the current frame of the open display to PictureOutput(name); false without a display.
bool Screenshot(const std::string& name);

}  // namespace testing_support
