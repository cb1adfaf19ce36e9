// Spline mesh builds over a curved spline of 10,000 control points against the same over 1,000: a tube sampled at
// every control point and a fence sampled by angle (5 degrees). Target: the longer spline costs at most 12x, as the
// ratio of both measured in the same iterations and as the medians of separate runs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/runtime/Runtime.h"
#include "engine/spline/Spline.h"
#include "engine/testing/MedianRatioReporter.h"
#include "engine/testing/RuntimeFixture.h"
#include "tools/splines/SplineFenceMaker.h"
#include "tools/splines/SplineRectangleMaker.h"

namespace {

struct World {
  engine::testing::TempDir dir;
  std::unique_ptr<engine::Runtime> runtime;
  World() { runtime = std::make_unique<engine::Runtime>(engine::testing::TestOptions(dir.path())); }
};

// A meandering road of `count` control points, with a maker of the given kind on it.
template <class Maker>
Maker* MakerOn(int count) {
  engine::GameObject* g = engine::GameObject::Create("road");
  auto* spline = g->AddComponent<engine::Spline>();
  std::vector<engine::Vector3> points;
  for (int i = 0; i < count; ++i) points.push_back({2.0f * i, 0, 3 * std::sin(0.7f * i)});
  spline->Add(points);
  g->AddComponent<engine::MeshFilter>();
  auto* maker = g->AddComponent<Maker>();
  maker->Reset();
  maker->meshColliderFlag = false;
  return maker;
}

void Tube(SplineRectangleMaker*) {}
void Fence(SplineFenceMaker* m) {
  m->Extrusion = MeshSegmentExtrusion::Adaptive;
  m->ExtrusionParameter = 5;
}

template <class Maker, void (*Setup)(Maker*)>
void BM_Build(benchmark::State& state) {
  World w;
  Maker* maker = MakerOn<Maker>(static_cast<int>(state.range(0)));
  Setup(maker);
  for (auto _ : state) {
    maker->UpdateMesh();
    benchmark::ClobberMemory();
  }
  state.counters["sections"] = static_cast<double>(maker->meshSegmentPointTfs.size());
}

// Both lengths in every iteration, so the ratio compares them under the same machine load.
template <class Maker, void (*Setup)(Maker*)>
void BM_LongBesideShort(benchmark::State& state) {
  World w;
  Maker* shortOne = MakerOn<Maker>(1000);
  Maker* longOne = MakerOn<Maker>(10000);
  Setup(shortOne);
  Setup(longOne);
  double shortSeconds = 0, longSeconds = 0;
  for (auto _ : state) {
    const auto a = std::chrono::steady_clock::now();
    shortOne->UpdateMesh();
    benchmark::ClobberMemory();
    const auto b = std::chrono::steady_clock::now();
    longOne->UpdateMesh();
    benchmark::ClobberMemory();
    const auto c = std::chrono::steady_clock::now();
    shortSeconds += std::chrono::duration<double>(b - a).count();
    const double t = std::chrono::duration<double>(c - b).count();
    longSeconds += t;
    state.SetIterationTime(t);
  }
  state.counters["ratio"] = shortSeconds > 0 ? longSeconds / shortSeconds : 0;
}

BENCHMARK(BM_Build<SplineRectangleMaker, Tube>)->Name("Tube/SegmentPoint")->Arg(1000)->Arg(10000)
    ->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Build<SplineFenceMaker, Fence>)->Name("Fence/Adaptive5")->Arg(1000)->Arg(10000)
    ->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_LongBesideShort<SplineRectangleMaker, Tube>)->Name("Tube/10000BesideThe1000")->UseManualTime()
    ->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_LongBesideShort<SplineFenceMaker, Fence>)->Name("Fence/10000BesideThe1000")->UseManualTime()
    ->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  using engine::testing::NameContains;
  engine::Log::SetMinimumLevel(engine::LogLevel::Warning);  // one "Spline mesh" line per build would drown the table
  return engine::testing::RunWithMedianRatio(argc, argv,
                                             {NameContains("Tube/SegmentPoint/1000/"),
                                              NameContains("Tube/SegmentPoint/10000/"),
                                              "tube over 10,000 points / over 1,000", "target: at most 12x"});
}
