/*
 * Converts texts into output lines, one per text, from command-line arguments or from lines read
 * off a file descriptor. BatchConverter::Convert picks the sensor, reference-junction or
 * transmitter conversion by direction. ConvertInto turns that outcome, or its EConvertError, into
 * one output line and an optional message. ConvertStream splits the bytes it reads into lines and
 * hands them to a LineConversion, which gathers output and messages and writes them after each
 * read, messages first. A line longer than LongestLine is never held whole: it goes through
 * StartLongLine, ContinueLongLine and EndLongLine, in that order, and is refused.
 */
#include "cli/batch_conversion.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "cli/message_text.h"
#include "core/conversion.h"
#include "core/number_text.h"

namespace tarnvell::cli {
namespace {

// Size of the first read buffer. Its growth is capped at LongestLine plus this much, so a line of
// up to LongestLine bytes, with its line ending, fits whole in the buffer and still leaves room
// for a further read.
constexpr std::size_t ReadSize = 1 << 16;
// Output and messages are written once this much has gathered, and at the end of every read.
constexpr std::size_t WriteSize = 1 << 16;

// Only one carriage return is removed, the one just before where the line feed was; "1.5\r\r"
// keeps its first one.
std::string_view WithoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// The lines of one stream in order: converted into the output, or refused with a message.
class LineConversion {
public:
    LineConversion(const BatchConverter& converter, int out, MessageChannel& messages)
        : converter_(converter), out_(out), messages_(messages) {}

    // Takes a whole line without its line feed. Its length is judged without the carriage return,
    // so LongestLine bytes plus "\r" still convert. A longer line that arrived whole is started
    // and ended as a long line at once, and StartLongLine counts its line number.
    void Line(std::string_view line) {
        const std::string_view text = WithoutCarriageReturn(line);
        if (text.size() > LongestLine) {
            StartLongLine(line);
            EndLongLine();
            return;
        }
        // Numbers start at 1 and count each line, refused or not, so a message names the input
        // line it came from.
        ++lineNumber_;
        const LineMessage message = converter_.ConvertInto(text, output_);
        if (message.Refused) {
            Refuse(message.Text);
        } else if (!message.Text.empty()) {
            messages_.Add("line " + std::to_string(lineNumber_) + ": " + message.Text);
        }
        // Pending messages count towards the threshold too, so a single read holding many lines
        // cannot make either buffer grow without bound.
        if (output_.size() + messages_.PendingSize() >= WriteSize) Flush();
    }

    // A line found to be longer than LongestLine; `start` is all of it read so far.
    void StartLongLine(std::string_view start) {
        ++lineNumber_;
        // At most LongestLine bytes are copied and parsed. StopInLongText gives their full size
        // when no stop is found among them.
        longLineStart_.assign(start.substr(0, std::min(start.size(), LongestLine)));
        longLineStop_ = converter_.StopInLongText(longLineStart_);
        // Only what a message quotes is kept: the start, and the stop with a little beyond it (a whole
        // character more).
        const std::size_t quoted = ExcerptPart + 4;
        // The stop lies within the copy only when it is smaller than the copy's size.
        const bool stopSeen = longLineStop_ < longLineStart_.size();
        // Example: with the stop at byte 3, the first 3 + quoted bytes stay. With no stop seen,
        // only the first quoted bytes stay.
        longLineStart_.resize(std::min(longLineStart_.size(), stopSeen ? longLineStop_ + quoted : quoted));
        // Frees the capacity of the copy, which can be up to LongestLine bytes, so only the
        // excerpt stays in memory while the rest of the line is read.
        longLineStart_.shrink_to_fit();
        longLineEnd_.clear();
        // The start is passed on as well, so a line that ends within this chunk still has its last
        // bytes for the message.
        ContinueLongLine(start);
    }

    // Keeps the last EndKept bytes of all the chunks seen so far. Only what the message needs
    // stays, however many chunks the line spans.
    void ContinueLongLine(std::string_view more) {
        constexpr std::size_t EndKept = ExcerptPart + 4;  // one more character, for a carriage return
        if (more.size() >= EndKept) {
            // A chunk at least EndKept long replaces whatever was kept.
            longLineEnd_.assign(more.substr(more.size() - EndKept));
        } else {
            longLineEnd_ += more;
            // A shorter chunk is appended and the oldest bytes are dropped. With k bytes kept and
            // a chunk of m, the first k + m − EndKept go when that is above zero.
            if (longLineEnd_.size() > EndKept) longLineEnd_.erase(0, longLineEnd_.size() - EndKept);
        }
    }

