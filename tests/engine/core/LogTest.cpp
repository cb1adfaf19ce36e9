/*
 * Tests the process-wide log and the capture object that records its lines. A line goes to the
 * registered sinks, to stderr and to an optional file; the minimum level holds back stderr and the
 * file but not the sinks, so a capture sees everything. Since the settings are global, the fixture
 * resets them after each test. The later tests change the sinks while a line is being delivered or
 * while other threads are logging.
 */
#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Puts the global log back the way every other test expects it.
class LogTest : public ::testing::Test {
 protected:
  // Runs after the test body's captures are gone, so their restored settings can't override these.
  // The file is closed before its folder is removed, because some systems refuse to delete an open
  // file. The error code keeps a failed removal from throwing.
  void TearDown() override {
    Log::SetStderr(true);
    Log::SetMinimumLevel(LogLevel::Info);
    Log::CloseFile();
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
  }

  // Creates the folder on first need, so tests without files leave nothing on disk.
  std::filesystem::path TempFile(const std::string& name) {
    std::filesystem::create_directories(directory);
    return directory / name;
  }

  static std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // The test name in the path keeps one test's clean-up from deleting another's files. It can be
  // read here because the fixture is built while its test is the current one.
  std::filesystem::path directory =
      std::filesystem::temp_directory_path() /
      ("engine_core_log_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(LogTest, CaptureRecordsLevelTextAndContext) {
  // True silences stderr for the capture's lifetime; the recording is the same either way.
  LogCapture log(true);
  Log::Info("--------------ParkOK_Load--");
  Log::Warning("Low fuel", "Forklift1");
  Log::Error("Error Axis :Horizontal", "InputManager");
  ASSERT_EQ(log.Entries().size(), 3u);
  EXPECT_EQ(log.Entries()[1].level, LogLevel::Warning);
  EXPECT_EQ(log.Entries()[1].text, "Low fuel");
  EXPECT_EQ(log.Entries()[1].context, "Forklift1");
  EXPECT_TRUE(log.Contains("ParkOK_Load"));
  // A level given to Contains must match exactly: the same text is not found under Info.
  EXPECT_TRUE(log.Contains("Error Axis :", LogLevel::Error));
  EXPECT_FALSE(log.Contains("Error Axis :", LogLevel::Info));
  EXPECT_FALSE(log.Contains("Forklift1")) << "context is not part of the text";
  EXPECT_EQ(log.Count(LogLevel::Info), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  log.Clear();
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_FALSE(log.Contains("Low fuel"));
}

TEST_F(LogTest, CaptureStopsWhenDestroyedAndNestedCapturesBothSeeLines) {
  LogCapture outer(true);
  {
    // The inner capture leaves stderr as it finds it. Its end must bring back the silenced state
    // set by the outer one, not the default.
    LogCapture inner;
    Log::Info("both");
    EXPECT_TRUE(inner.Contains("both"));
  }
  Log::Info("outer only");
  EXPECT_EQ(outer.Entries().size(), 2u);
  // The silenced outer capture is still in charge of stderr after the inner one restored its own setting.
  EXPECT_FALSE(Log::StderrEnabled());
}

TEST_F(LogTest, CaptureRestoresStderrSetting) {
  EXPECT_TRUE(Log::StderrEnabled());
  {
    LogCapture quiet(true);
    EXPECT_FALSE(Log::StderrEnabled());
  }
  EXPECT_TRUE(Log::StderrEnabled());
}

TEST_F(LogTest, StderrLinesCarryLevelAndContext) {
  ::testing::internal::CaptureStderr();
  Log::Info("hello");
  Log::Warning("careful", "Crane");
  Log::Error("Target = NULL");
  const std::string written = ::testing::internal::GetCapturedStderr();
  // An exact match: a line without context gets no empty brackets. FormatLine gives the same form
  // without the line break.
  EXPECT_EQ(written, "[info] hello\n[warning] careful (Crane)\n[error] Target = NULL\n");
  EXPECT_EQ(Log::FormatLine(LogLevel::Error, "boom", "Bus"), "[error] boom (Bus)");
}

TEST_F(LogTest, MinimumLevelAndSilenceFilterStderrButNotSinks) {
  // Not silenced, because this test reads stderr itself.
  LogCapture log;
  Log::SetMinimumLevel(LogLevel::Warning);
  ::testing::internal::CaptureStderr();
  Log::Info("quiet");
  Log::Error("loud");
  Log::SetStderr(false);
  Log::Error("silenced");
  const std::string written = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(written, "[error] loud\n");
  EXPECT_TRUE(log.Contains("quiet"));
  EXPECT_TRUE(log.Contains("silenced"));
}

TEST_F(LogTest, FileAppendsAndSurvivesAFailedSwitch) {
  const std::filesystem::path path = TempFile("game.log");
  {
    std::ofstream existing(path);
    existing << "earlier run\n";
  }
  LogCapture log(true);
  ASSERT_TRUE(Log::SetFile(path));
  Log::Info("first", "Main");
  // A file that cannot be opened is reported and the current one stays in use.
  EXPECT_FALSE(Log::SetFile(directory / "missing" / "folder" / "x.log"));
  EXPECT_TRUE(log.Contains("Cannot open log file", LogLevel::Error));
  Log::SetMinimumLevel(LogLevel::Warning);
  // Below the minimum level, so it must be missing from the file.
  Log::Info("filtered");
  Log::Warning("second");
  Log::CloseFile();
  Log::Warning("after close");
  const std::string text = ReadAll(path);
  // The first 12 characters are the old line with its break, proof that the file was appended to
  // and not emptied.
  EXPECT_EQ(text.substr(0, 12), "earlier run\n");
  EXPECT_NE(text.find("[info] first (Main)\n"), std::string::npos);
  EXPECT_NE(text.find("[error] Cannot open log file"), std::string::npos);
  EXPECT_NE(text.find("[warning] second\n"), std::string::npos);
  EXPECT_EQ(text.find("filtered"), std::string::npos);
  EXPECT_EQ(text.find("after close"), std::string::npos);
}

TEST_F(LogTest, SinkMayLogAgainWithoutDeadlock) {
  LogCapture log(true);
  // Logging from inside a sink would hang if delivery held a plain lock during the call. The check
  // on the text keeps the echo from setting off another echo.
  const int id = Log::AddSink([](LogLevel level, std::string_view text, std::string_view) {
    if (level == LogLevel::Error && text == "original") {
      Log::Info("echo of original");
    }
  });
  Log::Error("original");
  Log::RemoveSink(id);
  ASSERT_EQ(log.Entries().size(), 2u);
  EXPECT_EQ(log.Entries()[0].text, "original");
  EXPECT_EQ(log.Entries()[1].text, "echo of original");
}

TEST_F(LogTest, SinkThatLogsEveryLineCannotRecurseForever) {
  LogCapture log(true);
  std::atomic<int> calls{0};
  // This sink answers every line with a new one, so only a limit inside the log can end the chain.
  // The bounds below ask for at least one nested delivery and fewer than 100 calls, leaving the
  // exact limit open.
  const int id = Log::AddSink([&calls](LogLevel, std::string_view, std::string_view) {
    ++calls;
    Log::Info("again");
  });
  Log::Info("start");
  Log::RemoveSink(id);
  EXPECT_GT(calls.load(), 1);
  EXPECT_LT(calls.load(), 100);
  EXPECT_TRUE(log.Contains("again"));
}

TEST_F(LogTest, RemovedSinksAreNotCalledEvenFromInsideADelivery) {
  LogCapture log(true);
  int laterCalls = 0;
  int laterId = 0;
  // Captures laterId by reference because the second sink has no id yet at this point.
  const int firstId = Log::AddSink([&laterId](LogLevel, std::string_view text, std::string_view) {
    if (text == "remove") {
      Log::RemoveSink(laterId);
    }
  });
  laterId = Log::AddSink([&laterCalls](LogLevel, std::string_view, std::string_view) { ++laterCalls; });
  // The first sink removes the second while this very line is on its way to both. The second must
  // be skipped at once, not just from the next line on, so its count stays 0.
  Log::Info("remove");
  Log::Info("more");
  Log::RemoveSink(firstId);
  Log::RemoveSink(12345);  // unknown ids are ignored
  EXPECT_EQ(laterCalls, 0);
  EXPECT_EQ(log.Entries().size(), 2u);
}

TEST_F(LogTest, ThreadsLogConcurrentlyWhileCapturesComeAndGo) {
  LogCapture log(true);
  std::atomic<bool> stop{false};
  // Registers and removes a capture over and over while the workers log, so the list of sinks
  // changes during deliveries.
  std::thread churn([&stop] {
    while (!stop) {
      LogCapture shortLived;
    }
  });
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t) {
    workers.emplace_back([t] {
      for (int i = 0; i < 200; ++i) {
        Log::Info("worker " + std::to_string(t));
      }
    });
  }
  for (std::thread& worker : workers) {
    worker.join();
  }
  // Set only after the workers have finished, so captures come and go during all of their logging.
  // The thread must be joined before stop goes out of scope.
  stop = true;
  churn.join();
  // 4 workers times 200 lines: none may be lost or recorded twice in the outer capture.
  EXPECT_EQ(log.Count(LogLevel::Info), 800);
}

}  // namespace
}  // namespace engine
