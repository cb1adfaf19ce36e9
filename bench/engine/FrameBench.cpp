// The frame's dispatch costs, each beside the plain C++ it stands in for, measured in the same run:
//  - Update of 10,000 behaviours against a loop of virtual calls (target: within 2x);
//  - a message by name to 100 receivers against direct calls (target: within 5x);
//  - a scene of 1,000 objects loaded against parsing its JSON alone (target: within 3x).
// Each engine case reports "ratio" = its time per iteration over the baseline's.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/RuntimeFixture.h"

namespace {

struct Spinner : engine::Behaviour {
  ENGINE_TYPE(Spinner, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) {
    t.Method("Hit", &Spinner::Hit);
    t.Field("value", &Spinner::value);
  }
  void Update() override { value += 1.0f; }
  // Out of line, as a receiver in another file would be: the baseline is a real call, not an inlined add.
  [[gnu::noinline]] void Hit(int amount) { value += static_cast<float>(amount); }
  float value = 0;
};
ENGINE_TEST_TYPE(Spinner)

struct PlainBase {
  virtual ~PlainBase() = default;
  virtual void Update() = 0;
};
struct PlainSpinner : PlainBase {
  void Update() override { value += 1.0f; }
  float value = 0;
};

double& Baseline(const char* name) {
  static std::map<std::string, double> values;
  return values[name];
}

double SecondsPerIteration(benchmark::State& state, std::chrono::steady_clock::duration spent) {
  return std::chrono::duration<double>(spent).count() / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}

struct BenchRuntime {
  engine::testing::TempDir dir;
  std::unique_ptr<engine::Runtime> runtime;
  BenchRuntime() {
    engine::Log::SetStderr(false);
    runtime = std::make_unique<engine::Runtime>(engine::testing::TestOptions(dir.path()));
  }
};

void BM_PlainVirtualUpdate(benchmark::State& state) {
  std::vector<std::unique_ptr<PlainBase>> items;
  for (int i = 0; i < 10000; ++i) items.push_back(std::make_unique<PlainSpinner>());
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (auto& p : items) p->Update();
    benchmark::ClobberMemory();
  }
  Baseline("update") = SecondsPerIteration(state, std::chrono::steady_clock::now() - start);
}
BENCHMARK(BM_PlainVirtualUpdate);

void BM_EngineUpdateDispatch(benchmark::State& state) {
  BenchRuntime br;
  for (int i = 0; i < 10000; ++i) engine::GameObject::Create("s")->AddComponent<Spinner>();
  br.runtime->Step();             // Start of every one
  engine::Time::SetTimeScale(0);  // no fixed steps: the frame is the update dispatch and its bookkeeping
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) br.runtime->Step();
  double mine = SecondsPerIteration(state, std::chrono::steady_clock::now() - start);
  if (Baseline("update") > 0) state.counters["ratio"] = mine / Baseline("update");
}
BENCHMARK(BM_EngineUpdateDispatch);

void BM_DirectCalls(benchmark::State& state) {
  BenchRuntime br;
  std::vector<Spinner*> receivers;
  auto* root = engine::GameObject::Create("root");
  for (int i = 0; i < 100; ++i) receivers.push_back(root->AddComponent<Spinner>());
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (auto* r : receivers) r->Hit(1);
    benchmark::ClobberMemory();
  }
  Baseline("message") = SecondsPerIteration(state, std::chrono::steady_clock::now() - start);
}
BENCHMARK(BM_DirectCalls);

void BM_SendMessage(benchmark::State& state) {
  BenchRuntime br;
  auto* root = engine::GameObject::Create("root");
  for (int i = 0; i < 100; ++i) root->AddComponent<Spinner>();
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) root->SendMessage("Hit", 1);
  double mine = SecondsPerIteration(state, std::chrono::steady_clock::now() - start);
  if (Baseline("message") > 0) state.counters["ratio"] = mine / Baseline("message");
}
BENCHMARK(BM_SendMessage);

std::string ThousandObjectScene() {
  nlohmann::json objects = nlohmann::json::array();
  for (int i = 0; i < 1000; ++i)
    objects.push_back({{"id", i * 2 + 1},
                       {"name", "Box" + std::to_string(i)},
                       {"position", {i, 0, i % 7}},
                       {"components", {{{"id", i * 2 + 2}, {"type", "Spinner"}, {"fields", {{"value", i}}}}}}});
  return nlohmann::json{{"objects", objects}}.dump();
}

void BM_ParseSceneJson(benchmark::State& state) {
  std::string text = ThousandObjectScene();
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
  Baseline("scene") = SecondsPerIteration(state, std::chrono::steady_clock::now() - start);
}
BENCHMARK(BM_ParseSceneJson);

void BM_LoadScene(benchmark::State& state) {
  engine::testing::TempDir assets;
  std::filesystem::create_directories(assets.path() / "scenes");
  std::ofstream(assets.path() / "build.json") << R"({"scenes": ["scenes/Big.json"]})";
  std::ofstream(assets.path() / "scenes" / "Big.json") << ThousandObjectScene();
  engine::testing::TempDir data;
  auto options = engine::testing::TestOptions(data.path());
  options.assetsDir = assets.path();
  engine::Log::SetStderr(false);
  engine::Runtime runtime(options);
  auto& scenes = runtime.System<engine::SceneManager>();
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(scenes.LoadSceneFileNow("Big", 0, engine::LoadSceneMode::Single));
  double mine = SecondsPerIteration(state, std::chrono::steady_clock::now() - start);
  if (Baseline("scene") > 0) state.counters["ratio"] = mine / Baseline("scene");
}
BENCHMARK(BM_LoadScene);

}  // namespace
