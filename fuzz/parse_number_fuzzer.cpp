// ParseNumber on arbitrary bytes, read with ".", "," and a two-byte separator (U+066B).
//
// Properties, for every text and separator:
//  - a value is finite, or the error is EConvertError with the whole text in its message; nothing else;
//  - accepted texts follow the grammar (read here independently); within it only a value beyond the
//    80-bit range is refused: certainly from 10^4933 on, never below 10^4932;
//  - a "-" sign gives a negative value, zero included, and only it does;
//  - up to 19 digits and a decimal exponent within ±27 give the nearest 80-bit value, as strtold does;
//    longer texts and larger exponents, where the value is normal, lie within the roundings that the
//    digit-by-digit reading and the power of ten allow of it (two per digit past the 19th, sixteen more);
//  - FormatGeneral of the value reads back to a value that formats to the same text; the one exception
//    is a value within the 15-digit rounding of the smallest normal value, whose text reads back as a
//    denormal (and a denormal prints as "0");
//  - for a decimal of at most 15 significant digits whose value reads back in one correctly rounded step
//    (see ExactlyRoundTrips) FormatGeneral reads back to the very value; only the sign of zero is lost;
//  - blanks around a text change nothing; "." read as "," in a text without "," changes nothing.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "fuzz_checks.h"

namespace tarnvell::fuzz {
namespace {

constexpr std::string_view Separators[] = {".", ",", "\u066B"};

bool SameOutcome(const std::optional<Extended>& a, const std::optional<Extended>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (*a == *b && std::signbit(*a) == std::signbit(*b));
}

std::string Outcome(const std::optional<Extended>& value) { return value ? Show(*value) : "refused"; }

// Whether the general text of a decimal of N·10^k (N without trailing zeros) reads back in one correctly
// rounded step: N has at most 15 digits, so it is exact; the text's own exponent is k in scientific form
// and minus its decimals (at most 18) in fixed form; 10^27 is the largest exact power of ten.
bool ExactlyRoundTrips(const NumberSyntax& syntax) {
    const std::string& digits = syntax.Significant;
    const std::size_t trailingZeros = digits.empty() ? 0 : digits.size() - 1 - digits.find_last_not_of('0');
    const long long k = syntax.Exponent + static_cast<long long>(trailingZeros);
    return digits.size() - trailingZeros <= 15 && std::llabs(k) <= 27;
}

void CheckFormatRoundTrip(std::string_view text, std::string_view separator, const NumberSyntax& syntax, Extended value,
                          bool nearest) {
    const std::string general = FormatGeneral(value, separator);
    const std::optional<Extended> again = ParseOrRefuse(general, separator);
    if (!again) Violation("the general text of a value is a number text", text, general);
    if (general != "0" && *again == 0) Violation("only \"0\" reads back as zero", text, general);

    if (std::fpclassify(*again) == FP_SUBNORMAL) {
        const Extended smallestNormal = std::numeric_limits<Extended>::min();
        if (std::fabs(value) >= smallestNormal * (1 + 1e-14L))
            Violation("only a value at the edge of the normal range reads back as a denormal", text,
                      Show(value) + " -> " + general);
    } else if (const std::string twice = FormatGeneral(*again, separator); twice != general) {
        Violation("format, parse, format gives the same text", text, general + " -> " + twice);
    }

    if (nearest && ExactlyRoundTrips(syntax) && *again != value)
        Violation("a short decimal reads back from its general text unchanged", text,
                  Show(value) + " -> " + general + " -> " + Show(*again));
}

void CheckText(std::string_view text, std::string_view separator) {
    const std::optional<Extended> parsed = ParseOrRefuse(text, separator);

    const std::string padded = " " + std::string(text) + " ";
    if (!SameOutcome(parsed, ParseOrRefuse(padded, separator)))
        Violation("blanks around a text change nothing", text, Outcome(parsed));

    const NumberSyntax syntax = ReadNumberSyntax(text, separator);
    if (!syntax.Valid) {
        if (parsed) Violation("a text outside the grammar is refused", text, Show(*parsed));
        return;
    }
    const auto digits = static_cast<long long>(syntax.Significant.size());
    const long long decade = digits - 1 + syntax.Exponent;  // of M · 10^e when M is not zero
    if (!parsed && (digits == 0 || (digits <= 4932 && decade <= 4931)))
        Violation("a number text below 10^4932 is accepted", text);
    if (parsed && (digits >= 4934 || (digits > 0 && decade >= 4933)))
        Violation("a number text from 10^4933 on is refused", text, Show(*parsed));
    if (!parsed) return;
    const Extended value = *parsed;

    if (std::signbit(value) != syntax.Negative)
        Violation("a minus sign and only a minus sign gives a negative value", text, Show(value));

    const std::string decimal = std::string(syntax.Negative ? "-" : "") + (digits ? syntax.Significant : "0") + "e" +
                                std::to_string(syntax.Exponent);
    const Extended expected = CorrectlyRounded(decimal);
    // M of up to 19 digits is exact, and so is 10^|e| up to 10^27: one correctly rounded operation.
    const bool nearest = digits <= 19 && std::llabs(syntax.Exponent) <= 27;
    if (nearest && value != expected)
        Violation("an ordinary decimal gives the nearest 80-bit value", text,
                  Show(value) + " instead of " + Show(expected));
    // Otherwise each digit past the 19th rounds M twice, and the power of ten takes up to three rounded
    // factors, each a rounded constant. Where the result is normal that bounds its relative error. (From
    // |e| = 5120 on the largest factor, 10^(512·k) for k >= 10, is itself beyond the range.)
    const bool normal = std::isfinite(expected) && std::fabs(expected) >= std::numeric_limits<Extended>::min();
    if (!nearest && normal && std::llabs(syntax.Exponent) < 5120) {
        const Extended roundings = 2 * std::max(0LL, digits - 19) + 16;
        if (std::fabs(value - expected) > roundings * 0x1p-64L * std::fabs(expected))
            Violation("a long decimal gives a value within its roundings of the exact one", text,
                      Show(value) + " instead of " + Show(expected));
    }

    CheckFormatRoundTrip(text, separator, syntax, value, nearest);
}

}  // namespace
}  // namespace tarnvell::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnvell::fuzz;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        for (const std::string_view separator : Separators)
            CheckText(text, separator);

        // The separator is only a character: a text without "," reads with "," where it had ".".
        if (text.find(',') == std::string_view::npos) {
            std::string swapped(text);
            for (char& c : swapped) {
                if (c == '.') c = ',';
            }
            if (!SameOutcome(ParseOrRefuse(text, "."), ParseOrRefuse(swapped, ",")))
                Violation("a text reads the same with \",\" in place of \".\"", text);
        }
    } catch (const std::exception& error) {
        Violation("no exception but EConvertError", text, error.what());
    }
    return 0;
}
