/*
 * Checks SoftExtended bit for bit against x87 results written as text lines. CheckVectors splits
 * the text into lines and skips empty lines, lines starting with '#' and lines of other kinds. It
 * splits each remaining line into space-separated fields and hands them to the checker named by
 * the first field. Each checker parses its operands, computes the soft results and passes each
 * one, with the recorded x87 field, to a LineCheck. The LineCheck parses that field and keeps a
 * message when the field is unreadable or the results differ. A line passes only when its
 * LineCheck kept no message.
 */
#include "soft_extended_vectors.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "core/extended.h"
#include "core/soft_extended.h"

namespace tarnvell::vectors {
namespace {

// Writes the sign-and-exponent as 4 hex digits, a colon, then the significand as 16 digits (e.g.
// 3FFF:8000000000000000). This is the layout ParseValue reads, so equal strings mean equal 80-bit
// encodings. The 24-byte buffer holds the 21 characters and the terminator.
std::string Show(SoftExtended value) {
    char text[24];
    std::snprintf(text, sizeof text, "%04X:%016llX", value.SignAndExponent(),
                  static_cast<unsigned long long>(value.Significand()));
    return text;
}

std::string Hex(std::uint64_t value, int digits) {
    char text[20];
    std::snprintf(text, sizeof text, "%0*llX", digits, static_cast<unsigned long long>(value));
    return text;
}

// Accepts exactly `digits` uppercase hex characters, so lowercase text fails. At most 16 digits
// are read, so the 64-bit value cannot overflow.
bool ParseHex(std::string_view text, std::size_t digits, std::uint64_t& value) {
    if (text.size() != digits) return false;
    value = 0;
    for (const char c : text) {
        int digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return false;
        }
        value = value << 4 | static_cast<std::uint64_t>(digit);
    }
    return true;
}

// "SSSS:MMMMMMMMMMMMMMMM"
bool ParseValue(std::string_view text, SoftExtended& value) {
    // The text must be exactly 21 characters with the colon at index 4: 4 digits, ':', 16 digits.
    std::uint64_t signAndExponent = 0, significand = 0;
    if (text.size() != 21 || text[4] != ':' || !ParseHex(text.substr(0, 4), 4, signAndExponent) ||
        !ParseHex(text.substr(5), 16, significand))
        return false;
    value = SoftExtended::FromBits(static_cast<std::uint16_t>(signAndExponent), significand);
    return true;
}

char Class(SoftExtended value) {
    // NaN is tested before infinity, and zero before subnormal, so each value gets exactly one
    // letter.
    if (IsNaN(value)) return 'q';
    if (IsInf(value)) return 'i';
    if (value == SoftExtended(0)) return 'z';
    return IsSubnormal(value) ? 's' : 'n';
}

char Order(SoftExtended a, SoftExtended b) {
    // 'u' results when none of <, == and > holds, as for unordered operands. For example, when a <
    // b, a <= b must be true, a >= b false and a != b true; otherwise the result is '?'.
    const char order = a < b ? '<' : a == b ? '=' : a > b ? '>' : 'u';
    // The other comparisons must tell the same.
    const bool consistent = (a <= b) == (order == '<' || order == '=') && (a >= b) == (order == '>' || order == '=') &&
                            (a != b) == (order != '=');
    return consistent ? order : '?';
}

// One line's results, each compared with what the x87 gave.
class LineCheck {
public:
    // line_ only views the line, so the text it points into must outlive the check.
    LineCheck(std::size_t number, std::string_view line) : number_(number), line_(line) {}

    void Value(const char* what, SoftExtended soft, std::string_view x87) {
        SoftExtended expected;
        if (!ParseValue(x87, expected)) return Unreadable(x87);
        // Comparing the formatted encodings checks every bit rather than using ==, under which
        // equal encodings need not compare equal.
        if (Show(soft) != Show(expected)) Differs(what, Show(soft), x87);
    }
    void Bits(const char* what, std::uint64_t soft, std::string_view x87, int digits) {
        std::uint64_t expected = 0;
        if (!ParseHex(x87, static_cast<std::size_t>(digits), expected)) return Unreadable(x87);
        if (soft != expected) Differs(what, Hex(soft, digits), x87);
    }
    void Letter(const char* what, char soft, std::string_view x87) {
        if (x87.size() != 1) return Unreadable(x87);
        if (soft != x87[0]) Differs(what, std::string(1, soft), x87);
    }
    void Unreadable(std::string_view field) { Fail("cannot read \"" + std::string(field) + "\""); }
    void Fail(const std::string& message) { messages_.push_back("line " + std::to_string(number_) + ": " + message); }

    const std::vector<std::string>& Messages() const { return messages_; }

private:
    void Differs(const char* what, const std::string& soft, std::string_view x87) {
        // A binary line's operands take 45 characters: "b " plus 21 plus a space plus 21. Other
        // kinds end at the first space after index 2, or at the end of the line if there is none.
        const std::string_view operands = line_.substr(0, line_[0] == 'b' ? 45 : line_.find(' ', 2));
        Fail(std::string(operands) + ": " + what + " " + soft + ", the x87 " + std::string(x87));
    }

