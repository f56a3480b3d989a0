/*
 * Builds, for each graduation, a SensorModel that evaluates the relation its table was made from
 * rather than the table itself. Each SensorEquation subclass gives the signal and its slope at a
 * temperature: the ITS-90 thermocouple polynomials, the Callendar–Van Dusen form, or the copper
 * polynomial. EquationModel pairs an equation with its kind and temperature range. Rows maps each
 * designation to a maker function, and MakeModel finds the row by designation.
 * GraduationEquationModel builds all seventeen models together on its first call and then hands
 * out shared pointers to them.
 */
#include "core/graduation_equations.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "core/callendar_van_dusen.h"
#include "core/equation_sensor.h"
#include "core/its90_thermocouples.h"
#include "core/platinum_sensor.h"
#include "core/raise.h"

namespace tarnvell {
namespace {

class Its90Equation final : public SensorEquation {
public:
    // The reference points into the static Functions array of its90_thermocouples.cpp, so it stays
    // valid for the program's lifetime.
    explicit Its90Equation(const Its90ReferenceFunction& function) : function_(function) {}
    Point At(Extended celsius) const override {
        const EmfAndSlope e = Its90EmfAndSlope(function_, celsius);
        return {e.Emf, e.Slope};
    }

private:
    const Its90ReferenceFunction& function_;
};

// The older platinum relations have the Callendar–Van Dusen form; CvdSensor evaluates it.
class CvdFormEquation final : public SensorEquation {
public:
    explicit CvdFormEquation(const CvdCoefficients& coefficients) : platinum_(coefficients) {}
    Point At(Extended celsius) const override { return {platinum_.ResistanceAt(celsius), platinum_.Slope(celsius)}; }

private:
    CvdSensor platinum_;
};

// The copper relation R0·(1 + A·t + B·t·(t − 100) + C·t²·(t − 100)).
class CopperEquation final : public SensorEquation {
public:
    explicit CopperEquation(Extended r0) : r0_(r0) {}
    // Worked at t = 150 for CU50: w = 1 + 0.642 − 0.00069825 + 0.00138375 = 1.6426855, so R = 50·w
    // = 82.134 Ω, CU50's Smax. The slope is the term-by-term derivative: B·t·(t − 100) gives B·(2t
    // − 100) and C·t²·(t − 100) gives C·(3t² − 200t).
    Point At(Extended t) const override {
        const Extended below100 = t - 100;
        const Extended w = 1 + A * t + B * t * below100 + C * (t * t) * below100;
        const Extended slope = A + B * (2 * t - 100) + C * (3 * (t * t) - 200 * t);
        return {r0_ * w, r0_ * slope};
    }

private:
    static constexpr Extended A = 4.280e-3L;
    static constexpr Extended B = -9.31e-8L;
    static constexpr Extended C = 1.23e-9L;
    Extended r0_;
};

// Only R0 varies within a family: B1 and B2 share one set of A, B and C, and BA1, BA2 and BA3
// share the other.
constexpr CvdCoefficients OlderPlatinumB(Extended r0) { return {r0, 3.94851e-3L, -5.851e-7L, -4.03e-12L}; }
constexpr CvdCoefficients OlderPlatinumBA(Extended r0) { return {r0, 3.96847e-3L, -5.847e-7L, -4.22e-12L}; }

// Type B's EMF rises again by 42 °C, past the bottom of its dip near 21 °C.
constexpr Extended BRisingBy = 42;

// Each thermocouple row's designation has an entry in Functions, so the lookup finds one. The
// range comes from the reference function, not the catalogue's Tmin and Tmax. Only B passes a
// rising temperature.
std::shared_ptr<const SensorModel> ThermocoupleRisingBy(const Graduation& g, std::optional<Extended> risingBy) {
    const Its90ReferenceFunction& function = *FindIts90ReferenceFunction(g.Designation);
    return EquationModel(std::make_shared<Its90Equation>(function),
                         {SensorKind::Thermocouple, function.Tmin(), function.Tmax(), risingBy});
}

std::shared_ptr<const SensorModel> Thermocouple(const Graduation& g) { return ThermocoupleRisingBy(g, std::nullopt); }

// Resistance thermometers take their range from the catalogue's Tmin and Tmax. PT100 and PT10 skip
// this helper and go through PlatinumSensorModel instead.
std::shared_ptr<const SensorModel> ResistanceOver(const Graduation& g, std::shared_ptr<const SensorEquation> equation) {
    return EquationModel(std::move(equation), {SensorKind::ResistanceThermometer, g.Tmin, g.Tmax, std::nullopt});
}

using ModelMaker = std::shared_ptr<const SensorModel> (*)(const Graduation& g);

struct EquationRow {
    std::string_view Designation;
    ModelMaker Make;
};

// Each graduation's relation, by designation.
const std::array<EquationRow, GraduationCount> Rows = {{
    {"S", Thermocouple},
    {"R", Thermocouple},
    {"B", [](const Graduation& g) { return ThermocoupleRisingBy(g, BRisingBy); }},
    {"K", Thermocouple},
    {"N", Thermocouple},
    {"E", Thermocouple},
    {"J", Thermocouple},
    {"T", Thermocouple},
    {"PT100", [](const Graduation&) { return PlatinumSensorModel(CvdSensor(StandardPlatinum(100))); }},
    {"PT10", [](const Graduation&) { return PlatinumSensorModel(CvdSensor(StandardPlatinum(10))); }},
    {"CU50", [](const Graduation& g) { return ResistanceOver(g, std::make_shared<CopperEquation>(50)); }},
    {"CU100", [](const Graduation& g) { return ResistanceOver(g, std::make_shared<CopperEquation>(100)); }},
    {"B1",
     [](const Graduation& g) { return ResistanceOver(g, std::make_shared<CvdFormEquation>(OlderPlatinumB(46))); }},
    {"B2",
     [](const Graduation& g) { return ResistanceOver(g, std::make_shared<CvdFormEquation>(OlderPlatinumB(100))); }},
    {"BA1",
     [](const Graduation& g) { return ResistanceOver(g, std::make_shared<CvdFormEquation>(OlderPlatinumBA(46))); }},
    {"BA2",
     [](const Graduation& g) { return ResistanceOver(g, std::make_shared<CvdFormEquation>(OlderPlatinumBA(100))); }},
    {"BA3",
     [](const Graduation& g) { return ResistanceOver(g, std::make_shared<CvdFormEquation>(OlderPlatinumBA(300))); }},
}};

// A linear search over seventeen rows; the Raise is reached only when a catalogue designation has
// no row here.
std::shared_ptr<const SensorModel> MakeModel(const Graduation& g) {
    for (const EquationRow& row : Rows) {
        if (row.Designation == g.Designation) return row.Make(g);
    }
    Raise(std::logic_error("no equation for graduation " + std::string(g.Designation)));
}

}  // namespace

std::shared_ptr<const SensorModel> GraduationEquationModel(GraduationIndex graduation) {
    // All seventeen models are built on the first call, each sharing one instance with every
    // caller that later asks for it.
    static const auto models = [] {
        std::array<std::shared_ptr<const SensorModel>, GraduationCount> all;
        for (const Graduation& g : GraduationCatalogue())
            all[static_cast<std::size_t>(g.Index)] = MakeModel(g);
        return all;
    }();
    // GraduationAt throws std::out_of_range for an index outside 0 to 16 before the array is read;
    // a valid index equals its position.
    return models[static_cast<std::size_t>(GraduationAt(graduation).Index)];
}

}  // namespace tarnvell
