// The analytics service writes one JSON line per event to the data folder's analytics.jsonl once its check has
// answered: events before the answer wait in order and carry the settings the answer made, a failed check drops
// them with one warning, a line cut off by a kill is ended before the next, and queued lines reach the file when the
// runtime ends.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/analytics/Analytics.h"
#include "engine/testing/RuntimeFixture.h"

namespace {

using engine::Analytics;
using engine::AnalyticsDependencyStatus;

// getline drops the line breaks and also returns a last line that has none, so this can't tell
// whether the file ends properly. Tests that need to know use Read.
std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class AnalyticsFile : public engine::testing::RuntimeFixture {
 protected:
  Analytics& service() { return Analytics::Of(runtime()); }
  std::filesystem::path File() const { return DataDir() / "analytics.jsonl"; }
  // Checks and waits for the answer; the continuation gets the status.
  AnalyticsDependencyStatus Check(std::function<void()> onAvailable = {}) {
    // The callback writes to this local by reference, so WaitForCheck must come before the return:
    // a later answer would write to a variable that is gone.
    AnalyticsDependencyStatus seen{};
    service().CheckAndFixDependenciesAsync([&, onAvailable](AnalyticsDependencyStatus s) {
      seen = s;
      // Runs inside the callback, before the waiting events are written. That is how settings made
      // there reach events logged earlier.
      if (s == AnalyticsDependencyStatus::Available && onAvailable) onAvailable();
    });
    service().WaitForCheck();
    return seen;
  }
  std::vector<nlohmann::json> Events() {
    // Lines are written by a worker, so the queue has to be flushed before the file is read. A
    // line that is not valid JSON makes parse throw and fails the test.
    service().Flush();
    std::vector<nlohmann::json> out;
    for (const std::string& line : Lines(File())) out.push_back(nlohmann::json::parse(line));
    return out;
  }
};

TEST_F(AnalyticsFile, EventsBeforeTheAnswerWaitInOrderAndCarryItsSettings) {
  // Moves the clock first, so the time in the events is 2.5 and not zero.
  Advance(2.5f);
  service().LogEvent("first");
  service().LogEvent("second", "Count:", 3);
  EXPECT_TRUE(Lines(File()).empty());
  ASSERT_EQ(Check([&] {
              service().SetUserId("device-1");
              service().SetUserProperty("sign_up_method", "Google");
            }),
            AnalyticsDependencyStatus::Available);
  service().LogEvent("third");
  const auto events = Events();
  ASSERT_EQ(events.size(), 3u);
  // This JSON type sorts its keys, so dump gives them alphabetically whatever the file's order is.
  // The order in the file is checked below on the raw text.
  EXPECT_EQ(events[0].dump(),
            R"({"event":"first","params":{},"t":2.5,"user_id":"device-1","user_properties":{"sign_up_method":"Google"}})");
  EXPECT_EQ(events[1]["params"], nlohmann::json({{"Count:", 3}}));
  EXPECT_EQ(events[2]["event"], "third");
  // The keys in the order the format gives them.
  EXPECT_EQ(Lines(File())[0].substr(0, 13), R"({"t":2.5,"eve)");
}

TEST_F(AnalyticsFile, TextsAreEscapedAndBadBytesCleaned) {
  Check();
  service().SetUserId("a\"b");
  // 0xff and a lone 0x80 are not valid UTF-8. Each becomes the replacement character, bytes EF BF
  // BD, in the parameter name as well as in the event name.
  service().LogEvent("quote\" back\\slash\nline\xff end", "n\x80", 7);
  const auto events = Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["event"], "quote\" back\\slash\nline\xEF\xBF\xBD end");
  EXPECT_EQ(events[0]["params"], nlohmann::json({{"n\xEF\xBF\xBD", 7}}));
  EXPECT_EQ(events[0]["user_id"], "a\"b");
  EXPECT_EQ(Lines(File()).size(), 1u);  // the line break inside stays escaped
}

