// The C++ runtime's part of exception handling for WebAssembly, which Debian's libc++abi for wasm32
// leaves out (it is built without exceptions). The compiler (-fwasm-exceptions) turns try/catch into
// WebAssembly's try/catch instructions; a catch block asks _Unwind_CallPersonality which of its
// handlers takes the exception and then dispatches on the answer. Thrown are the core's and the
// converter's error classes, all with single public inheritance, and std::bad_alloc (web/allocation.cpp);
// catch (...) takes everything.
//
// The code that calls these functions, the landing pad context and the layout of the exception tables
// are clang 14's; web/CMakeLists.txt refuses any other compiler. tests/web/wasm_exceptions_test.cpp
// tries what the converter relies on.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <typeinfo>

namespace {

// What is thrown: this header, followed by the exception object.
struct alignas(16) Thrown {
    const std::type_info* Type;
    void* (*Destroy)(void*);  // WebAssembly's destructors return `this`
    Thrown* NextCaught;       // the exception caught before this one, while this one is being handled
    void* Caught;             // the part of the object that the chosen handler sees
    int Handlers;             // how many catch blocks are handling it
    bool Rethrown;
};

Thrown* caughtExceptions = nullptr;
int uncaughtExceptions = 0;

// Once memory has run out, the std::bad_alloc that says so still needs room. An exception that calloc
// finds no room for takes one of these slots, as long as it fits.
constexpr std::size_t ReserveSlotSize = 128;  // the header and an object of up to 96 bytes
constexpr std::size_t ReserveSlots = 4;
alignas(Thrown) unsigned char reserve[ReserveSlots][ReserveSlotSize];
bool reserveTaken[ReserveSlots];

// Room for the header and an object of `size` bytes, zeroed; null when there is none.
void* AllocateThrown(std::size_t size) {
    if (void* memory = std::calloc(1, sizeof(Thrown) + size)) return memory;
    if (sizeof(Thrown) + size > ReserveSlotSize) return nullptr;
    for (std::size_t i = 0; i < ReserveSlots; ++i) {
        if (reserveTaken[i]) continue;
        reserveTaken[i] = true;
        std::memset(reserve[i], 0, ReserveSlotSize);
        return reserve[i];
    }
    return nullptr;
}

void FreeThrown(Thrown* header) {
    const auto address = reinterpret_cast<std::uintptr_t>(header);
    const auto first = reinterpret_cast<std::uintptr_t>(reserve);
    if (address >= first && address < first + sizeof reserve) {
        reserveTaken[(address - first) / ReserveSlotSize] = false;
    } else {
        std::free(header);
    }
}

Thrown* HeaderOf(void* object) { return static_cast<Thrown*>(object) - 1; }
void* ObjectOf(Thrown* header) { return header + 1; }

[[noreturn]] void Throw(Thrown* header) {
    __builtin_wasm_throw(0, header);
    __builtin_unreachable();
}

// The layouts of the Itanium ABI's class type descriptions that name base classes.
struct SingleBaseType {
    const void* VirtualTable;
    const char* Name;
    const std::type_info* Base;
};
struct BaseClass {
    const std::type_info* Type;
    long OffsetFlags;  // offset << 8 | public 2 | virtual 1
};
struct MultipleBaseType {
    const void* VirtualTable;
    const char* Name;
    unsigned Flags;
    unsigned BaseCount;
    BaseClass Bases[1];
};

bool DescriptionIs(const std::type_info& type, const char* mangledName) {
    return std::strcmp(typeid(type).name(), mangledName) == 0;
}

// Whether a handler for `catchType` takes an object of `thrownType`; `object` becomes the address of
// the part the handler sees.
bool CanCatch(const std::type_info& catchType, const std::type_info& thrownType, void*& object) {
    if (catchType == thrownType) return true;
    if (DescriptionIs(thrownType, "N10__cxxabiv120__si_class_type_infoE"))
        return CanCatch(catchType, *reinterpret_cast<const SingleBaseType&>(thrownType).Base, object);
    if (DescriptionIs(thrownType, "N10__cxxabiv121__vmi_class_type_infoE")) {
        const auto& type = reinterpret_cast<const MultipleBaseType&>(thrownType);
        for (unsigned i = 0; i < type.BaseCount; ++i) {
            const BaseClass& base = type.Bases[i];
            if ((base.OffsetFlags & 2) == 0 || (base.OffsetFlags & 1) != 0) continue;  // private or virtual
            void* part = static_cast<char*>(object) + (base.OffsetFlags >> 8);
            if (CanCatch(catchType, *base.Type, part)) {
                object = part;
                return true;
            }
        }
    }
    return false;
}

// A LEB128 number: seven bits a byte, low first, the top bit saying whether another byte follows. A
// signed one takes the sign from the last byte's bit 6.
std::uintptr_t ReadLeb128(const std::uint8_t*& at, bool isSigned) {
    std::uintptr_t value = 0;
    unsigned shift = 0;
    std::uint8_t byte = 0;
    do {
        byte = *at++;
        value |= std::uintptr_t(byte & 0x7F) << shift;
        shift += 7;
    } while (byte & 0x80);
    if (isSigned && shift < 8 * sizeof value && (byte & 0x40)) value |= ~std::uintptr_t(0) << shift;
    return value;
}

std::uintptr_t ReadUleb128(const std::uint8_t*& at) { return ReadLeb128(at, false); }

std::intptr_t ReadSleb128(const std::uint8_t*& at) { return static_cast<std::intptr_t>(ReadLeb128(at, true)); }

constexpr std::uint8_t EncodingOmitted = 0xFF;

// The selector of the first handler of the landing pad that takes the exception; 0 when none does.
// The exception table lists one call-site entry per landing pad, in landing pad order.
std::uintptr_t HandlerSelector(const std::uint8_t* table, std::uintptr_t landingPad, Thrown* thrown) {
    if (table == nullptr) return 0;
    const std::uint8_t* at = table;
    if (*at++ != EncodingOmitted) ReadUleb128(at);  // the landing pads' base, unused here
    const std::uint8_t typeEncoding = *at++;
    const std::uint8_t* types = nullptr;
    if (typeEncoding != EncodingOmitted) {
        const std::uintptr_t offset = ReadUleb128(at);
        types = at + offset;
    }
    ++at;  // the call-site encoding: always ULEB128 here
    const std::uintptr_t callSitesLength = ReadUleb128(at);
    const std::uint8_t* actions = at + callSitesLength;
    std::uintptr_t action = 0;
    for (std::uintptr_t i = 0; i <= landingPad; ++i) {
        if (at >= actions) return 0;
        ReadUleb128(at);  // landing pad
        action = ReadUleb128(at);
    }
    if (action == 0) return 0;  // cleanups only
    const std::uint8_t* record = actions + action - 1;
    for (;;) {
        const std::intptr_t typeIndex = ReadSleb128(record);
        const std::uint8_t* next = record;
        const std::intptr_t nextOffset = ReadSleb128(record);
        if (typeIndex > 0 && types != nullptr) {
            // Type entries are 4-byte absolute addresses on wasm32, counted back from the table's end.
            std::uint32_t address = 0;
            std::memcpy(&address, types - typeIndex * 4, sizeof address);
            const auto* catchType = reinterpret_cast<const std::type_info*>(std::uintptr_t(address));
            void* object = ObjectOf(thrown);
            if (catchType == nullptr || CanCatch(*catchType, *thrown->Type, object)) {
                thrown->Caught = object;
                return static_cast<std::uintptr_t>(typeIndex);
            }
        }
        if (nextOffset == 0) return 0;
        record = next + nextOffset;
    }
}

}  // namespace

