#include "core/equation_sensor.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "core/equation_solving.h"
#include "core/number_text.h"

namespace tarnvell {
namespace {

// The spacing of the grid that starts the inverse: fine enough that linear interpolation lands within a
// few hundredths of a degree of the root, so that Newton's method needs only a handful of steps.
constexpr Extended GridStep = 10;

class EquationSensorModel final : public SensorModel {
public:
    EquationSensorModel(std::shared_ptr<const SensorEquation> equation, const EquationRange& range)
        : equation_(std::move(equation)), range_(range) {
        Extended rising = range_.Tmin;
        if (range_.RisingBy) {
            rising = Bottom(range_.Tmin, *range_.RisingBy);
            ambiguousUpTo_ = Signal(range_.Tmin);
        }
        smin_ = Signal(rising);
        smax_ = Signal(range_.Tmax);
        for (Extended t = rising;; t = t + GridStep) {
            if (!(t < range_.Tmax)) t = range_.Tmax;
            gridTemperatures_.push_back(t);
            gridSignals_.push_back(Signal(t));
            if (t == range_.Tmax) break;
        }
    }

    SensorKind Kind() const override { return range_.Kind; }
    Extended Tmin() const override { return range_.Tmin; }
    Extended Tmax() const override { return range_.Tmax; }
    Extended Smin() const override { return smin_; }
    Extended Smax() const override { return smax_; }

    bool Covers(Extended celsius) const override {
        return celsius >= range_.Tmin - BoundMargin(range_.Tmin) && celsius <= range_.Tmax + BoundMargin(range_.Tmax);
    }

    std::optional<Extended> SignalAt(Extended celsius) const override {
        if (!Covers(celsius)) return std::nullopt;
        return Signal(Clamped(celsius));
    }

    std::optional<Extended> SensitivityAt(Extended celsius) const override {
        if (!Covers(celsius)) return std::nullopt;
        return equation_->At(Clamped(celsius)).Slope;
    }

    std::optional<Extended> TemperatureAt(Extended signal) const override;

    std::string SignalText(Extended signal, std::string_view separator) const override {
        return FourDecimals(signal, separator);
    }

private:
    Extended Signal(Extended celsius) const { return equation_->At(celsius).Signal; }
    Extended Clamped(Extended celsius) const { return std::clamp(celsius, range_.Tmin, range_.Tmax); }

    // Where the signal is lowest between `from`, where it falls, and `by`, where it rises: bisection on
    // the sign of the slope, to the last bit.
    Extended Bottom(Extended from, Extended by) const {
        Extended falling = from, rising = by;
        for (;;) {
            const Extended middle = falling + (rising - falling) / 2;
            if (middle == falling || middle == rising) return middle;
            (equation_->At(middle).Slope < 0 ? falling : rising) = middle;
        }
    }

    std::shared_ptr<const SensorEquation> equation_;
    EquationRange range_;
    std::optional<Extended> ambiguousUpTo_;  // signals at or below belong to two temperatures
    Extended smin_ = 0;
    Extended smax_ = 0;
    // The equation every GridStep from where it rises to Tmax, Tmax included; the signals rise.
    std::vector<Extended> gridTemperatures_;
    std::vector<Extended> gridSignals_;
};

std::optional<Extended> EquationSensorModel::TemperatureAt(Extended signal) const {
    // A signal written as the range end's own signal is that end (not B's low end, whose signal belongs
    // to two temperatures).
    const std::optional<RangeEnd> low =
        ambiguousUpTo_ ? std::nullopt : std::optional<RangeEnd>(RangeEnd{smin_, range_.Tmin});
    if (ambiguousUpTo_ ? !(signal > *ambiguousUpTo_) : !(signal >= smin_ - BoundMargin(smin_)))
        return EndWrittenAs(signal, low, RangeEnd{smax_, range_.Tmax});
    if (!(signal <= smax_ + BoundMargin(smax_))) return EndWrittenAs(signal, low, RangeEnd{smax_, range_.Tmax});
    // The first grid point whose signal is at or above the one sought: the root lies in the cell below it.
    const auto found = std::lower_bound(gridSignals_.begin(), gridSignals_.end(), signal);
    if (found == gridSignals_.begin()) return gridTemperatures_.front();
    if (found == gridSignals_.end()) return range_.Tmax;
    const auto cell = static_cast<std::size_t>(found - gridSignals_.begin());
    if (*found == signal) return gridTemperatures_[cell];
    const Extended below = gridTemperatures_[cell - 1];  // its signal lies below the one sought
    const Extended above = gridTemperatures_[cell];      // its signal lies above
    const Extended fraction = (signal - gridSignals_[cell - 1]) / (gridSignals_[cell] - gridSignals_[cell - 1]);
    const Extended start = below + fraction * (above - below);
    const auto equation = [this](Extended t) {
        const SensorEquation::Point point = equation_->At(t);
        return ValueAndSlope{point.Signal, point.Slope};
    };
    return Clamped(NewtonInBracket(equation, signal, below, above, start));
}

}  // namespace

std::shared_ptr<const SensorModel> EquationModel(std::shared_ptr<const SensorEquation> equation,
                                                 const EquationRange& range) {
    return std::make_shared<EquationSensorModel>(std::move(equation), range);
}

}  // namespace tarnvell
