#include "core/graduation_sensor.h"

#include <array>

#include "core/number_text.h"

namespace tarnvell {
namespace {

class TableSensor final : public SensorModel {
public:
    explicit TableSensor(GraduationIndex index) : index_(index) {}

    SensorKind Kind() const override {
        return Graduation().IsThermocouple() ? SensorKind::Thermocouple : SensorKind::ResistanceThermometer;
    }
    Extended Tmin() const override { return Graduation().Tmin; }
    Extended Tmax() const override { return Graduation().Tmax; }
    Extended Smin() const override { return Graduation().Smin; }
    Extended Smax() const override { return Graduation().Smax; }

    std::optional<Extended> SignalAt(Extended celsius) const override { return SignalAtTemperature(celsius, index_); }

    std::optional<Extended> TemperatureAt(Extended signal) const override {
        const std::optional<FoundTemperature> found = TemperatureAtSignal(signal, index_);
        if (!found) return std::nullopt;
        return found->Celsius;
    }

    // As the window writes a signal: the general format.
    std::string SignalText(Extended signal, std::string_view separator) const override {
        return FormatGeneral(signal, separator);
    }

    // In °C exactly the window's text (an entry's temperature as a whole number, "#.####" between);
    // in °F and K the base's FourDecimals.
    ConversionOutcome TemperatureFor(Extended signal, TemperatureUnit unit,
                                     std::string_view separator) const override {
        if (unit == TemperatureUnit::Celsius) return TemperatureForSignal(signal, index_, separator);
        return SensorModel::TemperatureFor(signal, unit, separator);
    }

    std::optional<GraduationIndex> TableGraduation() const override { return index_; }

private:
    const tarnvell::Graduation& Graduation() const { return GraduationAt(index_); }

    GraduationIndex index_;
};

}  // namespace

std::shared_ptr<const SensorModel> GraduationModel(GraduationIndex graduation) {
    static const auto models = [] {
        std::array<std::shared_ptr<const SensorModel>, GraduationCount> all;
        for (GraduationIndex i = 0; i < GraduationCount; ++i) all[static_cast<std::size_t>(i)] = std::make_shared<TableSensor>(i);
        return all;
    }();
    GraduationAt(graduation);  // throws std::out_of_range for an index that is not 0 to 16
    return models[static_cast<std::size_t>(graduation)];
}

std::optional<SensorLookup> FindGraduationSensor(std::string_view name) {
    const std::optional<GraduationIndex> graduation = FindGraduationByName(name);
    if (!graduation) return std::nullopt;
    return SensorLookup::Of(Sensor(*graduation));
}

}  // namespace tarnvell
