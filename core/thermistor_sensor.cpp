#include "core/thermistor_sensor.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/equation_solving.h"
#include "core/exponential.h"
#include "core/number_text.h"
#include "core/sensor_name.h"

namespace tarnvell {
namespace {

constexpr Extended KelvinAtZeroCelsius = 273.15L;
constexpr Extended KelvinAt25Celsius = 298.15L;

// ln R stays within these, so that R = e^(ln R) is a finite 80-bit number above the denormals.
constexpr Extended LowestLogResistance = -11355;
constexpr Extended HighestLogResistance = 11355;

// What both forms share: the range, the ends' resistances and how the two directions use them. The
// resistance falls as the temperature rises: Smin is the resistance at Tmax, Smax the one at Tmin.
class ThermistorModel : public SensorModel {
public:
    ThermistorModel(Extended tmin, Extended tmax) : tmin_(tmin), tmax_(tmax) {}

    SensorKind Kind() const override { return SensorKind::ResistanceThermometer; }
    Extended Tmin() const override { return tmin_; }
    Extended Tmax() const override { return tmax_; }
    Extended Smin() const override { return smin_; }
    Extended Smax() const override { return smax_; }

    // A bound typed in °F may come out a few units in the last place beside it, and still counts.
    bool Covers(Extended celsius) const override {
        return celsius >= tmin_ - TypedBoundMargin(tmin_) && celsius <= tmax_ + TypedBoundMargin(tmax_);
    }

    std::optional<Extended> SignalAt(Extended celsius) const override {
        if (!Covers(celsius)) return std::nullopt;
        return ResistanceAt(Clamped(celsius) + KelvinAtZeroCelsius).Value;
    }

    std::optional<Extended> TemperatureAt(Extended resistance) const override {
        if (resistance < smin_) {
            if (WrittenAsEnd(resistance, smin_, FourDecimalsPattern)) return tmax_;
            return std::nullopt;
        }
        if (resistance > smax_) {
            if (WrittenAsEnd(resistance, smax_, FourDecimalsPattern)) return tmin_;
            return std::nullopt;
        }
        return Clamped(KelvinAt(resistance) - KelvinAtZeroCelsius);
    }

    // dR/dt, negative.
    std::optional<Extended> SensitivityAt(Extended celsius) const override {
        if (!Covers(celsius)) return std::nullopt;
        return ResistanceAt(Clamped(celsius) + KelvinAtZeroCelsius).Slope;
    }

    std::string SignalText(Extended resistance, std::string_view separator) const override {
        return FourDecimals(resistance, separator);
    }

protected:
    // The resistances at the ends, once the derived model can compute them: from its constructor.
    void SetEnds() {
        smin_ = ResistanceAt(tmax_ + KelvinAtZeroCelsius).Value;
        smax_ = ResistanceAt(tmin_ + KelvinAtZeroCelsius).Value;
    }

    // R and dR/dT at T in kelvin, within the range.
    virtual ValueAndSlope ResistanceAt(Extended kelvin) const = 0;
    // T in kelvin of a resistance within the range.
    virtual Extended KelvinAt(Extended resistance) const = 0;

private:
    Extended Clamped(Extended celsius) const { return std::clamp(celsius, tmin_, tmax_); }

    Extended tmin_, tmax_;          // °C
    Extended smin_ = 0, smax_ = 0;  // Ω, at Tmax and at Tmin
};

// Steinhart–Hart: 1/T = f(L) = A + B·L + C·L³ with L = ln R, which rises with L over the range's
// resistances.
class SteinhartHartModel final : public ThermistorModel {
public:
    struct Coefficients {
        Extended A, B, C;
    };

    SteinhartHartModel(const Coefficients& k, Extended tmin, Extended tmax, Extended logLow, Extended logHigh)
        : ThermistorModel(tmin, tmax), k_(k), logLow_(logLow), logHigh_(logHigh) {
        SetEnds();
    }

    static ValueAndSlope Reciprocal(const Coefficients& k, Extended logResistance) {
        const Extended square = logResistance * logResistance;
        return {k.A + (k.B + k.C * square) * logResistance, k.B + 3 * k.C * square};
    }

