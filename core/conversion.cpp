/*
 * Converts between a temperature and a sensor signal by linear interpolation in a graduation's
 * table, both on values and on texts. Each text entry point first checks for a clearing text, then
 * parses the number. The plain forms throw on a parse fault, while the Try forms return the fault.
 * The value then goes to SignalForTemperature or TemperatureForSignal, which call the value-level
 * finders and either format the result or report OutOfRange.
 */
#include "core/conversion.h"

#include <cstdint>

#include "core/checked.h"
#include "core/entry_search.h"
#include "core/number_text.h"

namespace tarnvell {

std::optional<Extended> SignalAtTemperature(Extended t, GraduationIndex index) {
    const Graduation& graduation = GraduationAt(index);
    const Extended q = t / 5;
    // Beyond the 64-bit step count the temperature is ~10^16 times any graduation's range.
    constexpr Extended StepLimit = 0x1p63L;
    // The negated test also turns away a NaN, for which both comparisons are false, and any value
    // whose step count could not be truncated into lo.
    if (!(q >= -StepLimit && q < StepLimit)) return std::nullopt;
    const std::int64_t lo = static_cast<std::int64_t>(q);  // truncated toward zero
    // For t = -102.5: q = -20.5, lo = -20 and frac = -0.5, so frac always carries t's sign.
    const Extended frac = q - static_cast<Extended>(lo);   // exact

    // An exact bound returns its own entry before the range test, so the neighbour lookup below is
    // never made past a bound.
    if (t == graduation.Tmin || t == graduation.Tmax) return graduation.EntryAtStep(lo);
    if (t < graduation.Tmin || t > graduation.Tmax) return std::nullopt;

    // cur lies on the zero side of t, nbr on the far side; -0 counts as positive.
    const bool positive = t >= 0;
    const Extended cur = graduation.EntryAtStep(lo);
    const Extended nbr = graduation.EntryAtStep(positive ? lo + 1 : lo - 1);
    const Extended t1 = frac * 10;
    const Extended t2 = nbr - cur;
    const Extended t3 = t2 / 10;
    // t4 = frac · (nbr − cur). For negative t, frac is negative, so cur − t4 still moves from cur
    // toward nbr by |frac| of the step.
    const Extended t4 = t1 * t3;
    return positive ? t4 + cur : cur - t4;
}

std::optional<FoundTemperature> TemperatureAtSignal(Extended m, GraduationIndex index) {
    const Graduation& graduation = GraduationAt(index);
    if (m < graduation.Smin || m > graduation.Smax) return std::nullopt;

    // FirstEntryAtOrAbove requires m <= Smax, which the range test above ensures.
    const std::size_t found = FirstEntryAtOrAbove(graduation, m);
    const Extended o = graduation.Table[found];
    const Extended foundTemperature = graduation.FirstTemperature + TableStep * static_cast<Extended>(found);
    if (o == m) return FoundTemperature{foundTemperature, true};

    // Interpolate between the entry before and the found one; the entry before always exists here.
    TARNVELL_EXPECT(found > 0);
    const Extended p = graduation.Table[found - 1];
    // (o − p) / 5 is the signal per degree over a 5 °C step. For p = 1.0, o = 2.0 and m = 1.5: d =
    // 0.2 and q = 2.5, so r lies 2.5 °C above the previous entry's temperature.
    const Extended d = (o - p) / 5;
    const Extended q = (m - p) / d;
    const Extended r = q + (foundTemperature - TableStep);
    return FoundTemperature{r, false};
}

namespace {

// What TemperatureToSignal gives for the temperature value t.
ConversionOutcome SignalForTemperature(Extended t, GraduationIndex index, std::string_view decimalSeparator) {
    const std::optional<Extended> signal = SignalAtTemperature(t, index);
    if (!signal) return ConversionOutcome::OutOfRange();
    return ConversionOutcome::Converted(FormatGeneral(*signal, decimalSeparator));
}

}  // namespace

ConversionOutcome TemperatureForSignal(Extended m, GraduationIndex index, std::string_view decimalSeparator) {
    const std::optional<FoundTemperature> found = TemperatureAtSignal(m, index);
    if (!found) return ConversionOutcome::OutOfRange();
    // An entry's own temperature keeps the general format; an interpolated one goes through
    // FourDecimalsPattern.
    if (found->AtEntry) return ConversionOutcome::Converted(FormatGeneral(found->Celsius, decimalSeparator));
    return ConversionOutcome::Converted(FormatWithPattern(found->Celsius, FourDecimalsPattern, decimalSeparator));
}

ConversionOutcome TemperatureToSignal(std::string_view text, GraduationIndex index, std::string_view decimalSeparator) {
    // Clearing texts are caught before ParseNumber, so they never reach the parser.
    if (ClearsTheOtherField(text)) return ConversionOutcome::Cleared();
    return SignalForTemperature(ParseNumber(text, decimalSeparator), index, decimalSeparator);
}

ConversionOutcome SignalToTemperature(std::string_view text, GraduationIndex index, std::string_view decimalSeparator) {
    if (ClearsTheOtherField(text)) return ConversionOutcome::Cleared();
    return TemperatureForSignal(ParseNumber(text, decimalSeparator), index, decimalSeparator);
}

OrConvertFault<ConversionOutcome> TryTemperatureToSignal(std::string_view text, GraduationIndex index,
                                                         std::string_view decimalSeparator) {
    if (ClearsTheOtherField(text)) return ConversionOutcome::Cleared();
    const OrConvertFault<Extended> t = TryParseNumber(text, decimalSeparator);
    // A parse fault is handed back as the result instead of being thrown.
    if (!t.HasValue()) return t.Fault();
    return SignalForTemperature(t.Value(), index, decimalSeparator);
}

OrConvertFault<ConversionOutcome> TrySignalToTemperature(std::string_view text, GraduationIndex index,
                                                         std::string_view decimalSeparator) {
    if (ClearsTheOtherField(text)) return ConversionOutcome::Cleared();
    const OrConvertFault<Extended> m = TryParseNumber(text, decimalSeparator);
    if (!m.HasValue()) return m.Fault();
    return TemperatureForSignal(m.Value(), index, decimalSeparator);
}

}  // namespace tarnvell
