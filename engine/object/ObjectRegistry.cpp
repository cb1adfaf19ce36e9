/*
 * Hands out slot-and-generation handles for live objects and takes them back. Freed slots form a
 * list through nextFree and are reused first, each time under a new generation, so a handle to the
 * previous occupant stops resolving.
 */
#include "engine/object/Ref.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace engine {

uint32_t NextObjectGeneration() {
  static std::atomic<uint32_t> counter{0};
  uint32_t g = ++counter;
  if (g == 0) g = ++counter;  // 0 is reserved for "no object"
  return g;
}

ObjectRegistry::ObjectRegistry() = default;

ObjectRegistry::~ObjectRegistry() {
  if (current_ == this) current_ = nullptr;
  std::free(slots_);
}

ObjectRegistry::Handle ObjectRegistry::Register(Object* object) {
  uint32_t index;
  if (freeHead_ != UINT32_MAX) {
    index = freeHead_;
    freeHead_ = slots_[index].nextFree;
  } else {
    if (count_ == capacity_) {
      // Capacity goes 1024, 2048, 4096; realloc may move the table, so no Slot pointer may be kept
      // across Register.
      uint32_t newCapacity = capacity_ ? capacity_ * 2 : 1024;
      void* grown = std::realloc(slots_, sizeof(Slot) * newCapacity);
      if (!grown) throw std::bad_alloc();
      slots_ = static_cast<Slot*>(grown);
      capacity_ = newCapacity;
    }
    index = count_++;
  }
  Slot& s = slots_[index];
  s.object = object;
  s.generation = NextObjectGeneration();
  s.nextFree = UINT32_MAX;
  ++live_;
  return Handle{index, s.generation};
}

void ObjectRegistry::Unregister(Handle handle) {
  if (handle.slot >= count_) return;
  Slot& s = slots_[handle.slot];
  // A handle whose slot has been reused no longer matches, so it cannot release the new occupant.
  if (s.generation != handle.generation) return;
  s.object = nullptr;
  s.generation = 0;
  s.nextFree = freeHead_;
  freeHead_ = handle.slot;
  --live_;
}

}  // namespace engine
