#include "cli/sensor_type.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <utility>
#include <vector>

#include "cli/converter_options.h"
#include "cli/message_text.h"
#include "core/number_text.h"

namespace tarnvell::cli {
namespace {

constexpr std::string_view TemperaturePattern = "#.####";

// The texts that empty the other field in the window do the same here.
bool ClearsTheOtherField(std::string_view text) { return text.empty() || text == "-" || text == "+"; }

std::string Upper(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return upper;
}

struct StandardSensor {
    std::string_view Name;
    int R0;
};
constexpr std::array<StandardSensor, 3> StandardSensors = {{{"PT1000", 1000}, {"PT500", 500}, {"PT200", 200}}};

// The two ways of writing a certificate's coefficients.
constexpr std::string_view CoefficientsPrefix = "CVD:";  // R0, A, B and C
constexpr std::string_view AlphaPrefix = "CVD-ALPHA:";   // R0, α, δ and β

// The numbers of "R0,A,B[,C]" after the prefix, read with a full stop; the fourth is 0 when left out.
std::array<Extended, 4> ReadCoefficients(const std::string& name, std::string_view list, std::string_view form) {
    std::vector<std::string_view> texts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = list.find(',', start);
        texts.push_back(list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (texts.size() < 3 || texts.size() > 4)
        throw UsageError("sensor " + Shortened(name) + ": " + std::string(form) + " takes three or four numbers, not " +
                         std::to_string(texts.size()));
    std::array<Extended, 4> numbers{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        try {
            numbers[i] = ParseNumber(texts[i], ".");
        } catch (const EConvertError& error) {
            throw UsageError("sensor " + Shortened(name) + ": " + ShortenedMessage(error) +
                             " (coefficients are written with a full stop and parted by commas)");
        }
    }
    return numbers;
}

// The end of the range whose resistance, R(-200) or R(850), is written as `r` is: the temperature of the
// first or the last row of a table, read back. The equation puts the end a little below or above the
// resistance printed for it (a Pt1000's R(850) is 3904.81126…, printed 3904.8113), so the printed text
// lies outside the computed range; a resistance beyond an end by less than the rounding of the output's
// four decimals is that end. Anything farther, 3904.8114 Ω for instance, stays outside.
std::optional<Extended> EndPrintedAs(const CvdSensor& sensor, Extended r) {
    const auto printedAs = [r](Extended end) {
        return Abs(r - end) < 1 && FourDecimals(r, ".") == FourDecimals(end, ".");  // no long texts to compare
    };
    if (r < sensor.Rmin() && printedAs(sensor.Rmin())) return CvdSensor::Tmin;
    if (r > sensor.Rmax() && printedAs(sensor.Rmax())) return CvdSensor::Tmax;
    return std::nullopt;
}

SensorType CertificateSensor(const std::string& name, const CvdCoefficients& coefficients) {
    std::optional<CvdSensor> platinum;
    try {
        platinum.emplace(coefficients);
    } catch (const std::invalid_argument& fault) {
        throw UsageError("sensor " + Shortened(name) + ": " + fault.what());
    }
    // Resistances are written with four decimals: every one of the range must be written as a number
    // other than 0, or the lowest temperatures (of a denormal R0, all of them) could not be told apart.
    // The lowest resistance is R(-200).
    if (FourDecimals(platinum->Rmin(), ".") == "0")
        throw UsageError("sensor " + Shortened(name) +
                         ": R0 is too small: the resistance at -200 °C is 0 when written with four decimals");
    return SensorType(name, *platinum);
}

}  // namespace

SensorType::SensorType(GraduationIndex graduation)
    : name_(GraduationAt(graduation).Designation), graduation_(graduation) {}

SensorType::SensorType(std::string name, const CvdSensor& platinum) : name_(std::move(name)), platinum_(platinum) {}

bool SensorType::IsThermocouple() const { return graduation_ && GraduationAt(*graduation_).IsThermocouple(); }

Extended SensorType::Tmin() const { return graduation_ ? GraduationAt(*graduation_).Tmin : CvdSensor::Tmin; }

Extended SensorType::Tmax() const { return graduation_ ? GraduationAt(*graduation_).Tmax : CvdSensor::Tmax; }

std::optional<Extended> SensorType::SignalAt(Extended celsius) const {
    if (graduation_) return SignalAtTemperature(celsius, *graduation_);
    return platinum_->Resistance(celsius);
}

std::string SensorType::SignalText(Extended signal, std::string_view separator) const {
    if (graduation_) return FormatGeneral(signal, separator);
    return FourDecimals(signal, separator);
}

ConversionOutcome SensorType::TemperatureFor(Extended m, TemperatureUnit unit, std::string_view separator) const {
    std::optional<Extended> celsius;
    if (graduation_) {
        if (unit == TemperatureUnit::Celsius) return TemperatureForSignal(m, *graduation_, separator);
        if (const auto found = TemperatureAtSignal(m, *graduation_)) celsius = found->Celsius;
    } else {
        celsius = platinum_->Temperature(m);
        if (!celsius) celsius = EndPrintedAs(*platinum_, m);
    }
    if (!celsius) return ConversionOutcome::OutOfRange();
    return ConversionOutcome::Converted(FourDecimals(FromCelsius(*celsius, unit), separator));
}

ConversionOutcome SensorType::ToSignal(std::string_view temperatureText, TemperatureUnit unit,
                                       std::string_view separator) const {
    if (ClearsTheOtherField(temperatureText)) return ConversionOutcome::Cleared();
    const std::optional<Extended> signal = SignalAt(ToCelsius(ParseNumber(temperatureText, separator), unit));
    if (!signal) return ConversionOutcome::OutOfRange();
    return ConversionOutcome::Converted(SignalText(*signal, separator));
}

ConversionOutcome SensorType::ToTemperature(std::string_view signalText, TemperatureUnit unit,
                                            std::string_view separator) const {
    if (ClearsTheOtherField(signalText)) return ConversionOutcome::Cleared();
    return TemperatureFor(ParseNumber(signalText, separator), unit, separator);
}

std::optional<SensorType> FindSensorType(const std::string& name) {
    if (const auto graduation = FindGraduation(name)) return SensorType(*graduation);
    const std::string upper = Upper(name);
    for (const StandardSensor& standard : StandardSensors) {
        if (upper == standard.Name) return SensorType(upper, CvdSensor(StandardPlatinum(standard.R0)));
    }
    if (upper.starts_with(CoefficientsPrefix)) {
        const auto [r0, a, b, c] =
            ReadCoefficients(name, std::string_view(name).substr(CoefficientsPrefix.size()), "CVD:R0,A,B,C");
        return CertificateSensor(name, {r0, a, b, c});
    }
    if (upper.starts_with(AlphaPrefix)) {
        const auto [r0, alpha, delta, beta] =
            ReadCoefficients(name, std::string_view(name).substr(AlphaPrefix.size()), "CVD-ALPHA:R0,α,δ,β");
        return CertificateSensor(name, CoefficientsFromAlpha(r0, alpha, delta, beta));
    }
    return std::nullopt;
}

std::string FourDecimals(Extended value, std::string_view separator) {
    std::string text = FormatWithPattern(value, TemperaturePattern, separator);
    return text.empty() ? std::string(1, '0') : text;
}

std::string TemperatureText(Extended value, TemperatureUnit unit, std::string_view separator) {
    if (unit == TemperatureUnit::Celsius) return FormatGeneral(value, separator);
    return FourDecimals(value, separator);
}

}  // namespace tarnvell::cli
