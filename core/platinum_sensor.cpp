#include "core/platinum_sensor.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/number_text.h"
#include "core/sensor_name.h"

namespace tarnvell {
namespace {

class PlatinumModel final : public SensorModel {
public:
    explicit PlatinumModel(const CvdSensor& platinum) : platinum_(platinum) {}

    SensorKind Kind() const override { return SensorKind::ResistanceThermometer; }
    Extended Tmin() const override { return CvdSensor::Tmin; }
    Extended Tmax() const override { return CvdSensor::Tmax; }
    Extended Smin() const override { return platinum_.Rmin(); }
    Extended Smax() const override { return platinum_.Rmax(); }
    std::optional<Extended> SignalAt(Extended celsius) const override { return platinum_.Resistance(celsius); }
    // A resistance written as the printed R(-200) or R(850) is that end of the range.
    std::optional<Extended> TemperatureAt(Extended signal) const override {
        if (const std::optional<Extended> t = platinum_.Temperature(signal)) return t;
        return EndWrittenAs(signal, RangeEnd{platinum_.Rmin(), CvdSensor::Tmin},
                            RangeEnd{platinum_.Rmax(), CvdSensor::Tmax});
    }
    // dR/dt of the equation, the cubic part's included below 0 °C.
    std::optional<Extended> SensitivityAt(Extended celsius) const override {
        if (!Covers(celsius)) return std::nullopt;
        return platinum_.Slope(celsius);
    }
    std::string SignalText(Extended signal, std::string_view separator) const override {
        return FourDecimals(signal, separator);
    }

private:
    CvdSensor platinum_;
};

struct StandardSensor {
    std::string_view Name;
    int R0;
};
constexpr std::array<StandardSensor, 3> StandardSensors = {{{"PT1000", 1000}, {"PT500", 500}, {"PT200", 200}}};

// The two ways of writing a certificate's coefficients.
constexpr std::string_view CoefficientsPrefix = "CVD:";  // R0, A, B and C
constexpr std::string_view AlphaPrefix = "CVD-ALPHA:";   // R0, α, δ and β

// The four numbers of "R0,A,B[,C]" after the prefix, read with a full stop, the fourth 0 when left out;
// or why they are none.
struct Coefficients {
    std::array<Extended, 4> Numbers{};
    std::optional<SensorLookup> Refusal;
};

Coefficients ReadCoefficients(std::string_view list, std::string_view form) {
    std::vector<std::string_view> texts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = list.find(',', start);
        texts.push_back(list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    Coefficients read;
    if (texts.size() < 3 || texts.size() > 4) {
        read.Refusal = SensorLookup::Refused(std::string(form) + " takes three or four numbers, not " +
                                             std::to_string(texts.size()));
        return read;
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const OrConvertFault<Extended> number = TryParseNumber(texts[i], ".");
        if (!number.HasValue()) {
            read.Refusal =
                SensorLookup::NotANumber(number.Fault(), "coefficients are written with a full stop and parted by commas");
            return read;
        }
        read.Numbers[i] = number.Value();
    }
    return read;
}

SensorLookup CertificateSensor(std::string_view name, const CvdCoefficients& coefficients) {
    if (const std::optional<std::string> fault = CvdFault(coefficients)) return SensorLookup::Refused(*fault);
    const CvdSensor platinum(coefficients);
    // Resistances are written with four decimals: every one of the range must be written as a number
    // other than 0, or the lowest temperatures (of a denormal R0, all of them) could not be told apart.
    // The lowest resistance is R(-200).
    if (FourDecimals(platinum.Rmin(), ".") == "0")
        return SensorLookup::Refused("R0 is too small: the resistance at -200 °C is 0 when written with four decimals");
    return SensorLookup::Of(PlatinumSensor(std::string(name), platinum));
}

}  // namespace

Sensor PlatinumSensor(std::string name, const CvdSensor& platinum) {
    return Sensor(std::move(name), PlatinumSensorModel(platinum));
}

std::shared_ptr<const SensorModel> PlatinumSensorModel(const CvdSensor& platinum) {
    return std::make_shared<PlatinumModel>(platinum);
}

std::optional<SensorLookup> FindStandardPlatinumSensor(std::string_view name, Method /*method*/) {
    const std::string upper = UpperCaseName(name);
    for (const StandardSensor& standard : StandardSensors) {
        if (upper == standard.Name) return SensorLookup::Of(PlatinumSensor(upper, CvdSensor(StandardPlatinum(standard.R0))));
    }
    return std::nullopt;
}

std::optional<SensorLookup> FindCertificatePlatinumSensor(std::string_view name, Method /*method*/) {
    const std::string upper = UpperCaseName(name);
    if (upper.starts_with(CoefficientsPrefix)) {
        const Coefficients read = ReadCoefficients(name.substr(CoefficientsPrefix.size()), "CVD:R0,A,B,C");
        if (read.Refusal) return read.Refusal;
        const auto [r0, a, b, c] = read.Numbers;
        return CertificateSensor(name, {r0, a, b, c});
    }
    if (upper.starts_with(AlphaPrefix)) {
        const Coefficients read = ReadCoefficients(name.substr(AlphaPrefix.size()), "CVD-ALPHA:R0,α,δ,β");
        if (read.Refusal) return read.Refusal;
        const auto [r0, alpha, delta, beta] = read.Numbers;
        return CertificateSensor(name, CoefficientsFromAlpha(r0, alpha, delta, beta));
    }
    return std::nullopt;
}

}  // namespace tarnvell
