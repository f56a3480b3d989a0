#include "core/sensor_catalogue.h"

#include <array>

#include "core/graduation_sensor.h"
#include "core/platinum_sensor.h"
#include "core/sprt_sensor.h"
#include "core/thermistor_sensor.h"

namespace tarnvell {
namespace {

// Every kind of sensor, asked in this order; the first that knows the name answers.
constexpr std::array<SensorFinder, 5> SensorKinds = {
    FindGraduationSensor,
    FindStandardPlatinumSensor,
    FindCertificatePlatinumSensor,
    FindSprtSensor,
    FindThermistorSensor,
};

}  // namespace

SensorLookup FindSensor(std::string_view name, Method method) {
    for (const SensorFinder find : SensorKinds) {
        if (std::optional<SensorLookup> lookup = find(name, method)) return *std::move(lookup);
    }
    return {};
}

}  // namespace tarnvell
