// The game's own content loads headless without a single error line: every scene of the build list, and every
// template under assets/resources (a layout among them builds its placed objects too).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameLibraries.h"
#include "core/layout/EasyPrefabNode.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/runtime/Preferences.h"
#include "engine/testing/RuntimeFixture.h"
#include "WorksiteSourceDir.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(WORKSITE_SOURCE_DIR) / "assets";

std::vector<std::string> BuildListScenes() {
  std::ifstream in(kAssets / "build.json");
  const nlohmann::json build = nlohmann::json::parse(in, nullptr, false);
  std::vector<std::string> names;
  if (build.is_object() && build.contains("scenes") && build["scenes"].is_array())
    for (const auto& scene : build["scenes"])
      if (scene.is_string()) names.push_back(std::filesystem::path(scene.get<std::string>()).stem().string());
  return names;
}

// Resource paths of the template files: the .json files that are not assets of another kind ("x.mat.json").
std::vector<std::string> TemplatePaths() {
  std::vector<std::string> paths;
  const std::filesystem::path root = kAssets / "resources";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::filesystem::path file = entry.path();
    if (!entry.is_regular_file() || file.extension() != ".json" || file.stem().has_extension()) continue;
    paths.push_back(std::filesystem::relative(file, root).replace_extension().generic_string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

std::string TestName(std::string text) {
  for (char& c : text)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return text;
}

// Error-level lines that are a scene's own notices, not faults: the video test scene reports each folder scan so.
bool Notice(const engine::LogEntry& entry) { return entry.text.starts_with("ScanVideoFile: "); }

std::string Errors(const engine::LogCapture& log) {
  std::string out;
  for (const auto& entry : log.Entries())
    if (entry.level == engine::LogLevel::Error && !Notice(entry)) out += "\n  " + entry.text;
  return out;
}

// The content may name any type of the game.
class ContentFixture : public engine::testing::RuntimeFixture {
 protected:
  ContentFixture() { worksite::RegisterGameLibraries(); }
};

class SceneSmoke : public ContentFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(SceneSmoke, LoadsWithoutAnError) {
  // The free lottery spin was used: the garage's start-up offer would open the lottery wheel, another piece's panel.
  engine::Preferences::SetInt("UsedNormalLottery_Day", 0);
  // Past the first 10 s, whose analytics events are held back with an error line.
  Advance(10.1f);
  Log().Clear();
  const int index = engine::SceneManager::BuildIndexOf(GetParam());
  ASSERT_GE(index, 0);
  ASSERT_NE(engine::SceneManager::Get().LoadSceneFileNow(GetParam(), index, engine::LoadSceneMode::Single), nullptr);
  Step(2);
  EXPECT_EQ(Errors(Log()), "");
}

INSTANTIATE_TEST_SUITE_P(BuildList, SceneSmoke, ::testing::ValuesIn(BuildListScenes()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return TestName(info.param); });

class TemplateSmoke : public ContentFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(TemplateSmoke, LoadsAndInstancesWithoutAnError) {
  Advance(10.1f);
  Log().Clear();
  auto tpl = engine::Resources::Load<engine::Template>(GetParam());
  ASSERT_NE(tpl, nullptr) << Errors(Log());
  engine::GameObject* instance = engine::Instantiate(tpl);
  ASSERT_NE(instance, nullptr) << Errors(Log());
  for (EasyPrefabNode* layout : instance->GetComponentsInChildren<EasyPrefabNode>(true))
    if (!layout->nodeList.empty()) layout->LoadAsset();
  Step(2);
  EXPECT_EQ(Errors(Log()), "");
}

INSTANTIATE_TEST_SUITE_P(Resources, TemplateSmoke, ::testing::ValuesIn(TemplatePaths()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return TestName(info.param); });

}  // namespace