    // The L in low..high where f(L) = reciprocal, f rising over the bracket and reaching it there.
    static Extended LogResistance(const Coefficients& k, Extended reciprocal, Extended low, Extended high,
                                  Extended start) {
        return NewtonInBracket([&k](Extended l) { return Reciprocal(k, l); }, reciprocal, low, high, start);
    }

protected:
    // L by Newton's method between the range's ends, from the straight line between them; R = e^L and
    // dR/dT = R · dL/dT = R · (−1/T²) / f'(L).
    ValueAndSlope ResistanceAt(Extended kelvin) const override {
        const Extended reciprocal = 1 / kelvin;
        const Extended fLow = Reciprocal(k_, logLow_).Value, fHigh = Reciprocal(k_, logHigh_).Value;
        const Extended start =
            std::clamp(logLow_ + (reciprocal - fLow) * (logHigh_ - logLow_) / (fHigh - fLow), logLow_, logHigh_);
        const Extended l = LogResistance(k_, reciprocal, logLow_, logHigh_, start);
        const Extended resistance = Exp(l);
        return {resistance, -resistance / (kelvin * kelvin) / Reciprocal(k_, l).Slope};
    }

    Extended KelvinAt(Extended resistance) const override { return 1 / Reciprocal(k_, Ln(resistance)).Value; }

private:
    Coefficients k_;
    Extended logLow_;   // ln R at Tmax
    Extended logHigh_;  // ln R at Tmin
};

// The β form: R = R25·e^(β·(1/T − 1/298.15 K)), and 1/T = 1/298.15 K + ln(R/R25)/β.
class BetaModel final : public ThermistorModel {
public:
    BetaModel(Extended r25, Extended beta, Extended tmin, Extended tmax)
        : ThermistorModel(tmin, tmax), r25_(r25), beta_(beta) {
        SetEnds();
    }

protected:
    ValueAndSlope ResistanceAt(Extended kelvin) const override {
        const Extended resistance = r25_ * Exp(beta_ * (1 / kelvin - 1 / KelvinAt25Celsius));
        return {resistance, -resistance * beta_ / (kelvin * kelvin)};
    }

