// 100 downloads of a 100 KB file from a loopback server: through engine/net (all sent at once, advanced by frames)
// against plain libcurl easy calls one after another on one reused handle. Target: within 2x.
// And the longest frame while one 64 MiB file comes in as fast as loopback gives it: the net system's share of a
// frame stays within its budget (about 2 ms), the rest of the data waits for the next frame.
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <curl/curl.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/net/NetSystem.h"
#include "engine/net/WebRequest.h"
#include "engine/runtime/Runtime.h"
#include "engine/testing/MedianRatioReporter.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/testing/net/LoopbackServer.h"

namespace {

constexpr int kDownloads = 100;
const std::string kBody(100 * 1024, 'p');

// Started on first use and shared by both download benchmarks, so they face the same server and
// body. It is never deleted and so stays up until the process ends.
engine::testing::LoopbackServer& Server() {
  static auto* server = [] {
    auto* s = new engine::testing::LoopbackServer();
    s->AllowKeepAlive(1000, 5);
    s->Handle("/file", [](const auto&, auto& res) { res.set_content(kBody, "application/octet-stream"); });
    if (!s->Start()) std::abort();
    return s;
  }();
  return *server;
}

// 64 shifted left by 20 is 67,108,864 bytes; the size_t on the left makes the shift happen in that
// type.
constexpr size_t kLargeBytes = size_t{64} << 20;

engine::testing::LoopbackServer& LargeServer() {
  static auto* server = [] {
    // Static, so the handlers below can use it without a capture after this initializer has
    // returned. The large body is this one piece repeated, not 64 MiB held in memory.
    static const std::string piece(1 << 20, 'L');
    auto* s = new engine::testing::LoopbackServer();
    s->Handle("/large", [](const auto&, auto& res) {
      res.set_content_provider(kLargeBytes, "application/octet-stream",
                               [](size_t offset, size_t length, httplib::DataSink& sink) {
                                 // Writes no further than the end of the piece, and the server
                                 // asks again from the new offset. At offset 1,500,000 the
                                 // position in the piece is 451,424, so at most 597,152 bytes go
                                 // out.
                                 return sink.write(piece.data(), std::min(length, piece.size() - offset % piece.size()));
                               });
    });
    if (!s->Start()) std::abort();
    return s;
  }();
  return *server;
}

// Counts the bytes and throws them away. libcurl takes a return value other than the full size as
// a write error and aborts the transfer.
size_t Collect(char*, size_t size, size_t count, void* user) {
  *static_cast<size_t*>(user) += size * count;
  return size * count;
}

void BM_PlainCurlEasyLoop(benchmark::State& state) {
  const std::string url = Server().Url("/file");
  curl_global_init(CURL_GLOBAL_DEFAULT);
  // One handle serves every download, which lets libcurl keep the connection open between them; a
  // new handle each time would add connection costs to the baseline.
  CURL* easy = curl_easy_init();
  size_t received = 0;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received);
  for (auto _ : state) {
    for (int i = 0; i < kDownloads; ++i) {
      if (curl_easy_perform(easy) != CURLE_OK) state.SkipWithError("download failed");
    }
  }
  curl_easy_cleanup(easy);
  state.SetBytesProcessed(static_cast<int64_t>(received));
}

void BM_EngineNet(benchmark::State& state) {
  const std::string url = Server().Url("/file");
  engine::testing::TempDir dir;
  engine::Runtime runtime(engine::testing::TestOptions(dir.path()));
  int64_t received = 0;
  long frames = 0;
  for (auto _ : state) {
    std::vector<std::shared_ptr<engine::WebRequest>> requests;
    for (int i = 0; i < kDownloads; ++i) {
      requests.push_back(engine::WebRequest::Get(url));
      // All requests are sent before the first step, so they are in flight together, unlike the
      // baseline's one after another.
      requests.back()->Send();
    }
    size_t done = 0;
    while (done < requests.size()) {
      runtime.Step(1.0f / 60);
      ++frames;
      // Counted afresh after each step, since adding to the old count would count finished
      // requests again and end the wait early.
      done = 0;
      for (const auto& r : requests) done += r->isDone();
    }
    for (const auto& r : requests) {
      if (!r->error().empty()) state.SkipWithError(r->error().c_str());
      received += static_cast<int64_t>(r->data().size());
    }
  }
  state.SetBytesProcessed(received);
  // kAvgIterations divides the total by the iterations: 300 frames over 10 iterations are reported
  // as 30.
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

void BM_LongestFrameOfA64MiBDownload(benchmark::State& state) {
  const std::string url = LargeServer().Url("/large");
  engine::testing::TempDir dir;
  engine::Runtime runtime(engine::testing::TestOptions(dir.path()));
  double longest = 0;
  long frames = 0;
  for (auto _ : state) {
    auto request = engine::WebRequest::Get(url);
    request->maxResponseBytes = 0;
    request->Send();
    while (!request->isDone()) {
      // Times the whole step, so the result includes the runtime's other work as well as the
      // network's share. It can therefore exceed the budget reported beside it.
      const auto start = std::chrono::steady_clock::now();
      runtime.Step(1.0f / 60);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      longest = std::max(longest, ms);
      ++frames;
    }
    // The size is checked too, so a download that ends short without an error does not pass as a
    // result.
    if (!request->error().empty() || request->data().size() != kLargeBytes) state.SkipWithError("download failed");
  }
  state.counters["longest_frame_ms"] = longest;
  state.counters["budget_ms"] = runtime.System<engine::NetSystem>().FrameBudget() * 1000;
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_PlainCurlEasyLoop)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_EngineNet)->Unit(benchmark::kMillisecond)->Repetitions(5);
// One iteration is one full download, and three repetitions give three separate longest frames.
BENCHMARK(BM_LongestFrameOfA64MiBDownload)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace

// The ratio pairs benchmarks by parts of their names, so renaming one means changing the text
// here. The longest-frame benchmark contains neither "Plain" nor "EngineNet" and stays out of the
// ratio.
int main(int argc, char** argv) {
  using engine::testing::NameContains;
  return engine::testing::RunWithMedianRatio(
      argc, argv,
      {NameContains("Plain"), NameContains("EngineNet"), "engine/net / plain easy loop, 100 downloads of 100 KB",
       "target: within 2x"});
}
