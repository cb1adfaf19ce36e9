// The `worksite-tools` program: authoring operations on the game's scene files (see tools/editor/WorksiteTools.h).
#include <cstdio>
#include <iostream>
#include <stdexcept>

#include "app/GameLibraries.h"
#include "tools/editor/WorksiteTools.h"

int main(int argc, char** argv) {
  try {
    worksite::RegisterGameLibraries();
  } catch (const std::logic_error& e) {
    std::fprintf(stderr, "worksite-tools: %s\n", e.what());
    return 1;
  }
  return worksite_tools::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