    Extended KelvinAt(Extended resistance) const override {
        return 1 / (1 / KelvinAt25Celsius + Ln(resistance / r25_) / beta_);
    }

private:
    Extended r25_, beta_;
};

struct Form {
    std::string_view Prefix;
    std::string_view Written;  // the form with every number, for a message
    std::size_t Coefficients;  // without the range
};
constexpr Form SteinhartHart = {"NTC:", "NTC:A,B,C,TMIN,TMAX", 3};
constexpr Form Beta = {"NTC-BETA:", "NTC-BETA:R25,BETA,TMIN,TMAX", 2};

std::string NumberWord(std::size_t count) {
    constexpr std::array<std::string_view, 6> Words = {"no", "one", "two", "three", "four", "five"};
    return count < Words.size() ? std::string(Words[count]) : std::to_string(count);
}

// The numbers after a form's prefix, the range -55 to 150 °C added when it is left out; or the refusal.
struct ReadNumbers {
    std::vector<Extended> Numbers;
    std::optional<SensorLookup> Refusal;
};

ReadNumbers Read(std::string_view list, const Form& form) {
    const std::vector<std::string_view> texts = TextsBetweenCommas(list);
    ReadNumbers read;
    if (texts.size() != form.Coefficients && texts.size() != form.Coefficients + 2) {
        read.Refusal =
            SensorLookup::Refused(std::string(form.Written) + " takes " + NumberWord(form.Coefficients) + " or " +
                                  NumberWord(form.Coefficients + 2) + " numbers, not " + std::to_string(texts.size()));
        return read;
    }
    for (const std::string_view text : texts) {
        const OrConvertFault<Extended> number = TryParseNumber(text, ".");
        if (!number.HasValue()) {
            read.Refusal = SensorLookup::NotANumber(number.Fault(),
                                                    "coefficients are written with a full stop and parted by commas");
            return read;
        }
        read.Numbers.push_back(number.Value());
    }
    if (texts.size() == form.Coefficients) {
        read.Numbers.push_back(ThermistorTmin);
        read.Numbers.push_back(ThermistorTmax);
    }
    return read;
}

std::string RangeText(Extended tmin, Extended tmax) {
    return FormatGeneral(tmin, ".") + " to " + FormatGeneral(tmax, ".") + " °C";
}

std::optional<std::string> RangeFault(Extended tmin, Extended tmax) {
    if (!(tmin > -KelvinAtZeroCelsius)) return "TMIN must lie above -273.15 °C";
    if (!(tmin < tmax)) return "TMIN must lie below TMAX";
    return std::nullopt;
}

// The resistances of the range must be finite, and each written as a number other than 0.
SensorLookup Checked(std::string_view name, const std::shared_ptr<const SensorModel>& model) {
    if (!IsFinite(model->Smax()))
        return SensorLookup::Refused("the resistance at " + FormatGeneral(model->Tmin(), ".") +
                                     " °C is too large for 80-bit numbers");
    if (FormatWithPattern(model->Smin(), FourDecimalsPattern, ".").empty())
        return SensorLookup::Refused("the resistance at " + FormatGeneral(model->Tmax(), ".") +
                                     " °C is 0 when written with four decimals");
    return SensorLookup::Of(Sensor(std::string(name), model));
}

SensorLookup SteinhartHartSensor(std::string_view name, const std::vector<Extended>& numbers) {
    const SteinhartHartModel::Coefficients k{numbers[0], numbers[1], numbers[2]};
    const Extended tmin = numbers[3], tmax = numbers[4];
    if (!(k.B > 0)) return SensorLookup::Refused("B must be above 0");
    if (const std::optional<std::string> fault = RangeFault(tmin, tmax)) return SensorLookup::Refused(*fault);
    // f' = B + 3·C·L² is positive everywhere for C >= 0, and for C < 0 between ±√(B / 3|C|).
    Extended low = LowestLogResistance, high = HighestLogResistance;
    if (k.C < 0) {
        const Extended turn = Sqrt(k.B / (3 * -k.C));
        low = std::max(low, -turn);
        high = std::min(high, turn);
    }
    const Extended atTmax = 1 / (tmax + KelvinAtZeroCelsius), atTmin = 1 / (tmin + KelvinAtZeroCelsius);
    const auto f = [&k](Extended l) { return SteinhartHartModel::Reciprocal(k, l).Value; };
    if (!(f(low) <= atTmax && f(high) >= atTmin))
        return SensorLookup::Refused("the resistance must fall all the way from " + RangeText(tmin, tmax) +
                                     ", and does not");
    const auto start = [&](Extended reciprocal) { return std::clamp((reciprocal - k.A) / k.B, low, high); };
    const Extended logLow = SteinhartHartModel::LogResistance(k, atTmax, low, high, start(atTmax));
    const Extended logHigh = SteinhartHartModel::LogResistance(k, atTmin, low, high, start(atTmin));
    return Checked(name, std::make_shared<SteinhartHartModel>(k, tmin, tmax, logLow, logHigh));
}

SensorLookup BetaSensor(std::string_view name, const std::vector<Extended>& numbers) {
    const Extended r25 = numbers[0], beta = numbers[1], tmin = numbers[2], tmax = numbers[3];
    if (!(r25 > 0)) return SensorLookup::Refused("R25 must be above 0 Ω");
    if (!(beta > 0)) return SensorLookup::Refused("BETA must be above 0 K");
    if (const std::optional<std::string> fault = RangeFault(tmin, tmax)) return SensorLookup::Refused(*fault);
    return Checked(name, std::make_shared<BetaModel>(r25, beta, tmin, tmax));
}

}  // namespace

std::optional<SensorLookup> FindThermistorSensor(std::string_view name, Method /*method*/) {
    const std::string upper = UpperCaseName(name);
    for (const Form* form : {&SteinhartHart, &Beta}) {
        if (!upper.starts_with(form->Prefix)) continue;
        const ReadNumbers read = Read(name.substr(form->Prefix.size()), *form);
        if (read.Refusal) return read.Refusal;
        return form == &Beta ? BetaSensor(name, read.Numbers) : SteinhartHartSensor(name, read.Numbers);
    }
    return std::nullopt;
}

}  // namespace tarnvell
