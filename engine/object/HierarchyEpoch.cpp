#include "engine/object/HierarchyEpoch.h"

#include <atomic>

namespace engine {

namespace {
// Process-wide: runtimes in parallel test threads only ever make each other's caches look stale, never fresh.
std::atomic<uint64_t> epoch{1};
std::atomic<uint64_t> activity{1};
std::atomic<uint64_t> scales{1};
}  // namespace

uint64_t HierarchyEpoch() { return epoch.load(std::memory_order_relaxed); }

void BumpHierarchyEpoch() { epoch.fetch_add(1, std::memory_order_relaxed); }

uint64_t ActivityEpoch() { return activity.load(std::memory_order_relaxed); }

void BumpActivityEpoch() { activity.fetch_add(1, std::memory_order_relaxed); }

uint64_t ScaleEpoch() { return scales.load(std::memory_order_relaxed); }

void BumpScaleEpoch() { scales.fetch_add(1, std::memory_order_relaxed); }

}  // namespace engine