    void EndLongLine() {
        // The refused line still gets its empty output line, so output stays aligned with input.
        output_ += '\n';
        Refuse("longer than " + std::to_string(LongestLine) + " bytes, not converted: '" +
               ExcerptOfLongLine(longLineStart_, longLineStop_, WithoutCarriageReturn(longLineEnd_)) + "'");
        longLineStart_.clear();
        // Releases the excerpt's memory until the next long line.
        longLineStart_.shrink_to_fit();
    }

    // Messages first, so that a reader of both streams sees a line's message before the lines after it.
    void Flush() {
        messages_.Flush();
        WriteAll(out_, output_);
        output_.clear();
    }

    // Status is ExitTextsRefused once any line was refused; saturation notes leave it unchanged.
    int Status() const { return refused_ ? ExitTextsRefused : ExitConverted; }

private:
    void Refuse(const std::string& error) {
        messages_.Add("line " + std::to_string(lineNumber_) + ": " + error);
        refused_ = true;
    }

    const BatchConverter& converter_;
    int out_;
    MessageChannel& messages_;
    std::size_t lineNumber_ = 0;
    bool refused_ = false;
    std::string output_;
    std::string longLineStart_;
    std::size_t longLineStop_ = 0;
    std::string longLineEnd_;
};

}  // namespace

BatchConverter::BatchConverter(Sensor sensor, Direction way, TemperatureUnit unit, std::string separator,
                               std::optional<ReferenceJunction> junction, std::string outOfRangeText,
                               std::optional<Transmitter> transmitter, std::string failureText)
    : sensor_(std::move(sensor)),
      way_(way),
      unit_(unit),
      separator_(std::move(separator)),
      junction_(std::move(junction)),
      outOfRangeText_(std::move(outOfRangeText)),
      transmitter_(std::move(transmitter)),
      failureText_(std::move(failureText)) {}

LoopOutcome BatchConverter::Convert(std::string_view text) const {
    switch (way_) {
        case Direction::ToCurrent:
            // optional::value() throws std::bad_optional_access when no transmitter was given. The
            // three current directions depend on one being set.
            return ValueOrRaise(transmitter_.value().TryToCurrent(text, unit_, separator_));
        case Direction::FromCurrent:
            return ValueOrRaise(transmitter_.value().TryFromCurrent(text, unit_, separator_));
        case Direction::CurrentToSignal:
            return ValueOrRaise(transmitter_.value().TryCurrentToSignal(text, separator_, junction_));
        // The terminals' temperature changes no slope: E(t) − E(T) rises with t as E(t) does.
        case Direction::Sensitivity:
            return {sensor_.ToSensitivity(text, unit_, separator_)};
        case Direction::ToSignal:
        case Direction::ToTemperature:
            break;
    }
    // With a reference junction, both the signal and the temperature direction go through it;
    // without one, the sensor converts directly.
    if (junction_) {
        return {way_ == Direction::ToSignal ? junction_->MeasuredEmf(text, unit_, separator_)
                                            : junction_->HotEndTemperature(text, unit_, separator_)};
    }
    return {way_ == Direction::ToSignal ? sensor_.ToSignal(text, unit_, separator_)
                                        : sensor_.ToTemperature(text, unit_, separator_)};
}

// Exactly one output line is appended per call, so output and input stay in step whatever happens.
LineMessage BatchConverter::ConvertInto(std::string_view text, std::string& out) const {
    try {
        const LoopOutcome loop = Convert(text);
        const ConversionOutcome& outcome = loop.Outcome;
        // A failed loop writes failureText_ whatever kind the outcome has.
        if (loop.Current == LoopCurrent::Failure) {
            out += failureText_;
        } else {
            // A value out of range writes the configured text in place of the outcome's own.
            out += outcome.Kind == OutcomeKind::OutOfRange ? std::string_view(outOfRangeText_) : outcome.ShownText();
        }
        out += '\n';
        // Notes come only for a converted outcome, and Refused stays false, so a saturated current
        // keeps the exit status at ExitConverted.
        if (outcome.Kind == OutcomeKind::Converted && loop.Current == LoopCurrent::SaturatedLow)
            return {"saturated: below 4 mA, below the transmitter's range (NE 43)"};
        if (outcome.Kind == OutcomeKind::Converted && loop.Current == LoopCurrent::SaturatedHigh)
            return {"saturated: above 20 mA, above the transmitter's range (NE 43)"};
        return {};
    } catch (const EConvertError& error) {
        // A text that is no number leaves an empty output line; its message is returned as
        // refused.
        out += '\n';
        // The same message, for the text cut down to what a reader needs.
        return {ShortenedMessage(error), true};
    }
}

// Parses `start` only to learn where it stops being a number. A parse that succeeds means no stop
// lies within `start`, which is reported as start.size().
std::size_t BatchConverter::StopInLongText(std::string_view start) const {
    try {
        ParseNumber(start, separator_);
    } catch (const EConvertError& error) {
        return error.StopsAt();
    }
    return start.size();
}

int ConvertStream(const BatchConverter& converter, int in, int out, MessageChannel& messages) {
    // Lines are converted, and written, in the order they are read.
    LineConversion lines(converter, out, messages);
    std::vector<char> buffer(ReadSize);
    std::size_t pending = 0;  // bytes of an unfinished line kept at the front of the buffer
    bool inLongLine = false;  // the unfinished line is too long; its bytes are no longer kept
    for (;;) {
        // The buffer is full with an unfinished line, so it doubles up to the cap: 65536, 131072
        // and so on to 1048576, then min(2097152, 1114112) = 1114112. Pending never exceeds
        // LongestLine + 1 after a read, so the cap leaves room to read.
        if (pending == buffer.size()) buffer.resize(std::min(2 * buffer.size(), LongestLine + ReadSize));
        const ssize_t got = ::read(in, buffer.data() + pending, buffer.size() - pending);
        if (got < 0) {
            // A read interrupted by a signal is retried.
            if (errno == EINTR) continue;
            // errno is saved before Flush, whose writes could change it. What was converted is
            // written out before the throw.
            const int error = errno;
            lines.Flush();
            throw std::runtime_error(std::string("cannot read standard input: ") + std::strerror(error));
        }
        // A read of zero bytes is the end of the input.
        if (got == 0) break;
        const char* data = buffer.data();
        const std::size_t filled = pending + static_cast<std::size_t>(got);
        std::size_t start = 0;
        // The search starts past the pending bytes, which an earlier read already scanned and
        // found without a line feed.
        while (const void* found =
                   std::memchr(data + std::max(start, pending), '\n', filled - std::max(start, pending))) {
            const auto end = static_cast<std::size_t>(static_cast<const char*>(found) - data);
            const std::string_view line(data + start, end - start);
            // A long line that ends in this read gets its last bytes before it is refused.
            if (inLongLine) {
                lines.ContinueLongLine(line);
                lines.EndLongLine();
                inLongLine = false;
            } else {
                lines.Line(line);
            }
            // The next line begins just past the line feed.
            start = end + 1;
        }
        pending = filled - start;
        const std::string_view rest(data + start, pending);
        if (inLongLine) {
            lines.ContinueLongLine(rest);
            // A long line's bytes are not kept in the buffer once its end has been taken.
            pending = 0;
        } else if (pending > LongestLine + 1) {  // + 1: a carriage return may still end the line
            lines.StartLongLine(rest);
            inLongLine = true;
            pending = 0;
        } else {
            // The unfinished line moves to the front so the next read appends to it.
            std::memmove(buffer.data(), rest.data(), pending);
        }
        // Writing after each read lets output follow input as lines arrive, for example from a
        // pipe.
        lines.Flush();
    }
    // At end of input, a last line without a line feed still counts.
    if (inLongLine) {
        lines.EndLongLine();
    } else if (pending > 0) {
        lines.Line(std::string_view(buffer.data(), pending));
    }
    lines.Flush();
    return lines.Status();
}

// Output is gathered in memory and written once, after the messages. Any refused text sets the
// status to ExitTextsRefused, while notes do not.
int ConvertTexts(const BatchConverter& converter, const std::vector<std::string>& texts, int out,
                 MessageChannel& messages) {
    int status = ExitConverted;
    std::string output;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const LineMessage message = converter.ConvertInto(texts[i], output);
        // Arguments are numbered from 1, counting only the texts, not the options or the
        // graduation.
        if (!message.Text.empty()) messages.Add("argument " + std::to_string(i + 1) + ": " + message.Text);
        if (message.Refused) status = ExitTextsRefused;
    }
    messages.Flush();
    WriteAll(out, output);
    return status;
}

}  // namespace tarnvell::cli
