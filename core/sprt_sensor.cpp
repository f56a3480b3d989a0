#include "core/sprt_sensor.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/equation_sensor.h"
#include "core/exponential.h"
#include "core/number_text.h"
#include "core/sensor_name.h"

namespace tarnvell {
namespace {

// The reference function's coefficients, the ITS-90's Table 4.
constexpr std::array<Extended, 13> LowCoefficients = {
    -2.13534729L, 3.18324720L, -1.80143597L, 0.71727204L, 0.50344027L, -0.61899395L, -0.05332322L,
    0.28021362L,  0.10715224L, -0.29302865L, 0.04459872L, 0.11868632L, -0.05248134L,
};
constexpr std::array<Extended, 10> HighCoefficients = {
    2.78157254L, 1.64650916L, -0.13714390L, -0.00649767L, -0.00234444L,
    0.00511868L, 0.00187982L, -0.00204472L, -0.00046122L, 0.00045724L,
};

constexpr Extended TriplePointOfWater = 273.16L;  // K
constexpr Extended TriplePointCelsius = 0.01L;    // °C, where the high function takes over
constexpr Extended AluminiumPoint = 660.323L;     // °C, where subrange 6's d term starts

// The value of a polynomial and its derivative at x, by Horner's scheme.
template <std::size_t N>
ValueAndSlope Polynomial(const std::array<Extended, N>& coefficients, Extended x) {
    Extended value = coefficients[N - 1];
    Extended slope = 0;
    for (std::size_t i = N - 1; i-- > 0;) {
        slope = slope * x + value;
        value = value * x + coefficients[i];
    }
    return {value, slope};
}

// One subrange of the deviation functions.
struct Subrange {
    int Number;
    Extended Tmin;     // °C
    Extended Tmax;     // °C
    int Coefficients;  // how many of a, b, c, d it takes
};
constexpr std::array<Subrange, 8> Subranges = {{
    {4, -189.3442L, TriplePointCelsius, 2},
    {5, -38.8344L, 29.7646L, 2},
    {6, TriplePointCelsius, 961.78L, 4},
    {7, TriplePointCelsius, AluminiumPoint, 3},
    {8, TriplePointCelsius, 419.527L, 2},
    {9, TriplePointCelsius, 231.928L, 2},
    {10, TriplePointCelsius, 156.5985L, 1},
    {11, TriplePointCelsius, 29.7646L, 1},
}};

// A thermometer's W − ΔW(W) as a function of W, h(W), which equals Wr(T90) at the thermometer's own W;
// h(1) = 1 for every subrange. ΔW = a·x + b·x·ln W (subrange 4) or a·x + b·x² + c·x³, with x = W − 1,
// and d·(W − Wal)² above Wal, the W of the aluminium point.
class RatioCurve {
public:
    RatioCurve(bool logarithmic, Extended a, Extended b, Extended c, Extended d)
        : logarithmic_(logarithmic), a_(a), b_(b), c_(c), d_(d) {}

    void SetAluminiumRatio(Extended wal) { aluminium_ = wal; }

    ValueAndSlope At(Extended w) const {
        const Extended x = w - 1;
        Extended deviation = a_ * x;
        Extended slope = a_;
        if (logarithmic_) {
            const Extended lnW = Ln(w);
            deviation = deviation + b_ * x * lnW;
            slope = slope + b_ * (lnW + x / w);
        } else {
            deviation = deviation + (b_ + c_ * x) * (x * x);
            slope = slope + (2 * b_ + 3 * c_ * x) * x;
        }
        if (d_ != 0 && w > aluminium_) {
            const Extended e = w - aluminium_;
            deviation = deviation + d_ * (e * e);
            slope = slope + 2 * d_ * e;
        }
        return {w - deviation, 1 - slope};
    }