    std::size_t number_;
    std::string_view line_;
    std::vector<std::string> messages_;
};

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (at < line.size()) {
        // find gives npos after the last space, and min caps it at the line's end. Runs of spaces
        // yield no empty fields, so "u  X" gives "u" and "X".
        const std::size_t end = std::min(line.find(' ', at), line.size());
        if (end > at) fields.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return fields;
}

void CheckUnary(const std::vector<std::string_view>& f, LineCheck& check) {
    SoftExtended a;
    // Eleven fields: the kind letter, the operand, and nine results.
    if (f.size() != 11 || !ParseValue(f[1], a)) return check.Fail("a unary vector needs a value and 9 results");
    check.Letter("class", Class(a), f[2]);
    check.Value("square root", Sqrt(a), f[3]);
    check.Value("nearbyint", RoundToIntegral(a), f[4]);
    // Integer results are compared as two's-complement bits, so -1 is FFFFFFFFFFFFFFFF.
    check.Bits("llrint", static_cast<std::uint64_t>(RoundToInt64(a)), f[5], 16);
    check.Bits("int64", static_cast<std::uint64_t>(static_cast<std::int64_t>(a)), f[6], 16);
    check.Bits("int32", static_cast<std::uint32_t>(static_cast<std::int32_t>(a)), f[7], 8);
    // A "-" field means no x87 result was recorded, and the check is skipped.
    if (f[8] != "-") check.Bits("uint64", static_cast<std::uint64_t>(a), f[8], 16);
    check.Bits("double", std::bit_cast<std::uint64_t>(static_cast<double>(a)), f[9], 16);
    check.Bits("float", std::bit_cast<std::uint32_t>(static_cast<float>(a)), f[10], 8);
}

void CheckBinary(const std::vector<std::string_view>& f, LineCheck& check) {
    SoftExtended a, b;
    if (f.size() != 9 || !ParseValue(f[1], a) || !ParseValue(f[2], b))
        return check.Fail("a binary vector needs two values and 6 results");
    check.Value("sum", a + b, f[3]);
    check.Value("difference", a - b, f[4]);
    check.Value("product", a * b, f[5]);
    check.Value("quotient", a / b, f[6]);
    check.Letter("order", Order(a, b), f[7]);
    if (f[8] != "-") check.Value("nextafter", NextAfter(a, b), f[8]);
}

void CheckFromInteger(const std::vector<std::string_view>& f, LineCheck& check) {
    std::uint64_t n = 0;
    if (f.size() != 4 || !ParseHex(f[1], 16, n)) return check.Fail("an integer vector needs 64 bits and 2 results");
    // The same 64 bits are read once as signed and once as unsigned.
    check.Value("from int64", SoftExtended(static_cast<std::int64_t>(n)), f[2]);
    check.Value("from uint64", SoftExtended(n), f[3]);
}

void CheckFromBinary(const std::vector<std::string_view>& f, LineCheck& check, bool isDouble) {
    std::uint64_t raw = 0;
    if (f.size() != 3 || !ParseHex(f[1], isDouble ? 16 : 8, raw))
        return check.Fail("a conversion vector needs bits and a result");
    if (isDouble) {
        check.Value("from double", SoftExtended(std::bit_cast<double>(raw)), f[2]);
    } else {
        check.Value("from float", SoftExtended(std::bit_cast<float>(static_cast<std::uint32_t>(raw))), f[2]);
    }
}

}  // namespace

Outcome CheckVectors(std::string_view text, char kind, std::size_t keep) {
    Outcome outcome;
    std::size_t number = 0;
    while (!text.empty()) {
        // Skipped lines are counted too, so the messages carry the file's own line numbers.
        ++number;
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        // For a last line without '\n', end is the text size; min keeps remove_prefix within the
        // text.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.empty() || line[0] == '#') continue;
        // The filter looks only at the first character, so a line such as "bx …" passes the 'b'
        // filter and then fails as an unknown kind.
        if (kind != 0 && line[0] != kind) continue;
        LineCheck check(number, line);
        const std::vector<std::string_view> f = Fields(line);
        if (f.empty()) {
            check.Fail("a blank line");
        } else if (f[0] == "u") {
            CheckUnary(f, check);
        } else if (f[0] == "b") {
            CheckBinary(f, check);
        } else if (f[0] == "i") {
            CheckFromInteger(f, check);
        } else if (f[0] == "d" || f[0] == "f") {
            CheckFromBinary(f, check, f[0] == "d");
        } else {
            check.Fail("no vector kind \"" + std::string(f[0]) + "\"");
        }
        if (check.Messages().empty()) {
            // Each line counts once, whatever number of messages it kept.
            ++outcome.Passed;
        } else {
            ++outcome.Failed;
            for (const std::string& message : check.Messages()) {
                // Messages past `keep` are dropped, but their lines still count as failed.
                if (outcome.Failures.size() < keep) outcome.Failures.push_back(message);
            }
        }
    }
    return outcome;
}

}  // namespace tarnvell::vectors