TEST_F(AnalyticsFile, NothingIsWrittenWhileCollectionIsOff) {
  Check();
  service().SetAnalyticsCollectionEnabled(false);
  service().LogEvent("hidden");
  // Flushed while collection is still off, then switched on: the hidden event must be gone for
  // good, not kept back for later.
  service().Flush();
  service().SetAnalyticsCollectionEnabled(true);
  service().LogEvent("seen");
  const auto events = Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["event"], "seen");
  // No user id was set in this test, and the event carries null for it.
  EXPECT_EQ(events[0]["user_id"], nullptr);
}

TEST_F(AnalyticsFile, ATornLastLineIsEndedBeforeTheNextEvent) {
  { std::ofstream(File()) << "{\"t\":1,\"event\":\"old\"}\n{\"t\":2,\"ev"; }
  Check();
  service().LogEvent("next");
  service().Flush();
  const auto lines = Lines(File());
  // The old line, the torn one and the new one. The torn text is kept as it was; only a line break
  // is put after it, so the new event does not run into it.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "{\"t\":2,\"ev");
  EXPECT_EQ(nlohmann::json::parse(lines[2])["event"], "next");
}

TEST_F(AnalyticsFile, AnUnwritableFileFailsTheCheckWithOneWarningAndDropsEvents) {
  // A directory can't be opened for writing even by root, so this fails where plain file
  // permissions might not.
  std::filesystem::create_directory(File());  // a folder where the file belongs
  service().LogEvent("before");
  EXPECT_EQ(Check(), AnalyticsDependencyStatus::UnavailableOther);
  service().LogEvent("after");
  service().Flush();
  int warnings = 0;
  for (const auto& e : Log().Entries()) warnings += e.text.find("Analytics: events are dropped") != std::string::npos;
  // One warning for the failed check, although events were logged both before and after it.
  EXPECT_EQ(warnings, 1);
  EXPECT_TRUE(std::filesystem::is_directory(File()));
}

TEST_F(AnalyticsFile, AStartedCheckIsNotRepeated) {
  int calls = 0;
  service().CheckAndFixDependenciesAsync([&](AnalyticsDependencyStatus) { ++calls; });
  service().CheckAndFixDependenciesAsync([&](AnalyticsDependencyStatus) { ++calls; });
  service().WaitForCheck();
  // The first callback alone is called; the second request does not get one of its own.
  EXPECT_EQ(calls, 1);
}

TEST_F(AnalyticsFile, QueuedLinesReachTheFileWhenTheRuntimeEnds) {
  Check();
  // No Flush follows, so it is up to the shutdown to write whatever is still queued.
  for (int i = 0; i < 300; ++i) service().LogEvent("e", "i", i);
  Restart();  // the worker writes what is queued, then is joined
  const auto lines = Lines(File());
  ASSERT_EQ(lines.size(), 300u);
  EXPECT_EQ(nlohmann::json::parse(lines.back())["params"]["i"], 299);
}

TEST_F(AnalyticsFile, AKillLosesAtMostTheLineBeingWritten) {
  // The fork comes before the service is first used here. Only the calling thread exists in the
  // child, so a worker started earlier would be missing there.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Analytics& a = service();
    a.CheckAndFixDependenciesAsync([](AnalyticsDependencyStatus) {});
    a.WaitForCheck();
    for (int i = 0; i < 20000; ++i) a.LogEvent("a fairly long event name to widen the window", "i", i);
    // SIGKILL can't be caught, so no destructor or flush runs and the file stays as the worker
    // left it, perhaps in the middle of a line.
    raise(SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  Check();
  service().LogEvent("after the kill");
  service().Flush();
  const std::string text = Read(File());
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  const auto lines = Lines(File());
  int bad = 0;
  // The last line is left out and checked on its own below. Writing i + 1 keeps the unsigned
  // comparison right even when there are no lines.
  for (size_t i = 0; i + 1 < lines.size(); ++i) bad += nlohmann::json::accept(lines[i]) ? 0 : 1;
  EXPECT_LE(bad, 1);
  EXPECT_EQ(nlohmann::json::parse(lines.back())["event"], "after the kill");
}

}  // namespace
