#include "cli/reference_junction.h"

#include "cli/converter_options.h"
#include "core/number_text.h"

namespace tarnvell::cli {
namespace {

// The texts that empty the other field in the window do the same here.
bool ClearsTheOtherField(std::string_view text) { return text.empty() || text == "-" || text == "+"; }

}  // namespace

ReferenceJunction::ReferenceJunction(std::string_view temperatureText, GraduationIndex graduation,
                                     std::string_view separator)
    : graduation_(graduation), junctionEmf_(0) {
    const Graduation& g = GraduationAt(graduation);
    if (g.Kind != GraduationKind::Thermocouple)
        throw UsageError("--reference-junction applies to thermocouples only; " + std::string(g.Designation) +
                         " is a resistance thermometer");
    Extended t = 0;
    try {
        t = ParseNumber(temperatureText, separator);
    } catch (const EConvertError& error) {
        throw UsageError("--reference-junction: " + error.Message());
    }
    const auto emf = SignalAtTemperature(t, graduation);
    if (!emf)
        throw UsageError("--reference-junction " + std::string(temperatureText) + " °C is outside the range of " +
                         std::string(g.Designation) + ", " + FormatGeneral(g.Tmin, separator) + " to " +
                         FormatGeneral(g.Tmax, separator) + " °C");
    junctionEmf_ = *emf;
}

ConversionOutcome ReferenceJunction::MeasuredEmf(std::string_view temperatureText, std::string_view separator) const {
    if (ClearsTheOtherField(temperatureText)) return ConversionOutcome::Cleared();
    const auto hotEnd = SignalAtTemperature(ParseNumber(temperatureText, separator), graduation_);
    if (!hotEnd) return ConversionOutcome::OutOfRange();
    return ConversionOutcome::Converted(FormatGeneral(*hotEnd - junctionEmf_, separator));
}

ConversionOutcome ReferenceJunction::HotEndTemperature(std::string_view emfText, std::string_view separator) const {
    if (ClearsTheOtherField(emfText)) return ConversionOutcome::Cleared();
    return TemperatureForSignal(ParseNumber(emfText, separator) + junctionEmf_, graduation_, separator);
}

}  // namespace tarnvell::cli
