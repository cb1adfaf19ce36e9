// Component memory: live components never share bytes, whatever the mix of sizes and the order of frees, and a
// freed block serves the next component of its size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/object/ComponentSlabs.h"
#include "engine/object/Ref.h"

namespace {

using engine::ComponentSlabs;

struct Block {
  unsigned char* at;
  size_t size;
  unsigned char fill;
};

void ExpectNoOverlap(std::vector<Block> blocks) {
  std::sort(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) { return a.at < b.at; });
  for (size_t i = 1; i < blocks.size(); ++i)
    ASSERT_LE(blocks[i - 1].at + blocks[i - 1].size, blocks[i].at) << "blocks " << i - 1 << " and " << i;
}

TEST(ComponentSlabs, LiveBlocksNeverOverlapAndKeepTheirBytes) {
  // Sizes across classes, one past the largest pooled size, and enough of each to need several slabs.
  const size_t sizes[] = {8, 16, 24, 100, 104, 520, 1024, 1025, 3000};
  std::vector<Block> live;
  unsigned char fill = 1;
  auto allocate = [&](size_t size) {
    auto* at = static_cast<unsigned char*>(ComponentSlabs::Allocate(size));
    ASSERT_NE(at, nullptr);
    ASSERT_EQ(reinterpret_cast<uintptr_t>(at) % alignof(std::max_align_t), 0u) << size;
    std::memset(at, fill, size);
    live.push_back({at, size, fill});
    fill = static_cast<unsigned char>(fill % 250 + 1);
  };
  for (int round = 0; round < 200; ++round)
    for (size_t size : sizes) allocate(size);
  ExpectNoOverlap(live);

  // Free every third, then allocate again: reused blocks must not land on live ones.
  std::vector<Block> kept;
  for (size_t i = 0; i < live.size(); ++i) {
    if (i % 3 == 0)
      ComponentSlabs::Free(live[i].at, live[i].size);
    else
      kept.push_back(live[i]);
  }
  live = kept;
  for (int round = 0; round < 100; ++round)
    for (size_t size : sizes) allocate(size);
  ExpectNoOverlap(live);
  for (const Block& b : live)
    for (size_t i = 0; i < b.size; ++i) ASSERT_EQ(b.at[i], b.fill) << "a block was written by another's owner";
  for (const Block& b : live) ComponentSlabs::Free(b.at, b.size);
}

TEST(ComponentSlabs, AFreedBlockServesTheNextOfItsSize) {
  if (!ComponentSlabs::Pooled()) GTEST_SKIP() << "sanitizer builds give every component its own allocation";
  void* a = ComponentSlabs::Allocate(104);
  ComponentSlabs::Free(a, 104);
  EXPECT_EQ(ComponentSlabs::Allocate(100), a) << "same size class";
  ComponentSlabs::Free(a, 100);
}

// A stored handle is never a raw pointer by accident.
static_assert(!std::is_convertible_v<engine::Ref<engine::Object>, engine::Object*>);

}  // namespace
