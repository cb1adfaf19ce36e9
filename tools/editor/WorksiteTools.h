#pragma once
// The `worksite-tools` program: runs authoring operations (the components' editor commands and public operations,
// by name) on a scene file under assets/, then writes the file back.
//
//   worksite-tools [--assets DIR] [--seed N] [--dry-run] call FILE PATH:Type.Method[=ARG]...
//   worksite-tools [--assets DIR] [--seed N] [--dry-run] add FILE PATH Type
//
// FILE is relative to the assets folder ("scenes/RoadMapTest.json"); PATH is an object's names from the top joined
// by "/". The steps run in order on one load, then there is one write; `add` also runs the new component's
// "AuthoringSetUp". A mesh a step built goes to resources/Meshes/<file name>/<PATH with "_" for "/">.mesh.json.
// Output: "changed PATH" per changed object, then "wrote FILE" or "unchanged FILE" ("would write FILE" with
// --dry-run, which writes nothing). Exit codes: 0 done; 1 a file that cannot be read or written (nothing written);
// 2 a bad command line, or an unknown object, type, method or argument, or a change inside a template instance
// (nothing written).
#include <ostream>
#include <string>
#include <vector>

namespace worksite_tools {

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
const char* Usage();

}  // namespace worksite_tools
