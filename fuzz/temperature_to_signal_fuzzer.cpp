// TemperatureToSignal on every graduation with arbitrary texts, and its signal text read back by
// SignalToTemperature. Input: see ReadConversionInput (graduation byte, separator byte, text).
//
// Properties:
//  - "", "-" and "+" give Cleared; any other text fails with EConvertError (with the whole text in its
//    message) exactly when ParseNumber refuses it, and gives Converted or OutOfRange otherwise; no other
//    exception;
//  - OutOfRange exactly when the temperature t lies below Tmin or above Tmax;
//  - Converted gives a number text: on a multiple of 5 °C the entry itself in the general format;
//    elsewhere the straight line through the entries of the 5 °C step around t (computed here from the
//    nearer entry), within half a unit of the 15th digit and a few binary places of the entries (a
//    denormal result, next to 0 °C on a thermocouple, prints as "0");
//  - the signal text read back is Converted and gives t within 0.00005 °C (its four decimals) and 1e-9 °C
//    for the arithmetic, so a temperature of at most four decimals comes back unchanged. Below the dip
//    threshold of a graduation that has one (B's 45 °C entry, 0.0007 mV) one signal belongs to two
//    temperatures and only the rising part from the last dip entry on is searched (B: 40 °C to 45 °C):
//    there the reading is the temperature of a dip entry that equals the signal, or else the line
//    through the last dip entry and the next one extended, whatever t was.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/conversion.h"
#include "core/graduation_catalogue.h"
#include "core/number_text.h"
#include "fuzz_checks.h"

namespace tarnvell::fuzz {
namespace {

constexpr Extended ReadBackSlack = 0.00005L + 1e-9L;

Extended EntryAt(const Graduation& g, long long temperature) {
    return g.Table[static_cast<std::size_t>((temperature - g.FirstTemperature) / TableStep)];
}

// The signal on the straight line between the entries of the 5 °C step that holds t, from the nearer one.
Extended LineThrough(const Graduation& g, Extended t, Extended& nearEntry) {
    // t / 5 may round up to the next whole step just below Tmax: the last step then holds t.
    const long long below = std::min(static_cast<long long>(std::floor(t / TableStep)) * TableStep,
                                     static_cast<long long>(g.LastTemperature() - TableStep));
    const Extended a = EntryAt(g, below), b = EntryAt(g, below + TableStep);
    const Extended slope = (b - a) / TableStep;
    if (t - below <= Extended(TableStep) / 2) {
        nearEntry = a;
        return a + (t - below) * slope;
    }
    nearEntry = b;
    return b - (below + TableStep - t) * slope;
}

void CheckReadBack(const ConversionInput& in, const Graduation& g, Extended t, const std::string& signalText) {
    const ConversionOutcome back = SignalToTemperature(signalText, in.Index, in.Separator);
    if (back.Kind != OutcomeKind::Converted)
        Violation("the signal of a temperature in range reads back as Converted", in.Text, signalText);
    const std::optional<Extended> reading = back.Text.empty() ? Extended(0) : ParseOrRefuse(back.Text, in.Separator);
    if (!reading) Violation("the temperature read back is a number text", in.Text, back.Text);
    const Extended m = *ParseOrRefuse(signalText, in.Separator);
    const std::string trace = signalText + " -> " + back.Text;

    if (g.DipThreshold && m < *g.DipThreshold) {
        const std::size_t dip = DipEntryCount(g);
        for (std::size_t k = 0; k < dip; ++k) {
            if (g.Table[k] == m) {
                if (*reading != static_cast<Extended>(g.FirstTemperature + TableStep * static_cast<long long>(k)))
                    Violation("a signal equal to a dip entry gives that entry's temperature", in.Text, trace);
                return;
            }
        }
        // B: the line from 40 °C to 45 °C, extended below 40 °C.
        const Extended lastDip = g.Table[dip - 1], firstRising = g.Table[dip];
        const Extended lastDipTemperature = g.FirstTemperature + TableStep * static_cast<long long>(dip - 1);
        const Extended line = lastDipTemperature + (m - lastDip) * TableStep / (firstRising - lastDip);
        if (std::fabs(*reading - line) > ReadBackSlack)
            Violation("below the dip threshold other signals read back on the line past the last dip entry", in.Text,
                      trace + ", line " + Show(line));
        return;
    }
    if (std::fabs(*reading - t) > ReadBackSlack)
        Violation("the signal reads back to the temperature within 0.00005", in.Text, trace + ", t " + Show(t));
}

void Check(const ConversionInput& in) {
    const Graduation& g = GraduationAt(in.Index);
    ConversionOutcome outcome;
    const std::optional<Extended> value =
        CheckOutcomeKind(in, TemperatureToSignal, g.Tmin, g.Tmax, "Tmin to Tmax", outcome);
    if (!value) return;
    const Extended t = *value;

    const std::optional<Extended> signal = ParseOrRefuse(outcome.Text, in.Separator);
    if (!signal) Violation("the signal text is a number text", in.Text, outcome.Text);
    if (std::fmod(t, TableStep) == 0) {
        const std::string entry = FormatGeneral(EntryAt(g, static_cast<long long>(t)), in.Separator);
        if (outcome.Text != entry)
            Violation("a multiple of 5 degrees gives its entry", in.Text, outcome.Text + " instead of " + entry);
    } else {
        Extended nearEntry = 0;
        const Extended line = LineThrough(g, t, nearEntry);
        const Extended unit15 = line == 0 ? 0 : std::pow(10.0L, Decade(line) - 14);
        // A denormal result prints as "0": hence the smallest normal value on top.
        const Extended allowed =
            0.501L * unit15 + 8 * (Ulp(nearEntry) + Ulp(line)) + std::numeric_limits<Extended>::min();
        if (std::fabs(*signal - line) > allowed)
            Violation("the signal lies on the line between the entries around t", in.Text,
                      outcome.Text + " instead of " + Show(line));
    }
    CheckReadBack(in, g, t, outcome.Text);
}

}  // namespace
}  // namespace tarnvell::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return tarnvell::fuzz::CheckConversionInput(data, size, tarnvell::fuzz::Check);
}
