#pragma once

#include <cstdlib>
#include <utility>

namespace tarnvell {

// Throws `error`. Code built without exceptions (the page's WebAssembly module, -fno-exceptions) ends
// the program here instead; its callers check beforehand what would be thrown (a graduation index, a
// decimal separator) or take the functions that report a failure as a value (TryParseNumber).
template <typename Error>
[[noreturn]] void Raise(Error&& error) {
#if defined(__cpp_exceptions)
    throw std::forward<Error>(error);
#else
    static_cast<void>(error);
    std::abort();
#endif
}

}  // namespace tarnvell
