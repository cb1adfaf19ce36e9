// The libFuzzer entry of one fuzz program; WORKSITE_FUZZ_TARGET names its target.
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "tests/fuzz/targets/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::Entry target = [] {
    engine::Log::SetStderr(false);
    const fuzz::Entry found = fuzz::FindTarget(WORKSITE_FUZZ_TARGET);
    if (!found) {
      std::fprintf(stderr, "fuzz: no target named %s\n", WORKSITE_FUZZ_TARGET);
      std::abort();
    }
    return found;
  }();
  target(fuzz::Bytes(data, size));
  return 0;
}