    // The lowest slope of h on low..high. Its derivative −ΔW'' is linear in x on each side of Wal, so the
    // slope has at most one turning point there (x = −b/3c, below Wal; x = −(b + d)/3c above), and Wal is a
    // corner; subrange 4's slope, 1 − a − b·(ln W + 1 − 1/W), is monotonic, lowest at an end.
    // A slope that is no number (of coefficients too large to compute with) is the lowest of all.
    Extended LowestSlope(Extended low, Extended high) const {
        Extended lowest = std::numeric_limits<double>::infinity();
        const auto take = [&](Extended w) {
            const Extended slope = At(w).Slope;
            if (!(slope >= lowest) && !IsNaN(lowest)) lowest = slope;
        };
        const auto consider = [&](Extended w) {
            if (w > low && w < high) take(w);
        };
        take(low);
        take(high);
        if (!logarithmic_ && c_ != 0) {
            const Extended below = 1 - b_ / (3 * c_);
            if (d_ == 0 || !(below > aluminium_)) consider(below);
            const Extended above = 1 - (b_ + d_) / (3 * c_);
            if (d_ != 0 && above > aluminium_) consider(above);
        }
        if (d_ != 0) consider(aluminium_);
        return lowest;
    }

    // The W of the bracket low..high at which h is `target`, h rising over the bracket and reaching the
    // target within it.
    Extended Solve(Extended target, Extended low, Extended high) const {
        return NewtonInBracket([this](Extended w) { return At(w); }, target, low, high, std::clamp(target, low, high));
    }

    // The W at or above 1 with h(W) = target >= 1, when h rises from 1 all the way to it; nothing otherwise.
    // The bracket's far end steps out, each time twice as far from 1, from a guess a little beyond the
    // root; where the slope stops being positive, bisection finds the last W up to which it is.
    std::optional<Extended> RisingTo(Extended target) const {
        if (target == 1) return Extended(1);
        Extended reached = 1;  // h rises over 1..reached
        Extended distance = (target - 1) + 2 * Abs(target - At(target).Value);
        for (int doubling = 0; doubling < MostDoublings; ++doubling, distance = 2 * distance) {
            const Extended far = 1 + distance;
            if (!IsFinite(far)) return std::nullopt;
            if (!(LowestSlope(1, far) > 0)) {
                Extended rising = reached, falling = far;
                for (;;) {
                    const Extended middle = rising + (falling - rising) / 2;
                    if (middle == rising || middle == falling) break;
                    (LowestSlope(1, middle) > 0 ? rising : falling) = middle;
                }
                if (!(At(rising).Value >= target)) return std::nullopt;
                return Solve(target, 1, rising);
            }
            if (At(far).Value >= target) return Solve(target, 1, far);
            reached = far;
        }
        return std::nullopt;
    }

    // The same below 1, for target <= 1: the bracket's far end halves towards 0 (W is a ratio of
    // resistances, above 0).
    std::optional<Extended> FallingTo(Extended target) const {
        if (target == 1) return Extended(1);
        Extended reached = 1;  // h rises over reached..1
        Extended far = target - 2 * Abs(target - At(target).Value);
        if (!(far > 0)) far = target / 2;
        for (int halving = 0; halving < MostDoublings; ++halving, far = far / 2) {
            if (!(far > 0)) return std::nullopt;
            if (!(LowestSlope(far, 1) > 0)) {
                Extended falling = far, rising = reached;
                for (;;) {
                    const Extended middle = falling + (rising - falling) / 2;
                    if (middle == rising || middle == falling) break;
                    (LowestSlope(middle, 1) > 0 ? rising : falling) = middle;
                }
                if (!(At(rising).Value <= target)) return std::nullopt;
                return Solve(target, rising, 1);
            }
            if (At(far).Value <= target) return Solve(target, far, 1);
            reached = far;
        }
        return std::nullopt;
    }

private:
    // How often the bracket's far end moves out before the curve counts as never reaching the target.
    static constexpr int MostDoublings = 64;

    bool logarithmic_;
    Extended a_, b_, c_, d_;
    Extended aluminium_ = std::numeric_limits<double>::infinity();
};

// Wr(T90) as an equation over a subrange, for EquationModel's inverse.
class ReferenceEquation final : public SensorEquation {
public:
    Point At(Extended celsius) const override {
        const ValueAndSlope wr = SprtReferenceRatio(celsius);
        return {wr.Value, wr.Slope};
    }
};

class SprtModel final : public SensorModel {
public:
    SprtModel(Extended rtpw, const Subrange& subrange, const RatioCurve& curve, Extended wLow, Extended wHigh)
        : rtpw_(rtpw),
          curve_(curve),
          wLow_(wLow),
          wHigh_(wHigh),
          rmin_(rtpw * wLow),
          rmax_(rtpw * wHigh),
          reference_(EquationModel(std::make_shared<ReferenceEquation>(),
                                   {SensorKind::ResistanceThermometer, subrange.Tmin, subrange.Tmax, std::nullopt})) {}

