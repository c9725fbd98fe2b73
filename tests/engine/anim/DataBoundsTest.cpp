// Animation data from files: text nested too deep or files too long are refused with a reason,
// before they are parsed or even read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Skeleton.h"

namespace {

namespace fs = std::filesystem;
using engine::anim::AnimatorController;
using engine::anim::SkeletonModel;

struct Reader {
  const char* name;
  const char* member;  // a member the reader walks into
  std::function<bool(const std::string&, std::string&)> fromText;
  std::function<bool(const std::string&, std::string&)> fromFile;
};

std::vector<Reader> Readers() {
  return {
      {"skeleton", "bones",
       [](const std::string& t, std::string& e) { return SkeletonModel::FromJson(t, &e) != nullptr; },
       [](const std::string& p, std::string& e) { return SkeletonModel::LoadFile(p, &e) != nullptr; }},
      {"animator", "layers",
       [](const std::string& t, std::string& e) { return AnimatorController::FromJson(t, &e) != nullptr; },
       [](const std::string& p, std::string& e) { return AnimatorController::LoadFile(p, &e) != nullptr; }},
  };
}

TEST(AnimationDataBounds, DeepTextAndLongFilesAreRefused) {
  const fs::path file = fs::temp_directory_path() / ("snack-anim-bounds-" + std::to_string(std::random_device{}()));
  for (const Reader& r : Readers()) {
    SCOPED_TRACE(r.name);
    std::string error;
    const std::string deep =
        std::string("{\"") + r.member + "\":" + std::string(70000, '[') + std::string(70000, ']') + "}";
    EXPECT_FALSE(r.fromText(deep, error));
    EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error;

    { std::ofstream(file, std::ios::trunc) << "{}"; }
    fs::resize_file(file, 17u << 20);  // sparse: nothing is written
    EXPECT_FALSE(r.fromFile(file.string(), error));
    EXPECT_NE(error.find("refused"), std::string::npos) << error;
  }
  fs::remove(file);
}

}  // namespace
