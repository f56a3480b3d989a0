#include "core/graduation_sensor.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/graduation_equations.h"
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

    // The slope of the table segment that holds t, (upper entry − lower entry) / 5 °C: the segment from
    // the entry at or below t to the next one; at the last entry, the segment that ends there.
    std::optional<Extended> SensitivityAt(Extended celsius) const override {
        const tarnvell::Graduation& g = Graduation();
        if (!Covers(celsius)) return std::nullopt;
        // The entry at or below t; the division only comes close, and the exact comparisons settle it.
        auto entry = static_cast<std::int64_t>((celsius - g.FirstTemperature) / TableStep);
        const auto temperatureOf = [&g](std::int64_t k) { return Extended(g.FirstTemperature + TableStep * k); };
        if (entry > 0 && temperatureOf(entry) > celsius) --entry;
        if (entry + 1 < g.EntryCount && temperatureOf(entry + 1) <= celsius) ++entry;
        if (entry + 1 >= g.EntryCount) entry = g.EntryCount - 2;
        const auto k = static_cast<std::size_t>(entry);
        return (g.Table[k + 1] - g.Table[k]) / TableStep;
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

std::shared_ptr<const SensorModel> TableModel(GraduationIndex graduation) {
    static const auto models = [] {
        std::array<std::shared_ptr<const SensorModel>, GraduationCount> all;
        for (GraduationIndex i = 0; i < GraduationCount; ++i) all[static_cast<std::size_t>(i)] = std::make_shared<TableSensor>(i);
        return all;
    }();
    GraduationAt(graduation);  // throws std::out_of_range for an index that is not 0 to 16
    return models[static_cast<std::size_t>(graduation)];
}

// The models of each method, in the order of Method.
using ModelOfGraduation = std::shared_ptr<const SensorModel> (*)(GraduationIndex graduation);
constexpr std::array<ModelOfGraduation, MethodCount> ModelsByMethod = {TableModel, GraduationEquationModel};

}  // namespace

std::shared_ptr<const SensorModel> GraduationModel(GraduationIndex graduation, Method method) {
    return ModelsByMethod[static_cast<std::size_t>(method)](graduation);
}

std::optional<SensorLookup> FindGraduationSensor(std::string_view name, Method method) {
    const std::optional<GraduationIndex> graduation = FindGraduationByName(name);
    if (!graduation) return std::nullopt;
    return SensorLookup::Of(Sensor(*graduation, method));
}

}  // namespace tarnvell
