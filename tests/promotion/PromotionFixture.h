#pragma once
// What the promotion tests share: a runtime with the test server on the catalogue, the connector pointed at it,
// frames stepped until a condition holds (with a cap, never a sleep), and a behaviour to run requests on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/testing/RuntimeFixture.h"
#include "promotion/library/ServerConnector.h"
#include "promotion/library/VorbelManagers.h"
#include "tests/promotion/server/PromotionTestServer.h"

namespace promotion_test {

inline std::filesystem::path AssetsDir() {
  const char* assets = std::getenv("WORKSITE_ASSETS");
  return std::filesystem::path(assets ? assets : "assets");
}
inline std::filesystem::path CatalogueDir() { return AssetsDir().parent_path() / "tests" / "promotion" / "catalogue"; }

class PromotionFixture : public engine::testing::RuntimeFixture {
 protected:
  PromotionFixture() : server(CatalogueDir()) {}

  void SetUp() override {
    ASSERT_TRUE(server.Start()) << server.error();
    Connect();
  }

  // The connector's settings for the test server; `timeout` in seconds.
  void Connect(float timeout = 30.0f) {
    Vorbel::ServerSettings s;
    s.addressHeader = "http";
    s.addressIP = "127.0.0.1";
    s.port = std::to_string(server.port());
    s.appKey = server.appKey();
    s.appSecretId = server.appSecretId();
    s.timeout = timeout;
    Vorbel::ServerConnector::Configure(s);
  }

  // Steps frames until `done` holds; false when the cap is reached first.
  // The cap is generous: frames are cheap and the server answers on its own thread, so on a busy machine many
  // frames pass before a reply arrives.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  // A behaviour the connector's routines run on.
  engine::Behaviour* Runner() {
    if (!runner)
      runner = engine::Ref<engine::Behaviour>(
          engine::GameObject::Create("runner")->AddComponent<engine::testing::CallbackProbe>());
    return runner.Get();
  }

  // The manager, made from the shipped template; `configure` runs before its first frame.
  VorbelManagers* MakeManager(const std::function<void(VorbelManagers&)>& configure = {}) {
    VorbelManagers* m = VorbelManagers::Instance();
    EXPECT_NE(m, nullptr);
    if (m && configure) configure(*m);
    return m;
  }

  bool LogHas(const std::string& text) { return Log().Contains(text); }
  int LogCount(const std::string& text) {
    int n = 0;
    for (const auto& e : Log().Entries()) n += e.text.find(text) != std::string::npos;
    return n;
  }
  // Index of the first log line holding `text`, -1 when none.
  int LogIndex(const std::string& text) {
    const auto& entries = Log().Entries();
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i].text.find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
  }

  std::filesystem::path CacheFolder() { return DataDir() / "cache" / "cachePromot"; }

  worksite::testing::PromotionTestServer server;
  engine::Ref<engine::Behaviour> runner;
};

}  // namespace promotion_test
