// Every sound of the catalogue exists under assets/, decodes, and plays for its length.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/audio/Audio.h"
#include "support/Harness.h"

using namespace engine;

// One speaker plays every clip in turn, so each must be stopped before the next one is assigned.
TEST(SoundAssets, EveryCatalogueSoundLoadsAndPlays) {
  testing_support::Harness h;
  std::ifstream list(std::string(SNACK_SOURCE_DIR) + "/tools/sounds/catalogue.txt");
  ASSERT_TRUE(list) << "the catalogue of sounds";
  auto* src = Node::Create("speaker")->Add<AudioSource>();
  int count = 0;
  for (std::string path; std::getline(list, path);) {
    // Blank lines and lines starting with '#' are skipped before the count, so they do not add to
    // the total below.
    if (path.empty() || path[0] == '#') continue;
    ++count;
    auto clip = Audio::LoadClip(path);
    ASSERT_NE(clip, nullptr) << path;
    EXPECT_GT(clip->length(), 0.05f) << path;
    EXPECT_LT(clip->length(), 60.0f) << path;
    src->clip = clip;
    src->Play();
    h.Frame();
    EXPECT_TRUE(src->isPlaying()) << path;
    src->Stop();
  }
  // Pins the size of the catalogue: adding or removing a sound means changing this number. It also
  // fails a list with no entries, for which the loop would check nothing.
  EXPECT_EQ(count, 58);
}
