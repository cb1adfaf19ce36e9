#pragma once
// Memory for components: blocks of one size class are cut from shared slabs, so components of one type sit side by
// side and a walk over them reads memory in order. Freed blocks are reused for the next component of that size.
// Under the address sanitizer every block is its own allocation, so a use after free stays visible.
// Objects are made and freed on the main thread only, like every engine object.
#include <cstddef>

namespace engine {

class ComponentSlabs {
 public:
  static void* Allocate(std::size_t size);
  static void Free(void* block, std::size_t size) noexcept;
  // False when blocks come straight from the system allocator (sanitizer builds).
  static bool Pooled();
};

}  // namespace engine
