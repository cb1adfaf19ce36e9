// Frame time of the test scene's kind of content with 1,000 boxes: the whole frame drawn headless (EGL, llvmpipe),
// against the same frame without a GPU (culling, visibility and the overlay pass only). Recorded, no target yet.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/RenderBackends.h"
#include "engine/runtime/Runtime.h"
#include "engine/testing/RuntimeFixture.h"

namespace {

std::filesystem::path MakeFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "worksite-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    std::exit(1);
  }
  return pattern;
}

void BuildBoxes() {
  using namespace engine;
  auto* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 25, -45});
  cam->transform()->LookAt(Vector3(0, 0, 10));
  cam->AddComponent<Camera>()->clearFlags = CameraClearFlags::SolidColor;
  GameObject::Create("Sun")->AddComponent<Light>()->transform()->SetEulerAngles({50, -30, 0});
  const Color palette[3] = {{0.9f, 0.1f, 0.1f}, {0.1f, 0.2f, 0.9f}, {0.95f, 0.8f, 0.1f}};
  std::shared_ptr<Material> materials[3];
  for (int i = 0; i < 3; ++i) {
    materials[i] = std::make_shared<Material>();
    materials[i]->SetColor("_Color", palette[i]);
  }
  for (int i = 0; i < 1000; ++i) {
    auto* g = GameObject::Create("Box");
    g->transform()->SetPosition({static_cast<float>(i % 40) * 1.5f - 30, 0.5f, static_cast<float>(i / 40) * 1.5f});
    g->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::BuiltIn(PrimitiveType::Cube));
    g->AddComponent<MeshRenderer>()->SetSharedMaterial(materials[i % 3]);
  }
}

void Frame(benchmark::State& state, bool gpu) {
  engine::Log::SetStderr(false);
  const auto dir = MakeFolder();
  {
    engine::testing::RegisterLibraries();
    engine::RuntimeOptions options;
    options.paths = engine::AppPaths::FromDataDir(dir);
    engine::Runtime runtime(options);
    if (gpu && engine::render::StartBackend(runtime, true) != engine::render::BackendKind::Headless) {
      state.SkipWithError("no off-screen OpenGL context");
      return;
    }
    runtime.System<engine::RenderSystem>();
    BuildBoxes();
    runtime.Step();
    for (auto _ : state) runtime.Step();
    // Without a GPU nothing is drawn, so the view lists what it sees instead of draw items.
    const auto& view = runtime.System<engine::RenderSystem>().LastViews()[0];
    state.counters["drawn"] = static_cast<double>(view.hasDrawLists ? view.opaque.size() : view.seen.size());
  }
  std::filesystem::remove_all(dir);
}

void BM_FrameOf1000BoxesHeadlessGpu(benchmark::State& state) { Frame(state, true); }
void BM_FrameOf1000BoxesWithoutGpu(benchmark::State& state) { Frame(state, false); }

}  // namespace

BENCHMARK(BM_FrameOf1000BoxesHeadlessGpu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameOf1000BoxesWithoutGpu)->Unit(benchmark::kMillisecond);
