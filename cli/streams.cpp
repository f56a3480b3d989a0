/*
 * Writes the program's output and its messages to file descriptors with plain write calls.
 * WriteAll throws OutputError when a write fails. MessageChannel gathers prefixed, escaped lines
 * in a pending buffer and writes them on Flush. After its first failed write it marks itself lost,
 * so later messages are dropped and nothing throws.
 */
#include "cli/streams.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/message_text.h"

namespace tarnvell::cli {
namespace {

constexpr std::string_view Prefix = "tarnvell-convert: ";

// Like WriteAll, but reports failure instead of throwing; `error` gets errno.
bool WriteAllOrFail(int fd, std::string_view data, int& error) noexcept {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            // An interrupted write is simply tried again.
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        // A partial write drops the bytes that went out and loops for the rest.
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

OutputError::OutputError(int error)
    : std::runtime_error(std::string("cannot write standard output: ") + std::strerror(error)), error_(error) {}

bool OutputError::BrokenPipe() const { return error_ == EPIPE; }

void WriteAll(int fd, std::string_view data) {
    int error = 0;
    if (!WriteAllOrFail(fd, data, error)) throw OutputError(error);
}

void MessageChannel::Add(std::string_view message) noexcept {
    if (lost_) return;
    try {
        std::string line(Prefix);
        line += EscapedForTerminal(message);
        line += '\n';
        pending_ += line;
    } catch (...) {  // out of memory: a short fixed line stands for the message, after those before it
        // Flushing first keeps the out-of-memory line after the messages added before it.
        Flush();
        int error = 0;
        constexpr std::string_view OutOfMemory = "tarnvell-convert: out of memory for a message\n";
        if (!lost_ && !WriteAllOrFail(fd_, OutOfMemory, error)) lost_ = true;
    }
}

void MessageChannel::Flush() noexcept {
    int error = 0;
    if (!lost_ && !WriteAllOrFail(fd_, pending_, error)) lost_ = true;
    // The buffer is emptied even when the write failed, so a lost channel holds no text.
    pending_.clear();
}

}  // namespace tarnvell::cli