    SensorKind Kind() const override { return SensorKind::ResistanceThermometer; }
    Extended Tmin() const override { return reference_->Tmin(); }
    Extended Tmax() const override { return reference_->Tmax(); }
    Extended Smin() const override { return rmin_; }
    Extended Smax() const override { return rmax_; }
    // A bound typed in °F counts as the bound (the triple point's 0.01 °C as 32.018 °F).
    bool Covers(Extended celsius) const override {
        return celsius >= Tmin() - TypedBoundMargin(Tmin()) && celsius <= Tmax() + TypedBoundMargin(Tmax());
    }

    std::optional<Extended> SignalAt(Extended celsius) const override {
        if (!Covers(celsius)) return std::nullopt;
        return rtpw_ * Ratio(*reference_->SignalAt(Clamped(celsius)));
    }

    std::optional<Extended> TemperatureAt(Extended resistance) const override {
        if (resistance < rmin_) {
            if (WrittenAsEnd(resistance, rmin_, SixDecimalsPattern)) return Tmin();
            return std::nullopt;
        }
        if (resistance > rmax_) {
            if (WrittenAsEnd(resistance, rmax_, SixDecimalsPattern)) return Tmax();
            return std::nullopt;
        }
        const Extended wr = curve_.At(resistance / rtpw_).Value;
        return reference_->TemperatureAt(std::clamp(wr, reference_->Smin(), reference_->Smax()));
    }

    // dR/dt = RTPW · dW/dt, and dW/dt = (dWr/dt) / h'(W).
    std::optional<Extended> SensitivityAt(Extended celsius) const override {
        if (!Covers(celsius)) return std::nullopt;
        const ValueAndSlope wr = SprtReferenceRatio(Clamped(celsius));
        return rtpw_ * wr.Slope / curve_.At(Ratio(wr.Value)).Slope;
    }

    std::string SignalText(Extended resistance, std::string_view separator) const override {
        return FormatWithPatternOrZero(resistance, SixDecimalsPattern, separator);
    }

    std::string WrittenTemperature(Extended celsius, TemperatureUnit unit, std::string_view separator) const override {
        return FormatWithPatternOrZero(FromCelsius(celsius, unit), FiveDecimalsPattern, separator);
    }

private:
    Extended Clamped(Extended celsius) const { return std::clamp(celsius, Tmin(), Tmax()); }

    // The thermometer's W where the reference function is wr, which lies in the subrange's Wr.
    Extended Ratio(Extended wr) const { return curve_.Solve(wr, wLow_, wHigh_); }

