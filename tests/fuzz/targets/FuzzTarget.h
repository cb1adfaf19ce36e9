#pragma once
// Entry points that take outside data as bytes, one per parser. A fuzz program (built with clang and libFuzzer by
// scripts/fuzz) calls one of them for every input it makes; the regression test replays every input that ever
// failed through the same entry point in the normal build.
//
//   FUZZ_TARGET(wav) { engine::PcmData pcm; std::string error; engine::WavDecoder::Decode(ToVector(bytes), pcm, error);
//   }
//
// A target returns normally for any input: a crash, a sanitizer report, a hang or a runaway allocation is the
// finding. Where the code promises more than not crashing (a store that must save), the target checks it with Fail.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Runtime;
}

namespace fuzz {

using Bytes = std::span<const std::uint8_t>;
using Entry = void (*)(Bytes bytes);

struct Target {
  std::string name;
  Entry run = nullptr;
};

// Every target, in name order.
std::vector<Target> Targets();
// Null when there is no such target.
Entry FindTarget(std::string_view name);

void FuzzScene(Bytes bytes);
void FuzzTemplate(Bytes bytes);
void FuzzLayout(Bytes bytes);
void FuzzBuildList(Bytes bytes);
void FuzzLevelParameters(Bytes bytes);
void FuzzTileMap(Bytes bytes);
void FuzzGameData(Bytes bytes);
void FuzzMaterial(Bytes bytes);
void FuzzMesh(Bytes bytes);
void FuzzCubemap(Bytes bytes);
void FuzzSprite(Bytes bytes);
void FuzzRenderTexture(Bytes bytes);
void FuzzAnimationClip(Bytes bytes);
void FuzzSurfaceMaterial(Bytes bytes);
void FuzzWidgetDatabase(Bytes bytes);
void FuzzPng(Bytes bytes);
void FuzzJpg(Bytes bytes);
void FuzzWav(Bytes bytes);
void FuzzOgg(Bytes bytes);
void FuzzInputScript(Bytes bytes);
void FuzzPreferences(Bytes bytes);

// A broken promise of the code under test: reported and aborted, so the fuzzer keeps the input.
[[noreturn]] void Fail(std::string_view what);

std::string ToText(Bytes bytes);
std::vector<std::uint8_t> ToVector(Bytes bytes);

// A private copy of the game's content for one process: assets/ links to the source tree's files except for the
// files a target writes (under resources/Fuzz/, scenes/Fuzz.json and build.json), and an empty data folder.
class Sandbox {
 public:
  static Sandbox& Get();
  const std::filesystem::path& Assets() const { return assets_; }
  const std::filesystem::path& Data() const { return data_; }
  // Writes a file under assets/ (relative path) and returns its full path.
  std::filesystem::path WriteAsset(const std::string& relative, Bytes bytes);
  // Back to the source tree's build list.
  void RestoreBuildList();
  // Empties the data folder (preferences of the last input).
  void ClearData();
  // A headless runtime on the sandbox, with a fresh data folder.
  std::unique_ptr<engine::Runtime> MakeRuntime();

 private:
  Sandbox();
  ~Sandbox();
  std::filesystem::path root_, assets_, data_, sourceAssets_;
};

}  // namespace fuzz
