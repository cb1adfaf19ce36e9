// One second of scrolling (60 frames, the list moving every frame) through a recycling list of 10,000 rows against
// the same over 100 rows. Recycling keeps the per-frame cost flat: target at most 1.5x.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>
#include <string>

#include "engine/object/TypeInfo.h"
#include "engine/runtime/Runtime.h"
#include "engine/scroller/Scroller.h"
#include "engine/scroller/ScrollerCellView.h"
#include "engine/scroller/ScrollerDataSource.h"
#include "engine/testing/MedianRatioReporter.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {

using namespace engine;

// Scrolls a list of fixed-height rows and measures how the frame cost depends on the row count.
// List builds a runtime with a canvas, a scroll view and a Scroller, whose data source, BenchRows,
// supplies the count, the height and a cell for each row asked for. The timed loop then moves the
// scroll position and steps the runtime, and the main function compares the two list lengths. The
// source needs its row count and cell template before the Scroller loads data.
class BenchRow : public ScrollerCellView {
  ENGINE_TYPE(BenchRow, ScrollerCellView)
 public:
  static void Reflect(TypeInfo&) {}
  int row = -1;
};
ENGINE_TEST_TYPE(BenchRow)

class BenchRows : public Behaviour, public ScrollerDataSource {
  ENGINE_TYPE(BenchRows, Behaviour)
 public:
  static void Reflect(TypeInfo&) {}
  int GetNumberOfCells(Scroller&) override { return rows; }
  float GetCellViewSize(Scroller&, int) override { return 100; }
  ScrollerCellView* GetCellView(Scroller& scroller, int dataIndex, int) override {
    // The cast holds because cellTemplate is itself a BenchRow. Cells may have shown another row
    // before, so the index is written on every request.
    auto* cell = static_cast<BenchRow*>(scroller.GetCellView(cellTemplate.Get()));
    cell->row = dataIndex;
    return cell;
  }
  int rows = 0;
  Ref<BenchRow> cellTemplate;
};
ENGINE_TEST_TYPE(BenchRows)

RectTransform* MakeRect(const char* name, Transform* parent, Vector2 size) {
  auto* rect = GameObject::Create(name)->AddComponent<RectTransform>();
  rect->SetParent(parent, false);
  rect->SetSizeDelta(size);
  return rect;
}

struct List {
  // Declared before the runtime so that the directory outlives it.
  engine::testing::TempDir dir;
  std::unique_ptr<Runtime> runtime;
  Scroller* scroller = nullptr;
  explicit List(int rows) {
    runtime = std::make_unique<Runtime>(engine::testing::TestOptions(dir.path()));
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    RectTransform* view = MakeRect("View", canvas->transform(), {200, 600});
    view->gameObject()->AddComponent<Image>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->content = MakeRect("Content", view, {200, 0});
    scroller = view->gameObject()->AddComponent<Scroller>();
    auto* cell = MakeRect("Row", canvas->transform(), {200, 100})->gameObject();
    auto* source = view->gameObject()->AddComponent<BenchRows>();
    source->cellTemplate = cell->AddComponent<BenchRow>();
    cell->AddComponent<Image>();
    // The template sits under the canvas beside the view and is switched off, so it does not
    // appear as a row of its own.
    cell->SetActive(false);
    source->rows = rows;
    scroller->SetDataSource(source);
    scroller->ReloadData();
  }
};

void BM_ScrollOneSecond(benchmark::State& state) {
  // Bytes in use on the heap before and after building the list; the difference includes the
  // runtime as well as the rows.
  const size_t before = mallinfo2().uordblks;
  List list(static_cast<int>(state.range(0)));
  state.counters["heap KiB"] = static_cast<double>(mallinfo2().uordblks - before) / 1024;
  float position = 0;
  const float range = list.scroller->ScrollSize();
  for (auto _ : state) {
    for (int frame = 0; frame < 60; ++frame) {
      position += 37;  // a steady fling: a new row about every third frame
      // Subtracting the range instead of resetting to 0 keeps the overshoot: with a range of
      // 9,400, position 9,420 becomes 20. The position carries over between iterations.
      if (position > range) position -= range;
      list.scroller->SetScrollPosition(position);
      list.runtime->Step(1.0f / 60);
    }
  }
  state.counters["cells alive"] = list.scroller->PooledCellCount();
}

BENCHMARK(BM_ScrollOneSecond)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond)->Repetitions(7);

}  // namespace

int main(int argc, char** argv) {
  // A bare search for "/100" would match "/10000" too, so the number must be followed by a slash
  // or by the median suffix that ends the name.
  auto small = [](const std::string& name) {
    return name.find("/100/") != std::string::npos || name.ends_with("/100_median");
  };
  return engine::testing::RunWithMedianRatio(
      argc, argv,
      {small, engine::testing::NameContains("/10000"), "10,000 rows / 100 rows, one second of scrolling",
       "target: at most 1.5x"});
}
