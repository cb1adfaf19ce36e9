#include "engine/object/ComponentSlabs.h"

#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_SLABS_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_SLABS_OFF 1
#endif
#endif

namespace engine {

#ifdef ENGINE_SLABS_OFF

bool ComponentSlabs::Pooled() { return false; }
void* ComponentSlabs::Allocate(std::size_t size) { return ::operator new(size); }
void ComponentSlabs::Free(void* block, std::size_t size) noexcept { ::operator delete(block, size); }

#else

namespace {

constexpr std::size_t kGrain = 16;      // every block is aligned like the system allocator's
constexpr std::size_t kLargest = 1024;  // bigger components are rare; the system allocator serves them
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

struct SizeClass {
  FreeBlock* free = nullptr;
  char* next = nullptr;  // the unused rest of the newest slab
  char* end = nullptr;
};

struct Slabs {
  SizeClass classes[kLargest / kGrain + 1];
  std::vector<void*> slabs;  // kept for the life of the program: freed blocks are reused, never returned
};

Slabs& State() {
  // Never destroyed: components freed during static destruction still find their size class.
  static Slabs* state = new Slabs();
  return *state;
}

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

}  // namespace

bool ComponentSlabs::Pooled() { return true; }

void* ComponentSlabs::Allocate(std::size_t size) {
  if (size == 0 || size > kLargest) return ::operator new(size);
  Slabs& s = State();
  SizeClass& c = s.classes[ClassOf(size)];
  if (FreeBlock* b = c.free) {
    c.free = b->next;
    return b;
  }
  const std::size_t block = ClassOf(size) * kGrain;
  if (static_cast<std::size_t>(c.end - c.next) < block) {
    char* slab = static_cast<char*>(::operator new(kSlabBytes));
    s.slabs.push_back(slab);
    c.next = slab;
    c.end = slab + kSlabBytes - kSlabBytes % block;
  }
  void* out = c.next;
  c.next += block;
  return out;
}

void ComponentSlabs::Free(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size == 0 || size > kLargest) {
    ::operator delete(block, size);
    return;
  }
  SizeClass& c = State().classes[ClassOf(size)];
  auto* b = static_cast<FreeBlock*>(block);
  b->next = c.free;
  c.free = b;
}

#endif

}  // namespace engine
