// Platform calls in tests: links are logged, never opened; quit and settings are flags.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Platform.h"

using namespace engine;

TEST(Platform, HeadlessCallsAreSafeAndRecorded) {
  Log::Clear();
  ASSERT_TRUE(Platform::headless());  // the tests run on SDL's dummy video driver
  Platform::OpenURL("https://example.org/privacy");
  EXPECT_TRUE(Log::Contains("OpenURL: https://example.org/privacy"));
  Platform::Vibrate();  // nothing to shake, nothing fails
  EXPECT_FALSE(Platform::quitRequested());
  Platform::Quit();
  EXPECT_TRUE(Platform::quitRequested());
  Platform::KeepScreenAwake(true);
  EXPECT_TRUE(Platform::screenKeptAwake());
  Platform::SetTargetFrameRate(30);
  EXPECT_EQ(Platform::targetFrameRate(), 30);
  Platform::Reset();
  EXPECT_FALSE(Platform::quitRequested());
  EXPECT_EQ(Platform::targetFrameRate(), 60);
}
