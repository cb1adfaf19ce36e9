// The game's preferences through the runtime: flushed at the end of each frame, there after a restart.
#include <gtest/gtest.h>

#include "engine/runtime/Preferences.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/RuntimeFixture.h"

namespace {

class RuntimePreferences : public engine::testing::RuntimeFixture {};

TEST_F(RuntimePreferences, WritesAreFlushedByTheFrameAndSurviveARestart) {
  engine::Preferences::SetInt("UserData_money", 1200);
  engine::Preferences::SetString("NowDay", "2026-12-27");
  EXPECT_TRUE(engine::Preferences::Store().HasUnsavedChanges());
  Step();
  EXPECT_FALSE(engine::Preferences::Store().HasUnsavedChanges()) << "the end of the frame flushes";
  Restart();
  EXPECT_EQ(engine::Preferences::GetInt("UserData_money"), 1200);
  EXPECT_EQ(engine::Preferences::GetString("NowDay"), "2026-12-27");
  EXPECT_EQ(engine::Preferences::GetFloat("UserData_money", -1.0f), -1.0f) << "another type reads as the default";
}

}  // namespace
