// The --input script: one JSON event a line.
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "tests/fuzz/targets/FuzzTarget.h"

void fuzz::FuzzInputScript(fuzz::Bytes bytes) {
  std::string error;
  const std::string text = fuzz::ToText(bytes);
  if (engine::InputScript::Parse(text, "fuzz.jsonl", error)) return;
  // As the program reports it before it stops.
  engine::Log::Error(error);
  if (error.rfind("fuzz.jsonl:", 0) != 0) fuzz::Fail("a refused input script must say the file and line: " + error);
}
