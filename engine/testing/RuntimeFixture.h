#pragma once
// The test kit: a fresh runtime per test with a temporary data folder, a fixed frame time, a seeded random
// generator and a captured log.
//
//   class MyTest : public engine::testing::RuntimeFixture {};
//   TEST_F(MyTest, Something) { auto* g = engine::GameObject::Create("x"); Step(3); EXPECT_TRUE(Log().Contains("..."));
//   }
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"

namespace engine::testing {

// The registration functions of the libraries a test program links; the build generates it for each test and
// benchmark program from its DEPS. The fixture calls it before the first runtime starts.
void RegisterLibraries();

// A test-only type: a test program's own objects are always linked, so registering at program start is safe there.
#define ENGINE_TEST_TYPE(Class) \
  static const bool engineTestType_##Class [[maybe_unused]] = (::engine::RegisterType<Class>(), true);

// A temporary folder removed at the end of its scope.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Runtime options for a test: data in `dataDir`, the source tree's assets, fixed 1/60 s frames, seed 1.
RuntimeOptions TestOptions(const std::filesystem::path& dataDir);

class RuntimeFixture : public ::testing::Test {
 protected:
  RuntimeFixture();
  ~RuntimeFixture() override;

  Runtime& runtime() { return *runtime_; }
  LogCapture& Log() { return *log_; }
  const std::filesystem::path& DataDir() const { return dir_.path(); }

  // Frames at the fixed frame time (1/60 s unless changed with SetFrameTime).
  void Step(int frames = 1);
  // Steps frames until `seconds` of real (unscaled) time have passed.
  void Advance(float seconds);
  void SetFrameTime(float seconds) { frameTime_ = seconds; }
  float FrameTime() const { return frameTime_; }
  // Throws the runtime away and makes a new one on the same data folder (a restart of the game).
  void Restart();
  // Restarts on another assets folder (tests that author their own scene and template files).
  void UseAssets(const std::filesystem::path& assetsDir);

 private:
  TempDir dir_;
  std::unique_ptr<LogCapture> log_;
  std::unique_ptr<Runtime> runtime_;
  float frameTime_ = 1.0f / 60.0f;
  std::filesystem::path assets_;
};

// Records the order of callbacks of every probe into one shared list: "name:Awake", "name:Start", ...
class CallbackProbe : public Behaviour {
  ENGINE_TYPE(CallbackProbe, Behaviour)
 public:
  static void Reflect(TypeInfo& t);
  static std::vector<std::string>& Calls();
  static void Reset() { Calls().clear(); }
  // Filters the recorded calls to those containing `part`.
  static std::vector<std::string> CallsWith(const std::string& part);

  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void Update() override { Record("Update"); }
  void FixedUpdate() override { Record("FixedUpdate"); }
  void LateUpdate() override { Record("LateUpdate"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }
  void Ping() { Record("Ping"); }
  void PingWith(int v) { Record("Ping" + std::to_string(v)); }

  std::string label;         // defaults to the object's name
  bool recordFrames = true;  // Update / FixedUpdate / LateUpdate

 private:
  void Record(const std::string& what);
};

}  // namespace engine::testing
