// Files from outside the program are read only when they are plain files: a folder, a named pipe
// (which would block a reader for good), an unreadable file or a link to a folder is refused at once
// with a reason, and nothing throws.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>

#include "engine/core/OutsideFile.h"
#include "support/Harness.h"
#include "support/OddFiles.h"

namespace {

namespace fs = std::filesystem;
using testing_support::OddFile;

struct OutsideFile : ::testing::Test {
  testing_support::Harness h;
  fs::path Path(const std::string& name) { return h.dataDir() / name; }
};

TEST_F(OutsideFile, APlainFileIsReadWholeAndAMissingOneIsNoRefusal) {
  std::ofstream(Path("settings.json")) << "{\"a\": 1}";
  std::string text, why;
  EXPECT_TRUE(engine::ReadOutsideFile(Path("settings.json"), 1024, text, why));
  EXPECT_EQ(text, "{\"a\": 1}");
  EXPECT_EQ(engine::LookAtOutsideFile(Path("settings.json")), engine::OutsideFileState::Plain);
  EXPECT_FALSE(engine::ReadOutsideFile(Path("nothing.json"), 1024, text, why));
  EXPECT_TRUE(why.empty());
  EXPECT_EQ(engine::LookAtOutsideFile(Path("nothing.json")), engine::OutsideFileState::Missing);
  EXPECT_FALSE(engine::ReadOutsideFile(Path("settings.json"), 4, text, why)) << "larger than allowed";
  EXPECT_NE(why.find("more than 4"), std::string::npos) << why;
}

TEST_F(OutsideFile, WhatIsNoPlainFileIsRefusedAtOnce) {
  for (OddFile kind : testing_support::OddFiles()) {
    if (!testing_support::CanRefuse(kind)) continue;
    SCOPED_TRACE(testing_support::Describe(kind));
    const fs::path p = Path("odd.json");
    testing_support::MakeOddFile(p, kind);
    // On a thread of its own: a reader that blocks on a pipe fails the test instead of hanging it.
    auto read = std::async(std::launch::async, [p] {
      std::string text, why;
      const bool ok = engine::ReadOutsideFile(p, 1024, text, why);
      return std::make_pair(ok, why);
    });
    ASSERT_EQ(read.wait_for(std::chrono::seconds(5)), std::future_status::ready) << "the reader blocks";
    const auto [ok, why] = read.get();
    EXPECT_FALSE(ok);
    EXPECT_FALSE(why.empty());
    if (kind != OddFile::Unreadable) {
      std::string looked;
      EXPECT_EQ(engine::LookAtOutsideFile(p, &looked), engine::OutsideFileState::Refused);
      EXPECT_FALSE(looked.empty());
    }
  }
}

}  // namespace
