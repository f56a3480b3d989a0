/*
 * Answers --help and --version before any window or display exists. The arguments are scanned in
 * order, and the first of these words found decides the answer. Every other argument is skipped
 * and left to Qt.
 */
#include "app/command_line.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "core/program_version.h"

namespace tarnvell::ui {
namespace {

constexpr std::string_view Usage = R"(Usage: tarnvell [--help | --version]

Opens the Tarnvell window: pick a thermocouple or resistance-thermometer graduation, type a
temperature in °C and read the EMF (mV) or the resistance (Ω), or type a signal and read the
temperature. F1 shows the About window. Qt's own options (-platform, -display and others) are
passed on to Qt.

  --help, -h   print this text and exit
  --version    print the program's name and version and exit

The command-line converter tarnvell-convert converts with the same tables for scripts
(tarnvell-convert --help).
)";

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv) {
    // Starts at 1 to pass over the program name, so with no arguments the loop never runs and the
    // window starts. For `tarnvell -platform xcb -h`, the first two arguments are skipped and the
    // usage is printed.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        std::string answer;
        if (argument == "--help" || argument == "-h") {
            answer = Usage;
        } else if (argument == "--version") {
            answer = "tarnvell " + std::string(ProgramVersion) + '\n';
        } else {
            continue;
        }
        const bool written = std::fwrite(answer.data(), 1, answer.size(), stdout) == answer.size();
        // fflush is evaluated first in the &&, so it runs even after a short write. The status is
        // 1 when either step fails, and 0 otherwise.
        return std::fflush(stdout) == 0 && written ? 0 : 1;
    }
    return std::nullopt;
}

}  // namespace tarnvell::ui
