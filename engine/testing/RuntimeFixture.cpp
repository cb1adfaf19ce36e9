/*
 * Gives a test its own runtime over a scratch folder: the constructor registers types, starts the
 * log capture and builds the runtime from fixed options, then Step and Advance drive it at the
 * frame time the test has set. Restart replaces the runtime while the folder and the log stay, so
 * files saved before it are there afterwards. The probes' call list is static, so it outlives a
 * runtime, and a new fixture empties it.
 */
#include "engine/testing/RuntimeFixture.h"

#include <unistd.h>
#include <atomic>
#include <chrono>
#include <cstdlib>

namespace engine::testing {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  // The process id keeps parallel test programs apart, and the counter keeps apart two folders
  // made within one clock tick.
  path_ = std::filesystem::temp_directory_path() / ("worksite-test-" + std::to_string(::getpid()) + "-" +
                                                    std::to_string(stamp) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // With an error code, a failed removal is ignored; an exception leaving a destructor would end
  // the program.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

RuntimeOptions TestOptions(const std::filesystem::path& dataDir) {
  // Every runtime a test or benchmark makes comes through here, so the types are known before it starts.
  RegisterLibraries();
  RuntimeOptions o;
  o.paths = AppPaths::FromDataDir(dataDir);
  o.headless = true;
  o.seed = 1;
  o.fixedFrameTime = 1.0f / 60.0f;
  return o;
}

RuntimeFixture::RuntimeFixture() {
  RegisterLibraries();
  log_ = std::make_unique<LogCapture>();
  runtime_ = std::make_unique<Runtime>(TestOptions(dir_.path()));
  CallbackProbe::Reset();
}

RuntimeFixture::~RuntimeFixture() {
  // The runtime goes before the log, so the capture still exists while it shuts down.
  runtime_.reset();
  log_.reset();
}

void RuntimeFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) runtime_->Step(frameTime_);
}

void RuntimeFixture::Advance(float seconds) {
  // The microsecond of slack absorbs rounding: half a second at 1/60 s should take 30 frames, not
  // a 31st because the sum fell a hair short.
  double end = runtime_->Clock().realtimeSinceStartup + seconds - 1e-6;
  while (runtime_->Clock().realtimeSinceStartup < end) runtime_->Step(frameTime_);
}

void RuntimeFixture::Restart() {
  // The old runtime is gone before the new one is built, so two never hold the data folder at
  // once.
  runtime_.reset();
  RuntimeOptions o = TestOptions(dir_.path());
  o.assetsDir = assets_;
  runtime_ = std::make_unique<Runtime>(o);
}

void RuntimeFixture::UseAssets(const std::filesystem::path& assetsDir) {
  // Kept in a member so that later restarts use the same assets.
  assets_ = assetsDir;
  Restart();
}

void CallbackProbe::Reflect(TypeInfo& t) {
  t.Field("label", &CallbackProbe::label);
  t.Field("recordFrames", &CallbackProbe::recordFrames);
  t.Method("Ping", &CallbackProbe::Ping);
  t.Method("PingWith", &CallbackProbe::PingWith);
}

std::vector<std::string>& CallbackProbe::Calls() {
  static std::vector<std::string> calls;
  return calls;
}

std::vector<std::string> CallbackProbe::CallsWith(const std::string& part) {
  std::vector<std::string> out;
  for (auto& c : Calls())
    if (c.find(part) != std::string::npos) out.push_back(c);
  return out;
}

void CallbackProbe::Record(const std::string& what) {
  if (!recordFrames && (what == "Update" || what == "FixedUpdate" || what == "LateUpdate")) return;
  Calls().push_back((label.empty() ? name() : label) + ":" + what);
}

}  // namespace engine::testing
