/*
 * Checks input scripts, which hold one JSON object per line, in two stages. InputScript::Parse
 * turns the text into a list of timed events, or into an error that names the file and line.
 * InputReplayer::Start then loads a script file into a running engine, and each Step advances a
 * frame in which the events that have come due show up in the static Input queries. Start has to
 * succeed before the first Step, because the tests count frames from there.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/input/Input.h"
#include "engine/input/InputReplayer.h"
#include "engine/input/InputScript.h"
#include "engine/testing/RuntimeFixture.h"

namespace engine {
namespace {

TEST(InputScript, ParsesEveryKindOfEvent) {
  std::string error;
  // Besides the kinds of event, the text holds a blank line, a line ending in CR LF and a last
  // line without a newline, all of which must be accepted.
  auto events = InputScript::Parse(
      "{\"t\":1.5,\"key\":\"up\",\"down\":true}\n"
      "\n"
      "{\"t\":2,\"pointer\":[400,300],\"phase\":\"down\"}\r\n"
      "{\"t\":2.5,\"pointer\":[10,20],\"phase\":\"move\",\"id\":1}\n"
      "{\"t\":3,\"tilt\":[0.2,0,-1]}\n"
      "{\"t\":4,\"back\":true}\n"
      "{\"t\":9,\"quit\":true}",
      "s.jsonl", error);
  ASSERT_TRUE(events) << error;
  ASSERT_EQ(events->size(), 6u);
  const auto& e = *events;
  EXPECT_EQ(e[0].kind, InputEvent::Kind::Key);
  EXPECT_EQ(e[0].key, KeyCode::UpArrow);
  EXPECT_TRUE(e[0].down);
  EXPECT_EQ(e[1].kind, InputEvent::Kind::Pointer);
  EXPECT_EQ(e[1].phase, InputEvent::Phase::Down);
  EXPECT_EQ(e[1].position, Vector2(400, 300));
  // A pointer event without "id" gets finger -1, which sets it apart from the touch with id 1 in
  // the next event.
  EXPECT_EQ(e[1].finger, -1);
  EXPECT_EQ(e[1].line, 3);
  EXPECT_EQ(e[2].finger, 1);
  EXPECT_EQ(e[3].tilt, Vector3(0.2f, 0, -1));
  EXPECT_EQ(e[4].kind, InputEvent::Kind::Back);
  EXPECT_EQ(e[5].kind, InputEvent::Kind::Quit);
  EXPECT_DOUBLE_EQ(e[5].time, 9);
}

TEST(InputScript, BadLinesAreReportedWithTheirLineNumber) {
  // Each case pairs one bad line with a fragment that its error message must contain.
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"not json", "not valid JSON"},
      {"[1,2]", "expected a JSON object"},
      {"{\"key\":\"up\",\"down\":true}", "missing \"t\""},
      {"{\"t\":-1,\"quit\":true}", "0 or more"},
      {"{\"t\":\"soon\",\"quit\":true}", "number of seconds"},
      {"{\"t\":1}", "exactly one of"},
      {"{\"t\":1,\"quit\":true,\"back\":true}", "exactly one of"},
      {"{\"t\":1,\"key\":\"upp\",\"down\":true}", "unknown key \"upp\""},
      {"{\"t\":1,\"key\":\"up\"}", "needs \"down\""},
      {"{\"t\":1,\"key\":\"up\",\"down\":true,\"x\":1}", "unknown member \"x\""},
      {"{\"t\":1,\"pointer\":[1],\"phase\":\"down\"}", "[x, y]"},
      {"{\"t\":1,\"pointer\":[1,2],\"phase\":\"hover\"}", "\"phase\""},
      {"{\"t\":1,\"pointer\":[1,2],\"phase\":\"up\",\"button\":7}", "\"button\""},
      {"{\"t\":1,\"pointer\":[1,2],\"phase\":\"up\",\"id\":-2}", "\"id\""},
      {"{\"t\":1,\"tilt\":[0,0]}", "[x, y, z]"},
      {"{\"t\":1,\"back\":false}", "\"back\" must be true"},
      {"{\"t\":0.5,\"quit\":true}", "before the previous event"},
  };
  for (const Case& c : cases) {
    std::string error;
    std::string text = std::string("{\"t\":1,\"back\":true}\n\n") + c.line + "\n";
    auto events = InputScript::Parse(text, "run.jsonl", error);
    EXPECT_FALSE(events) << c.line;
    EXPECT_NE(error.find("run.jsonl:3: "), std::string::npos) << c.line << " -> " << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.line << " -> " << error;
  }
}

TEST(InputScript, EmptyScriptAndMissingFile) {
  std::string error;
  auto none = InputScript::Parse("", "e.jsonl", error);
  // An empty script is a success with no events, unlike a missing file, which gives an error with
  // its path.
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
  EXPECT_FALSE(InputScript::Load("/nonexistent/input.jsonl", error));
  EXPECT_NE(error.find("/nonexistent/input.jsonl"), std::string::npos);
}

class InputReplayTest : public testing::RuntimeFixture {
 protected:
  std::filesystem::path Write(const std::string& text) {
    auto path = DataDir() / "input.jsonl";
    // The temporary stream is closed at the end of the statement, so the file is complete when its
    // path is returned.
    std::ofstream(path) << text;
    return path;
  }
};

TEST_F(InputReplayTest, EventsTakeEffectInTheFrameTheirTimeIsReached) {
  // 0.25 is exact in binary, so the frame times add up to 0.5, 0.75 and 1 without rounding and
  // meet the event times exactly.
  SetFrameTime(0.25f);
  std::string error;
  ASSERT_TRUE(InputReplayer::Start(runtime(),
                                   Write("{\"t\":0.5,\"key\":\"space\",\"down\":true}\n"
                                         "{\"t\":0.6,\"pointer\":[40,30],\"phase\":\"down\"}\n"
                                         "{\"t\":0.75,\"tilt\":[1,0,0]}\n"
                                         "{\"t\":1,\"back\":true}\n"
                                         "{\"t\":1.25,\"quit\":true}\n"),
                                   error))
      << error;
  Step();  // 0.25
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  Step();  // 0.5
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  // The pointer event at 0.6 lies between two frames: it is not due at 0.5 and takes effect at
  // 0.75, together with the tilt.
  EXPECT_FALSE(Input::GetMouseButton(0));
  Step();  // 0.75
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(40, 30, 0));
  EXPECT_EQ(Input::acceleration(), Vector3(1, 0, 0));
  EXPECT_FALSE(runtime().QuitRequested());
  Step();  // 1.0
  EXPECT_TRUE(Input::backKeyDown());
  Step();  // 1.25
  EXPECT_TRUE(runtime().QuitRequested());
  // The replayer is finished in the same frame that plays its last event.
  EXPECT_TRUE(runtime().System<InputReplayer>().Finished());
}

TEST_F(InputReplayTest, TouchPointerReplaysAsAFinger) {
  std::string error;
  ASSERT_TRUE(InputReplayer::Start(runtime(),
                                   Write("{\"t\":0,\"pointer\":[10,10],\"phase\":\"down\",\"id\":2}\n"
                                         "{\"t\":0,\"pointer\":[30,10],\"phase\":\"down\",\"id\":4}\n"),
                                   error));
  // Both events are due at time 0, so a single frame brings both fingers down.
  Step();
  ASSERT_EQ(Input::touchCount(), 2);
  // Touches are indexed by position, while fingerId carries the id from the script: index 1 is the
  // finger with id 4.
  EXPECT_EQ(Input::GetTouch(1).fingerId, 4);
  // Pointers with an id act as touches and leave the mouse button up.
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputReplayTest, BadScriptQueuesNothing) {
  std::string error;
  // The first line is a valid quit at time 0, but the second has 1 where true is needed, so the
  // whole script is refused.
  EXPECT_FALSE(InputReplayer::Start(runtime(), Write("{\"t\":0,\"quit\":true}\n{\"t\":1,\"quit\":1}\n"), error));
  EXPECT_NE(error.find(":2: "), std::string::npos) << error;
  // Had the first line been queued, these frames would have played it and the quit request would
  // be set.
  Step(3);
  EXPECT_FALSE(runtime().QuitRequested());
}

}  // namespace
}  // namespace engine
