/*
 * Turns the text typed in one number field into what the other field shows. It picks the
 * conversion direction from the changed field and maps the outcome to text and colour. The
 * throwing and non-throwing forms differ only in how a bad number is reported. It also gives the
 * signal field's unit caption and screen-reader name per graduation kind.
 */
#include "window_rules/number_fields.h"

#include "core/conversion.h"

namespace tarnvell {
namespace {

// Only an out-of-range outcome is red; a converted value and an empty result both use the
// window-text colour.
FieldContent ContentOf(const ConversionOutcome& outcome) {
    const FieldColour colour = outcome.Kind == OutcomeKind::OutOfRange ? FieldColour::Red : FieldColour::WindowText;
    return {std::string(outcome.ShownText()), colour};
}

}  // namespace

FieldContent OtherFieldAfterChange(NumberField changed, std::string_view text, GraduationIndex graduation,
                                   std::string_view decimalSeparator) {
    return ContentOf(changed == NumberField::Temperature ? TemperatureToSignal(text, graduation, decimalSeparator)
                                                         : SignalToTemperature(text, graduation, decimalSeparator));
}

OrConvertFault<FieldContent> TryOtherFieldAfterChange(NumberField changed, std::string_view text,
                                                      GraduationIndex graduation, std::string_view decimalSeparator) {
    // A fault passes straight through unchanged; only a successful outcome reaches ContentOf.
    const OrConvertFault<ConversionOutcome> outcome = changed == NumberField::Temperature
                                                          ? TryTemperatureToSignal(text, graduation, decimalSeparator)
                                                          : TrySignalToTemperature(text, graduation, decimalSeparator);
    if (!outcome.HasValue()) return outcome.Fault();
    return ContentOf(outcome.Value());
}

std::string_view SignalUnitCaption(GraduationIndex graduation) {
    // Any kind other than Thermocouple counts as a resistance thermometer. The caption puts the
    // unit first, while SignalFieldName puts it last.
    return GraduationAt(graduation).Kind == GraduationKind::Thermocouple ? "mV 电势" : "Ω 欧姆";
}

std::string_view SignalFieldName(GraduationIndex graduation) {
    return GraduationAt(graduation).Kind == GraduationKind::Thermocouple ? "电势 mV" : "电阻 Ω";
}

}  // namespace tarnvell
