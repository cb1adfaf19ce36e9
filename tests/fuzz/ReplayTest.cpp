// Every input a fuzz target ever failed on is kept in regressions/<target>/ and replayed here through the same
// entry point; in the sanitizer build a memory error in any of them fails the run. Every target keeps at least one
// input (a valid file and a damaged one where nothing failed yet), so no replay passes by having nothing to run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "tests/fuzz/targets/FuzzTarget.h"
#include "WorksiteSourceDir.h"

namespace {

// The folders below this one are listed while the tests run, so a new input file joins the replay
// without any change here.
const std::filesystem::path kRegressions = std::filesystem::path(WORKSITE_SOURCE_DIR) / "tests/fuzz/regressions";

// Splits the comma-separated build setting: "wav,png" gives two names and an empty setting gives
// none. An empty item between two commas would come back as an empty name, which FindTarget does
// not know.
std::vector<std::string> ListedTargets() {
  std::vector<std::string> names;
  std::istringstream in(WORKSITE_FUZZ_TARGETS);
  for (std::string name; std::getline(in, name, ',');) names.push_back(name);
  return names;
}

// Binary mode keeps the bytes exactly as stored. A file that cannot be opened gives an empty
// vector instead of an error, so callers must make sure the file exists first.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FuzzRegressions : public ::testing::TestWithParam<std::string> {};

TEST_P(FuzzRegressions, EveryKeptInputRunsCleanly) {
  // A name the build lists but Targets() lacks gives null here; the assertion ends the test before
  // the null pointer could be called.
  const fuzz::Entry run = fuzz::FindTarget(GetParam());
  ASSERT_NE(run, nullptr) << "the fuzz program " << GetParam() << " has no target";
  const std::filesystem::path folder = kRegressions / GetParam();
  // directory_iterator throws on a missing folder, so this check comes first and gives a message
  // that names the target.
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << "no kept inputs for " << GetParam();
  std::vector<std::filesystem::path> files;
  // Only files directly in the folder count; subfolders are skipped, not searched.
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  ASSERT_FALSE(files.empty()) << "no kept inputs for " << GetParam();
  // Directory order is unspecified. Inputs share one process and one sandbox, so a sorted order
  // makes a failure that depends on an earlier input repeat the same way.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    // Adds the file name to a gtest failure raised during this pass. A broken promise reported
    // through fuzz::Fail aborts the whole test program instead, so later inputs do not run.
    SCOPED_TRACE(file.filename().string());
    engine::LogCapture quiet(true);
    const std::vector<std::uint8_t> bytes = ReadBytes(file);
    // The span only borrows the vector's memory, so bytes must live until the call returns. There
    // is nothing to compare afterwards: returning at all is the pass.
    run(fuzz::Bytes(bytes.data(), bytes.size()));
  }
}

// The target name becomes the test name unchanged. gtest accepts only letters, digits and
// underscores there, so a target name has to keep to those.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegressions, ::testing::ValuesIn(ListedTargets()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// What each mended finding reports now: a clear error naming the file (or the object), and the program goes on.
struct Finding {
  const char* target;
  const char* input;  // in regressions/<target>/
  // Matched as a substring, so it can leave out the parts of the line that vary.
  const char* error;  // a part of the error line
  // gtest finds this by argument lookup and prints the parameter as
  // "mesh/triangle-index-1e300.json"; without it the struct would be shown as raw bytes.
  friend void PrintTo(const Finding& finding, std::ostream* out) { *out << finding.target << "/" << finding.input; }
};

class MendedFindings : public ::testing::TestWithParam<Finding> {};

// Runs the same kept files as FuzzRegressions, but also demands the expected text at Error level.
// An input that is quietly accepted therefore fails here while it passes there.
TEST_P(MendedFindings, ReportTheirError) {
  const Finding& finding = GetParam();
  const fuzz::Entry run = fuzz::FindTarget(finding.target);
  ASSERT_NE(run, nullptr);
  const std::filesystem::path file = kRegressions / finding.target / finding.input;
  // ReadBytes would turn a missing file into an empty input, and the test would then fail over the
  // wrong error.
  ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;
  const std::vector<std::uint8_t> bytes = ReadBytes(file);
  // Must exist before the run, or the lines logged during it would be missed.
  engine::LogCapture log(true);
  run(fuzz::Bytes(bytes.data(), bytes.size()));
  EXPECT_TRUE(log.Contains(finding.error, engine::LogLevel::Error)) << "no error line with: " << finding.error;
}

