#include "cli/batch_conversion.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "core/conversion.h"
#include "core/number_text.h"

namespace tarnvell::cli {
namespace {

constexpr std::size_t ReadSize = 1 << 16;

std::string ErrorLine(std::string_view where, std::size_t number, const std::string& message) {
    return "tarnvell-convert: " + std::string(where) + ' ' + std::to_string(number) + ": " + message + '\n';
}

}  // namespace

BatchConverter::BatchConverter(SensorType sensor, Direction way, TemperatureUnit unit, std::string separator,
                               std::optional<ReferenceJunction> junction)
    : sensor_(std::move(sensor)),
      way_(way),
      unit_(unit),
      separator_(std::move(separator)),
      junction_(std::move(junction)) {}

ConversionOutcome BatchConverter::Convert(std::string_view text) const {
    if (junction_) {
        return way_ == Direction::ToSignal ? junction_->MeasuredEmf(text, separator_)
                                           : junction_->HotEndTemperature(text, separator_);
    }
    return way_ == Direction::ToSignal ? sensor_.ToSignal(text, unit_, separator_)
                                       : sensor_.ToTemperature(text, unit_, separator_);
}

std::string BatchConverter::ConvertInto(std::string_view text, std::string& out) const {
    try {
        const ConversionOutcome outcome = Convert(text);
        out += outcome.ShownText();
        out += '\n';
        return {};
    } catch (const EConvertError& error) {
        out += '\n';
        return error.Message();
    }
}

void WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error(std::string("cannot write: ") + std::strerror(errno));
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
}

int ConvertStream(const BatchConverter& converter, int in, int out, int err) {
    std::vector<char> buffer(ReadSize);
    std::size_t pending = 0;  // bytes of an unfinished line kept at the front of the buffer
    std::size_t lineNumber = 0;
    int status = 0;
    std::string output;
    std::string errors;
    auto convertLine = [&](std::string_view line) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string error = converter.ConvertInto(line, output);
        if (!error.empty()) {
            errors += ErrorLine("line", lineNumber, error);
            status = 1;
        }
    };
    for (;;) {
        if (pending == buffer.size()) buffer.resize(buffer.size() * 2);  // a line longer than the buffer
        const ssize_t got = ::read(in, buffer.data() + pending, buffer.size() - pending);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error(std::string("cannot read standard input: ") + std::strerror(errno));
        }
        if (got == 0) break;
        const std::size_t filled = pending + static_cast<std::size_t>(got);
        std::size_t start = 0;
        for (std::size_t i = pending; i < filled; ++i) {
            if (buffer[i] != '\n') continue;
            convertLine(std::string_view(buffer.data() + start, i - start));
            start = i + 1;
        }
        pending = filled - start;
        std::memmove(buffer.data(), buffer.data() + start, pending);
        WriteAll(err, errors);
        WriteAll(out, output);
        errors.clear();
        output.clear();
    }
    if (pending > 0) convertLine(std::string_view(buffer.data(), pending));
    WriteAll(err, errors);
    WriteAll(out, output);
    return status;
}

int ConvertTexts(const BatchConverter& converter, const std::vector<std::string>& texts, int out, int err) {
    int status = 0;
    std::string output;
    std::string errors;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string error = converter.ConvertInto(texts[i], output);
        if (!error.empty()) {
            errors += ErrorLine("argument", i + 1, error);
            status = 1;
        }
    }
    WriteAll(err, errors);
    WriteAll(out, output);
    return status;
}

}  // namespace tarnvell::cli