// Filled in by the compiled landing pads before they ask which handler applies.
struct LandingPadContext {
    std::uintptr_t LandingPadIndex;
    std::uintptr_t ExceptionTable;
    std::uintptr_t Selector;
};

extern "C" {

LandingPadContext __wasm_lpad_context;

int _Unwind_CallPersonality(void* exception) {
    auto* thrown = static_cast<Thrown*>(exception);
    __wasm_lpad_context.Selector =
        HandlerSelector(reinterpret_cast<const std::uint8_t*>(__wasm_lpad_context.ExceptionTable),
                        __wasm_lpad_context.LandingPadIndex, thrown);
    return __wasm_lpad_context.Selector != 0 ? 6 /* handler found */ : 8 /* continue unwinding */;
}

void* __cxa_allocate_exception(std::size_t size) noexcept {
    void* memory = AllocateThrown(size);
    if (memory == nullptr) std::terminate();
    return ObjectOf(static_cast<Thrown*>(memory));
}

void __cxa_free_exception(void* object) noexcept { FreeThrown(HeaderOf(object)); }

[[noreturn]] void __cxa_throw(void* object, std::type_info* type, void* (*destroy)(void*)) {
    Thrown* header = HeaderOf(object);
    header->Type = type;
    header->Destroy = destroy;
    ++uncaughtExceptions;
    Throw(header);
}

void* __cxa_get_exception_ptr(void* exception) noexcept {
    auto* thrown = static_cast<Thrown*>(exception);
    return thrown->Caught != nullptr ? thrown->Caught : ObjectOf(thrown);
}

void* __cxa_begin_catch(void* exception) noexcept {
    auto* thrown = static_cast<Thrown*>(exception);
    if (thrown->Handlers == 0 || thrown->Rethrown) --uncaughtExceptions;
    thrown->Rethrown = false;
    if (caughtExceptions != thrown) {
        thrown->NextCaught = caughtExceptions;
        caughtExceptions = thrown;
    }
    ++thrown->Handlers;
    return thrown->Caught != nullptr ? thrown->Caught : ObjectOf(thrown);
}

void __cxa_end_catch() {
    Thrown* thrown = caughtExceptions;
    if (thrown == nullptr) return;
    if (--thrown->Handlers > 0) return;
    caughtExceptions = thrown->NextCaught;
    if (thrown->Rethrown) return;  // it travels on
    if (thrown->Destroy != nullptr) thrown->Destroy(ObjectOf(thrown));
    FreeThrown(thrown);
}

[[noreturn]] void __cxa_rethrow() {
    Thrown* thrown = caughtExceptions;
    if (thrown == nullptr) std::terminate();
    thrown->Rethrown = true;
    ++uncaughtExceptions;
    Throw(thrown);
}

void* __cxa_current_exception_type() {
    return caughtExceptions != nullptr ? const_cast<std::type_info*>(caughtExceptions->Type) : nullptr;
}

int __cxa_uncaught_exceptions() noexcept { return uncaughtExceptions; }

}  // extern "C"
