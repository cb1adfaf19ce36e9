/*
 * Maps target names to their entry points and gives the targets a temporary folder to work in. A
 * fuzz program or the replay test finds an entry by name and calls it with bytes; targets that
 * need files write them through the one Sandbox of the process and then ask it for a runtime. The
 * sandbox links to the source assets and keeps the files it writes apart from them, so inputs can
 * run one after another without touching the source tree.
 */
#include "tests/fuzz/targets/FuzzTarget.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "app/GameLibraries.h"
#include "engine/runtime/Runtime.h"
#include "WorksiteSourceDir.h"

namespace fuzz {

// A new row goes in at its alphabetical place, since the replay test compares this order with the
// sorted build list.
std::vector<Target> Targets() {
  return {
      {"animation_clip", FuzzAnimationClip},
      {"build_list", FuzzBuildList},
      {"cubemap", FuzzCubemap},
      {"game_data", FuzzGameData},
      {"input_script", FuzzInputScript},
      {"jpg", FuzzJpg},
      {"layout", FuzzLayout},
      {"level_parameters", FuzzLevelParameters},
      {"material", FuzzMaterial},
      {"mesh", FuzzMesh},
      {"ogg", FuzzOgg},
      {"png", FuzzPng},
      {"preferences", FuzzPreferences},
      {"render_texture", FuzzRenderTexture},
      {"scene", FuzzScene},
      {"sprite", FuzzSprite},
      {"surface_material", FuzzSurfaceMaterial},
      {"template", FuzzTemplate},
      {"tile_map", FuzzTileMap},
      {"wav", FuzzWav},
      {"widget_database", FuzzWidgetDatabase},
  };
}

// The list is a temporary that lives as long as the loop. The result is a plain function pointer,
// so it stays valid afterwards.
Entry FindTarget(std::string_view name) {
  for (const Target& target : Targets())
    if (target.name == name) return target.run;
  return nullptr;
}

// The text of a string_view need not end in a null, so its length is passed as the precision.
// abort skips destructors, which leaves the sandbox folder on disk.
void Fail(std::string_view what) {
  std::fprintf(stderr, "fuzz: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

std::string ToText(Bytes bytes) { return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()); }
std::vector<std::uint8_t> ToVector(Bytes bytes) { return std::vector<std::uint8_t>(bytes.begin(), bytes.end()); }

// Built on first use, so targets that decode straight from memory never create the folders.
Sandbox& Sandbox::Get() {
  static Sandbox sandbox;
  return sandbox;
}

Sandbox::Sandbox() {
  namespace fs = std::filesystem;
  sourceAssets_ = fs::path(WORKSITE_SOURCE_DIR) / "assets";
  // The process id keeps fuzz programs running side by side out of each other's files.
  root_ = fs::temp_directory_path() / ("worksite-fuzz-" + std::to_string(::getpid()));
  // Clears what an aborted process with the same id may have left.
  fs::remove_all(root_);
  assets_ = root_ / "assets";
  data_ = root_ / "data";
  fs::create_directories(data_);
  fs::create_directories(assets_);
  // Top-level folders are real folders of links to the source entries, so a target's own files go beside them and
  // never into the source tree; files are links, except build.json, which a target replaces.
  for (const auto& entry : fs::directory_iterator(sourceAssets_)) {
    const std::string name = entry.path().filename().string();
    if (name == "build.json") continue;
    if (!entry.is_directory()) {
      fs::create_symlink(entry.path(), assets_ / name);
      continue;
    }
    fs::create_directories(assets_ / name);
    for (const auto& inner : fs::directory_iterator(entry.path()))
      fs::create_symlink(inner.path(), assets_ / name / inner.path().filename());
  }
  fs::create_directories(assets_ / "resources" / "Fuzz");
  RestoreBuildList();
  // Every type of the game, so files may name any of them.
  worksite::RegisterGameLibraries();
}

// The error code overload keeps a failed cleanup from throwing out of the destructor.
Sandbox::~Sandbox() {
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

// The path must lie under assets/, because the upward walk over its folders ends only on reaching
// root_.
std::filesystem::path Sandbox::WriteAsset(const std::string& relative, Bytes bytes) {
  const std::filesystem::path file = assets_ / relative;
  // Only into the sandbox's own folders: a linked folder would lead into the source tree.
  for (std::filesystem::path folder = file.parent_path(); folder != root_; folder = folder.parent_path())
    if (std::filesystem::is_symlink(folder)) Fail("a target wrote through a link: " + relative);
  std::filesystem::create_directories(file.parent_path());
  std::filesystem::remove(file);  // a link is replaced, never written through
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return file;
}

void Sandbox::RestoreBuildList() {
  // copy_file refuses an existing destination by default, so the old list has to go first.
  std::filesystem::remove(assets_ / "build.json");
  std::filesystem::copy_file(sourceAssets_ / "build.json", assets_ / "build.json");
}

void Sandbox::ClearData() {
  std::error_code ignored;
  std::filesystem::remove_all(data_, ignored);
  std::filesystem::create_directories(data_);
}

// Empties the data folder, so a target must put its own files there after this call. The fixed
// seed helps an input behave the same on every replay.
std::unique_ptr<engine::Runtime> Sandbox::MakeRuntime() {
  ClearData();
  engine::RuntimeOptions options;
  options.paths = engine::AppPaths::FromDataDir(data_);
  options.assetsDir = assets_;
  options.headless = true;
  options.seed = 1;
  return std::make_unique<engine::Runtime>(options);
}

}  // namespace fuzz
