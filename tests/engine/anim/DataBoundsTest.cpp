// Animation data from files: text nested too deep or files too long are refused with a reason,
// before they are parsed or even read.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Skeleton.h"
#include "support/OddFiles.h"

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

// Animation data whose file is no plain file is refused with a reason, at once (a named pipe in
// its place would hold the reader for good).
TEST(AnimationDataBounds, FilesThatAreNoPlainFilesAreRefusedAtOnce) {
  const fs::path file = fs::temp_directory_path() / ("snack-anim-odd-" + std::to_string(std::random_device{}()));
  for (const Reader& r : Readers())
    for (testing_support::OddFile kind : testing_support::OddFiles()) {
      if (!testing_support::CanRefuse(kind)) continue;
      SCOPED_TRACE(std::string(r.name) + ", " + testing_support::Describe(kind));
      testing_support::MakeOddFile(file, kind);
      auto read = std::async(std::launch::async, [&r, &file] {
        std::string error;
        const bool ok = r.fromFile(file.string(), error);
        return std::make_pair(ok, error);
      });
      ASSERT_EQ(read.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "the reader blocks";
      const auto [ok, error] = read.get();
      EXPECT_FALSE(ok);
      EXPECT_FALSE(error.empty());
    }
  std::error_code ec;
  fs::remove_all(file, ec);
  fs::remove_all(file.string() + ".target", ec);
}
