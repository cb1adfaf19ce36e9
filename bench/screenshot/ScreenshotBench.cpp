// Processing one capture: a 2560x1440 screen scaled to 1920x1080 with a 128x48 logo blended in, against a plain
// bilinear resize loop over the same pixels. Target: within 3x.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/testing/MedianRatioReporter.h"
#include "engine/testing/RuntimeFixture.h"
#include "tools/screenshot/MobileScreenshotManager.h"

namespace {

// Measures how long the screenshot manager takes to process a capture, with a hand-written resize
// as the yardstick. Both benchmarks take their input from Screen, so they scale identical pixels
// to the same output size. The main function then picks them out by name and hands them to the
// ratio reporter, so renaming a benchmark means changing its filter there too.
constexpr int kW = 2560, kH = 1440, kTW = 1920, kTH = 1080;

// A gradient whose channels wrap at 256, so column 300 has red 44.
std::shared_ptr<engine::Texture2D> Screen() {
  auto t = std::make_shared<engine::Texture2D>(kW, kH, engine::TextureFormat::RGB24);
  std::vector<engine::Color32> px(static_cast<size_t>(kW) * kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      px[static_cast<size_t>(x + kW * y)] = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 90, 255};
  t->SetPixels32(px);
  return t;
}

// Bilinear between texel centres, clamped, in floats: what any resize of this kind has to do per pixel.
void BM_PlainBilinearResize(benchmark::State& state) {
  auto source = Screen();
  const auto& src = source->Pixels();
  std::vector<engine::Color32> out(static_cast<size_t>(kTW) * kTH);
  for (auto _ : state) {
    for (int y = 0; y < kTH; ++y) {
      // Output row 1 maps to 1 / 1080 * 1440 - 0.5 = 0.833, a blend of source rows 0 and 1 with
      // weight 0.833 on the second.
      const float fy = static_cast<float>(y) / kTH * kH - 0.5f;
      // Row 0 maps to -0.5. Floor gives -1 and a weight of 0.5, where a bare cast would give 0 and
      // a negative weight; the clamp below then turns both rows into row 0.
      const int y0 = static_cast<int>(std::floor(fy));
      const float ty = fy - y0;
      const int ya = std::max(y0, 0), yb = std::min(y0 + 1, kH - 1);
      for (int x = 0; x < kTW; ++x) {
        const float fx = static_cast<float>(x) / kTW * kW - 0.5f;
        const int x0 = static_cast<int>(std::floor(fx));
        const float tx = fx - x0;
        const int xa = std::max(x0, 0), xb = std::min(x0 + 1, kW - 1);
        const auto &a = src[xa + kW * ya], &b = src[xb + kW * ya], &c = src[xa + kW * yb], &d = src[xb + kW * yb];
        // Blends across the two columns first, then between the rows. The cast truncates, so
        // adding 0.5 rounds to nearest; 255 becomes 255.5 and still fits a byte.
        auto mix = [&](float pa, float pb, float pc, float pd) {
          const float top = pa + (pb - pa) * tx, bottom = pc + (pd - pc) * tx;
          return static_cast<uint8_t>(top + (bottom - top) * ty + 0.5f);
        };
        out[static_cast<size_t>(x + kTW * y)] = {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g),
                                                 mix(a.b, b.b, c.b, d.b), 255};
      }
    }
    // Together these make the compiler treat the output as used, so it cannot drop the loop.
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kTW * kTH);
}

void BM_DealScreenShot(benchmark::State& state) {
  engine::testing::TempDir dir;
  engine::Runtime runtime(engine::testing::TestOptions(dir.path()));
  auto* host = engine::GameObject::Create("Manager");
  auto* manager = host->AddComponent<MobileScreenshot::MobileScreenshotManager>();
  manager->screenshotTargetSize = {kTW, kTH};  // as fitted on a 2560x1440 screen
  manager->screenshotLogo = std::make_shared<engine::Texture2D>(128, 48, engine::TextureFormat::RGBA32);
  // An alpha of 200 is neither clear nor solid.
  manager->screenshotLogo->SetPixels32(std::vector<engine::Color32>(128 * 48, engine::Color32(230, 120, 20, 200)));
  auto source = Screen();
  // The result is released at the end of each pass, so that is timed as well.
  for (auto _ : state) {
    auto out = manager->DealScreenShot(source);
    benchmark::DoNotOptimize(out.get());
  }
  state.SetItemsProcessed(state.iterations() * kTW * kTH);
}

BENCHMARK(BM_PlainBilinearResize)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_DealScreenShot)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  using engine::testing::NameContains;
  // The baseline filter comes first and the measured one second, the reverse of their order in the
  // label.
  return engine::testing::RunWithMedianRatio(argc, argv,
                                             {NameContains("PlainBilinear"), NameContains("DealScreenShot"),
                                              "DealScreenShot / plain bilinear resize", "target: within 3x"});
}
