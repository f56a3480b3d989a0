// SignalToTemperature on every graduation with arbitrary texts. Input: see ReadConversionInput
// (graduation byte, separator byte, text).
//
// Properties:
//  - "", "-" and "+" give Cleared; any other text fails with EConvertError (with the whole text in its
//    message) exactly when ParseNumber refuses it, and gives Converted or OutOfRange otherwise; no other
//    exception;
//  - OutOfRange exactly when the signal m lies below Smin or above Smax;
//  - Converted: the entry is found here by a plain binary search over the rising part of the table (the
//    dip entries below the graduation's dip threshold, B's from 0 °C to 40 °C, count only when equal to m). An entry
//    equal to m gives its temperature as a whole number ("-270", "0", "1765"); otherwise the text has at most four
//    decimals and, "" read as 0, is within 0.00005 °C and 1e-9 °C (arithmetic) of the straight line between the entry
//    before and the found entry.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "core/conversion.h"
#include "core/graduation_catalogue.h"
#include "core/number_text.h"
#include "fuzz_checks.h"

namespace tarnvell::fuzz {
namespace {

std::size_t FoundEntry(const Graduation& g, Extended m) {
    const auto table = g.Table;
    const std::size_t dip = DipEntryCount(g);
    for (std::size_t k = 0; k < dip; ++k) {
        if (table[k] == m) return k;
    }
    // From the first entry past the dip the table rises.
    return static_cast<std::size_t>(std::lower_bound(table.begin() + dip, table.end(), m) - table.begin());
}

void Check(const ConversionInput& in) {
    const Graduation& g = GraduationAt(in.Index);
    ConversionOutcome outcome;
    const std::optional<Extended> value =
        CheckOutcomeKind(in, SignalToTemperature, g.Smin, g.Smax, "Smin to Smax", outcome);
    if (!value) return;
    const Extended m = *value;

    const std::size_t found = FoundEntry(g, m);
    const long long foundTemperature = g.FirstTemperature + TableStep * static_cast<long long>(found);
    if (g.Table[found] == m) {
        if (outcome.Text != std::to_string(foundTemperature))
            Violation("an entry's value gives its temperature as a whole number", in.Text,
                      outcome.Text + " instead of " + std::to_string(foundTemperature));
        return;
    }
    const std::optional<Extended> reading =
        outcome.Text.empty() ? Extended(0) : ParseOrRefuse(outcome.Text, in.Separator);
    if (!reading) Violation("the temperature text is a number text", in.Text, outcome.Text);
    if (const std::size_t point = outcome.Text.find(in.Separator);
        point != std::string::npos && outcome.Text.size() - point - in.Separator.size() > 4)
        Violation("an interpolated temperature has at most four decimals", in.Text, outcome.Text);
    const Extended p = g.Table[found - 1], o = g.Table[found];
    const Extended line = static_cast<Extended>(foundTemperature - TableStep) + TableStep * (m - p) / (o - p);
    if (std::fabs(*reading - line) > 0.00005L + 1e-9L)
        Violation("the temperature lies on the line between the entry before and the found entry", in.Text,
                  outcome.Text + " instead of " + Show(line));
}

}  // namespace
}  // namespace tarnvell::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return tarnvell::fuzz::CheckConversionInput(data, size, tarnvell::fuzz::Check);
}
