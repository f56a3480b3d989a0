// The WebAssembly exception runtime (web/wasm_exceptions.cpp, web/allocation.cpp) under what the
// converter relies on: a throw inside a handler, a rethrow, handlers for base classes, catch (...), an
// exception crossing frames whose locals must be destroyed, many throws without memory growing, and
// std::bad_alloc, also when memory is full. A WASI command, linked with a maximum memory of 4 MiB
// (web/CMakeLists.txt); prints one line a case and returns 1 when any fails.
//   node web/run-wasi.mjs build/web/web/tarnvell-wasm-runtime-test

#include <cxxabi.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// Objects alive, of every class below: an exception that is not destroyed, or a local that unwinding
// skips, leaves it above zero.
int alive = 0;

struct Counted {
    Counted() { ++alive; }
    Counted(const Counted&) { ++alive; }
    Counted& operator=(const Counted&) = default;
    ~Counted() { --alive; }
};

struct Fault : Counted {
    explicit Fault(std::string text) : Text(std::move(text)) {}
    virtual ~Fault() = default;
    virtual std::string Kind() const { return "fault"; }
    std::string Text;
};

struct NumberFault : Fault {
    NumberFault(std::string text, int value) : Fault(std::move(text)), Value(value) {}
    std::string Kind() const override { return "number fault"; }
    int Value;
};

struct OtherFault : Counted {};

// Two bases, the second one at an offset: a handler for it must see that part of the object.
struct Left : Counted {
    virtual ~Left() = default;
    int LeftValue = 11;
};
struct Right : Counted {
    virtual ~Right() = default;
    int RightValue = 22;
};
struct Both : Left, Right {};

// What the converter throws through the runtime's own classes.
struct Refused : std::runtime_error {
    Refused() : std::runtime_error("a message longer than any short string buffer holds") {}
};

std::size_t MemoryPages() { return __builtin_wasm_memory_size(0); }

// Each case returns what went wrong, or nothing.
using Outcome = std::string;

Outcome ThrowInsideHandler() {
    std::string seen;
    try {
        try {
            throw Fault("first");
        } catch (const Fault& first) {
            seen = first.Text;
            throw NumberFault("second after " + first.Text, 2);
        }
    } catch (const NumberFault& second) {
        if (seen != "first" || second.Text != "second after first" || second.Value != 2)
            return "caught \"" + second.Text + "\" after \"" + seen + "\"";
    }
    return alive == 0 ? "" : std::to_string(alive) + " objects left alive";
}

Outcome Rethrow() {
    const void* inner = nullptr;
    const void* outer = nullptr;
    int handlers = 0;
    try {
        try {
            throw NumberFault("again", 7);
        } catch (Fault& fault) {
            ++handlers;
            inner = &fault;
            fault.Text += " and again";
            throw;
        }
    } catch (const NumberFault& fault) {
        ++handlers;
        outer = &fault;
        if (fault.Text != "again and again" || fault.Value != 7) return "the rethrown object is \"" + fault.Text + '"';
    }
    if (handlers != 2 || inner != outer) return "not the same object in both handlers";
    return alive == 0 ? "" : std::to_string(alive) + " objects left alive";
}

// The first handler that fits takes it: unrelated classes are passed over, bases are taken.
Outcome CatchByBase() {
    std::string taken;
    try {
        throw NumberFault("derived", 3);
    } catch (const OtherFault&) {
        taken = "unrelated";
    } catch (const std::exception&) {
        taken = "std::exception";
    } catch (const Fault& fault) {
        taken = fault.Kind() + " " + fault.Text;
    }
    if (taken != "number fault derived") return "handled as " + taken;
    try {
        throw Both();
    } catch (const Right& right) {
        if (right.RightValue != 22 || typeid(right) != typeid(Both)) return "the second base is seen wrongly";
    }
    try {
        throw Refused();
    } catch (const std::exception& error) {
        if (std::string(error.what()) != Refused().what()) return std::string("std::exception says ") + error.what();
    }
    return alive == 0 ? "" : std::to_string(alive) + " objects left alive";
}

Outcome CatchAll() {
    int caught = 0;
    try {
        throw 42;
    } catch (...) {
        ++caught;
    }
    try {
        throw Both();
    } catch (const OtherFault&) {
    } catch (...) {
        ++caught;
    }
    if (caught != 2) return std::to_string(caught) + " of 2 caught";
    return alive == 0 ? "" : std::to_string(alive) + " objects left alive";
}

int destroyedLocals = 0;
struct Local : Counted {
    ~Local() { ++destroyedLocals; }
};