// The file names in the expected texts come from the targets: "scene" writes scenes/Fuzz.json,
// "template" and "layout" share resources/Fuzz/Input.json, and "input_script" passes the name
// fuzz.jsonl to the parser. Renaming one of them there means changing its rows here. An input with
// two errors to check has one row for each.
INSTANTIATE_TEST_SUITE_P(
    Inputs, MendedFindings,
    ::testing::Values(
        Finding{"scene", "number-beyond-a-double.json", "scenes/Fuzz.json: not valid JSON (a number out of range"},
        Finding{"template", "number-beyond-a-double.json", "Fuzz/Input.json: not valid JSON (a number out of range"},
        Finding{"layout", "number-beyond-a-double.json", "Fuzz/Input.json: not valid JSON (a number out of range"},
        Finding{"scene", "nested-past-the-limit.json", "scenes/Fuzz.json: nested deeper than 256 levels"},
        Finding{"template", "nested-past-the-limit.json", "Fuzz/Input.json: nested deeper than 256 levels"},
        Finding{"game_data", "nested-past-the-limit.json", "gde_data.json: nested deeper than 256 levels"},
        Finding{"surface_material", "values-out-of-range.physicmat.json",
                "Asset.physicmat.json: \"bounciness\" must be a number from 0 to 1"},
        Finding{"widget_database", "rows-of-the-wrong-kind.json", "Fuzz/Asset.json: database: "},
        Finding{"build_list", "number-beyond-a-double.json", "build.json: not valid JSON (a number out of range"},
        Finding{"game_data", "number-beyond-a-double.json", "gde_data.json: [json.exception.out_of_range.406]"},
        Finding{"game_data", "numbers-beyond-their-fields.json", "/items/0/fields/maxLevel: int out of 32-bit range"},
        Finding{"scene", "layer-beyond-32-bits.json", "scenes/Fuzz.json /objects/0/layer: expected a layer number"},
        Finding{"scene", "int-and-float-fields-out-of-range.json",
                "cullingMask\" of Camera: integer out of range for int"},
        Finding{"scene", "int-and-float-fields-out-of-range.json", "fieldOfView\" of Camera: number out of range"},
        Finding{"scene", "ids-at-the-ends-of-the-range.json", "scenes/Fuzz.json /objects/0/id: expected an integer id"},
        Finding{"material", "shader-not-a-name.mat.json", "Fuzz/Asset: \"shader\" must be a shader name"},
        Finding{"sprite", "pixels-per-unit-not-a-number.json", "Fuzz/Asset: \"pixelsPerUnit\" must be a number"},
        Finding{"cubemap", "size-not-a-number.json", "Fuzz/Asset: \"size\" must be a whole number"},
        Finding{"cubemap", "size-too-large.json", "Fuzz/Asset: \"size\" must be a whole number"},
        Finding{"cubemap", "color-out-of-range.json", "Fuzz/Asset: \"color\" must be 3 or 4 numbers"},
        Finding{"mesh", "triangle-index-1e300.json", "Fuzz/Asset: triangle indices must be whole numbers"},
        Finding{"input_script", "button-beyond-32-bits.jsonl", "fuzz.jsonl:1: \"button\" must be 0, 1 or 2"},
        Finding{"input_script", "finger-beyond-32-bits.jsonl", "fuzz.jsonl:1: \"id\" must be a finger number"},
        Finding{"template", "template-contains-itself.json", "template \"Fuzz/Input\" contains itself"},
        Finding{"layout", "layout-places-itself.json", "places the layout \"Fuzz/Input\" inside itself; skipped"},
        Finding{"level_parameters", "bad-values.txt", "Field Name flag Set Value Error  -> type System.Boolean"},
        Finding{"preferences", "header-forbids-writing.db", "(attempt to write a readonly database); moved it to"},
        Finding{"preferences", "header-forbids-reading.db", "is unreadable"},
        Finding{"preferences", "header-bad-page-size.db", "is unreadable"},
        Finding{"preferences", "trigger-deletes-saved-keys.db", "not a preference store of this game); moved it"},
        Finding{"preferences", "check-refuses-every-write.db", "not a preference store of this game); moved it"}),
    [](const ::testing::TestParamInfo<Finding>& info) {
      std::string name = std::string(info.param.target) + "_" + info.param.input;
      // Turns the dashes and dots of file names into underscores for gtest. The cast matters
      // because isalnum is undefined for negative char values.
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      // The index keeps names unique when an input has several rows: the two for
      // int-and-float-fields-out-of-range.json end in _12 and _13.
      return name + "_" + std::to_string(info.index);
    });

TEST(FuzzTargets, EveryTargetIsListedAndEveryKeptFolderNamesOne) {
  const std::vector<std::string> listed = ListedTargets();
  std::vector<std::string> registered;
  for (const fuzz::Target& target : fuzz::Targets()) registered.push_back(target.name);
  // Only the listed names are sorted, so this also checks that Targets() is itself in name order.
  // A target missing from, or repeated on, just one side fails too.
  EXPECT_EQ(registered, [&] {
    auto sorted = listed;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
  }());
  // Looks at every entry, so a stray file beside the target folders fails as well. The opposite
  // case, a listed target without a folder, is caught by FuzzRegressions.
  for (const auto& entry : std::filesystem::directory_iterator(kRegressions))
    EXPECT_NE(std::find(listed.begin(), listed.end(), entry.path().filename().string()), listed.end())
        << entry.path().filename() << " is no fuzz target";
}

}  // namespace
