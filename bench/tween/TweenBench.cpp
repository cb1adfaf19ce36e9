// 10,000 running tweens against a hand-written loop doing the same work: read the start, ease the time,
// interpolate and write the local position of 10,000 transforms each frame. Target: within 2.5x.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/testing/MedianRatioReporter.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/TweenManager.h"

namespace {

constexpr int kCount = 10000;
constexpr float kFrame = 1.0f / 60;

struct World {
  engine::testing::TempDir dir;
  std::unique_ptr<engine::Runtime> runtime;
  std::vector<engine::Transform*> transforms;
  World() {
    runtime = std::make_unique<engine::Runtime>(engine::testing::TestOptions(dir.path()));
    for (int i = 0; i < kCount; ++i) transforms.push_back(engine::GameObject::Create("t")->transform());
  }
};

// Heap bytes in use (glibc), to report what a running tween costs in memory.
size_t HeapInUse() { return mallinfo2().uordblks; }

void BM_HandWrittenLoop(benchmark::State& state) {
  World w;
  struct Anim {
    engine::Transform* t;
    engine::Vector3 start, end;
    float elapsed, duration;
  };
  std::vector<Anim> anims;
  for (int i = 0; i < kCount; ++i)
    anims.push_back({w.transforms[i], w.transforms[i]->localPosition(), {float(i % 7), 1, 2}, 0, 1e6f});
  state.counters["bytes/item"] = static_cast<double>(sizeof(Anim));
  for (auto _ : state) {
    for (Anim& a : anims) {
      a.elapsed += kFrame;
      const float f = engine::Easing::Evaluate(engine::Ease::OutQuad, a.elapsed / a.duration);
      a.t->SetLocalPosition(a.start + (a.end - a.start) * f);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}

void BM_TenThousandTweens(benchmark::State& state) {
  World w;
  const size_t before = HeapInUse();
  for (int i = 0; i < kCount; ++i) engine::TransformTween::LocalMove(w.transforms[i], {float(i % 7), 1, 2}, 1e6f);
  state.counters["bytes/item"] = static_cast<double>(HeapInUse() - before) / kCount;
  auto& manager = w.runtime->System<engine::TweenManager>();
  // The manager's pass alone, at the frame's time step, so the frame's other work is not measured.
  w.runtime->Clock().deltaTime = kFrame;
  w.runtime->Clock().unscaledDeltaTime = kFrame;
  for (auto _ : state) {
    manager.AfterUpdate();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
  state.counters["active"] = static_cast<double>(engine::Tween::ActiveCount());
}

// Repeated, and compared by the medians, because the machine is shared and single runs wander.
BENCHMARK(BM_HandWrittenLoop)->Unit(benchmark::kMicrosecond)->Repetitions(7);
BENCHMARK(BM_TenThousandTweens)->Unit(benchmark::kMicrosecond)->Repetitions(7);

}  // namespace

int main(int argc, char** argv) {
  using engine::testing::NameContains;
  return engine::testing::RunWithMedianRatio(argc, argv,
                                             {NameContains("HandWritten"), NameContains("TenThousand"),
                                              "10,000 tweens / hand-written loop", "target: within 2.5x"});
}
