// The comparison of soft_extended_vectors_test.cpp as a program of its own, for where GoogleTest is not
// there (WebAssembly under Node):
//   soft_extended_vectors_check [VECTOR_FILE]    (standard input without a file)
// Prints "N passed, M failed" and the first differences; exits 0 only when every vector passed.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "soft_extended_vectors.h"

int main(int argc, char** argv) {
    using tarnvell::vectors::CheckVectors;
    using tarnvell::vectors::Outcome;
    if (argc > 2) {
        std::fprintf(stderr, "usage: %s [VECTOR_FILE]\n", argv[0]);
        return 2;
    }
    Outcome outcome;
    if (argc == 2) {
        std::ifstream file(argv[1]);
        if (!file) {
            std::fprintf(stderr, "cannot read %s\n", argv[1]);
            return 2;
        }
        outcome = CheckVectors(file);
    } else {
        outcome = CheckVectors(std::cin);
    }
    for (const std::string& failure : outcome.Failures)
        std::printf("FAIL %s\n", failure.c_str());
    std::printf("%zu passed, %zu failed\n", outcome.Passed, outcome.Failed);
    return outcome.Failed == 0 && outcome.Passed > 0 ? 0 : 1;
}
