// The current game mode: its persistence through the player record and the shared mode records.
#include <gtest/gtest.h>

#include "core/hub/Main.h"
#include "core/hub/ModeInfo.h"
#include "engine/runtime/Preferences.h"
#include "engine/testing/RuntimeFixture.h"

namespace mode_test {

class ModeInfoTest : public engine::testing::RuntimeFixture {};

// Nothing is saved yet, so the mode comes from the game data, and the first use writes the
// starting flags to the preferences.
TEST_F(ModeInfoTest, AFreshInstallStartsInTheAssetsModeWithFreeModeOff) {
  ModeInfo* info = ModeInfo::GetSington();
  EXPECT_EQ(info->nowModeType(), ModeDataDataKeys::Mode_ForkliftLevel);
  EXPECT_EQ(info->gameObject()->name(), "ModeInfoSington");
  EXPECT_EQ(engine::Preferences::GetInt("FristTime_Set"), 1);
  for (const char* key : {"IsFreeMode", "FreeModeIsUnLock", "HaveEnteredFreeMode"}) {
    EXPECT_TRUE(engine::Preferences::HasKey(key)) << key;
    // The fallback of 7 tells a stored 0 from a missing key, which would read as 7.
    EXPECT_EQ(engine::Preferences::GetInt(key, 7), 0) << key;
  }
  EXPECT_FALSE(info->IsInFreeMode());
  EXPECT_TRUE(Log().Contains(" Now Mode :Mode_ForkliftLevel --> Time "));
}

// The mode is saved by its name in the player record, so both ModeInfo and Main find it again
// after the restart.
TEST_F(ModeInfoTest, TheChosenModeSurvivesARestart) {
  ModeInfo::GetSington()->nowModeType(ModeDataDataKeys::Mode_Plane);
  EXPECT_EQ(engine::Preferences::GetString("UserData_nowMode"), "Mode_Plane");
  // The current record follows a mode change even when no refresh is requested.
  EXPECT_EQ(ModeInfo::GetSington()->GetNowModeData(false)->Key, "Mode_Plane");
  Restart();
  EXPECT_EQ(ModeInfo::GetSington()->nowModeType(), ModeDataDataKeys::Mode_Plane);
  EXPECT_EQ(Main::Sington()->GetNowModeData()->Key, "Mode_Plane");
}

// Setting an equal value must not create a saved entry. The key stays absent and the mode goes on
// coming from the game data.
TEST_F(ModeInfoTest, SettingTheSameModeWritesNothingAndKeepsTheRecord) {
  ModeInfo* info = ModeInfo::GetSington();
  auto record = info->GetNowModeData(false);
  info->nowModeType(ModeDataDataKeys::Mode_ForkliftLevel);
  EXPECT_FALSE(engine::Preferences::HasKey("UserData_nowMode"));
  EXPECT_EQ(info->GetNowModeData(false), record);
}

// ModeInfo and Main hand out the same object for a mode, so a level set through one is read
// through the other.
TEST_F(ModeInfoTest, ModeRecordsAreSharedLiveObjects) {
  ModeInfo* info = ModeInfo::GetSington();
  auto truck = info->GetModeData(ModeDataDataKeys::Mode_Truck);
  EXPECT_EQ(info->GetModeData(ModeDataDataKeys::Mode_Truck), truck);
  EXPECT_EQ(Main::Sington()->GetModeData(ModeDataDataKeys::Mode_Truck), truck);
  info->nowModeType(ModeDataDataKeys::Mode_Truck);
  EXPECT_EQ(info->GetNowModeData(true), truck) << "a refresh takes the cached record, not a fresh build";
  truck->nowlevel(4);
  EXPECT_EQ(Main::Sington()->GetNowModeData()->nowlevel(), 4);
}

// A mode name as found in the preferences, the mode it should lead to, and whether a warning is
// expected.
struct SavedMode {
  const char* saved;
  ModeDataDataKeys expected;
  bool warned;
};

class SavedModes : public ModeInfoTest, public ::testing::WithParamInterface<SavedMode> {};

TEST_P(SavedModes, AreReadBackOrFallBack) {
  // Written before the test first asks for ModeInfo, so that the saved name is there when the mode
  // is read.
  engine::Preferences::SetString("UserData_nowMode", GetParam().saved);
  EXPECT_EQ(ModeInfo::GetSington()->nowModeType(), GetParam().expected);
  EXPECT_EQ(Log().Contains("names no game mode", engine::LogLevel::Warning), GetParam().warned);
}

// Letter case is ignored, so "mode_truck" gives Mode_Truck without a warning. An unknown name such
// as "Mode_Submarine" falls back to Mode_ForkliftLevel and is logged.
INSTANTIATE_TEST_SUITE_P(Names, SavedModes,
                         ::testing::Values(SavedMode{"mode_truck", ModeDataDataKeys::Mode_Truck, false},
                                           SavedMode{"Mode_StoryLine", ModeDataDataKeys::Mode_StoryLine, false},
                                           SavedMode{"Mode_Submarine", ModeDataDataKeys::Mode_ForkliftLevel, true},
                                           SavedMode{"", ModeDataDataKeys::Mode_ForkliftLevel, true}));

// A pose that was never stored reads as zero. Each coordinate has its own float key, so an x of
// 1.5 is found under carPosition_X.
TEST_F(ModeInfoTest, TheCarPoseRoundTripsThroughThePreferences) {
  ModeInfo* info = ModeInfo::GetSington();
  EXPECT_EQ(info->oldCarPosition(), engine::Vector3(0, 0, 0));
  info->StoreCarPosition({1.5f, -2, 3}, {0, 90, 0});
  EXPECT_EQ(info->oldCarPosition(), engine::Vector3(1.5f, -2, 3));
  EXPECT_EQ(info->oldCarAngle(), engine::Vector3(0, 90, 0));
  EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("carPosition_X"), 1.5f);
}

// The total grows by 3 + 1 = 4 only if levels 1 and 2 start without stars. A level that already
// had one would add less.
TEST_F(ModeInfoTest, StarsAddUpOverTheOlderLevelList) {
  const int before = ModeInfo::GetSington()->NowStarNumber();
  Main::Sington()->GetNowLevelData(1)->nowStars(3);
  Main::Sington()->GetNowLevelData(2)->nowStars(1);
  EXPECT_EQ(ModeInfo::GetSington()->NowStarNumber(), before + 4);
}

}  // namespace mode_test