    Extended rtpw_;
    RatioCurve curve_;
    Extended wLow_, wHigh_;  // W at Tmin and Tmax
    Extended rmin_, rmax_;
    std::shared_ptr<const SensorModel> reference_;  // Wr(T90) over the subrange
};

constexpr std::string_view Prefix = "SPRT:";
constexpr std::string_view Form = "SPRT:RTPW,SUBRANGE,a,b,c,d";

const Subrange* FindSubrange(Extended number) {
    for (const Subrange& subrange : Subranges) {
        if (number == Extended(subrange.Number)) return &subrange;
    }
    return nullptr;
}

std::string CoefficientNames(int count) {
    constexpr std::array<std::string_view, 4> Lists = {"a", "a and b", "a, b and c", "a, b, c and d"};
    return std::string(Lists[static_cast<std::size_t>(count - 1)]);
}

SensorLookup SprtSensor(std::string_view name, Extended rtpw, const Subrange& subrange,
                        const std::array<Extended, 4>& coefficients) {
    if (!(rtpw > 0)) return SensorLookup::Refused("RTPW must be above 0 Ω");
    const auto [a, b, c, d] = coefficients;
    const std::string range = FormatGeneral(subrange.Tmin, ".") + " to " + FormatGeneral(subrange.Tmax, ".") + " °C";
    const SensorLookup fault =
        SensorLookup::Refused("the resistance must rise all the way from " + range + ", and does not");
    RatioCurve curve(subrange.Number == 4, a, b, c, d);
    if (d != 0) {
        // The d term starts at the thermometer's own W of the aluminium point, which the curve without it
        // gives.
        const RatioCurve withoutD(false, a, b, c, 0);
        const std::optional<Extended> wal = withoutD.RisingTo(SprtReferenceRatio(AluminiumPoint).Value);
        if (!wal) return fault;
        curve.SetAluminiumRatio(*wal);
    }
    // h rises from W = 1 (h = 1, the triple point) down to the lower end and up to the upper end; both
    // ends' Wr lie within a few 1e-9 of 1 where the subrange starts or ends at the triple point, so that
    // 1 is taken into the span that must rise.
    const Extended wrLow = SprtReferenceRatio(subrange.Tmin).Value;
    const Extended wrHigh = SprtReferenceRatio(subrange.Tmax).Value;
    const std::optional<Extended> lowest = curve.FallingTo(std::min(wrLow, Extended(1)));
    const std::optional<Extended> highest = curve.RisingTo(std::max(wrHigh, Extended(1)));
    if (!lowest || !highest) return fault;
    const Extended wLow = curve.Solve(wrLow, *lowest, *highest);
    const Extended wHigh = curve.Solve(wrHigh, *lowest, *highest);
    if (!IsFinite(rtpw * wHigh))
        return SensorLookup::Refused("RTPW is too large: the resistance at " + FormatGeneral(subrange.Tmax, ".") +
                                     " °C is too large for 80-bit numbers");
    // Every resistance of the range must be written as a number other than 0.
    if (FormatWithPattern(rtpw * wLow, SixDecimalsPattern, ".").empty())
        return SensorLookup::Refused("RTPW is too small: the resistance at " + FormatGeneral(subrange.Tmin, ".") +
                                     " °C is 0 when written with six decimals");
    return SensorLookup::Of(Sensor(std::string(name), std::make_shared<SprtModel>(rtpw, subrange, curve, wLow, wHigh)));
}

}  // namespace

ValueAndSlope SprtReferenceRatio(Extended celsius) {
    const Extended kelvin = celsius + 273.15L;
    if (celsius < TriplePointCelsius) {
        // d(ln Wr)/dT = P'(x) · dx/dT with dx/dT = 1 / (1.5 · T).
        const Extended x = (Ln(kelvin / TriplePointOfWater) + 1.5L) / 1.5L;
        const ValueAndSlope lnWr = Polynomial(LowCoefficients, x);
        const Extended wr = Exp(lnWr.Value);
        return {wr, wr * lnWr.Slope / (1.5L * kelvin)};
    }
    const ValueAndSlope wr = Polynomial(HighCoefficients, (kelvin - 754.15L) / 481);
    return {wr.Value, wr.Slope / 481};
}

std::optional<SensorLookup> FindSprtSensor(std::string_view name, Method /*method*/) {
    if (!UpperCaseName(name).starts_with(Prefix)) return std::nullopt;
    const std::vector<std::string_view> texts = TextsBetweenCommas(name.substr(Prefix.size()));
    if (texts.size() < 3 || texts.size() > 6)
        return SensorLookup::Refused(std::string(Form) + " takes three to six numbers, not " +
                                     std::to_string(texts.size()));
    std::array<Extended, 6> numbers{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const OrConvertFault<Extended> number = TryParseNumber(texts[i], ".");
        if (!number.HasValue())
            return SensorLookup::NotANumber(number.Fault(),
                                            "coefficients are written with a full stop and parted by commas");
        numbers[i] = number.Value();
    }
    const Subrange* subrange = FindSubrange(numbers[1]);
    if (subrange == nullptr)
        return SensorLookup::Refused(
            "SUBRANGE must be 4 to 11, the ITS-90 subranges from the argon triple point "
            "up, not " +
            FormatGeneral(numbers[1], "."));
    const int given = static_cast<int>(texts.size()) - 2;
    if (given > subrange->Coefficients)
        return SensorLookup::Refused("subrange " + std::to_string(subrange->Number) + " takes " +
                                     CoefficientNames(subrange->Coefficients) + " only, not " + std::to_string(given) +
                                     " coefficients");
    return SprtSensor(name, numbers[0], *subrange, {numbers[2], numbers[3], numbers[4], numbers[5]});
}

}  // namespace tarnvell
