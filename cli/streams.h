#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tarnvell::cli {

// The exit statuses of tarnvell-convert.
inline constexpr int ExitConverted = 0;     // every text converted
inline constexpr int ExitTextsRefused = 1;  // some texts were no numbers or too long; the rest converted
inline constexpr int ExitUsage = 2;         // a wrong graduation, option or value; no output
inline constexpr int ExitInputOutput = 3;   // reading, writing or memory failed; the output may be cut short

// Standard output could not be written.
class OutputError : public std::runtime_error {
public:
    explicit OutputError(int error);
    // The reader has gone away.
    bool BrokenPipe() const;

private:
    int error_;
};

// Writes all of `data` to a file descriptor, retrying after interruptions and partial writes; throws
// OutputError when the system refuses.
void WriteAll(int fd, std::string_view data);

// The messages of a run on standard error. Their loss must never stop the output: a message that
// cannot be written (the descriptor closed, the disk full, the reader gone) is dropped, later ones
// are not tried, and Lost() tells.
class MessageChannel {
public:
    explicit MessageChannel(int fd) : fd_(fd) {}

    // Adds a message line, "tarnvell-convert: " and `message` with control characters and invalid
    // UTF-8 escaped (EscapedForTerminal).
    void Add(std::string_view message) noexcept;
    // Writes the lines added since the last call.
    void Flush() noexcept;
    void Write(std::string_view message) noexcept {
        Add(message);
        Flush();
    }
    std::size_t PendingSize() const { return pending_.size(); }
    bool Lost() const { return lost_; }

private:
    int fd_;
    std::string pending_;
    bool lost_ = false;
};

}  // namespace tarnvell::cli
