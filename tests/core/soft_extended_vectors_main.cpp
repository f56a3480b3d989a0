// The comparison of soft_extended_vectors_test.cpp as a program of its own, for where GoogleTest is not
// there (WebAssembly under Node):
//   soft_extended_vectors_check [VECTOR_FILE]    (standard input without a file)
// Prints "N passed, M failed" and the first differences; exits 0 only when every vector passed.
#include <cstdio>
#include <string>

#include "soft_extended_vectors.h"

namespace {

bool ReadAll(std::FILE* file, std::string& text) {
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, got);
    return !std::ferror(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: %s [VECTOR_FILE]\n", argv[0]);
        return 2;
    }
    std::FILE* file = argc == 2 ? std::fopen(argv[1], "rb") : stdin;
    std::string text;
    if (file == nullptr || !ReadAll(file, text)) {
        std::fprintf(stderr, "cannot read %s\n", argc == 2 ? argv[1] : "standard input");
        return 2;
    }
    const tarnvell::vectors::Outcome outcome = tarnvell::vectors::CheckVectors(text);
    for (const std::string& failure : outcome.Failures)
        std::printf("FAIL %s\n", failure.c_str());
    std::printf("%zu passed, %zu failed\n", outcome.Passed, outcome.Failed);
    return outcome.Failed == 0 && outcome.Passed > 0 ? 0 : 1;
}
