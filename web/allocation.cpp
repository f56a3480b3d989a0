// operator new for WebAssembly. Debian's C++ runtime for wasm32 is built without exceptions: its
// operator new gives back a null pointer when memory cannot grow any further, and the library code that
// called it (std::vector, std::string) writes through that pointer, over the module's own data from
// address 0 on, until something traps. Here a failed allocation throws std::bad_alloc in code built
// with exceptions (the converter: its main ends the run with "out of memory" and status 3) and stops
// with a trap in code built without (the page's module). The runtime's operator delete frees what this
// allocates.

#include <cstddef>
#include <cstdlib>
#include <new>

#include "core/raise.h"

namespace {

// `size` bytes aligned to `alignment`, calling the new handler while there is one; null without one.
void* Allocate(std::size_t size, std::size_t alignment) {
    if (size == 0) size = 1;
    for (;;) {
        void* memory = nullptr;
        if (alignment <= alignof(std::max_align_t)) {
            memory = std::malloc(size);
        } else if (posix_memalign(&memory, alignment, size) != 0) {
            memory = nullptr;
        }
        if (memory != nullptr) return memory;
        const std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) return nullptr;
        handler();
    }
}

void* AllocateOrRaise(std::size_t size, std::size_t alignment) {
    void* memory = Allocate(size, alignment);
    if (memory == nullptr) tarnvell::Raise(std::bad_alloc());
    return memory;
}

}  // namespace

void* operator new(std::size_t size) { return AllocateOrRaise(size, alignof(std::max_align_t)); }
void* operator new[](std::size_t size) { return AllocateOrRaise(size, alignof(std::max_align_t)); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateOrRaise(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateOrRaise(size, static_cast<std::size_t>(alignment));
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, alignof(std::max_align_t));
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, alignof(std::max_align_t));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(alignment));
}