[[gnu::noinline]] int Innermost(int value) {
    Local local;
    if (value > 0) throw NumberFault("deep", value);
    return value;
}
[[gnu::noinline]] int Middle(int value) {
    Local local;
    std::vector<std::string> texts(3, std::string(40, 'x'));  // memory that unwinding must give back
    return Innermost(value) + static_cast<int>(texts.size());
}
[[gnu::noinline]] int Outer(int value) {
    Local local;
    return Middle(value) + 1;
}

Outcome CrossingTwoFrames() {
    destroyedLocals = 0;
    try {
        Outer(5);
        return "nothing thrown";
    } catch (const Fault& fault) {
        if (fault.Text != "deep" || destroyedLocals != 3)
            return "\"" + fault.Text + "\" with " + std::to_string(destroyedLocals) + " of 3 locals destroyed";
    }
    if (Outer(0) != 4) return "the frames compute wrongly without a throw";
    return alive == 0 ? "" : std::to_string(alive) + " objects left alive";
}

// Every thrown object and what it holds is given back: the memory stays as it was.
Outcome ManyThrows() {
    constexpr int Throws = 200000;
    auto throwAndCatch = [](int count) {
        int caught = 0;
        for (int i = 0; i < count; ++i) {
            try {
                if (i % 2 == 0) throw Refused();
                throw Fault(std::string(100, 'x'));
            } catch (const std::exception&) {
                ++caught;
            } catch (const Fault&) {
                ++caught;
            }
        }
        return caught;
    };
    throwAndCatch(100);  // the allocator's first growth
    const std::size_t before = MemoryPages();
    const int caught = throwAndCatch(Throws);
    const std::size_t after = MemoryPages();
    if (caught != Throws) return std::to_string(caught) + " of " + std::to_string(Throws) + " caught";
    if (after != before)
        return "memory grew from " + std::to_string(before) + " to " + std::to_string(after) + " pages";
    // Through the runtime itself: std::uncaught_exceptions would bring in the C++ library's stand-ins.
    if (abi::__cxa_uncaught_exceptions() != 0)
        return std::to_string(abi::__cxa_uncaught_exceptions()) + " uncaught exceptions";
    return alive == 0 ? "" : std::to_string(alive) + " objects left alive";
}

// An allocation that cannot be had throws std::bad_alloc; the nothrow form gives a null pointer.
Outcome BadAlloc() {
    const std::size_t impossible = SIZE_MAX - 4096;
    if (::operator new(impossible, std::nothrow) != nullptr) return "the nothrow form gave memory";
    try {
        void* memory = ::operator new(impossible);
        ::operator delete(memory);
        return "no std::bad_alloc";
    } catch (const std::bad_alloc&) {
    }
    try {
        std::vector<char> huge;
        huge.resize(SIZE_MAX / 2);
        return "a vector of 2 GiB";
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    return "";
}

// With memory full, the std::bad_alloc that tells so is thrown and caught all the same, also a second
// one while the first is handled, and again and again.
Outcome BadAllocWithMemoryFull() {
    std::vector<void*> blocks;
    blocks.reserve(4096);
    std::size_t size = 1 << 20;
    while (size > 0 && blocks.size() < blocks.capacity()) {
        if (void* block = std::malloc(size)) {
            blocks.push_back(block);
        } else {
            size /= 2;
        }
    }
    int caught = 0;
    for (int i = 0; i < 20; ++i) {
        try {
            static_cast<void>(::operator new(64));
        } catch (const std::bad_alloc&) {
            try {
                static_cast<void>(::operator new(64));
            } catch (const std::bad_alloc&) {
                ++caught;
            }
        }
    }
    const bool full = size == 0;
    for (void* block : blocks)
        std::free(block);
    if (!full) return "memory did not fill up (no maximum memory?)";
    return caught == 20 ? "" : std::to_string(caught) + " of 20 caught";
}

struct Case {
    const char* Name;
    Outcome (*Run)();
};

constexpr Case Cases[] = {
    {"a throw inside a handler", ThrowInsideHandler},
    {"a rethrow", Rethrow},
    {"handlers for base classes", CatchByBase},
    {"catch (...)", CatchAll},
    {"an exception crossing two frames", CrossingTwoFrames},
    {"many throws, memory flat", ManyThrows},
    {"std::bad_alloc", BadAlloc},
    {"std::bad_alloc with memory full", BadAllocWithMemoryFull},
};

}  // namespace

int main() {
    int failures = 0;
    for (const Case& c : Cases) {
        std::string outcome;
        try {
            outcome = c.Run();
        } catch (...) {
            outcome = "an exception left the case";
        }
        if (outcome.empty()) {
            std::printf("ok   %s\n", c.Name);
        } else {
            std::printf("FAIL %s: %s\n", c.Name, outcome.c_str());
            ++failures;
        }
    }
    std::printf(failures == 0 ? "the runtime passes every case\n" : "%d cases fail\n", failures);
    return failures == 0 ? 0 : 1;
}
