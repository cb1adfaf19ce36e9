// The `worksite` command line: what it accepts and the one-line errors for what it refuses.
#include <gtest/gtest.h>

#include <fstream>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "engine/testing/RuntimeFixture.h"

namespace {

struct ArgsCase {
  std::vector<std::string> args;
  bool ok;
  // A fragment the error must contain, so the rest of the wording may change freely; accepted
  // cases leave it empty because it is not looked at when ok is true.
  const char* errorPart;
};

class CommandLine : public ::testing::TestWithParam<ArgsCase> {};

TEST_P(CommandLine, AcceptsOrNamesTheFault) {
  std::string error;
  auto o = worksite::ParseAppOptions(GetParam().args, error);
  EXPECT_EQ(o.has_value(), GetParam().ok) << error;
  if (!GetParam().ok) {
    EXPECT_NE(error.find(GetParam().errorPart), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
  }
}

// A flag with no value and a flag with a bad one must give different messages ("needs a value"
// against "takes"). Some refused values look well formed: "nan" is a float but no usable step, 30
// February fits the clock's pattern but is no date, and a clock without its final Z is refused
// too.
INSTANTIATE_TEST_SUITE_P(
    Flags, CommandLine,
    ::testing::Values(ArgsCase{{"--headless", "--frames", "120", "--seed", "7"}, true, ""},
                      ArgsCase{{"--fixed-dt", "0.02", "--scene", "Garage", "--log-level", "warning"}, true, ""},
                      ArgsCase{{"--screenshot", "5:shot.png", "--screenshot", "9:b.png"}, true, ""},
                      ArgsCase{{"--bogus"}, false, "unknown option \"--bogus\""},
                      ArgsCase{{"--frames"}, false, "--frames needs a value"},
                      ArgsCase{{"--frames", "ten"}, false, "--frames takes"},
                      ArgsCase{{"--frames", "-3"}, false, "--frames takes"},
                      ArgsCase{{"--fixed-dt", "0"}, false, "--fixed-dt takes"},
                      ArgsCase{{"--fixed-dt", "nan"}, false, "--fixed-dt takes"},
                      ArgsCase{{"--log-level", "loud"}, false, "--log-level takes"},
                      ArgsCase{{"--screenshot", "shot.png"}, false, "--screenshot takes"},
                      ArgsCase{{"--seed", "-1"}, false, "--seed takes"},
                      ArgsCase{{"--clock", "2026-03-14T09:26:53Z"}, true, ""},
                      ArgsCase{{"--clock", "2026-03-14T09:26:53"}, false, "--clock takes"},
                      ArgsCase{{"--clock", "2026-02-30T00:00:00Z"}, false, "--clock takes"},
                      ArgsCase{{"--clock"}, false, "--clock needs a value"}));

// The table above registers under the prefixed name Flags/CommandLine, so this plain test can
// share the suite name without a fixture clash.
TEST(CommandLine, ValuesArrive) {
  std::string error;
  auto o =
      worksite::ParseAppOptions({"--headless", "--frames", "120", "--screenshot", "5:a/b.png", "--seed", "9"}, error);
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->frames, 120);
  EXPECT_EQ(o->seed, 9u);
  // Asserted rather than expected, since the next lines index the first element.
  ASSERT_EQ(o->screenshots.size(), 1u);
  EXPECT_EQ(o->screenshots[0].first, 5);
  EXPECT_EQ(o->screenshots[0].second, "a/b.png");
  EXPECT_FALSE(o->fixedDtGiven) << "without --fixed-dt a window keeps real frame times";
  o = worksite::ParseAppOptions({"--fixed-dt", "0.05"}, error);
  ASSERT_TRUE(o);
  EXPECT_FLOAT_EQ(o->fixedDt, 0.05f);
  EXPECT_TRUE(o->fixedDtGiven);
}

// A short headless run in its own data folder, with the log kept off the terminal.
class GameRun : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the folder already exists when its path is
  // taken. GoogleTest makes a new fixture for each test, so no run sees another's store.
  GameRun() {
    o.headless = true;
    o.dataDir = dir.path();
  }
  engine::testing::TempDir dir;
  engine::LogCapture log{true};
  worksite::AppOptions o;
};

TEST_F(GameRun, HeadlessRunCreatesTheStoreAndRefusesUnknownScenes) {
  o.frames = 30;
  EXPECT_EQ(worksite::RunGame(o), 0);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "preferences.db"));
  // Only the scene differs from the run that just returned 0, so the 2 comes from the unknown
  // name.
  o.scene = "NoSuchScene";
  EXPECT_EQ(worksite::RunGame(o), 2);
}

TEST_F(GameRun, InputScriptReplaysAndABadLineStopsBeforeTheFirstFrame) {
  o.frames = 100000;  // the script's quit ends the run long before
  o.inputFile = dir.path() / "input.jsonl";
  // The temporary stream closes at the end of the statement, so the script is fully on disk before
  // the game reads it.
  std::ofstream(o.inputFile) << "{\"t\":0.1,\"key\":\"up\",\"down\":true}\n{\"t\":0.5,\"quit\":true}\n";
  EXPECT_EQ(worksite::RunGame(o), 0);
  // Opening the file again empties it, which makes the broken JSON its second line. This script
  // has no quit.
  std::ofstream(o.inputFile) << "{\"t\":0.1,\"key\":\"up\",\"down\":true}\n{\"t\": nope}\n";
  testing::internal::CaptureStderr();
  EXPECT_EQ(worksite::RunGame(o), 2);
  std::string err = testing::internal::GetCapturedStderr();
  // The message must give the number of the bad line between colons, here 2.
  EXPECT_NE(err.find(":2:"), std::string::npos) << err;
}

TEST_F(GameRun, ScreenshotOfAFrameOfTheTestScene) {
  o.frames = 6;
  o.scene = "RenderTest";
  // The frame asked for has to fall within the run: 5 of 6.
  o.screenshots = {{5, dir.path() / "shot.png"}};
  ASSERT_EQ(worksite::RunGame(o), 0);
  std::ifstream in(dir.path() / "shot.png", std::ios::binary);
  // Zeroed so that a missing or short file fails the comparison below instead of reading stray
  // bytes.
  char signature[8] = {};
  in.read(signature, 8);
  // A PNG file starts with a non-text byte followed by the letters PNG, so the comparison skips
  // one byte and takes three.
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

}  // namespace
