#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/extended.h"
#include "core/graduation_catalogue.h"
#include "core/number_text.h"

namespace tarnvell {

// Shown in red in the other field when a value lies outside the graduation's range.
inline constexpr std::string_view OutOfRangeText = "温度超出范围";

enum class OutcomeKind { Cleared, Converted, OutOfRange };

// An empty text, "-" or "+" in one number field empties the other: there is nothing to convert yet.
constexpr bool ClearsTheOtherField(std::string_view text) { return text.empty() || text == "-" || text == "+"; }

// What a conversion hands back for the other field: emptied, a result text, or the red OutOfRangeText.
struct ConversionOutcome {
    OutcomeKind Kind = OutcomeKind::Cleared;
    std::string Text;  // the result text of Converted; empty otherwise

    static ConversionOutcome Cleared() { return {OutcomeKind::Cleared, {}}; }
    static ConversionOutcome Converted(std::string text) { return {OutcomeKind::Converted, std::move(text)}; }
    static ConversionOutcome OutOfRange() { return {OutcomeKind::OutOfRange, {}}; }

    // The text the other field shows: empty, the result, or OutOfRangeText.
    std::string_view ShownText() const {
        return Kind == OutcomeKind::OutOfRange ? OutOfRangeText : std::string_view(Text);
    }

    bool operator==(const ConversionOutcome&) const = default;
};

// The signal text for a temperature text, by linear interpolation in the graduation's table.
//   "" / "-" / "+"            -> Cleared
//   K, "100" -> "4.0962"       S, "100.5" -> "0.64959"     S, "0.01" -> "5.46E-5"
//   S, "1765" -> "18.6615"     S, "1765.0001" -> OutOfRange
// A temperature beyond ±4.6e19 °C (too large to count in 5 °C steps) is OutOfRange as well.
// Throws EConvertError for a text that is no number, std::out_of_range for an index that is not 0 to 16.
ConversionOutcome TemperatureToSignal(std::string_view text, GraduationIndex index, std::string_view decimalSeparator);

// The temperature text for a signal text: an entry's own temperature in the general format, otherwise
// the interpolated temperature through FourDecimalsPattern.
//   "" / "-" / "+"            -> Cleared
//   K, "4.0962" -> "100"       S, "-0.1" -> "-19.4332"     PT100, "100.01" -> ".0256"
//   B, "-0.0011" -> "5"        B, "0.0001" -> "42.5"       S, "18.6616" -> OutOfRange
// Throws EConvertError for a text that is no number, std::out_of_range for an index that is not 0 to 16.
ConversionOutcome SignalToTemperature(std::string_view text, GraduationIndex index, std::string_view decimalSeparator);

// The two conversions without exceptions for a text: a text that is no number gives the fault that the
// forms above throw as EConvertError. An index that is not 0 to 16 still throws std::out_of_range.
OrConvertFault<ConversionOutcome> TryTemperatureToSignal(std::string_view text, GraduationIndex index,
                                                         std::string_view decimalSeparator);
OrConvertFault<ConversionOutcome> TrySignalToTemperature(std::string_view text, GraduationIndex index,
                                                         std::string_view decimalSeparator);

// The two conversions on values rather than texts, for callers that compute with the signal.

// The signal at temperature t, interpolated exactly as TemperatureToSignal does it; nothing when t lies
// outside Tmin..Tmax. Throws std::out_of_range for an index that is not 0 to 16.
std::optional<Extended> SignalAtTemperature(Extended t, GraduationIndex index);

// The temperature (°C) that SignalToTemperature finds for the signal value m, before it is written: an
// entry's own temperature (AtEntry, written as a whole number) or one interpolated between two entries
// (written through FourDecimalsPattern). Nothing outside Smin..Smax.
struct FoundTemperature {
    Extended Celsius;
    bool AtEntry;
};
// Throws std::out_of_range for an index that is not 0 to 16.
std::optional<FoundTemperature> TemperatureAtSignal(Extended m, GraduationIndex index);

// What SignalToTemperature gives for the signal value m (Converted or OutOfRange).
// Throws std::out_of_range for an index that is not 0 to 16.
ConversionOutcome TemperatureForSignal(Extended m, GraduationIndex index, std::string_view decimalSeparator);

}  // namespace tarnvell
