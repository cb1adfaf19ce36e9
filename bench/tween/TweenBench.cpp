// 10,000 running tweens against a hand-written loop doing the same work: read the start, ease the time,
// interpolate and write the local position of 10,000 transforms each frame. Target: within 2.5x, as the medians of
// separate runs and as the ratio of both in the same iterations.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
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

// The hand-written animation of a set of transforms.
struct HandWritten {
  struct Anim {
    engine::Transform* t;
    engine::Vector3 start, end;
    float elapsed, duration;
  };
  std::vector<Anim> anims;
  explicit HandWritten(const std::vector<engine::Transform*>& transforms) {
    for (size_t i = 0; i < transforms.size(); ++i)
      anims.push_back({transforms[i], transforms[i]->localPosition(), {float(i % 7), 1, 2}, 0, 1e6f});
  }
  void Frame() {
    for (Anim& a : anims) {
      a.elapsed += kFrame;
      const float f = engine::Easing::Evaluate(engine::Ease::OutQuad, a.elapsed / a.duration);
      a.t->SetLocalPosition(a.start + (a.end - a.start) * f);
    }
  }
};

void BM_HandWrittenLoop(benchmark::State& state) {
  World w;
  HandWritten hand(w.transforms);
  state.counters["bytes/item"] = static_cast<double>(sizeof(HandWritten::Anim));
  for (auto _ : state) {
    hand.Frame();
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

// Both in every iteration, on two sets of transforms of one runtime, so that the "ratio" counter compares them under
// the same machine load (the medians below come from runs apart, which a busy machine can skew either way).
void BM_TweensBesideHandWrittenLoop(benchmark::State& state) {
  World w;
  std::vector<engine::Transform*> others;
  for (int i = 0; i < kCount; ++i) others.push_back(engine::GameObject::Create("h")->transform());
  HandWritten hand(others);
  for (int i = 0; i < kCount; ++i) engine::TransformTween::LocalMove(w.transforms[i], {float(i % 7), 1, 2}, 1e6f);
  auto& manager = w.runtime->System<engine::TweenManager>();
  w.runtime->Clock().deltaTime = kFrame;
  w.runtime->Clock().unscaledDeltaTime = kFrame;
  double tweenSeconds = 0, handSeconds = 0;
  for (auto _ : state) {
    const auto a = std::chrono::steady_clock::now();
    manager.AfterUpdate();
    benchmark::ClobberMemory();
    const auto b = std::chrono::steady_clock::now();
    hand.Frame();
    benchmark::ClobberMemory();
    const auto c = std::chrono::steady_clock::now();
    const double t = std::chrono::duration<double>(b - a).count();
    tweenSeconds += t;
    handSeconds += std::chrono::duration<double>(c - b).count();
    state.SetIterationTime(t);
  }
  state.counters["ratio"] = handSeconds > 0 ? tweenSeconds / handSeconds : 0;
}

// Repeated, and compared by the medians, because the machine is shared and single runs wander.
BENCHMARK(BM_HandWrittenLoop)->Unit(benchmark::kMicrosecond)->Repetitions(7);
BENCHMARK(BM_TenThousandTweens)->Unit(benchmark::kMicrosecond)->Repetitions(7);
BENCHMARK(BM_TweensBesideHandWrittenLoop)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  using engine::testing::NameContains;
  return engine::testing::RunWithMedianRatio(argc, argv,
                                             {NameContains("HandWritten"), NameContains("TenThousand"),
                                              "10,000 tweens / hand-written loop", "target: within 2.5x"});
}
