#pragma once

// The x87's results on a grid of operands (soft_extended_vectors.txt, written by
// tools/soft_extended_vectors) against SoftExtended, bit for bit. Shared by the unit test and by the
// standalone program that runs the same comparison where GoogleTest is not there (WebAssembly).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvell::vectors {

// What reading the vectors found, for the lines of one kind ('u', 'b', 'i', 'd', 'f'; 0 for all).
struct Outcome {
    std::size_t Passed = 0;
    std::size_t Failed = 0;
    // "line 12: b 3FFF:… 3FBF:…: sum 3FFF:8000000000000001, the x87 3FFF:8000000000000000", one for
    // each result that differs or line that cannot be read, the first `keep` of them.
    std::vector<std::string> Failures;
};

// `text` is the whole file. (No streams here: the WebAssembly build links no iostreams.)
Outcome CheckVectors(std::string_view text, char kind = 0, std::size_t keep = 20);

}  // namespace tarnvell::vectors
